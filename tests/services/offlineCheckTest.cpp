/*
 * Raises alert flags on gameManager, creates an offlineCheck in a small menu and watches which
 * pop-up is active as frames pass. The flags have to be set before the check is created, because
 * the pop-up is expected at once. One alert is shown per creation, offline before issue before
 * saved, and after ten scaled seconds it goes and takes only its own flag with it.
 */
#include "services/offlineCheck.h"

#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "state/gameManager.h"

using namespace engine;

namespace {
constexpr float kFrame = 1.0f / 60;

// A menu with the three pop-ups, hidden, and the check that shows them.
struct Menu {
    World w;
    GameObject* offline;
    GameObject* issue;
    GameObject* saved;

    Menu() {
        offline = &w.create("youAreOffline");
        issue = &w.create("internetIssue");
        saved = &w.create("saveData");
        for (GameObject* p : {offline, issue, saved}) p->setActive(false);
    }
    // Creating the check is what the menu scene does when it loads.
    void createCheck() {
        // The pop-ups are assigned between beginBuild and endBuild, ahead of wake, since the tests
        // expect the right one to be active when createCheck returns, with no step in between.
        w.beginBuild();
        GameObject& o = w.create("alerts");
        auto& c = o.addComponent<offlineCheck>();
        c.youAreOffline = offline;
        c.internetIssue = issue;
        c.saveData = saved;
        w.endBuild();
        w.wake(o);
    }
    void seconds(float s) {
        // Adding 0.5 rounds to the nearest whole frame, so 9.9 s is 594 steps even if the float
        // product lands just below that.
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i) w.step(kFrame);
    }
    // Joins the active pop-ups in a fixed order, each name followed by a space. Expected strings
    // therefore need the trailing space, and an unwanted second pop-up makes the comparison fail.
    std::string shown() const {
        std::string s;
        if (offline->activeSelf()) s += "offline ";
        if (issue->activeSelf()) s += "issue ";
        if (saved->activeSelf()) s += "saved ";
        return s;
    }
};

// The flags are static and outlive each World, so they are reset on both sides of a test to keep
// alerts from leaking into another one.
class OfflineCheck : public ::testing::Test {
protected:
    void SetUp() override { gameManager::resetStatics(); }
    void TearDown() override { gameManager::resetStatics(); }
};
}  // namespace

TEST_F(OfflineCheck, ShowsTheFirstRaisedAlertForTenSecondsThenClearsItsFlag) {
    const struct {
        bool offline, issue, saved;
        const char* shown;
    } cases[] = {
        {true, false, false, "offline "},
        {false, true, false, "issue "},
        {false, false, true, "saved "},
        {true, true, true, "offline "},
        {false, true, true, "issue "},
        {false, false, false, ""},
    };
    for (const auto& c : cases) {
        // All three flags are written for every case, because a case may leave some raised: after
        // the one with all three, issue and saved are still true.
        gameManager::giveOfflineAlert = c.offline;
        gameManager::giveInternetIssueAlert = c.issue;
        gameManager::giveSaveDataAlert = c.saved;
        Menu m;
        m.createCheck();
        EXPECT_EQ(m.shown(), c.shown) << "at once, for " << c.shown;
        // 594 frames here and 12 more below make 606, which brackets the 600 frames of ten
        // seconds.
        m.seconds(9.9f);
        EXPECT_EQ(m.shown(), c.shown) << "just before 10 s, for " << c.shown;
        m.seconds(0.2f);
        EXPECT_EQ(m.shown(), "") << "after 10 s, for " << c.shown;
        // Only the shown alert's flag is cleared.
        const std::string shown = c.shown;
        EXPECT_EQ(gameManager::giveOfflineAlert, c.offline && shown != "offline ");
        EXPECT_EQ(gameManager::giveInternetIssueAlert, c.issue && shown != "issue ");
        EXPECT_EQ(gameManager::giveSaveDataAlert, c.saved && shown != "saved ");
    }
}

// Offline and saved both raised: offline now, saved at the next menu.
TEST_F(OfflineCheck, ASecondFlagWaitsForTheNextCreation) {
    gameManager::giveOfflineAlert = true;
    gameManager::giveSaveDataAlert = true;
    Menu m;
    m.createCheck();
    EXPECT_EQ(m.shown(), "offline ");
    m.seconds(10.1f);
    EXPECT_EQ(m.shown(), "");
    EXPECT_TRUE(gameManager::giveSaveDataAlert);

    // The same menu gets a second check. The offline flag is down by now, so the saved alert has
    // its turn.
    m.createCheck();
    EXPECT_EQ(m.shown(), "saved ");
    m.seconds(10.1f);
    EXPECT_EQ(m.shown(), "");
    EXPECT_FALSE(gameManager::giveSaveDataAlert);
}

// The saved alert clears the two others off the screen; its ten seconds are scaled seconds.
TEST_F(OfflineCheck, SavedAlertHidesTheOthersAndLastsTenScaledSeconds) {
    gameManager::giveSaveDataAlert = true;
    Menu m;
    // Both are switched on by hand, so reading only "saved " proves that the check hid them.
    m.offline->setActive(true);
    m.issue->setActive(true);
    // At half speed 19.9 s of frames are 9.95 scaled seconds, and the further 0.2 s brings them to
    // 10.05.
    m.w.setTimeScale(0.5f);
    m.createCheck();
    EXPECT_EQ(m.shown(), "saved ");
    m.seconds(19.9f);
    EXPECT_EQ(m.shown(), "saved ");
    m.seconds(0.2f);
    EXPECT_EQ(m.shown(), "");
}
