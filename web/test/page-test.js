// The page test: the browser build played in headless Chromium on a phone-sized page, with
// touch, as a player would: the menu comes up touch-only (no keys, no quit), the tutorial is
// passed and the music turned down, and a reload without quitting keeps both; PLAY and the
// kill mode are tapped, the stick and the fire button are held with two fingers for a few
// seconds, the battle is left through its menu button, and after a reload the kill points won
// are still in the save, and its replay is in the browser's storage: the statistics' REPLAYS
// page watches it on the page (it plays, pauses, goes at 2x), and leaving it finds the stored
// save as it was; one that cannot be played says so and the game comes back. A second tab waits, writing nothing, and takes over when the first
// closes; with the network cut the game starts from the service worker's copy and shows the
// offline alert. Last, Lighthouse audits the page on a browser of its own. It prints the
// first-frame times, what the first visit downloaded and the Lighthouse scores.
//   node page-test.js SITE_DIR WORK_DIR [--screenshots DIR]
// FEATHERSTORM_CHROMIUM names the browser (else chromium on PATH); FEATHERSTORM_PAGE_LOG=1
// shows the page's console.
// The game answers the test's questions through its own report and the places of its buttons
// (featherstorm_report, featherstorm_button, featherstorm_stick), never through pixels.
'use strict';

const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const crypto = require('crypto');
const puppeteer = require('puppeteer-core');
const lighthouse = require('./lighthouse');

const [siteDir, workDir, ...rest] = process.argv.slice(2);
const screenshotsAt = rest[0] === '--screenshots' ? rest[1] : path.join(workDir, 'screenshots');
const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const playSeconds = 10;
const maxPlaySeconds = 90;
const busySeconds = 8;

function fail(message) {
  console.error('page test: FAILED: ' + message);
  process.exit(1);
}

function say(message) {
  console.log('page test: ' + message);
}

// ---------------------------------------------------------------- the page's files

const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.webmanifest': 'application/manifest+json', '.png': 'image/png' };
// What the first visit may download, compressed.
const firstVisitLimit = 1000000;

// Serves the site as a plain static server does: the gzip copy beside a file when the browser
// takes gzip, an ETag that answers a repeated question with "not modified". It counts the bytes
// it sends; with `cut` set it drops every request, as a lost network would.
function serve(folder) {
  const state = { bytes: 0, cut: false, requests: [], folder };
  const server = http.createServer((request, response) => {
    if (state.cut) { request.socket.destroy(); return; }
    const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    const file = path.join(state.folder, name === '/' ? 'index.html' : name);
    if (!file.startsWith(state.folder) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404);
      response.end();
      return;
    }
    state.requests.push(name);
    const gzip = fs.existsSync(file + '.gz') && /\bgzip\b/.test(request.headers['accept-encoding'] || '');
    const body = fs.readFileSync(gzip ? file + '.gz' : file);
    const tag = '"' + crypto.createHash('sha1').update(body).digest('hex') + '"';
    const headers = { 'Content-Type': types[path.extname(file)] || 'application/octet-stream',
                      'Cache-Control': 'no-cache', ETag: tag, Vary: 'Accept-Encoding' };
    if (gzip) headers['Content-Encoding'] = 'gzip';
    if (request.headers['if-none-match'] === tag) {
      response.writeHead(304, headers);
      response.end();
      return;
    }
    state.bytes += body.length;
    response.writeHead(200, headers);
    response.end(body);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve({ server, state })));
}

// Each file of the site as it would travel: its gzip copy where it has one.
function downloadSizes(folder) {
  const sizes = {};
  for (const name of fs.readdirSync(folder)) {
    if (name.endsWith('.gz') || name.endsWith('.br')) continue;
    const bytes = fs.statSync(path.join(folder, name)).size;
    const gz = path.join(folder, name + '.gz');
    sizes[name] = { bytes, sent: fs.existsSync(gz) ? fs.statSync(gz).size : bytes };
  }
  return sizes;
}

// ---------------------------------------------------------------- the browser

function findChromium() {
  const named = process.env.FEATHERSTORM_CHROMIUM;
  if (named) return named;
  for (const dir of (process.env.PATH || '').split(':').concat(['/usr/bin'])) {
    for (const name of ['chromium', 'chromium-browser']) {
      const candidate = path.join(dir, name);
      if (fs.existsSync(candidate)) return candidate;
    }
  }
  return null;
}

async function startBrowser() {
  const executablePath = findChromium();
  if (!executablePath) return { why: 'no Chromium found (install the chromium package or set FEATHERSTORM_CHROMIUM)' };
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'featherstorm-page-test-'));
  const args = ['--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--disable-quic', '--no-first-run',
                '--disable-background-networking', '--disable-component-update', '--disable-sync',
                '--autoplay-policy=user-gesture-required'];
  // The sandbox cannot start for root; anyone else keeps it.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  try {
    const browser = await puppeteer.launch({ executablePath, headless: true, userDataDir: profile, args,
                                             protocolTimeout: 120000 });
    return { browser, profile };
  } catch (error) {
    return { why: 'Chromium did not start: ' + String(error.message || error).split('\n')[0] };
  }
}

// ---------------------------------------------------------------- asking the game

async function report(page) {
  const text = await page.evaluate(() => Module.ccall('featherstorm_report', 'string', [], []));
  return JSON.parse(text);
}

async function buttonPlace(page, operation, argument = '') {
  const text = await page.evaluate((op, arg) => Module.ccall('featherstorm_button', 'string',
                                                              ['string', 'string'], [op, arg]),
                                   operation, argument);
  return JSON.parse(text);
}

// The shown object of that name: its place on the page and its text, or null.
async function objectOf(page, name) {
  return JSON.parse(await page.evaluate((n) => Module.ccall('featherstorm_object', 'string', ['string'], [n]), name));
}

async function stickPlace(page) {
  return JSON.parse(await page.evaluate(() => Module.ccall('featherstorm_stick', 'string', [], [])));
}

async function waitFor(what, seconds, check) {
  const until = Date.now() + seconds * 1000;
  for (;;) {
    const value = await check();
    if (value) return value;
    if (Date.now() > until) fail('waited ' + seconds + ' s for ' + what);
    await new Promise((r) => setTimeout(r, 100));
  }
}

const sceneOf = async (page) => (await report(page)).scene.name;
const killPointsOf = (r) => Number(r.gameManager.killPointGameManager);

// ---------------------------------------------------------------- fingers

// Fingers on the screen, sent as the touch events a phone sends: each event names the one
// finger that pressed, moved or lifted (by its id), while the others stay down.
class Fingers {
  constructor(client) {
    this.client = client;
    this.down = new Map();
  }
  async send(type, id) {
    const p = this.down.get(id);
    await this.client.send('Input.dispatchTouchEvent',
                           { type, touchPoints: [{ x: p.x, y: p.y, id, radiusX: 8, radiusY: 8, force: 1 }] });
  }
  async press(id, x, y) {
    this.down.set(id, { x, y });
    await this.send('touchStart', id);
  }
  async move(id, x, y) {
    this.down.set(id, { x, y });
    await this.send('touchMove', id);
  }
  async lift(id) {
    await this.send('touchEnd', id);
    this.down.delete(id);
  }
  async tap(x, y, id = 9) {
    await this.press(id, x, y);
    await new Promise((r) => setTimeout(r, 60));
    await this.lift(id);
  }
}

// Taps the button bound to `operation` once it can be clicked.
async function tapButton(page, fingers, operation, argument = '', seconds = 20) {
  const place = await waitFor('a button for "' + operation + '"', seconds, () => buttonPlace(page, operation, argument));
  await fingers.tap(place.x, place.y);
  return place;
}

// The first launch shows the tutorial; its NEXT buttons lead to the menu.
async function passTutorial(page, fingers) {
  for (let step = 1; step <= 3; ++step) {
    if (await buttonPlace(page, 'tutorialNextButton', String(step))) {
      await tapButton(page, fingers, 'tutorialNextButton', String(step));
      await new Promise((r) => setTimeout(r, 300));
    }
  }
}

// ---------------------------------------------------------------- the run

async function firstFrameOf(page) {
  return waitFor('the first frame', 120, () =>
    page.evaluate(() => typeof Module !== 'undefined' && Module.page && Module.page.firstFrameAt));
}

async function openPage(browser, url, viewport = phone) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  page.on('console', (m) => { if (process.env.FEATHERSTORM_PAGE_LOG) console.log('  [page] ' + m.text()); });
  page.on('pageerror', (e) => fail('the page threw: ' + (e.stack || e.message || String(e))));
  await page.goto(url, { waitUntil: 'load' });
  return { page, firstFrameMs: await firstFrameOf(page) };
}

// A page of the browser's own, shown and closed before the first visit: a player's browser is
// running already, so the first visit's time is the game page's, not the browser's own start.
// The page draws once with WebGL too. Until a page of the browser has, the browser's GPU side
// (SwiftShader here) is still setting itself up, and holds up the next page's first paint:
// a plain page of text, with no script, first painted 144 to 200 ms after navigation behind a
// warm-up of text alone, and 72 to 104 ms behind this one.
async function warmUp(browser) {
  const page = await browser.newPage();
  await page.goto('data:text/html,<p>a page before the game</p><canvas width="64" height="64"></canvas>');
  await page.evaluate(() => {
    const gl = document.querySelector('canvas').getContext('webgl');
    if (gl) {
      gl.clearColor(0.2, 0.4, 0.6, 1);
      gl.clear(gl.COLOR_BUFFER_BIT);
    }
    return new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));
  });
  await page.close();
}

async function reloadPage(page) {
  await page.reload({ waitUntil: 'load' });
  const firstFrameMs = await firstFrameOf(page);
  await waitFor('the menu after the reload', 30, async () => (await sceneOf(page)) === 'mainManu');
  return firstFrameMs;
}

// From the menu into kill mode. A tap that lands while the buttons still slide in may miss:
// the button is tapped again for as long as it is there and the mode has not begun loading.
async function startKillMode(page, fingers) {
  await tapButton(page, fingers, 'clickOnPlay');
  await waitFor('the kill mode', 60, async () => {
    if ((await sceneOf(page)) === 'killMod') return true;
    if (!(await objectOf(page, 'loadingScreen'))) {
      const place = await buttonPlace(page, 'loadKillerMod');
      if (place) await fingers.tap(place.x, place.y);
      else if (await buttonPlace(page, 'clickOnPlay')) await tapButton(page, fingers, 'clickOnPlay');
    }
    await new Promise((r) => setTimeout(r, 1500));
    return false;
  });
  await tapButton(page, fingers, 'killModStartButton');
}

async function play(page, fingers) {
  const stick = await waitFor('the stick', 30, () => stickPlace(page));
  const fire = await waitFor('the fire button', 30, () => buttonPlace(page, 'playerFire'));
  const before = await report(page);
  const started = Date.now();
  // One finger holds the stick low and sweeps it from side to side; the other keeps tapping fire.
  const low = stick.y + stick.height * 0.25;
  await fingers.press(1, stick.x, low);
  let step = 0;
  // A few seconds, and on until a bird has gone down (a slow machine may need longer).
  const wallet = killPointsOf(before);
  let won = false;
  while (Date.now() - started < playSeconds * 1000 || (!won && Date.now() - started < maxPlaySeconds * 1000)) {
    if (step % 20 === 0) won = killPointsOf(await report(page)) > wallet;
    const side = Math.sin(step / 6) * stick.width * 0.4;
    await fingers.move(1, stick.x + side, low);
    if (step % 3 === 0) await fingers.press(2, fire.x, fire.y);
    else if (step % 3 === 1 && fingers.down.has(2)) await fingers.lift(2);
    await new Promise((r) => setTimeout(r, 50));
    ++step;
  }
  if (fingers.down.has(2)) await fingers.lift(2);
  await fingers.lift(1);
  const after = await report(page);
  const seconds = (Date.now() - started) / 1000;
  return { before, after, seconds, frames: after.frames - before.frames };
}

// Kill mode's way home: the home button asks first; after the ship went down, the game-over panel has its own.
async function leaveBattle(page, fingers) {
  if (await buttonPlace(page, 'killModHomeWithoutAd')) {
    await tapButton(page, fingers, 'killModHomeWithoutAd');
  } else {
    await tapButton(page, fingers, 'askLeave');
    await tapButton(page, fingers, 'leaveYes');
  }
  await waitFor('the menu after the battle', 30, async () => (await sceneOf(page)) === 'mainManu');
}

async function savesSettled(page) {
  return page.evaluate(() => {
    const s = Module.page.saves;
    return s.pending === 0 ? { done: s.done, failed: s.failed } : null;
  });
}

// A phone's browser may end a page out of sight without another word: hidden, the game
// writes its save and copies it to the browser storage, and back in sight it plays on.
async function checkHiddenPageSaves(browser, page) {
  const before = await waitFor('the copies of the save to settle', 30, () => savesSettled(page));
  const other = await browser.newPage();
  await other.bringToFront();
  const after = await waitFor('the save of the hidden page', 30, async () => {
    const s = await savesSettled(page);
    return s && s.done > before.done ? s : null;
  });
  if (after.failed) fail('a copy of the save to the browser storage failed');
  await page.bringToFront();
  await other.close();
  const frames = (await report(page)).frames;
  await waitFor('the game to play on in sight again', 30, async () => (await report(page)).frames > frames + 10);
  say('hidden, the page saved (' + (after.done - before.done) + ' copy to the browser storage) and played on when shown');
}

// The frame time of a busy battle: every bird kind at once, the game's autopilot at the stick.
async function measureBusyBattle(browser, url) {
  const { page } = await openPage(browser, url + '?scene=battleField&autoplay&seed=7');
  await new Promise((r) => setTimeout(r, 4000));
  const before = await report(page);
  const started = Date.now();
  await new Promise((r) => setTimeout(r, busySeconds * 1000));
  const after = await report(page);
  const seconds = (Date.now() - started) / 1000;
  const frames = after.frames - before.frames;
  const work = (after.browser.msInFrames - before.browser.msInFrames) / Math.max(after.browser.frames - before.browser.frames, 1);
  await page.screenshot({ path: path.join(screenshotsAt, 'web-battlefield.png') });
  const o = after.objects || {};
  say(`busy battle: ${frames} frames in ${seconds.toFixed(1)} s, ${(1000 * seconds / Math.max(frames, 1)).toFixed(1)} ms a frame ` +
      `(${work.toFixed(1)} ms of it in the game's own frame work); birds ${o.enemy || 0}, ` +
      `their shots ${o.bullet || 0}, ${after.peakObjects} objects at most`);
  await page.close();
}

// ---------------------------------------------------------------- replays

// The replays the browser's storage holds (as the page read them back at its start): the
// file names, newest last, of those that hold a kill-mode battle and what it reached.
async function keptKillModeReplays(page) {
  return page.evaluate(() => {
    const folder = '/featherstorm/replays';
    const names = FS.analyzePath(folder).exists ? FS.readdir(folder).filter((n) => n.endsWith('.replay')).sort() : [];
    return names.filter((n) => {
      const text = FS.readFile(folder + '/' + n, { encoding: 'utf8' });
      return / note battle killMod /.test(text) && / note result /.test(text);
    });
  });
}

// Every entry of the game's store in IndexedDB, each as its path and a digest of what it
// holds: what the next visit would start from.
async function storedEntries(page) {
  return page.evaluate(async () => {
    const db = await new Promise((resolve, reject) => {
      const open = indexedDB.open('/featherstorm');
      open.onsuccess = () => resolve(open.result);
      open.onerror = () => reject(open.error);
    });
    const store = db.transaction(['FILE_DATA'], 'readonly').objectStore('FILE_DATA');
    const all = (request) => new Promise((resolve) => { request.onsuccess = () => resolve(request.result); });
    const [keys, values] = await Promise.all([all(store.getAllKeys()), all(store.getAll())]);
    db.close();
    const entries = {};
    for (let i = 0; i < keys.length; ++i) {
      const bytes = values[i].contents ? new Uint8Array(values[i].contents) : null;
      let h = 2166136261;
      if (bytes) for (const b of bytes) h = Math.imul(h ^ b, 16777619) >>> 0;
      entries[keys[i]] = bytes ? bytes.length + ':' + h.toString(16) : 'folder';
    }
    return entries;
  });
}

async function watchReport(page) {
  return (await report(page)).watch;
}

// The battle just played by touch is kept in the browser's storage; the statistics' REPLAYS
// page lists it and its WATCH opens it on the page: it plays (its frames advance, the report
// says watching, 2x doubles the pace), and leaving comes back to the game's menu. Watching
// copies nothing to the browser's storage: the stored save and every other file stay as they
// were, and the menu finds the same kill points.
async function checkReplayWatched(page, fingers, wallet) {
  const kept = await keptKillModeReplays(page);
  if (!kept.length) fail('the kill-mode battle left no replay in the browser storage');
  say('the browser storage keeps ' + kept.length + ' kill-mode replay(s), the newest ' + kept[kept.length - 1]);

  // A tap that lands while the menu's buttons still slide in may miss: tapped again until it takes.
  const tapUntil = async (operation, argument, what, shown) => waitFor(what, 30, async () => {
    if (await shown()) return true;
    const place = await buttonPlace(page, operation, argument);
    if (place) await fingers.tap(place.x, place.y);
    await new Promise((r) => setTimeout(r, 700));
    return false;
  });
  await tapUntil('stats', 'true', 'the statistics', () => buttonPlace(page, 'replays', 'true'));
  await tapUntil('replays', 'true', 'the replays page', () => buttonPlace(page, 'watchReplay', '0'));
  await new Promise((r) => setTimeout(r, 1000));  // its rows have come in
  await page.screenshot({ path: path.join(screenshotsAt, 'web-replays.png') });
  await Promise.all([page.waitForNavigation({ waitUntil: 'load' }), tapButton(page, fingers, 'watchReplay', '0')]);
  if (!/[?&]replay=/.test(page.url())) fail('WATCH did not open the replay: the page is at ' + page.url());
  await firstFrameOf(page);
  const storedBefore = await storedEntries(page);
  const shown = await waitFor('the battle of the replay to show', 60, async () => {
    const w = await watchReport(page);
    return w && w.shown ? w : null;
  });
  if (shown.battle !== 'killMod') fail('the replay shows "' + shown.battle + '", not the kill-mode battle');
  const at = (await report(page)).frames;
  const started = Date.now();
  const later = await waitFor('the replay to play 30 frames', 30, async () => {
    const r = await report(page);
    return r.frames > at + 30 ? r : null;
  });
  const playedSeconds = (Date.now() - started) / 1000;
  if (!later.watch || later.scene.name !== 'killMod') fail('the replay plays in ' + later.scene.name + ', not watched');
  await page.screenshot({ path: path.join(screenshotsAt, 'web-replay-watched.png') });
  await page.click('#watchBar button:nth-child(4)');
  const paused = await waitFor('the replay to pause', 10, async () => ((await watchReport(page)).paused ? report(page) : null));
  await new Promise((r) => setTimeout(r, 500));
  if ((await report(page)).frames !== paused.frames) fail('the paused replay played on');
  await page.click('#watchBar button:nth-child(4)');
  await page.click('#watchBar button:nth-child(2)');
  await waitFor('the replay at 2x', 10, async () => {
    const w = await watchReport(page);
    return w.speed === 2 && !w.paused;
  });
  const storedAfter = await storedEntries(page);
  const changed = Object.keys({ ...storedBefore, ...storedAfter }).filter((k) => storedBefore[k] !== storedAfter[k]);
  if (changed.length) fail('watching changed the browser storage: ' + changed.join(', '));
  const copies = await page.evaluate(() => Module.page.saves);
  if (copies.done || copies.pending || copies.failed) fail('watching copied files to the browser storage');
  say(`watched ${kept[kept.length - 1]}: frames ${at} to ${later.frames} in ${playedSeconds.toFixed(1)} s, paused, then at 2x; ` +
      `the browser storage unchanged (${Object.keys(storedAfter).length} entries)`);

  await Promise.all([page.waitForNavigation({ waitUntil: 'load' }), page.click('#watchBar button:nth-child(5)')]);
  await firstFrameOf(page);
  await waitFor('the menu after the replay', 30, async () => (await sceneOf(page)) === 'mainManu');
  if (/[?&]replay=/.test(page.url())) fail('leaving the replay did not come back to the game');
  const walletAfter = killPointsOf(await report(page));
  if (walletAfter !== wallet) fail('after watching the menu has ' + walletAfter + ' kill points instead of ' + wallet);
  say('left the replay: the menu is back with the same ' + walletAfter + ' kill points');

  // One that cannot be played says why on the page, and the game comes back by itself. The game
  // learns it from an error the file's reading throws and its loader catches: the page's C++
  // exceptions at work.
  await page.goto(page.url().split('?')[0] + '?replay=no-such.replay', { waitUntil: 'load' });
  const refused = await waitFor('the page to say the replay cannot be played', 30, () => page.evaluate(() => {
    const text = document.getElementById('status').textContent;
    return /cannot play/.test(text) ? text : null;
  }).catch(() => null));
  await waitFor('the game after the refused replay', 30, async () =>
    !/[?&]replay=/.test(page.url()) && (await page.evaluate(() => Module.page && Module.page.firstFrameAt).catch(() => null)));
  await waitFor('the menu after the refused replay', 30, async () => (await sceneOf(page)) === 'mainManu');
  say('a replay that is not there: "' + refused + '", then the menu again');
}

// ---------------------------------------------------------------- a new build

// Another build of the same game beside the site: its script differs by a line, and
// web/site.py names it and writes its service worker as the build does. `spoil` then breaks
// one file after the worker named it, as a half-copied upload would.
function anotherBuild(from, line, spoil) {
  const to = fs.mkdtempSync(path.join(os.tmpdir(), 'featherstorm-build-'));
  fs.copyFileSync(path.join(from, 'index.wasm'), path.join(to, 'index.wasm'));
  fs.writeFileSync(path.join(to, 'index.js'), fs.readFileSync(path.join(from, 'index.js'), 'utf8') + '\n// ' + line + '\n');
  const page = fs.readFileSync(path.join(from, 'index.html'), 'utf8').replace(/src="index\.js\?build=[0-9a-f]+"/, 'src="index.js"');
  fs.writeFileSync(path.join(to, 'index.html'), page);
  const web = path.join(__dirname, '..');
  const icons = path.join(path.resolve(siteDir), '..', 'icons');
  const made = require('child_process').spawnSync('python3', [path.join(web, 'site.py'), to, icons, web],
                                                 { encoding: 'utf8' });
  if (made.status !== 0) fail('web/site.py could not make another build: ' + made.stderr);
  if (spoil) {
    fs.appendFileSync(path.join(to, 'index.wasm'), Buffer.from([0]));
    fs.rmSync(path.join(to, 'index.wasm.gz'));
  }
  return { folder: to, build: /build ([0-9a-f]+)/.exec(made.stdout)[1] };
}

async function buildOfPage(page) {
  return page.evaluate(() => new URL(document.querySelector('script[src*="index.js"]').src).searchParams.get('build'));
}

// As the browser does on a visit: the worker's script is fetched again and, if new, installed.
async function askForUpdate(page) {
  await page.evaluate(async () => {
    const r = await navigator.serviceWorker.getRegistration();
    await r.update().catch(() => {});
  });
}

// The worker has settled: none is installing or waiting.
async function workerSettled(page) {
  return page.evaluate(async () => {
    const r = await navigator.serviceWorker.getRegistration();
    return !!r && !!r.active && r.active.state === 'activated' && !r.installing && !r.waiting;
  });
}

async function workerBuilds(page) {
  return page.evaluate(async () => (await caches.keys()).filter((k) => k.startsWith('featherstorm-')).map((k) => k.slice(13)));
}

// A new build on the server: the visit that finds it still plays the kept build, whole; its
// worker fetches the new one and the next visit plays that, whole. A new build whose files do
// not match what its worker names is never taken: the kept one plays on.
async function checkNewBuild(page, site) {
  const kept = await buildOfPage(page);
  const fresh = anotherBuild(site.folder, 'a later build', false);
  site.folder = fresh.folder;
  await reloadPage(page);
  if ((await buildOfPage(page)) !== kept) fail('the visit that found a new build did not start from the kept one');
  await askForUpdate(page);
  await waitFor('the new build to be kept', 60, async () =>
    (await workerBuilds(page)).includes(fresh.build) && (await workerSettled(page)));
  await reloadPage(page);
  const now = await buildOfPage(page);
  const wasm = await page.evaluate(() => performance.getEntriesByType('resource').map((e) => e.name).filter((n) => n.includes('index.wasm')));
  if (now !== fresh.build || !wasm.every((n) => n.includes('build=' + fresh.build)))
    fail('the next visit did not start the new build whole: page ' + now + ', WebAssembly ' + wasm.join(' '));
  say('a new build (' + fresh.build + ') replaced the kept one (' + kept + ') on the next visit, whole');

  const spoiled = anotherBuild(site.folder, 'a broken upload', true);
  site.folder = spoiled.folder;
  await reloadPage(page);
  await askForUpdate(page);
  await waitFor('the worker of the broken build to give up', 60, () => workerSettled(page));
  await reloadPage(page);
  if ((await workerBuilds(page)).includes(spoiled.build)) fail('a build whose files do not match was kept');
  if ((await buildOfPage(page)) !== fresh.build) fail('a build whose files do not match was started');
  say('a build whose files do not match its worker (' + spoiled.build + ') was refused; ' + fresh.build + ' plays on');
  return [fresh.folder, spoiled.folder];
}

// ---------------------------------------------------------------- the checks

// On a phone's page the menu speaks of touch only: no keys, no quit.
async function checkTouchOnly(page) {
  if (!(await page.evaluate(() => Module.page.touchOnly))) fail('a page with touch and no mouse was not taken as touch-only');
  if (await objectOf(page, 'controlsHelp')) fail('the keyboard hint bar is shown on a touch-only page');
  const words = await objectOf(page, 'words');
  if (!words) fail('the tutorial did not show on the first visit');
  if (/space|keyboard|\(X\)|\(C\)|arrows/i.test(words.text) || !/stick/.test(words.text))
    fail('the tutorial speaks of keys on a touch-only page: "' + words.text + '"');
  say('touch-only: no hint bar; the tutorial says "' + words.text + '"');
}

async function checkNoQuit(page) {
  if (await buttonPlace(page, 'appClose')) fail('a touch-only page shows the quit button');
}

// The service worker has kept this build's files and answers for the page.
async function offlineCopyKept(page) {
  return waitFor('the service worker to keep the game', 60, () => page.evaluate(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    if (!registration || !registration.active || registration.active.state !== 'activated') return null;
    return (await caches.keys()).filter((k) => k.startsWith('featherstorm-'));
  }));
}

// The music slider is dragged most of the way down with a finger and the panel closed again.
async function turnMusicDown(page, fingers) {
  await tapButton(page, fingers, 'settingSection', '1');
  const slider = await waitFor('the music slider', 20, async () => (await objectOf(page, 'musicSlider'))?.place);
  const left = slider.x - slider.width / 2;
  await fingers.press(3, left + slider.width * 0.5, slider.y);
  await fingers.move(3, left + slider.width * 0.3, slider.y);
  await fingers.move(3, left + slider.width * 0.2, slider.y);
  await fingers.lift(3);
  await tapButton(page, fingers, 'settingSection', '0');
  await waitFor('the settings to close', 20, async () => !(await objectOf(page, 'settingPanel')));
  return Number((await report(page)).store.musicVolume);
}

// A second tab of the game says so and runs nothing until the first one goes.
async function checkSecondTab(browser, first, url, wallet) {
  const { page: second } = await (async () => {
    const page = await browser.newPage();
    await page.setViewport(phone);
    page.on('pageerror', (e) => fail('the second tab threw: ' + (e.stack || e.message || String(e))));
    await page.goto(url, { waitUntil: 'load' });
    return { page };
  })();
  const waiting = await waitFor('the second tab to say the game is open elsewhere', 30, () => second.evaluate(() => {
    const status = document.getElementById('status');
    return Module.page && Module.page.waitedForOtherTab && status && status.textContent;
  }));
  if (!/another tab/.test(waiting)) fail('the second tab says "' + waiting + '"');
  await new Promise((r) => setTimeout(r, 1000));
  const idle = await second.evaluate(() => ({ frame: Module.page.firstFrameAt, saves: Module.page.saves.done }));
  if (idle.frame !== null || idle.saves !== 0) fail('the second tab ran the game beside the first');
  say('a second tab says "' + waiting + '" and writes nothing');
  await first.close({ runBeforeUnload: true });
  await firstFrameOf(second);
  await waitFor('the second tab\'s menu', 30, async () => (await sceneOf(second)) === 'mainManu');
  const taken = killPointsOf(await report(second));
  if (taken !== wallet) fail('the second tab took over with ' + taken + ' kill points instead of ' + wallet);
  say('the first tab closed: the second started, with the ' + taken + ' kill points the first one saved');
  return second;
}

// With the network cut, the page starts from the kept copy; a battle left offline brings up
// the offline alert in the menu.
async function checkOffline(page, site) {
  site.cut = true;
  await page.setOfflineMode(true);
  const firstFrameMs = await reloadPage(page);
  if (!(await page.evaluate(() => !!navigator.serviceWorker.controller))) fail('the offline page is not served by the kept copy');
  const fingers = new Fingers(await page.createCDPSession());
  await startKillMode(page, fingers);
  await new Promise((r) => setTimeout(r, 1000));
  await leaveBattle(page, fingers);
  await waitFor('the offline alert', 20, () => objectOf(page, 'youAreOffline'));
  await new Promise((r) => setTimeout(r, 2000));  // the menu's buttons have come in (the alert stays 10 s)
  await page.screenshot({ path: path.join(screenshotsAt, 'web-offline.png') });
  say('network cut: the game started from the kept copy (first frame ' + Math.round(firstFrameMs) +
      ' ms) and showed the offline alert');
  return firstFrameMs;
}

// Held sideways, a phone's page asks to be turned upright.
async function checkLandscape(page) {
  await page.setViewport({ ...phone, width: phone.height, height: phone.width, isLandscape: true });
  const shown = await waitFor('the hint to turn the phone', 10, () =>
    page.evaluate(() => getComputedStyle(document.getElementById('turn')).display !== 'none'));
  if (!shown) fail('no hint to turn the phone upright');
  await page.screenshot({ path: path.join(screenshotsAt, 'web-landscape.png') });
  await page.setViewport(phone);
  say('held sideways, the page asks to turn the phone upright');
}

// Lighthouse's audit, on a browser with an empty profile: a first visit, as its scores assume.
async function checkAudit(url) {
  const started = await startBrowser();
  if (!started.browser) fail('Chromium did not start again for Lighthouse: ' + started.why);
  try {
    const result = await lighthouse.audit(started.browser, url, workDir);
    const s = result.scores;
    say(`Lighthouse ${result.version}, phone profile: performance ${s.performance}, accessibility ${s.accessibility}, ` +
        `best practices ${s['best-practices']}; installable: ${result.installable ? 'yes' : 'no'} ` +
        `(${result.timings.join(', ')}; the report is ${path.join(workDir, 'lighthouse.html')})`);
    if (result.performanceCosts.length)
      say(`Lighthouse performance is below its aim of ${lighthouse.aimedPerformance}: ${result.performanceCosts.join(', ')}`);
    if (result.failures.length) fail('Lighthouse: ' + result.failures.join('; '));
  } finally {
    await started.browser.close();
    fs.rmSync(started.profile, { recursive: true, force: true });
  }
}

async function main() {
  if (!siteDir || !fs.existsSync(path.join(siteDir, 'index.html'))) fail('no page at ' + siteDir + ' (scripts/web build makes it)');
  fs.mkdirSync(screenshotsAt, { recursive: true });
  const sizes = downloadSizes(siteDir);
  const total = Object.values(sizes).reduce((sum, s) => sum + s.sent, 0);
  for (const [name, s] of Object.entries(sizes)) say(`download ${name}: ${s.bytes} bytes (${s.sent} as sent)`);
  say(`the whole site as sent: ${total} bytes (at most ${firstVisitLimit})`);
  if (total > firstVisitLimit) fail('the site weighs ' + total + ' bytes compressed, more than ' + firstVisitLimit);
  const started = await startBrowser();
  if (!started.browser) {
    console.log('page test: skipped: ' + started.why);
    process.exit(0);
  }
  const { browser } = started;
  const { server, state: site } = await serve(path.resolve(siteDir));
  const url = 'http://127.0.0.1:' + server.address().port + '/';
  try {
    await warmUp(browser);
    const first = await openPage(browser, url);
    const firstFrameMs = first.firstFrameMs;
    let page = first.page;
    const gl = await page.evaluate(() => {
      const c = document.createElement('canvas').getContext('webgl');
      const info = c && c.getExtension('WEBGL_debug_renderer_info');
      return info ? c.getParameter(info.UNMASKED_RENDERER_WEBGL) : (c ? 'webgl' : 'none');
    });
    say('first visit: first frame ' + Math.round(firstFrameMs) + ' ms after navigation (GL: ' + gl + ')');
    // The page makes the game's drawing context while the game downloads: the game must have used it.
    const early = await page.evaluate(() => Module.page.contextMadeEarly);
    if (early !== 'used') fail('the drawing context the page made early was not the one the game used: ' + early);

    await waitFor('the menu', 30, async () => (await sceneOf(page)) === 'mainManu');
    await checkTouchOnly(page);
    const kept = await offlineCopyKept(page);
    if (site.bytes > firstVisitLimit) fail('the first visit downloaded ' + site.bytes + ' bytes');
    say('first visit downloaded ' + site.bytes + ' bytes, the service worker\'s copy included (' + kept.join(', ') + ')');

    const client = await page.createCDPSession();
    let fingers = new Fingers(client);

    const soundBefore = await page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state) || 'no sound context yet';
    await passTutorial(page, fingers);
    const soundAfter = await page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state);
    say('sound before the first touch: ' + soundBefore + ', after it: ' + soundAfter);
    if (soundAfter !== 'running') fail('the sound did not start with the first touch');
    await checkNoQuit(page);
    await page.screenshot({ path: path.join(screenshotsAt, 'web-menu.png') });
    const music = await turnMusicDown(page, fingers);
    const defaultMusic = 11;
    if (music === defaultMusic) fail('the drag on the music slider changed nothing');

    // No quit: the page goes as a reload takes it.
    const reloadFirstFrameMs = await reloadPage(page);
    const musicReloaded = Number((await report(page)).store.musicVolume);
    say('music volume set to ' + music + ', after the reload ' + musicReloaded + '; the reload\'s first frame ' +
        Math.round(reloadFirstFrameMs) + ' ms after navigation, from the service worker\'s copy');
    if (musicReloaded !== music) fail('the reload lost the music volume');
    if (await objectOf(page, 'words')) fail('the tutorial came back after the reload');

    // The player comes back later: the tab closed, the game opened again in a new one, from the
    // service worker's copy, with the tutorial done and the music as it was left. A reload keeps
    // the page's process and, in it, the game's compiled code; a new tab compiles it again.
    await page.close();
    await new Promise((r) => setTimeout(r, 1000));
    const again = await openPage(browser, url);
    const newTabFirstFrameMs = again.firstFrameMs;
    page = again.page;
    if (!(await page.evaluate(() => !!(navigator.serviceWorker && navigator.serviceWorker.controller))))
      fail('the repeat visit did not start from the service worker\'s copy');
    await waitFor('the menu in the new tab', 30, async () => (await sceneOf(page)) === 'mainManu');
    const musicInNewTab = Number((await report(page)).store.musicVolume);
    say('a new tab: first frame ' + Math.round(newTabFirstFrameMs) + ' ms after navigation, from the ' +
        'service worker\'s copy; music volume ' + musicInNewTab);
    if (musicInNewTab !== music) fail('the closed tab lost the music volume');
    if (await objectOf(page, 'words')) fail('the tutorial came back in the new tab');
    fingers = new Fingers(await page.createCDPSession());
    const walletAtStart = killPointsOf(await report(page));

    await startKillMode(page, fingers);
    const battle = await play(page, fingers);
    await page.screenshot({ path: path.join(screenshotsAt, 'web-battle.png') });
    const objects = battle.after.objects || {};
    const won = killPointsOf(battle.after) - walletAtStart;
    say(`played ${battle.seconds.toFixed(1)} s: ${battle.frames} frames, ` +
        `${(1000 * battle.seconds / Math.max(battle.frames, 1)).toFixed(1)} ms a frame; ` +
        `birds ${objects.enemy || 0}, shots ${(objects.playerBullet || 0) + (objects.bullet || 0)}; ` +
        `kill points won ${won}`);
    if (battle.frames < 10) fail('the battle hardly ran');
    if (!(won > 0)) fail('no kill points were won with the stick and fire held by touch');

    const syncedBefore = (await savesSettled(page)) || { done: 0 };
    await leaveBattle(page, fingers);
    const synced = await waitFor('the save to reach the browser storage', 30, async () => {
      const s = await savesSettled(page);
      return s && s.done > syncedBefore.done ? s : null;
    });
    if (synced.failed) fail('a copy of the save to the browser storage failed');
    const walletSaved = killPointsOf(await report(page));

    await reloadPage(page);
    const walletReloaded = killPointsOf(await report(page));
    say('kill points before the battle ' + walletAtStart + ', saved ' + walletSaved + ', after the reload ' + walletReloaded);
    if (walletReloaded !== walletSaved || !(walletReloaded > walletAtStart)) fail('the reloaded page lost the save');
    await checkReplayWatched(page, fingers, walletReloaded);

    await checkHiddenPageSaves(browser, page);
    const second = await checkSecondTab(browser, page, url, walletReloaded);
    await checkLandscape(second);
    const offlineFirstFrameMs = await checkOffline(second, site);
    await second.setOfflineMode(false);
    site.cut = false;
    const builds = await checkNewBuild(second, site);
    await second.close();  // the next page takes the game over
    site.folder = path.resolve(siteDir);
    for (const folder of builds) fs.rmSync(folder, { recursive: true, force: true });
    await measureBusyBattle(browser, url);
    say(`first frame: first visit ${Math.round(firstFrameMs)} ms; repeat visits: a reload ${Math.round(reloadFirstFrameMs)} ms, ` +
        `a new tab ${Math.round(newTabFirstFrameMs)} ms, offline ${Math.round(offlineFirstFrameMs)} ms ` +
        `(aimed at: 400 ms, 200 ms on a repeat visit, on a calm machine)`);
    await checkAudit(url);
    say('passed');
  } finally {
    server.close();
    await browser.close();
    fs.rmSync(started.profile, { recursive: true, force: true });
  }
}

main().catch((error) => fail(String(error.stack || error)));
