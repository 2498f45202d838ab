/*
 * Feeds hand-written routing tables and interface lists to the two checks behind
 * internetReachable(), then compares its answer with those checks on the machine's real state. One
 * check looks for a default route that is up, the other for an interface that could carry it. Both
 * must hold for the internet to count as reachable.
 */
#include "platform/device/NetworkReachability.h"

#include <gtest/gtest.h>

using engine::NetworkReachability;

namespace {
const char* kHeader = "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";

// With no rows this gives a table holding only its header, a different case from a table with no
// text.
std::string v4(const std::string& rows) { return kHeader + rows; }

// The kernel always lists an unreachable IPv6 default on loopback.
const char* kV6LoopbackOnly =
    "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
    "00000000000000000000000000000000 ffffffff 00000001 00000001 00200200       lo\n";
// The flags 00450003 have the lowest bit set, which marks a route as up; the loopback row's
// 00200200 does not.
const char* kV6Default =
    "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
    "fe800000000000000000000000000001 00000400 00000001 00000000 00450003     eth0\n";
}  // namespace

TEST(NetworkReachability, FindsADefaultRouteThatIsUp) {
    // An IPv4 default has zero for both destination and mask. Its flags must include the lowest
    // bit: 0003 is up through a gateway, 0002 has the gateway bit alone.
    const struct {
        const char* what;
        std::string ipv4, ipv6;
        bool expected;
    } cases[] = {
        {"IPv4 default via a gateway", v4("eth0\t00000000\t0102A8C0\t0003\t0\t0\t100\t00000000\t0\t0\t0\n"), "", true},
        {"only the local network", v4("eth0\t0002A8C0\t00000000\t0001\t0\t0\t100\t00FFFFFF\t0\t0\t0\n"), "", false},
        {"default route not up", v4("eth0\t00000000\t0102A8C0\t0002\t0\t0\t100\t00000000\t0\t0\t0\n"), "", false},
        {"no routes at all", v4(""), "", false},
        {"unreadable tables", "", "", false},
        {"garbage rows", v4("eth0 zz\nnot a route\n"), "junk\n", false},
        {"IPv6 default only", v4(""), std::string(kV6LoopbackOnly) + kV6Default, true},
        {"IPv6 loopback default is no way out", v4(""), kV6LoopbackOnly, false},
    };
    for (const auto& c : cases) EXPECT_EQ(NetworkReachability::hasDefaultRoute(c.ipv4, c.ipv6), c.expected) << c.what;
}

TEST(NetworkReachability, NeedsAnInterfaceOtherThanLoopbackThatIsUpWithAnAddress) {
    using I = NetworkReachability::Interface;
    // After the name come up, running, loopback and has an address. Each of the later ones differs
    // from the wired one in what rules it out.
    const I loopback{"lo", true, true, true, true};
    const I wired{"eth0", true, true, false, true};
    const I cableOut{"eth0", true, false, false, true};
    const I down{"wlan0", false, false, false, true};
    const I noAddress{"eth1", true, true, false, false};
    EXPECT_TRUE(NetworkReachability::hasUsableInterface({loopback, wired}));
    EXPECT_FALSE(NetworkReachability::hasUsableInterface({loopback}));
    // Between them these have every quality needed, but no single one has them all, so the
    // qualities must not be gathered across interfaces.
    EXPECT_FALSE(NetworkReachability::hasUsableInterface({loopback, cableOut, down, noAddress}));
    EXPECT_FALSE(NetworkReachability::hasUsableInterface({}));
}

// The device's own state: loopback is always there, and the answer agrees with its parts.
TEST(NetworkReachability, JudgesThisMachineFromItsOwnTables) {
    const auto interfaces = NetworkReachability::interfaces();
    bool sawLoopback = false;
    for (const auto& i : interfaces) sawLoopback = sawLoopback || i.loopback;
    EXPECT_TRUE(sawLoopback);
    // Drops an answer kept from earlier, so that both sides judge the same moment.
    NetworkReachability::refresh();
    const bool expected =
        NetworkReachability::hasDefaultRoute(NetworkReachability::readFile("/proc/net/route"),
                                             NetworkReachability::readFile("/proc/net/ipv6_route")) &&
        NetworkReachability::hasUsableInterface(interfaces);
    EXPECT_EQ(NetworkReachability::internetReachable(), expected);
}
