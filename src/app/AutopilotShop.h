#pragma once

#include <optional>

namespace engine {
class World;
}

class mainManu;

// The autopilot's visit to the upgrade shop, in the menu between battles. It reads the
// prices on the shop's buttons as a player does and spends the banked kill points, cheapest
// first, on the fire-rate, slow-motion and ship-speed levels; what is left goes on batteries,
// and it takes the luck a full wallet is given. Then it closes the shop.
class AutopilotShop {
public:
    explicit AutopilotShop(engine::World& world) : world_(world) {}

    // One press of a shop button, in the menu; false once the visit is over (or there was
    // nothing to buy), so the battle can be started.
    bool play();
    // Out of the menu: the next visit may shop again.
    void leftMenu() {
        done_ = false;
        presses_ = 0;
    }

private:
    struct Item {
        int page;  // of the upgrade screen, from 1
        const char* operation;
        const char* what;  // for the log
        int price;
    };

    std::optional<Item> nextPurchase(const mainManu& shop) const;
    bool open() const;
    bool press(const char* operation);

    engine::World& world_;
    bool done_ = false;
    int presses_ = 0;
};
