// The line renderer: draws the drawing's lines on the drafting canvas by their attributes
// (colour, style, pen width, kind code, curve flag, point-marker mode). The current line is
// Cur_Line of layer Cur_Layer; every routine draws at once in the canvas's current pen mode.
#pragma once

#include <cstdint>

// Fabric-class colour of a group value: the last two characters of its text form
// (" 12345" -> 45, " 1.234567E+08" -> 8).
std::int16_t Fabric_Class_Colour(float group);

// Clears the canvas and draws everything: paper frame, lines of every layer in use, point
// markers, the highlighted selection, print pages and logo frames (or the parts view).
// Reads the tables, Sel_List, Parts_View, Colour_Mode, Fabric_Mode, Cmd_Name; may rewrite the
// group, curve flag, colour and kind of lines it repairs; writes Cur_Line, Draw_Colour.
void Redraw_All();
// Redraws after a change of the tables only the region where the drawing changed since the
// last redraw, with the same pixels and table repairs as Redraw_All, and shows only that region
// anew. False, drawing nothing, where it cannot (no redraw kept, the view, a display setting,
// the selection or the layers in use changed, or the region would be most of the canvas): the
// caller redraws all then.
bool Redraw_Changed();
// What a command's end leaves on the canvas, redrawn from the tables where the last full
// redraw's boxes tell which lines meet it, with one measuring of the lines for all of it:
// - the paper frame of layer 1, drawn again as the full redraw draws it, under the lines,
//   markers and texts that cross it (where the boxes cannot tell, the frame is drawn over what
//   is there);
// - with `band`, the pixels the segment (x1, y1)-(x2, y2) in model units covers: a rubber band
//   drawn there goes, whether it is shown or not;
// - the line highlights drawn outside a redraw since the last full redraw (a command's picks
//   shown) and where the lines that differ from that redraw's lay then and lie now (the marks
//   of an edit).
// There the canvas shows what a full redraw shows, the selection registers' highlights included.
// Leaves the frame in the work polyline and Draw_Colour 9; keeps Cur_Layer, Cur_Line and the
// other registers a running command carries. May rewrite the lines the full redraw repairs.
struct Band_Segment {
    float x1, y1, x2, y2;
};
void Command_End_Redraw(const Band_Segment* band);
// While one lives, a command's end (Command_End_Redraw) leaves its redraw to the step's redraw
// that follows it (Redraw_Changed, or Redraw_All where that cannot), which draws those pixels
// with the lines as the step leaves them: a step back or forward that ends a command measures
// the lines once, not for the command's end and again for the step. A command's end that no
// redraw took is redrawn when the last one ends, as it would have been at once.
class Command_End_Deferred {
public:
    Command_End_Deferred();
    ~Command_End_Deferred();
    Command_End_Deferred(const Command_End_Deferred&) = delete;
    Command_End_Deferred& operator=(const Command_End_Deferred&) = delete;
};
// Draws the current line in its own (or fabric-class) colour; restores Draw_Colour.
void Draw_Line();
// Draws the current line and its point markers in Base_Colour; restores Draw_Colour.
void Erase_Line();
// Draws the current line in colour 12 (13 when its own colour is 12), its text hidden;
// restores Draw_Colour; sets Ref_Line.
void Draw_Line_Hilite();
// Draws the current line in colour 13; restores Draw_Colour.
void Redraw_Line_Saved();
// Draws the current line in Draw_Colour with its end marks, symbols and point markers;
// leaves Draw_Colour at the last marker colour.
void Draw_Line_Core();
// Fills direction polyline 0 from the current line (or its evaluated curve), sets Arrow_Angle
// and draws the arrowheads its kind asks for.
void Disp_Line_Prep();
// One arrowhead at the start / end of direction polyline 0; write Arrow_Pts, the work
// polyline and Work_Flag.
void Disp_Arrow_Start();
void Disp_Arrow_End();
// Fabric frame (kind 11) with ticks every 10 cm, marks every 50 cm and lines every metre.
void Disp_Line_K11();
// Button (kind 10) or eyelet (kind 9) symbol of the current line.
void Draw_Button_Symbol();
// Draw_Line_Hilite for every line of Cur_Layer the selection registers name; none while they
// hold a handed-over piece (Piece_Holds_Selection, app/piece_placing.h). Writes Cur_Line.
void Selection_Hilite();
// Draw_Line / Erase_Line for every selected line of Cur_Layer; restore Draw_Colour.
void Disp_Sel();
void Erase_Sel();
// Draws auxiliary polylines 1..Sel_Count in Draw_Colour (curves when their piece attribute
// slot 3 is set).
void Disp_Work_Lines();
// Toggles the lines inside (Sel_Method 1) or touching (2) the box Geo_X1..Geo_Y2 in the
// selection; Draw_Colour filters by colour (0 all, 1..15 one colour, negative none).
void Disp_Import_Sel();
