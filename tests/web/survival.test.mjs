// What phones and desktops do to a page, and the game surviving it: the WebGL context lost and
// given back on the main menu, in the middle of a page curl and with a tool out; a quiet console
// on a fresh load; no browser menu on a right click or a long press; and a picture asking to
// turn a phone held sideways.
import { describe, it, before } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { siteAndBrowser, GamePage, cellDifference, artifactDir } from './support.mjs';

const PlayButton = [402, 292];
const FirstCard = [207, 709];
const StethoscopeSlot = [80, 91];

// Console lines a fresh load may show that are not the game's: the software rasteriser's notes
// on reading pixels back (the tests' own screenshots).
const allowedWarnings = [/GPU stall due to ReadPixels/, /GL Driver Message/];
const unexpected = (lines) => lines.filter((line) => !allowedWarnings.some((allowed) => allowed.test(line)));

/// A picture of a scene, not a blank or placeholder canvas.
function assertShowsPictures(shot, what) {
  assert.ok(shot.colours > 40 && shot.spread > 20, `${what} shows a picture (${shot.colours} colours, spread ${shot.spread})`);
  assert.ok(shot.magenta < 0.002, `${what} has no placeholder boxes (${shot.magenta})`);
}

describe('the game survives a lost WebGL context', () => {
  const world = siteAndBrowser();
  let game;

  before(async () => {
    const context = await world.browser.newContext({ viewport: { width: 900, height: 1000 } });
    game = await GamePage.open(context, world.site.base);
    await game.waitForFirstFrame();
  });


  it('logs nothing on the console beyond a short list of the browser\'s own notes', async () => {
    await game.waitForScene('HelloWorld', 0, 5000);
    await game.waitGameSeconds(2.5);
    await game.tap(60, 400); // sound starts with the first gesture, without a warning
    await game.page.waitForFunction(() => Module.QuillonWeb.audio?.context?.state === 'running', null, { timeout: 15000 });
    assert.deepEqual(unexpected(game.warnings), []);
  });

  it('draws the main menu as before', async () => {
    const before = await game.canvasShot('loss-main-menu-before.png');
    await game.loseAndRestoreContext();
    const after = await game.canvasShot('loss-main-menu-after.png');
    assertShowsPictures(after, 'the main menu');
    assert.ok(cellDifference(before, after) < 10, `the same picture (difference ${cellDifference(before, after)})`);
  });

  it('carries on through a page curl lost halfway, into a scene that draws its pictures', async () => {
    let mark = game.mark();
    await game.tap(...PlayButton);
    await game.waitForScene('InjurySelection', mark, 5000);
    await game.waitGameSeconds(2.2);
    assertShowsPictures(await game.canvasShot('loss-injury-selection.png'), 'the injury selection, loaded after a loss');
    mark = game.mark();
    await game.tap(...FirstCard);
    const change = await game.waitForTrace((e, i) => i >= mark && e.type === 'scene' && e.from === 'InjurySelection', 8000, 'the page curl');
    assert.equal(change.transition, 'PageCurl');
    await game.waitGameSeconds(0.3);
    const { lost, restored } = await game.loseAndRestoreContext();
    assert.ok(lost > change.t && restored < change.t + change.duration, `lost at ${lost} s and back at ${restored} s, in the curl from ${change.t} s`);
    assertShowsPictures(await game.canvasShot('loss-page-curl.png'), 'the rest of the page curl');
    await game.waitGameSeconds(2);
    assertShowsPictures(await game.canvasShot('loss-treatment.png'), 'the treatment scene');
  });

  it('keeps a tool out under the finger as it was', async () => {
    const from = await game.pagePoint(...StethoscopeSlot);
    const to = await game.pagePoint(300, 300);
    await game.page.mouse.move(from.x, from.y);
    await game.page.mouse.down();
    await game.page.mouse.move(to.x, to.y, { steps: 8 });
    await game.waitGameSeconds(0.5);
    const before = await game.canvasShot('loss-tool-before.png');
    await game.loseAndRestoreContext();
    const after = await game.canvasShot('loss-tool-after.png');
    await game.page.mouse.up();
    assertShowsPictures(after, 'the scene with the stethoscope out');
    assert.ok(cellDifference(before, after) < 10, `the same picture (difference ${cellDifference(before, after)})`);
  });

  it('left no error line in the trace and no WebGL warning on the console', () => {
    assert.deepEqual(game.errorLogs().map((e) => e.text), []);
    assert.deepEqual(unexpected(game.warnings), []);
    assert.deepEqual(game.errors, []);
  });
});

describe('the page keeps the browser\'s own menus and shapes away', () => {
  const world = siteAndBrowser();

  /// Records whether each context-menu request was refused, after the page's own handling.
  async function watchMenus(page) {
    await page.evaluate(() => {
      window.quillonMenus = [];
      window.addEventListener('contextmenu', (e) => window.quillonMenus.push(e.defaultPrevented));
    });
  }

  it('opens no menu on a right click', async () => {
    const context = await world.browser.newContext({ viewport: { width: 900, height: 1000 } });
    const game = await GamePage.open(context, world.site.base);
    await game.waitForFirstFrame();
    await watchMenus(game.page);
    const point = await game.pagePoint(384, 512);
    await game.page.mouse.click(point.x, point.y, { button: 'right' });
    await game.page.mouse.click(5, 5, { button: 'right' }); // on the border around the game
    assert.deepEqual(await game.page.evaluate(() => window.quillonMenus), [true, true]);
    await context.close();
  });

  it('opens no menu on a long press of a phone, and asks for the phone to be turned when held sideways', async () => {
    const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
    const context = await world.browser.newContext(phone);
    const game = await GamePage.open(context, world.site.base, { touch: true });
    await game.waitForFirstFrame();
    assert.equal(await game.page.isVisible('#turn'), false, 'upright: the game shows');
    // Headless Chromium has no long-press menu of its own, so the press sends what a phone's
    // browser sends then: a touch's contextmenu event at the pressed point, and no text to select.
    await watchMenus(game.page);
    const point = await game.pagePoint(384, 512);
    const pressed = await game.page.evaluate(({ x, y }) => {
      const target = document.elementFromPoint(x, y);
      const press = new PointerEvent('contextmenu', { bubbles: true, cancelable: true, pointerType: 'touch', clientX: x, clientY: y });
      target.dispatchEvent(press);
      return { target: target.id, selectable: getComputedStyle(target).userSelect };
    }, point);
    assert.deepEqual(pressed, { target: 'canvas', selectable: 'none' });
    assert.deepEqual(await game.page.evaluate(() => window.quillonMenus), [true], 'the long-press menu is refused');

    await game.page.setViewportSize({ width: 844, height: 390 });
    await game.page.waitForFunction(() => getComputedStyle(document.querySelector('#turn')).display !== 'none');
    const box = await game.page.locator('#turn svg').boundingBox();
    assert.ok(box.width > 200 && box.height > 100, `the picture is large (${JSON.stringify(box)})`);
    assert.equal((await game.page.textContent('#turn')).trim(), '', 'and has no words');
    await game.page.screenshot({ path: path.join(artifactDir, 'turn-the-phone.png') });
    await context.close();
  });
});
