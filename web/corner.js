// The grown-ups' corner, beside the game: the child's paintings (kept by the web host in
// IndexedDB) to save, share or delete, how loud music and effects are, and a fresh start. Its door
// is a padlock in a corner of the page, outside the canvas; it opens only when held for three
// seconds, so a child's taps never open it, and while closed it takes no touch from the game.
(function () {
  'use strict';

  var HoldMs = 3000;

  var door = document.getElementById('corner-door');
  var corner = document.getElementById('corner');
  var list = document.getElementById('corner-paintings');
  var empty = document.getElementById('corner-empty');
  var music = document.getElementById('corner-music');
  var effects = document.getElementById('corner-effects');
  var confirm = document.getElementById('corner-confirm');
  var nothingKept = document.getElementById('corner-nothing-kept');
  var unsaved = document.getElementById('corner-unsaved');
  var usage = document.getElementById('corner-usage');
  var usageHits = document.getElementById('corner-usage-hits');
  var urls = [];

  function host() {
    return window.Module && window.Module.QuillonWeb;
  }

  // ---- the gate: hold the door for three seconds

  var holdTimer = null;

  function startHold(event) {
    if (event.button !== undefined && event.button !== 0) return;
    event.preventDefault();
    if (door.setPointerCapture && event.pointerId !== undefined) {
      try {
        door.setPointerCapture(event.pointerId);
      } catch (e) {}
    }
    cancelHold();
    door.classList.add('holding');
    holdTimer = setTimeout(function () {
      holdTimer = null;
      door.classList.remove('holding');
      open();
    }, HoldMs);
  }

  function cancelHold() {
    if (holdTimer === null) return;
    clearTimeout(holdTimer);
    holdTimer = null;
    door.classList.remove('holding');
    // A short nudge says "not like that" without a word.
    door.classList.remove('nudge');
    void door.offsetWidth;
    door.classList.add('nudge');
  }

  door.addEventListener('pointerdown', startHold);
  ['pointerup', 'pointercancel', 'lostpointercapture'].forEach(function (name) {
    door.addEventListener(name, cancelHold);
  });
  // The space or enter key held down works as a finger does. The hold is the key staying down on
  // the door: focus leaving it, that key coming up anywhere, the page hidden or the window left
  // all end it (a key let go elsewhere sends the door no key-up).
  var holdKey = null;
  door.addEventListener('keydown', function (event) {
    if ((event.key === ' ' || event.key === 'Enter') && !event.repeat) {
      startHold(event);
      holdKey = event.key;
    } else if (event.key === ' ' || event.key === 'Enter') event.preventDefault();
  });
  window.addEventListener('keyup', function (event) {
    if (event.key === holdKey) {
      holdKey = null;
      cancelHold();
    }
  }, { capture: true });
  function endHold() {
    holdKey = null;
    cancelHold();
  }
  door.addEventListener('focusout', endHold);
  window.addEventListener('blur', endHold);
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') endHold();
  });
  door.addEventListener('click', function (event) { event.preventDefault(); });

  window.addEventListener('quillon:firstframe', function () { door.hidden = false; });

  // ---- opening and closing

  function open() {
    if (!host()) return;
    var volumes = host().volumes();
    music.value = String(Math.round(volumes.music * 100));
    effects.value = String(Math.round(volumes.effects * 100));
    confirm.hidden = true;
    nothingKept.hidden = !host().keepsNothing;
    usage.hidden = !host().usageHitsConfigured();
    usageHits.checked = host().usageHits();
    showUnsaved();
    corner.hidden = false;
    corner.querySelector('.close').focus();
    showPaintings();
  }

  function close() {
    corner.hidden = true;
    releaseUrls();
    var canvas = document.getElementById('canvas');
    if (canvas) canvas.focus();
  }

  corner.querySelector('.close').addEventListener('click', close);

  // While open, the back key and the back gesture close the corner instead of reaching the game.
  // (The game listens on the window; the document is passed before it, after the corner's controls.)
  document.addEventListener('keydown', function (event) {
    if (corner.hidden) return;
    event.stopPropagation();
    if (event.key === 'Escape' || event.key === 'GoBack' || event.key === 'BrowserBack') close();
  });
  window.addEventListener('popstate', function (event) {
    if (corner.hidden) return;
    event.stopImmediatePropagation();
    history.pushState({ quillon: 'game' }, '');
    close();
  });

  // ---- the paintings

  function releaseUrls() {
    urls.forEach(function (url) { URL.revokeObjectURL(url); });
    urls = [];
  }

  function fileName(time) {
    var d = new Date(time);
    var two = function (n) { return String(n).padStart(2, '0'); };
    return 'quillon-painting-' + d.getFullYear() + '-' + two(d.getMonth() + 1) + '-' + two(d.getDate()) + '-' +
      two(d.getHours()) + two(d.getMinutes()) + two(d.getSeconds()) + '.png';
  }

  function button(text, action) {
    var b = document.createElement('button');
    b.type = 'button';
    b.textContent = text;
    b.addEventListener('click', action);
    return b;
  }

  function paintingItem(entry) {
    var url = URL.createObjectURL(entry.png);
    urls.push(url);
    var item = document.createElement('li');
    item.dataset.id = String(entry.id);
    var image = document.createElement('img');
    image.src = url;
    image.alt = 'A painted cast';
    var when = document.createElement('time');
    when.dateTime = new Date(entry.time).toISOString();
    when.textContent = new Date(entry.time).toLocaleString(undefined, { dateStyle: 'medium', timeStyle: 'short' });
    var save = document.createElement('a');
    save.href = url;
    save.download = fileName(entry.time);
    save.textContent = 'Save';
    save.className = 'save';
    item.append(image, when, save);
    var file = window.File ? new File([entry.png], fileName(entry.time), { type: 'image/png' }) : null;
    if (file && navigator.canShare && navigator.canShare({ files: [file] })) {
      item.append(button('Share', function () {
        navigator.share({ files: [file] }).catch(function () {});
      }));
    }
    var remove = button('Delete', function () {
      host().gallery.remove(entry.id).then(showPaintings);
    });
    remove.className = 'delete';
    item.append(remove);
    return item;
  }

  function showPaintings() {
    return host().gallery.list().then(function (entries) {
      releaseUrls();
      list.replaceChildren.apply(list, entries.map(paintingItem));
      empty.hidden = entries.length > 0;
    }, function (error) {
      console.warn('quillon: the gallery could not be read', error);
    });
  }

  window.addEventListener('quillon:painting', function () {
    showUnsaved();
    if (!corner.hidden) showPaintings();
  });

  // A painting the gallery could not keep waits to be tried again with the next one.
  function showUnsaved() {
    var failure = host() && host().gallery.failure;
    unsaved.hidden = !failure;
    if (failure) {
      unsaved.textContent = 'The last painting could not be kept here (' + failure + '). ' +
        'It is tried again when your child paints the next one.';
    }
  }
  window.addEventListener('quillon:paintingfailed', showUnsaved);

  // ---- usage counts, only where the build sends them at all

  usageHits.addEventListener('change', function () { host().setUsageHits(usageHits.checked); });

  // ---- the sound

  function setVolumes() {
    host().setVolumes({ music: Number(music.value) / 100, effects: Number(effects.value) / 100 });
  }
  music.addEventListener('input', setVolumes);
  effects.addEventListener('input', setVolumes);

  // ---- the fresh start, after a confirmation

  document.getElementById('corner-fresh').addEventListener('click', function () { confirm.hidden = false; });
  confirm.addEventListener('click', function (event) {
    var answer = event.target.getAttribute && event.target.getAttribute('data-answer');
    if (answer === 'no') confirm.hidden = true;
    if (answer === 'yes') host().startFresh();
  });
})();
