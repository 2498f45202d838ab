#pragma once

namespace engine {

// The device services that a page answers in its own way: the network is what the browser
// says it is (online or not), and a link opens in a new tab of the same browser.
void useBrowserDevice();

}  // namespace engine
