// Setting up and building the pleats of one part: the part's lines are copied from the
// drafting window's selection into the pleat lines, the slash lines are found and ordered, and
// the build opens the part at every slash line, shapes each pleat insert's top edge, draws the
// fold lines and marks on layer 0 and leaves the result in the pleat lines.
#pragma once

#include <string_view>

#include "pleats/pleat_data.h"

// Why a part cannot be set up: the pleat tables hold 100 slash lines and 500 lines, and a
// build adds one line per slash line.
enum class Pleat_Setup_Result { Done, Too_Many_Slash_Lines, Too_Many_Lines };

// Whether the selection fits the pleat tables. Reads Sel_Count, Sel_List, layer 1's colours.
Pleat_Setup_Result Pleat_Setup_Check();

// Setup: empties layer 0, sets Layer_Count to 2, copies the selected lines of layer 1 into the
// pleat lines, lists the slash lines, sorts them across their direction (decreasing X of
// point 1 when they run along Y, else decreasing Y) and puts point 1 of each at its upper (or
// left) end. The settings stay as they are. A selection that does not fit is refused before
// anything changes. Reads Sel_Count, Sel_List, layer 1; writes Line_Count(0), Layer_Count,
// Geo_X0/Y0 and what Vec_Angle writes.
Pleat_Setup_Result プリーツ_初期設定(Pleat_Data& d);

// The build: setup, then per slash line the tilt correction, the spread and the turn back;
// the top-edge shaping; the fold lines and marks (fold_box_text is the fold-length box's text
// at this moment); the insert top lines and the slash line results; an undo snapshot of layer
// 1, which the build does not change. A refused setup leaves everything as it was.
// Writes Mode_Name, Cur_Layer, layer 0, the geometry and polyline registers as scratch.
Pleat_Setup_Result Pleat_Build(Pleat_Data& d, std::string_view fold_box_text);

// Tilt correction of the slash line in Geo_X1..Geo_Y2: every pleat line is turned about the
// slash line's midpoint so that it runs along X ("縦切り開き") or Y ("横切り開き"); the turn is
// left in Angle_Work. Writes Geo_X0/Y0, Angle_Work, Angle_Arg, Angle_Deg, Pleat_Dir.
void 傾き修正(Pleat_Data& d);
// Turns every pleat line back by Angle_Work about the midpoint of Geo_X1..Geo_Y2.
void 傾きを戻す(Pleat_Data& d);

// Mirrors auxiliary polyline 1 about the line through (Geo_X1, Geo_Y1) and (Geo_X2, Geo_Y2).
void ミラー();

// The slash line (colour 12) nearest to (Grip_X, Grip_Y), over the segments up to each line's
// point count in the working copy Sub_Npts; of equally near ones the later. Writes *found
// (0 = none) and the nearest point of the last segment examined into *hit_x, *hit_y.
void プリーツ線の検索(const Pleat_View& v);

// The point Dist_Arg from point 1 of auxiliary polyline 0 toward its point 2, not clamped;
// a segment of zero length gives the point Dist_Arg in -X. Writes *hit_x, *hit_y.
void DLX線上に点を追加(const Pleat_View& v);
