#pragma once

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <random>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

struct GameRun {
    int status = -1;  // the exit status, -1 when killed by a signal
    std::string out;  // standard output and error together
};

// Runs the game binary with the given arguments (already quoted as the shell needs).
inline GameRun runGame(const std::string& args) {
    GameRun r;
    const std::string cmd = std::string(FEATHERSTORM_BINARY) + " " + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf;
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), n);
    const int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

// Starts the game binary in the background, its output going to `outFile`; with
// `addressCap`, under that cap on its address space in bytes.
inline pid_t startGame(const std::vector<std::string>& args, const std::string& outFile, rlim_t addressCap = 0) {
    const pid_t child = fork();
    if (child != 0) return child;
    if (addressCap != 0) {
        const rlimit cap{addressCap, addressCap};
        setrlimit(RLIMIT_AS, &cap);
    }
    const int out = ::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(out, 1);
    dup2(out, 2);
    std::vector<char*> argv{const_cast<char*>(FEATHERSTORM_BINARY)};
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(FEATHERSTORM_BINARY, argv.data());
    _exit(127);
}

// The exit status of a started game, -1 when a signal ended it.
inline int waitForGame(pid_t child) {
    int st = 0;
    if (waitpid(child, &st, 0) != child) return -1;
    return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

inline std::string fileText(const std::string& path) {
    std::stringstream s;
    s << std::ifstream(path, std::ios::binary).rdbuf();
    return s.str();
}

// Whether the kernel's table of locks has a whole-file lock on this file. Only looked at:
// trying the lock to see whether it is free would, for that moment, hold it, and a game
// taking it just then would find its folder in use and stop.
inline bool heldFileLock(const struct stat& file) {
    // "1: FLOCK  ADVISORY  WRITE 4242 fe:01:1234567 0 EOF": the device's numbers in hex.
    char id[64];
    std::snprintf(id, sizeof id, "%02x:%02x:%lu", major(file.st_dev), minor(file.st_dev),
                  static_cast<unsigned long>(file.st_ino));
    std::ifstream locks("/proc/locks");
    for (std::string line; std::getline(locks, line);) {
        std::istringstream words(line);
        std::string number, kind, mode, access, pid, device;
        words >> number >> kind >> mode >> access >> pid >> device;
        if (kind == "FLOCK" && device == id) return true;
    }
    return false;
}

// Waits until some process holds the lock on the folder (at most about a minute); true when
// one does.
inline bool folderIsLocked(const std::filesystem::path& folder) {
    for (int i = 0; i < 6000; ++i) {
        struct stat file {};
        if (::stat((folder / "featherstorm.lock").c_str(), &file) == 0 && heldFileLock(file)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// A fresh folder removed at the end of the scope.
class TempFolder {
public:
    explicit TempFolder(const std::string& prefix = "featherstorm-run-") {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() / (prefix + std::to_string(rd()) + "-" + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

}  // namespace testing_support
