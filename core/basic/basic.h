// The original language's number and text semantics, which the drawing files, the settings
// file and every caption depend on byte for byte. Plain C++, no Qt.
#pragma once

#include <cstdint>
#include <concepts>
#include <ctime>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace basic {

// Raised where the original raises its overflow error (a conversion to a 16-bit Integer or a
// 32-bit Long outside its range). Callers that the original let trap the error catch it.
struct Overflow : std::runtime_error {
    Overflow() : std::runtime_error("overflow") {}
};

// Raised where the original raises its type-mismatch error: a text that is not a number
// converted strictly (CDbl).
struct Type_Mismatch : std::runtime_error {
    Type_Mismatch() : std::runtime_error("type mismatch") {}
};

// ---- numbers ----------------------------------------------------------------------------

// Numeric value of the leading number of a text: blanks, tabs and line feeds are skipped
// anywhere, "&H"/"&O" prefixes, an exponent (E or D), no thousands separators.
// "12abc" -> 12, "abc" -> 0, " 1 2" -> 12. "&H"/"&O" values that fit 16 bits read as a signed
// Integer ("&HFFFF" -> -1), those that fit 32 bits as a signed Long. A number past the range of
// a Double ("1E400", or a literal past 32 bits) raises Overflow, as in the original.
double Val(std::string_view text);
// Val for a text whose overflow is no error: `fallback` when Val raises Overflow.
double Val_Or(std::string_view text, double fallback);
// Val read into a Single field (Sng of Val): a value past the Single range reads as the
// largest Single of its sign ("1e39" -> 3.4028235E+38), never as infinity.
float Val_Single(std::string_view text);

// The value of a digit of any radix up to 16 ("0".."9", "a".."f", "A".."F"); 99 for any other
// character.
int Digit_Value(char c);

// Strict conversion of a whole text to a number: blanks and tabs around it, an optional sign,
// digits with "," thousands separators before the point, an optional point (a trailing point
// is fine: "1,234." -> 1234; a point alone is 0), an optional exponent, or "&H"/"&O" as for
// Val. Anything else, the empty text included, raises Type_Mismatch; a value past the Double
// range raises Overflow.
double CDbl(std::string_view text);

// Text form of a number: a leading blank for values >= 0, "-" otherwise, no 0 before the
// point (" .5", "-.25"), 7 significant digits for Single and 15 for Double. Plain digits
// while the decimal exponent e of the rounded value lies in -5 < e < 7 (Single) or 15 (Double),
// exponent form with at least two exponent digits otherwise: " 1234567", " 1.234567E+08",
// " 1E+15" (Double), " .0001", " 1E-05", "-1.23E-05". Negative zero prints as " 0".
std::string Str(float value);
std::string Str(double value);
// Room a number's text takes at most, its sign place included.
constexpr int Number_Text_Room = 32;
// Str's text of `value` written at `out`, which has room for Number_Text_Room characters;
// returns the end of the text.
char* Str_To(char* out, float value);
std::string Str(int value);
std::string Str(long long value);
// Other integer types (long, std::size_t, std::int16_t ...) print as their value.
template <std::integral T>
std::string Str(T value) {
    return Str(static_cast<long long>(value));
}

// The same text without the sign place (the number text "without a sign place": Trim of Str):
// "5", ".5", "-.5", "1.234567E+08".
std::string CStr(float value);
std::string CStr(double value);
// The text a number takes when it is put into a text box as a number: CStr with a zero before
// the point ("0.5", "-0.25", "1.041667"; 15 digits for Double: "0.949999999254942").
std::string Plain_Number(float value);
std::string Plain_Number(double value);

// Format with a numeric pattern of the kind "#,##0.00", "###0.00", "#,###,###.#####", "0.0",
// "0", "00": "0" a digit always shown, "#" a digit shown when significant, a "," before the
// point groups by thousands, a "." keeps the point even with no digits after it ("1,234.",
// "."); literal characters before and after the places are copied. Rounds the 15-digit decimal
// form of the value half away from zero (2.675 -> "2.68"); a negative value keeps its "-".
std::string Format(double value, std::string_view pattern);
// A Single is rounded from its own 7-digit decimal form (2.675! -> "2.68"), as it prints.
std::string Format(float value, std::string_view pattern);
template <std::integral T>
std::string Format(T value, std::string_view pattern) {
    return Format(static_cast<double>(value), pattern);
}

// Format of a date and time: "yyyy", "yy", "mm" (month, or minutes after "hh"/"h"), "m",
// "dd", "d", "hh", "h", "nn", "ss"; any other character is copied.
// Format_Date(t, "yy年mm月dd  hh時mm分") -> "26年12月12  02時23分".
std::string Format_Date(const std::tm& when, std::string_view pattern);

double Int(double value);    // floor
float Int(float value);
double Fix(double value);    // toward zero
float Fix(float value);

// Conversions with round half to even; out of range raises Overflow.
std::int16_t CInt(double value);
std::int32_t CLng(double value);

// Arithmetic in single precision where the original declares Single: round each result. A
// finite value past the Single range becomes the largest Single of its sign rather than
// infinity, so that no typed or computed number turns into a non-finite point; infinity and
// NaN stay what they are.
inline float Sng(double value) {
    constexpr float largest = std::numeric_limits<float>::max();
    constexpr double largest_double = std::numeric_limits<double>::max();
    if (value > largest && value <= largest_double) return largest;
    if (value < -largest && value >= -largest_double) return -largest;
    return static_cast<float>(value);
}

// ---- texts ------------------------------------------------------------------------------

std::string Trim(std::string_view text);   // strips blanks (U+0020) at both ends
std::string LTrim(std::string_view text);
std::string RTrim(std::string_view text);
std::string Space(int count);

// The lines of a text file as the original's line input reads them: CR LF, LF or CR ends a
// line, and a final line end adds no empty line.
std::vector<std::string> Text_Lines(std::string_view text);

// ---- CP932 --------------------------------------------------------------------------------
// In memory texts are UTF-8; the system code page (CP932) exists only in files and where a
// byte count matters. Conversion goes through iconv ("CP932"). Characters without a CP932
// form become "?"; undecodable bytes become U+FFFD.

std::string To_CP932(std::string_view utf8);
std::string From_CP932(std::string_view cp932);

// The text of a file written in UTF-8: what is valid is kept, each byte that does not belong
// to a valid sequence (stray, overlong, surrogate, cut short) becomes U+FFFD.
std::string From_UTF8(std::string_view bytes);

// The UTF-8 form of one code point (1 to 4 bytes).
std::string Utf8_Of(char32_t code);

// Length in bytes of the text's CP932 form (LenB of the system code page).
int LenB(std::string_view utf8);

// The CP932 bytes of a text cut to at most `width` bytes without splitting a double-byte
// character, then blank-padded to exactly `width` bytes (fixed-width record fields).
std::string Fixed_Field(std::string_view utf8, std::size_t width);
// The same field appended to `out`, without a text of its own on the way.
void Append_Fixed_Field(std::string& out, std::string_view utf8, std::size_t width);

// A fixed-width field read back: decoded from CP932 and trimmed of blanks (and NULs).
std::string Read_Field(std::string_view cp932);

// The UTF-8 text cut so that its CP932 form has at most `max_bytes` bytes, never splitting
// a character.
std::string Cut_To_Bytes(std::string_view utf8, std::size_t max_bytes);

}  // namespace basic
