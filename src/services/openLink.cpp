/*
 * Hands storeLink as it stands to the platform's link opener.
 */
#include "services/openLink.h"

#include "platform/device/LinkOpener.h"

void openLink::openPlayStoreLink() { engine::LinkOpener::open(storeLink); }
