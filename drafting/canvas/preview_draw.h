// Small drawing steps shared by the canvas previews: a rectangle or a segment in one palette
// colour through the work polyline, and the XOR rule of "from move n on".
#pragma once

#include <cstdint>

#include "app/tool_state.h"
#include "core/model/registers.h"
#include "render/canvas.h"
#include "render/draw_state.h"

// Preview colours of the 16-colour palette.
constexpr std::int16_t Preview_Shape_Colour = 7;   // grey: shapes and copies
constexpr std::int16_t Preview_Band_Colour = 8;    // dark grey: rubber-band lines

// The canvas's whole clears (Canvas_Clears) when the previews last drew on it, at the end of a
// move: a redraw since (a wheel notch, a fit, the work colour, F3) took their shapes away.
inline std::uint64_t Preview_Clears_Seen = 0;
inline void Previews_Drawn() { Preview_Clears_Seen = Canvas_Clears(); }
// True while the canvas still shows what the previews drew at the last move.
inline bool Previews_Shown() { return Preview_Clears_Seen == Canvas_Clears(); }

// True when the shape first drawn at move `first` is on the canvas from the previous move,
// so this move must erase it before drawing anew. A redraw since that move cleared it: drawn
// over again in XOR it would come back and stay, a second picture beside the one that follows.
inline bool Drawn_Before(int first) { return Drag_Count > first && Previews_Shown(); }
// True when the shape is drawn at this move.
inline bool Drawn_Now(int first) { return Drag_Count >= first; }

// The rectangle (x1, y1)-(x2, y2) in `colour`, left in Geo_X1..Geo_Y2.
inline void Preview_Rect(float x1, float y1, float x2, float y2, std::int16_t colour) {
    Geo_X1 = x1;
    Geo_Y1 = y1;
    Geo_X2 = x2;
    Geo_Y2 = y2;
    Draw_Colour = colour;
    Draw_Work_Rect();
}

// The segment (x1, y1)-(x2, y2) in `colour` as a two-point work polyline.
inline void Preview_Segment(float x1, float y1, float x2, float y2, std::int16_t colour) {
    Draw_Colour = colour;
    Draw_Work_Segment(x1, y1, x2, y2);
}

// The rubber band Pt_X1/Y1-Pt_X2/Y2 in XOR: drawn over itself it goes. Leaves the copy pen.
inline void Xor_Band() {
    Canvas_Xor_Pen();
    Preview_Segment(Pt_X1, Pt_Y1, Pt_X2, Pt_Y2, Preview_Band_Colour);
    Canvas_Copy_Pen();
}
