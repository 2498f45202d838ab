// Number texts are written in one fixed form and read with either decimal separator, so a
// save file means the same on every device.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <locale>
#include <sstream>

#include "state/NumberText.h"

namespace {

// Checks that floats and integers are written in one short, fixed form and read back strictly. The
// writing cases compare exact texts, the locale case repeats some of them while C++ streams use a
// comma, and the reading cases run tables in which nullopt means the whole text is refused. The
// locale case changes state shared by the whole process and puts it back at its end.
TEST(NumberText, WritesTheGamesValuesInTheirShortForm) {
    const struct {
        float value;
        const char* text;
    } cases[] = {{1.5f, "1.5"}, {2.0f, "2"}, {11.0f, "11"}, {100.0f, "100"}, {0.0f, "0"}, {-0.5f, "-0.5"},
                 {4.5f, "4.5"}, {0.1f, "0.1"}};
    for (const auto& c : cases) EXPECT_EQ(NumberText::ofFloat(c.value), c.text);
    EXPECT_EQ(NumberText::ofInt(-7), "-7");
    EXPECT_EQ(NumberText::ofInt(2147483647), "2147483647");
}

// A comma locale for the C++ streams; the store's texts must not follow it.
struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // Groups of three digits, so a stream that follows this locale writes 12345.5 as "12.345,5".
    std::string do_grouping() const override { return "\3"; }
};

TEST(NumberText, TheDevicesNumberFormatChangesNothing) {
    // The new locale owns the facet made here and deletes it, so the test must not.
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    // A stream takes the global locale when it is built, so the probe has to come after the
    // switch.
    std::ostringstream probe;
    probe << 1.5;
    EXPECT_EQ(probe.str(), "1,5") << "the locale is in force";
    EXPECT_EQ(NumberText::ofFloat(1.5f), "1.5");
    EXPECT_EQ(NumberText::ofFloat(12345.5f), "12345.5");
    EXPECT_EQ(NumberText::parseFloat("1.5"), 1.5f);
    EXPECT_EQ(NumberText::parseFloat("1,5"), 1.5f);
    std::locale::global(before);
}

TEST(NumberText, ReadsFloats) {
    const struct {
        const char* text;
        std::optional<float> value;
    } cases[] = {
        {"1.5", 1.5f},     {"1,5", 1.5f},     {" 2 ", 2.0f},    {"+3", 3.0f},      {"-0,25", -0.25f},
        {"1e3", 1000.0f},  {"1E-2", 0.01f},   {".5", 0.5f},     {"5.", 5.0f},      {"1e-50", 0.0f},
        {"", std::nullopt},      {"abc", std::nullopt},   {"1.5.", std::nullopt},  {"1,5,0", std::nullopt},
        {"1,000.5", std::nullopt}, {"--1", std::nullopt}, {"+-1", std::nullopt},   {"1e99", std::nullopt},
        {"0x10", std::nullopt},  {"1 2", std::nullopt},   {"-", std::nullopt},     {",", std::nullopt},
    };
    // The two ends differ: "1e-50" is too small for a float and reads as zero, while "1e99" is too
    // large and is refused.
    for (const auto& c : cases) EXPECT_EQ(NumberText::parseFloat(c.text), c.value) << '"' << c.text << '"';
    EXPECT_TRUE(std::isinf(*NumberText::parseFloat("Infinity")));
    EXPECT_TRUE(std::isinf(*NumberText::parseFloat("-inf")));
    // NaN is unequal even to itself, so it could not be a row of the table above.
    EXPECT_TRUE(std::isnan(*NumberText::parseFloat("NaN")));
}

TEST(NumberText, ReadsIntegers) {
    const struct {
        const char* text;
        std::optional<std::int32_t> value;
    } cases[] = {
        {"0", 0},
        {"-12", -12},
        {"+7", 7},
        {" 42\t", 42},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"1.0", std::nullopt},
        {"1e3", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"x1", std::nullopt},
        {"1 2", std::nullopt},
    };
    // One step past either limit is refused, not clamped or wrapped: 2147483647 reads, 2147483648
    // gives nullopt.
    for (const auto& c : cases) EXPECT_EQ(NumberText::parseInt(c.text), c.value) << '"' << c.text << '"';
}

}  // namespace
