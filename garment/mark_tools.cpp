// Sewing-mark tools over the mark routines: the pick of the marked line, the capacity and the
// undo snapshots around each mark.
#include "garment/mark_tools.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <thread>

#include "app/drafting_link.h"
#include "app/messages.h"
#include "app/options.h"
#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "commands/line_append.h"
#include "commands/point_edit.h"
#include "core/basic/basic.h"
#include "core/geometry/picking.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "garment/marks.h"
#include "garment/notch.h"
#include "render/line_render.h"

namespace {

constexpr const char* Divide_Notch = "等分割へクロスノッチ";
constexpr const char* Point_Work = "点の処理";
constexpr const char* End_Refusal = "        中間点または二本の線が連結する端点をクリックして下さい。";
constexpr int Msg_Too_Many_Points = 2;
constexpr int Kind_Symbols = 10;
// A line that takes two more points must hold no more than this many.
constexpr int Most_Points_Before_Two = 30;
constexpr double Smallest_Typed_Value = 0.1;
// How long the two lines of the two-line match mark stay highlighted before the mark appears.
constexpr std::chrono::milliseconds Highlight_Pause{200};

// The line the division's notches go on: only it may answer their pick.
int Notch_Layer, Notch_Line;
bool Is_Divided_Line(int layer, int line) { return layer == Notch_Layer && line == Notch_Line; }
// Seam lines, not the marks lying on them (a mark starts on the very point it marks).
bool Unmarked_Line(int layer, int line) { return Line_Attr[layer][line][2] < 7 && Line_Attr[layer][line][6] != 3; }

void Pick_Notch_Line() {
    if (Cmd_Name == Divide_Notch) {
        Notch_Layer = Cur_Layer;
        Notch_Line = Sel_Count >= 1 ? Sel_List[1] : 0;
        Pick_Prepared_Among(false, Is_Divided_Line);
    } else {
        Pick_Prepared_Among(true, Unmarked_Line);
    }
}

// The distance `cm` in the display unit as the text of the upper box (a single-precision value,
// so 4.5 cm in mm reads "45").
void Upper_Box_Distance(double cm) {
    Drafting().Set_Text("Text1", basic::CStr(static_cast<float>(cm / Unit_Factor)));
}

// Whether Pt_Add_Mid inserts points b / 2 + 0.5 and b / 2 - 0.5 cm along a line of b cm.
bool Room_For_Centre_Points(double b) {
    return b > 1 && (b / 2 - 0.5) / Unit_Factor >= Smallest_Typed_Value;
}

}  // namespace

void Cross_Notch_Tool() {
    Str_Slots[0].clear();
    Pick_Notch_Line();
    if (Cur_Line <= 0 || !Layer_Has_Room(Cur_Layer, 1)) {
        Str_Slots[0] = Point_Work;
        return;
    }
    Sel_List[1] = Cur_Line;
    Sel_Count = 1;
    const bool own_snapshots = Cmd_Name != Divide_Notch;
    if (own_snapshots) Undo_Push();
    if (Cur_Point == 1 || Cur_Point == Off_Count[0]) {
        Mark_At_End();
    } else {
        Notch_At_Joint();
        Mark_Shape();
        Mark_Append();
        Info_Hilite();
    }
    if (own_snapshots) Undo_Push();
    Str_Slots[0] = Point_Work;
}

void Point_Mark_Tool() {
    const int layer = Cur_Layer;
    if (!Layer_Has_Room(layer, 1) || Cur_Line < 1) return;
    if (Cur_Point != 1 && Cur_Point != Line_Npts[layer][Cur_Line]) {
        Cross_Notch_Tool();
        return;
    }
    Box_X1 = Geo_RX;
    Box_Y1 = Geo_RY;
    Sel_Count = 0;
    for (int i = 1; i <= Line_Count[layer]; ++i) {
        const int n = Line_Npts[layer][i];
        if (n < 1) continue;
        const float* xs = Line_X[layer][i];
        const float* ys = Line_Y[layer][i];
        if (!Ends_Meet(xs[1], ys[1], Box_X1, Box_Y1) && !Ends_Meet(xs[n], ys[n], Box_X1, Box_Y1)) continue;
        Sel_List[++Sel_Count] = static_cast<std::int16_t>(i);
        if (Sel_Count == 2) {
            Cross_Notch_Tool();
            return;
        }
    }
    Msg_Text = End_Refusal;
    Info_Msg();
}

void Two_Line_Mark() {
    if (Cur_Line <= 0 || !Layer_Has_Room(Cur_Layer, 1)) return;
    const int path = Off_Count[1] > 0 ? 1 : 0;
    if (Off_Count[path] < 2) return;
    Draw_Line_Hilite();
    Sel_List[2] = Cur_Line;
    Sel_Count = 2;
    Box_X3 = Off_X[path][2];
    Box_Y3 = Off_Y[path][2];
    const float xs[] = {0, Box_X1, Box_X2, Box_X3};
    const float ys[] = {0, Box_Y1, Box_Y2, Box_Y3};
    for (int k = 1; k <= 3; ++k) {
        Off_X[0][k] = xs[k];
        Off_Y[0][k] = ys[k];
    }
    Off_Count[0] = 3;
    std::this_thread::sleep_for(Highlight_Pause);
    Disp_Sel();
    Click_Step = 2;
    Sel_Count = 0;
    Tool_Name = "合印_15mm";
    Cur_Point = 2;
    Notch_Make();
    Mark_Shape();
    Undo_Push();
    Mark_Append();
    Undo_Push();
}

void Centre_Marks_Tool() {
    Pick_Line4();
    Prev_Line = Cur_Line;
    const double b = Len_Result / Units_Per_Cm;
    Mouse_X = Geo_RX;
    Mouse_Y = Geo_RY;
    const float mouse_x = Mouse_X, mouse_y = Mouse_Y;
    const std::int16_t layer = Cur_Layer;
    if (Cur_Line < 1 || Line_Attr[layer][Cur_Line][2] >= Kind_Symbols) return;
    if (Off_Count[0] > Most_Points_Before_Two) {
        Msg_Text = "        " + Msg_Table[Msg_Too_Many_Points];
        Info_Msg();
        return;
    }
    if (!Layer_Has_Room(layer, 2) || !Room_For_Centre_Points(b)) return;
    const double distances[] = {b / 2 + 0.5, b / 2 - 0.5};
    for (const double cm : distances) {
        Mouse_X = mouse_x;
        Mouse_Y = mouse_y;
        Upper_Box_Distance(cm);
        Pt_Add_Mid();
        Cur_Layer = layer;
        Cross_Line_1cm();
    }
}
