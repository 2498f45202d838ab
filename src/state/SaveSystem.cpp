#include "state/SaveSystem.h"

#include <vector>

#include "platform/core/Log.h"
#include "platform/device/Storage.h"
#include "platform/serialization/NrbfError.h"
#include "platform/serialization/Utf16.h"
#include "state/NumberText.h"
#include "state/SerializatorBinary.h"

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

void SaveSystem::Load() {
    const std::string path = GetPath();
    try {
        data = SerializatorBinary::LoadBinary(path);
        engine::Log::info("[SaveGame] --> Loading the save file: " + path);
    } catch (const engine::NrbfError& e) {
        setAside(path, e.what());
    } catch (const engine::StorageError& e) {
        setAside(path, e.what());
    }
}

// An unreadable file is never lost: it is renamed, and the store starts empty.
void SaveSystem::setAside(const std::string& path, const std::string& reason) {
    data = DataState{};
    try {
        const std::string kept = engine::Storage::keepAside(path, ".damaged");
        engine::Log::info("[SaveGame] --> The save file " + path + " cannot be read (" + reason + "); kept it as " +
                          kept + " and started an empty store");
    } catch (const engine::StorageError& e) {
        protectUnreadableFile_ = true;
        engine::Log::info("[SaveGame] --> The save file " + path + " cannot be read (" + reason +
                          ") nor kept aside (" + e.what() + "); this run will not write over it");
    }
}

void SaveSystem::SaveToDisk() {
    if (!storeIsOpen("write the store", file)) return;
    if (data->items.empty()) return;
    const std::string path = GetPath();
    if (protectUnreadableFile_) {
        engine::Log::info("[SaveGame] --> Not writing " + path + ": it holds an unreadable file that could not be kept aside");
        return;
    }
    try {
        SerializatorBinary::SaveBinary(*data, path, libraryShortName);
        engine::Log::info("[SaveGame] --> Save game data: " + path);
    } catch (const engine::StorageError& e) {
        engine::Log::info(std::string("[SaveGame] --> Could not write the save file: ") + e.what());
    }
}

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
}
