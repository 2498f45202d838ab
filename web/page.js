// The page around the game: its canvas, the save folder kept in the browser's storage, the
// sound started by the first touch, and the moments the page test waits for.

var featherstormSaveFolder = '/featherstorm';

Module['canvas'] = document.getElementById('canvas');
Module['arguments'] = ['--data-dir', featherstormSaveFolder];
// A few of the game's own options may come in the address: ?scene=battleField&autoplay&seed=7.
(function () {
  var query = new URLSearchParams(location.search);
  ['scene', 'seed', 'autoplay-mode'].forEach(function (name) {
    if (query.has(name)) Module['arguments'].push('--' + name, query.get(name));
  });
  if (query.has('autoplay')) Module['arguments'].push('--autoplay');
})();
Module['page'] = { firstFrameAt: null, stopped: false, saves: { running: false, again: false, done: 0, failed: 0 } };

function featherstormStatus(text) {
  var status = document.getElementById('status');
  if (!status) return;
  status.textContent = text;
  status.style.display = text ? 'flex' : 'none';
}

// The save folder is read back from IndexedDB before the game starts, so that its first look
// at the save file finds the one written last time.
Module['preRun'] = (Module['preRun'] || []).concat([function () {
  FS.mkdir(featherstormSaveFolder);
  FS.mount(IDBFS, {}, featherstormSaveFolder);
  addRunDependency('featherstorm-save');
  FS.syncfs(true, function (error) {
    if (error) console.warn('featherstorm: the saved game could not be read from this browser: ' + error);
    removeRunDependency('featherstorm-save');
  });
}]);

// The game calls this after each file it writes there. One copy to IndexedDB runs at a time
// (each is one transaction, so the stored save is the old one or the new one, never half);
// a write during a copy makes another copy follow it.
function featherstormSyncSave() {
  var saves = Module['page'].saves;
  if (saves.running) { saves.again = true; return; }
  saves.running = true;
  FS.syncfs(false, function (error) {
    saves.running = false;
    if (error) {
      saves.failed++;
      console.warn('featherstorm: the game could not be saved in this browser: ' + error);
    } else {
      saves.done++;
    }
    if (saves.again) { saves.again = false; featherstormSyncSave(); }
  });
}

function featherstormFirstFrame() {
  Module['page'].firstFrameAt = performance.now();
  featherstormStatus('');
}

function featherstormStopped() {
  Module['page'].stopped = true;
  featherstormStatus('featherstorm has stopped: reload the page to play again');
}

// Browsers keep sound off until the player touches the page; the first touch (or click, or
// key) starts it. The listeners stay until the sound runs: a touch that the browser does not
// count as a gesture (a touchstart) must not use up the chance.
function featherstormStartSound() {
  var sdl = Module['SDL2'];
  var context = sdl && sdl.audioContext;
  if (context && context.state === 'suspended') context.resume();
}
['touchend', 'pointerup', 'mousedown', 'keydown'].forEach(function (type) {
  document.addEventListener(type, featherstormStartSound, true);
});

// A phone's browser may end a page that is out of sight without another event: the game
// saves as it does when it quits.
function featherstormPageHidden() {
  if (Module['_featherstorm_page_hidden'] && !Module['page'].stopped) Module['_featherstorm_page_hidden']();
}
document.addEventListener('visibilitychange', function () {
  if (document.visibilityState === 'hidden') featherstormPageHidden();
});
window.addEventListener('pagehide', featherstormPageHidden);
