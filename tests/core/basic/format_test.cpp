/*
 * Pins the texts that basic::Format and basic::Format_Date give for a pattern, comparing each
 * result with a fixed string. Numbers go in as double, float or integer, and the type matters
 * because rounding starts from the digits of that type. Dates go in as a std::tm filled by hand,
 * so no clock or time zone affects the result.
 */
#include <gtest/gtest.h>

#include "core/basic/basic.h"

namespace {

TEST(Format, NumericPatterns) {
    // Rounding works on the decimal digits, with halves going away from zero: the double 2.675
    // lies just below that value in binary, yet "0.00" gives 2.68, and -0.25 with "0.0" gives
    // -0.3.
    const struct {
        double value;
        const char* pattern;
        const char* expected;
    } cases[] = {
        {1234.567, "###,###,###", "1,235"},
        {0, "###,###,###", ""},
        {0.4, "###,###,###", ""},
        {1234.56, "###,###,###,#0.0", "1,234.6"},
        {0, "###,###,###,#0.0", "0.0"},
        {1234.567, "###,###,###,##0.00", "1,234.57"},
        {0, "###,###,###,##0.00", "0.00"},
        {1234567890, "###,###,###,##0.00", "1,234,567,890.00"},
        {1234567890, "###,###,###", "1,234,567,890"},
        {45.5, "####,##0.00", "45.50"},
        {12345.678, "####,##0.00", "12,345.68"},
        {-3.14159, "####,##0.00", "-3.14"},
        {1234, "#,###,###.#####", "1,234."},
        {0.5, "#,###,###.#####", ".5"},
        {0, "#,###,###.#####", "."},
        {2.0 / 3.0, "#,###,###.#####", ".66667"},
        {-1234.5, "#,###,###.#####", "-1,234.5"},
        {12.5, "###0.00", "12.50"},
        {12345.5, "###0.00", "12345.50"},
        {0.25, "0.0", "0.3"},
        {-0.25, "0.0", "-0.3"},
        {2.675, "0.00", "2.68"},
        {1.005, "0.00", "1.01"},
        {9.995, "0.00", "10.00"},
        {7, "00", "07"},
        {2.5, "0", "3"},
        {123, "0", "123"},
        {5, "0mm", "5mm"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(basic::Format(c.value, c.pattern), c.expected) << c.value << " with " << c.pattern;
}

TEST(Format, SinglesRoundFromTheirOwnDigitsAndIntegersAreExact) {
    EXPECT_EQ(basic::Format(2.675f, "0.00"), "2.68");
    // The float nearest 2.675 is about 2.67499995. Widened to double it shows those digits and
    // rounds down to 2.67, while the float call above rounds from 2.675.
    EXPECT_EQ(basic::Format(static_cast<double>(2.675f), "0.00"), "2.67");
    EXPECT_EQ(basic::Format(0.1f, "0.00000000"), "0.10000000");
    EXPECT_EQ(basic::Format(1234.5f, "#,##0.0"), "1,234.5");
    EXPECT_EQ(basic::Format(7, "00"), "07");
    EXPECT_EQ(basic::Format(std::int64_t{1234567}, "#,##0"), "1,234,567");
}

TEST(Format, DatePatterns) {
    // tm_year counts from 1900 and tm_mon from 0, so 11 is December. In the patterns mm after an
    // hour means minutes: "hh:mm" gives 02:07, while "mm" alone gives the month, 12.
    std::tm t{};
    t.tm_year = 2026 - 1900;
    t.tm_mon = 11;
    t.tm_mday = 5;
    t.tm_hour = 2;
    t.tm_min = 7;
    t.tm_sec = 9;
    const struct {
        const char* pattern;
        const char* expected;
    } cases[] = {
        {"yy年mm月dd  hh時mm分", "26年12月05  02時07分"},
        {"yy年mm月dd  hh時mm分 ： ", "26年12月05  02時07分 ： "},
        {"yyyy/m/d h:nn:ss", "2026/12/5 2:07:09"},
        {"hh:mm", "02:07"},
        {"mm", "12"},
    };
    for (const auto& c : cases) EXPECT_EQ(basic::Format_Date(t, c.pattern), c.expected) << c.pattern;
}

}  // namespace
