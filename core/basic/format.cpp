// Format of numbers with digit patterns and of dates and times.
#include "core/basic/basic.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace basic {
namespace {

// A pattern split into its parts by Parse: "#,##0.0#" gives int_min 1, grouping, dec_min 1 and
// dec_max 2.
struct Number_Pattern {
    std::string prefix;       // literal characters before the first digit place
    std::string suffix;       // literal characters after the last digit place
    int int_min = 0;          // "0" places before the point: digits always shown
    int dec_max = 0;          // digit places after the point
    int dec_min = 0;          // places after the point up to the last "0": always shown
    bool point = false;
    bool grouping = false;    // a "," among the places before the point
};

bool Is_Place(char c) { return c == '#' || c == '0' || c == ',' || c == '.'; }

// The places run from the first place character to the last; text outside that run is kept as
// prefix and suffix, while any other character within it is dropped. A pattern without a place
// goes whole into the prefix.
Number_Pattern Parse(std::string_view pattern) {
    Number_Pattern p;
    std::size_t first = 0;
    while (first < pattern.size() && !Is_Place(pattern[first])) ++first;
    std::size_t last = pattern.size();
    while (last > first && !Is_Place(pattern[last - 1])) --last;
    p.prefix = std::string(pattern.substr(0, first));
    p.suffix = std::string(pattern.substr(last));
    int after_point = 0;
    for (std::size_t i = first; i < last; ++i) {
        const char c = pattern[i];
        if (c == '.') {
            if (!p.point) p.point = true;
            continue;
        }
        if (!p.point) {
            if (c == '0') ++p.int_min;
            if (c == ',') p.grouping = true;
        } else if (c == '#' || c == '0') {
            ++after_point;
            // The count so far, not the number of zeros: in ".0#0#" the second "0" is the third
            // place, so dec_min is 3 and dec_max 4.
            if (c == '0') p.dec_min = after_point;
        }
    }
    p.dec_max = after_point;
    return p;
}

// The magnitude as decimal digits of its form with `significant` digits, split at the point.
// Rounding works on these decimal digits, so 2.675 rounds to 2.68 as the written number suggests.
void Decimal_Digits(double magnitude, int significant, std::string& whole, std::string& fraction) {
    // Fifteen significant digits with point and exponent take some 21 characters, well within the
    // buffer.
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.*e", significant - 1, magnitude);
    std::string digits;
    const char* p = buf;
    // Stopping at the "e" leaves p where the exponent starts; the decimal point is skipped. The
    // magnitude must be finite, as the text of an infinity has no "e" to stop at.
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') digits.push_back(*p);
    const int exponent = std::atoi(p + 1);
    const int point = exponent + 1;  // digits before the decimal point
    const int n = static_cast<int>(digits.size());
    if (point <= 0) {
        whole.clear();
        // 0.00123 has exponent -3, so point is -2 and two zeros go before the digits "123...".
        fraction = std::string(static_cast<std::size_t>(-point), '0') + digits;
    } else if (point >= n) {
        // Zeros stand in for the places beyond the significant digits: 1E+20 at 15 digits has
        // point 21 and gets six of them.
        whole = digits + std::string(static_cast<std::size_t>(point - n), '0');
        fraction.clear();
    } else {
        whole = digits.substr(0, static_cast<std::size_t>(point));
        fraction = digits.substr(static_cast<std::size_t>(point));
    }
}

// Rounds whole.fraction to `decimals` places, half away from zero.
void Round_Digits(std::string& whole, std::string& fraction, int decimals) {
    const auto keep = static_cast<std::size_t>(decimals);
    if (fraction.size() <= keep) {
        fraction.append(keep - fraction.size(), '0');
        return;
    }
    // The first dropped digit alone decides, since the digits are a magnitude without sign.
    const bool up = fraction[keep] >= '5';
    fraction.resize(keep);
    if (!up) return;
    // Whole and fraction are joined so that a carry can cross the point: 9.996 to two places goes
    // from "999" to "000", gets a "1" in front, and splits again into "10" and "00".
    std::string all = whole + fraction;
    int i = static_cast<int>(all.size()) - 1;
    for (; i >= 0; --i) {
        if (all[static_cast<std::size_t>(i)] == '9') {
            all[static_cast<std::size_t>(i)] = '0';
        } else {
            ++all[static_cast<std::size_t>(i)];
            break;
        }
    }
    // Every digit was a 9, or there was none: 0.5 to no places leaves an empty text, which becomes
    // "1".
    if (i < 0) all.insert(all.begin(), '1');
    whole = all.substr(0, all.size() - keep);
    fraction = all.substr(all.size() - keep);
}

std::string Group_Thousands(const std::string& digits) {
    std::string out;
    const std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        // A comma goes where a multiple of three digits remains: "1234567" gets one before the 2
        // and one before the 5.
        if (i > 0 && (n - i) % 3 == 0) out.push_back(',');
        out.push_back(digits[i]);
    }
    return out;
}

std::string Two_Digits(int value) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", value);
    return buf;
}

// Only `text` is folded, and only its ASCII letters, so `token` must be in lower case. `pos` must
// not exceed the text's size, or the unsigned subtraction wraps.
bool Starts_With_Ignoring_Case(std::string_view text, std::size_t pos, std::string_view token) {
    if (text.size() - pos < token.size()) return false;
    for (std::size_t i = 0; i < token.size(); ++i) {
        char c = text[pos + i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != token[i]) return false;
    }
    return true;
}

std::string Format_Digits(double value, int significant, std::string_view pattern) {
    const Number_Pattern p = Parse(pattern);
    std::string whole;
    std::string fraction;
    Decimal_Digits(std::fabs(value), significant, whole, fraction);
    Round_Digits(whole, fraction, p.dec_max);

    const std::size_t nonzero = whole.find_first_not_of('0');
    // Leading zeros go first, so that "0" places alone decide how many are shown: 0.5 gives ".50"
    // with "#.00" and "0.50" with "0.00".
    whole = nonzero == std::string::npos ? std::string() : whole.substr(nonzero);
    if (static_cast<int>(whole.size()) < p.int_min)
        whole.insert(0, static_cast<std::size_t>(p.int_min) - whole.size(), '0');
    // Grouping comes after the padding, so padded zeros are grouped too: 5 with "0,000" gives
    // "0,005".
    if (p.grouping) whole = Group_Thousands(whole);
    while (static_cast<int>(fraction.size()) > p.dec_min && fraction.back() == '0') fraction.pop_back();

    std::string out = std::signbit(value) && value != 0.0 ? "-" : "";
    out += p.prefix;
    out += whole;
    // The point stays even when all decimals were trimmed: 5 with "0.##" gives "5.".
    if (p.point) out += "." + fraction;
    out += p.suffix;
    return out;
}

}  // namespace

std::string Format(double value, std::string_view pattern) {
    // Infinities and NaN have no digits to lay out, so they take CStr's text and the pattern is
    // ignored.
    if (!std::isfinite(value)) return CStr(value);
    return Format_Digits(value, 15, pattern);
}

std::string Format(float value, std::string_view pattern) {
    if (!std::isfinite(value)) return CStr(value);
    // Seven digits hide the tail a float shows once widened to double: 0.1f counts as 0.1000000.
    return Format_Digits(value, 7, pattern);
}

// Replaces each token with its field of `when` and copies the rest. Fields are not checked for
// range, and there is no way to quote a letter that is also a token.
std::string Format_Date(const std::tm& when, std::string_view pattern) {
    enum Field { Year4, Year2, Month, Day, Hour, Minute, Second };
    struct Token {
        std::string_view text;
        Field field;
        bool two_digits;
    };
    // Longer tokens first, so that "yyyy" is not read as two "yy".
    static constexpr Token tokens[] = {
        {"yyyy", Year4, false}, {"yy", Year2, true}, {"mm", Month, true},  {"m", Month, false},
        {"dd", Day, true},      {"d", Day, false},   {"hh", Hour, true},   {"h", Hour, false},
        {"nn", Minute, true},   {"n", Minute, false}, {"ss", Second, true}, {"s", Second, false},
    };
    std::string out;
    bool after_hour = false;  // "m" and "mm" after an hour token mean minutes
    std::size_t i = 0;
    while (i < pattern.size()) {
        const Token* found = nullptr;
        for (const Token& t : tokens)
            if (Starts_With_Ignoring_Case(pattern, i, t.text)) {
                found = &t;
                break;
            }
        if (!found) {
            // Copied byte by byte; a literal leaves after_hour alone, so the ":" in "hh:mm" does
            // not keep "mm" from meaning minutes.
            out.push_back(pattern[i++]);
            continue;
        }
        i += found->text.size();
        int value = 0;
        switch (found->field) {
            case Year4: value = when.tm_year + 1900; break;
            case Year2: value = (when.tm_year + 1900) % 100; break;
            case Month: value = after_hour ? when.tm_min : when.tm_mon + 1; break;
            case Day: value = when.tm_mday; break;
            case Hour: value = when.tm_hour; break;
            case Minute: value = when.tm_min; break;
            case Second: value = when.tm_sec; break;
        }
        out += found->two_digits ? Two_Digits(value) : std::to_string(value);
        // Holds for the next token only: in "hh:nn mm" the "nn" clears it and "mm" is the month.
        after_hour = found->field == Hour;
    }
    return out;
}

}  // namespace basic
