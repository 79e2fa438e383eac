// The pleat window's canvas: the view fitted to the part or to the pleat lines, the start,
// setting and result screens, and the small drawing routines they use. Everything is drawn on
// the picture box the window hands over, measured in its pixels.
#pragma once

#include <cstdint>

#include "pleats/pleat_data.h"
#include "pleats/pleat_screens.h"
#include "platform/platform.h"

class Pleat_Display : private Pleat_Painter {
public:
    explicit Pleat_Display(platform::PictureBox& pu) : Pu(pu) {}

    platform::PictureBox& Pu;
    // The model point drawn at the canvas point (Pleat_Margin_X, Pleat_Margin_Y); the scale
    // is the shared Sub_Scale (canvas pixels per model unit).
    float Pleat_Org_X = 0.0f, Pleat_Org_Y = 0.0f;
    float Pleat_Margin_X = 0.0f, Pleat_Margin_Y = 0.0f;
    std::int16_t Pleat_Disp_Npts = 0;   // points of Curve_X/Curve_Y that Disp_lin draws

    // Fits the view to the working copy's lines 1..Pleat_Count, then the start screen.
    void Disp_GR初期画面(Pleat_Data& d);
    // The part from the working copy, its slash lines in colour 12 with their amounts in cm
    // (top in 14 above point 1, bottom in 13 below point 2).
    void Disp_プリーツ初期画面(Pleat_Data& d);
    // Fits the view to the pleat lines: the larger extent takes 500 pixels, centred.
    void プリーツ表示拡大率を算出(Pleat_Data& d);
    // Mode_Name "値と点を表示する", setup, fit and the result routine: the part as drawn with
    // the settings of every slash line.
    void プリーツ_設定画面(Pleat_Data& d);
    // The pleat lines, layer 0 in colour 8 and the slash lines in 15; under Mode_Name
    // "値と点を表示する" also the amounts (10, 11) and each slash line's fold line from its
    // top extension to its fold length, with end dots, in its type's colour.
    void プリーツ_Disp_完成図形(Pleat_Data& d);

    // Curve_X/Curve_Y points 1..Pleat_Disp_Npts (at most 330) as a polyline in Draw_Colour.
    void Disp_lin();
    // Filled dot of Radius pixels at (Marker_X, Marker_Y) in Draw_Colour.
    void Disp_汎用点();
    // Work_Val as a number (positive values after a blank) at (Marker_X, Marker_Y) in
    // Draw_Colour.
    void Disp_数値();
    // Clamps Work_Int to 1..3 (writing it back) and makes it the pen width.
    void DrawWidth_Q();

    float Canvas_X(float x) const;
    float Canvas_Y(float y) const;

private:
    using Points = float[Pleat_Point_Capacity + 1];
    void Fit(int count, const std::int16_t* npts, const Points* xs, const Points* ys);
    // The canvas the shared start and result pictures draw on.
    void Clear() override;
    void Line(int n, const float* xs, const float* ys, int colour, bool curve) override;
    void Amount(float value, float x, float y, int colour) override;
    void Dot(float x, float y, int colour) override;
    void Pen(int width) override;
};
