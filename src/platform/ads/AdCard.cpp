#include "platform/ads/AdCard.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace engine {

AdCard::AdCard(std::string unit, ShowListenerRef listener, float seconds)
    : unit_(std::move(unit)), listener_(std::move(listener)), seconds_(seconds) {}

void AdCard::onCreate() {
    expose("skip", [this] { skip(); });
    expose("click", [this] { click(); });
    endsAt_ = world().clock().realtime + seconds_;
    buildFace();
    startSequence(countDown());
}

namespace {
// The card's look: a dark full-screen panel over everything, a framed box in the middle
// telling what it is, the time left, and a skip button in the top corner.
constexpr float kWidth = 1080, kHeight = 1920;
constexpr int kOverEverything = 10000;
constexpr Color kBackdrop{0.06f, 0.07f, 0.12f, 0.96f};
constexpr Color kBox{0.16f, 0.22f, 0.38f, 1};
constexpr Color kAccent{1.0f, 0.78f, 0.25f, 1};
constexpr Color kSkip{0.85f, 0.85f, 0.9f, 1};
constexpr Color kSkipText{0.1f, 0.1f, 0.15f, 1};

GameObject& element(GameObject& parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size) {
    GameObject& o = parent.world().create(name, &parent);
    o.addComponent<RectTransform>().place(anchor, position, size);
    return o;
}
}  // namespace

void AdCard::buildFace() {
    GameObject& card = gameObject();
    card.addComponent<Canvas>(kWidth, kHeight).setSortingOrder(kOverEverything);
    card.addComponent<RectTransform>().stretch();
    card.addComponent<Image>().setColor(kBackdrop);
    // A tap on the card is a click on the advertisement.
    card.addComponent<Button>().bind(this, "click");

    GameObject& box = element(card, "box", {0.5f, 0.5f}, {0, 0}, {860, 760});
    box.addComponent<Image>().setColor(kBox);
    // The game's own stand-in for an advertisement: it says so, and names no ad network's slot.
    element(box, "title", {0.5f, 0.5f}, {0, 220}, {800, 120}).addComponent<Text>("TEST CARD", 84, kAccent);
    element(box, "what", {0.5f, 0.5f}, {0, 40}, {800, 160})
        .addComponent<Text>("This is the game's own test card, shown where an advertisement would be.", 44,
                            Color::white());
    element(box, "unit", {0.5f, 0.5f}, {0, -100}, {800, 80})
        .addComponent<Text>("No advertisement network: nothing leaves this machine.", 36, kSkip);
    countdown_ = &element(box, "countdown", {0.5f, 0.5f}, {0, -250}, {800, 100}).addComponent<Text>("", 56, kAccent);

    GameObject& skipButton = element(card, "skip", {1, 1}, {-150, -110}, {240, 110});
    skipButton.addComponent<Image>().setColor(kSkip);
    skipButton.addComponent<Button>().bind(this, "skip");
    element(skipButton, "label", {0.5f, 0.5f}, {0, 0}, {240, 110}).addComponent<Text>("SKIP", 52, kSkipText);
    showCountdown();
}

void AdCard::onFrame() { showCountdown(); }

void AdCard::showCountdown() {
    if (countdown_) countdown_->setText("ends in " + std::to_string(static_cast<int>(std::ceil(secondsLeft()))));
}

Sequence AdCard::countDown() {
    co_await waitRealSeconds(seconds_);
    finish(AdCompletion::Completed);
}

// A card taken away by anything else (the app shutting down) still ends the show.
void AdCard::onDisable() { finish(AdCompletion::Unknown); }

void AdCard::skip() { finish(AdCompletion::Skipped); }

void AdCard::click() {
    if (finished_) return;
    if (auto* l = listener_.get()) l->onShowClick(unit_);
}

float AdCard::secondsLeft() const {
    return std::max(0.0f, static_cast<float>(endsAt_ - world().clock().realtime));
}

void AdCard::finish(AdCompletion how) {
    if (finished_) return;
    finished_ = true;
    world().destroy(&gameObject());
    if (auto* l = listener_.get()) l->onShowComplete(unit_, how);
}

}  // namespace engine
