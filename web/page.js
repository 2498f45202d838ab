// The page around the game: its canvas, the save folder kept in the browser's storage, one
// tab at a time, the sound started by the first touch, the copy kept for playing offline, and
// the moments the page test waits for.

var featherstormSaveFolder = '/featherstorm';
// Held by the tab whose game runs: a second tab of the game waits for it and writes nothing.
var featherstormLockName = 'featherstorm-game';

Module['canvas'] = document.getElementById('canvas');
// The page names its build in the script's address; the WebAssembly is asked for by the same
// name, so the service worker answers both from the same build's files.
var featherstormWasmAddress = (function () {
  var script = document.currentScript;
  var address = new URL('index.wasm', script && script.src ? script.src : location.href);
  var build = script && script.src ? new URL(script.src).searchParams.get('build') : null;
  if (build) address.searchParams.set('build', build);
  return address.href;
})();
Module['arguments'] = ['--data-dir', featherstormSaveFolder];
// A few of the game's own options may come in the address: ?scene=battleField&autoplay&seed=7.
(function () {
  var query = new URLSearchParams(location.search);
  ['scene', 'seed', 'autoplay-mode'].forEach(function (name) {
    if (query.has(name)) Module['arguments'].push('--' + name, query.get(name));
  });
  if (query.has('autoplay')) Module['arguments'].push('--autoplay');
  // A kept replay to watch, by its plain file name in the save folder's replays.
  var replay = query.get('replay');
  if (replay && /^[0-9A-Za-z][0-9A-Za-z._-]*$/.test(replay)) {
    Module['arguments'].push('--replay', featherstormSaveFolder + '/replays/' + replay);
    if (/^[1-9][0-9]*$/.test(query.get('battle') || '')) Module['arguments'].push('--battle', query.get('battle'));
  }
})();
Module['page'] = { watching: /[?&]replay=/.test(location.search), firstFrameAt: null, runtimeReadyAt: null, stopped: false, waitedForOtherTab: false, touchOnly: false,
                   saves: { pending: 0, done: 0, failed: 0 }, wasmAskedAt: null, contextMadeEarly: null };

function featherstormStatus(text) {
  var status = document.getElementById('status');
  if (!status) return;
  status.textContent = text;
  status.classList.remove('behind');
}

// A phone's page: a touch screen and no mouse. The game then speaks of touch only, and the
// page asks for the phone upright when it is held sideways (see the page's style).
(function () {
  var media = function (q) { return window.matchMedia && window.matchMedia(q).matches; };
  var touchOnly = navigator.maxTouchPoints > 0 && !media('(any-pointer: fine)') && !media('(any-hover: hover)');
  Module['page'].touchOnly = touchOnly;
  if (touchOnly) document.documentElement.classList.add('touch-only');
})();
function featherstormTouchOnly() { return Module['page'].touchOnly ? 1 : 0; }

// ---------------------------------------------------------------- the start

// The loading line is on screen first: only then does the page ask for the game's WebAssembly
// (the one big download), so that nothing holds up the first paint. A page out of sight
// paints nothing, and is not waited for long. A page the service worker serves has the game's
// files at hand, with no download to hold the paint up: it asks at once.
function featherstormAfterFirstPaint(then) {
  if (navigator.serviceWorker && navigator.serviceWorker.controller) { then(); return; }
  var started = false;
  var start = function () { if (!started) { started = true; then(); } };
  var observer = window.PerformanceObserver;
  if (observer && (observer.supportedEntryTypes || []).indexOf('paint') >= 0) {
    new observer(function (list) {
      if (list.getEntries().some(function (e) { return e.name === 'first-contentful-paint'; })) start();
    }).observe({ type: 'paint', buffered: true });
  } else {
    requestAnimationFrame(function () { setTimeout(start, 0); });
  }
  setTimeout(start, 1000);
}

// The drawing context the game's renderer asks for, made while the WebAssembly downloads and
// compiles rather than after, in a task of its own: the browser hands the game the same
// context when it asks. It is made with what the renderer asks for (no alpha, no depth
// buffer, no stencil, no antialiasing) and no extension, as the game turns none on; should
// the game ever ask for another, the page notes it, and the page test fails on it. The
// canvas is given the size the game's window gives it, its size on the page in device pixels
// (as SDL works it out), and the window keeps it: resizing a WebGL canvas waits on the GPU
// process to make the drawing buffer anew, which costs the start nothing now.
var featherstormContextAttributes = { alpha: false, depth: false, stencil: false, antialias: false };
function featherstormMakeContextEarly() {
  var canvas = Module['canvas'];
  var getContext = canvas.getContext;
  var shown = canvas.getBoundingClientRect();
  var ratio = Math.fround(window.devicePixelRatio || 1);
  canvas.width = Math.max(1, Math.floor(shown.width * ratio));
  canvas.height = Math.max(1, Math.floor(shown.height * ratio));
  var gl = getContext.call(canvas, 'webgl', featherstormContextAttributes);
  if (!gl) return;
  Module['page'].contextMadeEarly = 'made';
  canvas.getContext = function (type, attributes) {
    var asked = attributes || {};
    var same = type === 'webgl' && Object.keys(featherstormContextAttributes).every(function (name) {
      return !!asked[name] === featherstormContextAttributes[name];
    });
    if (!same) Module['page'].contextMadeEarly = 'asked for another: ' + type + ' ' + JSON.stringify(asked);
    else if (Module['page'].contextMadeEarly === 'made') Module['page'].contextMadeEarly = 'used';
    return getContext.call(canvas, type, attributes);
  };
}

// The WebAssembly, compiled as it downloads.
Module['instantiateWasm'] = function (imports, receive) {
  featherstormAfterFirstPaint(function () {
    Module['page'].wasmAskedAt = performance.now();
    var ask = function () { return fetch(featherstormWasmAddress, { credentials: 'same-origin' }); };
    var whole = function () {
      return ask().then(function (r) { return r.arrayBuffer(); })
        .then(function (bytes) { return WebAssembly.instantiate(bytes, imports); });
    };
    var streamed = WebAssembly.instantiateStreaming ? WebAssembly.instantiateStreaming(ask(), imports) : whole();
    // A server that sends it under another type cannot stream it: it is compiled whole.
    streamed.catch(function () { return whole(); }).then(function (result) {
      receive(result.instance, result.module);
    }, function (error) {
      featherstormStatus('featherstorm could not be loaded: ' + error);
    });
    setTimeout(featherstormMakeContextEarly, 0);
  });
  return {};
};

// ---------------------------------------------------------------- one tab at a time

// The game starts once this tab holds the lock, and keeps it until the tab goes. A second tab
// says why it waits, and starts by itself, with the save the first one left, once that one
// closes. Browsers without the lock (or pages outside a secure context) run at once.
function featherstormHoldTheGame(start) {
  var locks = navigator.locks;
  if (!locks || !locks.request) { start(); return; }
  var holdForever = function () { return new Promise(function () {}); };
  locks.request(featherstormLockName, { ifAvailable: true }, function (lock) {
    if (lock) { start(); return holdForever(); }
    Module['page'].waitedForOtherTab = true;
    featherstormStatus('featherstorm is open in another tab: play there, or close it to play here');
    locks.request(featherstormLockName, function () {
      featherstormStatus('featherstorm is loading…');
      start();
      return holdForever();
    });
    return null;
  });
}

// ---------------------------------------------------------------- the save folder

// What the browser's storage holds of each file of the folder, as last copied there: its time
// stamp and its bytes.
var featherstormStored = {};

function featherstormRemember(path) {
  var stat = FS.stat(path);
  featherstormStored[path] = { time: stat.mtime.getTime(),
                               bytes: FS.isFile(stat.mode) ? FS.readFile(path).slice() : null };
}

// The save folder is read back from IndexedDB before the game starts, so that its first look
// at the save file finds the one written last time.
Module['preRun'] = (Module['preRun'] || []).concat([function () {
  FS.mkdir(featherstormSaveFolder);
  FS.mount(IDBFS, {}, featherstormSaveFolder);
  addRunDependency('featherstorm-save');
  featherstormHoldTheGame(function () {
    FS.syncfs(true, function (error) {
      if (error) console.warn('featherstorm: the saved game could not be read from this browser: ' + error);
      IDBFS.getLocalSet(FS.lookupPath(featherstormSaveFolder).node.mount, function (e, local) {
        if (!e) Object.keys(local.entries).forEach(featherstormRemember);
      });
      removeRunDependency('featherstorm-save');
    });
  });
}]);

function featherstormChanged(path) {
  var stored = featherstormStored[path];
  var stat = FS.stat(path);
  if (!stored || stored.time !== stat.mtime.getTime()) return true;
  if (!FS.isFile(stat.mode)) return false;
  var bytes = FS.readFile(path);
  if (bytes.length !== stored.bytes.length) return true;
  for (var i = 0; i < bytes.length; ++i) if (bytes[i] !== stored.bytes[i]) return true;
  return false;
}

// The game calls this after each file it writes there. Everything that changed in the folder
// goes to IndexedDB in one transaction, begun before this call returns: the stored folder is
// the old one or the new one, never half, and a page that goes right after (a reload, a
// closed tab) still gets its last save there, since no step waits for another event first.
function featherstormSyncSave() {
  var saves = Module['page'].saves;
  var mount = FS.lookupPath(featherstormSaveFolder).node.mount;
  var db = IDBFS.dbs[mount.mountpoint];
  if (!db) { saves.failed++; console.warn('featherstorm: the browser storage is not open; the game is not saved'); return; }
  IDBFS.getLocalSet(mount, function (error, local) {
    if (error) { saves.failed++; return; }
    var changed = Object.keys(local.entries).filter(featherstormChanged);
    var gone = Object.keys(featherstormStored).filter(function (p) { return !local.entries[p]; });
    if (!changed.length && !gone.length) return;
    try {
      var transaction = db.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
      var store = transaction.objectStore(IDBFS.DB_STORE_NAME);
      changed.forEach(function (path) {
        IDBFS.loadLocalEntry(path, function (e, entry) { if (!e) store.put(entry, path); });
        featherstormRemember(path);
      });
      gone.forEach(function (path) { store.delete(path); delete featherstormStored[path]; });
      saves.pending++;
      transaction.oncomplete = function () { saves.pending--; saves.done++; };
      transaction.onabort = function () {
        saves.pending--;
        saves.failed++;
        // What did not arrive is copied again with the next save.
        changed.forEach(function (path) { delete featherstormStored[path]; });
        console.warn('featherstorm: the game could not be saved in this browser: ' + transaction.error);
      };
      // Sent now rather than when the page's task ends: the page may be going.
      if (transaction.commit) transaction.commit();
    } catch (e) {
      saves.failed++;
      console.warn('featherstorm: the game could not be saved in this browser: ' + e);
    }
  });
}

// ---------------------------------------------------------------- the game's moments

// The WebAssembly is compiled and the saved folder read: the game's own start-up begins.
Module['onRuntimeInitialized'] = function () { Module['page'].runtimeReadyAt = performance.now(); };

// The loading line goes behind the game rather than away: it stays the page's largest text,
// which is how the browser (and an audit) sees that the page showed its content.
function featherstormFirstFrame() {
  Module['page'].firstFrameAt = performance.now();
  Module['canvas'].classList.add('shown');
  document.getElementById('status').classList.add('behind');
  featherstormKeepForOffline();
}

// The game's window or its drawing could not be opened in this browser.
function featherstormCouldNotStart() {
  Module['page'].stopped = true;
  featherstormStatus('featherstorm cannot draw in this browser: its window could not be opened');
}

function featherstormStopped() {
  Module['page'].stopped = true;
  featherstormStatus('featherstorm has stopped: reload the page to play again');
}

// Browsers keep sound off until the player touches the page; the first touch (or click, or
// key) opens the game's sound device, whose context then runs. The listeners stay until the
// sound runs: a touch that the browser does not count as a gesture (a touchstart) must not use
// up the chance.
function featherstormStartSound() {
  if (Module['page'].firstFrameAt === null || !Module['_featherstorm_start_sound']) return;
  Module['_featherstorm_start_sound']();
  var sdl = Module['SDL2'];
  var context = sdl && sdl.audioContext;
  if (context && context.state === 'suspended') context.resume();
}
['touchend', 'pointerup', 'mousedown', 'keydown'].forEach(function (type) {
  document.addEventListener(type, featherstormStartSound, true);
});

// A phone's browser may end a page that is out of sight without another event: the game
// saves as it does when it quits, and the save goes to the browser's storage at once.
function featherstormPageHidden() {
  if (Module['_featherstorm_page_hidden'] && !Module['page'].stopped && Module['page'].firstFrameAt !== null)
    Module['_featherstorm_page_hidden']();
}
document.addEventListener('visibilitychange', function () {
  if (document.visibilityState === 'hidden') featherstormPageHidden();
});
window.addEventListener('pagehide', featherstormPageHidden);

// ---------------------------------------------------------------- offline

// After the first frame, so that it takes nothing from the start: the service worker keeps
// the game's files, and the next visit starts from them, with or without a network.
function featherstormKeepForOffline() {
  if (!('serviceWorker' in navigator) || !window.isSecureContext) return;
  navigator.serviceWorker.register('sw.js').catch(function (error) {
    console.warn('featherstorm: the game cannot be kept for playing offline: ' + error);
  });
}

// ---------------------------------------------------------------- watching a replay

// The page has one window: a replay is watched on the page opened again on it. Its save is
// the copy the replay holds, so the player's save is never written while it plays.
function featherstormWatch(name, battle) {
  location.assign(location.pathname + '?replay=' + encodeURIComponent(name) + (battle > 0 ? '&battle=' + battle : ''));
}

// Back to the game, in place of the replay.
function featherstormLeaveReplay() { location.replace(location.pathname); }

// A replay that cannot be played (damaged, from another version) says why, then the game comes back.
function featherstormReplayRefused(line) {
  featherstormStatus(line);
  setTimeout(featherstormLeaveReplay, 4000);
}

// While watching, a bar of buttons does what the keys do (a tap on the game pauses).
function featherstormWatchBar() {
  var bar = document.createElement('div');
  bar.id = 'watchBar';
  bar.style.cssText = 'position:fixed;top:0;left:0;right:0;display:flex;justify-content:center;gap:8px;padding:8px;z-index:2';
  [['1x', '1'], ['2x', '2'], ['4x', '4'], ['pause', 'space'], ['leave', 'escape']].forEach(function (b) {
    var button = document.createElement('button');
    button.textContent = b[0];
    button.style.cssText = 'font:16px sans-serif;padding:6px 12px';
    button.addEventListener('click', function () { Module.ccall('featherstorm_watch_press', null, ['string'], [b[1]]); });
    bar.appendChild(button);
  });
  document.body.appendChild(bar);
}
if (Module['page'].watching) {
  if (document.body) featherstormWatchBar();
  else document.addEventListener('DOMContentLoaded', featherstormWatchBar);
}
