// A platform that knows better than the device's own files (the browser) answers whether the
// internet is reachable and opens the links itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/device/LinkOpener.h"
#include "platform/device/NetworkReachability.h"

using engine::LinkOpener;
using engine::NetworkReachability;

TEST(PlatformJudgement, ThePlatformSaysWhetherTheInternetIsReachable) {
    bool online = false;
    NetworkReachability::setJudge([&online] { return online; });
    EXPECT_FALSE(NetworkReachability::internetReachable());
    online = true;
    NetworkReachability::refresh();
    EXPECT_TRUE(NetworkReachability::internetReachable());

    // A pinned answer (a player who wants the game offline) still wins.
    NetworkReachability::setOverride(false);
    EXPECT_FALSE(NetworkReachability::internetReachable());
    NetworkReachability::setOverride(std::nullopt);
    NetworkReachability::setJudge({});
}

TEST(PlatformJudgement, AChangedJudgeIsAskedAtOnceNotAfterTheCache) {
    NetworkReachability::setJudge([] { return true; });
    EXPECT_TRUE(NetworkReachability::internetReachable());
    NetworkReachability::setJudge([] { return false; });
    EXPECT_FALSE(NetworkReachability::internetReachable());
    NetworkReachability::setJudge({});
}

TEST(PlatformJudgement, ThePlatformOpensOnlyWebAddresses) {
    std::vector<std::string> opened;
    bool answer = true;
    LinkOpener::setOpener([&](const std::string& url) {
        opened.push_back(url);
        return answer;
    });
    EXPECT_TRUE(LinkOpener::open("https://example.org/game?id=1"));
    EXPECT_FALSE(LinkOpener::open("javascript:alert(1)"));
    EXPECT_FALSE(LinkOpener::open("https://example.org/a b"));
    answer = false;  // a browser that blocked the new tab
    EXPECT_FALSE(LinkOpener::open("http://example.org"));
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/game?id=1", "http://example.org"}));
    LinkOpener::setOpener({});
}
