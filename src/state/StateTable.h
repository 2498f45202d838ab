#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

// The global state, one row a field: what it is called, its save key, its start value,
// what a load gives when the key is missing, and how a loaded value is brought into range.
// Starting the app, gameManager::resetStatics, gameManager::loadGameAllData and the report
// all follow the rows, so a new saved field is one new row.

// How a value read back from the save file is made one the game copes with. The store takes
// any number, and a file edited by hand or by a faulty build can hold one that would index
// past a table or overflow in a battle; it is brought into range where it enters the game,
// and the file itself is left as it is.
enum class LoadRule {
    AsStored,   // any value is harmless
    Clamp,      // an amount: brought into [lo, hi]
    Reject,     // a choice or an index: outside [lo, hi] it is not trusted, the load default holds
};

template <class T>
struct LoadRange {
    LoadRule rule = LoadRule::AsStored;
    T lo{};
    T hi{};
};

template <class T>
struct StateSlot {
    T* member;
    T initial;
    T loadDefault;
    LoadRange<T> range;
};

struct StateField {
    const char* name;   // the member's name, as the report shows it
    const char* key;    // its save key; nullptr for what lasts one run of the app only
    std::variant<StateSlot<std::int32_t>, StateSlot<float>, StateSlot<bool>> slot;

    bool saved() const { return key != nullptr; }
    void reset() const;
    void load() const;   // from the open store
    // Whether a stored (unscrambled) text is one the game itself would have written for this
    // field: a flag as "0" or "1", a number that parses, is finite and lies within the range.
    bool fits(const std::string& text) const;
};

// A saved field. A float that is not a finite number always loads as its load default.
template <class T>
StateField savedField(const char* name, T* member, const char* key, std::type_identity_t<T> initial,
                      std::type_identity_t<T> loadDefault, LoadRange<T> range = {}) {
    return {name, key, StateSlot<T>{member, initial, loadDefault, range}};
}

// A field that lasts one run of the app: reset and reported, never saved.
template <class T>
StateField runField(const char* name, T* member, std::type_identity_t<T> initial) {
    return {name, nullptr, StateSlot<T>{member, initial, initial, {}}};
}

template <class T>
LoadRange<T> clampTo(std::type_identity_t<T> lo, std::type_identity_t<T> hi) {
    return {LoadRule::Clamp, lo, hi};
}

template <class T>
LoadRange<T> onlyWithin(std::type_identity_t<T> lo, std::type_identity_t<T> hi) {
    return {LoadRule::Reject, lo, hi};
}

// The ship chosen in the menu ("playerIndex", the instance's field rather than a static) as
// the open store holds it; a ship that does not exist reads as the first.
std::int32_t storedShipChoice();
// The same for the ship choice's stored text.
bool shipChoiceFits(const std::string& text);

// Every field of gameManager's global state, in the order they are declared and loaded. A
// test may add a row of its own for the length of the test.
std::vector<StateField>& stateTable();
