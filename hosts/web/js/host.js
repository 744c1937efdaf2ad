// The browser side of the web host, joined to the compiled module (the C++ side calls into it).
// It hands the engine the sounds the page's loader decoded, runs the audio output, watches the WebGL context, keeps the writable
// folder in IndexedDB, keeps the gallery of paintings and the grown-ups' volumes, turns the
// browser's back gesture into the game's back key and tells the page what happens, as DOM events
// named "quillon:..." on window.

var QuillonWeb = {
  sampleRate: 48000,

  /// Sends a DOM event so that the page (or a page embedding the game) can react.
  dispatch: function (name, detail) {
    window.dispatchEvent(new CustomEvent('quillon:' + name, { detail: detail }));
  },

  /// The page's address parameter `name`, or null.
  queryParameter: function (name) {
    return new URLSearchParams(window.location.search).get(name);
  },

  // ---- sounds: decoded by the page's loader (loader.js) as each group of resources arrives

  /// What was decoded for `path` (doubled slashes do not matter).
  sound: function (path) {
    var entry = window.QuillonLoader && QuillonLoader.sounds.get(path.replace(/\/+/g, '/'));
    return entry || { error: 'the browser was not given it to decode' };
  },

  // ---- audio output: an audio worklet plays blocks that the page's thread mixes ahead

  // The worklet's side, loaded from this text. It plays the blocks it is sent in order, silence
  // when none is waiting, and reports how many frames it has played so the page can stay ahead.
  workletSource: [
    'class QuillonOutput extends AudioWorkletProcessor {',
    '  constructor() {',
    '    super();',
    '    this.blocks = [];',
    '    this.offset = 0;',
    '    this.played = 0;',
    '    this.reported = 0;',
    '    this.port.onmessage = (event) => this.blocks.push(event.data);',
    '  }',
    '  process(inputs, outputs) {',
    '    const left = outputs[0][0];',
    '    const right = outputs[0][1] || left;',
    '    let at = 0;',
    '    while (at < left.length && this.blocks.length > 0) {',
    '      const block = this.blocks[0];',
    '      const count = Math.min(left.length - at, block.left.length - this.offset);',
    '      left.set(block.left.subarray(this.offset, this.offset + count), at);',
    '      right.set(block.right.subarray(this.offset, this.offset + count), at);',
    '      at += count;',
    '      this.offset += count;',
    '      if (this.offset === block.left.length) { this.blocks.shift(); this.offset = 0; }',
    '    }',
    '    left.fill(0, at);',
    '    right.fill(0, at);',
    '    this.played += at;',
    '    if (this.played - this.reported >= 512) { this.port.postMessage(this.played); this.reported = this.played; }',
    '    return true;',
    '  }',
    '}',
    "registerProcessor('quillon-output', QuillonOutput);",
  ].join('\n'),

  blockFrames: 1024, // one block the page mixes at a time (about 21 ms at 48 kHz)
  aheadFrames: 4096, // how far the page keeps ahead of what is played (about 85 ms)

  audio: null,

  /// Prepares the output; the audio context itself is made by the first gesture, since browsers
  /// start sound only from one (a context made earlier stays suspended, with a console warning).
  openAudio: function () {
    var Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return false;
    var audio = { context: null, kind: null, node: null, position: 0, previous: [0, 0], pulledFrames: 0, peak: 0,
                  producedFrames: 0, playedFrames: 0, closed: false };
    QuillonWeb.audio = audio;
    var events = ['pointerdown', 'pointerup', 'mousedown', 'touchend', 'keydown', 'click'];
    var unlock = function () {
      // Only a real activation lets a context run (Escape, say, is not one).
      if (navigator.userActivation && !navigator.userActivation.isActive) return;
      if (audio.closed) return;
      if (!audio.context) QuillonWeb.startAudio(audio, Context);
      if (audio.context.state !== 'suspended') return done();
      audio.context.resume().then(done, function () {});
    };
    var done = function () {
      events.forEach(function (e) { window.removeEventListener(e, unlock, true); });
      QuillonWeb.dispatch('audio', { state: audio.context.state, kind: audio.kind });
    };
    events.forEach(function (e) { window.addEventListener(e, unlock, true); });
    return true;
  },

  startAudio: function (audio, Context) {
    try {
      audio.context = new Context({ sampleRate: QuillonWeb.sampleRate, latencyHint: 'interactive' });
    } catch (e) {
      audio.context = new Context();
    }
    var context = audio.context;
    var useScriptProcessor = function () {
      // Where worklets are missing: the output is pulled on the page's thread.
      audio.kind = 'script';
      audio.node = context.createScriptProcessor(2048, 0, 2);
      audio.node.onaudioprocess = function (event) {
        var output = event.outputBuffer;
        QuillonWeb.fillAudio(audio, output.getChannelData(0), output.getChannelData(1));
      };
      audio.node.connect(context.destination);
    };
    if (!context.audioWorklet || !window.AudioWorkletNode) return useScriptProcessor();
    var url = URL.createObjectURL(new Blob([QuillonWeb.workletSource], { type: 'text/javascript' }));
    context.audioWorklet.addModule(url).then(function () {
      URL.revokeObjectURL(url);
      if (audio.closed) return;
      audio.kind = 'worklet';
      audio.node = new AudioWorkletNode(context, 'quillon-output', { numberOfInputs: 0, numberOfOutputs: 1, outputChannelCount: [2] });
      audio.node.port.onmessage = function (event) {
        audio.playedFrames = event.data;
        QuillonWeb.mixAhead(audio);
      };
      audio.node.connect(context.destination);
      QuillonWeb.mixAhead(audio);
    }, function () {
      URL.revokeObjectURL(url);
      if (!audio.closed) useScriptProcessor();
    });
  },

  /// Sends the worklet blocks until it has `aheadFrames` waiting. A stall of the page's thread (a
  /// scene being built) is then played through from what is already there.
  mixAhead: function (audio) {
    while (audio.producedFrames - audio.playedFrames < QuillonWeb.aheadFrames) {
      var left = new Float32Array(QuillonWeb.blockFrames);
      var right = new Float32Array(QuillonWeb.blockFrames);
      QuillonWeb.fillAudio(audio, left, right);
      audio.node.port.postMessage({ left: left, right: right }, [left.buffer, right.buffer]);
      audio.producedFrames += QuillonWeb.blockFrames;
    }
  },

  /// Fills one output block from the mixer, resampling linearly when the output's rate is not 48 kHz.
  fillAudio: function (audio, left, right) {
    var frames = left.length;
    var step = QuillonWeb.sampleRate / audio.context.sampleRate;
    var need = step === 1 ? frames : Math.ceil(audio.position + frames * step);
    var pointer = Module._quillon_web_audio_pull(need);
    var mixed = HEAPF32.subarray(pointer >> 2, (pointer >> 2) + need * 2);
    var peak = 0;
    for (var i = 0; i < frames; ++i) {
      if (step === 1) {
        left[i] = mixed[2 * i];
        right[i] = mixed[2 * i + 1];
      } else {
        var at = audio.position + i * step;
        var whole = Math.floor(at);
        var part = at - whole;
        var l0 = whole === 0 ? audio.previous[0] : mixed[2 * (whole - 1)];
        var r0 = whole === 0 ? audio.previous[1] : mixed[2 * (whole - 1) + 1];
        left[i] = l0 + (mixed[2 * whole] - l0) * part;
        right[i] = r0 + (mixed[2 * whole + 1] - r0) * part;
      }
      peak = Math.max(peak, Math.abs(left[i]), Math.abs(right[i]));
    }
    if (step !== 1) {
      audio.position = audio.position + frames * step - need;
      audio.previous = [mixed[2 * need - 2], mixed[2 * need - 1]];
    }
    audio.pulledFrames += need;
    audio.peak = Math.max(audio.peak, peak);
  },

  closeAudio: function () {
    var audio = QuillonWeb.audio;
    if (!audio) return;
    audio.closed = true;
    if (audio.node) {
      if (audio.node.port) audio.node.port.onmessage = null;
      else audio.node.onaudioprocess = null;
      audio.node.disconnect();
    }
    if (audio.context) audio.context.close();
    QuillonWeb.audio = null;
  },

  // ---- the WebGL context: lost when a phone reclaims the GPU, given back when the page asks

  watchContext: function (canvas) {
    canvas.addEventListener('webglcontextlost', function (event) {
      event.preventDefault(); // without this the browser never gives the context back
      Module._quillon_web_context_lost();
    });
    canvas.addEventListener('webglcontextrestored', function () { Module._quillon_web_context_restored(); });
  },

  // ---- the key-value store's text in local storage

  // Text that is valid UTF-8 is stored as it reads; other bytes (the store keeps whatever a game
  // gives it) are stored as base64 behind this marker, which the store's own text never starts with.
  binaryMarker: '\u0000b64:',

  // The key the web host's key-value store keeps its text under (WebServices.cpp names it too).
  storageKey: 'quillon.settings',

  /// The stored bytes under `key`, or null when there are none or storage is unavailable.
  storageRead: function (key) {
    var value = null;
    try {
      value = window.localStorage.getItem(key);
    } catch (e) {}
    if (value === null) return null;
    if (!value.startsWith(QuillonWeb.binaryMarker)) return new TextEncoder().encode(value);
    var binary = atob(value.substring(QuillonWeb.binaryMarker.length));
    var bytes = new Uint8Array(binary.length);
    for (var i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
    return bytes;
  },

  /// Replaces the value under `key` as a whole; false when the browser refuses (quota, privacy).
  storageWrite: function (key, bytes) {
    var value;
    try {
      value = new TextDecoder('utf-8', { fatal: true, ignoreBOM: true }).decode(bytes);
    } catch (e) {
      var binary = '';
      for (var i = 0; i < bytes.length; ++i) binary += String.fromCharCode(bytes[i]);
      value = QuillonWeb.binaryMarker + btoa(binary);
    }
    try {
      window.localStorage.setItem(key, value);
      return true;
    } catch (e) {
      return false;
    }
  },

  // ---- the writable folder, kept in IndexedDB

  persistentFolder: null,
  syncing: false,
  syncAgain: false,
  /// Why nothing is kept past this visit (no IndexedDB here), or null while files are kept.
  keepsNothing: null,

  /// An error as a line can name it: IndexedDB often fails with a null error, or a bare DOMException.
  describeError: function (error) {
    if (!error) return 'no reason given (the write was aborted)';
    return (error.name || 'Error') + (error.message ? ': ' + error.message : '');
  },

  /// Where the browser offers no IndexedDB (some private modes, locked-down browsers) the game
  /// plays on in a folder that lives in memory, and the corner says nothing is kept.
  playWithoutKeeping: function (folder, reason) {
    QuillonWeb.keepsNothing = reason;
    QuillonWeb.persistentFolder = null;
    try {
      FS.mkdirTree(folder);
    } catch (e) {}
    console.log('quillon: nothing is kept after this visit (' + reason + ')');
    QuillonWeb.dispatch('keepsnothing', { reason: reason });
  },

  mountPersistent: function (folder, done) {
    if (!window.indexedDB) {
      QuillonWeb.playWithoutKeeping(folder, 'this browser offers no IndexedDB');
      return done();
    }
    try {
      FS.mkdirTree(folder);
      FS.mount(IDBFS, {}, folder);
    } catch (e) {
      QuillonWeb.playWithoutKeeping(folder, QuillonWeb.describeError(e));
      return done();
    }
    QuillonWeb.persistentFolder = folder;
    FS.syncfs(true, function (error) {
      if (error) console.warn('quillon: the saved files could not be read: ' + QuillonWeb.describeError(error));
      done();
    });
    var persist = function () { QuillonWeb.persist(); };
    window.addEventListener('pagehide', persist);
    document.addEventListener('visibilitychange', function () {
      if (document.visibilityState === 'hidden') persist();
    });
  },

  /// Copies the folder to IndexedDB; a request made while one runs is served once it ends.
  persist: function () {
    if (!QuillonWeb.persistentFolder) return;
    if (QuillonWeb.syncing) {
      QuillonWeb.syncAgain = true;
      return;
    }
    QuillonWeb.syncing = true;
    FS.syncfs(false, function (error) {
      QuillonWeb.syncing = false;
      if (error) console.warn('quillon: the saved files could not be stored: ' + QuillonWeb.describeError(error));
      else QuillonWeb.dispatch('saved', { folder: QuillonWeb.persistentFolder });
      if (QuillonWeb.syncAgain) {
        QuillonWeb.syncAgain = false;
        QuillonWeb.persist();
      }
    });
  },

  /// A file the game wrote into the writable folder (`path` in full): the folder is stored, and
  /// each painted cast is also kept in the gallery, the game's own file staying as it was written.
  fileWritten: function (path) {
    QuillonWeb.persist();
    if (path.split('/').pop() !== QuillonWeb.paintingName) return;
    var bytes;
    try {
      bytes = FS.readFile(path);
    } catch (e) {
      return console.warn('quillon: the painting could not be read for the gallery', e);
    }
    QuillonWeb.gallery.keep({ time: Date.now(), png: new Blob([bytes], { type: 'image/png' }) });
  },

  paintingName: 'Save_Temp.png',

  // ---- the gallery of paintings, in an IndexedDB database of its own, so a fresh start keeps it

  gallery: {
    database: null,
    /// Paintings not in the database yet: one it could not keep (storage full, a write aborted)
    /// waits here, with the next save's, to be tried again.
    unsaved: [],
    /// The reason the last painting could not be kept, or null.
    failure: null,
    keeping: false,
    /// Where there is no IndexedDB: this visit's paintings, in memory, and the last id given.
    memory: null,
    memoryId: 0,

    /// Keeps `entry` ({ time, png }) after any that failed before, telling the page of each kept
    /// one, and of a failure (which the corner shows the grown-up).
    keep: function (entry) {
      var gallery = QuillonWeb.gallery;
      gallery.unsaved.push(entry);
      if (gallery.keeping) return;
      gallery.keeping = true;
      var next = function () {
        if (gallery.unsaved.length === 0) {
          gallery.keeping = false;
          return;
        }
        gallery.add(gallery.unsaved[0]).then(function (kept) {
          gallery.unsaved.shift();
          gallery.failure = null;
          QuillonWeb.dispatch('painting', { id: kept.id, time: kept.time });
          next();
        }, function (error) {
          gallery.keeping = false;
          gallery.failure = QuillonWeb.describeError(error);
          console.warn('quillon: the painting could not be kept in the gallery: ' + gallery.failure +
            ' (tried again with the next painting)');
          QuillonWeb.dispatch('paintingfailed', { error: gallery.failure, waiting: gallery.unsaved.length });
        });
      };
      next();
    },

    open: function () {
      if (QuillonWeb.gallery.database) return QuillonWeb.gallery.database;
      if (!window.indexedDB) return Promise.reject(new Error('this browser offers no IndexedDB'));
      QuillonWeb.gallery.database = new Promise(function (resolve, reject) {
        var request = indexedDB.open('quillon-gallery', 1);
        request.onupgradeneeded = function () {
          request.result.createObjectStore('paintings', { keyPath: 'id', autoIncrement: true });
        };
        request.onsuccess = function () { resolve(request.result); };
        request.onerror = function () { reject(request.error); };
      });
      QuillonWeb.gallery.database.catch(function () { QuillonWeb.gallery.database = null; });
      return QuillonWeb.gallery.database;
    },

    /// Runs `work(store)` in one transaction; resolves with what `work` set as `result.value`.
    transact: function (mode, work) {
      return QuillonWeb.gallery.open().then(function (db) {
        return new Promise(function (resolve, reject) {
          var transaction = db.transaction('paintings', mode);
          var result = {};
          work(transaction.objectStore('paintings'), result);
          transaction.oncomplete = function () { resolve(result.value); };
          transaction.onerror = function () { reject(transaction.error); };
          transaction.onabort = function () { reject(transaction.error); };
        });
      });
    },

    /// Keeps a painting ({ time, png }: a PNG blob and the time it was made); resolves with the
    /// entry, its id added.
    add: function (painting) {
      var entry = { time: painting.time, png: painting.png };
      var memory = QuillonWeb.gallery.inMemory();
      if (memory) {
        entry.id = ++QuillonWeb.gallery.memoryId;
        memory.push(entry);
        return Promise.resolve(entry);
      }
      return QuillonWeb.gallery.transact('readwrite', function (store, result) {
        store.add(entry).onsuccess = function (event) {
          entry.id = event.target.result;
          result.value = entry;
        };
      });
    },

    /// Every painting, newest first: { id, time, png }.
    list: function () {
      var newestFirst = function (a, b) { return b.time - a.time || b.id - a.id; };
      var memory = QuillonWeb.gallery.inMemory();
      if (memory) return Promise.resolve(memory.slice().sort(newestFirst));
      return QuillonWeb.gallery.transact('readonly', function (store, result) {
        store.getAll().onsuccess = function (event) { result.value = event.target.result.sort(newestFirst); };
      });
    },

    remove: function (id) {
      var memory = QuillonWeb.gallery.inMemory();
      if (memory) {
        var at = memory.findIndex(function (entry) { return entry.id === id; });
        if (at >= 0) memory.splice(at, 1);
        return Promise.resolve();
      }
      return QuillonWeb.gallery.transact('readwrite', function (store) { store.delete(id); });
    },

    /// The in-memory gallery where the browser has no IndexedDB, else null.
    inMemory: function () {
      if (window.indexedDB) return null;
      if (!QuillonWeb.gallery.memory) QuillonWeb.gallery.memory = [];
      return QuillonWeb.gallery.memory;
    },
  },

  // ---- the grown-ups' volumes: how loud each channel is when the game's sound is on

  volumesKey: 'quillon.volumes',

  /// The stored volumes, { music, effects } from 0 to 1 (full when none are stored).
  volumes: function () {
    var stored = null;
    try {
      stored = JSON.parse(window.localStorage.getItem(QuillonWeb.volumesKey) || 'null');
    } catch (e) {}
    var level = function (value) { return typeof value === 'number' && value >= 0 && value <= 1 ? value : 1; };
    return { music: level(stored && stored.music), effects: level(stored && stored.effects) };
  },

  /// Applies the volumes to the mixer and keeps them for the next visit.
  setVolumes: function (volumes) {
    try {
      window.localStorage.setItem(QuillonWeb.volumesKey, JSON.stringify({ music: volumes.music, effects: volumes.effects }));
    } catch (e) {}
    QuillonWeb.applyVolumes();
  },

  applyVolumes: function () {
    var volumes = QuillonWeb.volumes();
    Module._quillon_web_set_volumes(volumes.music, volumes.effects);
  },

  // ---- usage hits: sent only by a build that names a property id, once a grown-up turned them on

  usageHitsKey: 'quillon.usagehits',

  /// Whether this build sends usage hits at all (it names a property id): only then does the
  /// corner offer the switch.
  usageHitsConfigured: function () {
    return Module._quillon_web_usage_hits_configured() !== 0;
  },

  /// Whether a grown-up turned usage hits on (off until then, and where storage is refused).
  usageHits: function () {
    try {
      return window.localStorage.getItem(QuillonWeb.usageHitsKey) === 'on';
    } catch (e) {
      return false;
    }
  },

  setUsageHits: function (on) {
    try {
      if (on) window.localStorage.setItem(QuillonWeb.usageHitsKey, 'on');
      else window.localStorage.removeItem(QuillonWeb.usageHitsKey);
    } catch (e) {}
    QuillonWeb.applyUsageHits();
  },

  applyUsageHits: function () {
    Module._quillon_web_set_usage_hits(QuillonWeb.usageHits() ? 1 : 0);
  },

  /// One hit: no referrer and no credentials go with it, the answer's body is never read, and it
  /// is given up after `timeoutMs` (0: never). Tells the game the status (0 no answer, -1 timed out).
  sendHit: function (id, url, timeoutMs) {
    var abort = new AbortController();
    var timer = timeoutMs > 0 ? setTimeout(function () { abort.abort(); }, timeoutMs) : null;
    var options = { method: 'GET', credentials: 'omit', referrerPolicy: 'no-referrer', cache: 'no-store', signal: abort.signal };
    fetch(url, options).then(function (response) {
      clearTimeout(timer);
      if (response.body) response.body.cancel().catch(function () {});
      Module._quillon_web_hit_done(id, response.status);
    }, function (error) {
      clearTimeout(timer);
      Module._quillon_web_hit_done(id, error && error.name === 'AbortError' ? -1 : 0);
    });
  },

  // ---- a fresh start: as if installed anew, the gallery kept

  /// Forgets the key-value store, the volumes and the writable folder's files, stores the empty
  /// folder and reloads the page, so the game starts from its first state.
  startFresh: function () {
    [QuillonWeb.volumesKey, QuillonWeb.storageKey, QuillonWeb.usageHitsKey].forEach(function (key) {
      try {
        window.localStorage.removeItem(key);
      } catch (e) {}
    });
    var folder = QuillonWeb.persistentFolder;
    return new Promise(function (resolve) {
      if (!folder) return resolve();
      FS.readdir(folder).forEach(function (name) {
        if (name === '.' || name === '..') return;
        var path = folder + '/' + name;
        try {
          if (FS.isFile(FS.stat(path).mode)) FS.unlink(path);
        } catch (e) {}
      });
      FS.syncfs(false, function () { resolve(); });
    }).then(function () { window.location.reload(); });
  },

  // ---- the back gesture: one history entry of our own, so going back stays on the page

  watchHistory: function () {
    var mark = { quillon: 'game' };
    if (!history.state || history.state.quillon !== 'game') history.pushState(mark, '');
    window.addEventListener('popstate', function () {
      history.pushState(mark, '');
      Module._quillon_web_back();
    });
  },
};

Module['QuillonWeb'] = QuillonWeb;
