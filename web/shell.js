// The page shell: checks for WebGL, shows the loading progress, loads the game and the first group
// of its resources, then the other groups while the main menu plays (loader.js), shows the game's
// message boxes, asks for full screen on the first touch, installs the service worker once every
// file is in, keeps the browser's context menu away, and with "?debug" shows controls for the
// platform's three callbacks. The game speaks to the page through DOM events named "quillon:...".
(function () {
  'use strict';

  var canvas = document.getElementById('canvas');
  var loading = document.getElementById('loading');
  var fill = loading.querySelector('.fill');
  var bar = loading.querySelector('.bar');
  var status = loading.querySelector('.status');
  var debug = new URLSearchParams(window.location.search).has('debug');

  function showProblem(detail) {
    loading.hidden = true;
    var problem = document.getElementById('problem');
    problem.querySelector('.detail').textContent = detail;
    problem.hidden = false;
  }

  function hasWebGL() {
    try {
      var probe = document.createElement('canvas');
      return !!(window.WebGLRenderingContext && (probe.getContext('webgl') || probe.getContext('experimental-webgl')));
    } catch (e) {
      return false;
    }
  }

  // The first group's download first (most of the bar), then its sounds being made ready.
  function setProgress(fraction, text) {
    var percent = Math.round(Math.max(0, Math.min(1, fraction)) * 100);
    fill.style.width = percent + '%';
    bar.setAttribute('aria-valuenow', String(percent));
    if (text) status.textContent = text;
  }

  var noWebGL = 'It needs WebGL, which is turned off or missing here. ' +
    'Try another browser, or turn on hardware acceleration in this one.';
  if (!hasWebGL()) {
    showProblem(noWebGL);
    return;
  }

  window.Module = {
    canvas: canvas,
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
    onAbort: function () {
      showProblem('Something went wrong while starting. Reloading the page may help.');
    },
  };

  window.addEventListener('quillon:progress', function (event) {
    var d = event.detail;
    if (d.phase === 'download') setProgress(0.8 * d.done / d.total, 'Loading…');
    else setProgress(0.8 + 0.2 * d.done / d.total, 'Getting the sounds ready…');
  });
  // A download that failed is tried again; the page says so, and says nothing once it is in.
  var retrying = document.getElementById('retrying');
  window.addEventListener('quillon:retry', function () {
    if (loading.hidden) retrying.hidden = false;
    else status.textContent = 'Waiting for the connection…';
  });
  window.addEventListener('quillon:group', function () { retrying.hidden = true; });
  window.addEventListener('quillon:complete', function () {
    Module._quillon_web_files_complete(); // a file still missing now is not coming
    registerServiceWorker();
  });
  // A scene the child chose waits for its files: after a moment (not for a blink) the page says so.
  var waiting = document.getElementById('waiting');
  var waitingTimer = null;
  window.addEventListener('quillon:waiting', function (event) {
    clearTimeout(waitingTimer);
    if (!event.detail.scene) waiting.hidden = true;
    else waitingTimer = setTimeout(function () { waiting.hidden = false; }, 400);
  });
  window.addEventListener('quillon:nowebgl', function () { showProblem(noWebGL); });
  window.addEventListener('quillon:firstframe', function () {
    setProgress(1);
    loading.hidden = true;
    canvas.focus();
    // The rest comes while the menu plays, so it never competes with what the menu needed.
    QuillonLoader.loadRest(Module);
  });

  // The browser's own menu (right click, or a long press on a phone) belongs to no part of the game.
  window.addEventListener('contextmenu', function (event) { event.preventDefault(); }, { capture: true });

  // Message boxes never stop the game: the dialog sits over it until dismissed.
  var message = document.getElementById('message');
  message.querySelector('button').addEventListener('click', function () { message.hidden = true; });
  window.addEventListener('quillon:messagebox', function (event) {
    message.querySelector('h2').textContent = event.detail.title;
    message.querySelector('.text').textContent = event.detail.text;
    message.hidden = false;
  });

  // Full screen is asked for on the first touch, where the browser allows it (never for a mouse).
  function requestFullScreen() {
    var root = document.documentElement;
    var request = root.requestFullscreen || root.webkitRequestFullscreen;
    if (!request || document.fullscreenElement || document.webkitFullscreenElement) return;
    try {
      var asked = request.call(root, { navigationUI: 'hide' });
      if (asked && asked.then) {
        asked.then(function () {
          if (screen.orientation && screen.orientation.lock) screen.orientation.lock('portrait').catch(function () {});
        }, function () {});
      }
    } catch (e) {}
  }
  window.addEventListener('touchend', requestFullScreen, { once: true, capture: true });

  // Once every group is in: its install then finds them in the browser's cache, not on the link.
  function registerServiceWorker() {
    if (!('serviceWorker' in navigator) || !window.isSecureContext) return;
    navigator.serviceWorker.register('sw.js').catch(function (error) {
      console.warn('quillon: offline play is not available', error);
    });
  }

  function setUpDebugControls() {
    var panel = document.getElementById('debug');
    var log = document.getElementById('debug-log');
    panel.hidden = false;
    var calls = {
      zoom: function () {
        Module.ccall('quillon_web_scale_view', null, ['string'], [document.getElementById('debug-zoom').value]);
      },
      ad: function () { Module._quillon_web_ad_available(); },
      video: function () { Module._quillon_web_video_shown(); },
    };
    panel.addEventListener('click', function (event) {
      var call = event.target.getAttribute && event.target.getAttribute('data-call');
      if (call && calls[call]) calls[call]();
    });
    window.addEventListener('quillon:platform', function (event) {
      var item = document.createElement('li');
      item.textContent = event.detail.method + ' ' + JSON.stringify(event.detail.arguments);
      log.appendChild(item);
      log.scrollTop = log.scrollHeight;
    });
  }
  if (debug) setUpDebugControls();

  // The resources' manifest and loader run before the game's module, whose launch waits for the
  // first group; all three download side by side.
  ['resources.js', 'loader.js', 'quillon.js'].forEach(function (src) {
    var script = document.createElement('script');
    script.src = src;
    script.async = false;
    script.onerror = function () { showProblem('The game could not be downloaded. Check the connection and reload.'); };
    document.body.appendChild(script);
  });
})();
