// What the browser tests share: a static server for the built site, the system's Chromium driven
// by Playwright, and a page wrapper that reads the game's trace from the console and touches the
// canvas at design points.
import { createServer } from 'node:http';
import { readFile, mkdir, writeFile } from 'node:fs/promises';
import { existsSync } from 'node:fs';
import { execFileSync } from 'node:child_process';
import { gzipSync } from 'node:zlib';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { before, after } from 'node:test';
import { chromium } from 'playwright-core';
import { PNG } from 'pngjs';

const here = path.dirname(fileURLToPath(import.meta.url));
export const siteDir = process.env.QUILLON_WEB_SITE || path.resolve(here, '../../build-web/site');
const defaultSiteDir = siteDir;
export const artifactDir = process.env.QUILLON_WEB_ARTIFACTS || path.resolve(siteDir, '../test-artifacts');

export const DesignWidth = 768;
export const DesignHeight = 1024;

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.data': 'application/octet-stream',
};

/// Serves the site on a free loopback port, and takes analytics hits at /collect; `requests`
/// lists the paths asked for, `hits` each hit's headers, and `stream` what /stream/collect sent:
/// a body that goes on (up to 256 MiB) while the client reads it. Options, for the tests and benchmarks of loading:
///   answer(name, count)  called before a site file is sent (count: how often it was asked for,
///                        1 the first time); it may return a promise to hold the answer back, a
///                        status code (a number) to send instead of the file, { cut: n } to send
///                        only its first n bytes, or { corrupt: true } to send other bytes of
///                        the same length
///   gzip                 compresses text and code (html, css, js, wasm, manifests) as a static
///                        web host does, by content type; the groups (application/octet-stream,
///                        pictures and sounds compressed already) and the PNG icons go as they are
///   site                 another built site folder to serve (the benchmark's older build)
export async function serveSite(options = {}) {
  const siteDir = options.site || defaultSiteDir;
  if (!existsSync(path.join(siteDir, 'index.html'))) throw new Error(`no built site in ${siteDir} (bash scripts/web.sh --build)`);
  const requests = [];
  const hits = [];
  const stream = { bytes: 0, closed: false };
  const counts = new Map();
  const server = createServer(async (request, response) => {
    const url = new URL(request.url, 'http://localhost');
    requests.push(url.pathname);
    if (url.pathname === '/collect') {
      hits.push(request.headers);
      response.writeHead(200, { 'Content-Type': 'image/gif' }).end(); // an analytics hit, taken
      return;
    }
    if (url.pathname === '/stream/collect') {
      hits.push(request.headers);
      response.writeHead(200, { 'Content-Type': 'text/plain' });
      const chunk = Buffer.alloc(64 * 1024, 120);
      const more = () => {
        while (!response.destroyed && stream.bytes < 256 * 1024 * 1024) {
          stream.bytes += chunk.length;
          if (!response.write(chunk)) return response.once('drain', more);
        }
        response.end();
      };
      response.on('close', () => { stream.closed = true; });
      more();
      return;
    }
    const name = url.pathname === '/' ? 'index.html' : decodeURIComponent(url.pathname.slice(1));
    const file = path.resolve(siteDir, name);
    if (!file.startsWith(siteDir + path.sep)) {
      response.writeHead(403).end();
      return;
    }
    counts.set(name, (counts.get(name) || 0) + 1);
    const instead = options.answer ? await options.answer(name, counts.get(name)) : undefined;
    if (typeof instead === 'number') {
      response.writeHead(instead).end();
      return;
    }
    try {
      let body = await readFile(file);
      if (instead?.cut !== undefined) body = body.subarray(0, instead.cut);
      if (instead?.corrupt) body = Buffer.from(body.map((b) => b ^ 0x5a));
      const headers = { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' };
      if (options.gzip && path.extname(file) !== '.data' && path.extname(file) !== '.png') {
        body = gzipSync(body);
        headers['Content-Encoding'] = 'gzip';
      }
      response.writeHead(200, headers);
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const base = `http://127.0.0.1:${server.address().port}/`;
  const close = () => new Promise((resolve) => {
    server.closeAllConnections();
    server.close(resolve);
  });
  return { base, requests, hits, stream, counts, close };
}

/// The site's manifest, resources.js.
export async function resourceManifest() {
  const text = await readFile(path.join(siteDir, 'resources.js'), 'utf8');
  return JSON.parse(/var QuillonResources = (\{.*\});/s.exec(text)[1]);
}

/// The site's download groups, as its manifest describes them.
export async function resourceGroups() {
  return (await resourceManifest()).groups;
}

/// The files no scene waits for (the music), which the game starts when they arrive.
export async function lateFiles() {
  return (await resourceManifest()).late;
}

/// The resource file names packed into the site, in every group and as text in the manifest.
export async function packedResourceNames() {
  const manifest = await resourceManifest();
  return new Set([...Object.keys(manifest.texts), ...manifest.groups.flatMap((group) => group.files.map((f) => f[0]))]);
}

function findChromium() {
  if (process.env.QUILLON_CHROMIUM) return process.env.QUILLON_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('which', [name], { encoding: 'utf8' }).trim();
    } catch {}
  }
  throw new Error('no Chromium on PATH (set QUILLON_CHROMIUM)');
}

/// Chromium without a display: WebGL through the software rasteriser, and none of the background
/// connections that a closed network refuses.
export async function launchBrowser(extraArgs = []) {
  return chromium.launch({
    executablePath: findChromium(),
    args: [
      '--use-angle=swiftshader',
      '--enable-unsafe-swiftshader',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
      '--disable-quic',
      '--no-first-run',
      ...extraArgs,
    ],
  });
}

/// A page of the game: its trace events, DOM events and the canvas at design points.
/// The served site and a browser for the suite being described: made before its tests (before any
/// hook of the suite's own) and closed after them; `world.site` and `world.browser` meanwhile.
export function siteAndBrowser() {
  const world = {};
  before(async () => {
    world.site = await serveSite();
    world.browser = await launchBrowser();
  });
  after(async () => {
    await world.browser?.close();
    await world.site?.close();
  });
  return world;
}

export class GamePage {
  constructor(page, options = {}) {
    this.page = page;
    this.touch = Boolean(options.touch);
    this.trace = [];
    this.errors = [];
    this.warnings = []; // the console's warnings and errors, as "type: text"
    page.on('console', (message) => {
      const text = message.text();
      if (text.startsWith('trace: ')) this.trace.push(JSON.parse(text.slice(7)));
      else if (message.type() === 'warning' || message.type() === 'error') this.warnings.push(`${message.type()}: ${text}`);
    });
    page.on('pageerror', (error) => this.errors.push(error.message));
  }

  static async open(context, url, options) {
    const page = await context.newPage();
    // Every "quillon:" DOM event the game sends is kept, from the very start of the page.
    await page.addInitScript(() => {
      window.quillonEvents = [];
      for (const name of ['firstframe', 'platform', 'messagebox', 'audio', 'saved', 'nowebgl', 'group', 'complete', 'retry', 'waiting', 'preloading']) {
        window.addEventListener('quillon:' + name, (e) => window.quillonEvents.push({ name, detail: e.detail }));
      }
    });
    const game = new GamePage(page, options);
    // The browser's own notes (interventions, deprecations, WebGL complaints) are not console
    // calls; its log has them.
    const cdp = await context.newCDPSession(page);
    cdp.on('Log.entryAdded', ({ entry }) => {
      if (entry.level === 'warning' || entry.level === 'error') game.warnings.push(`${entry.level}: ${entry.text}`);
    });
    await cdp.send('Log.enable');
    await page.goto(url);
    return game;
  }

  /// Waits until a trace event matches; returns it.
  async waitForTrace(predicate, timeoutMs = 10000, what = 'a trace event') {
    const deadline = Date.now() + timeoutMs;
    for (;;) {
      const found = this.trace.find(predicate);
      if (found) return found;
      if (Date.now() > deadline) throw new Error(`timed out waiting for ${what}; last events: ${JSON.stringify(this.trace.slice(-5))}`);
      await this.page.waitForTimeout(50);
    }
  }

  /// The trace's length now: events after it are the ones an action causes.
  mark() {
    return this.trace.length;
  }

  /// Waits for a change to the scene `to` at or after the trace position `since`.
  waitForScene(to, since, timeoutMs = 10000) {
    return this.waitForTrace((e, i) => i >= since && e.type === 'scene' && e.to === to, timeoutMs, `the scene ${to}`);
  }

  /// Waits until every group of resources is written into the game's files.
  async waitForAllResources(timeoutMs = 30000) {
    await this.page.waitForFunction(() => window.quillonEvents.some((e) => e.name === 'complete'), null, { timeout: timeoutMs });
  }

  async waitForFirstFrame(timeoutMs = 15000) {
    const handle = await this.page.waitForFunction(
      () => window.quillonEvents.find((e) => e.name === 'firstframe'), null, { timeout: timeoutMs });
    return (await handle.jsonValue()).detail.ms;
  }

  events(name) {
    return this.page.evaluate((n) => window.quillonEvents.filter((e) => e.name === n).map((e) => e.detail), name);
  }

  canvasBox() {
    return this.page.locator('#canvas').boundingBox();
  }

  /// Where the game's 768 x 1024 box lies on the page; the canvas around it shows more scene.
  gameBox() {
    return this.page.locator('#box').boundingBox();
  }

  /// A design point (x right, y up, 768 x 1024) in the page's CSS pixels.
  async pagePoint(x, y) {
    const box = await this.gameBox();
    return { x: box.x + (x / DesignWidth) * box.width, y: box.y + (1 - y / DesignHeight) * box.height };
  }

  /// A tap with the finger on touch screens, a click of the mouse otherwise.
  async tap(x, y) {
    const point = await this.pagePoint(x, y);
    if (this.touch) await this.page.touchscreen.tap(point.x, point.y);
    else await this.page.mouse.click(point.x, point.y);
  }

  /// Waits `seconds` of game time, so that a slow machine waits longer in real time.
  async waitGameSeconds(seconds) {
    const start = await this.gameTime();
    await this.page.waitForFunction((until) => Module._quillon_web_game_seconds() >= until, start + seconds,
      { timeout: 60000, polling: 50 });
  }

  gameTime() {
    return this.page.evaluate(() => Module._quillon_web_game_seconds());
  }

  /// Saves a screenshot of the canvas among the test artefacts and returns a summary of its pixels.
  async canvasShot(name) {
    await mkdir(artifactDir, { recursive: true });
    const png = await this.page.locator('#canvas').screenshot();
    await writeFile(path.join(artifactDir, name), png);
    await this.page.screenshot({ path: path.join(artifactDir, 'page-' + name) });
    const { width, height, data: pixels } = pixelsOf(png);
    const colours = new Set();
    let sum = 0;
    let sumSquares = 0;
    for (let i = 0; i < pixels.length; i += 4 * 7) {
      colours.add((pixels[i] >> 3) << 10 | (pixels[i + 1] >> 3) << 5 | (pixels[i + 2] >> 3));
      const grey = (pixels[i] + pixels[i + 1] + pixels[i + 2]) / 3;
      sum += grey;
      sumSquares += grey * grey;
    }
    const n = pixels.length / (4 * 7);
    // How much is the placeholder's magenta, drawn where a picture could not be made.
    let magenta = 0;
    let sampled = 0;
    for (let y = 0; y < height; y += 3) {
      for (let x = 0; x < width; x += 3) {
        const i = (y * width + x) * 4;
        sampled += 1;
        if (pixels[i] > 230 && pixels[i + 1] < 30 && pixels[i + 2] > 230) magenta += 1;
      }
    }
    return {
      width,
      height,
      colours: colours.size,
      spread: Math.sqrt(sumSquares / n - (sum / n) ** 2),
      magenta: magenta / sampled,
      cells: shotCells(png),
    };
  }

  /// The WebGL context goes and comes back at once, as when a phone reclaims the GPU and gives
  /// it back; resolves with the game times of both, once the game has drawn with the new one.
  async loseAndRestoreContext() {
    const mark = this.mark();
    const times = await this.page.evaluate(() => new Promise((resolve, reject) => {
      const canvas = document.querySelector('#canvas');
      const loss = canvas.getContext('webgl').getExtension('WEBGL_lose_context');
      const times = {};
      canvas.addEventListener('webglcontextlost', () => {
        times.lost = Module._quillon_web_game_seconds();
        // The page's handler ran first; the browser gives the context back only if it refused the loss.
        setTimeout(() => { try { loss.restoreContext(); } catch (e) { reject(e); } }, 0);
      }, { once: true });
      canvas.addEventListener('webglcontextrestored', () => {
        times.restored = Module._quillon_web_game_seconds();
        resolve(times);
      }, { once: true });
      loss.loseContext();
      setTimeout(() => reject(new Error('the context did not come back')), 5000);
    }));
    await this.waitForTrace((e, i) => i >= mark && e.type === 'log' && /context is back/.test(e.text), 5000, 'the restore');
    await this.page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
    return times;
  }

  errorLogs() {
    return this.trace.filter((e) => e.type === 'log' && e.level === 'error');
  }
}

/// The mean colour of each cell of a 12 x 16 grid over a PNG screenshot, to compare two pictures of
/// one scene (see cellDifference).
export function shotCells(png) {
  const { width, height, data: pixels } = pixelsOf(png);
  const cells = new Array(12 * 16 * 3).fill(0);
  const counts = new Array(12 * 16).fill(0);
  for (let y = 0; y < height; y += 3) {
    for (let x = 0; x < width; x += 3) {
      const i = (y * width + x) * 4;
      const cell = Math.floor((y * 16) / height) * 12 + Math.floor((x * 12) / width);
      for (let c = 0; c < 3; c++) cells[cell * 3 + c] += pixels[i + c];
      counts[cell] += 1;
    }
  }
  for (let k = 0; k < cells.length; k++) cells[k] /= Math.max(1, counts[Math.floor(k / 3)]);
  return cells;
}

/// A PNG screenshot's pixels ({ width, height, data }: 8-bit RGBA rows from the top), decoded here
/// rather than in the page, so every test reads pictures the same way.
export function pixelsOf(png) {
  return PNG.sync.read(png);
}

/// Mean difference per colour channel of two pictures' cell grids (0 to 255).
export function cellDifference(a, b) {
  let total = 0;
  for (let k = 0; k < a.cells.length; k++) total += Math.abs(a.cells[k] - b.cells[k]);
  return total / a.cells.length;
}
