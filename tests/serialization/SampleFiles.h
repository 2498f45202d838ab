/*
 * Locates the committed save samples under the source tree and hands tests their names or raw
 * bytes; a file that cannot be opened comes back as an empty vector.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// The committed save files written by BinaryFormatter (see samples/README.md).
inline std::filesystem::path sampleFolder() {
    return std::filesystem::path(FEATHERSTORM_SOURCE_DIR) / "tests" / "serialization" / "samples";
}

inline std::vector<std::uint8_t> sampleBytes(const std::string& name) {
    std::ifstream in(sampleFolder() / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::vector<std::string> sampleNames() {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(sampleFolder()))
        if (e.path().extension() == ".dat") names.push_back(e.path().filename().string());
    // directory_iterator promises no order, so sorting keeps the list, and the tests made from it,
    // in a fixed order.
    std::sort(names.begin(), names.end());
    return names;
}
