#include "core/model/box_number.h"

#include <cmath>
#include <optional>


namespace {

bool Ascii(char c) { return static_cast<unsigned char>(c) < 0x80; }
bool Ascii_Letter_Or_Digit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Whether the text starts with a number as Val reads one: blanks, a sign, a point, then a
// digit; or a "&H" / "&O" literal.
bool Starts_With_Number(std::string_view text) {
    std::size_t i = 0;
    auto skip = [&] {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r')) ++i;
    };
    skip();
    if (i < text.size() && text[i] == '&') return true;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    skip();
    if (i < text.size() && text[i] == '.') ++i;
    skip();
    return i < text.size() && text[i] >= '0' && text[i] <= '9';
}

bool Blank(std::string_view text) { return text.find_first_not_of(" \t\r\n") == std::string_view::npos; }

// The value of the text when it is a number inside the range; an empty box reads as 0.
std::optional<double> In_Range(std::string_view text, const Box_Range& range) {
    if (!Blank(text) && !Starts_With_Number(text)) return std::nullopt;
    double value;
    try {
        value = basic::Val(text);
    } catch (const basic::Overflow&) {
        return std::nullopt;
    }
    // Compared as the Single the box's value is kept as, as the range is given: "0.1" lies
    // within a range from 0.1 although the Double 0.1 lies below the Single 0.1.
    const float kept = static_cast<float>(value);
    if (!(kept >= range.low && kept <= range.high)) return std::nullopt;
    return value;
}

}  // namespace

std::string Box_Caption(std::string_view name) {
    std::size_t first = 0;
    // A text or combo box's type prefix goes where a Japanese character follows it: "Text丈",
    // "Txt_名称", "Cmb羽巾".
    for (std::string_view type : {"Combo", "Text", "Txt", "Cmb"})
        if (name.starts_with(type)) {
            std::size_t rest = type.size();
            if (rest < name.size() && name[rest] == '_') ++rest;
            if (rest < name.size() && !Ascii(name[rest])) first = rest;
            break;
        }
    if (first == 0) {
        while (first < name.size() && (name[first] == 'c' || name[first] == 'C' || name[first] == '_')) ++first;
        // Only a type prefix goes: "cB縫合線" loses its "c", "cmb幅" or "Com" keep theirs.
        if (first == name.size() || (Ascii(name[first]) && !(name[first] >= 'A' && name[first] <= 'Z') &&
                                     !(name[first] >= '0' && name[first] <= '9')))
            first = 0;
    }
    std::size_t last = name.size();
    const std::size_t bar = name.rfind('_');
    if (bar != std::string_view::npos && bar > first && bar + 1 < name.size()) {
        bool suffix = true;
        for (std::size_t i = bar + 1; i < name.size(); ++i) suffix = suffix && Ascii_Letter_Or_Digit(name[i]);
        if (suffix) last = bar;
    }
    return std::string(name.substr(first, last - first));
}

float Box_Value(std::string_view text, std::string_view member_name, const Box_Range& range) {
    return static_cast<float>(Box_Double(text, member_name, range));
}

double Box_Double(std::string_view text, std::string_view member_name, const Box_Range& range) {
    if (const std::optional<double> value = In_Range(text, range)) return *value;
    if (!range.message.empty()) throw basic::Box_Refused(std::string(range.message));
    if (!Blank(text) && !Starts_With_Number(text)) throw basic::Box_Refused(Box_Not_A_Number(member_name));
    throw basic::Box_Refused("        " + Box_Caption(member_name) + " は [ " + basic::Plain_Number(range.low) + "～" +
                             basic::Plain_Number(range.high) + " ] の範囲内でお使い下さい。");
}

std::string Box_Not_A_Number(std::string_view member_name) {
    return "        " + Box_Caption(member_name) + " には数値を入力して下さい。";
}

float Stored_Value(std::string_view text, const Box_Range& range) {
    return static_cast<float>(In_Range(text, range).value_or(0.0));
}
