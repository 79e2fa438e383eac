// Part-level corrections of the drafting canvas: the slant correction (the clicked segment of a
// part's line made exactly horizontal or vertical by turning the part) and the connection
// repair (the part moved and turned onto another, with a record the release button undoes).
#pragma once

#include <cstdint>

#include "core/model/tables.h"

constexpr int Link_Capacity = 10;   // connection records kept at a time

// Connection records 1..Link_Count: the lines of layer 1 each repair moved, and the turn and
// shift it applied (turning point = the target end).
extern std::int16_t Link_Count;
extern std::int16_t Link_Lines[Link_Capacity + 1];
extern std::int16_t Link_Table[Link_Capacity + 1][Line_Capacity + 1];
extern double Link_Angle[Link_Capacity + 1];
extern float Link_X[Link_Capacity + 1], Link_Y[Link_Capacity + 1];
extern float Link_DX[Link_Capacity + 1], Link_DY[Link_Capacity + 1];

// Shifts every point of the given lines of `layer` by (dx, dy).
void Lines_Shift(int layer, const std::int16_t* lines, int count, float dx, float dy);
// Turns every point of the given lines of `layer` about (cx, cy) by `angle` radians (from +X
// towards +Y).
void Lines_Turn(int layer, const std::int16_t* lines, int count, double angle, float cx, float cy);

// The turning angle (radians) that makes the segment v exactly horizontal or vertical,
// whichever is nearer; exactly diagonal segments turn by +45 degrees. 0 for an axis-parallel
// segment. Reads Geo_X0, Geo_Y0 (v); writes what Vec_Angle_Deg writes.
double Slant_Angle();

// A click of the slant correction (mode 20): picks the line (an outline item counts as no
// hit), selects its part for "Grup傾き修正", then Group_Slant_Fix.
// Reads Mouse_X/Y, Cmd_Name; writes the pick registers, Geo_X1..Geo_Y2, Group_Value, the
// selection and what Group_Slant_Fix writes.
void Group_Slant_Tool();
// Turns the selection so the segment (Geo_X1, Geo_Y1)-(Geo_X2, Geo_Y2) becomes horizontal or
// vertical, about the nearest of its start, middle and end to the click (Base_X/Y), earlier on
// ties. Reads those, Sel_List/Sel_Count, Cmd_Name; writes OffSeg_X1/Y1(1..3), Angle_Arg,
// Grip_X/Y and Box_X3/Y3 (the centre), the selected lines (two undo snapshots); redraws the
// region; ends the command (Call_Botton_2) unless Cmd_Name is "Grup傾き修正".
void Group_Slant_Fix();

// Moves the selection by (Delta_X, Delta_Y) and turns it about (Pt_X3, Pt_Y3) by Angle_Arg,
// as record Link_Count. Reads Link_Count, Sel_Count, Sel_List, Delta_X/Y, Pt_X3/Y3, Angle_Arg;
// writes Cur_Layer (1), Link_Lines/Link_Table of the record, the lines, Base_X/Y (Pt_X3/Y3);
// draws the selection.
void Group_Join_Fix();

// Puts back every part the records moved, newest record first (each record was made from the
// position the earlier ones left), on layer 1, and empties the records.
// Reads and writes Link_Count and the records' lines of layer 1; writes Cur_Layer (1).
void Link_Release();
