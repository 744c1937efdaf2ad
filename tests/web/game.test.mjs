// The web build played in Chromium as a person would: on a desktop window with the mouse and on a
// phone-sized portrait screen with touch. Each run goes from the page's first frame through the
// main menu and the injury selection into a treatment scene and back out with the back key.
import { describe, it, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { writeFile, mkdir } from 'node:fs/promises';
import path from 'node:path';
import { serveSite, launchBrowser, GamePage, artifactDir, packedResourceNames } from './support.mjs';

// Where the game puts things, in design points (x right, y up).
const PlayButton = [402, 292];
const FirstCard = [207, 709];
const FourthPatient = [594, 54]; // the last face on the ground below the cards

const devices = [
  { name: 'desktop', viewport: { width: 1280, height: 800 }, touch: false },
  {
    name: 'phone',
    viewport: { width: 390, height: 844 },
    deviceScaleFactor: 3,
    isMobile: true,
    hasTouch: true,
    touch: true,
  },
];

const figures = {};

for (const device of devices) {
  describe(`the game on a ${device.name}`, () => {
    let site;
    let browser;
    let game;

    before(async () => {
      site = await serveSite();
      browser = await launchBrowser();
      const context = await browser.newContext({
        viewport: device.viewport,
        deviceScaleFactor: device.deviceScaleFactor || 1,
        isMobile: Boolean(device.isMobile),
        hasTouch: Boolean(device.hasTouch),
      });
      game = await GamePage.open(context, site.base, { touch: device.touch });
    });

    after(async () => {
      await browser?.close();
      await site?.close();
    });

    it('draws its first frame around its centred 3:4 box, as far as the window or its pictures reach', async () => {
      const ms = await game.waitForFirstFrame();
      figures[device.name] = { firstFrameMs: Math.round(ms) };
      const { width, height } = device.viewport;
      const box = await game.gameBox();
      assert.ok(Math.abs(box.width / box.height - 0.75) < 0.01, `the box is ${box.width} x ${box.height}`);
      // The pictures carry 898 x 1792 points of scene for the box's 768 x 1024.
      const canvas = await game.canvasBox();
      const expected = [Math.min(width, (box.width * 898) / 768), Math.min(height, (box.height * 1792) / 1024)];
      assert.ok(Math.abs(canvas.width - expected[0]) <= 1 && Math.abs(canvas.height - expected[1]) <= 1,
        `the canvas is ${canvas.width} x ${canvas.height}, not ${expected}`);
      assert.ok(Math.abs(canvas.x + canvas.width / 2 - (box.x + box.width / 2)) <= 1, 'around the box');
      assert.ok(Math.abs(box.x + box.width / 2 - width / 2) <= 1, 'centred across');
      assert.ok(Math.abs(box.y + box.height / 2 - height / 2) <= 1, 'centred down');
      assert.ok(box.width === width || box.height === height, 'as large as the window allows');
      assert.equal(await game.page.isHidden('#loading'), true, 'the loading panel is gone');
    });

    it('shows the main menu, not a blank canvas', async () => {
      await game.waitForScene('HelloWorld', 0, 5000);
      await game.waitGameSeconds(2.5); // the play button has grown in
      const shot = await game.canvasShot(`${device.name}-main-menu.png`);
      assert.ok(shot.colours > 40 && shot.spread > 20, `the canvas shows a picture (${JSON.stringify(shot)})`);
      const drawing = await game.page.evaluate(() => [document.querySelector('#canvas').width, document.querySelector('#canvas').height]);
      const canvas = await game.canvasBox();
      const ratio = Math.min(device.deviceScaleFactor || 1, 1536 / (await game.gameBox()).width);
      assert.ok(Math.abs(drawing[0] - canvas.width * ratio) <= 1, `the drawing buffer follows the screen size (${drawing})`);
    });

    it('plays the music once the first touch unlocks sound', async () => {
      assert.ok(game.trace.some((e) => e.type === 'music' && e.action === 'play'), 'the main menu starts its music');
      await game.tap(60, 400); // a touch on the hills: nothing but the unlock
      await game.page.waitForFunction(() => Module.QuillonWeb.audio?.context?.state === 'running' && Module.QuillonWeb.audio.kind,
        null, { timeout: 15000 });
      assert.equal(await game.page.evaluate(() => Module.QuillonWeb.audio.kind), 'worklet', 'the output runs off the page\'s thread');
      await game.page.waitForFunction(() => Module.QuillonWeb.audio.pulledFrames > 48000 * 0.3, null, { timeout: 15000 });
      const peak = await game.page.evaluate(() => Module.QuillonWeb.audio.peak);
      assert.ok(peak > 0.01, `the mixed music reaches the output (peak ${peak})`);
      if (device.touch) {
        await game.page.waitForFunction(() => document.fullscreenElement !== null, null, { timeout: 15000 });
        await game.page.waitForTimeout(300); // the screen settles at its new size
      }
    });

    it('goes to the injury selection when play is tapped', async () => {
      const mark = game.mark();
      await game.tap(...PlayButton);
      const change = await game.waitForScene('InjurySelection', mark, 5000);
      assert.equal(change.from, 'HelloWorld');
      assert.ok(game.trace.some((e) => e.type === 'effect' && e.file === 'button sound.mp3'), 'the button sounds');
    });

    if (device.touch) {
      it('follows one finger, ignores a second, and never scrolls or zooms the page', async () => {
        await game.waitGameSeconds(0.5);
        const page = game.page;
        const cdp = await page.context().newCDPSession(page);
        const first = await game.pagePoint(100, 120); // the floor below the cards
        const second = await game.pagePoint(700, 960); // the sky above them
        const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
        const mark = game.mark();
        await touch('touchStart', [{ ...first, id: 1 }]);
        await touch('touchStart', [{ ...first, id: 1 }, { ...second, id: 2 }]);
        await touch('touchMove', [{ ...first, id: 1 }, { x: second.x - 120, y: second.y + 80, id: 2 }]);
        await touch('touchEnd', [{ ...first, id: 1 }]);
        await touch('touchEnd', []);
        await game.waitGameSeconds(0.3);
        // The injury selection logs where each touch ended, in design points.
        const ends = game.trace.slice(mark).filter((e) => e.type === 'log' && /^-?[\d.]+ -?[\d.]+$/.test(e.text));
        assert.equal(ends.length, 1, `one touch ended: ${JSON.stringify(ends)}`);
        const [x, y] = ends[0].text.split(' ').map(Number);
        assert.ok(Math.abs(x - 100) < 2 && Math.abs(y - 120) < 2, `where the first finger was: ${ends[0].text}`);
        const view = await page.evaluate(() => ({ scale: window.visualViewport.scale, x: window.scrollX, y: window.scrollY }));
        assert.deepEqual(view, { scale: 1, x: 0, y: 0 });
        await cdp.detach();
      });
    }

    it('picks the fourth patient by the face, who greets in its own voice', async () => {
      const mark = game.mark();
      await game.tap(...FourthPatient);
      await game.waitForTrace((e, i) => i >= mark && e.type === 'effect' && e.file === 'patient_hello_4.mp3', 5000,
        'the greeting');
    });

    it('goes to a treatment scene when a card is tapped', async () => {
      await game.waitGameSeconds(2.2); // the first card has slid in
      await game.canvasShot(`${device.name}-injury-selection.png`);
      const mark = game.mark();
      await game.tap(...FirstCard);
      const change = await game.waitForTrace(
        (e, i) => i >= mark && e.type === 'scene' && e.from === 'InjurySelection', 8000, 'a treatment scene');
      assert.match(change.to, /^CharacterPhase\d$/);
      assert.equal(change.transition !== 'none', true, 'the page turns to it');
      await game.waitGameSeconds(1.5);
      await game.canvasShot(`${device.name}-treatment.png`);
    });

    it('goes back with the Escape key and with the browser back gesture, staying on the page', async () => {
      const treatment = game.trace.filter((e) => e.type === 'scene').at(-1).to;
      let mark = game.mark();
      await game.page.keyboard.press('Escape');
      const escaped = await game.waitForScene('InjurySelection', mark, 5000);
      assert.equal(escaped.from, treatment);
      const url = game.page.url();
      mark = game.mark();
      await game.page.goBack();
      const backed = await game.waitForScene('HelloWorld', mark, 5000);
      assert.equal(backed.from, 'InjurySelection');
      assert.equal(game.page.url(), url, 'still the game page');
      // Back on the main menu asks the platform for its own back screen.
      await game.page.keyboard.press('Escape');
      await game.page.waitForFunction(
        () => window.quillonEvents.some((e) => e.name === 'platform' && e.detail.method === 'getInstance'), null, { timeout: 15000 });
    });

    it('reported no errors', async () => {
      // A picture or sound that the build does not make yet is the asset tests' business; any
      // other error line (a sound the browser could not decode, an unreadable particle file) is ours.
      const packed = await packedResourceNames();
      const absent = (e) => {
        const missing = /^Cannot load \w+: (.+) \(no such file\)$/.exec(e.text) || /^Audio: sound file not found: "(.+)"$/.exec(e.text);
        return missing && !packed.has(missing[1]);
      };
      const notMade = game.errorLogs().filter(absent).map((e) => e.text);
      if (notMade.length) console.log(`web: resources not in this build yet: ${[...new Set(notMade)].join('; ')}`);
      assert.deepEqual(game.errorLogs().filter((e) => !absent(e)), [], 'no other error lines in the trace');
      assert.deepEqual(game.errors, [], 'no uncaught page errors');
    });
  });
}

after(async () => {
  await mkdir(artifactDir, { recursive: true });
  await writeFile(path.join(artifactDir, 'figures.json'), JSON.stringify(figures, null, 2) + '\n');
  for (const [name, value] of Object.entries(figures)) console.log(`web: ${name}: first frame ${value.firstFrameMs} ms after the page began loading`);
});
