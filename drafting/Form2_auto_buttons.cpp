// The auto-drafting panel Frm_Auto作図: fifteen picture buttons and the dart-size combo. A
// press arms the canvas tool of its construction: it stores the construction's name, shows the
// guidance and sets the tool mode; the canvas branch of that mode takes the clicks. The border
// of a button is its only pressed feedback.
#include <array>
#include <string>

#include "app/layout_table.h"
#include "app/messages.h"
#include "app/modes.h"
#include "app/tool_state.h"
#include "commands/line_append.h"
#include "core/model/registers.h"
#include "drafting/Form2.h"
#include "garment/std_curve.h"
#include "render/line_render.h"

namespace {

constexpr int Msg_Dart = 208;
constexpr int Dart_Room = 1;

enum class Name_Kind { None, Std_Curve, Cmd, Tool };

struct Auto_Button {
    platform::Image Form2::*button;
    Name_Kind kind;
    const char* name;
    int guidance;        // message entry
    int room;            // lines the construction adds; 0 = the canvas branch checks
    bool reset;          // Rubber_On and Click_Step back to 0
    bool redraw;
    Tool_Mode_Id mode;
};

using K = Name_Kind;
const std::array<Auto_Button, 15> Auto_Buttons = {{
    {&Form2::ImgBA_0, K::Std_Curve, "丸付けBAH", 203, 1, true, true, Mode_Armhole_Curve},
    {&Form2::ImgFAH_0, K::Std_Curve, "丸付けFAH", 203, 1, true, true, Mode_Armhole_Curve},
    {&Form2::ImgBAH_02, K::Std_Curve, "平付けBAH", 204, 1, true, true, Mode_Armhole_Curve},
    {&Form2::ImgFAH_02, K::Std_Curve, "平付けFAH", 204, 1, true, true, Mode_Armhole_Curve},
    {&Form2::ImgB衿1, K::Std_Curve, "後衿ぐり", 201, 0, true, true, Mode_Std_Curve},
    {&Form2::ImgF衿1, K::Std_Curve, "前衿ぐり", 202, 0, true, true, Mode_Std_Curve},
    {&Form2::ImgB衿2, K::Std_Curve, "シャツ用後衿ぐり", 201, 0, true, true, Mode_Std_Curve},
    {&Form2::ImgF衿2, K::Std_Curve, "シャツ用前衿ぐり", 202, 10, true, true, Mode_Std_Curve},
    {&Form2::Imgフレアー上, K::Std_Curve, "ウエストカーブ", 212, 0, true, true, Mode_Std_Curve},
    {&Form2::Img裾カーブ, K::Std_Curve, "舟底カーブ", 206, 1, true, true, Mode_Std_Curve},
    {&Form2::Imgフレアー下, K::None, "", 213, 1, true, false, Mode_Hem_Flare},
    {&Form2::Imgパネルライン, K::None, "", 320, 0, false, false, Mode_Panel_Line},
    {&Form2::Imgシャツ衿, K::Cmd, "背の脇線作成", 306, 10, true, true, Mode_Arc3},
    {&Form2::Imgダーツ, K::Std_Curve, "ダーツ", 208, 4, true, true, Mode_Dart},
    {&Form2::Img袖山, K::Tool, "New袖メニュー", 190, 20, true, true, Mode_Auto_Generator},
}};

using layout::Off_Screen;

}  // namespace

void Form2::Wire_Auto_Buttons() {
    for (int k = 0; k < static_cast<int>(Auto_Buttons.size()); ++k) {
        platform::Image& button = this->*Auto_Buttons[k].button;
        button.MouseDown = [this, k](int, int, float, float) { Auto_Button_MouseDown(k); };
        button.MouseUp = [this, k](int, int, float, float) { Auto_Button_MouseUp(k); };
    }
    cダーツ.Click.Connect(this, &Form2::cダーツ_Click);
}

// Any mouse button arms the tool of button `Index` of the table.
void Form2::Auto_Button_MouseDown(int Index) {
    const Auto_Button& b = Auto_Buttons[Index];
    (this->*b.button).BorderStyle(1);
    if (b.room > 0 && !Layer_Room_Or_Refuse(Cur_Layer, b.room)) return;
    if (b.mode == Mode_Auto_Generator) Frm_Auto作図.Left(Off_Screen);  // its window takes the place
    switch (b.kind) {
    case K::Std_Curve: Std_Curve_Name = b.name; break;
    case K::Cmd: Cmd_Name = b.name; break;
    case K::Tool: Tool_Name = b.name; break;
    case K::None: break;
    }
    // The guidance is also the text the tool's refusal box shows (a line of the wrong kind).
    Msg_Text = Msg_Table[b.guidance];
    info.Text(Msg_Text);
    if (b.reset) {
        Rubber_On = 0;
        Click_Step = 0;
    }
    if (b.redraw) Redraw_All();
    Tool_Mode = b.mode;
}

void Form2::Auto_Button_MouseUp(int Index) { (this->*Auto_Buttons[Index].button).BorderStyle(0); }

// A size chosen in the combo starts the dart tool; its canvas branch reads the size.
void Form2::cダーツ_Click() {
    if (!Layer_Room_Or_Refuse(Cur_Layer, Dart_Room)) return;
    Std_Curve_Name = "ダーツ";
    Msg_Text = Msg_Table[Msg_Dart];
    info.Text(Msg_Text);
    Click_Step = 0;
    Tool_Mode = Mode_Dart;
}
