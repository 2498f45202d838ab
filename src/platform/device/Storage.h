#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

// A file that could not be read or written; the message names the file and the cause.
class StorageError : public std::runtime_error {
public:
    explicit StorageError(const std::string& what, int systemError = 0)
        : std::runtime_error(what), systemError_(systemError) {}

    // The system's error number when the system refused (no permission, a failing disk, a
    // full one); 0 when the file itself is wrong (too big, not a regular file).
    int systemError() const { return systemError_; }

private:
    int systemError_ = 0;
};

// The app's private storage folder and the few file operations the game needs.
class Storage {
public:
    // The folder, without a trailing "/". By default the platform's per-user folder for
    // this app, made on first use; the runner's --data-dir replaces it.
    static std::string folder();
    static void setFolder(const std::string& path);

    static bool fileExists(const std::string& path);

    // The whole file. Refuses a file larger than `maxBytes` (it cannot be ours).
    static std::vector<std::uint8_t> readFile(const std::string& path, std::size_t maxBytes);

    // Replaces the file so that a crash at any moment leaves either the old content or the
    // new one: the bytes go to a temporary file in the same folder, which is flushed to disk
    // and then renamed over the target. A symbolic link stays a link: the file it leads to is
    // the one replaced, with its temporary beside it. Each write has a temporary of its own (another writer's
    // is never opened nor removed). `flushToDisk` false skips the two flushes (for
    // measuring what they cost; nothing in the game turns them off).
    static void writeFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes,
                                    bool flushToDisk = true);
    // Told the path of each file that writeFileAtomically put in place or keepAside moved (the
    // browser build copies the folder to the page's lasting storage then). One listener;
    // an empty one: none.
    static void setWriteListener(std::function<void(const std::string& path)> listener);
    // Tells the listener of a file written another way (a replay that grows as it is played),
    // at a moment worth keeping.
    static void noteWritten(const std::string& path);

    // How the names of writeFileAtomically's temporaries for `path` begin.
    static std::string temporaryPrefixFor(const std::string& path);

    // Removes the temporaries that writers which died mid-write (killed, crashed) left beside
    // `path`; those of a live process stay. Returns how many went.
    static int removeLeftTemporaries(const std::string& path);

    // Renames the file to path + suffix + "-" + a UTC time stamp (and a counter if that
    // name is taken) and returns the new path. Nothing is ever deleted.
    static std::string keepAside(const std::string& path, const std::string& suffix);
};

}  // namespace engine
