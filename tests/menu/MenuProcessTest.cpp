// Runs of the game binary one after the other on the same save folder, as launches of the app.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include "wiring/Names.h"

namespace {

// What one run leaves behind. A status of -1 means that the process could not be started or did
// not exit normally.
struct Launch {
    int status = -1;
    std::string report;
    std::string debugLog;
};

// Each test gets a folder of its own, and its launches share it: that is how a save passes from
// one run to the next. The folder is deleted afterwards, whatever the result.
class MenuProcess : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        dir_ = std::filesystem::temp_directory_path() / ("featherstorm-menu-" + std::to_string(rd()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // One launch in the menu, headless, with the given input script.
    Launch launch(const std::string& script, int frames = 40) {
        const auto scriptFile = dir_ / "input.txt";
        std::ofstream(scriptFile) << script;
        // Drops the previous launch's log, so a missed click found later belongs to this run.
        std::filesystem::remove(dir_ / "debug.log");
        // The report goes to standard output, where the pipe collects it; error output is thrown
        // away to keep it out of the report.
        const std::string cmd = std::string(FEATHERSTORM_BINARY) + " --headless --data-dir " + dir_.string() +
                                " --input " + scriptFile.string() + " --frames " + std::to_string(frames) +
                                " --report - 2>/dev/null";
        Launch l;
        FILE* p = popen(cmd.c_str(), "r");
        if (!p) return l;
        std::array<char, 4096> buf;
        size_t n;
        while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) l.report.append(buf.data(), n);
        // Waits for the game to end, so the log read below is complete. If there is no log,
        // debugLog stays empty.
        const int st = pclose(p);
        l.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
        std::stringstream log;
        log << std::ifstream(dir_ / "debug.log").rdbuf();
        l.debugLog = log.str();
        return l;
    }

    std::filesystem::path dir_;
};

// A click that finds no button leaves the exit status at 0, so the log has to be searched for it.
bool missedClick(const Launch& l, const std::string& operation) {
    return l.debugLog.find("no clickable button for \"" + operation + "\"") != std::string::npos;
}

}  // namespace

TEST_F(MenuProcess, TheTutorialShowsOnTheFirstLaunchOnly) {
    // A line gives the frame, the action, the operation and its argument. Both launches replay the
    // same clicks, so only the saved state can make them differ.
    const std::string walkThrough = "5 click tutorialNextButton 1\n6 click tutorialNextButton 2\n7 click tutorialNextButton 3\n";
    Launch first = launch(walkThrough);
    ASSERT_EQ(first.status, 0) << first.report;
    EXPECT_FALSE(missedClick(first, ops::tutorialNextButton)) << first.debugLog;
    EXPECT_NE(first.report.find("\"firstTimeOpenInLife\": true"), std::string::npos) << "this run keeps its flag";

    Launch second = launch(walkThrough);
    ASSERT_EQ(second.status, 0) << second.report;
    EXPECT_TRUE(missedClick(second, ops::tutorialNextButton)) << "no tutorial to click through: " << second.debugLog;
    EXPECT_NE(second.report.find("\"firstTimeOpenInLife\": false"), std::string::npos) << second.report;
}

TEST_F(MenuProcess, PurchasesAndSettingsOfOneLaunchAreThereInTheNext) {
    // A first launch has no kill points: choose a setting and a ship that costs nothing.
    Launch first = launch("5 click tutorialNextButton 1\n6 click tutorialNextButton 2\n7 click tutorialNextButton 3\n"
                          "8 click settingSection 1\n9 click fpsSelection 90\n10 click settingSection 0\n"
                          "11 click upgrade\n12 click playerSelection 0\n13 click upgradeBack\n20 click appClose\n",
                          200);
    ASSERT_EQ(first.status, 0) << first.report;
    // 200 frames were allowed, so a count of 20 shows that the appClose click on frame 20 ended
    // the run.
    EXPECT_NE(first.report.find("\"frames\": 20"), std::string::npos) << "quit ends the run: " << first.report;
    // The empty script changes no setting, so the 90 must come from what the first launch saved.
    Launch second = launch("");
    EXPECT_NE(second.report.find("\"fps\": 90"), std::string::npos) << second.report;
}
