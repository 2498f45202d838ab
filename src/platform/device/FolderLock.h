#pragma once

#include <optional>
#include <string>

namespace engine {

// A hold on a save folder for as long as the object lives, so that two copies of the game
// (or the save tool and a running game) never write the same save file: an exclusive flock
// on the folder itself, which deleting a file cannot undo, and one on a lock file inside it
// for any copy that looks there. The system lets go of both when the process ends, however
// it ends, so a crashed copy never leaves the folder locked.
class FolderLock {
public:
    static constexpr const char* kFileName = "featherstorm.lock";

    // Takes the lock, making the folder if needed, waiting at most `waitSeconds` for another
    // holder to let go. Nothing when it stays taken or cannot be made; `error` says why.
    static std::optional<FolderLock> take(const std::string& folder, double waitSeconds, std::string& error);

    FolderLock(FolderLock&& other) noexcept : fd_(other.fd_), folderFd_(other.folderFd_) {
        other.fd_ = -1;
        other.folderFd_ = -1;
    }
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    FolderLock(int fd, int folderFd) : fd_(fd), folderFd_(folderFd) {}
    void release();
    int fd_ = -1;
    int folderFd_ = -1;
};

}  // namespace engine
