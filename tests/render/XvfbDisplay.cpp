#include "render/XvfbDisplay.h"

#include <dlfcn.h>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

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

bool socketExists(int display) {
    std::string socket = "/tmp/.X11-unix/X";
    socket += std::to_string(display);
    struct stat st {};
    return stat(socket.c_str(), &st) == 0;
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

std::string start() {
    if (!onPath("Xvfb")) return "Xvfb is not installed (Debian package xvfb)";
    int display = 90 + static_cast<int>(getpid() % 500);
    while (socketExists(display)) ++display;
    std::string name = ":";
    name += std::to_string(display);
    const pid_t pid = fork();
    if (pid == 0) {
        execlp("Xvfb", "Xvfb", name.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp", static_cast<char*>(nullptr));
        _exit(127);
    }
    if (pid < 0) return "cannot start Xvfb";
    server().pid = pid;
    for (int i = 0; i < 100 && !socketExists(display); ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            server().pid = -1;
            return "Xvfb exited at start";
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (!socketExists(display)) return "Xvfb did not come up";
    setenv("DISPLAY", name.c_str(), 1);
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
