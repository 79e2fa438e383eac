// The seam-allowance panel of the finishing window: the width keypad, the seam menu and the corner
// palette, the seam clicks on the canvas, and the seam screens (the seam start screen, the seam
// screen with widths and corner dots, the outline loop and the working lines).
#include <algorithm>
#include <cmath>

#include "app/messages.h"
#include "commands/line_edit.h"
#include "core/basic/basic.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "finishing/F裏.h"
#include "finishing/seam_window.h"
#include "finishing/F裏_table.h"
#include "garment/group_seam.h"
#include "garment/seam_allowance.h"
#include "garment/sub_line_table.h"
#include "render/canvas.h"
#include "render/draw_state.h"
#include "render/font.h"

namespace {

// Runs the seam-allowance panel: outline items carry a width and a corner kind, and the seam lines
// are derived from them. Seam_Rebuild chains the working lines into outline items and calls
// SA_Dispatch; later clicks change an item's attributes, call SA_Dispatch again and redraw with
// Disp_縫い代画面. That order matters, because the screens only draw what the tables hold. Menu and
// palette presses mostly set Tool_Mode, which decides what the next canvas click means. The flag
// older_ switches labels, dots, messages and the join counter to the older window's manner.
constexpr int Colour_Slot = 0, Width_Slot = 1, Kind_Slot = 2, Curve_Slot = 3;
constexpr int White = 15, Light_Grey = 7, Grey = 8, Yellow = 14, Light_Cyan = 11, Light_Red = 12,
              Light_Magenta = 13, Black = 0;
constexpr std::int16_t Kind_Symbolized = 5;
constexpr int Join_Point_Limit = 32;
constexpr int Msg_Join_Limit = 2, Msg_Older_Join_Limit = 382, Msg_Older_Same_Line = 385, Msg_Older_Tips = 386;
constexpr float Start_Mark_Radius = 18;
constexpr int Middle_Dot_Limit = 13;   // lines of fewer points show their middle points
constexpr const char* Same_Line = "    同一線が選択されました。";

struct Dot {
    int colour;
    float radius;
};

// The corner dot of a corner kind; kinds without a colour of their own take kind 1's.
Dot Corner_Dot(int kind) {
    switch (kind) {
    case 0: return {Light_Cyan, 1};
    case 5:
    case 6: return {Light_Magenta, 3};
    case 7:
    case 8: return {Light_Red, 3};
    case 9: return {10, 3};
    default: return {9, 3};
    }
}

// Layer_Count serves as the index of the working layer, so it is held to 0 up to the last valid
// layer.
int Working_Layer() { return std::clamp<int>(Layer_Count, 0, Layer_Capacity - 1); }
int Items() { return std::clamp<int>(Item_Count[Working_Layer()], 0, Item_Capacity); }
int Item_Points(int layer, int item) { return std::clamp<int>(Item_Npts[layer][item], 0, Point_Capacity); }

}  // namespace

// ---- screens ----

void Seam_Window::Disp_縫_初期画面() {
    // Only kind 5 goes back to 0; lines of other kinds keep their mark.
    for (int k = 1; k <= Fin_Line_Count; ++k)
        if (Sub_Attr[k][Kind_Slot] == Kind_Symbolized) Sub_Attr[k][Kind_Slot] = 0;
    // The view is fitted here and not in Disp_縫い代画面, so a redraw after a click does not itself
    // refit the canvas.
    Fit_View(Pu.ScaleWidth());
    Disp_縫い代画面();
}

void Seam_Window::Disp_縫い代画面() {
    Pu.Cls();
    const int layer = Working_Layer(), items = Items();
    Draw_Colour = White;
    for (int k = 1; k <= items; ++k)
        Line_Polyline(Item_X[layer][k], Item_Y[layer][k], Item_Points(layer, k), Item_Attr[layer][k][Curve_Slot] != 0);
    const int seams = std::clamp<int>(SA_Count[0], 0, Seam_Outline_Capacity);
    for (int k = 1; k <= seams; ++k) {
        Draw_Colour = Yellow;
        Line_Polyline(SA_X[0][k], SA_Y[0][k], std::clamp<int>(SA_Npts[0][k], 0, Point_Capacity), SA_Curve[0][k] != 0);
    }
    // Each seam line of an outline item carries the item's width in centimetres at its middle.
    for (int k = 1; k <= std::min(seams, items); ++k) {
        // The label sits halfway between the points of a two-point line, otherwise on the middle
        // point, with halves rounded up: 5 points give point 3, 4 points give point 2, and a
        // single point gives point 1.
        const int n = std::clamp<int>(SA_Npts[0][k], 0, Point_Capacity);
        if (n < 1) continue;
        if (n == 2) {
            Marker_X = (SA_X[0][k][1] + SA_X[0][k][2]) / 2;
            Marker_Y = (SA_Y[0][k][1] + SA_Y[0][k][2]) / 2;
        } else {
            const int m = std::clamp(static_cast<int>(std::floor(n / 2.0 + 0.5)), 1, n);
            Marker_X = SA_X[0][k][m];
            Marker_Y = SA_Y[0][k][m];
        }
        Draw_Colour = White;
        // The width slot holds millimetres, so 15 is shown as 1.5.
        if (older_) {
            // The older window prints the number itself.
            Work_Val = static_cast<float>(Item_Attr[layer][k][Width_Slot] / 10.0);
            Str_Buf = basic::Str(Work_Val);
        } else {
            Str_Buf = Seam_Width_Label(Item_Attr[layer][k][Width_Slot]);
        }
        Disp_Text();
    }
    for (int l = 1; l <= std::clamp<int>(Seam_Count, 0, Seam_Line_Capacity); ++l) {
        Draw_Colour = Seam_Attr[l][0];
        Line_Polyline(Seam_X[l], Seam_Y[l], std::clamp<int>(Seam_Npts[l], 0, Point_Capacity), false);
    }
    for (int k = 1; k <= items; ++k) {
        const int n = Item_Points(layer, k);
        if (n < 1) continue;
        // An item's corner is its last point, and its kind colours the dot there. The older window
        // leaves out the dot on white items.
        if (!older_ || Item_Attr[layer][k][Colour_Slot] != White) {
            const Dot dot = Corner_Dot(Item_Attr[layer][k][Kind_Slot]);
            Draw_Colour = static_cast<std::int16_t>(dot.colour);
            Radius = dot.radius;
            Marker_X = Item_X[layer][k][n];
            Marker_Y = Item_Y[layer][k][n];
            Disp_塗りつぶし円();
        }
        // A line of 12 points still shows its 10 inner points, one of 13 shows none; the older
        // window shows them for lines of every length.
        if (n >= Middle_Dot_Limit && !older_) continue;
        Draw_Colour = Light_Red;
        Radius = 1;
        for (int p = 2; p < n; ++p) {
            Marker_X = Item_X[layer][k][p];
            Marker_Y = Item_Y[layer][k][p];
            Disp_塗りつぶし円();
        }
    }
}

void Seam_Window::Disp_連結_外周() {
    Pu.Cls();
    const int layer = Working_Layer();
    // The colour is set once: the start dot's colour then draws every later line.
    Draw_Colour = White;
    for (int k = 1; k <= Items(); ++k) {
        Line_Polyline(Item_X[layer][k], Item_Y[layer][k], Item_Points(layer, k), Item_Attr[layer][k][Curve_Slot] != 0);
        if (Item_Points(layer, k) < 1) continue;
        Draw_Colour = Light_Cyan;
        Radius = 2;
        Marker_X = Item_X[layer][k][1];
        Marker_Y = Item_Y[layer][k][1];
        Disp_塗りつぶし円();
    }
}

// Draws over whatever is on the canvas without clearing it. A caller that wants the working lines
// alone must clear first, as the second menu row does, while Repick_Click relies on the seam
// screen staying underneath.
void Seam_Window::Disp_連結画面() {
    for (int k = 1; k <= Fin_Line_Count; ++k) {
        const int kind = Sub_Attr[k][Kind_Slot];
        // Kinds 1 to 4 are grey and 5 upwards light magenta; other lines keep their own colour. A
        // line that ends up white gets the double pen, so a kind 3 line is thin even if its own
        // colour is white.
        Draw_Colour = kind >= 1 && kind <= 4 ? Grey : (kind >= 5 ? Light_Magenta : Sub_Attr[k][Colour_Slot]);
        Work_Int = Draw_Colour == White ? 2 : 1;
        DrawWidth_Q();
        const int n = std::clamp<int>(Sub_Npts[k], 0, Sub_Point_Capacity);
        Line_Polyline(Sub_X[k], Sub_Y[k], n, Sub_Attr[k][Curve_Slot] != 0);
        Work_Int = 1;
        DrawWidth_Q();
    }
    Draw_Colour = Light_Cyan;
    Radius = 2;
    // The end dots take a second pass so that no later line is drawn across them.
    for (int k = 1; k <= Fin_Line_Count; ++k) {
        const int n = std::clamp<int>(Sub_Npts[k], 0, Sub_Point_Capacity);
        if (n < 1) continue;
        for (int p : {1, n}) {
            Marker_X = Sub_X[k][p];
            Marker_Y = Sub_Y[k][p];
            Disp_塗りつぶし円();
        }
    }
}

// Draws the hit item in the colour and pen the caller has set, which is how Join_Click highlights
// it. It reads Cur_Layer, not the working layer of the full screens, and a hit outside the table
// draws nothing.
void Seam_Window::Disp_外周線一本を表示() {
    const int layer = std::clamp<int>(Cur_Layer, 0, Layer_Capacity - 1), k = Fin_Hit_Line;
    if (k < 1 || k > Item_Capacity) return;
    Line_Polyline(Item_X[layer][k], Item_Y[layer][k], Item_Points(layer, k), Item_Attr[layer][k][Curve_Slot] != 0);
}

void Seam_Window::Disp_元線一本を表示() {
    const int k = Fin_Hit_Line;
    if (k < 1 || k > Fin_Line_Count) return;
    Line_Polyline(Sub_X[k], Sub_Y[k], std::clamp<int>(Sub_Npts[k], 0, Sub_Point_Capacity), Sub_Attr[k][Curve_Slot] != 0);
}

void Seam_Window::Seam_Width_Clear() { Text_N.Text(""); }

// ---- activation and the switch from grading ----

void Seam_Window::Seam_Rebuild() {
    // All working lines count as selected for the chaining that follows.
    Sel_Count = Fin_Line_Count;
    // A loop that cannot be chained (a line of too many points) leaves no outline.
    if (Group_SA()) {
        // A first build at the outline's one width marks the corners where two sides run on
        // into each other (kind 9: a step line bridges two widths there), as the first opening
        // of the part did; then the part's old widths come back.
        SA_Dispatch();
        Seam_Widths_From_Old_Lines();
    } else {
        // Zero items on layer 2 make the seam screen draw no outline there; Seam_Panel_Show sets
        // Layer_Count to 2 so that this is the layer on show.
        Item_Count[2] = 0;
    }
    // This pass runs in both cases: with the old widths restored, or with an empty outline.
    SA_Dispatch();
}

// The reverse of Seam_Rebuild: the outline items become the working lines. Lines and points beyond
// the working tables' capacity are dropped, and the previous working lines are overwritten.
void Seam_Window::Working_Lines_From_Items() {
    const int layer = Working_Layer();
    Fin_Line_Count = static_cast<std::int16_t>(std::min(Items(), Sub_Line_Capacity));
    for (int i = 1; i <= Fin_Line_Count; ++i) {
        const int n = std::min(Item_Points(layer, i), Sub_Point_Capacity);
        Sub_Npts[i] = static_cast<std::int16_t>(n);
        for (int p = 1; p <= n; ++p) {
            Sub_X[i][p] = Item_X[layer][i][p];
            Sub_Y[i][p] = Item_Y[layer][i][p];
        }
        // The slots are cleared before colour and curve are set, so a copied line starts unmarked,
        // with kind 0, and keeps only the curve flag of its item.
        for (int s = 0; s < 7; ++s) Sub_Attr[i][s] = 0;
        Sub_Attr[i][Colour_Slot] = White;
        Sub_Attr[i][Curve_Slot] = Item_Attr[layer][i][Curve_Slot];
        Sub_Name[i].clear();
    }
}

// A picked outline already exists as items, so it is copied to the working lines and keeps its own
// attributes. Without one, the items are built from the working lines instead. Either way the seam
// lines must be computed before the start screen draws them.
void F裏::Seam_Activate(bool picked_outline) {
    Fin_Sub_Tool = "縫い代";
    if (picked_outline) {
        Working_Lines_From_Items();
        SA_Dispatch();
    } else {
        Seam_Rebuild();
    }
    Pnl_縫い代.Visible(true);
    Com_実行.Visible(true);
    Pnl_GR.Visible(false);
    Disp_縫_初期画面();
    Tool_Mode = Finish_Mode_SA_Outline;
}

void F裏::Seam_Panel_Show() {
    Pnl_GR.Visible(false);
    Pnl_縫い代.Visible(true);
    Fin_Sub_Tool = "縫い代";
    // Set before the rebuild, because the working layer is read from Layer_Count.
    Layer_Count = 2;
    Seam_Rebuild();
    Disp_縫_初期画面();
    Tool_Mode = Finish_Mode_SA_Outline;
}

// ---- pictures ----

void Seam_Window::Press_Mark(platform::PictureBox& box, float column, float row, int width, int colour) {
    box.DrawWidth(width);
    box.Line(column + 0.03f, row + 0.03f, column + 0.95f, row + 0.95f, Palette_Colour(colour), platform::Box);
}

void Seam_Window::Pic_Key_MouseDown(int, int, float X, float Y) {
    const float column = basic::Int(X), row = basic::Int(Y);
    Press_Mark(Pic_Key, column, row, older_ ? 2 : 3, older_ ? Black : Light_Red);
    // Cells count from 1 along each row, so the third key of the top row is cell 3 and takes text
    // 2 of the table. A press outside the grid leaves the typed width alone.
    const int cell = static_cast<int>(column) + 1 + finish_window::Seam_Key_Columns * static_cast<int>(row);
    n_info.Text(basic::CStr(static_cast<double>(cell)));
    if (cell >= 1 && cell <= finish_window::Seam_Key_Columns * finish_window::Seam_Key_Rows)
        Text_N.Text(finish_window::Seam_Key_Texts[cell - 1]);
    Tool_Mode = Finish_Mode_SA_Outline;
}

void Seam_Window::Pic_Key_MouseUp(int, int, float, float) { Pic_Key.Cls(); }

void Seam_Window::Pic_M_MouseDown(int, int, float X, float Y) {
    const float column = basic::Int(X), top = basic::Int(Y);
    Press_Mark(Pic_M, column, top, older_ ? 2 : 3, older_ ? Black : Light_Red);
    const int row = static_cast<int>(top) + 1;
    if (row < 1 || row > finish_window::Seam_Menu_Rows) return;
    // Rows 1-5 show their guidance, which is empty; row 6 clears the box itself.
    n_info.Text("");
    const int layer = Working_Layer();
    switch (row) {
    case 1:
        Outline_Turn();
        SA_Dispatch();
        Disp_縫い代画面();
        // The start of the turned outline is marked after the redraw, since the redraw clears the
        // canvas. The mark needs at least one item with a point.
        if (Items() >= 1 && Item_Points(layer, 1) >= 1) {
            Draw_Colour = Light_Cyan;
            Radius = Start_Mark_Radius;
            Marker_X = Item_X[layer][1][1];
            Marker_Y = Item_Y[layer][1][1];
            Disp_塗らない円();
        }
        break;
    case 2:
        // Greying the lines prepares a new choice: Repick_Click turns a line white at the first
        // click, light grey at the next, then white again.
        for (int k = 1; k <= Fin_Line_Count; ++k) Sub_Attr[k][Colour_Slot] = Grey;
        Pu.Cls();
        Disp_連結画面();
        break;
    case 3:
        n_初期化();
        Tool_Mode = Finish_Mode_Pick_Original;
        Disp_連結画面();
        break;
    case 4:
        // The side switches between 0 and -1, and the seam lines must be computed again before the
        // redraw.
        SA_Side_Flip = SA_Side_Flip == 0 ? -1 : 0;
        SA_Dispatch();
        Disp_縫い代画面();
        break;
    case 5:
        n_初期化();
        Disp_連結_外周();
        Tool_Mode = Finish_Mode_Pick_Outline;
        break;
    case 6:
        SA_Dispatch();
        Disp_縫い代画面();
        // Puts the join back to its first pick, so a line chosen earlier is not joined to the next
        // one clicked.
        Join_Stage() = 0;
        Tool_Mode = Finish_Mode_Pick_Outline;
        break;
    default:
        break;
    }
}

void Seam_Window::Pic_M_MouseMove(int, int, float, float Y) {
    const int row = static_cast<int>(basic::Int(Y)) + 1;
    // The sixth row sets no tip, so the tip of the row last passed stays.
    if (row < 1 || row > 5) return;
    // The older window's tips are guidance messages, which are empty.
    Pic_M.ToolTipText(older_ ? Msg_Table[Msg_Older_Tips + row - 1] : finish_window::Seam_Menu_Tips[row - 1]);
}

void Seam_Window::Pic_M_MouseUp(int, int, float, float) { Pic_M.Cls(); }

void Seam_Window::Pic_kado_MouseDown(int, int, float X, float Y) {
    const float column = basic::Int(X), row = basic::Int(Y);
    Press_Mark(Pic_kado, column, row, 4, Yellow);
    const int cell = static_cast<int>(column) + 1 + finish_window::Corner_Columns * static_cast<int>(row);
    n_info.Text(basic::CStr(static_cast<double>(cell)));
    if (cell < 1 || cell > finish_window::Corner_Columns * finish_window::Corner_Rows) return;
    // This cell is a command, not a corner kind: it builds the outline anew from the working lines
    // and leaves the canvas tool as it was.
    if (cell == 2) {
        Seam_Rebuild();
        Disp_縫い代画面();
        return;
    }
    // The kind table is indexed by the cell number itself, unlike the key texts, which are indexed
    // by cell minus 1.
    SA_Corner_Val = static_cast<float>(finish_window::Corner_Kinds[cell]);
    Tool_Mode = cell == 5 ? Finish_Mode_Corner_Kind7 : (cell == 6 ? Finish_Mode_Corner_Kind8 : Finish_Mode_Corner_Pick);
    if (cell == 7 || cell == 8) {
        SA_Dispatch();
        Disp_縫い代画面();
    }
}

void Seam_Window::Pic_kado_MouseUp(int, int, float, float) { Pic_kado.Cls(); }

void F裏::Img_Help_MouseDown(int, int, float, float) {
    Img_Help.BorderStyle(1);
    Frm縫い代Help.Left(0);
}

void F裏::Img_Help_MouseUp(int, int, float, float) { Img_Help.BorderStyle(0); }

// A click on the help sheet moves it back to its parked position, redraws the canvas and leaves
// the outline pick armed.
void F裏::Img縫い代Help_MouseDown(int, int, float, float) {
    Frm縫い代Help.Left(finish_window::Help_Sheet_Parked);
    Disp_縫い代画面();
    Fin_Pick_Stage = 0;
    Tool_Mode = Finish_Mode_Pick_Outline;
}

// ---- canvas clicks ----

void Seam_Window::Width_Click() {
    外周線の検索(Mouse_X, Mouse_Y);
    if (Fin_Hit_Line < 1) return;
    double mm = 0;
    // An entry that gives no width leaves the item and the seam lines unchanged.
    if (!Typed_Width(true, mm)) return;
    SA_Width_Val = static_cast<float>(mm);
    // The exact width stays in SA_Width_Val, while the item stores the rounded one.
    Item_Attr[Working_Layer()][Fin_Hit_Line][Width_Slot] = Seam_Width_Rounded(mm);
    SA_Dispatch();
    Disp_縫い代画面();
}

void Seam_Window::Corner_Click(int kind) {
    // The nearest corner is named by its item, and the kind goes into that item's slot; the screen
    // then shows it as the dot on the item's last point.
    const int item = Nearest_Corner(Mouse_X, Mouse_Y);
    if (item < 1) return;
    Item_Attr[Working_Layer()][item][Kind_Slot] = static_cast<std::int16_t>(kind);
    SA_Dispatch();
    Disp_縫い代画面();
}

void Seam_Window::Repick_Click() {
    元線の検索(Mouse_X, Mouse_Y);
    std::int16_t& colour = Sub_Attr[Fin_Hit_Line][Colour_Slot];
    colour = colour == White ? Light_Grey : White;
    Seam_Rebuild();
    // The seam screen clears the canvas, so it has to come before the working lines drawn over it.
    Disp_縫い代画面();
    Disp_連結画面();
}

void Seam_Window::Join_Outline_Click() { Join_Click(true); }

void Seam_Window::Join_Working_Click() { Join_Click(false); }

// The two-line join: outline items (state 1) or working lines (state 100, which grades again).
void Seam_Window::Join_Click(bool outline) {
    if (outline)
        外周線の検索(Mouse_X, Mouse_Y);
    else
        元線の検索(Mouse_X, Mouse_Y);
    // A click that finds no line keeps the stage, so a first line already picked is still waiting.
    if (Fin_Hit_Line < 1) return;
    std::int16_t& stage = Join_Stage();
    const int layer = std::clamp<int>(Cur_Layer, 0, Layer_Capacity - 1);
    auto points = [&](int line) { return outline ? Item_Npts[layer][line] : Sub_Npts[line]; };
    auto screen = [&] {
        if (outline)
            Disp_連結_外周();
        else
            Disp_連結画面();
    };
    auto highlight = [&] {
        DrawWidth_Q();
        Draw_Colour = Light_Red;
        if (outline)
            Disp_外周線一本を表示();
        else
            Disp_元線一本を表示();
        DrawWidth_Q();
    };
    if (stage == 1) {
        if (Fin_Hit_Line == Arg_Line1) {
            // Refusing the same line twice, or a join that is too long, sets 9999, which the last
            // statement turns into 0: both picks are dropped and the join starts over.
            Refuse(older_ ? Msg_Table[Msg_Older_Same_Line] : Same_Line);
            stage = 9999;
        } else if (points(Arg_Line1) + points(Fin_Hit_Line) - 1 > Join_Point_Limit) {
            // The limit counts the joined line, where the meeting point appears once: 20 and 13
            // points make 32 and pass, 20 and 14 make 33 and are refused.
            Refuse(Msg_Table[older_ ? Msg_Older_Join_Limit : Msg_Join_Limit]);
            stage = 9999;
        } else {
            Arg_Line2 = Fin_Hit_Line;
            if (outline) {
                連結_外周線();
            } else {
                連結_GR();
                // Joined working lines change what the grading is based on, so the sizes are
                // graded again before the redraw.
                グレーデイング_端点();
            }
            screen();
            // The highlight routines draw Fin_Hit_Line, so it is pointed at the first line's
            // number to show the join in red.
            Fin_Hit_Line = Arg_Line1;
            highlight();
            if (!outline) Tool_Mode = Finish_Mode_Join;
        }
    } else if (stage == 0) {
        // The screen is drawn before the highlight, or it would cover the red line. Arg_Line1 then
        // remembers the line for the second click.
        screen();
        Arg_Line1 = Fin_Hit_Line;
        highlight();
        stage = 1;
        n_info.BackColor(Palette_Colour(Black));
        n_info.Text("");
    }
    if (stage == 9999) stage = 0;
}

// Returns a reference, so assigning to the result moves the stage itself. The older window counts
// in Click_Step, the other in Fin_Pick_Stage.
std::int16_t& Seam_Window::Join_Stage() { return older_ ? Click_Step : Fin_Pick_Stage; }
