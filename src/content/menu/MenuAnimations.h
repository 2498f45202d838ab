#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/Animator.h"

// The menu's animations, as animator controllers for the scene's objects.
namespace menu_animations {

// Paths from the animated root (the canvas's "menuRoot") to the parts of the home page.
struct HomeParts {
    std::string home, modeChoice, upgradeScreen;
    std::vector<std::string> homeElements;   // buttons and captions, each maybe with a "label" child
    std::vector<std::string> modeElements;
};

// "manuButton" (the home buttons come back; also the default state), "clickOnPlay",
// "clickOnPlayBack" and "upgradeEnter".
std::shared_ptr<const engine::AnimatorController> homePage(const HomeParts& parts);
// "centerToLeft", "leftToCenter", "centerToRight", "rightToCenter".
std::shared_ptr<const engine::AnimatorController> upgradePage();
// "killNeedPanelAnimation": drops in, stays a moment, fades and hides itself.
std::shared_ptr<const engine::AnimatorController> messagePanel(const std::string& textChild);
// "UIShake": a short sideways jolt.
std::shared_ptr<const engine::AnimatorController> shake();

}  // namespace menu_animations
