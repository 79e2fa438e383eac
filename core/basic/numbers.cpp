// Val, Str, CStr and the integer conversions of the original language.
#include "core/basic/basic.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace basic {
namespace {

bool Is_Skipped(char c) { return c == ' ' || c == '\t' || c == '\n'; }

int Digit_Value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 99;
}

// "&H" / "&O" literals: a value that fits 16 bits is taken as a signed Integer, one that fits
// 32 bits as a signed Long ("&HFFFF" is -1, "&H8000" is -32768, "&H10000" is 65536).
double Radix_Value(const std::string& s, std::size_t pos, int radix) {
    std::uint64_t value = 0;
    bool any = false;
    for (; pos < s.size(); ++pos) {
        const int d = Digit_Value(s[pos]);
        if (d >= radix) break;
        any = true;
        value = value * static_cast<std::uint64_t>(radix) + static_cast<std::uint64_t>(d);
        if (value > 0xFFFFFFFFull) throw Overflow();
    }
    if (!any) return 0.0;
    if (value <= 0xFFFFu) return static_cast<std::int16_t>(static_cast<std::uint16_t>(value));
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

// The general number format of the runtime: `digits` significant digits, plain digits while the
// decimal exponent lies in -5 < e < digits, exponent form ("1.234567E+08", "1E-05") beyond.
// Returns the text without the sign place and without the zero before the point.
std::string General(double value, int digits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Inf" : "Inf";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*G", digits, value);
    std::string text = buf;
    // Negative zero and values that round to zero print as a plain 0.
    if (text == "-0") text = "0";
    if (text.rfind("0.", 0) == 0) text.erase(0, 1);
    else if (text.rfind("-0.", 0) == 0) text.erase(1, 1);
    return text;
}

std::string With_Sign_Place(std::string text) {
    if (text.empty() || text[0] != '-') text.insert(text.begin(), ' ');
    return text;
}

}  // namespace

double Val(std::string_view text) {
    std::string s;
    s.reserve(text.size());
    for (char c : text)
        if (!Is_Skipped(c)) s.push_back(c);

    if (s.size() >= 2 && s[0] == '&') {
        const char kind = s[1];
        if (kind == 'H' || kind == 'h') return Radix_Value(s, 2, 16);
        if (kind == 'O' || kind == 'o') return Radix_Value(s, 2, 8);
        return Radix_Value(s, 1, 8);
    }

    // Longest leading part of the form [sign] digits [. digits] [E|D [sign] digits].
    std::size_t i = 0;
    std::string number;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) number.push_back(s[i++]);
    bool mantissa = false;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') { number.push_back(s[i++]); mantissa = true; }
    if (i < s.size() && s[i] == '.') {
        number.push_back(s[i++]);
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') { number.push_back(s[i++]); mantissa = true; }
    }
    if (!mantissa) return 0.0;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        std::size_t j = i + 1;
        std::string exponent = "E";
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) exponent.push_back(s[j++]);
        bool exp_digits = false;
        while (j < s.size() && s[j] >= '0' && s[j] <= '9') { exponent.push_back(s[j++]); exp_digits = true; }
        if (exp_digits) number += exponent;
    }
    const double value = std::strtod(number.c_str(), nullptr);
    // A value past the Double range is the runtime's overflow error; an underflow reads as 0.
    if (std::isinf(value)) throw Overflow();
    return value;
}

std::string CStr(float value) { return General(static_cast<double>(value), 7); }
std::string CStr(double value) { return General(value, 15); }

std::string Str(float value) { return With_Sign_Place(CStr(value)); }
std::string Str(double value) { return With_Sign_Place(CStr(value)); }
std::string Str(int value) { return With_Sign_Place(std::to_string(value)); }
std::string Str(long long value) { return With_Sign_Place(std::to_string(value)); }

double Int(double value) { return std::floor(value); }
float Int(float value) { return std::floor(value); }
double Fix(double value) { return std::trunc(value); }
float Fix(float value) { return std::trunc(value); }

std::int16_t CInt(double value) {
    const double r = std::nearbyint(value);  // the default rounding mode: half to even
    if (!(r >= -32768.0 && r <= 32767.0)) throw Overflow();
    return static_cast<std::int16_t>(r);
}

std::int32_t CLng(double value) {
    const double r = std::nearbyint(value);
    if (!(r >= -2147483648.0 && r <= 2147483647.0)) throw Overflow();
    return static_cast<std::int32_t>(r);
}

}  // namespace basic
