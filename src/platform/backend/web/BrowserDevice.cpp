#include "platform/backend/web/BrowserDevice.h"

#include <emscripten.h>

#include "platform/device/Application.h"
#include "platform/device/LinkOpener.h"
#include "platform/device/NetworkReachability.h"

namespace engine {

namespace {

// The page decides: a touch screen with no mouse is a phone's (or a tablet's) page.
bool browserTouchOnly() { return EM_ASM_INT({ return featherstormTouchOnly(); }) != 0; }

bool browserOnline() { return EM_ASM_INT({ return navigator.onLine ? 1 : 0; }) != 0; }

// The tab gets no hold on the game's page. The browser lets a page open one shortly after a
// tap, which is how a player reaches the button that asks for it.
bool openInNewTab(const std::string& url) {
    return EM_ASM_INT({
        var tab = window.open(UTF8ToString($0), '_blank');
        if (tab) tab.opener = null;
        return tab ? 1 : 0;
    }, url.c_str()) != 0;
}

}  // namespace

void useBrowserDevice() {
    NetworkReachability::setJudge(browserOnline);
    LinkOpener::setOpener(openInNewTab);
    Application::setTouchOnly(browserTouchOnly());
}

}  // namespace engine
