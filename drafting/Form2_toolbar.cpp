// The left toolbar Pic7: 32 cells, 4 across and 8 down. A press opens or closes a panel, arms
// a tool, fits the view, steps the undo history, saves a dated copy or switches the canvas
// colours for a screen capture; moving over a cell shows its tooltip.
#include <algorithm>
#include <stdexcept>
#include <string>

#include "app/file_menu.h"
#include "app/layout_screen.h"
#include "app/layout_table.h"
#include "app/messages.h"
#include "app/modes.h"
#include "app/options.h"
#include "app/piece_placing.h"
#include "app/run_state.h"
#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "commands/canvas_registers.h"
#include "commands/line_append.h"
#include "core/basic/basic.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "drafting/layout.h"
#include "drafting/pad_press.h"
#include "library/collar_box.h"
#include "platform/dialogs.h"
#include "render/canvas.h"
#include "render/cmd_state.h"
#include "render/draw_state.h"
#include "render/line_render.h"
#include "render/phrases.h"
#include "render/sheet.h"
#include "render/view.h"

namespace {

using layout::Off_Screen;
constexpr int First_Measuring_Cell = 25;

// The tooltips of cells 1..32: a text, or a message entry read when shown.
struct Cell_Tip {
    const char* text;
    int entry;
};
const Cell_Tip Tips[33] = {
    {"", 0},
    {" 前画面欄 or 格納庫の表示切替え ", 0}, {" < 記号の記入 > ", 0}, {" < 自動作図コーナー > ", 0},
    {" < 衿の保管庫> ", 0}, {nullptr, 21}, {"< 基本画面 > ", 0}, {"< 全図形 > ", 0}, {nullptr, 200},
    {nullptr, 20}, {nullptr, 69}, {nullptr, 315}, {nullptr, 300}, {nullptr, 341}, {" < 画面移動 >", 0},
    {" < 画面キャプチャー用画面 > ", 0}, {" < オンマウスによる、図形や文字の確認が行えます > ", 0},
    {" < 戻る > ", 0}, {" < 進む > ", 0}, {" < テキスト・記入 >", 0}, {" < テキスト・編集 >", 0},
    {nullptr, 337}, {nullptr, 338}, {" < パーツ編集用メニューを表示 >", 0}, {" < DXF編集用メニューを表示 >", 0},
    {nullptr, 252}, {nullptr, 253}, {nullptr, 257}, {nullptr, 258}, {nullptr, 256}, {nullptr, 250},
    {nullptr, 254}, {nullptr, 255},
};

// The measuring cells 25..32: guidance entry and tool.
struct Measure_Cell {
    int entry;
    Tool_Mode_Id mode;
};
const Measure_Cell Measuring[8] = {
    {252, Mode_Measure_2Pt},     {253, Mode_Measure_On_Line}, {257, Mode_Measure_Diff},
    {258, Mode_Measure_Ratio},   {256, Mode_Measure_Pt_Line}, {250, Mode_Measure_XY},
    {254, Mode_Measure_Angle2},  {255, Mode_Measure_Angle3},
};

int Toolbar_Cell(float X, float Y) {
    int row = static_cast<int>(basic::Int(Y));
    if (row > 7) row = 0;
    return static_cast<int>(basic::Int(X)) + 1 + 4 * row;
}

bool View_Strip_On() { return basic::Val_Or(Options[34], 0) == 1; }

}  // namespace

namespace {

// The top of the panels that open below the guidance line (pixels), as the layout places them.
float Below_Guidance() {
    const layout::Screen_Layout& l = Small_Screen() ? layout::Small_Layout : layout::Large_Layout;
    for (const layout::Place& p : l.places)
        if (p.control == "Frmk_Box" && p.Top) return *p.Top;
    return 0;
}

}  // namespace

// The size table and the storage box open together in either order. The box keeps its place at
// the top left below the guidance line; the table lies over the canvas left of the strip where
// the drawn menus come up beside the panel column, so that it covers neither the column's
// toolbar and pads nor the menus, below the guidance line, and below the box where the box
// reaches that far across. Whichever of the two opens second places the table by this rule.
void Form2::Size_Table_Place() {
    constexpr float Gap = 4;
    const float left = Frm基地.Left() - Menus_Width() - Frm_DataBase.Width();
    float top = Below_Guidance();
    if (Frmk_Box.Visible() && left < Frmk_Box.Left() + Frmk_Box.Width())
        top = std::max(top, Frmk_Box.Top() + Frmk_Box.Height() + Gap);
    Frm_DataBase.Move(left, top);
    Frm_DataBase.ZOrder(0);
}

void Form2::Storage_Box_Show() {
    Frmk_Box.Visible(true);
    if (Frm_DataBase.Left() != Off_Screen) Size_Table_Place();
}

// Cell 1: the stamp palette or the storage box closes; with neither open the storage box opens.
void Form2::Toolbar_Storage_Box() {
    if (Frm_8.Left() == 0 || Frmk_Box.Visible()) {
        if (Frm_8.Left() == 0)
            Frm_8.Left(Off_Screen);
        else
            Frmk_Box.Visible(false);
        if (View_Strip_On()) {
            Frm画面戻る.Left(0);
            View_History_Draw();
        }
        return;
    }
    Frm画面戻る.Left(Off_Screen);
    Frm_衿1.Left(Off_Screen);
    Storage_Box_Show();
    Store_Mode = 30;
    TextK_Info.Text("Save to k.txt ");
}

// Cell 2: the stamp palette opens or closes.
void Form2::Toolbar_Stamps() {
    Frmk_Box.Visible(false);
    if (Frm_8.Left() == 0) {
        Frm_8.Left(Off_Screen);
        if (View_Strip_On()) {
            Frm画面戻る.Left(0);
            View_History_Draw();
        }
    } else {
        Frm_衿1.Left(Off_Screen);
        Frm_8.Left(0);
        Cmd_Name = "スタンプ";
        Stamp_Align = -1;
        Text_Column = 1;
    }
    Text5.Text("4.5");
}

// Cells 9 and 10: range selection touching (2) or inside (1) the dragged box.
void Form2::Toolbar_Range(int method, int entry) {
    if (Nothing_Drawn("    < 一括処理 >")) return;
    Cmd_Reset();
    Selection_Drop();
    Menu_State = "ボタン_pack";
    info.Text(Msg_Table[entry]);
    Tool_Mode = Mode_Box_Select;
    if (method == 1) Draw_Colour = 0;
    Sel_Method = static_cast<std::int16_t>(method);
    Copy_Mode = 0;
}

// Cells 6 and 7 after the fit: the typed values go with a selection; a command name reading
// as the number 0 redraws the main menu as a text list.
void Form2::Toolbar_Clear_Boxes() {
    if (Sel_Count >= 1) {
        Text1.Text("");
        Text2.Text("");
        Text度分秒.Text("");
    }
    double number = 0;
    try {
        number = basic::CDbl(Cmd_Name);
    } catch (const std::exception&) {
        return;  // a name that is not a number: nothing more
    }
    if (number == 0) {
        Menu_Kind = 2;
        Menu_main();
    }
}

// Cell 19: the text stamp panel, when the layer has room for one more line.
void Form2::Toolbar_Text_Panel() {
    if (!Layer_Room_Or_Refuse(Cur_Layer, 1)) return;
    Menu_Panels_Hide();
    Cmd_Name = "スタンプ";
    Box_X1 = Box_Y1 = Box_X2 = Box_Y2 = Box_X3 = Box_Y3 = Box_X4 = Box_Y4 = 0;
    TextData_Read();
    Frm_text.Left(0);
    Pic6.Visible(true);
    info.Text("       50文字を500行まで登録できます。");
    Lbl_txt.Caption("  < 現在登録件数 =" + basic::Str(Phrase_Count) + " >");
}

void Form2::Pic7_MouseDown(int, int, float X, float Y) {
    Menu_Panels_Hide();
    Pad_Press_Mark(Pic7, Pad_Cell_At(X, Y), 12);
    // The guidance of a piece that follows the mouse stays until a cell ends it.
    info.Text(Piece_Placing_Guided() ? Piece_Placing_Guidance : "");
    const int cell = Toolbar_Cell(X, Y);
    switch (cell) {
    case 1: Toolbar_Storage_Box(); break;
    case 2: Toolbar_Stamps(); break;
    case 3: Frm_Auto作図.Left(0); break;
    case 4:
        E_info2.BackColor(platform::RGB(64, 64, 64));
        Frm_衿1.Left(0);
        Collar_Store_Draw(Pic衿);
        E_Info.Text("Save to Eri.txt ");
        break;
    case 5:
        if (Nothing_Drawn("    < ズーム >")) break;
        Cmd_State_Save();
        Cmd_Reset();
        info.Text(Msg_Table[21]);
        Tool_Mode = Mode_Zoom_Box;
        Work_Int = 0;
        View_Reset_Cursor2();
        break;
    case 6:
        Zoom_All_Plain();
        Toolbar_Clear_Boxes();
        break;
    case 7:
        if (Line_Count[1] < 1)
            Zoom_All_Plain();
        else
            Zoom_All();
        Toolbar_Clear_Boxes();
        break;
    case 8:
        Zoom_All();
        info.Text(Msg_Table[200]);
        Tool_Mode = Mode_Real_Size;
        break;
    case 9: Toolbar_Range(2, 20); break;
    case 10: Toolbar_Range(1, 69); break;
    case 11:
        Sel_Count = 0;
        info.Text(Msg_Table[315]);
        Tool_Mode = Mode_Pick;
        Sel_Method = 3;
        Copy_Mode = 0;
        Pointer_Return();
        break;
    case 12:
        info.Text(Msg_Table[300]);
        Draw_Colour = Saved_Colour;
        Copy_Mode = 0;
        Focus_Canvas();
        Tool_Mode = Mode_Colour_Pick;
        Pointer_Return();
        break;
    case 13:
        info.Text(Msg_Table[341]);
        Tool_Name = "追加点より曲線を描き始める";
        Tool_Mode = Mode_Add_Point;
        Text1.Text("");
        Focus_Canvas();
        break;
    case 14:
        Cmd_State_Save();
        info.Text("        < 画面移動 >    図面を 左ボタン・ドラッグ で移動して下さい。");
        Sel_Count = 0;
        Tool_Mode = Mode_Pan;
        View_Reset_Cursor2();
        break;
    case 15:
        if (Work_Colour == 0) {
            pic9.BackColor(Palette_Colour(15));
            Work_Colour = 1;
            Fabric_Mode = 1;
        } else if (Work_Colour == 1) {
            Work_Colour = 2;
        } else if (Work_Colour == 2) {
            pic9.BackColor(Palette_Colour(Base_Colour));
            Work_Colour = 0;
            Fabric_Mode = 0;
        }
        Redraw_All();
        break;
    case 16:
        // The press position in cell units is taken as the model point to look at.
        Menu_Panels_Hide();
        // The navigator stands whole just left of the panel column, in front of the canvas and
        // under the guidance line, which stays whole to read while the navigator is open.
        FrM_Scoop.Move(Frm基地.Left() - FrM_Scoop.Width(), info.Top() + info.Height());
        FrM_Scoop.ZOrder(0);
        Pan_Scoop();
        OpZm3.Value(true);
        Work_Val = 200000;
        Geo_X1 = X - 200000;
        Geo_Y1 = Y - 150000;
        Geo_X2 = X + 200000;
        Geo_Y2 = Y + 150000;
        Zoom_Tool();
        break;
    case 17:
    case 18:
        if (Piece_Drop_For_Step()) {
            Menu_Kind = 1;
            Menu_main();
            break;
        }
        // Each step refuses with its own guidance at the end of the ring.
        Selection_Drop();
        if (cell == 17)
            Undo_Back();
        else
            Undo_Forward();
        break;
    case 19: Toolbar_Text_Panel(); break;
    case 20:
        Cmd_Name = "MouseMoveでテキストを読む";
        Menu_Panels_Hide();
        Text_Txt変更.Text("");
        Frm_Txt変更.Visible(true);
        info.Text(Msg_Table[139]);
        Tool_Mode = Mode_Text_Edit;
        Menu_Panel_Height();
        break;
    case 21:
        Parts_View = -1;
        Redraw_All();
        info.Text(Msg_Table[337]);
        Tool_Mode = Mode_Part_Capture;
        break;
    case 22:
        if (platform::MsgBox(Msg_Table[339], platform::vbYesNo + platform::vbInformation, "") == platform::vbYes)
            Dated_Save();
        Pic7.Cls();
        break;
    case 23:
        Lower_Block_Palette_Show(Pic_Pat);
        Pic_Pat.Visible(true);
        Parts_View = -1;
        Fabric_Mode = 0;
        Redraw_All();
        Text1.Text("");
        Focus_Canvas();
        break;
    case 24: Lower_Block_Palette_Show(Pic_DXF); break;
    default:
        if (cell < First_Measuring_Cell || cell > 32) break;
        info.Text(Msg_Table[Measuring[cell - First_Measuring_Cell].entry]);
        Tool_Mode = Measuring[cell - First_Measuring_Cell].mode;
        Cmd_Name = "測定グループ";
        Menu_State = "Menu出てません";
        Pointer_Return();
        break;
    }
}

void Form2::Pic7_MouseMove(int, int, float X, float Y) {
    const int cell = Toolbar_Cell(X, Y);
    if (cell < 1 || cell > 32) return;
    const Cell_Tip& tip = Tips[cell];
    Pic7.ToolTipText(tip.text ? std::string(tip.text) : Msg_Table[tip.entry]);
}

void Form2::Pic7_MouseUp(int, int, float, float) { Pic7.Cls(); }
