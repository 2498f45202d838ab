// The settings page: the two volumes and the frame-rate cap, and which presses click.
#include "audio/DummyAudio.h"
#include "audio/Signal.h"
#include "menu/MenuFixture.h"
#include "wiring/Names.h"

namespace {

// Real sound on the dummy driver; the click is made long and the whoosh silent, so the
// effects player's voices count the clicks.
class MenuSettings : public DummyAudio {
protected:
    void start() {
        f.start();
        soundManger::clickSound = engine::makeClip("testClick", std::vector<float>(engine::AudioClip::kSampleRate * 20, 0.0f));
        soundManger::whoosh = nullptr;
    }
    int clicks() { return soundManger::instance->sfx->oneShotsPlaying(); }

    MenuFixture f;
};

}  // namespace

TEST_F(MenuSettings, TheSavedVolumesSetThePlayersAndTheLabels) {
    f.saveBeforeStart([] {
        SaveSystem::SetFloat("musicVolume", 11);
        SaveSystem::SetFloat("sfxVolume", 100);
    });
    start();
    mainManu& m = f.menu();
    EXPECT_EQ(m.musicSlider->value(), 11);
    EXPECT_EQ(MenuFixture::text(m.musicVolumeText), "22%") << "the music label reads twice its slider";
    EXPECT_FLOAT_EQ(soundManger::instance->music->volume(), 0.11f);
    EXPECT_EQ(MenuFixture::text(m.sfxVolumeText), "100%");
    EXPECT_FLOAT_EQ(soundManger::instance->sfx->volume(), 1.0f);
}

TEST_F(MenuSettings, MovingASliderAppliesItAndClosingThePageStoresIt) {
    f.saveBeforeStart([] { SaveSystem::SetBool("firstTimeOpenInLife", false); });  // no tutorial over the page
    start();
    mainManu& m = f.menu();
    ASSERT_TRUE(f.press(ops::settingSection, 1));
    EXPECT_TRUE(f.shown(m.settingPanel));
    m.musicSlider->setValue(25);
    m.sfxSlider->setValue(40);
    EXPECT_EQ(MenuFixture::text(m.musicVolumeText), "50%");
    EXPECT_EQ(MenuFixture::text(m.sfxVolumeText), "40%");
    EXPECT_FLOAT_EQ(soundManger::instance->music->volume(), 0.25f);
    EXPECT_FLOAT_EQ(soundManger::instance->sfx->volume(), 0.40f);
    EXPECT_EQ(gameManager::musicVolume, 25);
    EXPECT_EQ(SaveSystem::GetFloat("musicVolume", -1), 11) << "written when the page opened, not as the slider moves";

    m.musicSlider->setValue(60);   // past the end of the music slider's range
    EXPECT_EQ(MenuFixture::text(m.musicVolumeText), "100%");
    ASSERT_TRUE(f.press(ops::settingSection, 0));
    EXPECT_FALSE(f.shown(m.settingPanel));
    EXPECT_EQ(SaveSystem::GetFloat("musicVolume", -1), 50);
    EXPECT_EQ(SaveSystem::GetFloat("sfxVolume", -1), 40);
}

TEST_F(MenuSettings, TheFrameRateChoicesSetTheCapStoreTheChoiceAndLightTheirButton) {
    f.saveBeforeStart([] { SaveSystem::SetBool("firstTimeOpenInLife", false); });  // no tutorial over the page
    start();
    mainManu& m = f.menu();
    EXPECT_EQ(clicks(), 0) << "the start-up applies the saved cap without a click";
    EXPECT_EQ(m.settingFpsImage[2]->color(), m.lightGreenColor);   // 60, the default
    ASSERT_TRUE(f.press(ops::settingSection, 1));
    const int openClick = clicks();
    EXPECT_EQ(openClick, 1);

    struct Case {
        int fps, target, image;
    };
    const Case cases[] = {{30, 35, 0}, {45, 45, 1}, {90, 90, 3}, {60, 60, 2}};
    int expectedClicks = openClick;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fps);
        ASSERT_TRUE(f.press(ops::fpsSelection, c.fps));
        EXPECT_EQ(clicks(), ++expectedClicks);
        EXPECT_EQ(engine::Application::targetFrameRate(), c.target);
        EXPECT_EQ(gameManager::fps, c.fps);
        EXPECT_EQ(SaveSystem::GetInt("fps", -1), c.fps);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(m.settingFpsImage[static_cast<size_t>(k)]->color(), k == c.image ? m.lightGreenColor : engine::Color::white());
    }

    // A value no button offers is stored, and changes neither the cap nor the buttons.
    m.fpsSelection(120);
    EXPECT_EQ(SaveSystem::GetInt("fps", -1), 120);
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    EXPECT_EQ(m.settingFpsImage[2]->color(), m.lightGreenColor);
}
