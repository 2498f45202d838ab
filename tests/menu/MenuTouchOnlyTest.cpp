// A phone's page has touch and no keyboard, and cannot be closed by the game: there the menu
// shows no key hints and no quit, and the tutorial speaks of the stick and the buttons. With
// a keyboard (the desktop) all of them stay.
#include <regex>

#include "menu/MenuFixture.h"
#include "wiring/Names.h"

namespace {

struct TouchOnly {
    explicit TouchOnly(bool on) { engine::Application::setTouchOnly(on); }
    ~TouchOnly() { engine::Application::setTouchOnly(false); }
};

std::string tutorialWords(MenuFixture& f, int step) {
    const engine::GameObject* card = f.menu().tutorial_Step[static_cast<size_t>(step)].get();
    for (int i = 0; card && i < card->childCount(); ++i)
        if (card->child(i).name() == "words")
            if (const auto* text = card->child(i).getComponent<engine::Text>()) return text->text();
    return "";
}

}  // namespace

TEST(MenuTouchOnly, APageWithTouchAloneShowsNoKeysAndNoQuit) {
    const std::regex keys("space|keyboard|arrows|\\(X\\)|\\(C\\)", std::regex::icase);
    for (bool touchOnly : {false, true}) {
        SCOPED_TRACE(touchOnly ? "touch only" : "with a keyboard");
        TouchOnly device(touchOnly);
        MenuFixture f;
        f.start();
        for (int step = 0; step < 2; ++step) {
            const std::string words = tutorialWords(f, step);
            ASSERT_FALSE(words.empty());
            EXPECT_EQ(std::regex_search(words, keys), !touchOnly) << words;
        }
        EXPECT_NE(tutorialWords(f, 0).find("stick"), std::string::npos);
        for (int step = 1; step <= 3; ++step) f.press(ops::tutorialNextButton, step);
        EXPECT_EQ(f.shown("controlsHelp"), !touchOnly);
        EXPECT_EQ(f.shown("quitButton"), !touchOnly);
        EXPECT_EQ(f.shown("quitCaption"), !touchOnly);
        // What a phone keeps still works.
        EXPECT_TRUE(f.press(ops::settingSection, 1));
        EXPECT_TRUE(f.shown(f.menu().settingPanel));
        EXPECT_TRUE(f.press(ops::settingSection, 0));
        EXPECT_TRUE(f.press(ops::aboutSection, 1));
        EXPECT_TRUE(f.shown(f.menu().aboutPanel));
    }
}
