#include "generators/shirtcollar/F衿1.h"

#include <string_view>

#include "app/tool_state.h"
#include "core/basic/basic.h"
#include "core/model/box_number.h"
#include "core/model/registers.h"
#include "drafting/Form2.h"
#include "commands/measure_along.h"
#include "garment/collar_fit.h"

namespace {

constexpr int Frame_Colour = 12;  // light red
constexpr float Frame_Inset = 0.03f;
constexpr double Stand_To_Upper = 1.2, Upper_To_Wing = 1.8;  // cm the stand rule adds
constexpr float Angle_Step = 1, Shift_Step = 0.05f;
constexpr int Tool_Window = 4;

// The drafting routine of each preview type, by the command name the menu left.
struct Redraft_Row {
    std::string_view cmd_name;
    void (F衿1::*routine)();
};
constexpr Redraft_Row Redrafts[] = {
    {"1", &F衿1::衿_1},   {"4", &F衿1::衿_4},   {"5", &F衿1::衿_5},   {"7", &F衿1::衿_7},   {"9", &F衿1::衿_9},
    {"10", &F衿1::衿_10}, {"11", &F衿1::衿_11}, {"12", &F衿1::衿_12}, {"13", &F衿1::衿_13}, {"16", &F衿1::衿_16},
};

// A sum written back into a combo: formed in double precision, 15 significant digits at most.
std::string Sum_Text(const std::string& text, double step) {
    return basic::CStr(basic::Val(text) + step);
}

}  // namespace

F衿1::F衿1() : Piece_Registration(Registration_Copy::F衿1), Mark_Members(*this, false) {
    Name_Controls();
    Caption("Form4");
    BorderStyle(Tool_Window);
    Label1.Caption("左の欄より衿の形を選択してください。");
    Panel1.Caption("");
    Btn_上.Caption("↑");
    Btn_下.Caption("↓");
    Btn_羽角左.Caption("←");
    Btn_羽角右.Caption("→");
    Com_衿1実行.Caption("実　行");
    Com_衿1キャンセル.Caption("キャンセル");
    for (platform::ComboBox* box : {&Cmb上衿CB, &Cmb羽巾, &Cmb台衿CB, &Cmb一枚衿CB}) {
        box->BackColor(platform::vbBlack);
        box->ForeColor(platform::vbWhite);
    }
    Cmb一枚衿CB.BackColor(platform::vbBlue);
    Wire();
}

void F衿1::Wire() {
    Pic衿.MouseDown.Connect(this, &F衿1::Pic衿_MouseDown);
    Pic衿.MouseUp.Connect(this, &F衿1::Pic衿_MouseUp);
    Btn_上.Click.Connect(this, &F衿1::Btn_上_Click);
    Btn_下.Click.Connect(this, &F衿1::Btn_下_Click);
    Btn_羽角左.Click.Connect(this, &F衿1::Btn_羽角左_Click);
    Btn_羽角右.Click.Connect(this, &F衿1::Btn_羽角右_Click);
    Cmb台衿CB.Click.Connect(this, &F衿1::Cmb台衿CB_Click);
    for (platform::ComboBox* box : {&Cmb上衿CB, &Cmb羽巾, &Cmb一枚衿CB}) box->Click = [this] { 実行(); };
    Com_衿1実行.Click.Connect(this, &F衿1::Com_衿1実行_Click);
    Com_衿1キャンセル.Click.Connect(this, &F衿1::Com_衿1キャンセル_Click);
}

void F衿1::Form_Load() {
    Place_Controls();
    Fill_Lists();
    Load_Pictures();
    Cmb上衿CB.Text("4.0");
    Cmb羽巾.Text("6.5");
    Cmb台衿CB.Text("3.0");
    Cmb一枚衿CB.Text("8");
}

// The picked lengths come in model units and are turned into centimetres once per opening: a
// later activation (after another window was active) must not shrink them again.
void F衿1::Form_Open() {
    if (!lengths_in_cm_) {
        Gen_Len1 = Gen_Len1 / 10000;
        Gen_Len2 = Gen_Len2 / 10000;
        lengths_in_cm_ = true;
    }
    Panel1.Visible(false);
}

void F衿1::Pic衿_MouseDown(int, int, float X, float Y) {
    const int c = static_cast<int>(basic::Int(X)), r = static_cast<int>(basic::Int(Y));
    const int cell = c + 1 + 3 * r;
    Pic衿.DrawWidth(2);
    Pic衿.Line(static_cast<float>(c) + Frame_Inset, static_cast<float>(r) + Frame_Inset, static_cast<float>(c) + 1,
               static_cast<float>(r) + 1 - Frame_Inset, platform::QBColor(Frame_Colour), platform::Box);
    Gen_Wing_Len = Box_Value(Cmb羽巾);
    Upper_CB = Box_Value(Cmb上衿CB);
    Stand_CB = Box_Value(Cmb台衿CB);
    Panel1.Visible(true);
    Curve_Shift = 0;
    for (platform::Control* c : std::initializer_list<platform::Control*>{
             &Btn_上, &Btn_下, &Btn_羽角右, &Btn_羽角左, &Cmb上衿CB, &Cmb台衿CB, &Cmb一枚衿CB, &Cmb羽巾, &Img1, &Img4, &Img5,
             &Img7, &Img9, &Img10, &Img11, &Img12, &Img13_16})
        c->Visible(false);
    // A type handed over at once closes the window inside its drafting: nothing may follow.
    Cell_Setup(cell);
}

void F衿1::Pic衿_MouseUp(int, int, float, float) { Pic衿.Cls(); }

void F衿1::Btn_上_Click() {
    Curve_Shift -= Shift_Step;
    実行();
}

void F衿1::Btn_下_Click() {
    Curve_Shift += Shift_Step;
    実行();
}

void F衿1::Btn_羽角左_Click() {
    Gen_Wing_Angle -= Angle_Step;
    実行();
}

void F衿1::Btn_羽角右_Click() {
    Gen_Wing_Angle += Angle_Step;
    実行();
}

// Choosing a stand width sets the upper collar 1.2 cm and the fall 3 cm wider.
void F衿1::Cmb台衿CB_Click() {
    Cmb上衿CB.Text(Sum_Text(Cmb台衿CB.Text(), Stand_To_Upper));
    Cmb羽巾.Text(Sum_Text(Cmb上衿CB.Text(), Upper_To_Wing));
    実行();
}

void F衿1::Com_衿1実行_Click() { PackとOUT処理(Piece_Origin::Drafted, Drafted_Outlines); }

void F衿1::Com_衿1キャンセル_Click() { 終了(); }

void F衿1::実行() {
    for (const Redraft_Row& row : Redrafts)
        if (Cmd_Name == row.cmd_name) {
            (this->*row.routine)();
            return;
        }
}

void F衿1::ボタン表示1() {
    for (platform::Control* c : std::initializer_list<platform::Control*>{&Btn_羽角右, &Btn_羽角左, &Btn_上, &Btn_下,
                                                                        &Cmb上衿CB, &Cmb羽巾, &Cmb台衿CB})
        c->Visible(true);
}

void F衿1::Combo_Values_Read() {
    Upper_CB = Box_Value(Cmb上衿CB);
    Gen_Wing_Len = Box_Value(Cmb羽巾);
    Stand_CB = Box_Value(Cmb台衿CB);
    One_Piece_CB = Box_Value(Cmb一枚衿CB);
}

// Every unload runs the close; the close started from inside an unload under way does not
// unload again.
void F衿1::終了() {
    if (!closing_) Unload();
    Form2().Enabled(true);
}

void F衿1::Form_QueryUnload(int&, int) {
    closing_ = true;
    終了();
}

void F衿1::Close_Generator_Window() {
    Unload();
    Form2().Enabled(true);
}

class F衿1& F衿1() { return platform::Forms::Get<class F衿1>(); }
