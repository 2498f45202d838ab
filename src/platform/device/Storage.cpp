#include "platform/device/Storage.h"

#include <SDL_error.h>
#include <SDL_filesystem.h>
#include <SDL_stdinc.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <optional>

#include "platform/core/Log.h"

namespace engine {

namespace {

std::optional<std::string>& chosenFolder() {
    static std::optional<std::string> folder;
    return folder;
}

std::function<void(const std::string&)>& writeListener() {
    static std::function<void(const std::string&)> listener;
    return listener;
}

void toldWritten(const std::string& path) {
    if (writeListener()) writeListener()(path);
}

std::string withoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

std::string platformFolder() {
    char* pref = SDL_GetPrefPath("featherstorm", "featherstorm");
    if (!pref) {
        Log::info(std::string("[Storage] no private storage folder (") + SDL_GetError() + "); using the current folder");
        return ".";
    }
    std::string folder = withoutTrailingSlash(pref);
    SDL_free(pref);
    return folder;
}

StorageError failure(const std::string& what, const std::string& path, int error) {
    return StorageError(what + " " + path + ": " + std::strerror(error), error);
}

// Closes the descriptor when the scope ends, unless already closed.
struct Descriptor {
    int fd = -1;
    explicit Descriptor(int f) : fd(f) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
    int release() {
        int f = fd;
        fd = -1;
        return f;
    }
};

void writeAll(int fd, std::span<const std::uint8_t> bytes, const std::string& path) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw failure("cannot write", path, errno);
        done += static_cast<std::size_t>(n);
    }
}

// The rename is only durable once the folder's entry is on disk too.
void flushFolder(const std::string& folder) {
    Descriptor dir{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (dir.fd >= 0) ::fsync(dir.fd);
}

std::string parentOf(const std::string& path) {
    const auto parent = std::filesystem::path(path).parent_path();
    return parent.empty() ? "." : parent.string();
}

std::string timeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &utc);
    return buf;
}

}  // namespace

std::string Storage::folder() {
    auto& chosen = chosenFolder();
    if (!chosen) chosen = platformFolder();
    return *chosen;
}

void Storage::setFolder(const std::string& path) { chosenFolder() = withoutTrailingSlash(path); }

bool Storage::fileExists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

std::vector<std::uint8_t> Storage::readFile(const std::string& path, std::size_t maxBytes) {
    // Without O_NONBLOCK, opening a FIFO put where the file should be would wait for a writer
    // for ever; a regular file reads the same either way.
    Descriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
    if (file.fd < 0) throw failure("cannot open", path, errno);
    struct stat info {};
    if (::fstat(file.fd, &info) != 0) throw failure("cannot read", path, errno);
    if (S_ISDIR(info.st_mode)) throw StorageError(path + " is a folder, not a file");
    if (!S_ISREG(info.st_mode)) throw StorageError(path + " is not a regular file");
    if (static_cast<std::uint64_t>(info.st_size) > maxBytes)
        throw StorageError(path + " has " + std::to_string(info.st_size) + " bytes, more than the " +
                           std::to_string(maxBytes) + " it may have");
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(info.st_size));
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::read(file.fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw failure("cannot read", path, errno);
        if (n == 0) break;  // shrank while we read: keep what is there
        done += static_cast<std::size_t>(n);
    }
    bytes.resize(done);
    return bytes;
}

std::string Storage::temporaryPrefixFor(const std::string& path) { return path + ".tmp-"; }

namespace {

// A temporary file of this writer's own, beside the target: its name carries the process id
// and a counter, and O_EXCL makes sure no other writer's file is ever opened (or later removed).
int createOwnTemporary(const std::string& path, mode_t mode, std::string& name) {
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = Storage::temporaryPrefixFor(path) + std::to_string(::getpid()) + "-" + std::to_string(++counter);
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0) return fd;
        if (errno != EEXIST) throw failure("cannot create", name, errno);
    }
    throw StorageError("no free temporary name beside " + path);
}

}  // namespace

namespace {

// Where a chain of symbolic links ends (the path itself when it is no link). A loop or a
// chain too long is left to the system to refuse.
std::string linkTarget(const std::string& path) {
    namespace fs = std::filesystem;
    fs::path at = path;
    std::error_code ec;
    for (int hop = 0; hop < 40 && fs::is_symlink(fs::symlink_status(at, ec)); ++hop) {
        const fs::path next = fs::read_symlink(at, ec);
        if (ec) break;
        at = next.is_absolute() ? next : at.parent_path() / next;
    }
    return at.string();
}

}  // namespace

void Storage::writeFileAtomically(const std::string& given, std::span<const std::uint8_t> bytes, bool flushToDisk) {
    const std::string path = linkTarget(given);
    const std::string folder = parentOf(path);
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) throw StorageError("cannot make the folder " + folder + ": " + ec.message(), ec.value());

    // A replaced file keeps its permissions; a new one is private to the user.
    struct stat old {};
    const mode_t mode = ::stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0600;
    std::string temporary;
    Descriptor file{createOwnTemporary(path, mode, temporary)};
    try {
        writeAll(file.fd, bytes, temporary);
        if (flushToDisk && ::fsync(file.fd) != 0) throw failure("cannot flush", temporary, errno);
        if (::close(file.release()) != 0) throw failure("cannot close", temporary, errno);
        if (::rename(temporary.c_str(), path.c_str()) != 0) throw failure("cannot rename over", path, errno);
    } catch (...) {
        ::unlink(temporary.c_str());  // ours: made above with O_EXCL
        throw;
    }
    if (flushToDisk) flushFolder(folder);
    toldWritten(given);
}

void Storage::setWriteListener(std::function<void(const std::string& path)> listener) {
    writeListener() = std::move(listener);
}

void Storage::noteWritten(const std::string& path) { toldWritten(path); }

int Storage::removeLeftTemporaries(const std::string& path) {
    const std::string prefix = std::filesystem::path(temporaryPrefixFor(path)).filename().string();
    int removed = 0;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(parentOf(path), ec)) {
        const std::string name = e.path().filename().string();
        if (name.rfind(prefix, 0) != 0) continue;
        // The writer's process id follows the prefix; a live writer's file is never touched.
        const long pid = std::strtol(name.c_str() + prefix.size(), nullptr, 10);
        if (pid <= 0 || ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
        if (::unlink(e.path().c_str()) == 0) ++removed;
    }
    return removed;
}

std::string Storage::keepAside(const std::string& path, const std::string& suffix) {
    const std::string base = path + suffix + "-" + timeStamp();
    std::string target = base;
    for (int n = 2; fileExists(target); ++n) {
        if (n > 1000) throw StorageError("no free name to keep " + path + " aside");
        target = base + "-" + std::to_string(n);
    }
    if (::rename(path.c_str(), target.c_str()) != 0) throw failure("cannot rename", path, errno);
    toldWritten(target);
    return target;
}

}  // namespace engine
