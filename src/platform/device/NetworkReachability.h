#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Whether the device could reach the internet, judged from its own network state (no packet
// is sent): a network interface other than loopback that is up, running and has an address,
// and a default route. The answer is cached for a moment so that asking every frame is cheap.
class NetworkReachability {
public:
    struct Interface {
        std::string name;
        bool up = false;
        bool running = false;
        bool loopback = false;
        bool hasAddress = false;
    };

    static bool internetReachable();
    // Pins the answer (tests, and a player who wants the game to act offline); empty: look again.
    static void setOverride(std::optional<bool> reachable);
    // Replaces the device's own judgement with the platform's (the browser build asks the
    // page whether it is online); empty: the device's own again.
    static void setJudge(std::function<bool()> judge);
    // Forgets the cached answer (the next question looks again).
    static void refresh();

    // The two halves of the judgement, on text and lists that tests can write.
    static bool hasDefaultRoute(const std::string& ipv4RouteTable, const std::string& ipv6RouteTable);
    static bool hasUsableInterface(const std::vector<Interface>& interfaces);

    // What this device has now.
    static std::vector<Interface> interfaces();
    static std::string readFile(const std::string& path);
};

}  // namespace engine
