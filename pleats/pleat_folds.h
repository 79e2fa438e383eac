// Fold lines and fold-direction marks of one pleat insert, appended to layer 0 (the scratch
// layer the pleat window shows and hands over with its result).
#pragma once

#include <string_view>

#include "pleats/pleat_data.h"

// For slash line Pleat_Line, whose points 1 and 2 are in Geo_X1..Geo_Y2 and whose 11-point
// outline the spreads left: the lines are built with the slash line turned onto its nearest
// axis and turned back with it. "切り開き" adds nothing; "右高" and "左高" three fold lines and
// two slanted strokes, "表ピンタック" three fold lines and two peaks, "拝み" five fold lines and
// two chevrons. A fold line runs from Pleat_Top_Ext above the top point of its edge to
// Pleat_Fold_Len from that point, or to the edge's bottom point when fold_box_text is "裾まで".
// New lines: colour 8, slot 4 = 3, group Group_Value, 50 blanks; those that find layer 0 full
// are dropped. Reads the pleat registers and Group_Value; writes Pleat_Dir, layer 0, the
// slash line (turned there and back), Geo_X0/Y0, Angle_Work, Angle_Arg, Angle_Deg, Dist_Arg,
// Ext_X/Y, Geo_RX/RY, auxiliary polyline 0, Pleat_Hit_X/Y.
void プリーツ_折り山線と倒し記号の作成(Pleat_Data& d, std::string_view fold_box_text);
