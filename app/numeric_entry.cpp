#include "app/numeric_entry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>
#include <vector>

#include "app/drafting_link.h"
#include "app/modes.h"
#include "app/options.h"
#include "app/tool_state.h"
#include "core/basic/basic.h"
#include "core/basic/shared_state.h"
#include "core/model/box_number.h"
#include "core/model/registers.h"
#include "platform/controls.h"
#include "render/caption.h"
#include "render/view.h"

double Angle_A, Angle_B, Dms_Seconds, Dms_Fraction;

namespace {

constexpr const char* Upper_Range_Text =
    "        上段入力ボックス は [ -360～1000 ] の範囲内でお使い下さい。）";
constexpr const char* Lower_Angle_Range_Text =
    "        下段入力ボックス は  [ 角度 -360～360 ] 以内の値でご利用下さい。";
constexpr const char* Lower_Range_Text =
    "        下段入力ボックス は [ -360～1000 ] 以内の値でご利用下さい。";
constexpr const char* Converted_Suffix = "度へ変換";
// The boxes' ranges, as their keys keep them, and their names in a refusal.
constexpr Box_Range Strip_Range{-360, 1000};
constexpr Box_Range Strip_Angle_Range{-360, 360};
constexpr std::string_view Lower_Box = "Text2";
constexpr std::string_view Upper_Name = "上段入力ボックス";
constexpr std::string_view Lower_Name = "下段入力ボックス";

void Numeric_Entry_Reset() { Angle_A = Angle_B = Dms_Seconds = Dms_Fraction = 0; }
const basic::Shared_State_Reset reset_numeric_entry{&Numeric_Entry_Reset};

// The characters of a UTF-8 text, one entry each (the boxes count positions in characters).
std::vector<std::string_view> Chars(std::string_view text) {
    std::vector<std::string_view> chars;
    for (std::size_t k = 0; k < text.size();) {
        std::size_t end = k + 1;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
        chars.push_back(text.substr(k, end - k));
        k = end;
    }
    return chars;
}

// Characters from..to - 1 (0-based) of a character list, joined.
std::string Join(const std::vector<std::string_view>& chars, std::size_t from, std::size_t to) {
    std::string out;
    for (std::size_t k = from; k < std::min(to, chars.size()); ++k) out.append(chars[k]);
    return out;
}

// Numeric value of a box's text; a number too large to read counts as out of every range.
double Value_Of(std::string_view text) {
    try {
        return basic::Val(text);
    } catch (const basic::Overflow&) {
        return std::numeric_limits<double>::infinity();
    }
}

bool Lower_Box_Holds_Angle() {
    switch (Tool_Mode) {
        case Mode_Move_Copy:
        case Mode_Line:
        case Mode_Group_Move:
        case Mode_Group_Rotate:
        case Mode_Rotate:
        case Mode_Point_Move:
            return true;
        default:
            return false;
    }
}

// Shows why the value was refused and empties its box.
void Refuse(const char* message, const char* box) {
    Msg_Text = message;
    Info_Msg();
    Drafting().Set_Text(box, "");
}

// The value of a strip box within `range`, 0 for a text whose leading number is 0 or that holds
// none; Box_Refused naming the box otherwise.
double Strip_Read(std::string_view box, const Box_Range& range) {
    const std::string text = Drafting().Text(box);
    if (Value_Of(text) == 0) return 0;
    return Box_Double(text, box == Lower_Box ? Lower_Name : Upper_Name, range);
}

}  // namespace

void Input_NumFilter(platform::TextBox& box, int& key) {
    if (key < 32) return;
    Input_KeyDot(box);
    const bool digit_or_point = (key >= '0' && key <= '9') || key == '.';
    if (!digit_or_point && !(key == '-' && box.SelStart() == 0)) key = 0;
    const std::string text = box.Text();   // the characters below point into it
    const auto chars = Chars(text);
    const std::size_t after = static_cast<std::size_t>(std::max(box.SelStart() + box.SelLength(), 0));
    if (after < chars.size() && chars[after] == "-") key = 0;
}

void Input_KeyDot(platform::TextBox& box) {
    const std::string text = box.Text();
    const std::size_t first = text.find('.');
    if (first != std::string::npos && text.find('.', first + 1) != std::string::npos) {
        // The point just typed stands before the caret; with the caret at the start there is
        // nothing to remove and the routine ends without the range check.
        const int caret = box.SelStart();
        if (caret < 1) return;
        box.SelStart(caret - 1);
        box.SelLength(1);
        box.SelText("");
    }
    Input_Range_Check();
}

void Input_Range_Check() {
    Drafting_Link& window = Drafting();
    // Both values are tested in single precision: 1000.00001 is 1000 and passes.
    const float upper = basic::Sng(Value_Of(window.Text("Text1")));
    if (upper != 0 && (upper < -360 || upper > 1000)) {
        Refuse(Upper_Range_Text, "Text1");
        Focus_Canvas();
    }

    const double lower_read = Value_Of(window.Text("Text2"));
    const float lower = basic::Sng(lower_read);
    if (lower == 0) return;
    if (Lower_Box_Holds_Angle()) {
        if (lower < -360 || lower > 360) {
            Refuse(Lower_Angle_Range_Text, "Text2");
            window.Set_Text("Text度分秒", "");
            Focus_Canvas2();
            return;
        }
        Angle_Deg = lower_read;
        Angle_To_DMS();
    } else if (lower < -360 || lower > 1000) {
        Refuse(Lower_Range_Text, "Text2");
        Focus_Canvas2();
    }
}

double Strip_Value(std::string_view box) {
    return Strip_Read(box, box == Lower_Box && Lower_Box_Holds_Angle() ? Strip_Angle_Range : Strip_Range);
}

float Strip_Length(std::string_view box) {
    // A length in the user's unit reaches as far as a line of the drawing can, however many
    // digits that takes (a line's length read back in millimetres).
    const float world = Unit_Factor > 0 ? World_Cm / Unit_Factor : World_Cm;
    Input_Raw = Strip_Read(box, {-world, world}) * Units_Per_Cm;
    Unit_To_Cm();
    return static_cast<float>(Input_Model);
}

void DMS_To_Deg() {
    const std::string text = Drafting().Text("Text度分秒");
    const auto chars = Chars(text);
    const auto dots = std::count(chars.begin(), chars.end(), ".");
    const auto first = std::find(chars.begin(), chars.end(), ".");
    if (first == chars.end()) return;
    const std::size_t p = static_cast<std::size_t>(first - chars.begin());  // 0-based
    DMS_Deg_Text = Join(chars, 0, p);

    // Exactly four characters (minutes and seconds) between the two points.
    if (dots != 2 || p + 5 >= chars.size() || chars[p + 5] != ".") return;
    DMS_Min_Text = Join(chars, p + 1, p + 3);
    DMS_Sec_Text = Join(chars, p + 3, p + 5);
    const std::string fraction = Join(chars, p + 5, chars.size());

    const double degrees = Value_Of(DMS_Deg_Text);
    const double minutes = Value_Of(DMS_Min_Text) / 60;
    const double seconds = Value_Of(DMS_Sec_Text) / 3600;
    const double part = Value_Of(fraction) / 3600;
    const double angle = degrees + minutes + seconds + part;
    if (!std::isfinite(angle)) return;
    Angle_A = degrees;
    Angle_B = minutes;
    Dms_Seconds = seconds;
    Dms_Fraction = part;
    Drafting().Set_Text("Text2", basic::Str(angle) + Converted_Suffix);
}
