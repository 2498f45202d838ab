#pragma once

#include <cstddef>
#include <string>

#include "state/DataState.h"
#include "state/DataStateCodec.h"

// Writes and reads the save file.
class SerializatorBinary {
public:
    // Replaces the file atomically: a crash mid-write leaves the previous file whole.
    // Throws engine::StorageError when the file cannot be written.
    static void SaveBinary(const DataState& data, const std::string& path,
                           const std::string& libraryShortName = DataStateCodec::kDefaultLibraryName);
    // Throws engine::StorageError when the file cannot be read and engine::NrbfError
    // (offset and reason) when it is not a save file.
    static DataState LoadBinary(const std::string& path);

    // No save file of ours comes near this; a bigger file is not one.
    static constexpr std::size_t kMaxFileBytes = DataStateCodec::kMaxBytes;
};
