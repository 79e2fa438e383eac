#include "commands/intersect.h"

#include <string>

#include "app/drafting_link.h"
#include "app/messages.h"
#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "commands/canvas_registers.h"
#include "commands/line_edit.h"
#include "commands/point_edit.h"
#include "commands/tip_match.h"
#include "core/geometry/crossing.h"
#include "core/geometry/picking.h"
#include "core/model/registers.h"
#include "render/line_render.h"

namespace {

// The second line is lengthened this far at both ends: the crossing may lie beyond its ends
// but must lie on the first line.
constexpr float Second_Line_Reach = 5000000.0f;
constexpr int Msg_Right_Click_Ends = 7;

// The line the insertion looks for.
int Insert_Layer, Insert_Line;
bool Is_Insert_Line(int layer, int line) { return layer == Insert_Layer && line == Insert_Line; }

std::string Bracketed() { return "        < " + Cmd_Name + " >"; }

// Inserts (Mouse_X, Mouse_Y), lying on line Ref_Line of `layer`, on its segment nearest that
// point (found as the pick finds it: a curve's piece k lies on control segment k / 10 + 1), then
// drops the points that fall within 999 units of their predecessor.
void Insert_On_First_Line(int layer) {
    Insert_Layer = layer;
    Insert_Line = Ref_Line;
    Pick_Line_Among(&Is_Insert_Line);
    if (Cur_Line != Ref_Line) return;
    Cur_Layer = static_cast<std::int16_t>(layer);
    Hit_End_Mode.clear();
    Work_Insert_Pt();
    Sel_Count = 1;
    Sel_List[1] = Ref_Line;
    Sel_Drop_Close_Pts();
}

}  // namespace

void Intersect_Tool() {
    Grip_X2 = Mouse_X;
    Grip_Y2 = Mouse_Y;
    const int layer = Ref_Layer;
    Pick_Line4();
    Arg_Line2 = Cur_Line;
    const bool same = Cur_Line >= 1 && Cur_Layer == layer && Trace_Begins_With(Path_X[0], Path_Y[0], Path_Count[0]);
    const int trace = Off_Count[1] > 0 ? 1 : 0;
    Path_Count[2] = Cur_Line >= 1 ? Off_Count[trace] : 0;
    for (int k = 1; k <= Path_Count[2]; ++k) {
        Path_X[2][k] = Off_X[trace][k];
        Path_Y[2][k] = Off_Y[trace][k];
    }
    Cur_Layer = static_cast<std::int16_t>(layer);
    Cur_Line = Ref_Line;
    Erase_Line();
    Str_Slots[1] = same ? "同じ線が選択されました" : "2線は違う線です";
    if (same) {
        Msg_Text = Bracketed() + "      同一線が選択されました。" + Msg_Table[Msg_Right_Click_Ends];
        Info_Msg();
    } else {
        Path_Ends_Push(2, Second_Line_Reach);
        Tip_Align_2();
        if (Hit_Found == -1) {
            Undo_Push();
            Mouse_X = Cross_X;
            Mouse_Y = Cross_Y;
            Insert_On_First_Line(layer);
            Cur_Layer = static_cast<std::int16_t>(layer);
            Undo_Push();
            Sel_Count = 1;
            Sel_List[1] = Ref_Line;
            Selection_BBox();
            Redraw_Region_Lines();
            Info_Hilite();
            Drafting().Set_Text("info", "        < " + Cmd_Name + ">        先に選択された線へ中点を追加しました。");
            Msg_Text.clear();
            Sel_Count = 0;
        } else {
            Msg_Text = Bracketed() + "  選択された二線は交差しません。" + Msg_Table[Msg_Right_Click_Ends];
            Info_Msg();
        }
    }
    Cur_Layer = static_cast<std::int16_t>(layer);
    Cur_Line = Ref_Line;
    Draw_Line();
    Click_Step = 2;
}
