// The grown-ups' corner beside the game: its door outside the canvas that only a three-second hold
// opens, the paintings kept from every tick of the cast (newest first, across a reload and
// offline), the music slider measured in the page's audio graph, and a fresh start that keeps the
// paintings.
import { describe, it, before, after, beforeEach } from 'node:test';
import assert from 'node:assert/strict';
import { mkdir } from 'node:fs/promises';
import path from 'node:path';
import { siteAndBrowser, GamePage, artifactDir } from './support.mjs';

const HoldMs = 3000;

/// Holds the door down for `ms` (a tap when short) with the mouse or a finger.
async function holdDoor(game, ms) {
  const box = await game.page.locator('#corner-door').boundingBox();
  const x = box.x + box.width / 2;
  const y = box.y + box.height / 2;
  if (game.touch) {
    const cdp = await game.page.context().newCDPSession(game.page);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y, id: 1 }] });
    await game.page.waitForTimeout(ms);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  } else {
    await game.page.mouse.move(x, y);
    await game.page.mouse.down();
    await game.page.waitForTimeout(ms);
    await game.page.mouse.up();
  }
}

async function openCorner(game) {
  await game.page.waitForSelector('#corner-door:not([hidden])');
  await holdDoor(game, HoldMs + 300);
  await game.page.waitForSelector('#corner:not([hidden])', { timeout: 2000 });
}

function overlaps(a, b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

/// From the main menu through the injury selection and phase 4 into the cast scene.
async function playToCastScene(game) {
  await game.waitForScene('HelloWorld', 0);
  await game.waitGameSeconds(2.5);
  let mark = game.mark();
  await game.tap(402, 292); // play
  await game.waitForScene('InjurySelection', mark);
  await game.waitGameSeconds(3); // the cards have come in
  mark = game.mark();
  await game.tap(555, 298); // the fourth card
  await game.waitForScene('CharacterPhase4', mark);
  await game.waitGameSeconds(2);
  mark = game.mark();
  await game.tap(660, 787); // the settings panel
  await game.waitGameSeconds(1);
  await game.tap(660, 239); // next
  await game.waitForScene('CharacterPhase5', mark);
  await game.waitGameSeconds(2);
}

/// Opens the cast's colouring view and ticks it; resolves once the file is written.
async function tickTheCast(game) {
  const mark = game.mark();
  await game.tap(375, 781);
  await game.waitGameSeconds(1.5);
  await game.tap(384, 110);
  await game.waitForTrace((e, i) => i >= mark && e.type === 'file' && e.name === 'Save_Temp.png', 10000, 'the cast saved');
  await game.waitGameSeconds(1.5);
}

/// The gallery as the corner shows it: each item's id, date text and whether its picture loaded.
function shownPaintings(game) {
  return game.page.$$eval('#corner-paintings li', (items) => items.map((item) => ({
    id: Number(item.dataset.id),
    date: item.querySelector('time').textContent,
    loaded: item.querySelector('img').complete && item.querySelector('img').naturalWidth > 0,
    download: item.querySelector('a.save').getAttribute('download'),
  })));
}

/// The music's level (RMS) at the game's audio output, read by an analyser on the output node.
function outputLevel(game) {
  return game.page.evaluate(async () => {
    const audio = Module.QuillonWeb.audio;
    if (!window.quillonProbe || window.quillonProbe.context !== audio.context) {
      window.quillonProbe = audio.context.createAnalyser();
      window.quillonProbe.fftSize = 2048;
      audio.node.connect(window.quillonProbe);
    }
    const probe = window.quillonProbe;
    const block = new Float32Array(probe.fftSize);
    let sum = 0;
    let count = 0;
    for (let k = 0; k < 12; k++) {
      await new Promise((resolve) => setTimeout(resolve, 60));
      probe.getFloatTimeDomainData(block);
      for (const v of block) sum += v * v;
      count += block.length;
    }
    return Math.sqrt(sum / count);
  });
}

async function unlockSound(game) {
  await game.tap(60, 400); // the hills of the main menu: nothing but the unlock
  await game.page.waitForFunction(() => Module.QuillonWeb.audio?.node && Module.QuillonWeb.audio.context.state === 'running',
    null, { timeout: 15000 });
  await game.page.waitForTimeout(300);
}

describe('the grown-ups corner', () => {
  const world = siteAndBrowser();

  for (const device of [
    { name: 'desktop', viewport: { width: 1280, height: 800 }, touch: false },
    { name: 'phone', viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true, touch: true },
  ]) {
    it(`opens on a ${device.name} only for a three-second hold on its door, which is off the game's box`, async () => {
      const context = await world.browser.newContext({
        viewport: device.viewport,
        deviceScaleFactor: device.deviceScaleFactor || 1,
        isMobile: Boolean(device.isMobile),
        hasTouch: Boolean(device.hasTouch),
      });
      const game = await GamePage.open(context, world.site.base, { touch: device.touch });
      await game.waitForFirstFrame();
      await game.page.waitForSelector('#corner-door:not([hidden])');
      await mkdir(artifactDir, { recursive: true });
      const door = await game.page.locator('#corner-door').boundingBox();
      assert.ok(!overlaps(door, await game.gameBox()), 'the door takes no part of the game\'s box');
      assert.ok(door.width >= 40 && door.height >= 40, 'a grown-up finger fits it');

      await holdDoor(game, 0); // a tap
      await holdDoor(game, 1500); // let go too soon
      await game.page.waitForTimeout(HoldMs);
      assert.equal(await game.page.isHidden('#corner'), true, 'a tap or a short press opens nothing');
      assert.equal(game.trace.filter((e) => e.type === 'log' && /^\d/.test(e.text)).length, 0, 'nor reaches the game');

      await game.page.screenshot({ path: path.join(artifactDir, `corner-door-${device.name}.png`) });
      await openCorner(game);
      await game.page.screenshot({ path: path.join(artifactDir, `corner-${device.name}.png`) });
      await game.page.keyboard.press('Escape');
      assert.equal(await game.page.isHidden('#corner'), true, 'the back key closes the corner');
      await context.close();
    });
  }

  it('keeps its gate shut when a key hold on the door ends anywhere, or the page or window is left', async () => {
    const context = await world.browser.newContext({ viewport: { width: 1280, height: 800 } });
    const game = await GamePage.open(context, world.site.base);
    await game.waitForFirstFrame();
    await game.page.waitForSelector('#corner-door:not([hidden])');
    const keyboard = game.page.keyboard;
    const endings = [
      // Enter held on the door, Tab moves on, Enter let go elsewhere: the door sees no key-up.
      ['focus moves on', async () => { await keyboard.press('Tab'); await game.page.waitForTimeout(100); await keyboard.up('Enter'); }],
      ['the key comes up on another element', async () => {
        await game.page.evaluate(() => document.getElementById('canvas').dispatchEvent(new KeyboardEvent('keyup', { key: 'Enter', bubbles: true })));
      }],
      ['the window loses focus', async () => { await game.page.evaluate(() => window.dispatchEvent(new Event('blur'))); }],
      ['the page is hidden', async () => {
        await game.page.evaluate(() => {
          Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
          document.dispatchEvent(new Event('visibilitychange'));
          delete document.visibilityState;
        });
      }],
    ];
    for (const [what, end] of endings) {
      await game.page.focus('#corner-door');
      await keyboard.down('Enter');
      await end();
      await game.page.waitForTimeout(HoldMs + 500);
      assert.equal(await game.page.isHidden('#corner'), true, `shut when ${what}`);
      await keyboard.up('Enter');
    }
    // Held the whole time, it opens.
    await game.page.focus('#corner-door');
    await keyboard.down('Enter');
    await game.page.waitForTimeout(HoldMs + 300);
    await keyboard.up('Enter');
    assert.equal(await game.page.isVisible('#corner'), true, 'a real hold opens it');
    await context.close();
  });

  it('plays where the browser has no IndexedDB, and says in the corner that nothing is kept', async () => {
    const context = await world.browser.newContext({ viewport: { width: 800, height: 1000 } });
    await context.addInitScript(() => { Object.defineProperty(window, 'indexedDB', { value: undefined }); });
    const game = await GamePage.open(context, world.site.base);
    await game.waitForFirstFrame();
    assert.equal(await game.page.isHidden('#problem'), true, 'no "cannot show the game"');
    await playToCastScene(game);
    await tickTheCast(game);
    await openCorner(game);
    assert.equal(await game.page.isVisible('#corner-nothing-kept'), true);
    await game.page.waitForFunction(() => document.querySelectorAll('#corner-paintings li').length === 1, null, { timeout: 5000 });
    assert.deepEqual(game.errors, []);
    await context.close();
  });

  it('tells the grown-up when a painting cannot be kept, names the error, and keeps it with the next one', async () => {
    const context = await world.browser.newContext({ viewport: { width: 800, height: 1000 } });
    // The gallery's first write is aborted, as a full disk or a closing tab does.
    await context.addInitScript(() => {
      const add = IDBObjectStore.prototype.add;
      let failures = 1;
      IDBObjectStore.prototype.add = function (...args) {
        const request = add.apply(this, args);
        if (this.name === 'paintings' && failures-- > 0) this.transaction.abort();
        return request;
      };
    });
    const game = await GamePage.open(context, world.site.base);
    await game.waitForFirstFrame();
    await playToCastScene(game);
    await tickTheCast(game);
    await game.page.waitForFunction(() => Module.QuillonWeb.gallery.failure !== null, null, { timeout: 5000 });
    assert.ok(game.warnings.some((w) => /could not be kept in the gallery: .*aborted/.test(w)), game.warnings.join('\n'));
    await openCorner(game);
    assert.equal(await game.page.isVisible('#corner-unsaved'), true, 'the corner says so');
    await game.page.click('#corner .close');
    await tickTheCast(game);
    await openCorner(game);
    await game.page.waitForFunction(() => document.querySelectorAll('#corner-paintings li').length === 2, null, { timeout: 5000 });
    assert.equal(await game.page.isHidden('#corner-unsaved'), true, 'both are kept now');
    await context.close();
  });

  describe('on one visitor\'s browser', () => {
    let context;
    let game;

    before(async () => {
      context = await world.browser.newContext({ viewport: { width: 800, height: 1000 } });
      // The music is made a steady tone, so its level says exactly what the slider did.
      await context.addInitScript(() => {
        // The music comes in a group of its own, decoded just before it is written.
        window.addEventListener('quillon:group', () => {
          const sounds = window.QuillonLoader.sounds;
          const tone = new Float32Array(2 * 48000);
          for (let i = 0; i < 48000; i++) tone[2 * i] = tone[2 * i + 1] = 0.5 * Math.sin((2 * Math.PI * 480 * i) / 48000);
          for (const key of sounds.keys()) if (key.endsWith('/baground.mp3')) sounds.set(key, { pcm: tone });
        });
      });
      game = await GamePage.open(context, world.site.base + '?debug');
      await game.waitForFirstFrame();
      await game.page.waitForFunction(() => window.quillonEvents.some((e) => e.name === 'group' && e.detail.name === 'late'));
    });

    after(async () => {
      await context?.close();
    });

    // Each test starts with the game showing, whatever the one before left open.
    beforeEach(async () => {
      if (await game.page.isVisible('#corner')) await game.page.click('#corner .close');
    });

    it('sets how loud the music plays with the slider, and remembers it', async () => {
      await unlockSound(game);
      await openCorner(game);
      await game.page.locator('#corner-effects').fill('0'); // no effect sounds in the measurement
      const full = await outputLevel(game);
      assert.ok(Math.abs(full - 0.354) < 0.03, `the tone at full volume (${full})`);
      await game.page.locator('#corner-music').fill('50');
      await game.page.waitForTimeout(300); // what was mixed ahead has played
      const half = await outputLevel(game);
      assert.ok(Math.abs(half / full - 0.5) < 0.03, `half the level at half the slider (${half} of ${full})`);

      game.trace.length = 0;
      await game.page.reload();
      await game.waitForFirstFrame();
      await unlockSound(game);
      const again = await outputLevel(game);
      assert.ok(Math.abs(again / full - 0.5) < 0.03, `still half on the next visit (${again})`);
      await openCorner(game);
      assert.equal(await game.page.inputValue('#corner-music'), '50');
      await game.page.click('#corner .close');
    });

    it('keeps each painted cast, newest first, through a reload and offline', async () => {
      await playToCastScene(game);
      for (let n = 1; n <= 3; n++) await tickTheCast(game);
      await openCorner(game);
      await game.page.waitForFunction(() => document.querySelectorAll('#corner-paintings li').length === 3, null, { timeout: 5000 });
      const shown = await shownPaintings(game);
      assert.deepEqual(shown.map((p) => p.id), [...shown.map((p) => p.id)].sort((a, b) => b - a), 'newest first');
      assert.ok(shown.every((p) => p.loaded && p.date.length > 0 && /^quillon-painting-.*\.png$/.test(p.download)), JSON.stringify(shown));
      // The newest is the game's file as it stands, which the game still has.
      const same = await game.page.evaluate(async () => {
        const newest = (await Module.QuillonWeb.gallery.list())[0];
        const kept = new Uint8Array(await newest.png.arrayBuffer());
        const file = Module.FS.readFile('/persistent/Save_Temp.png');
        return kept.length === file.length && kept.every((b, i) => b === file[i]);
      });
      assert.ok(same, 'the newest painting is the last cast saved');
      await mkdir(artifactDir, { recursive: true });
      await game.page.screenshot({ path: path.join(artifactDir, 'corner-gallery.png') });

      // Delete works on the one chosen; the others stay in order.
      await game.page.click('#corner-paintings li:last-child .delete');
      await game.page.waitForFunction(() => document.querySelectorAll('#corner-paintings li').length === 2);
      assert.deepEqual((await shownPaintings(game)).map((p) => p.id), shown.slice(0, 2).map((p) => p.id));

      await game.page.evaluate(() => navigator.serviceWorker.ready);
      await context.setOffline(true);
      await game.page.reload();
      await game.waitForFirstFrame();
      await openCorner(game);
      await game.page.waitForFunction(() => document.querySelectorAll('#corner-paintings li').length === 2, null, { timeout: 5000 });
      assert.deepEqual((await shownPaintings(game)).map((p) => p.id), shown.slice(0, 2).map((p) => p.id), 'kept offline');
      await context.setOffline(false);
      await game.page.click('#corner .close');
    });

    it('starts fresh after a confirmation: progress and settings go, the paintings stay', async () => {
      await game.page.click('#debug [data-call=ad]'); // the game stores its advertising flag
      await game.page.waitForFunction(() => /isAdColonyAdAvailable\t1/.test(localStorage.getItem('quillon.settings') || ''));
      await game.page.click('#message button');
      const paintings = await game.page.evaluate(async () => (await Module.QuillonWeb.gallery.list()).length);
      assert.ok(paintings > 0);

      await openCorner(game);
      await game.page.click('#corner-fresh');
      await game.page.click('#corner-confirm [data-answer=no]');
      assert.equal(await game.page.isHidden('#corner-confirm'), true, 'cancel leaves everything');
      assert.ok(await game.page.evaluate(() => localStorage.getItem('quillon.settings') !== null));

      await game.page.click('#corner-fresh');
      await Promise.all([game.page.waitForEvent('load'), game.page.click('#corner-confirm [data-answer=yes]')]);
      game.trace.length = 0;
      await game.waitForFirstFrame();
      await game.waitForScene('HelloWorld', 0);
      const state = await game.page.evaluate(async () => ({
        store: localStorage.getItem('quillon.settings'),
        volumes: Module.QuillonWeb.volumes(),
        files: Module.FS.readdir('/persistent').filter((n) => n !== '.' && n !== '..'),
        paintings: (await Module.QuillonWeb.gallery.list()).length,
        seconds: Module._quillon_web_game_seconds(),
      }));
      assert.equal(state.store, null, 'the game\'s stored flag is gone');
      assert.deepEqual(state.volumes, { music: 1, effects: 1 }, 'the volumes are back to full');
      assert.deepEqual(state.files, [], 'no cast of the last child is left');
      assert.ok(state.seconds < 10, 'the game began again from its start');
      assert.equal(state.paintings, paintings, 'the paintings are kept');
    });
  });
});
