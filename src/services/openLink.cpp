#include "services/openLink.h"

#include "content/ServiceSettings.h"
#include "platform/device/LinkOpener.h"

void openLink::onCreate() { expose("openPlayStoreLink", [this] { openPlayStoreLink(); }); }

void openLink::openPlayStoreLink() { engine::LinkOpener::open(serviceSettings().storeLink); }
