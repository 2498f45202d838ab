#include "platform/device/LinkOpener.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "platform/core/Log.h"

namespace engine {

namespace {
std::string& programName() {
    static std::string name = "xdg-open";
    return name;
}

std::function<bool(const std::string&)>& platformOpener() {
    static std::function<bool(const std::string&)> opener;
    return opener;
}

bool startsWithNoCase(const std::string& s, const std::string& prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

// The program's full path, found the way a shell would find it, but before forking: the
// child may only do the little that is safe between fork and exec.
std::string resolve(const std::string& program) {
    if (program.find('/') != std::string::npos) return access(program.c_str(), X_OK) == 0 ? program : "";
    const char* path = std::getenv("PATH");
    std::istringstream dirs(path ? path : "/usr/local/bin:/usr/bin:/bin");
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        if (dir.empty()) continue;
        const std::string candidate = dir + "/" + program;
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return "";
}

// Starts the program detached (a grandchild, so no zombie is left behind and the game never
// waits for the browser).
bool spawnDetached(const std::string& path, const std::string& argument) {
    std::vector<char> file(path.begin(), path.end());
    file.push_back('\0');
    std::vector<char> arg(argument.begin(), argument.end());
    arg.push_back('\0');
    char* argv[] = {file.data(), arg.data(), nullptr};

    const pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        const pid_t grandchild = fork();
        if (grandchild == 0) {
            execv(argv[0], argv);
            _exit(127);
        }
        _exit(grandchild < 0 ? 1 : 0);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
}  // namespace

bool LinkOpener::isOpenable(const std::string& url) {
    const bool web = startsWithNoCase(url, "https://") || startsWithNoCase(url, "http://");
    if (!web) return false;
    const std::string host = url.substr(url.find("//") + 2);
    if (host.empty() || host[0] == '/') return false;
    // Spaces and control characters do not belong in an address; refusing them keeps a
    // pasted text from turning into something else.
    return std::none_of(url.begin(), url.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f;
    });
}

bool LinkOpener::open(const std::string& url) {
    if (!isOpenable(url)) {
        Log::warning("not a web link, not opened");
        return false;
    }
    if (platformOpener()) return platformOpener()(url);
    const std::string path = resolve(programName());
    if (path.empty()) {
        Log::warning("cannot open links: " + programName() + " not found");
        return false;
    }
    return spawnDetached(path, url);
}

void LinkOpener::setProgram(std::string program) { programName() = std::move(program); }
const std::string& LinkOpener::program() { return programName(); }
void LinkOpener::setOpener(std::function<bool(const std::string& url)> opener) { platformOpener() = std::move(opener); }

}  // namespace engine
