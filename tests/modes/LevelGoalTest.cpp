#include <gtest/gtest.h>

#include <string>

#include "CampaignFixture.h"
#include "platform/backend/sdl/TextMeasure.h"
#include "platform/ui/RectTransform.h"

// The level panel says under its other texts, in words, what wins the level, with the very
// numbers the level has drawn for its counters, and the line fits its place on the panel.
namespace {

std::string goalOf(CampaignFixture& f) { return CampaignFixture::text(f.director().levelGoal); }

// The number at the start of a counter's text ("12", "TIME: 28").
std::string shownNumber(const engine::Ref<engine::Text>& t) {
    const std::string s = CampaignFixture::text(t);
    const size_t at = s.find_first_of("0123456789");
    return at == std::string::npos ? "?" : s.substr(at, s.find_first_not_of("0123456789", at) - at);
}

struct Goal {
    int level;
    const char* words;  // the line with the numbers left out
};
const Goal kGoals[] = {
    {0, "shoot down # red birds"},
    {1, "shoot down # electric yellow birds and # electric red birds"},
    {2, "shoot down # purple bats"},
    {3, "defeat the boss"},
    {4, "shoot down # grey bats"},
    {5, "survive # seconds"},
    {6, "shoot down # green birds"},
    {7, "defeat the boss"},
    {8, "shoot down # birds and let none escape"},
    {9, "survive # seconds"},
    {10, "shoot down # black bats"},
    {11, "defeat the boss"},
};

// The line with each number replaced by "#", and the numbers in the order they came.
std::string withoutNumbers(const std::string& line, std::vector<std::string>& numbers) {
    std::string out;
    for (size_t i = 0; i < line.size();) {
        if (std::isdigit(static_cast<unsigned char>(line[i]))) {
            const size_t end = line.find_first_not_of("0123456789", i);
            numbers.push_back(line.substr(i, end - i));
            out += '#';
            i = end == std::string::npos ? line.size() : end;
        } else {
            out += line[i++];
        }
    }
    return out;
}

}  // namespace

TEST(LevelGoal, EachLevelPanelSaysWhatWinsItWithTheLevelsOwnNumbers) {
    for (Mode mode : {Mode::easy, Mode::god}) {
        for (const Goal& g : kGoals) {
            SCOPED_TRACE("level " + std::to_string(g.level) + (mode == Mode::god ? " god" : " easy"));
            CampaignFixture f(mode, g.level);
            ASSERT_TRUE(CampaignFixture::shown(f.director().levelCompaletPanel));
            std::vector<std::string> numbers;
            EXPECT_EQ(withoutNumbers(goalOf(f), numbers), g.words);
            // The counters at the top say the same numbers.
            std::vector<std::string> counters;
            if (g.level == 5 || g.level == 9)
                counters = {shownNumber(f.director().two_leftEnemyNumber_Text)};
            else if (g.level == 8)
                counters = {std::to_string(f.director().totalCounter)};
            else if (g.level == 1)
                counters = {shownNumber(f.director().leftEnemyNumber_Text),
                            shownNumber(f.director().two_leftEnemyNumber_Text)};
            else if (numbers.size() == 1)
                counters = {shownNumber(f.director().leftEnemyNumber_Text)};
            EXPECT_EQ(numbers, counters);

            // On the smallest window the game opens, the line stays in its box.
            const engine::Text& t = *f.director().levelGoal;
            const engine::Rect box = t.getComponent<engine::RectTransform>()->rect();
            for (float scale : {1.0f, 360.0f / 1080.0f}) {
                const engine::TextExtent e = engine::measureText(t, box, scale, scale);
                ASSERT_GT(e.lines, 0);
                EXPECT_GE(e.box.y, box.y - 1);
                EXPECT_LE(e.box.y + e.box.h, box.y + box.h + 1) << e.lines << " lines at " << scale;
                EXPECT_GE(e.box.x, box.x - 1);
                EXPECT_LE(e.box.x + e.box.w, box.x + box.w + 1);
            }
        }
    }
}

// A level drawn again (after the ship went down and the battle came back) says its new numbers.
TEST(LevelGoal, ALevelLaidOutAgainSaysItsNewTarget) {
    CampaignFixture f(Mode::easy, 10);
    for (int k = 0; k < 5; ++k) {
        f.setUpAgain();
        std::vector<std::string> numbers;
        withoutNumbers(goalOf(f), numbers);
        ASSERT_EQ(numbers.size(), 1u);
        EXPECT_EQ(numbers[0], std::to_string(f.director().counter));
    }
}
