#include "services/openLink.h"

#include "platform/device/LinkOpener.h"

void openLink::onCreate() { expose("openPlayStoreLink", [this] { openPlayStoreLink(); }); }

void openLink::openPlayStoreLink() { engine::LinkOpener::open(storeLink); }
