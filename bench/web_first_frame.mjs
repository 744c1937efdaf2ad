// How soon the web build shows its first frame, and when every group of resources is in: the
// built site (build-web/site, or QUILLON_WEB_SITE) in headless Chromium on loopback, then over a
// link throttled through the DevTools protocol's network emulation (a phone's 500 KiB/s and a slow
// 150 KiB/s, with and without a static host's compression of text and code, and with a mobile
// round trip). Each case loads the page afresh (no cache, no service worker) and keeps the median
// of its runs. Then the chosen scene, at 500 KiB/s compressed with and without the round trip:
// play is tapped as soon as the menu takes it, card N as soon as it has slid in, until its
// treatment scene is on screen with the page turned (it takes touches), timed from the tap on the
// card (what the child waits) and from the page's start. `--baseline DIR` loads an older build's site too, for its total.
// Prints a table and the goals; `--json FILE` writes the figures too, `--only NAME` runs one
// case. Skips, with exit code 0, when the site or a browser is missing. Run by scripts/bench.sh.
import { existsSync } from 'node:fs';
import { writeFile } from 'node:fs/promises';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const support = path.resolve(here, '../tests/web/support.mjs');
const site = process.env.QUILLON_WEB_SITE || path.resolve(here, '../build-web/site');

const KiB = 1024;
const cases = [
  { name: 'localhost', runs: 5 },
  { name: '500 KiB/s', runs: 2, throughput: 500 * KiB },
  { name: '500 KiB/s, compressed', runs: 2, throughput: 500 * KiB, gzip: true },
  { name: '500 KiB/s, compressed, 150 ms round trip', runs: 2, throughput: 500 * KiB, gzip: true, latencyMs: 150 },
  { name: '150 KiB/s, compressed, 150 ms round trip', runs: 2, throughput: 150 * KiB, gzip: true, latencyMs: 150 },
];
const chosenLinks = [
  { name: '500 KiB/s, compressed', throughput: 500 * KiB, gzip: true },
  { name: '500 KiB/s, compressed, 150 ms round trip', throughput: 500 * KiB, gzip: true, latencyMs: 150 },
];
const PlayButton = [402, 292];
// Where each card rests, and when it has slid in after the injury selection came (game seconds).
const Cards = [[207, 709, 2.1], [207, 298, 2.5], [555, 709, 2.9], [555, 298, 3.4]];
const GoalFirstFrameMs = 3000;
const GoalChosenMs = 5000;

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

/// A fresh page over the link of `spec`, on its own server.
async function openPage(tools, browser, spec) {
  const server = await tools.serveSite({ gzip: spec.gzip, site: spec.site });
  const context = await browser.newContext({ viewport: { width: 390, height: 844 }, serviceWorkers: 'block' });
  const page = await context.newPage();
  await page.addInitScript(() => {
    window.quillonTimes = {};
    window.quillonWaits = [];
    for (const name of ['firstframe', 'complete']) {
      window.addEventListener('quillon:' + name, () => { window.quillonTimes[name] = performance.now(); });
    }
    window.addEventListener('quillon:waiting', (e) => window.quillonWaits.push({ scene: e.detail.scene, at: performance.now() }));
  });
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
  if (spec.throughput) {
    await cdp.send('Network.emulateNetworkConditions', {
      offline: false,
      latency: spec.latencyMs || 0,
      downloadThroughput: spec.throughput,
      uploadThroughput: spec.throughput,
    });
  }
  const close = async () => {
    await context.close();
    await server.close();
  };
  return { page, base: server.base, close };
}

/// Bytes the page fetched until `until` (ms on its clock), headers included.
function bytesUntil(page, until) {
  return page.evaluate((end) => performance.getEntriesByType('resource')
    .filter((e) => e.responseEnd <= end)
    .reduce((sum, e) => sum + (e.transferSize || e.encodedBodySize || 0), 0), until);
}

/// One fresh load: ms from the page's start to its first frame, to its last group, and the bytes
/// the page fetched before its first frame and in all.
async function loadOnce(tools, browser, spec) {
  const { page, base, close } = await openPage(tools, browser, spec);
  await page.goto(base, { waitUntil: 'commit' });
  await page.waitForFunction(() => window.quillonTimes.complete, null, { timeout: 180000, polling: 20 });
  const times = await page.evaluate(() => window.quillonTimes);
  const bytes = await bytesUntil(page, times.firstframe);
  const total = await bytesUntil(page, Infinity);
  await close();
  return { firstFrameMs: times.firstframe, completeMs: times.complete, bytesBeforeFirstFrame: bytes, totalBytes: total };
}

/// The chosen scene: ms from the page's start until card `card`'s treatment scene takes touches,
/// and how long of that the game waited for its files.
async function chooseOnce(tools, browser, link, card) {
  const { page, base, close } = await openPage(tools, browser, link);
  const game = new tools.GamePage(page);
  const mark = () => page.evaluate(() => performance.now());
  await page.goto(base, { waitUntil: 'commit' });
  await page.waitForFunction(() => window.quillonTimes.firstframe, null, { timeout: 60000, polling: 20 });
  await game.waitForScene('HelloWorld', 0, 20000);
  await game.waitGameSeconds(1); // the play button has grown in and takes a tap
  await game.tap(...PlayButton);
  const entered = await game.waitForScene('InjurySelection', 0, 60000);
  const [x, y, restsAfter] = Cards[card - 1];
  await page.waitForFunction((until) => Module._quillon_web_game_seconds() >= until, entered.t + restsAfter, { timeout: 60000, polling: 10 });
  await game.tap(x, y);
  const chosenAt = await mark();
  const change = await game.waitForScene(`CharacterPhase${card}`, 0, 60000);
  await page.waitForFunction((until) => Module._quillon_web_game_seconds() >= until, change.t + change.duration, { timeout: 60000, polling: 10 });
  const playableMs = await mark();
  const waitedMs = await page.evaluate((scene) => {
    const times = window.quillonWaits.filter((w) => w.scene === scene || w.scene === '');
    const start = times.find((w) => w.scene === scene);
    const end = start && times.find((w) => w.scene === '' && w.at >= start.at);
    return start ? (end ? end.at : performance.now()) - start.at : 0;
  }, `CharacterPhase${card}`);
  await close();
  return { playableMs, afterChoiceMs: playableMs - chosenAt, waitedMs };
}

async function main() {
  const only = process.argv.indexOf('--only'); // one case by name, for a quick look
  if (only > 0) cases.splice(0, cases.length, ...cases.filter((c) => c.name === process.argv[only + 1]));
  const baselineAt = process.argv.indexOf('--baseline'); // an older build's site, for its total
  const baseline = baselineAt > 0 ? process.argv[baselineAt + 1] : null;
  const jsonAt = process.argv.indexOf('--json');
  const jsonFile = jsonAt > 0 ? process.argv[jsonAt + 1] : null;
  if (!existsSync(path.join(site, 'index.html'))) {
    console.log(`web_first_frame: skipped, no built site in ${site} (bash scripts/web.sh --build)`);
    return;
  }
  let tools;
  let browser;
  try {
    tools = await import(pathToFileURL(support).href);
    browser = await tools.launchBrowser();
  } catch (error) {
    console.log(`web_first_frame: skipped, no browser to run it in (${error.message.split('\n')[0]})`);
    return;
  }
  const results = {};
  try {
    for (const spec of cases) {
      const runs = [];
      for (let i = 0; i < spec.runs; i++) runs.push(await loadOnce(tools, browser, spec));
      results[spec.name] = {
        first_frame_ms: Math.round(median(runs.map((r) => r.firstFrameMs))),
        all_resources_ms: Math.round(median(runs.map((r) => r.completeMs))),
        kib_before_first_frame: Math.round(median(runs.map((r) => r.bytesBeforeFirstFrame)) / KiB),
        kib_in_all: Math.round(median(runs.map((r) => r.totalBytes)) / KiB),
        runs: runs.length,
      };
    }
    if (only < 0) {
      results.chosen = {};
      for (const link of chosenLinks) {
        results.chosen[link.name] = {};
        for (let card = 1; card <= 4; card++) {
          const r = await chooseOnce(tools, browser, link, card);
          results.chosen[link.name][`card ${card}`] = { playable_ms: Math.round(r.playableMs), after_choice_ms: Math.round(r.afterChoiceMs), waited_for_files_ms: Math.round(r.waitedMs) };
        }
      }
      const compressed = { name: 'total', throughput: 0, gzip: true };
      results.total_kib = Math.round((await loadOnce(tools, browser, compressed)).totalBytes / KiB);
      if (baseline) results.baseline_total_kib = Math.round((await loadOnce(tools, browser, { ...compressed, site: baseline })).totalBytes / KiB);
    }
  } finally {
    await browser.close();
  }
  console.log('| web page load | first frame (ms) | every group in (ms) | KiB before the first frame |');
  console.log('|---|---|---|---|');
  for (const [name, r] of Object.entries(results)) {
    if (r.first_frame_ms !== undefined) console.log(`| ${name} | ${r.first_frame_ms} | ${r.all_resources_ms} | ${r.kib_before_first_frame} |`);
  }
  for (const [link, cards] of Object.entries(results.chosen || {})) {
    console.log(`\n| chosen scene, ${link} | after the tap on the card (ms) | playable (ms from page start) | waited for files (ms) |`);
    console.log('|---|---|---|---|');
    for (const [name, r] of Object.entries(cards)) console.log(`| ${name} | ${r.after_choice_ms} | ${r.playable_ms} | ${r.waited_for_files_ms} |`);
  }
  // The goals, each with its figure.
  const slow = results['150 KiB/s, compressed, 150 ms round trip'];
  if (slow) console.log(`\ngoal: first frame at 150 KiB/s + 150 ms, compressed: ${slow.first_frame_ms} ms (goal < ${GoalFirstFrameMs})`);
  for (const [link, cards] of Object.entries(results.chosen || {})) {
    for (const [name, r] of Object.entries(cards)) console.log(`goal: chosen scene playable after the tap on ${name}, ${link}: ${r.after_choice_ms} ms (goal < ${GoalChosenMs})`);
  }
  if (results.chosen) {
    const old = results.baseline_total_kib ? ` against ${results.baseline_total_kib} KiB before (${Math.round((100 * results.total_kib) / results.baseline_total_kib)} %)` : '';
    console.log(`goal: total download, compressed: ${results.total_kib} KiB${old} (goal <= 67 %)`);
  }
  if (jsonFile) await writeFile(jsonFile, JSON.stringify(results, null, 2) + '\n');
}

await main();
