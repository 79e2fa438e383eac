// The batch menu Pic一括Menu, which acts on the selection (Sel_List), and its text-alignment
// submenu Pic一括Sub1. Every click hides the drawn menus first; a row then closes the menu,
// deletes the selection, arms a tool that works on the selection, or aligns its texts.
#include <algorithm>

#include "app/file_ui.h"
#include "app/layout_table.h"
#include "app/menu_registers.h"
#include "app/menus.h"
#include "app/messages.h"
#include "app/modes.h"
#include "app/options.h"
#include "app/run_state.h"
#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "commands/canvas_registers.h"
#include "commands/groups.h"
#include "commands/line_edit.h"
#include "commands/parts_fixes.h"
#include "core/basic/paths.h"
#include "core/files/file_paths.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "drafting/layout.h"
#include "drafting/menus/batch_parts.h"
#include "drafting/menus/batch_store.h"
#include "drafting/menus/drawn_menus.h"
#include "drafting/menus/text_align.h"
#include "drafting/pad_press.h"
#include "drafting/print_layout.h"
#include "generators/collar/F表衿.h"
#include "platform/picture.h"
#include "output/out_line.h"
#include "render/canvas.h"
#include "render/draw_state.h"
#include "render/line_render.h"
#include "render/view.h"

namespace {

constexpr int Batch_Rows = 37;
using layout::Off_Screen;
constexpr int Row_Align = 2;

bool Selection_On_Layer() { return Cur_Layer > 0 && Sel_Count > 0; }
bool Two_Selected() { return Sel_Count > 1; }

void Empty_Text1() { Form2().Text1.Text(""); }

struct Batch_Row {
    int row;
    Tool_Mode_Id mode;
    const char* cmd_name;  // null: "測定グループ" stays
    std::string_view prefix;
    int entry;             // 0: no message
    bool (*ready)();       // null: always
    void (*set)();         // the row's other registers, in their order
    bool pointer_return = false;
};

const Batch_Row Arming_Rows[] = {
    {8, Mode_Group_Rotate, nullptr, "", 66, nullptr,
     [] {
         Copy_Mode = 0;
         Focus_Canvas2();
         Input_Field = 2;
     }},
    // Row 9's guidance depends on an import under way; it is set by its own step below.
    {9, Mode_Group_Move, "移動", "", 0, nullptr,
     [] {
         Copy_Mode = 0;
         Focus_Canvas();
     },
     true},
    {10, Mode_Slash_Spread, nullptr, "", 146, &Selection_On_Layer,
     [] {
         Empty_Text1();
         Focus_Canvas();
     }},
    {11, Mode_Group_Move, "Copy1", "    < コ ピ ー > ", 5, nullptr,
     [] {
         Copy_Mode = 1;
         Focus_Canvas();
     },
     true},
    // Row 12 first rebuilds the selection from its box (Blueless_Select below).
    {12, Mode_Group_Move, "Copy1", "", 73, nullptr,
     [] {
         Copy_Mode = 1;
         Focus_Canvas();
     },
     true},
    {13, Mode_Mirror, nullptr, "", 74, &Selection_On_Layer, [] { Copy_Mode = 0; }, true},
    {14, Mode_Mirror, nullptr, "", 75, &Selection_On_Layer, [] { Copy_Mode = 1; }, true},
    {15, Mode_Scale_Sel, nullptr, "", 51, nullptr,
     [] {
         Empty_Text1();
         Focus_Canvas();
         Copy_Mode = 0;
     }},
    {16, Mode_Scale_To_Size, nullptr, "", 52, nullptr,
     [] {
         Empty_Text1();
         Focus_Canvas();
     }},
    {17, Mode_Group_Slant, nullptr, "", 90, nullptr, &Empty_Text1},
    {19, Mode_Slant, nullptr, "", 100, nullptr,
     [] {
         Copy_Mode = 0;
         Focus_Canvas2();
         Input_Field = 2;
     }},
    {20, Mode_Part_Separate, "一括処理_分割", "", 168, &Two_Selected, nullptr},
    {22, Mode_Butt, "突き合せ", "", 165, nullptr, &Empty_Text1, true},
    {24, Mode_Height_Align, nullptr, "", 151, nullptr, nullptr},
    // The serial plotter's range from the selection's corner to the next click; the
    // guidance stays as it was.
    {37, Mode_Plot_Range, nullptr, "", 0, nullptr, nullptr},
};

const std::string Import_Guidance =
    "        < 他図取り込み >     赤色表示の対象線をクリックし、上の図面へマウス移動にて配置して下さい。";

// The selection becomes every line of layer 1, in table order, lying wholly inside the
// selection's box and coloured neither blue (1) nor light blue (9): construction and guide
// lines stay behind, unselected lines inside the box come along.
void Blueless_Select() {
    Selection_BBox2();
    Sel_Count = 0;
    for (int line = 1; line <= Line_Count[1]; ++line) {
        const int colour = Line_Attr[1][line][0];
        if (colour == 1 || colour == 9) continue;
        bool inside = true;
        for (int p = 1; p <= Line_Npts[1][line] && inside; ++p) {
            const float x = Line_X[1][line][p], y = Line_Y[1][line][p];
            inside = x >= Box_X1 && x <= Box_X2 && y >= Box_Y1 && y <= Box_Y2;
        }
        if (inside) Sel_List[++Sel_Count] = static_cast<std::int16_t>(line);
    }
}

void Arm(const Batch_Row& r) {
    if (r.ready && !r.ready()) return;
    // The split first makes the selection one part (which empties it).
    if (r.row == 20) Group_From_Selection();
    if (r.row == 12) Blueless_Select();
    if (r.row == 9)
        Form2().info.Text(Layer_Count == 1 ? "  < 移  動 >" + Msg_Table[5] : Import_Guidance);
    else if (r.entry != 0)
        Form2().info.Text(std::string(r.prefix) + Msg_Table[r.entry]);
    if (r.cmd_name) Cmd_Name = r.cmd_name;
    if (r.set) r.set();
    if (r.pointer_return) Pointer_Return();
    Tool_Mode = r.mode;
}

// Rows 1 and 6: the selection in its own colours again, emptied, and the main menu back.
void Close(class Form2& form) {
    Disp_Sel();
    Sel_Count = 0;
    Cmd_Reset();
    Menu_Kind = 1;
    form.Menu_main();
}



void Main_Menu_Back(class Form2& form) {
    Menu_Kind = 1;
    form.Menu_main();
}

// Row 4: a new drawing of the selected lines only, moved so that their smallest X and Y lie
// at 100,000; an empty selection empties the drawing. One undo step brings the old one back.
void New_From_Selection(class Form2& form) {
    constexpr float Corner = 100000.0f;
    Undo_Push();
    Selection_To_Layer0();
    float min_x = 100000000.0f, min_y = 100000000.0f;
    for (int k = 1; k <= Line_Count[0]; ++k)
        for (int p = 1; p <= Line_Npts[0][k]; ++p) {
            min_x = std::min(min_x, Line_X[0][k][p]);
            min_y = std::min(min_y, Line_Y[0][k][p]);
        }
    Layer0_To_Layer1();
    for (int k = 1; k <= Line_Count[1]; ++k)
        for (int p = 1; p <= Line_Npts[1][k]; ++p) {
            Line_X[1][k][p] += Corner - min_x;
            Line_Y[1][k][p] += Corner - min_y;
        }
    Undo_Push();
    Sel_Count = 0;
    Cmd_Reset();
    Lib_Slot = 0;
    file_ui::Set_File_Label("新規作成");
    Zoom_All_Plain();
    View_History_Draw();
    File_Header[50] = "";
    file_ui::Show_Lib_Number("");
    Path_Query = (basic::App_Dir() / "書庫1\\t0.jpg").string();
    Path_Exists();
    if (Path_Found != 0) form.Pic_書庫画.Picture(platform::LoadPicture(basic::Resolve_Path(Path_Query).string()));
    Main_Menu_Back(form);
}

// Row 23: the selection highlighted and the connection fix armed, unless ten connections
// are already recorded.
void Join_Fix() {
    Cmd_Name = "繋がり修正";
    Redraw_All();
    for (int k = 1; k <= Sel_Count; ++k) {
        Cur_Line = Sel_List[k];
        Draw_Line_Hilite();
    }
    if (Link_Count >= 11) {
        Msg_Text = Msg_Table[171];
        Info_Msg();
    } else {
        Form2().info.Text(Msg_Table[167]);
        Empty_Text1();
        Tool_Mode = Mode_Join_Fix;
    }
    Pointer_Return();
}

// Row 26: everything but the selected lines removed; they stay in selection order.
void Keep_Only_Selection(class Form2& form) {
    if (Sel_Count <= 0) return;
    Selection_To_Layer0();
    Undo_Push();
    Sel_Delete();
    Layer0_To_Layer1();
    Undo_Push();
    Sel_Count = 0;
    Cmd_Reset();
    Redraw_All();
    Main_Menu_Back(form);
}

// Row 27: of the selection, the seam-allowance lines (slot 6 = 2 or yellow) are deleted.
// They are kept in place at the front of Sel_List, in selection order.
void Seam_Allowance_Delete() {
    std::int16_t kept = 0;
    for (int k = 1; k <= Sel_Count; ++k) {
        const std::int16_t line = Sel_List[k];
        if (Line_Attr[1][line][6] == 2 || Line_Attr[1][line][0] == 14) Sel_List[++kept] = line;
    }
    Sel_Count = kept;
    Undo_Push();
    Sel_Delete();
    Undo_Push();
    Redraw_All();
}

constexpr int Part_Line_Limit = 500;

// Row 29: the selection becomes one part, refused above 500 lines.
void Part_Individual(class Form2& form) {
    form.info.Text("");
    Empty_Text1();
    if (Sel_Count > Part_Line_Limit) {
        Msg_Text = Msg_Table[0];
        Info_Msg();
        Tool_Mode = 0;
        Sel_Count = 0;
        Redraw_All();
        return;
    }
    Group_From_Selection();
    Main_Menu_Back(form);
}

// Row 3: the lines of the current layer lying wholly inside the box last dragged (borders
// included) are gathered for printing and the print panel opens over them; with none the
// command ends as by a right click.
void Print_Gather() {
    Rubber_Rect = 0;
    Tool_Mode = 0;
    Click_Step = 0;
    Info_Hilite();
    Form2().info.Text("");
    Logo_Count = 0;
    Batch_Count = Lines_Inside(Geo_X1, Geo_Y1, Geo_X2, Geo_Y2, Sel_List2);
    if (Batch_Count == 0) {
        Call_Botton_2();
        Cursor_Default();
        return;
    }
    Print_Range_Open();
    Cursor_Default();
}

// Row 18: the points of the selected ordinary lines inside the rectangle of the work
// polyline's first two points are marked in yellow for the common point move.
void Multi_Point_Mark() {
    if (!Selection_On_Layer()) return;
    Geo_X1 = Work_X[1], Geo_Y1 = Work_Y[1];
    Geo_X2 = Work_X[2], Geo_Y2 = Work_Y[2];
    Draw_Colour = 12;
    Draw_Work_Rect();
    Disp_Sel();
    Cmd_Name = "複数点移動";
    Form2().info.Text(Msg_Table[99]);
    Focus_Canvas();
    Canvas_Fill_Solid();
    Draw_Colour = 14;
    Canvas_Fill_Colour();
    Radius = 12;
    for (int k = 1; k <= Sel_Count; ++k) {
        const int line = Sel_List[k];
        if (Line_Attr[1][line][2] >= 7) continue;
        for (int p = 1; p <= Line_Npts[1][line]; ++p) {
            const float x = Line_X[1][line][p], y = Line_Y[1][line][p];
            if (x < Geo_X1 || x > Geo_X2 || y < Geo_Y1 || y > Geo_Y2) continue;
            Marker_X = x, Marker_Y = y;
            Draw_Marker();
        }
    }
    Canvas_Fill_Clear();
    Tool_Mode = Mode_Multi_Point_Move;
}

// Row 34: the top collar is drafted from a base collar of five or six white lines.
void Top_Collar() {
    int white = 0;
    for (int k = 1; k <= Sel_Count; ++k)
        if (Line_Attr[1][Sel_List[k]][0] == 15) ++white;
    if (white != 5 && white != 6) {
        Msg_Text = Msg_Table[290];
        Info_Msg();
        return;
    }
    Form2().info.Text(Msg_Table[35]);
    Cmd_Name = "表衿";
    F表衿().Show(platform::vbModeless);
}

// Row 35: the tailored collar is drafted in the collar window from four lines picked there.
void Tailored_Collar() {
    Cmd_Name = "テーラー衿";
    F表衿().Show(platform::vbModeless);
}

void Batch_Row_Run(class Form2& form, int row) {
    switch (row) {
    case 1:
    case 6: Close(form); return;
    case 7: Batch_Delete(); return;
    case 3: Print_Gather(); return;
    case 4: New_From_Selection(form); return;
    case 5: Batch_New_Range(); return;
    case 18: Multi_Point_Mark(); return;
    case 23: Join_Fix(); return;
    case 26: Keep_Only_Selection(form); return;
    case 27: Seam_Allowance_Delete(); return;
    case 29: Part_Individual(form); return;
    case 30: Batch_Parts_Auto(); return;
    case 31:
    case 32: Batch_Store(row == 32); return;
    case 33: Batch_Collar_Store(); return;
    case 34: Top_Collar(); return;
    case 35: Tailored_Collar(); return;
    default: break;
    }
    for (const Batch_Row& r : Arming_Rows)
        if (r.row == row) Arm(r);
}

}  // namespace

void Form2::Pic一括Menu_MouseDown(int, int, float, float Y) {
    const int row = Drawn_Menu_Row(Y);
    Menu_Panels_Hide();
    Cmd_Name = "測定グループ";
    Menu_State = "Menu出てません";
    Box_Drag = 0;
    // Every row acts on the user's selection; a command's picks left in the registers are
    // emptied here, so that no row reads them as lines the user chose.
    Selection_Is_Users();
    Batch_Row_Run(*this, row);
    if (row != Row_Align && Opt_Flags != 0) View_Reset_Cursor();
}

void Form2::Pic一括Menu_MouseMove(int, int, float, float Y) {
    const int row = Drawn_Menu_Row(Y);
    Drawn_Menu_Highlight(Pic一括Menu, Menu_Text, Batch_Rows, row);
    if (row == Row_Align) {
        Pic一括Sub1.Cls();
        Pic一括Sub1.Left(0);
        Drawn_Menu_Print(Pic一括Sub1, Menu_Align, Menu_Items[7]);
    } else {
        Pic一括Sub1.Left(Off_Screen);
    }
}

void Form2::Pic一括Sub1_MouseDown(int, int, float, float Y) {
    info.Text("");
    const int row = Drawn_Menu_Row(Y);
    Menu_Panels_Hide();
    Cmd_Name = "測定グループ";
    Menu_State = "Menu出てません";
    Box_Drag = 0;
    if (row >= 2 && row <= 6) {
        const std::vector<std::int16_t> texts = Texts_Collect();
        if (row == 2) {
            for (std::size_t i = 0; i < texts.size(); ++i) Sel_List[i + 1] = texts[i];
            Sel_Count = static_cast<std::int16_t>(texts.size());
            Undo_Push();
            Sel_Delete();
            Undo_Push();
            Redraw_All();
        } else {
            Undo_Push();
            if (row == 3 || row == 6) Texts_Align_Left(texts);
            if (row == 4) Texts_Align_Height(texts);
            if (row == 5) Texts_Centre(texts);
            if (row == 5 || row == 6) Texts_Stack(texts);
            Undo_Push();
        }
    }
    Sel_Count = 0;
    Redraw_All();
}

void Form2::Pic一括Sub1_MouseMove(int, int, float, float Y) {
    Drawn_Menu_Highlight(Pic一括Sub1, Menu_Align, Menu_Items[7], Drawn_Menu_Row(Y));
}

void Form2::Wire_Batch_Menu() {
    Pic一括Menu.MouseDown.Connect(this, &Form2::Pic一括Menu_MouseDown);
    Pic一括Menu.MouseMove.Connect(this, &Form2::Pic一括Menu_MouseMove);
    Pic一括Sub1.MouseDown.Connect(this, &Form2::Pic一括Sub1_MouseDown);
    Pic一括Sub1.MouseMove.Connect(this, &Form2::Pic一括Sub1_MouseMove);
    Pic_Pat.MouseDown.Connect(this, &Form2::Pic_Pat_MouseDown);
    Pic_Pat.MouseUp.Connect(this, &Form2::Pic_Pat_MouseUp);
}
