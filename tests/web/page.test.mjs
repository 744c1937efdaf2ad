// What the page and the web host's backends do beyond play: offline play after the first visit,
// the key-value store in local storage, files kept in IndexedDB, HTTP through the browser, the
// debug controls for the platform's callbacks, and a clear message where WebGL is missing.
import { describe, it, before } from 'node:test';
import assert from 'node:assert/strict';
import { siteAndBrowser, launchBrowser, GamePage, resourceGroups } from './support.mjs';

describe('the page and its services', () => {
  const world = siteAndBrowser();
  let context;

  before(async () => {
    context = await world.browser.newContext({ viewport: { width: 800, height: 900 } });
  });


  it('plays offline after the first visit, from the service worker cache, every scene included', async () => {
    const game = await GamePage.open(context, world.site.base);
    await game.waitForFirstFrame();
    // The worker is installed once every group is in; it is in charge when it has stored every file.
    await game.waitForAllResources();
    await game.page.evaluate(() => navigator.serviceWorker.ready);
    const cached = await game.page.evaluate(async () => {
      const names = await caches.keys();
      const cache = await caches.open(names.find((n) => n.startsWith('quillon-')));
      return (await cache.keys()).map((r) => new URL(r.url).pathname);
    });
    const groups = (await resourceGroups()).map((g) => '/' + g.file);
    for (const file of ['/', '/quillon.wasm', '/resources.js', '/loader.js', '/manifest.webmanifest', ...groups]) {
      assert.ok(cached.includes(file), `${file} is kept`);
    }
    await game.page.close();

    const asked = world.site.requests.length;
    await context.setOffline(true);
    const again = await GamePage.open(context, world.site.base);
    await again.waitForFirstFrame();
    assert.ok(again.trace.some((e) => e.type === 'scene' && e.to === 'HelloWorld'), 'the game starts');
    // The later scenes' files come from the cache as well.
    await again.waitForAllResources();
    await again.waitGameSeconds(1);
    await again.tap(402, 292); // play
    await again.waitForScene('InjurySelection', 0);
    await again.waitGameSeconds(2.2);
    await again.tap(207, 709); // the first card
    await again.waitForScene('CharacterPhase1', 0);
    await again.waitGameSeconds(1.5);
    const shot = await again.canvasShot('offline-treatment.png');
    assert.ok(shot.magenta < 0.001 && shot.colours > 40, `the treatment scene is drawn whole (${shot.magenta})`);
    // The browser's own check for a newer worker goes past the emulated offline state; a real
    // offline browser just fails it. Everything the game needs came from the cache.
    const downloaded = world.site.requests.slice(asked).filter((p) => p !== '/sw.js');
    await context.setOffline(false);
    assert.deepEqual(again.errorLogs(), [], 'no file was missing');
    assert.deepEqual(downloaded, [], 'nothing was downloaded again');
    await again.page.close();
  });

  it('has a manifest that installs the game in portrait, with its icons', async () => {
    const game = await GamePage.open(context, world.site.base);
    const manifest = await game.page.evaluate(async () => (await fetch(document.querySelector('link[rel=manifest]').href)).json());
    assert.equal(manifest.orientation, 'portrait');
    assert.equal(manifest.start_url, './');
    assert.ok(manifest.icons.some((icon) => icon.purpose === 'maskable'), 'an icon for launchers that cut it to a shape');
    for (const icon of manifest.icons) {
      const size = await game.page.evaluate(async (src) => {
        const image = new Image();
        image.src = src;
        await image.decode();
        return `${image.width}x${image.height}`;
      }, icon.src);
      assert.equal(size, icon.sizes, `${icon.src} is ${icon.sizes}`);
    }
    await game.page.close();
  });

  it('keeps the key-value store in local storage and files in IndexedDB across visits', async () => {
    const game = await GamePage.open(context, world.site.base + '?debug');
    await game.waitForFirstFrame();
    await game.page.click('#debug [data-call=ad]');
    await game.page.waitForSelector('#message:not([hidden])');
    assert.equal(await game.page.textContent('#message h2'), 'AdColony ad Available');
    const stored = await game.page.evaluate(() => localStorage.getItem('quillon.settings'));
    assert.match(stored, /isAdColonyAdAvailable\t1/);
    await game.page.click('#message button');
    assert.equal(await game.page.isHidden('#message'), true, 'the message is dismissed');

    // A file in the writable folder, stored the way the game's files are.
    await game.page.evaluate(() => new Promise((resolve) => {
      Module.FS.writeFile('/persistent/kept.txt', 'painted');
      window.addEventListener('quillon:saved', resolve, { once: true });
      Module.QuillonWeb.persist();
    }));
    await game.page.reload();
    await game.waitForFirstFrame();
    assert.equal(await game.page.evaluate(() => Module.FS.readFile('/persistent/kept.txt', { encoding: 'utf8' })), 'painted');
    assert.match(await game.page.evaluate(() => localStorage.getItem('quillon.settings')), /isAdColonyAdAvailable\t1/);

    await game.page.click('#debug [data-call=video]');
    await game.page.waitForFunction(() => /isAdColonyAdAvailable\t0/.test(localStorage.getItem('quillon.settings')));
    await game.page.close();
  });

  it('keeps any bytes the store is given, not only text', async () => {
    const game = await GamePage.open(context, world.site.base);
    await game.waitForFirstFrame();
    const back = await game.page.evaluate(() => {
      const bytes = new Uint8Array([0x71, 0xff, 0x00, 0xc3, 0x28, 0x0a]); // not UTF-8, with a NUL
      Module.QuillonWeb.storageWrite('quillon.test', bytes);
      return Array.from(Module.QuillonWeb.storageRead('quillon.test'));
    });
    assert.deepEqual(back, [0x71, 0xff, 0x00, 0xc3, 0x28, 0x0a]);
    await game.page.close();
  });

  it('sends analytics hits only once a grown-up turns them on, with no referrer, no cookie and the body unread', async () => {
    const endpoint = encodeURIComponent(world.site.base.replace(/\/$/, ''));
    const url = `${world.site.base}?debug&analytics-property=UA-1234-5&analytics-endpoint=${endpoint}`;
    const hooks = await world.browser.newContext({ viewport: { width: 800, height: 900 } });
    await hooks.addCookies([{ name: 'visitor', value: 'someone', url: world.site.base }]);
    const game = await GamePage.open(hooks, url);
    await game.waitForFirstFrame();
    if (!(await game.page.evaluate(() => typeof Module._quillon_web_test_hooks === 'function'))) {
      // A build people play: a link cannot point hits anywhere, so none leaves.
      await game.waitGameSeconds(2);
      assert.equal(world.site.hits.length, 0, 'the debug query moves no hit');
      assert.equal(game.trace.filter((e) => e.type === 'http').length, 0);
      await hooks.close();
      return;
    }
    await game.waitForScene('HelloWorld', 0);
    await game.waitGameSeconds(1);
    assert.equal(world.site.hits.length, 0, 'off until a grown-up turns them on');
    assert.ok(await game.page.evaluate(() => Module.QuillonWeb.usageHitsConfigured()), 'the corner offers the switch');
    await game.page.evaluate(() => Module.QuillonWeb.setUsageHits(true));
    await game.page.reload();
    game.trace.length = 0;
    await game.waitForFirstFrame();
    const answer = await game.waitForTrace((e) => e.type === 'http' && 'status' in e, 10000, 'an HTTP response');
    assert.equal(answer.status, 200);
    assert.equal(answer.success, true);
    assert.equal(world.site.hits.length, 1, 'the hit reached the server');
    assert.equal(world.site.hits[0].referer, undefined, 'no referrer');
    assert.equal(world.site.hits[0].cookie, undefined, 'no credentials');

    // An endpoint that streams on and on: the answer's status is taken and the body left unread.
    const streaming = encodeURIComponent(world.site.base + 'stream');
    const again = await GamePage.open(hooks, `${world.site.base}?debug&analytics-property=UA-1234-5&analytics-endpoint=${streaming}`);
    await again.waitForFirstFrame();
    const streamed = await again.waitForTrace((e) => e.type === 'http' && 'status' in e, 10000, 'the streaming answer');
    assert.equal(streamed.status, 200);
    await again.page.waitForTimeout(500);
    assert.ok(world.site.stream.closed && world.site.stream.bytes < 64 * 1024 * 1024, `the stream was cut off (${world.site.stream.bytes} bytes)`);
    await hooks.close();
  });

  it('plays its sound through the page\'s thread where the browser has no audio worklets', async () => {
    const older = await world.browser.newContext({ viewport: { width: 800, height: 900 } });
    await older.addInitScript(() => { delete window.AudioWorkletNode; });
    const game = await GamePage.open(older, world.site.base);
    const page = game.page;
    await game.waitForFirstFrame();
    await game.waitForScene('HelloWorld', 0, 5000);
    await game.tap(60, 400);
    await page.waitForFunction(() => Module.QuillonWeb.audio?.context?.state === 'running' && Module.QuillonWeb.audio.kind,
      null, { timeout: 15000 });
    assert.equal(await page.evaluate(() => Module.QuillonWeb.audio.kind), 'script');
    await page.waitForFunction(() => Module.QuillonWeb.audio.pulledFrames > 48000 * 0.3, null, { timeout: 15000 });
    assert.ok(await page.evaluate(() => Module.QuillonWeb.audio.peak) > 0.01, 'the music reaches the output');
    await older.close();
  });

  it('explains itself where WebGL is missing', async () => {
    const plain = await launchBrowser(['--disable-webgl', '--disable-3d-apis']);
    try {
      const page = await plain.newPage();
      await page.goto(world.site.base);
      await page.waitForSelector('#problem:not([hidden])', { timeout: 10000 });
      assert.match(await page.textContent('#problem'), /WebGL/);
      assert.equal(await page.isHidden('#loading'), true);
    } finally {
      await plain.close();
    }
  });
});
