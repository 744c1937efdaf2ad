// Phones of every portrait shape: the game draws its scenes to the screen's edges around its 3:4
// box, taps land on the design points they did, and the box shows what a window of the box's own
// shape shows.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { mkdir } from 'node:fs/promises';
import path from 'node:path';
import { siteAndBrowser, GamePage, artifactDir, cellDifference, shotCells, pixelsOf } from './support.mjs';

const PlayButton = [402, 292];
const FirstCard = [207, 709];
const StethoscopeSlot = [80, 91];
const Door = 56; // the page's --door: the box leaves that much for the grown-ups' door

const phones = [
  { width: 390, height: 844 },
  { width: 360, height: 800 },
  { width: 412, height: 915 },
  { width: 820, height: 1180 },
];

/// Opens the game in a portrait touch screen of `viewport` CSS pixels, on the injury selection.
async function openOnSelection(browser, site, viewport) {
  const context = await browser.newContext({ viewport, isMobile: true, hasTouch: true });
  const game = await GamePage.open(context, site.base, { touch: true });
  await game.waitForFirstFrame();
  await game.waitForAllResources();
  await game.waitGameSeconds(2.5); // the play button has grown in
  const mark = game.mark();
  await game.tap(...PlayButton);
  await game.waitForScene('InjurySelection', mark);
  await game.waitGameSeconds(4); // the last card has slid in and settled (3.4 s after the scene began)
  return game;
}

/// The points on the page's four edges and corners that show no drawing of the game: the page's
/// background or the stage's (made a green that no picture uses), or the game's cleared frame.
async function bareEdgePoints(game, name) {
  await mkdir(artifactDir, { recursive: true });
  await game.page.addStyleTag({ content: 'html, body, #stage { background: #00ff00 !important; }' });
  const png = await game.page.screenshot({ path: path.join(artifactDir, name) });
  const { width: w, height: h, data: pixels } = pixelsOf(png);
  const bare = new Set();
  const near = (i, [r, g, b]) => Math.abs(pixels[i] - r) + Math.abs(pixels[i + 1] - g) + Math.abs(pixels[i + 2] - b) < 12;
  const look = (x, y) => {
    const i = (y * w + x) * 4;
    for (const [name, colour] of [['page', [0, 255, 0]], ['cleared', [0, 0, 0]]]) {
      if (near(i, colour)) bare.add(`${name} at ${x},${y}`);
    }
  };
  for (let x = 0; x < w; x += 2) { look(x, 0); look(x, h - 1); }
  for (let y = 0; y < h; y += 2) { look(0, y); look(w - 1, y); }
  return [...bare].slice(0, 8);
}

describe('the game on portrait phones of every shape', () => {
  const world = siteAndBrowser();

  it('keeps its box inside a notched phone\'s safe area and draws under the notch', async () => {
    const context = await world.browser.newContext({ viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true });
    const page = await context.newPage();
    const cdp = await context.newCDPSession(page);
    await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets: { top: 59, bottom: 34, left: 0, right: 0 } });
    const game = new GamePage(page, { touch: true });
    await page.goto(world.site.base);
    await game.waitForTrace((e) => e.type === 'scene' && e.to === 'HelloWorld');
    await game.waitGameSeconds(1);
    const box = await game.gameBox();
    assert.ok(box.y >= 59 && box.y + box.height <= 844 - 34 - Door, `the box lies at ${JSON.stringify(box)}`);
    assert.ok(Math.abs(box.width - 390) <= 1, 'as wide as the phone');
    const canvas = await game.canvasBox();
    assert.deepEqual([canvas.y, canvas.height], [0, 844], 'the canvas goes under the notch');
    assert.deepEqual(await bareEdgePoints(game, 'fill-notch-menu.png'), []);
    let mark = game.mark();
    await game.tap(...PlayButton);
    await game.waitForScene('InjurySelection', mark);
    await context.close();
  });

  for (const viewport of phones) {
    const name = `${viewport.width}x${viewport.height}`;
    it(`fills a ${name} screen, takes taps where they were, and shows its box as a 3:4 window does`, async () => {
      const game = await openOnSelection(world.browser, world.site, viewport);
      const canvas = await game.canvasBox();
      assert.deepEqual([canvas.width, canvas.height], [viewport.width, viewport.height], 'the canvas covers the screen');
      const box = await game.gameBox();
      assert.ok(Math.abs(box.width - viewport.width) <= 1 || viewport.width > 800, `the box spans the phone: ${box.width}`);
      assert.deepEqual(await bareEdgePoints(game, `fill-${name}-selection.png`), []);

      // The box against a page whose window leaves no more than the door's strips around it.
      const reference = await openOnSelection(world.browser, world.site,
        { width: Math.round(box.width), height: Math.round(box.height + 2 * Door) });
      const ours = await game.page.screenshot({ clip: box, path: path.join(artifactDir, `fill-${name}-box.png`) });
      const theirs = await reference.page.screenshot({ clip: await reference.gameBox(),
        path: path.join(artifactDir, `fill-${name}-box-3by4.png`) });
      const [a, b] = [{ cells: shotCells(ours) }, { cells: shotCells(theirs) }];
      assert.ok(cellDifference(a, b) < 4, `the box differs from the 3:4 window's by ${cellDifference(a, b)}`);
      await reference.page.context().close();

      // A tap on the floor is logged at its design point; a card leads into a scene whose tool
      // takes a touch on its slot in the bag.
      let mark = game.mark();
      await game.tap(100, 120);
      const end = await game.waitForTrace((e, i) => i >= mark && e.type === 'log' && /^-?[\d.]+ -?[\d.]+$/.test(e.text));
      const [x, y] = end.text.split(' ').map(Number);
      assert.ok(Math.abs(x - 100) < 2 && Math.abs(y - 120) < 2, `the tap landed at ${end.text}`);
      mark = game.mark();
      await game.tap(...FirstCard);
      await game.waitForScene('CharacterPhase1', mark, 8000);
      await game.waitGameSeconds(2.5); // the page has turned and the bag is open
      assert.deepEqual(await bareEdgePoints(game, `fill-${name}-checkup.png`), []);
      mark = game.mark();
      await game.tap(...StethoscopeSlot);
      await game.waitForTrace((e, i) => i >= mark && e.type === 'effect' && e.file === 'button sound.mp3', 3000,
        'the stethoscope taken from the bag');
      await game.page.context().close();
    });
  }
});
