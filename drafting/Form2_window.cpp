// The drafting window's activation and close, its main-menu display and its wheel steps.
#include <span>
#include <string>
#include <string_view>

#include "app/calibration.h"
#include "app/layout_screen.h"
#include "app/layout_table.h"
#include "app/menus.h"
#include "app/modes.h"
#include "app/options.h"
#include "app/run_state.h"
#include "app/tool_state.h"
#include "commands/preview_registers.h"
#include "core/basic/basic.h"
#include "core/basic/paths.h"
#include "core/files/file_paths.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "drafting/layout.h"
#include "drafting/menus/drawn_menus.h"
#include "drafting/print_layout.h"
#include "output/print_frame.h"
#include "platform/picture.h"
#include "platform/screen.h"
#include "render/canvas.h"
#include "render/draw_state.h"
#include "render/line_render.h"
#include "render/sheet.h"
#include "render/view.h"

namespace {

constexpr float Wheel_Factor_Away = 0.22f;
constexpr float Wheel_Factor_Toward = 0.6f;
// Screens lower than this show the plotter buttons 900 twips higher.
constexpr int Plot_Buttons_Screen_H = 800;
constexpr int Batch_Menu_Rows = 37;
constexpr std::string_view User_Paper = "ユーザー定義";

// A check box's value from a settings entry by its leading number; a text that is no value of
// a check box (0..2 after rounding), however large, unticks it.
bool Is_Item(std::span<const std::string_view> items, const std::string& text) {
    for (std::string_view item : items)
        if (item == text) return true;
    return false;
}

int Check_Value(const std::string& entry) {
    double value = 0;
    try {
        value = basic::Val(entry);
    } catch (const basic::Overflow&) {
    }
    return value >= -0.5 && value <= 2.5 ? basic::CInt(value) : 0;
}

// Settings entry 31 ("メニューへGO"): a menu brought up takes the mouse pointer.
bool Pointer_To_Menu() { return basic::Val_Or(Options[31], 0) == 1; }

}  // namespace

void Form2::Form_Activate() {
    const float s = Screen_H < Plot_Buttons_Screen_H ? 900.0f : 0.0f;
    Com_PLOT用LOAD.Move(80, 8000 - s, 920, 800);
    Com_PLOT用パーツ移動.Move(80, 8800 - s, 920, 800);
    Com_RS232C.Move(80, 9600 - s, 920, 800);

    Menu_Kind = 1;
    Menu_main();

    // The logo of the print output, when the user has one.
    Path_Query = basic::Resolve_Path("User\\rogo.jpg").string();
    Path_Exists();
    if (Path_Found != 0) Img_Rogo.Picture(platform::LoadPicture(basic::Resolve_Path("User\\rogo.jpg").string()));
    Pic_Rogo.Width(Img_Rogo.Width());
    Pic_Rogo.Height(Img_Rogo.Height());
    Pic_Rogo.Picture(Img_Rogo.Picture());
    Img_Rogo.Visible(false);
    Pic_Rogo.Visible(false);

    // The print panel as the settings hold it; changes not stored there are dropped. A print
    // shown keeps its panel: its scale and paper are those its pages stand at, and an activation
    // (another window closed over it) is no choice of the user's.
    if (Print_Copy_Held()) return;
    // A scale or paper that is no item of its list gives "1/1" or "A4".
    Cmb印刷倍率.Text(Is_Item(layout::Print_Scale_Items, Options[37]) ? Options[37] : "1/1");
    Options[38].clear();
    Cmb印刷用紙.Text(Is_Item(layout::Paper_Items, Options[39]) ? Options[39] : "A4");
    Text横寸法1.Text(Options[40]);
    Text縦寸法1.Text(Options[41]);
    platform::CheckBox* const print_boxes[] = {&Che_カラー印刷, &Che_縫代色, &Che_トンボ, &Che_点線枠, &Che_縦順};
    for (int i = 0; i < 5; ++i) print_boxes[i]->Value(Check_Value(Options[42 + i]));
    Mark_Offset_Restore();
    Plinter_用紙決定();
    if (Options[39] == User_Paper) Frmユーザー定義.Visible(true);
}

void Form2::Form_QueryUnload(int& Cancel, int) {
    Cancel = 0;
    // A drawing shown reduced for printing is kept at full size.
    Print_Copy_Restore();
    Quit_Program();
}

void Form2::Form_DragDrop(platform::Control& Source, float X, float Y) {
    Source.Left(X);
    Source.Top(Y);
    Redraw_All();
}

// The base frame's double-click and drag-over end the move count of a drag.
void Form2::Frm基地_DblClick() { Drag_Count = 0; }

void Form2::Frm基地_DragOver(platform::Control&, float, float, int) { Drag_Count = 0; }

void Form2::Menu_main() {
    // While a handed-over piece follows the mouse the menus stay away, so that a click meant to
    // place it never lands on a menu row.
    if (Is_Piece_Placing_Mode(Tool_Mode)) {
        Menu_Panels_Hide();
        return;
    }
    Draw_Colour = 0;
    Menu_State = "Menu出てます";
    Menu_Panels_Hide();
    for (platform::PictureBox* palette : {&Pic2, &Pic3, &Pic4, &Pic5}) palette->Refresh();

    if (Menu_Kind == 1) {
        // The menu comes back just left of the panel column, level with its top; its rows are
        // printed afresh.
        Menu_Beside_Column(PicMenu1);
        PicMenu1.Top(Frm基地.Top());
        PicMenu1.Cls();
        Drawn_Menu_Print(PicMenu1, Menu_Edit, Menu_Items[0]);
        if (Pointer_To_Menu()) platform::SetCursorPos(Menu_Pointer_X(PicMenu1), 216);
    } else {
        Menu_Beside_Column(Pic一括Menu);
        Pic一括Menu.Cls();
        // In black, also after a hover left the print colour white.
        Drawn_Menu_Print(Pic一括Menu, Menu_Text, Batch_Menu_Rows);
        if (Pointer_To_Menu()) platform::SetCursorPos(Menu_Pointer_X(Pic一括Menu), 170);
    }

    const int used = Line_Count[1];
    info.Text("  画面解像度 =" + basic::Str(static_cast<int>(Screen_W)) + "x" +
              basic::Trim(basic::Str(static_cast<int>(Screen_H))) + "        ( 使用線数 =" + basic::Str(used) +
              " / 残 =" + basic::Str(Line_Capacity - used) + "本 )");
}

void Form2::Mouseホイール減算() { Wheel_Step(Wheel_Factor_Away); }

void Form2::Mouseホイール加算() { Wheel_Step(Wheel_Factor_Toward); }

// The zoom window is 1,024 x 768 (2,160 x 1,440 on a "2160x1440" screen) canvas pixels scaled
// by View_Scale x factor around the model point last under the mouse on the canvas; Zoom_Tool
// refuses a window too narrow, and the cursor then still moves.
void Form2::Wheel_Step(float factor) {
    const float s = View_Scale * factor;
    if (!(s > 0)) return;
    info.Text(Calibration_Figures_Text());
    const bool wide = basic::Trim(Screen_Res) == "2160x1440";
    const float h = (wide ? 2160.0f : 1024.0f) / s;
    const float v = (wide ? 1440.0f : 768.0f) / s;
    Geo_X1 = Wheel_X - h;
    Geo_Y1 = Wheel_Y - v;
    Geo_X2 = Wheel_X + h;
    Geo_Y2 = Wheel_Y + v;
    // Calibration values that land the wheel point far from where it was could carry the
    // whole drawing off the canvas, and the next notch would start from nothing: the drawing
    // is brought back to the middle of the part of the canvas left of the panel column. The
    // zoom asks before it draws, so that a view moved so is drawn once, where it ends.
    const float units_per_pixel = Screen_W > 0 ? pic9.ScaleWidth() / Screen_W : 1.0f;
    bool moved = false;
    Zoom_Tool([&] {
        return moved = View_Recentre_If_Lost(0, 0, Frm基地.Left() * units_per_pixel, Screen_H * units_per_pixel);
    });
    if (moved) Redraw_All();
    Geo_X0 = (Screen_W - Frm基地.Width()) * Screen_Cal[3];
    Geo_Y0 = Screen_H * Screen_Cal[4];
    Cursor_To_Canvas();
}

void Form2::pic9_Paint() {
    Draw_Target = "";
    Redraw_All();
}
