#include "platform/backend/web/BrowserStorage.h"

#include <emscripten.h>

#include "platform/device/Storage.h"

namespace engine {

namespace {
// The page runs one copy at a time and runs another after it when asked meanwhile.
void copyFolderOut() { EM_ASM(featherstormSyncSave();); }
}  // namespace

void keepSavesInBrowser() {
    Storage::setWriteListener([](const std::string&) { copyFolderOut(); });
    copyFolderOut();
}

}  // namespace engine
