#include "platform/device/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <thread>

namespace engine {

namespace {

constexpr auto kRetryEvery = std::chrono::milliseconds(5);

}  // namespace

std::optional<FolderLock> FolderLock::take(const std::string& folder, double waitSeconds, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        error = "cannot make the folder " + folder + ": " + ec.message();
        return std::nullopt;
    }
    const std::string path = folder + "/" + kFileName;
    // Close-on-exec: a browser the game opens must not keep the folder locked after it quits.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = "cannot open " + path + ": " + std::strerror(errno);
        return std::nullopt;
    }
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::duration<double>(waitSeconds);
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return FolderLock(fd);
        const int cause = errno;
        if (cause == EINTR) continue;
        if (cause != EWOULDBLOCK || std::chrono::steady_clock::now() >= giveUp) {
            error = cause == EWOULDBLOCK ? "the save folder " + folder + " is in use by another copy of the game"
                                         : "cannot lock " + path + ": " + std::strerror(cause);
            ::close(fd);
            return std::nullopt;
        }
        std::this_thread::sleep_for(kRetryEvery);
    }
}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

// Closing the descriptor lets go of the lock; the lock file itself stays for the next run.
FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace engine
