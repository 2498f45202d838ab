#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/ReplayKeeper.h"
#include "battle/BattleFixture.h"
#include "platform/device/Storage.h"

namespace {

std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// What the storage's listener (in a browser: the copy to the page's lasting storage) was told
// of the replay, with the file as it was at that moment.
struct ToldOfReplay {
    std::vector<std::string> texts;
    std::string path;
    ToldOfReplay() {
        engine::Storage::setWriteListener([this](const std::string& p) {
            if (p == path) texts.push_back(fileText(p));
        });
    }
    ~ToldOfReplay() { engine::Storage::setWriteListener({}); }
};

}  // namespace

// The browser keeps a replay only when the storage is told of it: at a battle's start, at
// its end and when the run ends, each time with the battle's note already in the file.
TEST(ReplayKeeper, TellsTheStorageWhenABattleBeginsAndEndsWithItsNotesWritten) {
    ToldOfReplay told;
    BattleFixture b("killMod");
    ReplayKeeper keeper(b.world(), 1, "killMod", ReplayKeeper::header());
    told.path = keeper.path();
    keeper.attach();
    b.game.stepFrames(1);
    ASSERT_EQ(told.texts.size(), 1u);
    EXPECT_NE(told.texts[0].find(" note battle killMod "), std::string::npos);

    b.game.stepFrames(120);  // the blocks written meanwhile are not copied each time
    EXPECT_EQ(told.texts.size(), 1u);

    b.world().scenes().load("mainManu");
    b.game.stepFrames(2);
    ASSERT_EQ(told.texts.size(), 2u);
    EXPECT_NE(told.texts[1].find(" note result "), std::string::npos);

    keeper.finish();
    ASSERT_EQ(told.texts.size(), 3u);
    EXPECT_NE(told.texts[2].find(" end\n"), std::string::npos);
}
