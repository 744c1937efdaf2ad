// Keeps the game for offline play: on install every file of this build is stored in a cache named
// after the build, and requests for them are answered from it. A new build brings a new name, so
// its files replace the old ones as a whole, once the new worker takes over.
'use strict';

const CACHE = 'quillon-@QUILLON_VERSION@';
const FILES = [
  './',
@QUILLON_FILES@];

self.addEventListener('install', (event) => {
  // 'no-cache' revalidates with the server: an unchanged file is not downloaded a second time.
  const requests = FILES.map((url) => new Request(url, { cache: 'no-cache' }));
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(requests)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) => Promise.all(names.filter((n) => n.startsWith('quillon-') && n !== CACHE).map((n) => caches.delete(n))))
      .then(() => self.clients.claim())
  );
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  // The page's own options ("?debug") do not make another copy of the page.
  event.respondWith(
    caches
      .open(CACHE)
      .then((cache) => cache.match(request, { ignoreSearch: true }))
      .then((cached) => cached || fetch(request))
  );
});
