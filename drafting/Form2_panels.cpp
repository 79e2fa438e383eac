// The butting panel (back to the drawing before a marker layout, the line swap, the release of
// the connection repairs) and the range panel's release, which merges the drawing set aside
// back in front of the range's lines.
#include "app/file_menu.h"
#include "app/layout_table.h"
#include "app/messages.h"
#include "app/startup.h"
#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "commands/parts_fixes.h"
#include "core/files/backup_file.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "drafting/canvas/modes.h"
#include "output/print_state.h"
#include "platform/dialogs.h"
#include "render/draw_state.h"
#include "render/line_render.h"
#include "render/view.h"

namespace {

constexpr int Msg_Line_Swap = 169;
using layout::Off_Screen;
constexpr int Scratch_Layer = 0;
const char* const Capacity_Text = "内部線数が宣言数を超えています";
const char* const Unreadable_Text = "退避した図面を読み込めませんでした。";

}  // namespace

void Form2::Wire_Panels() {
    Com現状復帰.Click.Connect(this, &Form2::Com現状復帰_Click);
    Com線入替.Click.Connect(this, &Form2::Com線入替_Click);
    Com繋がり解除.Click.Connect(this, &Form2::Com繋がり解除_Click);
    Com_Nwe範囲解除.Click.Connect(this, &Form2::Com_Nwe範囲解除_Click);
}

void Form2::Com現状復帰_Click() {
    // A missing or damaged slot would empty the drawing or load half of it.
    if (Backup_Whole_Lines("BackUp2") < 0) {
        platform::MsgBox(Unreadable_Text);
        return;
    }
    Roll_Print = 0;
    Com印刷へ進む.Left(Off_Screen);
    Frm突合せ.Visible(false);
    Backup_Name = "BackUp2";
    Backup_Load();
    Chec点捕.Value(1);
    Fabric_Mode = 0;
    Colour_Mode = "通常";
    Parts_View = 0;
    Zoom_All();
    Menu_Kind = 1;
    Menu_main();
}

void Form2::Com線入替_Click() {
    Info_Hilite();
    info.Text(Msg_Table[Msg_Line_Swap]);
    Tool_Mode = Mode_Line_Swap;
}

void Form2::Com繋がり解除_Click() {
    Link_Release();
    Frm突合せ.Visible(false);
    Cmd_Reset();
    Redraw_All();
    Menu_Kind = 1;
    Menu_main();
}

void Form2::Com_Nwe範囲解除_Click() {
    // The set-aside drawing is read before anything changes: a failed read or a merge beyond
    // the layer's capacity keeps the range and its panel.
    const int aside = Backup_Whole_Lines("BackUp3");
    if (aside < 0) {
        platform::MsgBox(Unreadable_Text);
        return;
    }
    const int range = Line_Count[1];
    if (aside + range > Line_Capacity) {
        platform::MsgBox(Capacity_Text);
        return;
    }
    Frm_New範囲.Visible(false);
    Undo_Push();
    Line_Count[Scratch_Layer] = static_cast<std::int16_t>(range);
    for (int k = 1; k <= range; ++k) Copy_Line(1, k, Scratch_Layer, k);
    Backup_Name = "BackUp3";
    Backup_Load();
    for (int k = 1; k <= range; ++k) {
        ++Line_Count[1];
        Copy_Line(Scratch_Layer, k, 1, Line_Count[1]);
    }
    Sel_Count = 0;
    Undo_Push();
    Zoom_All();
}
