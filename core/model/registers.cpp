// Storage of the shared registers; all start at zero.
#include "core/model/registers.h"

#include <algorithm>

#include "core/model/selection_owner.h"


#include "core/basic/shared_state.h"

float Geo_X0, Geo_Y0, Geo_X1, Geo_Y1, Geo_X2, Geo_Y2, Geo_X3, Geo_Y3, Geo_X4, Geo_Y4;
float Geo_RX, Geo_RY;
float Pt_X0, Pt_Y0, Pt_X1, Pt_Y1, Pt_X2, Pt_Y2, Pt_X3, Pt_Y3, Pt_X4, Pt_Y4;
float Box_X1, Box_Y1, Box_X2, Box_Y2, Box_X3, Box_Y3, Box_X4, Box_Y4;
std::string Hit_Kind;
std::int16_t Cur_Layer;
std::int16_t Cur_Line;
std::int16_t Cur_Point;
std::int16_t Cur_Seg;
std::int16_t Hit_Attr;
std::int16_t Hit_Point;
std::int16_t Hit_Found;
float Min_Dist;
std::int16_t Cand_Count;
std::string Hit_End_Mode;
float Circle_CX, Circle_CY;
std::int16_t Snap_On;
float Mouse_X, Mouse_Y;
float Base_X, Base_Y;
std::int16_t Arg_Line1, Arg_Point;
std::int16_t Src_Layer, Src_Line, Ref_Layer, Ref_Line;
float Cross_X, Cross_Y, Ext_X, Ext_Y;
float Len_A, Len_B, Path_Len, Dist_Arg;
double Len_Result;
std::int16_t Seg_Start;
double Angle_Work;
double Angle_Arg;
double Angle_Deg;
double Seg_Angle;
double Seg_Angle_Plus;
double Rot_Angle;
float Offset_W;
std::int16_t Offset_Mode, Offset_Vertex;
float Arrow_Angle;
std::int16_t Work_Idx, Work_Int, Work_Flag;
std::int16_t Idx_Layer, Idx_Line, Idx_Point;
float Work_Val;
float Val_A, Val_B, Val_E, Tmp_A, Tmp_E, Tmp_F;
float Calc_X, Calc_Y;
float Tmp_B, Tmp_C, Tmp_G;
std::int16_t Div_Count;
double Gen_Factor;
std::int16_t Work_Int2;
std::string Tool_Name;
std::int16_t Click_Step;
float Marker_X, Marker_Y, Radius;
float Len_C[2];
float Dot_Prod;
float Seg_X1, Seg_Y1, Seg_X2, Seg_Y2;
float Sel_Xmin, Sel_Ymin, Sel_Xmax, Sel_Ymax;
std::int16_t Sel_Count2;
std::string Str_Slots[Str_Slot_Count];
std::int16_t Sel_Count;
// One entry more than the capacity lets the selection be numbered from 1 to Line_Capacity; the
// selection routines below do not use entry 0.
std::int16_t Sel_List[Line_Capacity + 1];
// While this is true the selection does not match the user's record, so Selection_Resume empties
// it even when the lines are the same.
bool Sel_Of_Command;

namespace {
// The selection the user's selecting last left: count and list.
std::int16_t User_Sel_Count;
std::int16_t User_Sel_List[Line_Capacity + 1];
}  // namespace

// A negative count is recorded as 0. A count above Line_Capacity is recorded as it is, but the
// copy stops at the last entry of the table. Sel_Of_Command is not looked at, so recording alone
// does not make a command's selection match.
void Selection_Record() {
    User_Sel_Count = Sel_Count < 0 ? std::int16_t{0} : Sel_Count;
    for (int i = 1; i <= User_Sel_Count && i <= Line_Capacity; ++i) User_Sel_List[i] = Sel_List[i];
}

void Selection_Resume() {
    if (Selection_Matches_Record()) return;
    Sel_Count = 0;
    Sel_Of_Command = false;
}

// Copies the current selection and the user's record as two separate lists, along with the flag
// that decides whether they may match. Table entry 1 becomes list entry 0.
Selection_Kept Selection_Keep() {
    Selection_Kept kept;
    // The clamp turns a negative count into an empty list and keeps a too large one inside the
    // table.
    kept.list.assign(Sel_List + 1, Sel_List + 1 + std::clamp<int>(Sel_Count, 0, Line_Capacity));
    kept.user_list.assign(User_Sel_List + 1, User_Sel_List + 1 + std::clamp<int>(User_Sel_Count, 0, Line_Capacity));
    kept.of_command = Sel_Of_Command;
    // True only for a pick with lines selected, so putting back an empty selection does not set
    // Cmd_Name.
    kept.picked = Cmd_Name == Pick_Command && !kept.list.empty();
    return kept;
}

// The counts come from the list sizes, so each list must hold at most Line_Capacity entries, as
// those from Selection_Keep do. Table entries past the new count keep their old values.
void Selection_Put_Back(const Selection_Kept& kept) {
    Sel_Count = static_cast<std::int16_t>(kept.list.size());
    std::ranges::copy(kept.list, Sel_List + 1);
    User_Sel_Count = static_cast<std::int16_t>(kept.user_list.size());
    std::ranges::copy(kept.user_list, User_Sel_List + 1);
    Sel_Of_Command = kept.of_command;
    if (kept.picked) Cmd_Name = Pick_Command;
}

// The order of the lines counts: 3, 5 does not match 5, 3. Two empty selections match, as the loop
// has nothing to compare, unless Sel_Of_Command is set.
bool Selection_Matches_Record() {
    if (Sel_Of_Command || Sel_Count != User_Sel_Count) return false;
    for (int i = 1; i <= Sel_Count && i <= Line_Capacity; ++i)
        if (Sel_List[i] != User_Sel_List[i]) return false;
    return true;
}
float Group_Value;
std::string Group_Id;
std::int16_t Id_Digits[10];
std::int16_t Off_Count[Off_Poly_Count];
// The first index picks the polyline and the second the point; each row has 331 entries, so point
// numbers up to 330 fit.
float Off_X[Off_Poly_Count][Poly_Capacity + 1];
float Off_Y[Off_Poly_Count][Poly_Capacity + 1];
std::int16_t Path_Count[Path_Poly_Count];
float Path_X[Path_Poly_Count][Poly_Capacity + 1];
float Path_Y[Path_Poly_Count][Poly_Capacity + 1];
std::int16_t Aux_Count[Line_Capacity + 1];
float Aux_X[Line_Capacity + 1][Poly_Capacity + 1];
float Aux_Y[Line_Capacity + 1][Poly_Capacity + 1];
std::int16_t Ctrl_Count;
float Ctrl_X[Ctrl_Capacity + 1], Ctrl_Y[Ctrl_Capacity + 1];
std::int16_t Curve_Count;
float Curve_X[Poly_Capacity + 1], Curve_Y[Poly_Capacity + 1];
std::int16_t Work_Count;
float Work_X[Poly_Capacity + 1], Work_Y[Poly_Capacity + 1];
std::int16_t Plot_Count;
float Plot_X[Poly_Capacity + 1], Plot_Y[Poly_Capacity + 1];
std::int16_t Dir_Count[Dir_Poly_Count];
float Dir_X[Dir_Poly_Count][Poly_Capacity + 1];
float Dir_Y[Dir_Poly_Count][Poly_Capacity + 1];
std::int16_t Curve_Len_Req;
std::string Draw_Target;
float Param_T;
float Spl_X, Spl_Y, Spl_PrevX, Spl_PrevY;
std::int16_t Kept_Npts;
float OffSeg_X1[Poly_Capacity + 1], OffSeg_Y1[Poly_Capacity + 1];
float OffSeg_X2[Poly_Capacity + 1], OffSeg_Y2[Poly_Capacity + 1];
float OffSeg_X3[Poly_Capacity + 1], OffSeg_Y3[Poly_Capacity + 1];
float OffSeg_X4[Poly_Capacity + 1], OffSeg_Y4[Poly_Capacity + 1];
// The Piece tables have the extents of one layer of the line tables, down to the seven attributes,
// so a line's row fits in either without cutting.
float Piece_X[Line_Capacity + 1][Point_Capacity + 1];
float Piece_Y[Line_Capacity + 1][Point_Capacity + 1];
std::int16_t Piece_Npts[Line_Capacity + 1];
std::int16_t Piece_Attr[Line_Capacity + 1][7];
float Piece_Group[Line_Capacity + 1];
std::string Piece_Name[Line_Capacity + 1];

// With the scale at its starting 0 the view's formula sends every point to canvas 0, 0, so nothing
// can be placed until a zoom has set it.
float View_Scale;
float View_OffX;
float View_OffY;
float Pick_Base;
Cmd_Text Cmd_Name;
std::string Msg_Text;
std::int16_t Range_From, Range_To, Clip_Out;

namespace {
// Plain numbers are assigned, number tables are zeroed as bytes and strings are cleared one by
// one, since writing zero bytes over a std::string would break the object. The order of the lines
// does not matter, as no value is computed from another.
void Reset_Registers() {
    View_Scale = 0;
    View_OffX = 0;
    View_OffY = 0;
    Pick_Base = 0;
    Cmd_Name.clear();
    Msg_Text.clear();
    Range_From = Range_To = Clip_Out = 0;
    Tmp_B = Tmp_C = Tmp_G = 0;
    Work_Int2 = 0;
    Tool_Name.clear();
    Click_Step = 0;
    Marker_X = Marker_Y = Radius = 0;
    Geo_X0 = {};
    Geo_Y0 = {};
    Geo_X1 = {};
    Geo_Y1 = {};
    Geo_X2 = {};
    Geo_Y2 = {};
    Geo_X3 = {};
    Geo_Y3 = {};
    Geo_X4 = {};
    Geo_Y4 = {};
    Geo_RX = {};
    Geo_RY = {};
    Pt_X0 = {};
    Pt_Y0 = {};
    Pt_X1 = {};
    Pt_Y1 = {};
    Pt_X2 = {};
    Pt_Y2 = {};
    Pt_X3 = {};
    Pt_Y3 = {};
    Pt_X4 = {};
    Pt_Y4 = {};
    Box_X1 = {};
    Box_Y1 = {};
    Box_X2 = {};
    Box_Y2 = {};
    Box_X3 = {};
    Box_Y3 = {};
    Box_X4 = {};
    Box_Y4 = {};
    Hit_Kind = {};
    Cur_Layer = {};
    Cur_Line = {};
    Cur_Point = {};
    Cur_Seg = {};
    Hit_Attr = {};
    Hit_Point = {};
    Hit_Found = {};
    Min_Dist = {};
    Cand_Count = {};
    Hit_End_Mode = {};
    Circle_CX = {};
    Circle_CY = {};
    Snap_On = {};
    Mouse_X = {};
    Mouse_Y = {};
    Base_X = {};
    Base_Y = {};
    Arg_Line1 = {};
    Arg_Point = {};
    Src_Layer = {};
    Src_Line = {};
    Ref_Layer = {};
    Ref_Line = {};
    Cross_X = {};
    Cross_Y = {};
    Ext_X = {};
    Ext_Y = {};
    Len_A = {};
    Len_B = {};
    Len_Result = {};
    Path_Len = {};
    Dist_Arg = {};
    Seg_Start = {};
    Angle_Work = {};
    Angle_Arg = {};
    Angle_Deg = {};
    Seg_Angle = {};
    Seg_Angle_Plus = {};
    Rot_Angle = {};
    Offset_W = {};
    Offset_Mode = {};
    Offset_Vertex = {};
    Arrow_Angle = {};
    Work_Idx = {};
    Idx_Layer = {};
    Idx_Line = {};
    Idx_Point = {};
    Work_Int = {};
    Work_Flag = {};
    Work_Val = {};
    Val_A = {};
    Val_B = {};
    Val_E = {};
    Len_C[0] = Len_C[1] = 0;
    Dot_Prod = {};
    Seg_X1 = Seg_Y1 = Seg_X2 = Seg_Y2 = {};
    Sel_Xmin = Sel_Ymin = Sel_Xmax = Sel_Ymax = {};
    Sel_Count2 = {};
    for (auto& s : Str_Slots) s.clear();
    Tmp_A = {};
    Tmp_E = {};
    Tmp_F = {};
    Sel_Count = {};
    basic::Zero_Table(&Sel_List, sizeof Sel_List);
    Sel_Of_Command = false;
    // User_Sel_List keeps its entries; with its count at 0 they are not read. Both counts are now
    // 0 and the flag is false, so the empty selection matches the record straight after a reset.
    User_Sel_Count = 0;
    Group_Value = {};
    Group_Id = {};
    basic::Zero_Table(&Id_Digits, sizeof Id_Digits);
    basic::Zero_Table(&Off_Count, sizeof Off_Count);
    basic::Zero_Table(&Off_X, sizeof Off_X);
    basic::Zero_Table(&Off_Y, sizeof Off_Y);
    basic::Zero_Table(&Path_Count, sizeof Path_Count);
    basic::Zero_Table(&Path_X, sizeof Path_X);
    basic::Zero_Table(&Path_Y, sizeof Path_Y);
    basic::Zero_Table(&Aux_Count, sizeof Aux_Count);
    basic::Zero_Table(&Aux_X, sizeof Aux_X);
    basic::Zero_Table(&Aux_Y, sizeof Aux_Y);
    Ctrl_Count = {};
    basic::Zero_Table(&Ctrl_X, sizeof Ctrl_X);
    basic::Zero_Table(&Ctrl_Y, sizeof Ctrl_Y);
    Curve_Count = {};
    basic::Zero_Table(&Curve_X, sizeof Curve_X);
    basic::Zero_Table(&Curve_Y, sizeof Curve_Y);
    Work_Count = {};
    basic::Zero_Table(&Work_X, sizeof Work_X);
    basic::Zero_Table(&Work_Y, sizeof Work_Y);
    Plot_Count = {};
    basic::Zero_Table(&Plot_X, sizeof Plot_X);
    basic::Zero_Table(&Plot_Y, sizeof Plot_Y);
    basic::Zero_Table(&Dir_Count, sizeof Dir_Count);
    basic::Zero_Table(&Dir_X, sizeof Dir_X);
    basic::Zero_Table(&Dir_Y, sizeof Dir_Y);
    Curve_Len_Req = {};
    Draw_Target.clear();
    Param_T = {};
    Spl_X = Spl_Y = Spl_PrevX = Spl_PrevY = {};
    Kept_Npts = {};
    basic::Zero_Table(&OffSeg_X1, sizeof OffSeg_X1);
    basic::Zero_Table(&OffSeg_Y1, sizeof OffSeg_Y1);
    basic::Zero_Table(&OffSeg_X2, sizeof OffSeg_X2);
    basic::Zero_Table(&OffSeg_Y2, sizeof OffSeg_Y2);
    basic::Zero_Table(&OffSeg_X3, sizeof OffSeg_X3);
    basic::Zero_Table(&OffSeg_Y3, sizeof OffSeg_Y3);
    basic::Zero_Table(&OffSeg_X4, sizeof OffSeg_X4);
    basic::Zero_Table(&OffSeg_Y4, sizeof OffSeg_Y4);
    basic::Zero_Table(&Piece_X, sizeof Piece_X);
    basic::Zero_Table(&Piece_Y, sizeof Piece_Y);
    basic::Zero_Table(&Piece_Npts, sizeof Piece_Npts);
    basic::Zero_Table(&Piece_Attr, sizeof Piece_Attr);
    basic::Zero_Table(&Piece_Group, sizeof Piece_Group);
    for (auto& s : Piece_Name) s.clear();
}
// This object hands over the function's address when it is constructed at program start, so no
// other line in this file calls Reset_Registers.
const basic::Shared_State_Reset registers_reset{&Reset_Registers};
}  // namespace
