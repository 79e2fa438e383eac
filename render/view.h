// The view of the drafting canvas: one scale and two offsets mapping model units
// (micrometres) to canvas units, the history of 26 remembered views with its thumbnails,
// the zooms and fits of the drawing, and a few small canvas helpers used by the same callers.
//
// Mapping: canvas x = (X + View_OffX) * View_Scale, canvas y = (Y + View_OffY) * View_Scale;
// inverse X = x / View_Scale - View_OffX (likewise Y). No axis is mirrored.
#pragma once

#include <functional>

#include <cstdint>

#include "core/model/registers.h"

// View_State: View_Scale, View_OffX, View_OffY (core/model/registers.h).

// ---- View_History: entries 0..25, 25 the newest; 1..25 reachable, shown as 25 thumbnails ----
constexpr int View_Hist_Last = 25;
extern float View_Hist_Scale[View_Hist_Last + 1];
extern float View_Hist_OffX[View_Hist_Last + 1];
extern float View_Hist_OffY[View_Hist_Last + 1];
extern std::int16_t View_Hist_Pos;   // entry shown by the last back or forward step

// The paper frame of layer 1 as the view reads it: left = X of item 1 point 1, top = its Y,
// bottom = Y of item 1 point 2, right = X of item 2 point 2 (0, 0, 821,000, 1,169,000).
float Frame_Left();
float Frame_Top();
float Frame_Bottom();
float Frame_Right();

// Zooms to the model window Geo_X1..Geo_X2 x Geo_Y1..Geo_Y2 (only when wider than 4,500).
// Reads Geo_X1..Geo_Y2, the frame right edge, Screen_Cal 0..2, Tool_Mode; writes the view.
// True when the view was taken and the canvas redrawn; a refused view redraws nothing.
// `recentre`, when given, runs once the view is taken (or refused) and before it is drawn; when
// it moves the view (returns true) the canvas is left for the caller to redraw at the view it
// moved to, and Zoom_Tool returns false.
bool Zoom_Tool(const std::function<bool()>& recentre = {});
// Fits every line of the layers in use to the window's aspect; falls back to Zoom_All_Plain.
// Reads the lines (and outline items while importing); writes Geo_X1..Geo_Y2, the view.
// True when the canvas was redrawn (as Zoom_Tool).
bool Zoom_All();
// Fits the outline items of the layers in use with a 20,000 margin, height 0.75 x width.
// Reads the outline items; writes Geo_X1..Geo_Y2, the view. True as Zoom_Tool.
bool Zoom_All_Plain();
// When nothing of the drawing (the lines of the layers in use by their extents, or the
// outline items while there are no lines) lies in the canvas rectangle left..right x top..bottom, moves the view, scale kept,
// so that the drawing's middle is at the rectangle's middle; true when it moved.
// Reads the lines, the outline items, the view; writes View_OffX, View_OffY.
bool View_Recentre_If_Lost(float left, float top, float right, float bottom);
// Start-up fit: Zoom_All_Plain when layer 1's lines lie inside the paper frame, else Zoom_All.
// Reads the lines of layer 1 and the paper frame; writes what the chosen fit writes.
void Extents_Fit_Check();

// Records the current view as the newest history entry when it differs from entry 25 (run
// first by every undo snapshot). Reads the view; writes View_Hist_* 1..25 and the thumbnails.
void View_History_Record();
// Fills all 26 entries with the current view (unless settings entry 34 is 0).
// Reads the view, settings entry 34; writes the history, View_Hist_Pos, the thumbnails.
void View_History_Reset();
// One step back / forward through the history.
// Reads View_Hist_Pos and the history; writes the view, View_Hist_Pos, the guidance box.
void View_Prev();
void View_Prev_Clear();
// Draws the 25 thumbnails (unless settings entry 34 is 0).
// Reads the history and the lines of layer 1; writes the work polyline and Draw_Colour.
void View_History_Draw();
// Quick preview while the view is dragged: paper frame and plain lines of layer 1.
// Reads the view, the frame and layer 1; writes the work polyline, curve buffers, Draw_Colour.
void Move_Frame_Feedback();
// Yellow cross at the computed point (Geo_RX, Geo_RY), half-size Pick_Base / 16.
// Reads Geo_RX, Geo_RY, Pick_Base; writes Draw_Colour (14) and the work polyline.
void Disp_Cross_Mark();
// Puts the mouse pointer back onto the canvas (two fixed places of the screen).
// Reads Screen_W, Screen_H; writes Geo_X0, Geo_Y0.
void View_Reset_Cursor();
void View_Reset_Cursor2();
// Gives the keyboard focus to the length / angle entry box unless Key_Command is set.
// Reads Key_Command; writes nothing.
void Focus_Canvas();
void Focus_Canvas2();
