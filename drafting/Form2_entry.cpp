// The entry boxes of the input strip and the small boxes of the specification-sheet and
// text-change panels. Enter moves on through the tab order upper box -> lower box ->
// degrees-minutes-seconds box -> send box, emptying the next box first, while Input_Field
// (the keypads' target box) cycles 2 -> 3 -> 1. The key checks themselves are the numeric
// entry routines (app/numeric_entry.h).
#include "app/layout_table.h"
#include "app/numeric_entry.h"
#include "app/tool_state.h"
#include "core/model/registers.h"
#include "drafting/Form2.h"
#include "drafting/layout.h"
#include "platform/system.h"
#include "render/canvas.h"

namespace {

constexpr int Key_Enter = 13;
constexpr int Key_Paste = 22;   // Ctrl+V
using layout::Off_Screen;

}  // namespace

// Upper box white with black text, lower box black with white text, degrees-minutes-seconds
// box black with light grey text, send box dark grey with cyan text; the four follow each
// other in the tab order, which the Enter keys rely on.
void Form2::Design_Entry_Boxes() {
    Text1.BackColor(platform::vbWhite);
    Text1.ForeColor(platform::vbBlack);
    Text2.BackColor(platform::vbBlack);
    Text2.ForeColor(platform::vbWhite);
    Text度分秒.BackColor(platform::vbBlack);
    Text度分秒.ForeColor(platform::RGB(224, 224, 224));
    Text送る.BackColor(platform::RGB(64, 64, 64));
    Text送る.ForeColor(platform::vbCyan);
    Text1.TabIndex(0);
    Text2.TabIndex(1);
    Text度分秒.TabIndex(2);
    Text送る.TabIndex(3);
}

void Form2::Wire_Entry_Boxes() {
    Text1.MouseDown.Connect(this, &Form2::Text1_MouseDown);
    Text1.KeyPress.Connect(this, &Form2::Text1_KeyPress);
    Text1.KeyUp.Connect(this, &Form2::Text1_KeyUp);
    Text2.MouseDown.Connect(this, &Form2::Text2_MouseDown);
    Text2.KeyPress.Connect(this, &Form2::Text2_KeyPress);
    Text2.KeyUp.Connect(this, &Form2::Text2_KeyUp);
    Text度分秒.MouseDown.Connect(this, &Form2::Text度分秒_MouseDown);
    Text度分秒.KeyPress.Connect(this, &Form2::Text度分秒_KeyPress);
    Text度分秒.KeyUp.Connect(this, &Form2::Text度分秒_KeyUp);
    Text送る.MouseDown.Connect(this, &Form2::Text送る_MouseDown);
    Text_角度.MouseDown.Connect(this, &Form2::Text_角度_MouseDown);
    Text_線長.MouseDown.Connect(this, &Form2::Text_線長_MouseDown);
    Text4.KeyPress.Connect(this, &Form2::Text4_KeyPress);
}

void Form2::Text1_MouseDown(int, int, float, float) {
    Frm合印テキストのBase.Left(Off_Screen);
    Menu_Panels_Hide();
    Info_Hilite();
    Text1.BackColor(platform::vbWhite);
    Text1.Text("");
    Text送る.Text("");
    Input_Field = 1;
}

// The upper box has no key filter: a count, a factor or a percentage ("25%") is typed there.
void Form2::Text1_KeyPress(int& KeyAscii) {
    if (KeyAscii != Key_Enter) return;
    Text2.Text("");
    platform::SendKeys("{TAB}");
    KeyAscii = 0;
    Input_Field = 2;
}

void Form2::Text1_KeyUp(int&, int) { Input_KeyDot(Text1); }

void Form2::Text2_MouseDown(int, int, float, float) {
    Menu_Panels_Hide();
    Info_Hilite();
    Text2.Text("");
    Text度分秒.Text("");
    Input_Field = 2;
}

void Form2::Text2_KeyPress(int& KeyAscii) {
    if (KeyAscii == Key_Enter) {
        Text度分秒.Text("");
        platform::SendKeys("{TAB}");
        KeyAscii = 0;
        Input_Field = 3;
    }
    if (KeyAscii == Key_Paste) KeyAscii = 0;
    Input_NumFilter(Text2, KeyAscii);
}

void Form2::Text2_KeyUp(int&, int) { Input_KeyDot(Text2); }

void Form2::Text度分秒_MouseDown(int, int, float, float) {
    Info_Hilite();
    Text2.Text("");
    Text度分秒.Text("");
    Input_Field = 3;
}

void Form2::Text度分秒_KeyPress(int& KeyAscii) {
    if (KeyAscii != Key_Enter) return;
    Text1.Text("");
    platform::SendKeys("{TAB}");
    KeyAscii = 0;
    Input_Field = 1;
}

void Form2::Text度分秒_KeyUp(int&, int) { DMS_To_Deg(); }

// The next measurement starts a new running total.
void Form2::Text送る_MouseDown(int, int, float, float) {
    Text送る.Text("");
    Text1.Text("");
    Text2.Text("");
    Measure_Total = 0;
}

void Form2::Text_角度_MouseDown(int, int, float, float) {
    Text_角度.Text("");
    Tool_Mode = 0;
}

void Form2::Text_線長_MouseDown(int, int, float, float) {
    Len_Result = 0;
    Measure_Total = 0;
    Text_線長.Text("");
    Tool_Mode = 0;
}

void Form2::Text4_KeyPress(int&) { info.Text(" "); }
