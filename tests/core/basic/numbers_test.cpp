/*
 * Checks the conversions between numbers and text and the narrowing of numbers to smaller types.
 * Fixed tables pin the chosen edge cases, and a large generated set is compared with the C
 * library's digits for both precisions. The reading side contrasts a lenient reader, which takes
 * the number a text starts with, with a strict one that refuses a text that is not a number as a
 * whole. Results out of range are expected as exceptions, except where a fallback or the largest
 * Single takes their place.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "core/basic/basic.h"
#include "support/c_library_number.h"

namespace {

// One row of the Str table. The value is held as a double in both cases; single says whether it is
// narrowed to float before the call.
struct Str_Case {
    const char* name;
    double value;
    bool single;
    const char* expected;
};

TEST(Str, NumberTexts) {
    const Str_Case cases[] = {
        {"zero", 0.0, true, " 0"},
        {"negative zero", -0.0, true, " 0"},
        {"half", 0.5, true, " .5"},
        {"negative quarter", -0.25, true, "-.25"},
        {"whole", 58.0, true, " 58"},
        {"decimal", 58.5, true, " 58.5"},
        {"single seven digits", 1234567.0, true, " 1234567"},
        {"single rounds to seven digits", 1234567.8, true, " 1234568"},
        {"single past seven digits", 123456712.0, true, " 1.234567E+08"},
        {"single at 1E+07", 1e7, true, " 1E+07"},
        {"single fraction", 0.1, true, " .1"},
        {"single third", 1.0 / 3.0, true, " .3333333"},
        {"single thousandth", 0.001, true, " .001"},
        {"single ten-thousandth", 0.0001, true, " .0001"},
        {"single below 1E-04", 0.00001, true, " 1E-05"},
        {"single small with digits", -0.0000123, true, "-1.23E-05"},
        {"double fifteen digits", 123456789012345.0, false, " 123456789012345"},
        {"double past fifteen digits", 1e15, false, " 1E+15"},
        {"double third", 1.0 / 3.0, false, " .333333333333333"},
        {"double sum", 0.1 + 0.2, false, " .3"},
        {"double negative", -1234.5678, false, "-1234.5678"},
        {"double small", 1.5e-7, false, " 1.5E-07"},
        {"double large exponent", 2.5e100, false, " 2.5E+100"},
    };
    for (const auto& c : cases) {
        // The overload sets the number of digits, so the cast has to come before the call: 1/3
        // gives seven threes as a float and fifteen as a double.
        const std::string got = c.single ? basic::Str(static_cast<float>(c.value)) : basic::Str(c.value);
        EXPECT_EQ(got, c.expected) << c.name;
    }
}

TEST(Str, IntegersAndCStr) {
    EXPECT_EQ(basic::Str(0), " 0");
    EXPECT_EQ(basic::Str(25), " 25");
    EXPECT_EQ(basic::Str(-3), "-3");
    EXPECT_EQ(basic::Str(2975LL), " 2975");
    EXPECT_EQ(basic::Str(std::size_t{500}), " 500");
    EXPECT_EQ(basic::Str(std::int16_t{-7}), "-7");
    EXPECT_EQ(basic::Str(long{3000}), " 3000");
    // CStr gives the same digits as Str without the blank that Str puts where a minus sign would
    // stand: 5 is "5" here and " 5" from Str.
    EXPECT_EQ(basic::CStr(5.0f), "5");
    EXPECT_EQ(basic::CStr(0.5f), ".5");
    EXPECT_EQ(basic::CStr(-0.5), "-.5");
    EXPECT_EQ(basic::CStr(123456712.0f), "1.234567E+08");
    // Plain_Number keeps the zero before the point that Str and CStr drop: "0.5" against ".5".
    EXPECT_EQ(basic::Plain_Number(0.5f), "0.5");
    EXPECT_EQ(basic::Plain_Number(-0.25), "-0.25");
    EXPECT_EQ(basic::Plain_Number(1.0f + 0.041666668f), "1.041667");
    EXPECT_EQ(basic::Plain_Number(12.0), "12");
}

// The number texts against the C library's "%.7G" and "%.15G", over values of every size,
// halfway cases of the rounding (exact binary values such as 0.125 or 2.5 cut to fewer digits)
// and the sign of zero.
TEST(Str, DigitsAreThoseOfTheCLibrary) {
    // Hand-picked ties and limits. 12345675.0, for example, lies exactly halfway between two texts
    // of seven digits, so it shows which way a tie goes.
    std::vector<double> values = {0.125, 0.375, 2.5, 1234567.5, 12345675.0, 0.0000125, 1e-5, 9999999.5, 99999995.0,
                                  0.5e-300, 1.7976931348623157e308, 4.9e-324, 1e15, 999999999999999.5,
                                  0.0, 7.0, 100.0, 1e6, 9999999.0, 1e7, 10000001.0, 1e14, 999999999999999.0};
    // The fixed seed gives the same values on every run, so a failure can be repeated. It must not
    // be zero: the shifts and exclusive ors below would then yield zero for ever.
    std::uint64_t bits = 0x9E3779B97F4A7C15ULL;
    for (int k = 0; k < 20000; ++k) {
        bits ^= bits << 13, bits ^= bits >> 7, bits ^= bits << 17;
        // The shift leaves 53 bits, as many as a double holds exactly, and the divisor is 2 to the
        // 53rd, so mantissa lies from 0 up to but not including 1.
        const double mantissa = static_cast<double>(bits >> 11) / 9007199254740992.0;
        // The remainder runs from 0 to 40, which gives powers of ten from -20 to 20; taking off
        // 0.5 first makes about half of the values negative.
        values.push_back((mantissa - 0.5) * std::pow(10.0, static_cast<int>(bits % 41) - 20));
        values.push_back(std::round(mantissa * 2e7) / 8);   // eighths: many halfway cases
        values.push_back(std::round(mantissa * std::pow(10.0, static_cast<int>(bits % 17))));   // whole numbers
    }
    // The single-precision values on either side of every power of ten, where the decade and
    // the rounding up into the next one are decided.
    for (int e = -6; e <= 8; ++e) {
        float f = static_cast<float>(std::pow(10.0, e));
        // Steps 300 floats below the power of ten, so that the 600 steps of the next loop cover
        // both sides of it.
        for (int k = 0; k < 300; ++k) f = std::nextafter(f, 0.0f);
        for (int k = 0; k < 600; ++k, f = std::nextafter(f, 1e30f)) values.push_back(f);
    }
    // Singles of every class: random bit patterns over every exponent (subnormals and the
    // largest included), whole numbers around the seven-digit limit, halves.
    std::uint32_t single_bits = 0x2545F491u;
    for (int k = 0; k < 200000; ++k) {
        single_bits ^= single_bits << 13, single_bits ^= single_bits >> 17, single_bits ^= single_bits << 5;
        float f;
        // Copies the bits instead of converting the number, so every exponent can turn up.
        // Patterns that are infinity or NaN are dropped on the next line, as they have no digits
        // to compare.
        std::memcpy(&f, &single_bits, sizeof f);
        if (std::isfinite(f)) values.push_back(f);
    }
    for (const float f : {std::numeric_limits<float>::max(), std::numeric_limits<float>::min(),
                          std::numeric_limits<float>::denorm_min(), 16777216.0f, 16777215.0f, 8388608.5f})
        values.push_back(f);
    for (int k = -2000; k <= 2000; ++k) {
        values.push_back(k);
        values.push_back(k + 0.5);
        values.push_back(9999000.0 + k);
        // Steps of a thousandth from 9999997 to 10000001, across the point where seven digits stop
        // being enough and the text changes to an exponent.
        values.push_back(9999999.0 + k / 1000.0);
    }
    for (const double v : values) {
        for (const double w : {v, -v}) {
            ASSERT_EQ(basic::CStr(w), C_Library_Number(w, 15)) << w;
            const auto f = static_cast<float>(w);
            // A double such as 1.7976931348623157e308 has no finite float, so it is compared at
            // fifteen digits and not at seven.
            if (!std::isfinite(f)) continue;
            const std::string text = C_Library_Number(f, 7);
            ASSERT_EQ(basic::CStr(f), text) << f;
            // Str has to be the CStr text with a blank in front unless it starts with a minus
            // sign.
            ASSERT_EQ(basic::Str(f), text[0] == '-' ? text : " " + text) << f;
        }
    }
}

TEST(Val, LeadingNumber) {
    // Blanks, tabs and line ends are skipped even inside the number, so " 1 2" is 12, and reading
    // stops at the first character that does not fit: "1,234" is 1. An exponent without digits is
    // left out, so "1E+" is 1. Hexadecimal up to FFFF is read as a signed 16-bit number, &H8000
    // being 32768 - 65536 = -32768; larger ones are read as signed 32-bit, so &H10000 is 65536 and
    // &HFFFFFFFF is -1.
    const struct {
        const char* text;
        double expected;
    } cases[] = {
        {"12abc", 12},       {"abc", 0},         {"", 0},
        {"  42", 42},        {" 1 2", 12},       {"\t1\n2 .5", 12.5},
        {"-.25", -0.25},     {"+7", 7},          {"- 3", -3},
        {".5", 0.5},         {"5.", 5},          {"1,234", 1},
        {"1.2.3", 1.2},      {"1E3", 1000},      {"1e-2x", 0.01},
        {"2D2", 200},        {"1E", 1},          {"1E+", 1},
        {" 1.234567E+08", 123456700},            {"&H1F", 31},
        {"&hff", 255},       {"&HFFFF", -1},     {"&H8000", -32768},
        {"&H10000", 65536},  {"&HFFFFFFFF", -1}, {"&O17", 15},
        {"&H", 0},           {"-", 0},           {".", 0},
        {"45.5度へ変換", 45.5}, {"25%", 25},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(basic::Val(c.text), c.expected) << '"' << c.text << '"';
}

TEST(Val, OutOfRangeIsOverflow) {
    EXPECT_THROW(basic::Val("1E400"), basic::Overflow);
    // This needs 33 bits, one more than the widest hexadecimal number taken.
    EXPECT_THROW(basic::Val("&H100000000"), basic::Overflow);
    // Too small is not an overflow: the value becomes zero and nothing is thrown.
    EXPECT_DOUBLE_EQ(basic::Val("1E-400"), 0.0);
    // Val_Or returns its second argument where Val would throw. A text that merely has letters
    // after the number, as in the last case, still gives the number.
    EXPECT_DOUBLE_EQ(basic::Val_Or("1E400", -7), -7);
    EXPECT_DOUBLE_EQ(basic::Val_Or("&H100000000", 0), 0);
    EXPECT_DOUBLE_EQ(basic::Val_Or(" 12abc", -7), 12);
}

// A number typed into a Single field reads as the largest Single of its sign when it is too
// large for one, never as infinity; infinity and NaN computed elsewhere stay what they are.
TEST(Val_Single, TooLargeForASingleIsTheLargest) {
    constexpr float largest = std::numeric_limits<float>::max();
    const struct {
        const char* text;
        float expected;
    } cases[] = {
        {"1e39", largest},          {"-1e39", -largest},      {"3.4e38", 3.4e38f},
        {"3.4028236e38", largest},  {"1.5", 1.5f},            {"", 0.0f},
        {"99999999999999999999999999999999999999999999999999999999999999999999999999999999", largest},
    };
    for (const auto& c : cases) EXPECT_EQ(basic::Val_Single(c.text), c.expected) << '"' << c.text << '"';
    // 300 nines are just under 1e300, which a double can hold, so the value is cut to the largest
    // Single. 1E400 below does not fit a double either and still throws.
    EXPECT_EQ(basic::Val_Single(std::string(300, '9')), largest);
    EXPECT_THROW(basic::Val_Single("1E400"), basic::Overflow);
    EXPECT_EQ(basic::Sng(-1e300), -largest);
    EXPECT_EQ(basic::Sng(std::numeric_limits<double>::infinity()), std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(basic::Sng(std::nan(""))));
}

TEST(CDbl, WholeTextMustBeANumber) {
    // Commas are accepted between and after digits, unlike in Val, so "1,234." is 1234, but not in
    // front: ",5" is among the refused texts below.
    const struct {
        const char* text;
        double expected;
    } good[] = {
        {"12", 12},           {"  -1.5\t", -1.5}, {"1,234.", 1234}, {"1,234,567.25", 1234567.25},
        {".", 0},             {"+.5", 0.5},       {"2E3", 2000},    {"1.5d-1", 0.15},
        {"&H1F", 31},         {"&o17", 15},       {"&HFFFF", -1},   {"0", 0},
    };
    for (const auto& c : good) EXPECT_DOUBLE_EQ(basic::CDbl(c.text), c.expected) << '"' << c.text << '"';
    // Val reads a number from several of these, 12 from "12abc" and 1 from "1E"; CDbl must refuse
    // them with Type_Mismatch, which is kept apart from the Overflow for a number that is too
    // large.
    for (const char* bad : {"", "   ", "12abc", "abc", ",5", "1 2", "1E", "1E+", "-", "&H", "&HG", "& H1", "1.2.3"})
        EXPECT_THROW(basic::CDbl(bad), basic::Type_Mismatch) << '"' << bad << '"';
    EXPECT_THROW(basic::CDbl("1E999"), basic::Overflow);
}

TEST(Conversions, CIntRoundsHalfToEven) {
    // A half goes to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. The range is checked
    // after rounding: -32768.5 becomes -32768 and is accepted.
    const struct {
        double value;
        int expected;
    } cases[] = {
        {2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {0.5, 0}, {1.5, 2}, {2.4999, 2},
        {2.5001, 3}, {32767.4, 32767}, {-32768.5, -32768}, {-0.4, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(basic::CInt(c.value), c.expected) << c.value;
    // 32767.5 would round to 32768, one past the 16-bit limit, though 32767.4 above is fine. NaN
    // and infinity count as overflow too.
    for (double bad : {32767.5, 40000.0, -32768.6, std::numeric_limits<double>::quiet_NaN(),
                       std::numeric_limits<double>::infinity()})
        EXPECT_THROW(basic::CInt(bad), basic::Overflow) << bad;
}

TEST(Conversions, CLngRoundsHalfToEven) {
    EXPECT_EQ(basic::CLng(2.5), 2);
    EXPECT_EQ(basic::CLng(-1000000.5), -1000000);
    // The same rule at the 32-bit limits: .4 rounds back into range, while .5 goes to the even
    // 2147483648 and throws.
    EXPECT_EQ(basic::CLng(2147483647.4), 2147483647);
    EXPECT_EQ(basic::CLng(-2147483648.0), std::numeric_limits<std::int32_t>::min());
    EXPECT_THROW(basic::CLng(2147483647.5), basic::Overflow);
    EXPECT_THROW(basic::CLng(-2147483649.0), basic::Overflow);
}

TEST(Conversions, IntFloorsFixTruncates) {
    EXPECT_EQ(basic::Int(2.7), 2.0);
    // Int goes down to the next whole number and Fix goes towards zero, so they differ for
    // negative numbers: Int(-2.3) is -3, while Fix(-2.7) is -2.
    EXPECT_EQ(basic::Int(-2.3), -3.0);
    EXPECT_EQ(basic::Int(-2.3f), -3.0f);
    EXPECT_EQ(basic::Fix(-2.7), -2.0);
    EXPECT_EQ(basic::Fix(2.7f), 2.0f);
    EXPECT_EQ(basic::Int(-0.0), 0.0);
}

}  // namespace
