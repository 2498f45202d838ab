#include "app/AutopilotShop.h"

#include <charconv>
#include <string>

#include "menu/mainManu.h"
#include "platform/backend/headless/InputScript.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "state/gameManager.h"
#include "wiring/Names.h"

namespace {

constexpr int kMostPresses = 40;   // a visit that has not ended by then is given up
constexpr int kMostBatteries = 2;  // the shop sells no more

// The price a buy button shows, or nothing when it reads "max", "unlock" or the like.
std::optional<int> priceOn(const engine::Ref<engine::Text>& label) {
    if (!label) return std::nullopt;
    const std::string& s = label->text();
    int price = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), price);
    if (error != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return price;
}

// The button bound to `operation`, pressed with the argument it was bound with.
bool pressAsBound(engine::World& world, const char* operation) {
    for (engine::Button* b : world.findComponents<engine::Button>())
        if (b->operation() == operation && engine::clickButtonBoundTo(world, operation, b->argument())) return true;
    return false;
}

}  // namespace

std::optional<AutopilotShop::Item> AutopilotShop::nextPurchase(const mainManu& shop) const {
    const int wallet = gameManager::killPointGameManager;
    // Luck is given, not sold, once the wallet holds its figure.
    if (const auto luck = priceOn(shop.luckTextForUnlock); luck && wallet >= *luck) return Item{3, ops::luck, "luck", 0};
    std::optional<Item> best;
    auto consider = [&](int page, const char* operation, const char* what, const engine::Ref<engine::Text>& label) {
        const auto price = priceOn(label);
        if (price && *price <= wallet && (!best || *price < best->price)) best = Item{page, operation, what, *price};
    };
    if (shop.powerUpgradeText.size() >= 3) {
        consider(1, ops::fireRateUpgradeButton, "a fire-rate level", shop.powerUpgradeText[1]);
        consider(2, ops::slowMoUpgradeButton, "a slow-motion level", shop.powerUpgradeText[2]);
    }
    consider(2, ops::speed, "a ship-speed level", shop.speedTextForUnlock);
    if (best || shop.powerUpgradeText.empty() || gameManager::currentNoOfBattery >= kMostBatteries) return best;
    consider(1, ops::batteryBuyButton, "a battery", shop.powerUpgradeText[0]);
    return best;
}

bool AutopilotShop::open() const {
    const engine::GameObject* screen = world_.find("upgradeScreen");
    return screen && screen->activeInHierarchy();
}

bool AutopilotShop::press(const char* operation) {
    ++presses_;
    return pressAsBound(world_, operation);
}

bool AutopilotShop::play() {
    const mainManu* shop = world_.findComponent<mainManu>();
    if (done_ || !shop) return false;
    if (presses_ >= kMostPresses) {
        done_ = !open() || !press(ops::upgradeBack);
        return !done_;
    }
    const std::optional<Item> item = nextPurchase(*shop);
    if (!open()) {
        // Nothing to buy, or the home page has not let the shop be opened for a while.
        if (!item || presses_ >= kMostPresses / 4) done_ = true;
        else press(ops::upgrade);
        return !done_;
    }
    if (!item) {
        press(ops::upgradeBack);
        return true;
    }
    if (shop->currentPageOnScreen != item->page) {
        press(shop->currentPageOnScreen < item->page ? ops::upgradePageNextAnimation : ops::upgradePagePreAnimation);
        return true;
    }
    const int before = gameManager::killPointGameManager;
    if (press(item->operation))
        engine::Log::info("campaign: bought " + std::string(item->what) + " for " +
                          std::to_string(before - gameManager::killPointGameManager) + " kill points");
    return true;
}
