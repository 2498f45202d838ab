#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "state/DataState.h"
#include "state/DataStateCodec.h"
#include "state/Point2.h"

// The game's persistent key-value store: text keys, scrambled text values, kept in memory
// for the whole run and written to one file in the app's private storage when asked.
// Opened once per process; there is no close.
class SaveSystem {
public:
    // ---- state
    static inline std::string file;          // file name inside the storage folder
    static inline bool loaded = false;       // the store has been opened
    static inline std::optional<DataState> data;   // the pairs; absent until opened

    // ---- settings, the same for writing and reading
    static constexpr std::uint8_t kDefaultScramble = 0x5A;
    static inline std::uint8_t scrambleConstant = kDefaultScramble;
    static inline std::string libraryShortName = DataStateCodec::kDefaultLibraryName;

    // ---- opening and writing
    // Opens the store on the file; only the first call has an effect.
    static void Initialize(const std::string& fileName);
    static std::string GetPath();
    // The copy of the last save that read back whole, beside the save; a damaged save falls
    // back to it.
    static std::string lastGoodPath();
    static constexpr const char* kLastGoodSuffix = ".last-good";
    static void Load();
    // Writes the whole store to its file (not when it is empty: an empty store never
    // overwrites a file).
    static void SaveToDisk();
    // While the menu's demo plays: nothing is written, and thawing puts the store back in
    // memory as it was when frozen, whatever the demo did to the pairs.
    static void freeze();
    static void thaw();
    static bool frozen() { return frozen_.has_value(); }

    // ---- pairs
    static void ReplaceItem(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);

    static void SetInt(const std::string& key, std::int32_t value);
    static void SetFloat(const std::string& key, float value);
    static void SetBool(const std::string& key, bool value);
    static void SetString(const std::string& key, const std::string& value);
    static void SetVector2(const std::string& key, Point2 value);
    static void SetVector3(const std::string& key, engine::Vec3 value);
    static void SetColor(const std::string& key, engine::Color value);

    // A value that does not parse reads as 0 (not as the default); a point or colour with
    // the wrong number of parts reads as the default.
    static std::int32_t GetInt(const std::string& key, std::int32_t defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0);
    static bool GetBool(const std::string& key, bool defaultValue = false);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static Point2 GetVector2(const std::string& key, Point2 defaultValue = {});
    static engine::Vec3 GetVector3(const std::string& key, engine::Vec3 defaultValue = {});
    static engine::Color GetColor(const std::string& key, engine::Color defaultValue = engine::Color::white());

    // ---- texts
    static std::int32_t intParse(const std::string& text);
    static float floatParse(const std::string& text);
    // Each UTF-16 unit exclusive-or the scramble constant; the same call undoes it.
    static std::string Crypt(const std::string& text);
    static std::string Crypt(const std::string& text, std::uint8_t constant);

    // Forgets the open store and the settings, so that tools and tests can open another
    // file in the same process.
    static void reset();

private:
    static const SaveData* pair(const std::string& key);
    static bool storeIsOpen(const char* operation, const std::string& key);
    static std::optional<DataState> readSave(const std::string& path, std::string& damage);
    static std::optional<DataState> lastGoodCopy(const std::string& path);
    static std::string misfit(const DataState& store);
    static std::string lostPairs(const DataState& store, const DataState& good);
    static void cannotRead(const std::string& path, const std::string& reason);
    static void keepDamagedAside(const std::string& path, const std::string& reason);
    static void keepLastGoodCopy(const std::string& path, const std::vector<std::uint8_t>& bytes);
    static std::string printablePath(const std::string& path);
    // Set when the file could not be read for a reason of the system, or was damaged and could
    // not be moved aside: it must not be overwritten.
    static inline bool protectUnreadableFile_ = false;
    static inline std::optional<DataState> frozen_;
};
