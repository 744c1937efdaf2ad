// Drawing only what changed leaves on the canvas, at every moment looked at, what drawing the whole
// frame shows: the game is held, the canvas shot, the same frame drawn whole and shot again. The
// page is phone-shaped, so the scene is drawn around the box too, and the play has moving
// pictures: the play button's jelly, the cards sliding in, the card leaving, the page curl, the
// breathing patient and a tool dragged over it.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { mkdir, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { siteAndBrowser, GamePage, artifactDir, pixelsOf } from './support.mjs';

const PlayButton = [402, 292];
const FirstCard = [207, 709];
const StethoscopeSlot = [80, 91];
const Chest = [449, 135];

/// How many pixels two PNG pictures of one size differ in, and the box around them.
function differingPixels(a, b) {
  const [p, q] = [pixelsOf(a), pixelsOf(b)];
  if (p.width !== q.width || p.height !== q.height) return { count: -1, box: 'sizes differ' };
  let count = 0;
  const box = { x0: p.width, y0: p.height, x1: -1, y1: -1 };
  for (let y = 0; y < p.height; y++) {
    for (let x = 0; x < p.width; x++) {
      const i = (y * p.width + x) * 4;
      if (p.data[i] === q.data[i] && p.data[i + 1] === q.data[i + 1] && p.data[i + 2] === q.data[i + 2]) continue;
      count += 1;
      box.x0 = Math.min(box.x0, x), box.y0 = Math.min(box.y0, y);
      box.x1 = Math.max(box.x1, x), box.y1 = Math.max(box.y1, y);
    }
  }
  return { count, box };
}

describe('drawing only what changed', () => {
  const world = siteAndBrowser();

  it('shows what a whole redraw shows, around the box too, through a play with moving pictures', async () => {
    const context = await world.browser.newContext({ viewport: { width: 390, height: 844 } });
    const game = await GamePage.open(context, world.site.base);
    await game.waitForFirstFrame();
    await game.waitForAllResources();
    await mkdir(artifactDir, { recursive: true });
    const canvas = game.page.locator('#canvas');
    const differences = [];
    const look = async (name) => {
      await game.page.evaluate(() => Module._quillon_web_test_hold(1));
      const partial = await canvas.screenshot();
      await game.page.evaluate(() => Module._quillon_web_test_draw_whole());
      const whole = await canvas.screenshot();
      await game.page.evaluate(() => Module._quillon_web_test_hold(0));
      const { count, box } = differingPixels(partial, whole);
      if (count !== 0) {
        differences.push(`${name}: ${count} pixels in ${JSON.stringify(box)}`);
        await writeFile(path.join(artifactDir, `redraw-${name}-partial.png`), partial);
        await writeFile(path.join(artifactDir, `redraw-${name}-whole.png`), whole);
      }
    };
    const lookAt = async (prefix, seconds) => {
      let waited = 0;
      for (const at of seconds) {
        await game.waitGameSeconds(at - waited);
        waited = at;
        await look(`${prefix}-${at}s`);
      }
    };

    await lookAt('menu', [1, 1.4]);
    let mark = game.mark();
    await game.tap(...PlayButton);
    await game.waitForScene('InjurySelection', mark);
    await lookAt('selection', [0.4, 0.9, 1.6, 2.5, 4]);
    mark = game.mark();
    await game.tap(...FirstCard);
    await lookAt('card', [0.5, 1.2, 1.7, 2.0, 2.3, 3.5, 5, 6]);
    await game.waitForScene('CharacterPhase1', mark, 8000);
    // The stethoscope taken from the bag and held over the chest, looked at on the way.
    const from = await game.pagePoint(...StethoscopeSlot);
    const to = await game.pagePoint(...Chest);
    await game.page.mouse.move(from.x, from.y);
    await game.page.mouse.down();
    for (let step = 1; step <= 4; step++) {
      const k = step / 4;
      await game.page.mouse.move(from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k, { steps: 5 });
      await game.waitGameSeconds(0.2);
      await look(`drag-${step}`);
    }
    await game.page.mouse.up();
    await lookAt('checkup', [0.5, 1.5, 2.5]);
    assert.deepEqual(differences, []);
    assert.deepEqual(game.errors, []);
    await context.close();
  });
});
