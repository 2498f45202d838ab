#pragma once

#include <functional>
#include <string>

namespace engine {

// Opens a web page in the user's browser. Only http and https addresses are opened, and the
// address reaches the opener program as one argument of its own: no shell ever reads it.
class LinkOpener {
public:
    // True when the address was handed to the opener program (not that a page showed).
    static bool open(const std::string& url);

    static bool isOpenable(const std::string& url);

    // The program that opens links, looked up on PATH ("xdg-open" unless changed).
    static void setProgram(std::string program);
    static const std::string& program();
    // Hands the addresses to the platform instead of a program (the browser build opens them
    // in a new tab); empty: the program again. Only openable addresses reach it.
    static void setOpener(std::function<bool(const std::string& url)> opener);
};

}  // namespace engine
