// The on-screen calculator of the drafting window: a display (電卓ラベル), a digit pad and an
// operator pad, one pair for each screen layout (Pic_電卓Key1 / Key2 small, Key11 / Key22
// large), behaving alike. Evaluation is strictly left to right with one pending operator and
// no precedence; the send key puts the display's value into the upper entry box.
//
// A display that cannot be read as a number (a measured length with its unit, copied in by
// the idle click) stops a press or a computation quietly where it is read, keeping what was
// set before; so does a digit typed behind a whole number sent without a point.
#include <cmath>
#include <iterator>
#include <string>
#include <variant>

#include "core/basic/basic.h"
#include "drafting/Form2.h"
#include "drafting/layout.h"
#include "drafting/pad_press.h"
#include "platform/dialogs.h"

namespace {

constexpr int Mark_Colour = 12;   // light red
constexpr int Digit_Columns = 3;
constexpr int Operator_Columns = 2;
constexpr int Digit_Zero_Cell = 10;
constexpr int Digit_Point_Cell = 11;
constexpr int Digit_Clear_Cell = 12;
constexpr int Percent_Key = 5;
constexpr int Send_Key = 6;       // left half of the send key; 7 is its right half
constexpr const char* Result_Pattern = "#,###,###.#####";
constexpr const char* Operator_Keys[] = {"+", "-", "X", "/", "="};

// The digit of cells 1 to 10 of the digit pad (7 8 9 / 4 5 6 / 1 2 3 / 0).
int Digit_Of(int cell) {
    if (cell == Digit_Zero_Cell) return 0;
    const int row = (cell - 1) / Digit_Columns;
    return 7 - Digit_Columns * row + (cell - 1) % Digit_Columns;
}

// Reads the display: thousands separators, a trailing point and blanks around are accepted;
// anything else raises Type_Mismatch.
double Display_Value(const std::string& text) { return basic::CDbl(text); }

double Operand_Value(const Form2::Calc_Value& operand) {
    if (const double* number = std::get_if<double>(&operand)) return *number;
    return Display_Value(std::get<std::string>(operand));
}

// Runs one press; an unreadable display ends it where it was read.
template <typename Step>
void Quietly(Step step) {
    try {
        step();
    } catch (const basic::Type_Mismatch&) {
    } catch (const basic::Overflow&) {
    }
}

}  // namespace

void Form2::Wire_Calculator() {
    Pic_電卓Key1.MouseDown.Connect(this, &Form2::Pic_電卓Key1_MouseDown);
    Pic_電卓Key11.MouseDown.Connect(this, &Form2::Pic_電卓Key11_MouseDown);
    Pic_電卓Key2.MouseDown.Connect(this, &Form2::Pic_電卓Key2_MouseDown);
    Pic_電卓Key22.MouseDown.Connect(this, &Form2::Pic_電卓Key22_MouseDown);
    // Each release shows the key picture clean again.
    for (platform::PictureBox* pad : {&Pic_電卓Key1, &Pic_電卓Key11, &Pic_電卓Key2, &Pic_電卓Key22})
        pad->MouseUp = [pad](int, int, float, float) { pad->Cls(); };
    電卓ラベル.MouseDown.Connect(this, &Form2::電卓ラベル_MouseDown);
    // Before the first key the display shows what a clear shows.
    電卓ラベル.Caption("0.");
}

void Form2::Pic_電卓Key1_MouseDown(int, int, float X, float Y) { Calc_Digit_Press(Pic_電卓Key1, X, Y); }
void Form2::Pic_電卓Key11_MouseDown(int, int, float X, float Y) { Calc_Digit_Press(Pic_電卓Key11, X, Y); }
void Form2::Pic_電卓Key2_MouseDown(int, int, float X, float Y) { Calc_Operator_Press(Pic_電卓Key2, X, Y); }
void Form2::Pic_電卓Key22_MouseDown(int, int, float X, float Y) { Calc_Operator_Press(Pic_電卓Key22, X, Y); }

// A press on the display clears as the C key does, leaving the guidance box and the menus.
void Form2::電卓ラベル_MouseDown(int, int, float, float) { Calc_Clear(); }

void Form2::Calc_Clear() {
    電卓ラベル.Caption("0.");
    Calc_Op1 = 0.0;
    Calc_Op2 = 0.0;
    Calc_Point_Typed = 0;
    Calc_Operand_Count = 0;
    Calc_Entry_State = "NONE";
    Calc_Pending_Op = " ";
}

void Form2::Calc_Digit_Press(platform::PictureBox& pad, float X, float Y) {
    Menu_Panels_Hide();
    const Pad_Cell cell = Pad_Cell_At(X, Y);
    Pad_Press_Mark(pad, cell, Mark_Colour);
    info.Text("");
    const int n = cell.column + 1 + Digit_Columns * cell.row;

    if (n >= 1 && n <= Digit_Zero_Cell) {
        const int d = Digit_Of(n);
        if (Calc_Entry_State != "NUMS") {
            電卓ラベル.Caption(".");
            Calc_Point_Typed = 0;
        }
        std::string display = 電卓ラベル.Caption();
        if (Calc_Point_Typed != 0) {
            display += std::to_string(d);
        } else {
            // The whole part grows in front of the point; a number without a point (sent
            // from the input strip) takes no digit.
            const std::size_t point = display.find('.');
            if (point == std::string::npos) return;
            display = display.substr(0, point) + std::to_string(d) + ".";
        }
        if (Calc_Entry_State == "NEG") display = "-" + display;
        電卓ラベル.Caption(display);
        Calc_Entry_State = "NUMS";
        if (d >= 1 && d <= 8) info.Text(std::to_string(d));
    } else if (n == Digit_Point_Cell) {
        if (Calc_Entry_State == "NEG")
            電卓ラベル.Caption("-0.");
        else if (Calc_Entry_State != "NUMS")
            電卓ラベル.Caption("0.");
        Calc_Point_Typed = -1;
        Calc_Entry_State = "NUMS";
        info.Text("カンマ");
    } else if (n == Digit_Clear_Cell) {
        Calc_Clear();
    }
}

void Form2::Calc_Operator_Press(platform::PictureBox& pad, float X, float Y) {
    const Pad_Cell cell = Pad_Cell_At(X, Y);
    Pad_Press_Mark(pad, cell, Mark_Colour);
    const int i = cell.column + Operator_Columns * cell.row;

    if (i >= 0 && i < static_cast<int>(std::size(Operator_Keys))) {
        Calc_Key_Op = Operator_Keys[i];
        電卓8888();
    } else if (i == Percent_Key) {
        info.Text(basic::Str(i) + "%" + basic::Str(i));
        Quietly([this] {
            電卓ラベル.Caption(basic::Str(Display_Value(電卓ラベル.Caption()) / 100));
            Calc_Entry_State = "Ops";
            Calc_Pending_Op = "%";
            ++Calc_Operand_Count;
            Calc_Point_Typed = -1;
        });
    } else if (i == Send_Key || i == Send_Key + 1) {
        if (i == Send_Key) info.Text(basic::Str(i) + "     " + basic::Str(i));
        Quietly([this] {
            Text送る.Text(basic::Plain_Number(Display_Value(電卓ラベル.Caption())));
            Text1.Text(Text送る.Text());
            Text2.Text("");
        });
    }
}

void Form2::電卓8888() {
    Quietly([this] {
        Calc_Readout_Copy = 電卓ラベル.Caption();
        if (Calc_Entry_State == "NUMS") ++Calc_Operand_Count;

        if (Calc_Operand_Count == 0) {
            // A minus as the first key starts a negative number.
            if (Calc_Key_Op == "-" && Calc_Entry_State != "NEG") {
                電卓ラベル.Caption("-" + 電卓ラベル.Caption());
                Calc_Entry_State = "NEG";
            }
        } else if (Calc_Operand_Count == 1) {
            Calc_Op1 = 電卓ラベル.Caption();
            // A minus right after an operator starts a negative second operand.
            if (Calc_Key_Op == "-" && Calc_Entry_State != "NUMS" && Calc_Pending_Op != "=") {
                電卓ラベル.Caption("-");
                Calc_Entry_State = "NEG";
            }
        } else if (Calc_Operand_Count == 2) {
            Calc_Op2 = Calc_Readout_Copy;
            double result = Operand_Value(Calc_Op1);
            const double second = Operand_Value(Calc_Op2);
            if (Calc_Pending_Op == "+") {
                result += second;
            } else if (Calc_Pending_Op == "-") {
                result -= second;
            } else if (Calc_Pending_Op == "X") {
                result *= second;
            } else if (Calc_Pending_Op == "/") {
                if (second == 0)
                    platform::MsgBox("ｾﾞﾛでは除算できません。", platform::vbExclamation, "電卓");
                else
                    result /= second;
            } else if (Calc_Pending_Op == "=") {
                result = second;
            } else if (Calc_Pending_Op == "%") {
                // The percent key has already divided the second operand by 100.
                result *= second;
            }
            // A result past the Double range is an overflow, which stops the press.
            if (!std::isfinite(result)) throw basic::Overflow();
            Calc_Op1 = result;
            電卓ラベル.Caption(basic::Format(result, Result_Pattern));
            Calc_Operand_Count = 1;
        }

        if (Calc_Entry_State != "NEG") {
            Calc_Entry_State = "OPS";
            Calc_Pending_Op = Calc_Key_Op;
        }
    });
}
