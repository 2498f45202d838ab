// Paints the game's icon in the sizes the page's manifest names, for the web build: one raw
// RGBA file per size (icon-SIZE.rgba), which web/site.py turns into PNG.
//   node icon-tool.js OUT_DIR SIZE...
#include <cstdio>
#include <fstream>
#include <string>

#include "content/art/GameArt.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: icon-tool OUT_DIR SIZE...\n", stderr);
        return 2;
    }
    const std::string folder = argv[1];
    for (int i = 2; i < argc; ++i) {
        const int size = std::stoi(argv[i]);
        const engine::Bitmap icon = art::paintAppIcon(size);
        const std::string path = folder + "/icon-" + std::to_string(size) + ".rgba";
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(icon.data()), static_cast<std::streamsize>(size) * size * 4);
        if (!out) {
            std::fprintf(stderr, "icon-tool: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
