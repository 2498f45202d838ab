#pragma once

#include <optional>
#include <string>

namespace engine {

// A hold on a save folder for as long as the object lives, so that two copies of the game
// (or the save tool and a running game) never write the same save file: an exclusive flock
// on a lock file inside the folder. The system lets go of it when the process ends, however
// it ends, so a crashed copy never leaves the folder locked.
class FolderLock {
public:
    static constexpr const char* kFileName = "featherstorm.lock";

    // Takes the lock, making the folder if needed, waiting at most `waitSeconds` for another
    // holder to let go. Nothing when it stays taken or cannot be made; `error` says why.
    static std::optional<FolderLock> take(const std::string& folder, double waitSeconds, std::string& error);

    FolderLock(FolderLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    explicit FolderLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

}  // namespace engine
