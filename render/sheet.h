// Displays beside the line renderer: the palette marks of the current colour, style, marker
// mode and pen width; the window title; the navigator thumbnail; the calibration comb above
// the paper; and the closed paper-frame polyline.
#pragma once

// Thumbnail origin (smallest X and Y of layer 1's lines) and scale of the navigator.
extern float Preview_X0, Preview_Y0;
extern float Sub_Scale;

// Marks the current Draw_Colour, Cur_Style, Point_Disp and Pen_Code on the palette pictures.
// Writes Work_Int and Geo_X1..Geo_Y2 (the colour cell).
void Disp_Palette();
// Window caption and file-name label from Cur_File and Prog_Version; leaves the bare file
// name in Msg_Text.
void Window_Title();
// Redraws the navigator picture from layer 1. Writes Preview_X0, Preview_Y0, Sub_Scale, the
// work polyline and Draw_Colour.
void Pan_Scoop();
// Draws the work polyline on the navigator picture in Draw_Colour, in its own coordinates.
void Pan_Scoop_Draw();
// Calibration comb above the paper (25 cm, ticks every cm) in Draw_Colour.
// Writes Geo_X0, Geo_Y0, Base_X, Idx_Line and the work polyline.
void Calib_Ruler();
// The work polyline becomes the closed paper frame of layer 1 (items 1 and 2); draws nothing.
void Draw_Ref_Frame();
