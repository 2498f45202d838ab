#include "render/XvfbDisplay.h"

#include <dlfcn.h>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace testing_support {

namespace {
bool onPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string all = path ? path : "/usr/bin:/bin";
    size_t start = 0;
    while (start <= all.size()) {
        size_t end = all.find(':', start);
        if (end == std::string::npos) end = all.size();
        const std::string file = all.substr(start, end - start) + "/" + program;
        if (access(file.c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}

// Stops the server this test run started, and only that one.
struct Server {
    pid_t pid = -1;
    ~Server() {
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
    }
};
Server& server() {
    static Server s;
    return s;
}

// The server picks a free display itself and writes its number back: test programs start
// servers side by side, and two that chose the same free number would end up on one display,
// where each one's windows take the keyboard from the other's.
std::string start() {
    if (!onPath("Xvfb")) return "Xvfb is not installed (Debian package xvfb)";
    int fds[2];
    if (pipe(fds) != 0) return "cannot start Xvfb";
    // Made before the fork: the child of a program with threads may only exec.
    const std::string fd = std::to_string(fds[1]);
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    if (pid < 0) {
        close(fds[0]);
        return "cannot start Xvfb";
    }
    server().pid = pid;
    std::string number;
    pollfd wait{fds[0], POLLIN, 0};
    char c = 0;
    while (number.size() < 8 && poll(&wait, 1, 10000) == 1 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (number.empty() || c != '\n') {
        if (waitpid(pid, nullptr, WNOHANG) == pid) server().pid = -1;
        return "Xvfb did not come up";
    }
    setenv("DISPLAY", (":" + number).c_str(), 1);
    return {};
}
}  // namespace

// SDL unloads the X and GL libraries when its video ends; keeping them loaded lets the leak
// checker name them, so that tests/lsan.supp can tell their own leaks from ours.
void keepDisplayLibrariesLoaded() {
    for (const char* lib : {"libX11.so.6", "libGLX.so.0", "libGLX_mesa.so.0", "libGL.so.1", "libEGL.so.1",
                            "libEGL_mesa.so.0", "libgallium_dri.so", "swrast_dri.so", "libLLVM-15.so.1",
                            "libxcb.so.1", "libdbus-1.so.3", "libXi.so.6", "libXrandr.so.2", "libXcursor.so.1",
                            "libXext.so.6", "libXss.so.1", "libXfixes.so.3", "libxkbcommon.so.0"})
        dlopen(lib, RTLD_LAZY | RTLD_NODELETE);
    dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_LAZY | RTLD_NODELETE);
}

// The leak checker, when the tests are built with it, walks every thread's thread-local
// blocks at exit; the X and GL libraries that a window loads leave blocks there that now and
// then crash that walk (more often on a loaded machine). A process that opens a window
// therefore checks for leaks once, before the first window, and not again at its exit.
void checkLeaksBeforeTheFirstWindow() {
#if defined(__SANITIZE_ADDRESS__)
    __lsan_do_leak_check();
#endif
}

std::string ensureDisplay() {
    static const std::string why = [] {
        checkLeaksBeforeTheFirstWindow();
        keepDisplayLibrariesLoaded();
        const char* d = std::getenv("DISPLAY");
        if (d && *d) return std::string();
        return start();
    }();
    return why;
}

}  // namespace testing_support
