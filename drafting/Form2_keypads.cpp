// The keypads beside the entry boxes, one copy for each screen layout, behaving alike: the
// fraction keypad (Pic12 / Pic12_2) puts a common fraction behind the whole part of a value,
// the numeric keypad (Pic13 / Pic13_2) types into the box that Input_Field names, and the
// input-strip keys (Pic18 / Pic18_2) send the measured value on, place it as a text, switch
// the measuring total between adding and subtracting, and quit. Keypad text skips the key
// checks of the entry boxes: those run on keys typed on the keyboard only.
#include <string>

#include "app/messages.h"
#include "app/modes.h"
#include "app/options.h"
#include "app/run_state.h"
#include "app/tool_state.h"
#include "commands/canvas_registers.h"
#include "core/basic/basic.h"
#include "core/model/registers.h"
#include "drafting/Form2.h"
#include "drafting/layout.h"
#include "drafting/pad_press.h"
#include "render/canvas.h"
#include "render/view.h"

namespace {

constexpr int Keypad_Columns = 3;
constexpr int Strip_Columns = 4;
constexpr int Keypad_Mark_Colour = 0;   // black
constexpr int Strip_Mark_Colour = 12;   // light red

// The text each fraction key adds, by cell number 1 .. 15 (entry 0 unused); cell 14 is the
// blank key.
constexpr const char* Fraction_Keys[] = {"",    ".1", ".6", ".15", ".2", ".7", ".25", ".3",
                                         ".8",  ".35", ".4", ".9", ".55", ".5", "", ".75"};
// The characters of the numeric keypad's cells 1 .. 11 (entry 0 unused).
constexpr const char* Numeric_Keys[] = {"", "7", "8", "9", "4", "5", "6", "1", "2", "3", "0", "."};
constexpr int Numeric_Clear = 12;
constexpr int Numeric_Percent = 13;
constexpr int Numeric_Minus = 14;
constexpr int Numeric_Enter = 15;

enum Strip_Key { Strip_Send = 1, Strip_Write = 2, Strip_Subtract = 3, Strip_Quit = 4 };

constexpr int Msg_Subtract_On = 131;
constexpr int Msg_Subtract_Off = 132;
constexpr int Msg_Sent = 133;
constexpr int Msg_Place_Value = 134;

// The value's whole part with the fraction key's text behind it. A negative value keeps its
// sign in front of the whole part of its magnitude (-12.3 with ".5" gives "-12.5"): rounding
// it down first would move it a whole unit away (-13.5).
std::string With_Fraction(const std::string& box, const char* fraction) {
    const double value = basic::Val(box);
    if (value < 0) return "-" + basic::CStr(basic::Int(-value)) + fraction;
    return basic::Str(basic::Int(value)) + fraction;
}

}  // namespace

void Form2::Wire_Keypads() {
    Pic12.MouseDown.Connect(this, &Form2::Pic12_MouseDown);
    Pic12_2.MouseDown.Connect(this, &Form2::Pic12_2_MouseDown);
    Pic13.MouseDown.Connect(this, &Form2::Pic13_MouseDown);
    Pic13_2.MouseDown.Connect(this, &Form2::Pic13_2_MouseDown);
    Pic18.MouseDown.Connect(this, &Form2::Pic18_MouseDown);
    Pic18_2.MouseDown.Connect(this, &Form2::Pic18_2_MouseDown);
    // Each release takes the press mark off its pad.
    for (platform::PictureBox* pad : {&Pic12, &Pic12_2, &Pic13, &Pic13_2, &Pic18, &Pic18_2})
        pad->MouseUp = [pad](int, int, float, float) { pad->Cls(); };
}

void Form2::Pic12_MouseDown(int, int, float X, float Y) { Fraction_Key_Press(Pic12, X, Y); }
void Form2::Pic12_2_MouseDown(int, int, float X, float Y) { Fraction_Key_Press(Pic12_2, X, Y); }
void Form2::Pic13_MouseDown(int, int, float X, float Y) { Numeric_Key_Press(Pic13, X, Y); }
void Form2::Pic13_2_MouseDown(int, int, float X, float Y) { Numeric_Key_Press(Pic13_2, X, Y); }
void Form2::Pic18_MouseDown(int, int, float X, float Y) { Strip_Key_Press(Pic18, X, Y); }
void Form2::Pic18_2_MouseDown(int, int, float X, float Y) { Strip_Key_Press(Pic18_2, X, Y); }

void Form2::Fraction_Key_Press(platform::PictureBox& pad, float X, float Y) {
    const Pad_Cell cell = Pad_Cell_At(X, Y);
    Pad_Press_Mark(pad, cell, Keypad_Mark_Colour);
    const int n = cell.column + 1 + Keypad_Columns * cell.row;
    info.Text(std::to_string(n));
    if (n < 1 || n >= static_cast<int>(std::size(Fraction_Keys))) return;
    const char* fraction = Fraction_Keys[n];

    // A lone minus sign becomes minus zero and the fraction, whichever box is the target.
    if (Text1.Text() == "-") {
        Text1.Text(std::string("-0") + fraction);
        return;
    }
    platform::TextBox* box = Input_Field == 1 ? &Text1 : Input_Field == 2 ? &Text2 : nullptr;
    if (box == nullptr) return;
    try {
        box->Text(With_Fraction(box->Text(), fraction));
    } catch (const basic::Overflow&) {
        // A value too large to read is left as it is.
    }
}

void Form2::Numeric_Key_Press(platform::PictureBox& pad, float X, float Y) {
    const Pad_Cell cell = Pad_Cell_At(X, Y);
    Pad_Press_Mark(pad, cell, Keypad_Mark_Colour);
    const int n = cell.column + 1 + Keypad_Columns * cell.row;
    info.Text(std::to_string(n));

    platform::TextBox* target = Input_Field == 1   ? &Text1
                                : Input_Field == 2 ? &Text2
                                : Input_Field == 3 ? &Text度分秒
                                                   : nullptr;
    if (n >= 1 && n < static_cast<int>(std::size(Numeric_Keys))) {
        if (target != nullptr) target->Text(target->Text() + Numeric_Keys[n]);
    } else if (n == Numeric_Clear) {
        if (Input_Field == 1) Text1.Text("");
        if (Input_Field == 2 || Input_Field == 3) Text2.Text("");
    } else if (n == Numeric_Percent) {
        if (Input_Field == 1) Text1.Text(Text1.Text() + "%");
    } else if (n == Numeric_Minus) {
        if (Input_Field == 1) Text1.Text("-");
        if (Input_Field == 2) Text2.Text("-");
    } else if (n == Numeric_Enter) {
        // The focus moves only while no key command runs (Focus_Canvas checks Key_Command).
        if (Input_Field == 2) {
            Input_Field = 1;
            Focus_Canvas();
        } else {
            Input_Field = 2;
            Focus_Canvas2();
        }
    }
}

void Form2::Strip_Key_Press(platform::PictureBox& pad, float X, float Y) {
    const Pad_Cell cell = Pad_Cell_At(X, Y);
    Pad_Press_Mark(pad, cell, Strip_Mark_Colour);
    const int n = cell.column + 1 + Strip_Columns * cell.row;
    info.Text(std::to_string(n));

    switch (n) {
        case Strip_Send: {
            if (Text送る.Text().empty()) Text送る.Text("0");
            Text1.Text(Text送る.Text());
            info.Text(Msg_Table[Msg_Sent]);
            double sent = 0;
            try {
                sent = basic::Val(Text送る.Text());
            } catch (const basic::Overflow&) {
                return;
            }
            // The calculator takes a measured value on as a number being entered.
            if (sent != 0) {
                電卓ラベル.Caption(Text送る.Text());
                Calc_Entry_State = "NUMS";
            }
            break;
        }
        case Strip_Write:
            if (Text送る.Text().empty()) Text送る.Text(Text1.Text());
            Text3.Text(Text送る.Text());
            info.Text(Msg_Table[Msg_Place_Value]);
            Cmd_Name = "text_回転";
            Text_Pending = -1;
            Line_Colour = 7;
            Tool_Mode = Mode_Text_Stamp;
            Menu_Panel_Height();
            break;
        case Strip_Subtract:
            if (Measure_Subtract == 0) {
                Measure_Subtract = 1;
                Text1.BackColor(Palette_Colour(12));
                Text1.ForeColor(Palette_Colour(15));
                info.Text(Msg_Table[Msg_Subtract_On]);
            } else {
                Measure_Subtract = 0;
                Text1.BackColor(Palette_Colour(0));
                Text1.ForeColor(Palette_Colour(15));
                info.Text(Msg_Table[Msg_Subtract_Off]);
            }
            Pointer_Return();
            break;
        case Strip_Quit:
            Quit_Program();
            break;
        default:
            break;
    }
}
