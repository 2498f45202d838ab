/*
 * Computes the menu's animations as keyframes. Easing helpers make the keys, track helpers tie
 * them to a path and a property, and the public functions gather the tracks into clips and named
 * states. Paths start at the object that carries the animator, and an empty path is that object
 * itself. Positions are offsets from an element's resting place, so 0 means at rest. When the home
 * page and the choice of mode change places, both stay switched on until the last element has
 * finished moving.
 */
#include "content/menu/MenuAnimations.h"

#include <algorithm>

#include "content/menu/MenuLayout.h"

using engine::AnimationClip;
using engine::AnimatorController;
using Property = engine::AnimationClip::Property;
using namespace menu_layout;

namespace menu_animations {

namespace {

constexpr float kOffLeft = -1100, kOffRight = 1100;   // past the canvas's edge
constexpr float kRiseFrom = -46;                      // the home buttons rise into place
// The number of steps; both ends get a key, so a curve has seven keys.
constexpr int kEaseKeys = 6;

// Keys from `from` to `to` between `start` and `start + length`, slowing down at the end.
std::vector<AnimationClip::Key> easeOut(float from, float to, float start, float length) {
    std::vector<AnimationClip::Key> keys;
    for (int i = 0; i <= kEaseKeys; ++i) {
        const float f = static_cast<float>(i) / kEaseKeys;
        // Half the time covers 0.875 of the way: a rise from -46 to 0 is already at -5.75.
        const float eased = 1 - (1 - f) * (1 - f) * (1 - f);
        keys.push_back({start + f * length, from + (to - from) * eased});
    }
    return keys;
}

// The same, speeding up as it goes (things leaving).
std::vector<AnimationClip::Key> easeIn(float from, float to, float start, float length) {
    std::vector<AnimationClip::Key> keys;
    for (int i = 0; i <= kEaseKeys; ++i) {
        const float f = static_cast<float>(i) / kEaseKeys;
        // Half the time covers only a quarter of the way: a slide from 0 to -1100 is then at -275.
        keys.push_back({start + f * length, from + (to - from) * f * f});
    }
    return keys;
}

AnimationClip::Track track(const std::string& path, Property p, std::vector<AnimationClip::Key> keys) {
    return {path, p, std::move(keys), false};
}

AnimationClip::Track hold(const std::string& path, Property p, float value) { return {path, p, {{0, value}}, false}; }

// On (or off) from `at` on; before it, the other way round.
AnimationClip::Track switchAt(const std::string& path, bool on, float at) {
    // A switch at the very start needs a single key, as two would fall on the same time with
    // opposite values.
    if (at <= 0) return {path, Property::Active, {{0, on ? 1.0f : 0.0f}}, true};
    return {path, Property::Active, {{0, on ? 0.0f : 1.0f}, {at, on ? 1.0f : 0.0f}}, true};
}

std::string labelOf(const std::string& element) { return element + "/label"; }

// An element and its label fade together.
void fade(AnimationClip& c, const std::string& element, std::vector<AnimationClip::Key> keys) {
    // The first track copies the keys and the second takes them over; in the other order the
    // element would get an empty list.
    c.tracks.push_back(track(element, Property::Alpha, keys));
    c.tracks.push_back(track(labelOf(element), Property::Alpha, std::move(keys)));
}

// Settles an element where it rests, whatever an interrupted animation left.
void settle(AnimationClip& c, const std::string& element) {
    // PositionX is left out because the slides that go with this call drive it themselves.
    c.tracks.push_back(hold(element, Property::PositionY, 0));
    fade(c, element, {{0, 1}});
}

std::shared_ptr<AnimationClip> clip(const std::string& name, float length) {
    auto c = std::make_shared<AnimationClip>();
    c->name = name;
    c->length = length;
    return c;
}

// With a stagger of 0.05 s, element 3 starts 0.15 s after element 0.
float staggered(size_t index) { return kPopStagger * static_cast<float>(index); }

AnimationClip::Track slideX(const std::string& path, float from, float to, float start, float length, bool leaving) {
    return track(path, Property::PositionX, leaving ? easeIn(from, to, start, length) : easeOut(from, to, start, length));
}

}  // namespace

std::shared_ptr<const AnimatorController> homePage(const HomeParts& p) {
    // The last element starts one stagger before this allowance ends: with 5 elements the clip
    // lasts 0.70 s and the last one comes to rest at 0.65 s.
    const float popLength = kPopIn + staggered(p.homeElements.size());
    auto back = clip("manuButton", popLength);
    back->tracks.push_back(switchAt(p.home, true, 0));
    back->tracks.push_back(switchAt(p.modeChoice, false, 0));
    back->tracks.push_back(switchAt(p.upgradeScreen, false, 0));
    for (size_t i = 0; i < p.homeElements.size(); ++i) {
        const std::string& e = p.homeElements[i];
        // "clickOnPlay" leaves these elements at kOffLeft; without this track they would rise and
        // fade in past the canvas's edge.
        back->tracks.push_back(hold(e, Property::PositionX, 0));
        back->tracks.push_back(track(e, Property::PositionY, easeOut(kRiseFrom, 0, staggered(i), kPopIn)));
        // Takes 0.315 s of the 0.45 s rise, so an element is fully visible before it stops.
        fade(*back, e, easeOut(0, 1, staggered(i), kPopIn * 0.7f));
    }

    // The longer list sets the length, so neither page is cut short: 5 and 3 elements give 0.38 +
    // 0.25 = 0.63 s.
    const float swapLength = kSlideAway + staggered(std::max(p.homeElements.size(), p.modeElements.size()));
    auto play = clip("clickOnPlay", swapLength);
    play->tracks.push_back(switchAt(p.modeChoice, true, 0));
    // Switched off at the end only, or the home elements would vanish before sliding out.
    play->tracks.push_back(switchAt(p.home, false, swapLength));
    for (size_t i = 0; i < p.homeElements.size(); ++i) {
        play->tracks.push_back(slideX(p.homeElements[i], 0, kOffLeft, staggered(i), kSlideAway, true));
        settle(*play, p.homeElements[i]);
    }
    for (size_t i = 0; i < p.modeElements.size(); ++i) {
        play->tracks.push_back(slideX(p.modeElements[i], kOffRight, 0, staggered(i), kSlideAway, false));
        settle(*play, p.modeElements[i]);
    }

    auto playBack = clip("clickOnPlayBack", swapLength);
    playBack->tracks.push_back(switchAt(p.home, true, 0));
    playBack->tracks.push_back(switchAt(p.modeChoice, false, swapLength));
    // The way back mirrors "clickOnPlay": the mode elements leave to the right, where they came
    // from, and the home elements return from the left. The mode elements need no settling here,
    // since "clickOnPlay" does it when they next come in.
    for (size_t i = 0; i < p.modeElements.size(); ++i)
        playBack->tracks.push_back(slideX(p.modeElements[i], 0, kOffRight, staggered(i), kSlideAway, true));
    for (size_t i = 0; i < p.homeElements.size(); ++i) {
        playBack->tracks.push_back(slideX(p.homeElements[i], kOffLeft, 0, staggered(i), kSlideAway, false));
        settle(*playBack, p.homeElements[i]);
    }

    // The upgrade screen rises over the home page, which goes once it is covered.
    auto upgrade = clip("upgradeEnter", kPopIn);
    upgrade->tracks.push_back(switchAt(p.upgradeScreen, true, 0));
    upgrade->tracks.push_back(switchAt(p.home, false, kPopIn));
    upgrade->tracks.push_back(track(p.upgradeScreen, Property::PositionY, easeOut(-260, 0, 0, kPopIn)));
    // Reaches full strength after 0.27 s, well before the home page is switched off at 0.45 s, so
    // its going is not seen.
    upgrade->tracks.push_back(track(p.upgradeScreen, Property::Alpha, easeOut(0, kScreenColor.a, 0, kPopIn * 0.6f)));

    auto c = std::make_shared<AnimatorController>();
    c->states = {{"manuButton", back}, {"clickOnPlay", play}, {"clickOnPlayBack", playBack}, {"upgradeEnter", upgrade}};
    c->defaultState = "manuButton";
    return c;
}

std::shared_ptr<const AnimatorController> upgradePage() {
    // All four turns share one curve and length. A page going from 0 to -1080 and another coming
    // from 1080 to 0 thus stay 1080 apart, one canvas width, and move edge to edge.
    auto make = [](const char* name, float from, float to) {
        auto c = clip(name, kPageTurn);
        c->tracks.push_back(track("", Property::PositionX, easeOut(from, to, 0, kPageTurn)));
        return c;
    };
    auto c = std::make_shared<AnimatorController>();
    c->states = {{"centerToLeft", make("centerToLeft", 0, -kPageSlide)},
                 {"leftToCenter", make("leftToCenter", -kPageSlide, 0)},
                 {"centerToRight", make("centerToRight", 0, kPageSlide)},
                 {"rightToCenter", make("rightToCenter", kPageSlide, 0)}};
    return c;
}

std::shared_ptr<const AnimatorController> messagePanel(const std::string& textChild) {
    // The fade begins at 0.18 + 1.9 = 2.08 s and the clip ends at 2.43 s.
    const float fadeStart = kMessageIn + kMessageHold, end = fadeStart + kMessageOut;
    auto a = clip("killNeedPanelAnimation", end);
    a->tracks.push_back(switchAt("", false, end));
    // The drop lasts 0.288 s against 0.18 s for the fade in, so the panel is still settling when
    // it is fully visible.
    a->tracks.push_back(track("", Property::PositionY, easeOut(70, 0, 0, kMessageIn * 1.6f)));
    for (const std::string& path : {std::string(), textChild}) {
        auto keys = easeOut(0, 1, 0, kMessageIn);
        // The first curve ends at 1 and the second starts at 1, so the panel stays visible between
        // them without further keys. Appending keeps the keys in order of time.
        for (const auto& k : easeIn(1, 0, fadeStart, kMessageOut)) keys.push_back(k);
        a->tracks.push_back(track(path, Property::Alpha, keys));
    }
    auto c = std::make_shared<AnimatorController>();
    c->states = {{"killNeedPanelAnimation", a}};
    return c;
}

std::shared_ptr<const AnimatorController> shake() {
    auto s = clip("UIShake", kShake);
    // Six equal steps of 0.05 s. The swings change sides and shrink, and the last key is 0 so that
    // the element is not left out of place.
    const float t = kShake / 6;
    s->tracks.push_back(
        track("", Property::PositionX, {{0, 0}, {t, 16}, {2 * t, -13}, {3 * t, 9}, {4 * t, -6}, {5 * t, 3}, {6 * t, 0}}));
    auto c = std::make_shared<AnimatorController>();
    c->states = {{"UIShake", s}};
    return c;
}

}  // namespace menu_animations
