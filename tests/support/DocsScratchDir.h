#pragma once

#include <filesystem>

namespace testing_support {

// Where a docs picture goes when no FEATHERSTORM_DOCS_IMAGES folder is named: beside this
// build's own test binary, never a folder that every checkout on the machine shares, so two
// test runs side by side never write into each other's pictures.
inline std::filesystem::path docsScratchDir() { return std::filesystem::path(FEATHERSTORM_BINARY).parent_path() / "docs-images"; }

}  // namespace testing_support
