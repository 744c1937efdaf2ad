// Downloads the game's resources in the groups that resources.js describes: the first group (what
// the main menu needs) before the game starts, the others one after another while it plays, in the
// order the scenes come. Each group is checked whole (size, and its SHA-256 where the browser can
// hash), its sounds are decoded by the browser, and only then are its files written into the
// game's resource folder, all in one go: the game never sees a file of a group that is not
// complete, and a scene it waits for is ready the moment its files appear. A failed download is
// tried again, sooner when the browser says it is back online, and the page is told each time.
// Events on window: "quillon:progress" (the first group's bytes, then its sounds), "quillon:group"
// (a group is in), "quillon:retry" (a download failed and is tried again), "quillon:complete".
(function () {
  'use strict';

  var manifest = window.QuillonResources;
  if (!manifest) return; // resources.js did not come: the page already says the game cannot load
  var SoundFile = /\.(mp3|m4a|aac|wav|ogg)$/i;
  var FirstRetryMs = 500;
  var LongestRetryMs = 8000;

  function dispatch(name, detail) {
    window.dispatchEvent(new CustomEvent('quillon:' + name, { detail: detail }));
  }

  function pathOf(name) {
    return (manifest.folder + '/' + name).replace(/\/+/g, '/');
  }

  // ---- downloading one group

  /// The group's bytes, read as they come: `watch(bytes, at)` sees each chunk arrive, so that
  /// sounds can be decoded while the rest still downloads and the first group can show progress.
  function download(group, attempt, watch) {
    // After a failure the browser's cache is bypassed: it may hold what another build made.
    return fetch(group.file, { cache: attempt > 0 ? 'reload' : 'default' }).then(function (response) {
      if (!response.ok) throw new Error('the server answered ' + response.status);
      if (!response.body || !response.body.getReader) {
        return response.arrayBuffer().then(function (buffer) {
          var whole = new Uint8Array(buffer);
          watch(whole, whole.length);
          return whole;
        });
      }
      var bytes = new Uint8Array(group.bytes);
      var at = 0;
      var reader = response.body.getReader();
      var next = function () {
        return reader.read().then(function (chunk) {
          if (chunk.done) return bytes.subarray(0, at);
          if (at + chunk.value.length > bytes.length) {
            reader.cancel();
            throw new Error('more bytes than the group holds');
          }
          bytes.set(chunk.value, at);
          at += chunk.value.length;
          watch(bytes, at);
          return next();
        });
      };
      return next();
    }).then(function (bytes) { return check(group, bytes); });
  }

  function hex(buffer) {
    return Array.prototype.map.call(new Uint8Array(buffer), function (b) { return (b < 16 ? '0' : '') + b.toString(16); }).join('');
  }

  /// The bytes when they are the group as built; a cut download or another build's file fails.
  function check(group, bytes) {
    if (bytes.length !== group.bytes) throw new Error('got ' + bytes.length + ' of ' + group.bytes + ' bytes');
    var subtle = window.crypto && window.crypto.subtle;
    if (!subtle) return bytes; // pages not served securely cannot hash; the size has to do
    return subtle.digest('SHA-256', bytes).then(function (digest) {
      if (hex(digest) !== group.sha256) throw new Error('its contents are not those of this build');
      return bytes;
    });
  }

  /// Downloads until it succeeds: waits a little longer after each failure (a phone link that
  /// dropped), and tries at once when the browser is back online. `attempt()` gives each try a
  /// fresh watcher of its bytes; resolves with the bytes and the watcher of the try that worked.
  function downloadUntilDone(group, attempt) {
    return new Promise(function (resolve) {
      var failures = 0;
      var timer = null;
      var again = function () {
        window.removeEventListener('online', again);
        clearTimeout(timer);
        tryOnce();
      };
      var tryOnce = function () {
        var watcher = attempt();
        download(group, failures, watcher.watch).then(function (bytes) { resolve({ bytes: bytes, watcher: watcher }); }, function (error) {
          failures += 1;
          var delayMs = Math.min(LongestRetryMs, FirstRetryMs * Math.pow(2, failures - 1));
          console.warn('quillon: downloading ' + group.file + ' failed (' + error.message + '); trying again in ' + delayMs + ' ms');
          dispatch('retry', { group: group.name, attempt: failures, delayMs: delayMs, error: error.message });
          timer = setTimeout(again, delayMs);
          window.addEventListener('online', again);
        });
      };
      tryOnce();
    });
  }

  // ---- sounds, decoded once by the browser for the engine's mixer (stereo PCM at 48 kHz)

  var sampleRate = 48000;
  var sounds = new Map(); // full path -> { pcm: Float32Array, interleaved } or { error: text }
  var Offline = window.OfflineAudioContext || window.webkitOfflineAudioContext;
  var decoder = null;

  function interleave(buffer) {
    var left = buffer.getChannelData(0);
    var right = buffer.numberOfChannels > 1 ? buffer.getChannelData(1) : left;
    var out = new Float32Array(buffer.length * 2);
    for (var i = 0; i < buffer.length; ++i) {
      out[2 * i] = left[i];
      out[2 * i + 1] = right[i];
    }
    return out;
  }

  function decodeSound(bytes) {
    if (!Offline) return Promise.resolve({ error: 'this browser decodes no sound' });
    if (!decoder) decoder = new Offline(2, 1, sampleRate);
    var copy = bytes.slice().buffer; // the decoder takes the buffer over
    return new Promise(function (resolve) {
      var decoded = function (buffer) { resolve({ pcm: interleave(buffer) }); };
      var failed = function () { resolve({ error: 'the browser cannot decode it' }); };
      // The callback form is the one every browser has; some also return a promise.
      var promise = decoder.decodeAudioData(copy, decoded, failed);
      if (promise && promise.catch) promise.catch(function () {});
    });
  }

  /// Watches one download of the group: decodes each sound as soon as its bytes are in. The
  /// results are kept only once the whole group has been checked.
  function soundWatcher(group, first) {
    var waiting = group.files.filter(function (f) { return SoundFile.test(f[0]); })
      .sort(function (a, b) { return a[1] + a[2] - (b[1] + b[2]); });
    var total = waiting.length;
    var done = 0;
    var decodes = [];
    var decodeOne = function (file, bytes) {
      return decodeSound(bytes.subarray(file[1], file[1] + file[2])).then(function (entry) {
        done += 1;
        if (first) dispatch('progress', { phase: 'sounds', done: done, total: total });
        return [file[0], entry];
      });
    };
    return {
      decodes: decodes,
      watch: function (bytes, at) {
        if (first) dispatch('progress', { phase: 'download', done: at, total: group.bytes });
        while (waiting.length && waiting[0][1] + waiting[0][2] <= at) decodes.push(decodeOne(waiting.shift(), bytes));
      },
    };
  }

  /// A mark on the page's performance timeline ("quillon:start:downloaded"), for the benchmark.
  function mark(group, what) {
    if (window.performance && performance.mark) performance.mark('quillon:' + group.name + ':' + what);
  }

  // ---- the game's resource folder

  /// Writes every file of the group, each under a temporary name first, in one go. A group
  /// that cannot be written (the page out of memory) is reported and counted as done, so that
  /// a scene waiting for it is made with what there is rather than waiting for ever.
  function install(FS, group, bytes) {
    var failed = false;
    try {
      FS.mkdirTree(manifest.folder);
      group.files.forEach(function (f) {
        var part = pathOf('.' + f[0] + '.part');
        try {
          FS.writeFile(part, bytes.subarray(f[1], f[1] + f[2]));
          FS.rename(part, pathOf(f[0]));
        } catch (error) {
          try { FS.unlink(part); } catch (e) {}
          throw error;
        }
      });
    } catch (error) {
      failed = true;
      console.error('quillon: the files of ' + group.file + ' could not be written', error);
    }
    mark(group, 'installed');
    installed += 1;
    dispatch('group', { name: group.name, index: installed - 1, count: manifest.groups.length, failed: failed });
    if (installed === manifest.groups.length) dispatch('complete', { count: installed });
  }

  /// The group downloaded, checked and its sounds decoded: ready to be written.
  function prepare(group, first) {
    return downloadUntilDone(group, function () { return soundWatcher(group, first); }).then(function (done) {
      mark(group, 'downloaded');
      return Promise.all(done.watcher.decodes).then(function (entries) {
        entries.forEach(function (e) { sounds.set(pathOf(e[0]), e[1]); });
        mark(group, 'decoded');
        return done.bytes;
      });
    });
  }

  // The scene the game waits for ("quillon:waiting"; empty when none) and those it preloads
  // ahead of entering them ("quillon:preloading": the chosen card's scene from the moment it is
  // tapped, while the card still leaves), as the game reports them.
  var waitedFor = '';
  var preloading = [];
  window.addEventListener('quillon:waiting', function (event) { waitedFor = event.detail.scene; });
  window.addEventListener('quillon:preloading', function (event) { preloading = event.detail.scenes; });

  /// Of the groups `left` to download, the first one the waited-for scene needs, else the first
  /// one a preloaded scene needs (in the order the game asked), else the first.
  function nextGroup(left) {
    var scenes = [waitedFor].concat(preloading);
    for (var s = 0; s < scenes.length; ++s) {
      var needed = (manifest.scenes && manifest.scenes[scenes[s]]) || [];
      for (var i = 0; i < left.length; ++i) {
        if (needed.indexOf(left[i].name) >= 0) return left[i];
      }
    }
    return left[0];
  }

  var installed = 0;
  var first = prepare(manifest.groups[0], true); // at once, beside the game's own download
  var restStarted = false;

  window.QuillonLoader = {
    groups: manifest.groups,
    sounds: sounds,
    sampleRate: sampleRate,

    /// Writes the first group, and the texts that came with the manifest (the resource list),
    /// into the module's file system once it is in, then calls `done`.
    whenFirstIn: function (module, done) {
      first.then(function (bytes) {
        module.FS.mkdirTree(manifest.folder);
        Object.keys(manifest.texts || {}).forEach(function (name) { module.FS.writeFile(pathOf(name), manifest.texts[name]); });
        install(module.FS, manifest.groups[0], bytes);
        done();
      });
      first = null; // the group's bytes are not kept once written
    },

    /// Downloads and writes the later groups one after another (once; later calls do nothing):
    /// in play order, except that the groups of a scene the game waits for or preloads come first.
    loadRest: function (module) {
      if (restStarted) return;
      restStarted = true;
      var left = manifest.groups.slice(1);
      var next = function () {
        if (left.length === 0) return;
        var group = nextGroup(left);
        left.splice(left.indexOf(group), 1);
        prepare(group, false).then(function (bytes) {
          install(module.FS, group, bytes);
          next();
        });
      };
      next();
    },

  };
})();
