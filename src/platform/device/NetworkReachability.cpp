/*
 * Answers whether the internet looks reachable. A pinned answer wins, then a cached one under two
 * seconds old; otherwise the installed judge decides, or without one the kernel's route tables and
 * the interface list. The pin, judge and cache are function-local statics shared by all callers,
 * and installing a judge invalidates the cache.
 */
#include "platform/device/NetworkReachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>

namespace engine {

namespace {
constexpr auto kCacheFor = std::chrono::seconds(2);
constexpr unsigned kRouteUp = 0x1;   // RTF_UP

struct Cache {
    bool valid = false;
    bool reachable = false;
    std::chrono::steady_clock::time_point at;
};
Cache& cache() {
    static Cache c;
    return c;
}

// /proc/net/route: a header line, then "Iface Destination Gateway Flags ..." with hex fields.
// The default route has destination 00000000 and mask 00000000.
bool ipv4Default(const std::string& table) {
    std::istringstream lines(table);
    std::string line;
    std::getline(lines, line);  // header
    while (std::getline(lines, line)) {
        std::istringstream f(line);
        std::string iface, destination, gateway, flags, refCnt, use, metric, mask;
        // The mask is the eighth field, so a row must be read that far; a shorter or blank one is
        // skipped.
        if (!(f >> iface >> destination >> gateway >> flags >> refCnt >> use >> metric >> mask)) continue;
        unsigned long bits = 0;
        try {
            // Throws on text that is not hex or is out of range; the row is then passed over
            // instead of the exception reaching the caller.
            bits = std::stoul(flags, nullptr, 16);
        } catch (...) {
            continue;
        }
        // Flags "0003" give 3, and 3 & 1 is set, so the route counts; "0002" would not.
        if (destination == "00000000" && mask == "00000000" && (bits & kRouteUp) && iface != "lo") return true;
    }
    return false;
}

// /proc/net/ipv6_route: "dest destPrefixLen src srcPrefixLen nextHop metric refCnt use flags iface",
// no header. The default route is ::/0; the kernel also lists an unreachable ::/0 on "lo".
bool ipv6Default(const std::string& table) {
    std::istringstream lines(table);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream f(line);
        std::string dest, destLen, src, srcLen, nextHop, metric, refCnt, use, flags, iface;
        if (!(f >> dest >> destLen >> src >> srcLen >> nextHop >> metric >> refCnt >> use >> flags >> iface)) continue;
        unsigned long bits = 0;
        try {
            bits = std::stoul(flags, nullptr, 16);
        } catch (...) {
            continue;
        }
        // The prefix length must be zero too, since an all-zero address with a longer prefix is
        // not the default route.
        const bool anyDestination = destLen == "00" && std::all_of(dest.begin(), dest.end(), [](char c) { return c == '0'; });
        if (anyDestination && (bits & kRouteUp) && iface != "lo") return true;
    }
    return false;
}

bool lookNow() {
    const std::string v4 = NetworkReachability::readFile("/proc/net/route");
    const std::string v6 = NetworkReachability::readFile("/proc/net/ipv6_route");
    // Without a default route the interfaces are not listed at all.
    return NetworkReachability::hasDefaultRoute(v4, v6) &&
           NetworkReachability::hasUsableInterface(NetworkReachability::interfaces());
}
}  // namespace

namespace {
std::optional<bool>& pinned() {
    static std::optional<bool> p;
    return p;
}
std::function<bool()>& judge() {
    static std::function<bool()> j;
    return j;
}
}  // namespace

void NetworkReachability::setOverride(std::optional<bool> reachable) { pinned() = reachable; }

void NetworkReachability::setJudge(std::function<bool()> j) {
    judge() = std::move(j);
    refresh();
}

bool NetworkReachability::internetReachable() {
    // Tests whether a value is held, not what it is, so a pinned false is returned as well.
    if (pinned()) return *pinned();
    Cache& c = cache();
    const auto now = std::chrono::steady_clock::now();
    // An answer taken at 10.0 s serves until just before 12.0 s; the steady clock keeps wall-clock
    // changes out of this.
    if (!c.valid || now - c.at >= kCacheFor) {
        c.reachable = judge() ? judge()() : lookNow();
        c.at = now;
        c.valid = true;
    }
    return c.reachable;
}

void NetworkReachability::refresh() { cache().valid = false; }

bool NetworkReachability::hasDefaultRoute(const std::string& ipv4RouteTable, const std::string& ipv6RouteTable) {
    return ipv4Default(ipv4RouteTable) || ipv6Default(ipv6RouteTable);
}

bool NetworkReachability::hasUsableInterface(const std::vector<Interface>& interfaces) {
    return std::any_of(interfaces.begin(), interfaces.end(), [](const Interface& i) {
        // One interface must meet all four conditions; they cannot be gathered from several.
        return i.up && i.running && !i.loopback && i.hasAddress;
    });
}

std::vector<NetworkReachability::Interface> NetworkReachability::interfaces() {
    std::vector<Interface> out;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return out;
    for (ifaddrs* a = list; a; a = a->ifa_next) {
        const bool address = a->ifa_addr && (a->ifa_addr->sa_family == AF_INET || a->ifa_addr->sa_family == AF_INET6);
        // getifaddrs gives an entry per address, so a name can recur; its entries merge into one
        // record.
        auto it = std::find_if(out.begin(), out.end(), [&](const Interface& i) { return i.name == a->ifa_name; });
        if (it == out.end()) {
            out.push_back(Interface{a->ifa_name});
            // push_back may have moved the elements, so the iterator is taken afresh.
            it = out.end() - 1;
        }
        it->up = it->up || (a->ifa_flags & IFF_UP);
        it->running = it->running || (a->ifa_flags & IFF_RUNNING);
        it->loopback = it->loopback || (a->ifa_flags & IFF_LOOPBACK);
        it->hasAddress = it->hasAddress || address;
    }
    freeifaddrs(list);
    return out;
}

std::string NetworkReachability::readFile(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    // Reads to the end without asking for a size, as /proc files report zero; an unopenable file
    // yields empty text, hence no route.
    text << in.rdbuf();
    return text.str();
}

}  // namespace engine
