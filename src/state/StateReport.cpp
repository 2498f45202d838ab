#include "state/StateReport.h"

#include "platform/core/GameObject.h"
#include "platform/core/Report.h"
#include "platform/serialization/Utf16.h"
#include "state/SaveSystem.h"
#include "state/SaveTrouble.h"
#include "state/StateTable.h"
#include "state/gameManager.h"

namespace {

engine::Json gameManagerSection() {
    using G = gameManager;
    engine::Json j = engine::Json::object();
    j.set("instance", G::instance ? engine::Json(G::instance->gameObject().name()) : engine::Json());
    j.set("instance.playerIndex", G::instance ? engine::Json(G::instance->playerIndex()) : engine::Json());
    for (const StateField& field : stateTable())
        std::visit([&](const auto& slot) { j.set(field.name, *slot.member); }, field.slot);
    return j;
}

// Key to unscrambled value. Where a file holds a key twice, the first pair is the one the
// store reads, so it is the one shown.
engine::Json storeSection() {
    engine::Json j = engine::Json::object();
    if (!SaveSystem::data) return j;
    for (const SaveData& d : SaveSystem::data->items) {
        const std::string key = engine::validUtf8(d.Key);
        if (!j.find(key)) j.set(key, SaveSystem::Crypt(d.Value));
    }
    return j;
}

// What the player was told about the save file, in order.
engine::Json troubleSection() {
    engine::Json j = engine::Json::array();
    for (const SaveTrouble::Entry& e : SaveTrouble::entries()) j.push(e.words);
    return j;
}

}  // namespace

void registerStateReport() {
    engine::Report::addSection("saveTrouble", [](engine::World&) { return troubleSection(); });
    engine::Report::addSection("gameManager", [](engine::World&) { return gameManagerSection(); });
    engine::Report::addSection("store", [](engine::World&) { return storeSection(); });
}
