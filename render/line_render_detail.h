// Helpers shared by the renderer's source files.
#pragma once

#include <cstdint>
#include <functional>

#include "core/model/registers.h"

// Cur_Layer and Cur_Line name a line slot of the tables.
inline bool Current_Line_Valid() {
    return Cur_Layer >= 0 && Cur_Layer < Layer_Capacity && Cur_Line >= 0 && Cur_Line <= Line_Capacity;
}

// Point count of the current line, within the table's capacity.
inline int Current_Npts() {
    const int n = Line_Npts[Cur_Layer][Cur_Line];
    return n < 0 ? 0 : (n > Point_Capacity ? Point_Capacity : n);
}

// Points from..n of the current line become the work polyline (1-based).
inline void Current_Points_To_Work(int from) {
    const int n = Current_Npts();
    Work_Count = 0;
    for (int i = from; i <= n; ++i) {
        ++Work_Count;
        Work_X[Work_Count] = Line_X[Cur_Layer][Cur_Line][i];
        Work_Y[Work_Count] = Line_Y[Cur_Layer][Cur_Line][i];
    }
}

// Point markers of the current line: the normal rules, the fabric-class display (end markers
// in the fabric colours) and erasing (every point in the background colour).
enum class Marker_Rule { Normal, Fabric, Erase };
void Draw_Point_Markers(Marker_Rule rule);

// The body of a line (curve or polyline with its style, arrowheads, marks, symbols, text
// frame) as the single-line drawing, the erasing and the full redraw each draw it.
enum class Body_Variant { Core, Erase, Redraw };
void Draw_Line_Body(Body_Variant variant);

// Runs `draw`, a line's highlight on the canvas, and keeps the boxes of its pixels for
// Hilites_Redraw_Under (not inside a redraw, which draws the selection's highlights itself).
void Hilite_Drawn(const std::function<void()>& draw);
