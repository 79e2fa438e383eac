// Val, Str, CStr and the integer conversions of the original language.
#include "core/basic/basic.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace basic {

int Digit_Value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 99;
}

namespace {

bool Is_Skipped(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool Is_Digit(char c) { return c >= '0' && c <= '9'; }

// The leading "&H" (hex), "&O" or "&" (octal) literal of `s`, which starts with "&". A value that
// fits 16 bits is taken as a signed Integer, one that fits 32 bits as a signed Long ("&HFFFF" is
// -1, "&H8000" is -32768, "&H10000" is 65536). `end` is where the digits stop.
double Radix_Literal(std::string_view s, std::size_t& end, bool& any) {
    std::size_t pos = 1;
    int radix = 8;
    if (pos < s.size() && (s[pos] == 'H' || s[pos] == 'h')) {
        radix = 16;
        ++pos;
    } else if (pos < s.size() && (s[pos] == 'O' || s[pos] == 'o')) {
        ++pos;
    }
    std::uint64_t value = 0;
    any = false;
    for (; pos < s.size() && Digit_Value(s[pos]) < radix; ++pos) {
        any = true;
        value = value * static_cast<std::uint64_t>(radix) + static_cast<std::uint64_t>(Digit_Value(s[pos]));
        if (value > 0xFFFFFFFFull) throw Overflow();
    }
    end = pos;
    if (value <= 0xFFFFu) return static_cast<std::int16_t>(static_cast<std::uint16_t>(value));
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

// The longest leading decimal number of `s`: [sign] digits [. digits] [E|D [sign] digits], with
// "," allowed among the digits before the point when `commas`. An exponent letter without
// digits is not taken. Returns the value (Overflow past the Double range) and sets `end` and
// whether a digit was seen.
double Decimal_Literal(std::string_view s, bool commas, std::size_t& end, bool& digits) {
    std::string number;
    std::size_t i = 0;
    digits = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) number.push_back(s[i++]);
    for (; i < s.size(); ++i) {
        if (Is_Digit(s[i])) {
            number.push_back(s[i]);
            digits = true;
        } else if (!(commas && digits && s[i] == ',')) {
            break;
        }
    }
    if (i < s.size() && s[i] == '.') {
        number.push_back(s[i++]);
        for (; i < s.size() && Is_Digit(s[i]); ++i) {
            number.push_back(s[i]);
            digits = true;
        }
    }
    end = i;
    if (!digits) return 0.0;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        std::size_t j = i + 1;
        std::string exponent = "E";
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) exponent.push_back(s[j++]);
        const std::size_t exp_start = j;
        for (; j < s.size() && Is_Digit(s[j]); ++j) exponent.push_back(s[j]);
        if (j > exp_start) {
            number += exponent;
            end = j;
        }
    }
    const double value = std::strtod(number.c_str(), nullptr);
    if (std::isinf(value)) throw Overflow();
    return value;
}

constexpr double Powers_Of_Ten[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// "00" to "99", two characters each.
constexpr std::array<char, 200> Digit_Pairs = [] {
    std::array<char, 200> pairs{};
    for (int k = 0; k < 100; ++k) {
        pairs[static_cast<std::size_t>(2 * k)] = static_cast<char>('0' + k / 10);
        pairs[static_cast<std::size_t>(2 * k + 1)] = static_cast<char>('0' + k % 10);
    }
    return pairs;
}();

// The seven digits of 0 <= n < 10^7, leading zeros included, at d[0..6]: two by two from two
// halves, so that the divisions do not wait on each other one digit after the other.
void Seven_Digits(char* d, std::uint32_t n) {
    const std::uint32_t high = n / 10000, low = n % 10000;
    d[0] = static_cast<char>('0' + high / 100);
    std::memcpy(d + 1, &Digit_Pairs[2 * (high % 100)], 2);
    std::memcpy(d + 3, &Digit_Pairs[2 * (low / 100)], 2);
    std::memcpy(d + 5, &Digit_Pairs[2 * (low % 100)], 2);
}

// The digits of 0 <= n < 10^7 at `out`, no leading zeros ("0" for 0); returns their end. The
// text has room for eight characters, which are copied whole.
char* Whole_Digits(char* out, std::uint32_t n) {
    int count = 1;
    for (std::uint32_t limit = 10; count < 7 && n >= limit; limit *= 10) ++count;
    char digits[16] = {};
    Seven_Digits(digits, n);
    std::memcpy(out, digits + 7 - count, 8);
    return out + count;
}

// A whole number of at most seven digits, which both the integer and the rounded text share.
bool Is_Small_Whole(double value) {
    return std::fabs(value) < 1e7 && static_cast<double>(static_cast<std::int32_t>(value)) == value;
}

// printf's "%.7G" of a single-precision value from 1E-04 up to 1E+07 (not included), the form
// without an exponent and without its sign, written at `out` with no 0 before the point: the
// value times the power of ten that brings its seven digits before the point is exact in
// double precision (24 bits times at most 24), so rounding that to a whole number rounds as
// printf does, halfway cases to even (adding and taking away 2^52 rounds so in the default
// rounding mode, without a call to the library). Returns the end of the text, or null, with
// nothing written, for a value outside that range or one whose decade it misjudged.
char* Single_Plain(char* out, double value) {
    constexpr double Tenths[] = {1e-1, 1e-2, 1e-3, 1e-4};
    constexpr double Two_52 = 4503599627370496.0;
    const double a = std::fabs(value);
    if (!(a >= 1e-4 && a < 1e7)) return nullptr;
    int e = 6;
    while (e > -4 && a < (e >= 0 ? Powers_Of_Ten[e] : Tenths[-e - 1])) --e;
    double whole = (a * Powers_Of_Ten[6 - e] + Two_52) - Two_52;
    if (whole < 1e6 || whole > 1e7) return nullptr;
    if (whole == 1e7) {
        if (e == 6) return nullptr;
        ++e;
        whole = 1e6;
    }
    // The seven digits, copied in blocks of fixed size (the text has room for them and what
    // they leave past its end is of no account): before the point and after it, or after the
    // point and the zeros a value below 1 has there. Trailing zeros, and a point left last, go.
    char digits[16] = {};
    Seven_Digits(digits, static_cast<std::uint32_t>(whole));
    char* end;
    if (e >= 0) {
        std::memcpy(out, digits, 8);
        out[e + 1] = '.';
        std::memcpy(out + e + 2, digits + e + 1, 6);
        end = out + 8;
    } else {
        out[0] = '.';
        std::memcpy(out + 1, "000", 3);
        std::memcpy(out - e, digits, 8);
        end = out - e + 7;
    }
    while (end[-1] == '0') --end;
    if (end[-1] == '.') --end;
    return end;
}

// The general number format of the runtime, written at `out` (room for Number_Text_Room
// characters): `digits` significant digits, plain digits while the decimal exponent lies in
// -5 < e < digits, exponent form ("1.234567E+08", "1E-05") beyond. The text has no sign place
// and no zero before the point. Returns its end.
char* General_To(char* out, double value, int digits) {
    const auto put = [out](std::string_view text) {
        std::memcpy(out, text.data(), text.size());
        return out + text.size();
    };
    if (std::isnan(value)) return put("NaN");
    if (std::isinf(value)) return put(value < 0 ? "-Inf" : "Inf");
    char* const limit = out + Number_Text_Room;
    // A whole number of no more digits than shown prints as the integer it is (zero of either
    // sign as "0").
    if (std::fabs(value) < Powers_Of_Ten[digits] && value == std::trunc(value))
        return std::to_chars(out, limit, static_cast<long long>(value)).ptr;
    char* end = nullptr;
    if (digits == 7) {
        char* at = out;
        if (value < 0) *at++ = '-';
        end = Single_Plain(at, value);
    }
    if (!end) {
        // printf's "%.*G" without its cost: the same digits (to_chars follows printf's rules),
        // the exponent's letter in upper case.
        end = std::to_chars(out, limit, value, std::chars_format::general, digits).ptr;
        char* e = std::find(out, end, 'e');
        if (e != end) *e = 'E';
    }
    // Negative zero and values that round to zero print as a plain 0.
    if (end - out == 2 && out[0] == '-' && out[1] == '0') return put("0");
    char* zero = out[0] == '-' ? out + 1 : out;
    if (end - zero >= 2 && zero[0] == '0' && zero[1] == '.') {
        std::memmove(zero, zero + 1, static_cast<std::size_t>(end - zero - 1));
        --end;
    }
    return end;
}

std::string General(double value, int digits) {
    char text[Number_Text_Room];
    return std::string(text, General_To(text, value, digits));
}

// The text at [text, end) with its sign place: a blank before it unless it starts with "-".
char* With_Sign_Place(char* text, char* end) {
    if (text == end || text[0] != '-') {
        std::memmove(text + 1, text, static_cast<std::size_t>(end - text));
        *text = ' ';
        ++end;
    }
    return end;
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
    std::size_t end = 0;
    bool any = false;
    if (!s.empty() && s[0] == '&') return Radix_Literal(s, end, any);
    return Decimal_Literal(s, false, end, any);
}

double Val_Or(std::string_view text, double fallback) {
    try {
        return Val(text);
    } catch (const Overflow&) {
        return fallback;
    }
}

float Val_Single(std::string_view text) { return Sng(Val(text)); }

double CDbl(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) throw Type_Mismatch();
    const std::size_t last = text.find_last_not_of(" \t");
    const std::string_view body = text.substr(first, last - first + 1);
    std::size_t end = 0;
    bool any = false;
    // A point alone is the calculator's way of showing 0.
    if (body == "." || body == "-." || body == "+.") return 0.0;
    const double value = body[0] == '&' ? Radix_Literal(body, end, any) : Decimal_Literal(body, true, end, any);
    if (!any || end != body.size()) throw Type_Mismatch();
    return value;
}

std::string CStr(float value) { return General(static_cast<double>(value), 7); }
std::string CStr(double value) { return General(value, 15); }

namespace {
std::string With_Leading_Zero(std::string text) {
    if (text.starts_with('.')) return "0" + text;
    if (text.starts_with("-.")) return "-0" + text.substr(1);
    return text;
}
}  // namespace

std::string Plain_Number(float value) { return With_Leading_Zero(CStr(value)); }
std::string Plain_Number(double value) { return With_Leading_Zero(CStr(value)); }

// The sign place first, then the digits straight after it for the common values: a whole
// number of up to seven digits (the counts, most coordinates) and a value with an exponent
// from -4 to 6; the rest takes the general text and moves it behind its sign place.
char* Str_To(char* out, float value) {
    const double v = value;
    *out = v < 0 ? '-' : ' ';
    if (Is_Small_Whole(v)) return Whole_Digits(out + 1, static_cast<std::uint32_t>(std::fabs(v)));
    if (char* end = Single_Plain(out + 1, v)) return end;
    return With_Sign_Place(out, General_To(out, v, 7));
}

std::string Str(float value) {
    char text[Number_Text_Room];
    return std::string(text, Str_To(text, value));
}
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
