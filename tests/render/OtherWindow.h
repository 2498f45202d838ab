#pragma once

struct _XDisplay;

namespace testing_support {

// A window of another X client that takes the keyboard focus while it lives, as a player's
// browser or chat does. On a display with no window manager, the focus goes where it is set.
class OtherWindow {
public:
    OtherWindow();
    ~OtherWindow();
    OtherWindow(const OtherWindow&) = delete;
    OtherWindow& operator=(const OtherWindow&) = delete;

    bool opened() const { return display_ != nullptr; }

private:
    _XDisplay* display_ = nullptr;
    unsigned long window_ = 0;
};

}  // namespace testing_support
