#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Runs the BinaryFormatter peer (SavePeer.cs) built into the build folder.
class SavePeerProcess {
public:
    struct List {
        int size = 0;
        int capacity = 0;
        int version = 0;
        std::vector<std::pair<std::string, std::string>> pairs;   // values unscrambled
    };

    // Empty when the peer is ready; otherwise why not.
    static std::string missing();

    // Writes FILE from a script (see SavePeer.cs); throws with the peer's output on failure.
    static void write(const std::string& file, const std::string& script);
    static List dump(const std::string& file, std::uint8_t scramble);

    static std::string hex(const std::string& text);

private:
    static std::string run(const std::string& arguments);
};
