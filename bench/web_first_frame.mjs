// How soon the web build shows its first frame, and when every group of resources is in: the
// built site (build-web/site, or QUILLON_WEB_SITE) in headless Chromium on loopback, then over a
// link throttled through the DevTools protocol's network emulation (a phone's 500 KiB/s, with and
// without a web server's compression of text and code, and with a mobile round trip). Each case
// loads the page afresh (no cache, no service worker) and keeps the median of its runs.
// Prints a table; `--json FILE` writes the figures too, `--only NAME` runs one case. Skips, with exit code 0, when the site or
// a browser is missing. Run by scripts/bench.sh.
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
];

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

/// One fresh load: ms from the page's start to its first frame, to its last group, and the bytes
/// the page fetched before its first frame.
async function loadOnce(tools, browser, spec) {
  const server = await tools.serveSite({ gzip: spec.gzip });
  const context = await browser.newContext({ viewport: { width: 390, height: 844 }, serviceWorkers: 'block' });
  const page = await context.newPage();
  await page.addInitScript(() => {
    window.quillonTimes = {};
    for (const name of ['firstframe', 'complete']) {
      window.addEventListener('quillon:' + name, () => { window.quillonTimes[name] = performance.now(); });
    }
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
  await page.goto(server.base, { waitUntil: 'commit' });
  await page.waitForFunction(() => window.quillonTimes.complete, null, { timeout: 120000, polling: 20 });
  const times = await page.evaluate(() => window.quillonTimes);
  const bytes = await page.evaluate((until) => performance.getEntriesByType('resource')
    .filter((e) => e.responseEnd <= until)
    .reduce((sum, e) => sum + (e.transferSize || e.encodedBodySize || 0), 0), times.firstframe);
  await context.close();
  await server.close();
  return { firstFrameMs: times.firstframe, completeMs: times.complete, bytesBeforeFirstFrame: bytes };
}

async function main() {
  const only = process.argv.indexOf('--only'); // one case by name, for a quick look
  if (only > 0) cases.splice(0, cases.length, ...cases.filter((c) => c.name === process.argv[only + 1]));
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
        runs: runs.length,
      };
    }
  } finally {
    await browser.close();
  }
  console.log('| web page load | first frame (ms) | every group in (ms) | KiB before the first frame |');
  console.log('|---|---|---|---|');
  for (const [name, r] of Object.entries(results)) {
    console.log(`| ${name} | ${r.first_frame_ms} | ${r.all_resources_ms} | ${r.kib_before_first_frame} |`);
  }
  if (jsonFile) await writeFile(jsonFile, JSON.stringify(results, null, 2) + '\n');
}

await main();
