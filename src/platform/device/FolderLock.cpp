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

// Takes the lock on `fd`, retrying until `giveUp`; 0, or the errno of the last try.
int lockBy(int fd, std::chrono::steady_clock::time_point giveUp) {
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return 0;
        const int cause = errno;
        if (cause == EINTR) continue;
        if (cause != EWOULDBLOCK || std::chrono::steady_clock::now() >= giveUp) return cause;
        std::this_thread::sleep_for(kRetryEvery);
    }
}

// A system that cannot lock a folder (a browser's file system) still has the lock file.
bool lockingUnsupported(int cause) { return cause == EINVAL || cause == ENOTSUP || cause == ENOSYS || cause == EBADF; }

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
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    FolderLock held(fd, folderFd);
    const auto giveUp = std::chrono::steady_clock::now() +
                        std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(waitSeconds));
    // The folder first: a copy whose lock file was deleted under it still holds the folder.
    int cause = folderFd < 0 ? 0 : lockBy(folderFd, giveUp);
    if (cause != 0 && lockingUnsupported(cause)) cause = 0;
    if (cause == 0) cause = lockBy(fd, giveUp);
    if (cause == 0) return held;
    error = cause == EWOULDBLOCK ? "the save folder " + folder + " is in use by another copy of the game"
                                 : "cannot lock " + path + ": " + std::strerror(cause);
    return std::nullopt;
}

void FolderLock::release() {
    if (fd_ >= 0) ::close(fd_);
    if (folderFd_ >= 0) ::close(folderFd_);
    fd_ = -1;
    folderFd_ = -1;
}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this != &other) {
        release();
        fd_ = other.fd_;
        folderFd_ = other.folderFd_;
        other.fd_ = -1;
        other.folderFd_ = -1;
    }
    return *this;
}

// Closing the descriptor lets go of the lock; the lock file itself stays for the next run.
FolderLock::~FolderLock() { release(); }

}  // namespace engine
