#pragma once

namespace engine {

// The device services that a page answers in its own way: the network is what the browser
// says it is (online or not), a link opens in a new tab of the same browser, and a page
// with touch and no mouse makes the game touch-only. Called before the first scene is built.
void useBrowserDevice();

}  // namespace engine
