#pragma once

#include <string>

namespace testing_support {

// A display for the tests that need a real window. With DISPLAY set it is used as it is;
// otherwise a private Xvfb server is started once for the test run (and stopped at its end).
// Returns an empty string when a display is ready, else why there is none.
std::string ensureDisplay();

}  // namespace testing_support
