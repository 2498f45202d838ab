#include <gtest/gtest.h>

#include "battle/BattleFixture.h"
#include "modes/levels.h"
#include "platform/core/Input.h"
#include "platform/ui/UiInput.h"

namespace {

// A key tapped as a keyboard would, read by the UI as the window's input does each frame.
void tap(BattleFixture& b, engine::UiInput& ui, const char* key) {
    engine::Input::beginFrame();
    engine::Input::setKey(key, true);
    ui.endOfInput();
    engine::Input::setKey(key, false);
    b.game.stepFrames(1);
}

}  // namespace

// Return or space presses a panel's main button: kill mode's start, a level's start.
TEST(PanelKeys, ReturnOrSpaceStartsKillModeAndTheLevel) {
    for (const char* key : {"return", "space"}) {
        SCOPED_TRACE(key);
        {
            BattleFixture b("killMod");
            engine::UiInput ui(b.world());
            ASSERT_FALSE(b.gc().nowBirdSpone);
            tap(b, ui, key);
            EXPECT_TRUE(b.gc().nowBirdSpone) << "kill mode started";
        }
        {
            BattleFixture b("gameScene1");
            engine::UiInput ui(b.world());
            ASSERT_FALSE(b.gc().nowBirdSpone);
            tap(b, ui, key);
            EXPECT_TRUE(b.gc().nowBirdSpone) << "the level started";
        }
    }
}
