#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "menu/MenuFixture.h"
#include "platform/backend/sdl/OffscreenRenderer.h"
#include "support/DocsScratchDir.h"
#include "wiring/Names.h"

namespace {

// Writes the menu's frame as docs/images/NAME (into the folder named by FEATHERSTORM_DOCS_IMAGES).
void save(MenuFixture& f, const std::string& name) {
    const char* env = std::getenv("FEATHERSTORM_DOCS_IMAGES");
    const std::filesystem::path dir = env ? std::filesystem::path(env) : testing_support::docsScratchDir();
    std::filesystem::create_directories(dir);
    f.game.stepSeconds(1);   // the screen has slid into place
    ASSERT_TRUE(engine::renderFrameToPng(f.world(), (dir / name).string()));
}

}  // namespace

// Draws docs/images/menu-tutorial.png: the first launch's tutorial.
TEST(DocsImages, MenuTutorial) {
    MenuFixture f;
    f.start();
    save(f, "menu-tutorial.png");
}

// Draws docs/images/menu-home.png, menu-settings.png, menu-statistics.png and menu-upgrades.png.
TEST(DocsImages, MenuPages) {
    MenuFixture f;
    f.startPastTutorial();
    save(f, "menu-home.png");
    ASSERT_TRUE(f.press(ops::settingSection, 1));
    save(f, "menu-settings.png");
    ASSERT_TRUE(f.press(ops::settingSection, 0));
    ASSERT_TRUE(f.press(ops::stats, true));
    save(f, "menu-statistics.png");
    ASSERT_TRUE(f.press(ops::stats, false));
    f.openUpgradePage(1);
    save(f, "menu-upgrades.png");
}
