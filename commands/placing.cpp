// Moving, copying, turning and scaling the selection. Layer 0 is the scratch layer of a
// paste: each selected line is first built there at its own slot, then appended to the
// destination layer, so a move within one layer can delete its source lines in between.
#include "commands/placing.h"

#include <cmath>
#include <string>
#include <vector>

#include "app/drafting_link.h"
#include "app/numeric_entry.h"
#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "commands/line_edit.h"
#include "commands/parts_fixes.h"
#include "core/basic/basic.h"
#include "core/basic/shared_state.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "core/model/unique_id.h"
#include "output/out_line.h"
#include "platform/dialogs.h"
#include "render/draw_state.h"
#include "render/font.h"
#include "render/line_render.h"
#include "render/view.h"

// Moves, copies, turns and scales the selected lines by rewriting their points in the line tables.
// A paste builds the displaced lines in layer 0, deletes the sources if it is a move, and appends
// the results to Dst_Layer. Turning and scaling work in place on Cur_Layer, erasing the old
// picture before the points change. Undo snapshots are pushed before and after each change, so the
// order of the Undo_Push calls and of the Cur_Layer switches matters.
std::int16_t Dst_Layer;
float Grip_X, Grip_Y;

namespace {

void Placing_Reset() {
    Dst_Layer = 0;
}
const basic::Shared_State_Reset placing_reset{&Placing_Reset};

constexpr int Import_Layer = 2;
const std::string Capacity_Text = "内部線数が宣言数を超えています";
// Typed sizes are centimetres whatever the display unit.
constexpr double Units_Per_Typed_Cm = 10000;

// Every point of the selected lines of Cur_Layer through `f`.
template <class F>
void For_Selected_Points(F f) {
    // f gets the position i in the selection, not the line number, and the coordinates by
    // reference, so it edits the table directly.
    for (int i = 1; i <= Sel_Count; ++i) {
        const int line = Sel_List[i];
        for (int k = 1; k <= Line_Npts[Cur_Layer][line]; ++k) f(i, Line_X[Cur_Layer][line][k], Line_Y[Cur_Layer][line][k]);
    }
}

// The fabric class of a group value: the last two characters of its text form.
std::string Fabric_Class_Text(float group) {
    // A text ending in 51203 gives "03". The text must have at least two characters, or the start
    // position would wrap round.
    const std::string text = basic::Str(group);
    return text.substr(text.size() - 2);
}

// Steps 2 to 4 of the scaling: about the mouse point by Scale_H across and Scale_V down.
void Scale_About_Mouse() {
    // The caller has already pushed the snapshot before the change; the one at the end completes
    // the pair. With the mouse at X 1000 and Scale_H 2, a point at 1500 goes to (1500 - 1000) * 2
    // + 1000 = 2000.
    Erase_Sel();
    Base_X = Mouse_X;
    Base_Y = Mouse_Y;
    for (int i = 1; i <= Sel_Count; ++i) Aux_Count[i] = Line_Npts[Cur_Layer][Sel_List[i]];
    For_Selected_Points([](int, float& x, float& y) {
        x = (x - Base_X) * Scale_H + Base_X;
        y = (y - Base_Y) * Scale_V + Base_Y;
    });
    Disp_Sel();
    Undo_Push();
}

}  // namespace

// Sine and cosine are worked out once here, so Apply can run over many points without repeating
// them.
Turn Turn_About(double angle, float cx, float cy) { return {std::cos(angle), std::sin(angle), cx, cy}; }

void Parts_Paste() {
    float cx = 0, cy = 0;
    // Offset from the mouse to the box corner; only the flipped move below uses it.
    if (Hit_Found == -1) {
        cx = Box_X1 - Mouse_X;
        cy = Box_Y1 - Mouse_Y;
    }
    New_Unique_Id();
    Group_Id += "01";
    Base_X = Mouse_X;
    Base_Y = Mouse_Y;

    const bool import = Mode_Name == "他図取り込み";
    const int src = import ? Import_Layer : Src_Layer;
    const int dst = Dst_Layer;

    const int total = Line_Count[dst] + Sel_Count;
    // A move within one layer is let through because its sources are deleted before the results
    // are appended. With 2,990 lines and 20 selected, a copy would reach 3,010 and is refused,
    // while such a move ends at 2,990 again.
    if (total > Line_Capacity && (src != dst || Copy_Mode == 1)) {
        Cur_Layer = static_cast<std::int16_t>(src);
        platform::MsgBox(Capacity_Text);
        Disp_Sel();
        return;
    }

    Cur_Layer = static_cast<std::int16_t>(src);
    for (int i = 1; i <= Sel_Count; ++i) {
        const int s = Sel_List[i];
        const int n = Line_Npts[src][s];
        // The scratch line takes the same slot number as its source, so one Sel_List entry
        // addresses both.
        Line_Npts[0][s] = static_cast<std::int16_t>(n);
        for (int k = 1; k <= n; ++k) {
            if (Mode_Name == "パーツ反転コピー") {
                Line_X[0][s][k] = Aux_X[i][k];
                Line_Y[0][s][k] = Aux_Y[i][k];
            } else if (Mode_Name == "Move中の反転") {
                // Keeps the turn after this loop from being applied to points that are taken from
                // the flipped outline.
                Move_Angle = 0;
                Line_X[0][s][k] = Aux_X[i][k] + cx;
                Line_Y[0][s][k] = Aux_Y[i][k] + cy;
            } else {
                Line_X[0][s][k] = Line_X[src][s][k] + Delta_X;
                Line_Y[0][s][k] = Line_Y[src][s][k] + Delta_Y;
            }
        }
        Copy_Line_Attrs(src, s, 0, s);
    }
    // The turn follows the displacement and touches only layer 0, so the source lines keep their
    // points.
    if (Move_Angle != 0) {
        const Turn turn = Turn_About(Move_Angle, Base_X, Base_Y);
        for (int i = 1; i <= Sel_Count; ++i) {
            const int s = Sel_List[i];
            for (int k = 1; k <= Line_Npts[0][s]; ++k) turn.Apply(Line_X[0][s][k], Line_Y[0][s][k]);
        }
        Move_Angle = 0;
    }

    // The list is saved before the delete and redraw calls. Its numbers stay valid as slots of
    // layer 0 even when the source lines are gone.
    const std::vector<std::int16_t> kept(Sel_List + 1, Sel_List + 1 + Sel_Count);
    const bool copy = Copy_Mode == 1;
    if (copy) {
        // The copy changes only the destination, so that layer is made current for the snapshot
        // and the source layer is then restored for drawing.
        Cur_Layer = static_cast<std::int16_t>(dst);
        Undo_Push();
        Cur_Layer = static_cast<std::int16_t>(src);
        Disp_Sel();
        if (Cmd_Name == "Grup移動" && !kept.empty()) {
            // The class is read from the source line, which a copy leaves in place, and appended
            // after New_Unique_Id has run.
            Str_Buf = Fabric_Class_Text(Line_Group[src][kept.front()]);
            New_Unique_Id();
            Group_Id += Str_Buf;
        }
    } else {
        Cur_Layer = static_cast<std::int16_t>(src);
        // A move between layers changes two tables, so each gets its own pair of snapshots: the
        // source around the delete, the destination around the append. Within one layer, this push
        // and the final one are enough.
        Undo_Push();
        Sel_Delete();
        if (src != dst) Undo_Push();
    }

    Cur_Layer = static_cast<std::int16_t>(dst);
    if (src != dst && !copy) Undo_Push();
    Sel_Count = static_cast<std::int16_t>(kept.size());
    for (std::size_t i = 0; i < kept.size(); ++i) Sel_List[i + 1] = kept[i];
    const float copy_group = basic::Val_Single(Group_Id);
    // Each line is read from its scratch slot and appended at the end of the destination. A copied
    // part gets the same copy_group on every line, which keeps it together as one part.
    for (std::int16_t s : kept) {
        ++Line_Count[dst];
        Cur_Line = Line_Count[dst];
        Copy_Line(0, s, dst, Cur_Line);
        if (copy && Cmd_Name == "Grup移動") Line_Group[dst][Cur_Line] = copy_group;
    }

    Sel_Count = 0;
    if (import) {
        Layer_Count = 1;
        Zoom_All();
        // With the import mode cleared, the next paste takes its lines from Src_Layer again.
        Mode_Name = "";
    } else {
        Redraw_All();
    }
    Undo_Push();
}

// The erase has to come before the points change, because it works on the selection where it was
// drawn.
void Sel_Rotate() {
    Undo_Push();
    Erase_Sel();
    Lines_Turn(Cur_Layer, Sel_List, Sel_Count, Angle_Arg, Box_X3, Box_Y3);
    Undo_Push();
}

// With Grip_Y 100 and an angle of 30 degrees, the point (50, 300) is 200 from the line: X becomes
// 50 - 200 * 0.5 = -50 and Y becomes 100 + 200 * 0.866 = 273.2.
void Sel_Rotate2() {
    Undo_Push();
    Erase_Sel();
    const double s = std::sin(Angle_Arg), c = std::cos(Angle_Arg);
    For_Selected_Points([s, c](int, float& x, float& y) {
        Geo_X0 = x;
        Geo_Y0 = y;
        x = static_cast<float>(Geo_X0 - (Geo_Y0 - Grip_Y) * s);
        y = static_cast<float>(Grip_Y + (Geo_Y0 - Grip_Y) * c);
    });
    Disp_Sel();
    Undo_Push();
}

// Only the auxiliary polylines are turned. The line table stays untouched, so each call starts
// from the original points and turns do not add up.
void Sel_Rotate_Work() {
    const double b = Box_Y3 < Box_Y2 ? -Rot_Angle : Rot_Angle;
    const Turn turn = Turn_About(b, Pt_X1, Pt_Y1);
    for (int i = 1; i <= Sel_Count; ++i) {
        const int line = Sel_List[i];
        const int n = Line_Npts[Cur_Layer][line];
        Aux_Count[i] = static_cast<std::int16_t>(n);
        for (int k = 1; k <= n; ++k) {
            Aux_X[i][k] = Line_X[Cur_Layer][line][k];
            Aux_Y[i][k] = Line_Y[Cur_Layer][line][k];
            turn.Apply(Aux_X[i][k], Aux_Y[i][k]);
        }
    }
}

void Sel_Scale() {
    Scale_H = basic::Sng(Strip_Value("Text1"));
    Scale_V = basic::Sng(Strip_Value("Text2"));
    Undo_Push();
    if (Scale_V == 0) Scale_V = Scale_H;
    Scale_About_Mouse();
}

void Sel_Scale_To_Size() {
    // A line of no length gives no factor: the drawing stays as it is.
    if (Len_Result == 0) return;
    const double h = Strip_Value("Text1"), v = Strip_Value("Text2");
    Undo_Push();
    // For a line of 50,000 units (5 cm) and a typed 10, the factor is 10 * 10000 / 50000 = 2.
    Scale_H = static_cast<float>(h * Units_Per_Typed_Cm / Len_Result);
    Scale_V = static_cast<float>(v * Units_Per_Typed_Cm / Len_Result);
    // A typed 1 means factor 1, not one centimetre. The zero test comes last so that the lower
    // factor copies the final Scale_H, including a 1 set here.
    if (h == 1) Scale_H = 1;
    if (v == 1) Scale_V = 1;
    if (v == 0) Scale_V = Scale_H;
    Scale_About_Mouse();
}
