// Ship selection: ship 0 is free, ships 1 to 3 are bought the first time they are chosen.
#include "menu/MenuWidgets.h"
#include "menu/mainManu.h"
#include "platform/core/Log.h"
#include "state/SaveSystem.h"
#include "state/gameManager.h"

using menu::setText;

namespace {

// The flag is a pointer to the global itself, so writing through it unlocks the ship for the whole
// game.
struct Ship {
    std::int32_t price;
    bool* unlocked;   // none for the free ship
    const char* unlockKey;
};

// An index without a case gets the same record as the free ship, so callers must check the range
// themselves.
Ship ship(int index) {
    switch (index) {
        case 1: return {999, &gameManager::Player1Unlock, "Player1Unlock"};
        case 2: return {5999, &gameManager::Player2Unlock, "Player2Unlock"};
        case 3: return {9999, &gameManager::Player3Unlock, "Player3Unlock"};
        default: return {0, nullptr, nullptr};
    }
}

constexpr int kShips = 4;

// No flag means nothing to buy. An index out of range also counts as available, so test the range
// first.
bool available(int index) {
    const Ship s = ship(index);
    return !s.unlocked || *s.unlocked;
}

}  // namespace

// "select" on the chosen ship, "unlock" on every other ship the player may choose; the
// ships still for sale keep their price.
void mainManu::refreshShipLabels(int chosen) {
    // The index goes into the array unchecked: callers must pass 0 to 3.
    setText(playerSelectionText[static_cast<size_t>(chosen)], "select", engine::Color::white());
    if (chosen != 0) setText(playerSelectionText[0], "unlock", yelloColor);
    for (int i = 1; i < kShips; ++i)
        if (i != chosen && available(i)) setText(playerSelectionText[static_cast<size_t>(i)], "unlock", yelloColor);
}

void mainManu::playerSelectionEnter(int playerIndexNo) {
    // An index out of range leaves the labels as the scene has them.
    if (playerIndexNo < 0 || playerIndexNo >= kShips) return;
    refreshShipLabels(playerIndexNo);
}

void mainManu::playerChooseTextColorUpdate(int whichCase) {
    setText(playerSelectionText[static_cast<size_t>(whichCase)], "select", engine::Color::white());
    setText(killNeedText, "done");
    killNeedPanelOpen();
}

void mainManu::playerSelection(int playerIndexNo) {
    selectionShake();
    if (check2) menu::click();

    const bool known = playerIndexNo >= 0 && playerIndexNo < kShips;
    const Ship s = ship(playerIndexNo);
    bool choose = false;
    // An owned ship can be chosen whatever the wallet holds; one for sale needs at least its
    // price, so 999 points just buy ship 1 and leave 0.
    if (known && (available(playerIndexNo) || gameManager::killPointGameManager >= s.price)) {
        choose = true;
    } else if (known) {
        // The difference is negative here and brings its own minus: 400 points against 999 read
        // "----599---".
        setText(killNeedText, "---" + std::to_string(gameManager::killPointGameManager - s.price) + "---");
        killNeedPanelOpen();
    }

    if (choose) {
        playerChooseTextColorUpdate(playerIndexNo);
        if (gameManager::instance) gameManager::instance->setPlayerIndex(playerIndexNo);
        SaveSystem::SetInt("playerIndex", playerIndexNo);
        if (s.unlocked && !*s.unlocked) {
            // The first choice of a ship buys it; it is never charged again.
            *s.unlocked = true;
            SaveSystem::SetBool(s.unlockKey, true);
            gameManager::killPointGameManager -= s.price;
            killShow();
        }
        // Comes after the purchase, so the flags are up to date, and takes "select" off the ship
        // chosen before.
        refreshShipLabels(playerIndexNo);
    }

    // A new choice has changed the instance's index above, so the global copy follows here; a
    // refused purchase has not touched that index.
    if (gameManager::instance && gameManager::currentPlayerIndex != gameManager::instance->playerIndex()) {
        engine::Log::info("it set baby");
        gameManager::currentPlayerIndex = gameManager::instance->playerIndex();
        SaveSystem::SetInt("currentPlayerIndex", gameManager::currentPlayerIndex);
    }
    SaveSystem::SetInt("killPointGameManager ", gameManager::killPointGameManager);
}
