#pragma once

#include <string>

namespace engine {

// Draws every registered sprite in a grid, each fitted into a square cell with its name under
// it, and saves the picture as PNG. For the art's review and the docs.
bool renderSpriteSheetToPng(const std::string& path, int cellSize = 150, int columns = 8);

}  // namespace engine
