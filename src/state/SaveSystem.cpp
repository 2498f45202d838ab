#include "state/SaveSystem.h"

#include <new>
#include <vector>

#include "platform/core/Log.h"
#include "platform/device/Storage.h"
#include "platform/serialization/NrbfError.h"
#include "platform/serialization/Printable.h"
#include "platform/serialization/Utf16.h"
#include "state/NumberText.h"
#include "state/SaveTrouble.h"
#include "state/SerializatorBinary.h"
#include "state/StateTable.h"

namespace {

std::vector<std::string> splitAtBars(const std::string& text) {
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    for (;;) {
        const auto bar = text.find('|', start);
        parts.push_back(text.substr(start, bar - start));
        if (bar == std::string::npos) return parts;
        start = bar + 1;
    }
}

std::string joined(std::initializer_list<float> values) {
    std::string text;
    for (float v : values) {
        if (!text.empty()) text += '|';
        text += NumberText::ofFloat(v);
    }
    return text;
}

// The parts of a point or colour text, when there are exactly `count` of them.
std::optional<std::vector<float>> floatParts(const std::string& text, std::size_t count) {
    const auto parts = splitAtBars(text);
    if (parts.size() != count) return std::nullopt;
    std::vector<float> values;
    for (const auto& p : parts) values.push_back(SaveSystem::floatParse(p));
    return values;
}

}  // namespace

// ---------------------------------------------------------------- opening and writing

void SaveSystem::Initialize(const std::string& fileName) {
    if (loaded) return;
    file = fileName;
    if (engine::Storage::fileExists(GetPath()))
        Load();
    else
        data = DataState{};
    loaded = true;
}

std::string SaveSystem::GetPath() { return engine::Storage::folder() + "/" + file; }

std::string SaveSystem::lastGoodPath() { return GetPath() + kLastGoodSuffix; }

void SaveSystem::Load() {
    const std::string path = GetPath();
    std::string damage;
    std::optional<DataState> read = readSave(path, damage);
    if (protectUnreadableFile_) return;   // told already; not damage
    // A value the game never writes is damage when there is a good copy to go back to;
    // without one the file is read as it stands, each value brought into range by the table.
    if (read) damage = misfit(*read);
    std::optional<DataState> good = lastGoodCopy(path);
    if (read && damage.empty() && good) damage = lostPairs(*read, *good);
    if (read && (damage.empty() || !good)) {
        data = std::move(*read);
        engine::Log::info("[SaveGame] --> Loading the save file: " + printablePath(path));
        return;
    }
    keepDamagedAside(path, damage);
    if (good) {
        data = std::move(*good);
        SaveTrouble::report(SaveTrouble::Kind::RestoredLastGood,
                            "The save file was damaged: your progress is back as it was at the last good save.",
                            printablePath(path) + ": " + damage);
        return;
    }
    data = DataState{};
    if (!protectUnreadableFile_)
        SaveTrouble::report(SaveTrouble::Kind::SetAside,
                            "The save file was damaged and no good copy was left: it is kept aside and the game starts afresh.",
                            printablePath(path) + ": " + damage);
}

// The store in the file, or nothing: then `damage` says why, or, when the system would not
// let the file be read, the file is protected and the player told.
std::optional<DataState> SaveSystem::readSave(const std::string& path, std::string& damage) {
    try {
        return SerializatorBinary::LoadBinary(path);
    } catch (const engine::NrbfError& e) {
        damage = e.what();
    } catch (const engine::StorageError& e) {
        if (e.systemError() == 0) {
            damage = e.what();
        } else {
            cannotRead(path, e.what());
        }
    } catch (const std::bad_alloc&) {
        cannotRead(path, "not enough memory to read it");
    }
    return std::nullopt;
}

// The last good copy when it reads whole and fits the game; nothing otherwise.
std::optional<DataState> SaveSystem::lastGoodCopy(const std::string& path) {
    const std::string good = path + kLastGoodSuffix;
    if (!engine::Storage::fileExists(good)) return std::nullopt;
    try {
        DataState read = SerializatorBinary::LoadBinary(good);
        if (misfit(read).empty()) return read;
    } catch (const std::exception& e) {
        engine::Log::info("[SaveGame] --> The last good copy cannot be read either (" + engine::printable(e.what()) + ")");
    }
    return std::nullopt;
}

// Why a store read from a file holds something the game itself never writes, or nothing.
// A flipped byte inside a value mostly leaves a text that no longer reads as the field's
// number, or one far outside its range.
// A flipped byte in a key leaves a key the game never reads; one in a reference, a pair
// standing twice.
std::string SaveSystem::misfit(const DataState& store) {
    for (std::size_t i = 0; i < store.items.size(); ++i) {
        const SaveData& d = store.items[i];
        for (std::size_t j = 0; j < i; ++j)
            if (store.items[j].Key == d.Key)
                return "the key \"" + engine::printable(d.Key, 64) + "\" stands twice";
        const std::string text = Crypt(d.Value);
        bool known = d.Key == "playerIndex";
        bool fits = !known || shipChoiceFits(text);
        for (const StateField& f : stateTable())
            if (f.saved() && d.Key == f.key) {
                known = true;
                fits = f.fits(text);
            }
        if (!known) return "the key \"" + engine::printable(d.Key, 64) + "\" is none the game reads";
        if (!fits) return "the value of \"" + engine::printable(d.Key, 64) + "\" is \"" + engine::printable(text, 64) +
                          "\", which the game never writes";
    }
    return "";
}

// The store never loses a pair, so a save without one the last good copy has is damaged.
std::string SaveSystem::lostPairs(const DataState& store, const DataState& good) {
    for (const SaveData& d : good.items)
        if (!store.find(d.Key)) return "the key \"" + engine::printable(d.Key, 64) + "\" of the last good copy is missing";
    return "";
}

// The file is left as it is and nothing is written over it in this run.
void SaveSystem::cannotRead(const std::string& path, const std::string& reason) {
    protectUnreadableFile_ = true;
    data = DataState{};
    SaveTrouble::report(SaveTrouble::Kind::CannotRead,
                        "The save file cannot be opened (" + engine::printable(reason, 120) +
                            "): this game will not be saved, and the file is left as it is.",
                        printablePath(path));
}

// A damaged file is never lost: it is renamed beside the save.
void SaveSystem::keepDamagedAside(const std::string& path, const std::string& reason) {
    try {
        const std::string kept = engine::Storage::keepAside(path, ".damaged");
        engine::Log::info("[SaveGame] --> The save file " + printablePath(path) + " cannot be read (" +
                          engine::printable(reason) + "); kept it as " + printablePath(kept));
    } catch (const engine::StorageError& e) {
        protectUnreadableFile_ = true;
        SaveTrouble::report(SaveTrouble::Kind::CannotRead,
                            "The save file is damaged and cannot be moved aside: this game will not be saved.",
                            printablePath(path) + " cannot be read (" + engine::printable(reason) +
                                ") nor kept aside (" + engine::printable(e.what()) + ")");
    }
}

void SaveSystem::freeze() {
    if (data && !frozen_) frozen_ = *data;
}

void SaveSystem::thaw() {
    if (!frozen_) return;
    data = std::move(frozen_);
    frozen_.reset();
}

void SaveSystem::SaveToDisk() {
    if (!storeIsOpen("write the store", file)) return;
    if (frozen_) return;  // the demo's play is no one's progress
    const DataState& store = *data;
    if (store.items.empty()) return;
    const std::string path = GetPath();
    if (protectUnreadableFile_) {
        engine::Log::info("[SaveGame] --> Not writing " + printablePath(path) + ": it holds a file this run could not read");
        return;
    }
    const std::vector<std::uint8_t> bytes = DataStateCodec::encode(store, libraryShortName);
    if (bytes.size() > SerializatorBinary::kMaxFileBytes) {
        SaveTrouble::report(SaveTrouble::Kind::TooLarge,
                            "The progress has grown too large to save: the last save is kept as it was.",
                            std::to_string(bytes.size()) + " bytes, more than the " +
                                std::to_string(SerializatorBinary::kMaxFileBytes) + " the game reads back");
        return;
    }
    try {
        engine::Storage::writeFileAtomically(path, bytes);
        engine::Log::info("[SaveGame] --> Save game data: " + printablePath(path));
    } catch (const engine::StorageError& e) {
        SaveTrouble::report(SaveTrouble::Kind::CannotWrite,
                            "The game could not be saved (" + engine::printable(e.what(), 160) + ").",
                            std::string("Could not write the save file: ") + engine::printable(e.what()));
        return;
    }
    keepLastGoodCopy(path, bytes);
}

// Only a save that reads back whole, byte for byte, becomes the copy to fall back on.
void SaveSystem::keepLastGoodCopy(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    try {
        if (engine::Storage::readFile(path, SerializatorBinary::kMaxFileBytes) != bytes) {
            engine::Log::warning("[SaveGame] --> " + printablePath(path) + " reads back other than written; the last good copy stays");
            return;
        }
        engine::Storage::writeFileAtomically(path + kLastGoodSuffix, bytes);
    } catch (const engine::StorageError& e) {
        engine::Log::warning(std::string("[SaveGame] --> Could not keep the last good copy: ") + engine::printable(e.what()));
    } catch (const std::bad_alloc&) {
        engine::Log::warning("[SaveGame] --> Could not keep the last good copy: not enough memory");
    }
}

std::string SaveSystem::printablePath(const std::string& path) { return engine::printable(path); }

// ---------------------------------------------------------------- pairs

void SaveSystem::ReplaceItem(const std::string& key, const std::string& value) {
    if (!storeIsOpen("set", key)) return;
    if (SaveData* existing = data->find(key))
        existing->Value = Crypt(value);
    else
        data->AddItem(SaveData(key, Crypt(value)));
}

bool SaveSystem::HasKey(const std::string& key) { return pair(key) != nullptr; }

void SaveSystem::SetInt(const std::string& key, std::int32_t value) {
    if (!key.empty()) ReplaceItem(key, NumberText::ofInt(value));
}

void SaveSystem::SetFloat(const std::string& key, float value) {
    if (!key.empty()) ReplaceItem(key, NumberText::ofFloat(value));
}

void SaveSystem::SetBool(const std::string& key, bool value) {
    if (!key.empty()) ReplaceItem(key, value ? "1" : "0");
}

void SaveSystem::SetString(const std::string& key, const std::string& value) {
    if (!key.empty()) ReplaceItem(key, value);
}

void SaveSystem::SetVector2(const std::string& key, Point2 value) {
    if (!key.empty()) SetString(key, joined({value.x, value.y}));
}

void SaveSystem::SetVector3(const std::string& key, engine::Vec3 value) {
    if (!key.empty()) SetString(key, joined({value.x, value.y, value.z}));
}

void SaveSystem::SetColor(const std::string& key, engine::Color value) {
    if (!key.empty()) SetString(key, joined({value.r, value.g, value.b, value.a}));
}

std::int32_t SaveSystem::GetInt(const std::string& key, std::int32_t defaultValue) {
    const SaveData* d = pair(key);
    return d ? intParse(Crypt(d->Value)) : defaultValue;
}

float SaveSystem::GetFloat(const std::string& key, float defaultValue) {
    const SaveData* d = pair(key);
    return d ? floatParse(Crypt(d->Value)) : defaultValue;
}

bool SaveSystem::GetBool(const std::string& key, bool defaultValue) {
    const SaveData* d = pair(key);
    return d ? Crypt(d->Value) == "1" : defaultValue;
}

std::string SaveSystem::GetString(const std::string& key, const std::string& defaultValue) {
    const SaveData* d = pair(key);
    return d ? Crypt(d->Value) : defaultValue;
}

Point2 SaveSystem::GetVector2(const std::string& key, Point2 defaultValue) {
    const SaveData* d = pair(key);
    if (!d) return defaultValue;
    const auto v = floatParts(Crypt(d->Value), 2);
    return v ? Point2{(*v)[0], (*v)[1]} : defaultValue;
}

engine::Vec3 SaveSystem::GetVector3(const std::string& key, engine::Vec3 defaultValue) {
    const SaveData* d = pair(key);
    if (!d) return defaultValue;
    const auto v = floatParts(Crypt(d->Value), 3);
    return v ? engine::Vec3{(*v)[0], (*v)[1], (*v)[2]} : defaultValue;
}

engine::Color SaveSystem::GetColor(const std::string& key, engine::Color defaultValue) {
    const SaveData* d = pair(key);
    if (!d) return defaultValue;
    const auto v = floatParts(Crypt(d->Value), 4);
    return v ? engine::Color{(*v)[0], (*v)[1], (*v)[2], (*v)[3]} : defaultValue;
}

const SaveData* SaveSystem::pair(const std::string& key) {
    if (key.empty() || !data) return nullptr;
    return data->find(key);
}

// Setting or writing before the store is opened is a bug of the caller; it must not take
// the game down, so it is logged and ignored.
bool SaveSystem::storeIsOpen(const char* operation, const std::string& key) {
    if (data) return true;
    engine::Log::info(std::string("[SaveGame] --> The store is not open; cannot ") + operation + " \"" + key + "\"");
    return false;
}

// ---------------------------------------------------------------- texts

std::int32_t SaveSystem::intParse(const std::string& text) { return NumberText::parseInt(text).value_or(0); }

float SaveSystem::floatParse(const std::string& text) { return NumberText::parseFloat(text).value_or(0.0f); }

std::string SaveSystem::Crypt(const std::string& text) { return Crypt(text, scrambleConstant); }

std::string SaveSystem::Crypt(const std::string& text, std::uint8_t constant) {
    std::u16string units = engine::utf8ToUtf16(text);
    for (char16_t& u : units) u = static_cast<char16_t>(u ^ constant);
    return engine::utf16ToUtf8(units);
}

void SaveSystem::reset() {
    file.clear();
    loaded = false;
    data.reset();
    scrambleConstant = kDefaultScramble;
    libraryShortName = DataStateCodec::kDefaultLibraryName;
    protectUnreadableFile_ = false;
    frozen_.reset();
    SaveTrouble::reset();
}
