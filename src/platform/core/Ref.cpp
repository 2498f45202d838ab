#include "platform/core/Ref.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>

#include "platform/core/Log.h"

namespace engine {

namespace {
std::string kindName(const std::type_info& kind) {
    int status = 0;
    char* readable = abi::__cxa_demangle(kind.name(), nullptr, nullptr, &status);
    std::string out = status == 0 && readable ? readable : kind.name();
    std::free(readable);
    return out;
}

std::string describe(const LifeToken* life, bool empty) {
    if (empty || !life) return "a reference that was never set was used";
    std::string what = "'" + life->name + "'";
    if (life->kind) what = "the " + kindName(*life->kind) + " on " + what;
    return "a reference to " + what + " was used after it was destroyed";
}
}  // namespace

void stopOnDeadReference(const LifeToken* life, bool empty) { stopTheGame(describe(life, empty)); }

void stopTheGame(const std::string& line) {
    Log::error(line);
    // Straight to stderr too: the log may be muted, and this is the last thing the game says.
    std::fprintf(stderr, "featherstorm stopped: %s\n", line.c_str());
    std::fflush(stderr);
    std::abort();
}

}  // namespace engine
