/*
 * Runs LinkOpener against a small shell script in a temporary folder in place of a browser, and
 * judges each link by what the script wrote down. The fixture writes the script and names it as
 * the program to start. A test then opens an address, directly or through a button bound to the
 * store link, and reads the record back. A refused address must leave no record at all.
 */
#include "platform/device/LinkOpener.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "services/openLink.h"
#include "content/ServiceSettings.h"
#include "menu/MenuFixture.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "wiring/Names.h"

namespace fs = std::filesystem;
using engine::LinkOpener;

namespace {
// Stands in for the browser opener: writes how many arguments it got, and each one.
class RecordingOpener : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps two test processes running at once out of each other's folder.
        // Tests within one process reuse the name, so TearDown has to empty it.
        dir = fs::temp_directory_path() / ("link-opener-" + std::to_string(getpid()));
        fs::create_directories(dir);
        record = dir / "args.txt";
        const fs::path script = dir / "opener";
        // The record is written under another name and then moved, so it appears complete:
        // recorded() waits only for the file to exist. The unnamed stream closes at the end of
        // this statement, before anything can run the script.
        std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"" << record.string() << ".tmp\"\n"
                              << "mv \"" << record.string() << ".tmp\" \"" << record.string() << "\"\n";
        fs::permissions(script, fs::perms::owner_all);
        LinkOpener::setProgram(script.string());
    }
    void TearDown() override {
        // The program is set through a static call and would outlast the fixture, leaving later
        // tests with a script that is gone.
        LinkOpener::setProgram("xdg-open");
        fs::remove_all(dir);
    }
    // The opener runs detached; wait for what it wrote.
    std::string recorded() {
        // If nothing is written within ten seconds the result is an empty string, so the
        // comparison fails instead of the test hanging.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!fs::exists(record) && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(record);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    fs::path dir, record;
};
}  // namespace

TEST_F(RecordingOpener, HandsTheAddressOverAsOneArgumentUntouched) {
    // Characters a shell would act on reach the opener as they are.
    const std::string url = "https://example.org/a?b=1&c=$(touch%20x)';`id`|more";
    ASSERT_TRUE(LinkOpener::open(url));
    EXPECT_EQ(recorded(), "1\n" + url + "\n");
    EXPECT_FALSE(fs::exists(dir / "x"));
}

TEST_F(RecordingOpener, RefusesWhatIsNotAWebAddress) {
    const char* refused[] = {
        "file:///etc/passwd", "javascript:alert(1)", "--help", "ftp://example.org", "https://",
        "https:///path", "https://example.org/a b", "https://example.org/\n--x", "", "example.org",
    };
    for (const char* url : refused) EXPECT_FALSE(LinkOpener::open(url)) << url;
    // A wrongly started opener would run detached, so it gets a moment to write before the
    // record's absence counts.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(fs::exists(record));
    // The scheme is accepted in capitals too.
    EXPECT_TRUE(LinkOpener::isOpenable("HTTP://Example.org"));
    EXPECT_TRUE(LinkOpener::isOpenable("http://example.org"));
}

TEST_F(RecordingOpener, MissingOpenerIsAFailureNotACrash) {
    LinkOpener::setProgram("no-such-opener-program");
    EXPECT_FALSE(LinkOpener::open("https://example.org"));
}

// The menu's button opens the store page from the settings.
TEST_F(RecordingOpener, OpenLinkButtonOpensTheStorePage) {
    engine::World w;
    auto& link = w.create("rate").addComponent<openLink>(serviceSettings().storeLink);
    auto& button = link.gameObject().addComponent<engine::Button>();
    button.bind(&link, ops::openPlayStoreLink);
    ASSERT_TRUE(button.click());
    EXPECT_EQ(recorded(), "1\n" + serviceSettings().storeLink + "\n");
}

// The about page carries the store page's button.
TEST_F(RecordingOpener, TheAboutPageOpensTheStorePage) {
    MenuFixture menu;
    menu.startPastTutorial();
    ASSERT_TRUE(menu.press(ops::aboutSection, 1));
    menu.game.stepFrames(2);
    ASSERT_TRUE(menu.press(ops::openPlayStoreLink));
    EXPECT_EQ(recorded(), "1\n" + serviceSettings().storeLink + "\n");
}
