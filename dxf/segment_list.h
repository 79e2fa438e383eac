// The DXF segment lists as the LINE-only writers fill them: the output polyline's segments in
// millimetres, the Y axis turned upwards. Dxf_Count is the lists' length between expansions;
// the list holds at most Segment_Capacity segments (a 16-bit count).
#pragma once

#include "output/out_line.h"

namespace dxf {

constexpr int Segment_Capacity = Dxf_Segment_Capacity;

// Set when an append found the lists full (the segment was dropped); cleared by the caller
// before a conversion.
extern bool Segments_Full;

// Appends the output polyline Plot_X/Plot_Y 1..Plot_Count as Plot_Count - 1 segments: X =
// x / 1000, Y = 851 - y / 1000, each value through its seven-digit number text.
// Reads Plot_*; writes Dxf_Count, Dxf_X1/Y1/X2/Y2 (grown to Dxf_Count + 1 entries), Segments_Full.
void Append_Plot_Segments();

}  // namespace dxf
