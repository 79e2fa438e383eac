// The butting panel (back to the drawing before a marker layout, the line swap, the release of
// the connection repairs), the range panel's release, which merges the drawing set aside
// back in front of the range's lines, and the three plotter buttons.
#include <algorithm>
#include <string>

#include "app/file_menu.h"
#include "app/options.h"
#include "commands/line_edit.h"
#include "core/basic/basic.h"
#include "core/model/extents.h"
#include "app/layout_table.h"
#include "app/messages.h"
#include "app/modes.h"
#include "app/run_state.h"
#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "commands/parts_fixes.h"
#include "core/files/backup_file.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "core/model/working_states.h"
#include "drafting/Form2.h"
#include "drafting/menus/batch_parts.h"
#include "drafting/menus/file_commands.h"
#include "garment/F生地.h"
#include "output/print_state.h"
#include "platform/dialogs.h"
#include "render/draw_state.h"
#include "render/line_render.h"
#include "render/view.h"

namespace {

constexpr int Msg_Line_Swap = 169;
constexpr std::int16_t Fabric_Frame_Kind = 11;
constexpr float Roll_Allowance = 60000;   // 6 cm beyond the pattern's length
constexpr double Longest_Roll_Cm = 300;
constexpr std::int16_t Roll_Frame_Colour = 12;
constexpr float Roll_Frame_Group = 123456712;
const char* const Vertical_Only_Text = "     < 印刷へ進む >    縦向き（Velk）のマーキングのみ印刷できます。";
using layout::Off_Screen;
constexpr int Scratch_Layer = 0;
const char* const Capacity_Text = "内部線数が宣言数を超えています";
const char* const Unreadable_Text = "退避した図面を読み込めませんでした。";

}  // namespace

void Form2::Wire_Panels() {
    Com現状復帰.Click.Connect(this, &Form2::Com現状復帰_Click);
    Com印刷へ進む.Click.Connect(this, &Form2::Com印刷へ進む_Click);
    Com線入替.Click.Connect(this, &Form2::Com線入替_Click);
    Com繋がり解除.Click.Connect(this, &Form2::Com繋がり解除_Click);
    Com_Nwe範囲解除.Click.Connect(this, &Form2::Com_Nwe範囲解除_Click);
    Com_PLOT用LOAD.Click.Connect(this, &Form2::Com_PLOT用LOAD_Click);
    Com_PLOT用パーツ移動.Click.Connect(this, &Form2::Com_PLOT用パーツ移動_Click);
    Com_RS232C.Click.Connect(this, &Form2::Com_RS232C_Click);
}

void Form2::Com_PLOT用LOAD_Click() {
    File_Open_Dialog();
    Zoom_All();
    Storage_Box_Show();
    Store_Mode = 30;
}

void Form2::Com_PLOT用パーツ移動_Click() {
    Parts_View = -1;
    Fabric_Mode = 0;
    Cmd_Name = "Grup移動";
    Copy_Mode = 0;
    Tool_Mode = Mode_Group_Move;
}

void Form2::Com_RS232C_Click() { Menu_Serial_Plot(); }

void Form2::Com現状復帰_Click() {
    // The drawing the layout was made from, as the registry kept it; without a layout standing
    // (none was made in this run), the slot the layout parked. A missing or damaged slot would
    // empty the drawing or load half of it.
    const bool standing = Working_State_Standing(Marker_Layout_View) || Working_State_Kept(Marker_Layout_View);
    if (!standing && Backup_Whole_Lines("BackUp2") < 0) {
        platform::MsgBox(Unreadable_Text);
        return;
    }
    Roll_Print = 0;
    Com印刷へ進む.Left(Off_Screen);
    Frm突合せ.Visible(false);
    if (!Marker_Layout_Put_Back()) {
        Backup_Name = "BackUp2";
        Backup_Load();
    }
    Chec点捕.Value(1);
    Fabric_Mode = 0;
    Colour_Mode = "通常";
    Parts_View = 0;
    Zoom_All();
    Menu_Kind = 1;
    Menu_main();
}

void Form2::Com印刷へ進む_Click() {
    int frame = 0;
    for (int i = 1; i <= std::min<int>(Line_Count[1], Line_Capacity); ++i)
        if (Line_Attr[1][i][2] == Fabric_Frame_Kind) frame = i;
    auto& xs = Line_X[1][frame];
    auto& ys = Line_Y[1][frame];
    // A horizontal layout's frame runs its width along Y: stretching its points 2 and 3 would
    // bend it away from the parts and cut nothing, so it is left as it is.
    if (frame > 0 && xs[1] == xs[4]) {
        info.Text(Vertical_Only_Text);
        return;
    }
    Com印刷へ進む.Left(Off_Screen);
    if (frame == 0) {
        Redraw_All();
        return;
    }
    Cmb印刷用紙.Text("ユーザー定義");
    Extents box;
    for (int i = 1; i <= std::min<int>(Line_Count[1], Line_Capacity); ++i)
        if (i != frame) box.Add_Line(1, i);
    const float height = box.Empty() ? 0 : box.max_y - box.min_y;
    const double length = std::min(basic::Int(static_cast<double>((height + Roll_Allowance) / Units_Per_Cm)), Longest_Roll_Cm);
    Text横寸法1.Text(basic::Trim(basic::Str(basic::Int(static_cast<double>((xs[4] - xs[1]) / Units_Per_Cm)))));
    Text縦寸法1.Text(basic::Trim(basic::Str(length)));
    Option_Apply();
    ys[2] = ys[1] + static_cast<float>(length) * Units_Per_Cm;
    ys[3] = ys[2];
    Line_Attr[1][frame][0] = Roll_Frame_Colour;
    for (int slot = 1; slot <= 6; ++slot) Line_Attr[1][frame][slot] = 0;
    Line_Group[1][frame] = Roll_Frame_Group;
    Line_Name[1][frame] = std::string(Line_Name_Width, ' ');
    Cur_Layer = 1;
    Cur_Line = static_cast<std::int16_t>(frame);
    Select_Lines_In_Rect();
    Redraw_All();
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
    Working_State_Closed(New_Range_View);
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
