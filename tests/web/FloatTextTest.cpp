// The browser build's C++ library has no floating-point to_chars and from_chars; its stand-in
// must write and read numbers exactly as the desktop's standard library does, or a save file
// (volumes, speeds) would read differently in the two builds.
#include "platform/core/FloatText.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace {

// Gives the reference text. With no format or precision passed, to_chars writes the shortest text
// that reads back to the same value, which fits easily in 64 characters.
template <class T>
std::string standard(T v) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// Neither function ends its text with a null, so the string is built from the returned end
// pointer.
template <class T>
std::string standIn(T v) {
    char buf[64];
    const auto r = float_text::toChars(buf, buf + sizeof buf, v);
    EXPECT_EQ(r.ec, std::errc());
    return std::string(buf, r.ptr);
}

}  // namespace

TEST(FloatText, WritesTheSameShortestTextAsTheStandardLibrary) {
    const float floats[] = {0.0f, -0.0f, 1.0f, -1.5f, 0.1f, 2.5f, 100.0f, 1e5f, 123456.0f, 1234567.0f, 123456789.0f,
                            1e20f, 3.4028235e38f, 1e-7f, 0.0001f, 0.00012345f, 1.17549435e-38f, 1e-45f,
                            std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};
    for (float f : floats) EXPECT_EQ(standIn(f), standard(f)) << standard(f);
    const double doubles[] = {0.1, 1.0 / 3, 1e100, 1e-300, 123456789012345678.0, 5e-324, 2.5, 1e15, 1e16};
    for (double d : doubles) EXPECT_EQ(standIn(d), standard(d)) << standard(d);
}

TEST(FloatText, AgreesOnManyDrawnNumbers) {
    // A fixed seed draws the same numbers on every run, so a failure can be repeated from the bits
    // it prints.
    std::mt19937 draw(7);
    for (int i = 0; i < 20000; ++i) {
        const auto bits = static_cast<std::uint32_t>(draw());
        float f;
        // Any 32-bit pattern may come up, so tiny subnormals and huge values are tested alike.
        std::memcpy(&f, &bits, sizeof f);
        // NaN is skipped because it never equals itself, which would fail the comparison after
        // reading back.
        if (std::isnan(f)) continue;
        ASSERT_EQ(standIn(f), standard(f)) << "bits " << bits;
        float back = 0;
        const std::string text = standard(f);
        const auto r = float_text::fromChars(text.data(), text.data() + text.size(), back);
        ASSERT_EQ(r.ec, std::errc()) << text;
        ASSERT_EQ(back, f) << text;
    }
}

TEST(FloatText, ReadsWhereTheStandardLibraryReadsAndFailsWhereItFails) {
    const char* texts[] = {"2.5", "-2.5", "1e3", "1E-3", ".5", "5.", "7x", "1e", "1e+", " 1", "+1", "", "-", "x",
                           "0x10", "-0x1p3", "inf", "-infinity", "nan", "1e50", "1e-50", "3.4028236e38",
                           "00012", "1,5"};
    for (const char* t : texts) {
        const std::string s = t;
        float expected = 42, got = 42;
        const auto e = std::from_chars(s.data(), s.data() + s.size(), expected);
        const auto g = float_text::fromChars(s.data(), s.data() + s.size(), got);
        EXPECT_EQ(g.ec, e.ec) << '"' << s << '"';
        // The end pointer tells how much was read: "7x" stops after one character, and "1e" also
        // reads as 1 and stops before the e.
        EXPECT_EQ(g.ptr - s.data(), e.ptr - s.data()) << '"' << s << '"';
        if (std::isnan(expected)) EXPECT_TRUE(std::isnan(got)) << s;
        else EXPECT_EQ(got, expected) << '"' << s << '"';
    }
}

TEST(FloatText, SaysWhenTheBufferIsTooSmall) {
    char buf[3];
    // "0.125" needs five characters and the buffer holds three; on failure the returned pointer
    // must be the buffer's end.
    const auto r = float_text::toChars(buf, buf + sizeof buf, 0.125f);
    EXPECT_EQ(r.ec, std::errc::value_too_large);
    EXPECT_EQ(r.ptr, buf + sizeof buf);
}
