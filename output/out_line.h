// The output of patterned line styles (dotted, chain, double chain) and the printer segment.
// Out_Line breaks the current line into short straight pieces by its style and hands each piece
// to the output the command name selects: the printer, the serial plotter, the DXF pieces, or
// (any other command) the drafting canvas.
#pragma once

#include <cstdint>
#include <vector>

#include "core/model/registers.h"

// Origin of the printed page or of the plotter sheet (model units), subtracted before the
// conversion to printer twips or plotter units.
extern float Delta_X, Delta_Y;
// The serial plotter's magnification: the plotter dialog's box x 0.01, taken when it loads.
extern float Plot_Scale;
// -1 while the picture library prints specification sheets: the dotted step shrinks tenfold.
extern std::int16_t Doc_Print;
// Number of DXF pieces of the line just expanded (auxiliary polylines 1..Dxf_Count).
extern std::int16_t Dxf_Count;
// The DXF segment lists: segment k (entries 1..Dxf_Count, entry 0 unused) runs from
// (Dxf_X1(k), Dxf_Y1(k)) to (Dxf_X2(k), Dxf_Y2(k)), in millimetres of the DXF drawing with Y
// upwards. The DXF export fills them with text-stroke segments.
extern std::vector<float> Dxf_X1, Dxf_Y1, Dxf_X2, Dxf_Y2;
// Dxf_Count is a 16-bit count: the lists take no segment beyond this.
constexpr int Dxf_Segment_Capacity = 32767;

// Page grid of the print layout and the placed logo frames, drawn over the drawing by the full
// redraw: page rectangles (OffSeg_X2, OffSeg_Y2)-(OffSeg_X3, OffSeg_Y3) per page
// 1..Tile_Cols x Tile_Rows, skipped pages Tile_Sel(1..Tile_Sel_Count), logo frames of five
// corner points.
constexpr int Tile_Sel_Capacity = 50;
constexpr int Logo_Capacity = 25;
extern std::int16_t Tile_Cols, Tile_Rows;
extern std::int16_t Tile_Sel_Count;
extern std::int16_t Tile_Sel[Tile_Sel_Capacity + 1];
extern std::int16_t Logo_Count;
extern float Logo_X[Logo_Capacity + 1][6];
extern float Logo_Y[Logo_Capacity + 1][6];

// Printer twips per model unit (1 unit = 1 micrometre, 1440 twips an inch): every output
// through the printer converts with it, so a drawing printed at "1/1" is full size.
constexpr float Printer_Twips = 1440.0f / 25400.0f;

// Expands line Cur_Line of layer Cur_Layer by its style (slot 1: 2 dotted, 3 chain, 4 double
// chain; any other style outputs nothing). A straight line's points are first copied into the
// curve buffer; a curve line uses the curve buffer as Spline_Curve left it.
// Reads Cmd_Name, Dash_Step1, Dash_Step2, Doc_Print; writes Tmp_E, Tmp_A, Dist_Arg,
// Dxf_Count and the destination's buffer.
void Out_Line();
// Appends segments 1..Plot_Count - 1 of the plot polyline to the DXF segment lists, one
// element each: X = x / 1000, Y = 1 - y / 1000 + 850, each kept to seven significant digits.
// Past Dxf_Segment_Capacity segments nothing more is appended.
// Reads Plot_Count, Plot_X/Plot_Y; writes Dxf_Count and the four lists.
void DXF_Append_Segments();
// Prints Seg_Pts on the printer in palette colour Draw_Colour: ((X - Delta_X) x Printer_Twips,
// (Y - Delta_Y) x Printer_Twips) twips.
void Printer_Line();
