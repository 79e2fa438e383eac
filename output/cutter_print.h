// The two passes of the cutter that is installed as a printer, over the ordered lines of
// layer 0: the pen pass draws every line not of the cutter colour in black; the cutter pass
// cuts the lines of the cutter colour, starting a little back from their first point and
// leaving small uncut bridges along long segments so the cut-out stays on the sheet.
#pragma once

#include <functional>

// Prints the plot polyline Plot_X/Plot_Y(1..Plot_Count) as printer lines in palette colour
// Draw_Colour with the printer's pen: ((x - Delta_X) x Printer_Twips, (y - Delta_Y) x
// Printer_Twips) twips. A failing printer line throws (std::runtime_error) to the print's caller.
void Cutter_Polyline();
// Prints the arrowheads of line Cur_Line of Cur_Layer from the wings Disp_Line_Prep left in
// Arrow_Pts: kind 1 or 2 the start wing 1, the first point, start wing 2; kind 2 or 3 the same
// at the end. Writes Plot_Count (3), Plot_X/Plot_Y.
void Cutter_Arrowheads();

// Pen pass over lines 1..Gather_Count of layer 0 whose colour is not `cutter_colour`: each in
// black (Draw_Colour 0), with the printer pen 6, 20, 30 or 50 by its slot 5 (below 2, 2, 3, 4;
// any other value keeps the pen), unclipped. Curves, straight lines of kinds 0 to 4 (style 0 as
// polylines, other styles through Out_Line), arrowheads of kinds 1 to 3, anchored marks (kind
// 8), eyelet and button marks (kinds 9, 10; the eyelet's inner ring too) and text elements.
// Reads Cmd_Name (the printer command), Delta_X/Y, the tables; writes Cur_Layer (0), Cur_Line,
// Ref_Line, Draw_Colour, Pen_Width, the curve, glyph and plot buffers, Seg_Pts, Arrow_Pts.
void Cutter_Pen_Pass(int cutter_colour);
// Cutter pass over lines 1..Gather_Count of layer 0 of colour `cutter_colour`, pen 6, black:
// the line's points (a curve evaluated) go to the curve buffer, the first point moves back by
// 200 units in x and y, and each segment longer than 5 cm is cut as 5 cm pieces separated by
// 0.4 mm bridges, the rest after the last whole piece cut on to its end.
// Reads Delta_X/Y, the tables; writes Cur_Line, Draw_Colour, Pen_Width, the curve and plot
// buffers, Seg_Pts.
void Cutter_Cut_Pass(int cutter_colour);

// What a pen pass draws, for the printer's cutter and for the serial plotter.
struct Pen_Pass_Rules {
    int last_line_kind;    // straight lines of kinds 0..this are drawn as lines
    int last_wing_kind;    // kinds 1..this get their arrowhead wings computed, then `arrowheads`
    bool eyelet_ring;      // an eyelet mark of more than 28 points also gets its inner ring
    void (*polyline)();    // draws or sends the plot polyline Plot_X/Plot_Y(1..Plot_Count)
    void (*arrowheads)();  // draws or sends the current line's arrowheads
    void (*line_setup)();  // before each line (null: nothing)
};
// Pen pass over lines 1..Gather_Count of layer 0 whose colour is not `cutter_colour`, by the
// rules: curves (style 0 as one polyline, other styles through Out_Line), straight lines,
// arrowheads, anchored marks (kind 8), eyelet and button marks (kinds 9, 10) and text elements.
void Pen_Pass(int cutter_colour, const Pen_Pass_Rules& rules);
// The arrowheads of line Cur_Line of Cur_Layer from the wings in Arrow_Pts, each through
// `polyline`: kind 1 or 2 start wing 1, the first point, start wing 2; kind 2 or 3 the same at
// the end. Writes Plot_Count (3), Plot_X/Plot_Y.
void Arrowheads(void (*polyline)());

// Cuts segment A-B: whole (`cut` with bridged false) when it is at most `piece` long, else as
// pieces `piece` long separated by uncut bridges `bridge` long (each piece a `cut` with bridged
// true), then on from the last piece's end to B (bridged false).
using Cut_Sink = std::function<void(double x1, double y1, double x2, double y2, bool bridged)>;
void Bridged_Cut(double ax, double ay, double bx, double by, double piece, double bridge, const Cut_Sink& cut);

// The curve through points 1..n of xs/ys (as control points) into the curve buffer.
void Curve_Through(const float* xs, const float* ys, int n);
