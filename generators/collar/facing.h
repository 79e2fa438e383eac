// The facing of a tailored front, drafted straight into layer 1 from the five chain lines the
// facing tool left in Sel_List: the lapel opened along the roll line, the facing edges set back
// along the lapel, the line after it and the front edge below the break point, shortened by
// 3.5 cm at the break point and joined there; the base lines then greyed or deleted.
#pragma once

#include <string>

// What the facing frame holds at the press of its run image.
struct Facing_Choice {
    std::string set_back;  // cm, read leniently
    std::string opening;   // roll-line opening, cm, read leniently
    bool option_a = true;  // curve to the break point and a short step; otherwise one curve
    bool keep_base = false;
};

// Drafts the facing (see above) when the chain is as the facing tool left it: Sel_Count 5,
// five distinct lines of layer 1 (the first four of at least two points), the roll line's last
// point at the break point (Facing_X, Facing_Y), line 2 ending and line 3 starting there,
// lines 4 and 5 each starting where the one before ends (Facing_Ends_Touch), and room for five
// new lines. New lines N1..N5 (N5 only with option A) are appended with colour 15, the curve
// flag, the roll line's group and a blank name. The roll line's first two points are offset by
// the opening toward the right of the break point, the lapel edge and the line after it follow;
// with keep_base the first four chain lines turn grey without point markers, otherwise they are
// deleted (Sel_Delete). The fifth stays. A chain that is not fit, a facing edge of 3.5 cm or
// less, a line past 33 points or a coordinate that is not finite puts the five lines and
// Line_Count(1) back as they were: Unfit, the drawing as the facing tool left it. The facing
// then passes the door (Piece_Door_Admits_Written) closing along the fifth line, which its
// edges run into: a facing that crosses itself or that line, folds back or leaves a gap is
// refused there with the range message and put back the same way: Refused. Takes no snapshot.
// Reads Sel_List/Sel_Count, Facing_X/Y, layer 1; writes layer 1, Cur_Layer (1), Cur_Line,
// Group_Id, Sel_List/Sel_Count, the trace and auxiliary polylines, Offset_W, Mouse_X/Y,
// Geo_X1..Geo_Y4, Cross_X/Y, Len_Result, Path_Len, Hit_End_Mode (emptied), the curve buffer
// and what Offset_Polyline, Line_Set_Length and Sel_Delete write.
enum class Facing_Drafted { Done, Unfit, Refused };
Facing_Drafted Facing_Draft(const Facing_Choice& choice);
