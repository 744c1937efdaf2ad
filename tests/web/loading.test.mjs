// How the web build loads its resources: the main menu starts on the first group alone, a scene
// chosen before its group is in waits (the menu playing on) and then draws whole, and a failed
// download is tried again until it is right. The test server holds groups back or spoils them.
import { describe, it, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { readdir, readFile } from 'node:fs/promises';
import path from 'node:path';
import { serveSite, launchBrowser, GamePage, resourceGroups, resourceManifest, lateFiles, siteDir } from './support.mjs';

const PlayButton = [402, 292];
const SoundButton = [664, 88];

describe('loading in groups', () => {
  let browser;
  let groups;

  before(async () => {
    browser = await launchBrowser();
    groups = await resourceGroups();
  });

  after(async () => {
    await browser?.close();
  });

  /// A page of the game on `site`, in a fresh browser context (no cache, no service worker).
  async function openGame(site) {
    const context = await browser.newContext({ viewport: { width: 800, height: 900 } });
    const game = await GamePage.open(context, site.base);
    return { context, game };
  }

  const groupOf = (scene) => groups.find((g) => g.name === scene);

  it('packs every resource once, the first group with the list and the main menu, the music apart, each scene no later than its own group', async () => {
    // The resource folder the site was packed from, as its build recorded it.
    const cache = await readFile(path.resolve(siteDir, '../CMakeCache.txt'), 'utf8');
    const resourceDir = /^QUILLON_RESOURCE_DIR:PATH=(.*)$/m.exec(cache)[1];
    const files = (await readdir(resourceDir, { withFileTypes: true })).filter((e) => e.isFile()).map((e) => e.name);
    const texts = Object.keys((await resourceManifest()).texts); // in the manifest, before the first group
    const packed = [...texts, ...groups.flatMap((g) => g.files.map((f) => f[0]))];
    assert.deepEqual([...packed].sort(), [...files].sort(), 'every file of the resource folder, in one group each');
    const list = await readFile(path.join(resourceDir, 'scene_resources.txt'), 'utf8');
    const scenes = [];
    for (const line of list.split(/\r?\n/)) {
      if (/^\[.+\]$/.test(line)) scenes.push({ name: line.slice(1, -1), files: [] });
      else if (line.trim() && !line.startsWith('#')) scenes.at(-1).files.push(line);
    }
    const groupIndex = new Map([...texts.map((name) => [name, 0]), ...groups.flatMap((g, i) => g.files.map((f) => [f[0], i]))]);
    assert.equal(groups[0].name, 'start');
    assert.equal(groupIndex.get('scene_resources.txt'), 0, 'the list comes first');
    const late = await lateFiles();
    assert.deepEqual(late, ['baground.mp3'], 'the music comes late');
    assert.deepEqual(groups.find((g) => g.name === 'late').files.map((f) => f[0]), late, 'in a group of its own');
    for (const file of scenes[0].files.filter((f) => !late.includes(f))) {
      assert.equal(groupIndex.get(file), 0, `${file} of ${scenes[0].name} is in the first group`);
    }
    for (const scene of scenes.slice(1)) {
      const own = groups.findIndex((g) => g.name === scene.name);
      const last = own >= 0 ? own : Math.max(...scene.files.map((f) => groupIndex.get(f)));
      for (const file of scene.files) assert.ok(groupIndex.get(file) <= last, `${file} of ${scene.name} comes by its group`);
    }
    // The bytes of each group are what the manifest says.
    for (const group of groups) {
      const data = await readFile(path.join(siteDir, group.file));
      assert.equal(data.length, group.bytes);
      assert.equal(createHash('sha256').update(data).digest('hex'), group.sha256, group.file);
      const [name, offset, size] = group.files.at(-1);
      assert.equal(offset + size, group.bytes, `${name} ends its group`);
    }
  });

  it('starts the menu on the first group, and a scene chosen early waits for its own, then draws whole', async () => {
    let release;
    const held = new Promise((resolve) => { release = resolve; });
    const later = new Set(groups.slice(1).map((g) => g.file));
    const site = await serveSite({ answer: (name) => (later.has(name) ? held : undefined) });
    const { context, game } = await openGame(site);
    try {
      await game.waitForFirstFrame();
      await game.waitForScene('HelloWorld', 0);
      assert.ok(site.requests.includes('/' + groups[1].file), 'the next group is on its way');
      assert.equal((await game.events('group')).length, 1, 'only the first group is in');
      await game.waitGameSeconds(2.5);
      const menu = await game.canvasShot('loading-menu-alone.png');
      assert.ok(menu.colours > 40 && menu.magenta < 0.001, `the menu is drawn whole (${JSON.stringify(menu.magenta)})`);

      const mark = game.mark();
      await game.tap(...PlayButton);
      await game.page.waitForFunction(() => window.quillonEvents.some((e) => e.name === 'waiting' && e.detail.scene === 'InjurySelection'));
      await game.waitGameSeconds(1); // the menu runs on meanwhile, and takes touches
      await game.tap(...SoundButton);
      await game.waitForTrace((e, i) => i >= mark && e.type === 'volume' && e.value === 0, 5000, 'the sound button muting');
      assert.ok(!game.trace.slice(mark).some((e) => e.type === 'scene'), 'no scene change before its files are in');
      assert.equal(await game.page.isVisible('#waiting'), true, 'the page says the game is getting it ready');

      release();
      const change = await game.waitForScene('InjurySelection', mark, 15000);
      assert.equal(change.from, 'HelloWorld');
      assert.equal(await game.page.isVisible('#waiting'), false, 'no longer waiting');
      await game.waitGameSeconds(2.2); // the cards have slid in
      const shot = await game.canvasShot('loading-injury-selection-late.png');
      assert.ok(shot.colours > 40 && shot.magenta < 0.001, `the injury selection is drawn whole (${shot.magenta})`);
      assert.deepEqual(game.errorLogs(), [], 'no file was missing when it was made');
    } finally {
      release();
      await context.close();
      await site.close();
    }
  });

  // Every treatment scene's group is held until the child has chosen card 4: the order the page
  // asks for them after that is the loader's choice alone. Released once the game waits for the
  // scene, or as soon as it preloads it (at the tap, while the card still leaves).
  for (const on of ['waiting', 'preloading']) it(`fetches the groups of the scene the child chose before the others (released on ${on})`, async () => {
    let release;
    const held = new Promise((resolve) => { release = resolve; });
    const site = await serveSite({ answer: (name) => (name.includes('CharacterPhase') ? held : undefined) });
    const { context, game } = await openGame(site);
    try {
      await game.waitForFirstFrame();
      await game.page.waitForFunction(() => window.quillonEvents.some((e) => e.name === 'group' && e.detail.name === 'InjurySelection'));
      await game.waitGameSeconds(1); // the play button has grown in
      await game.tap(...PlayButton);
      await game.waitForScene('InjurySelection', 0);
      await game.waitGameSeconds(3.5); // the fourth card has slid in last
      await game.tap(555, 298);
      const told = (name) => window.quillonEvents.some((e) => e.name === name && [].concat(e.detail.scene, e.detail.scenes).includes('CharacterPhase4'));
      await game.page.waitForFunction(told, on, { timeout: 10000 });
      if (on === 'preloading') assert.equal(await game.page.evaluate(told, 'waiting'), false, 'told before the game waits');
      const asked = () => site.requests.filter((p) => p.startsWith('/resources-')).map((p) => decodeURIComponent(p).slice('/resources-'.length, -'.data'.length));
      const before = asked().length; // the one on its way when the child chose is finished
      release();
      await game.waitForScene('CharacterPhase4', 0, 20000);
      await game.waitGameSeconds(1.5); // the page has turned
      const shot = await game.canvasShot('loading-phase4-chosen.png');
      assert.ok(shot.colours > 40 && shot.magenta < 0.001, `the treatment scene is drawn whole (${shot.magenta})`);
      await game.waitForAllResources();
      const needed = await game.page.evaluate(() => window.QuillonResources.scenes.CharacterPhase4);
      const order = asked();
      const after = order.slice(before);
      const firstOther = after.findIndex((name) => !needed.includes(name));
      const missing = needed.filter((name) => !order.slice(0, before + Math.max(0, firstOther)).includes(name));
      assert.deepEqual(missing, [], `phase 4's groups (${needed}) came before the others: ${order}`);
      assert.ok(firstOther > 0 || order.slice(0, before).some((n) => n.includes('CharacterPhase4')), 'and at least one of them after the choice');
      assert.deepEqual(game.errorLogs(), []);
    } finally {
      release();
      await context.close();
      await site.close();
    }
  });

  it('plays the music when its group arrives after the menu has started', async () => {
    let release;
    const held = new Promise((resolve) => { release = resolve; });
    const music = groupOf('late');
    const site = await serveSite({ answer: (name) => (name === music.file ? held : undefined) });
    const { context, game } = await openGame(site);
    try {
      await game.waitForFirstFrame();
      await game.waitForScene('HelloWorld', 0);
      await game.tap(60, 400); // the hills: nothing but the unlock of sound
      await game.page.waitForFunction(() => Module.QuillonWeb.audio?.context?.state === 'running' && Module.QuillonWeb.audio.pulledFrames > 48000 * 0.5,
        null, { timeout: 15000 });
      assert.equal(await game.page.evaluate(() => Module.QuillonWeb.audio.peak), 0, 'no music yet');
      assert.ok(game.trace.some((e) => e.type === 'music' && e.action === 'wait'), 'the game waits for it');
      const mark = game.mark();
      release();
      await game.waitForTrace((e, i) => i >= mark && e.type === 'music' && e.action === 'play' && e.file === 'baground.mp3', 15000, 'the music starting');
      const pulled = await game.page.evaluate(() => Module.QuillonWeb.audio.pulledFrames);
      await game.page.waitForFunction((from) => Module.QuillonWeb.audio.pulledFrames > from + 48000 * 0.5, pulled, { timeout: 15000 });
      const peak = await game.page.evaluate(() => Module.QuillonWeb.audio.peak);
      assert.ok(peak > 0.01, `the music reaches the output (peak ${peak})`);
      assert.deepEqual(game.errorLogs(), []);
    } finally {
      release();
      await context.close();
      await site.close();
    }
  });

  it('tries a failed download again until it gets the group as built', async () => {
    const target = groupOf('InjurySelection');
    let release;
    const held = new Promise((resolve) => { release = resolve; });
    // The first answer is a server error, the second is cut short, the third has other contents;
    // the fourth, the group as built, waits until the page has been looked at.
    const spoil = (name, count) => {
      if (name !== target.file) return undefined;
      if (count === 1) return 503;
      if (count === 2) return { cut: Math.floor(target.bytes / 2) };
      if (count === 3) return { corrupt: true };
      return held;
    };
    const site = await serveSite({ answer: spoil });
    const { context, game } = await openGame(site);
    try {
      await game.waitForFirstFrame();
      await game.page.waitForFunction((name) => window.quillonEvents.filter((e) => e.name === 'retry' && e.detail.group === name).length === 3,
        target.name, { timeout: 20000 });
      assert.equal(await game.page.isVisible('#retrying'), true, 'the page says it waits for the connection');
      await game.page.waitForFunction(() => document.querySelector('#retrying').hidden === false);
      release();
      await game.page.waitForFunction((name) => window.quillonEvents.some((e) => e.name === 'group' && e.detail.name === name),
        target.name, { timeout: 20000 });
      const retries = (await game.events('retry')).filter((r) => r.group === target.name);
      assert.deepEqual(retries.map((r) => r.attempt), [1, 2, 3]);
      assert.match(retries[0].error, /503/);
      assert.match(retries[1].error, /bytes/);
      assert.match(retries[2].error, /contents/);
      assert.equal(site.counts.get(target.file), 4, 'asked for four times');
      assert.equal(await game.page.isVisible('#retrying'), false, 'the note is gone once the group is in');

      const mark = game.mark();
      await game.tap(...PlayButton);
      await game.waitForScene('InjurySelection', mark);
      await game.waitGameSeconds(2.2);
      const shot = await game.canvasShot('loading-after-retries.png');
      assert.ok(shot.colours > 40 && shot.magenta < 0.001, `drawn whole from the good copy (${shot.magenta})`);
      assert.deepEqual(game.errorLogs(), []);
    } finally {
      release();
      await context.close();
      await site.close();
    }
  });
});
