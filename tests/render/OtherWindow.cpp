#include "render/OtherWindow.h"

#include <X11/Xlib.h>

namespace testing_support {

OtherWindow::OtherWindow() {
    display_ = XOpenDisplay(nullptr);
    if (!display_) return;
    const int screen = DefaultScreen(display_);
    window_ = XCreateSimpleWindow(display_, RootWindow(display_, screen), 0, 0, 64, 64, 0,
                                  BlackPixel(display_, screen), WhitePixel(display_, screen));
    XMapRaised(display_, window_);
    XSync(display_, False);
    XSetInputFocus(display_, window_, RevertToPointerRoot, CurrentTime);
    XSync(display_, False);
}

OtherWindow::~OtherWindow() {
    if (!display_) return;
    XDestroyWindow(display_, window_);
    XCloseDisplay(display_);
}

}  // namespace testing_support
