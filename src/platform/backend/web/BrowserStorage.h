#pragma once

namespace engine {

// The save folder lives in the page's memory; the page mounts it on the browser's lasting
// storage (IndexedDB) and reads it back before the game starts. From this call on, every
// file the game writes there is copied out to that storage as soon as it is in place, so a
// reload or a closed tab finds the last save. Also copies out what was written before.
void keepSavesInBrowser();

}  // namespace engine
