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

  mountPersistent: function (folder, done) {
    FS.mkdirTree(folder);
    FS.mount(IDBFS, {}, folder);
    QuillonWeb.persistentFolder = folder;
    FS.syncfs(true, function (error) {
      if (error) console.warn('quillon: the saved files could not be read', error);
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
      if (error) console.warn('quillon: the saved files could not be stored', error);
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
    QuillonWeb.gallery.add(new Blob([bytes], { type: 'image/png' })).then(function (entry) {
      QuillonWeb.dispatch('painting', { id: entry.id, time: entry.time });
    }, function (error) {
      console.warn('quillon: the painting could not be kept in the gallery', error);
    });
  },

  paintingName: 'Save_Temp.png',

  // ---- the gallery of paintings, in an IndexedDB database of its own, so a fresh start keeps it

  gallery: {
    database: null,

    open: function () {
      if (QuillonWeb.gallery.database) return QuillonWeb.gallery.database;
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

    /// Keeps a painting (a PNG blob) with the time it was made; resolves with its entry.
    add: function (png) {
      var entry = { time: Date.now(), png: png };
      return QuillonWeb.gallery.transact('readwrite', function (store, result) {
        store.add(entry).onsuccess = function (event) {
          entry.id = event.target.result;
          result.value = entry;
        };
      });
    },

    /// Every painting, newest first: { id, time, png }.
    list: function () {
      return QuillonWeb.gallery.transact('readonly', function (store, result) {
        store.getAll().onsuccess = function (event) {
          result.value = event.target.result.sort(function (a, b) { return b.time - a.time || b.id - a.id; });
        };
      });
    },

    remove: function (id) {
      return QuillonWeb.gallery.transact('readwrite', function (store) { store.delete(id); });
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

  // ---- a fresh start: as if installed anew, the gallery kept

  /// Forgets the key-value store, the volumes and the writable folder's files, stores the empty
  /// folder and reloads the page, so the game starts from its first state.
  startFresh: function () {
    [QuillonWeb.volumesKey, QuillonWeb.storageKey].forEach(function (key) {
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
