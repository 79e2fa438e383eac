// The collar drafting window's own values, in the order the window declares them. They live as
// long as the window instance; the drafting procedures work on them, on the shared registers
// and on the parameter texts handed to them, so they run without a shown window.
#pragma once

#include <cstdint>

class Collar_Values {
public:
    static constexpr int Draft_Lines = 20;   // drafted lines 0..20
    static constexpr int Draft_Points = 34;  // points 0..34 of a drafted line

    float Col_Frill_Height = 0;  // frill height (cm), 1..50
    float Col_Frill_Radius = 0;  // inner radius of the frill fan (cm)
    std::int16_t Col_Draft_Count = 0;
    // Tailored-collar adjusters.
    float Col_Adj_Side = 0, Col_Adj_Top_Curve = 0, Col_Adj_Tip_Curve = 0, Col_Adj_Lapel_Up = 0,
          Col_Adj_Lapel_Low = 0, Col_Adj_Front_Curve = 0, Col_Adj_Notch_Angle = 0;
    // The canvas view: the model point drawn at canvas point (Col_Scr_X, Col_Scr_Y).
    float Col_Org_Y = 0, Col_Org_X = 0;
    float Col_Scr_X = 0, Col_Scr_Y = 0;
    float Col_Pivot_X = 0, Col_Pivot_Y = 0;  // the tailored collar's pivot
    std::int16_t Col_Draft_Curve = 0;        // curve flag of the next drafted line
    float Col_Draft_X[Draft_Lines + 1][Draft_Points + 1] = {};
    float Col_Draft_Y[Draft_Lines + 1][Draft_Points + 1] = {};
    std::int16_t Col_Draft_Npts[Draft_Lines + 1] = {};
    std::int16_t Col_Draft_Attr[Draft_Lines + 1][7] = {};
    // Tailored-collar parameters (model units).
    float Col_Stand = 0, Col_Overlap = 0, Col_Side_Widen = 0, Col_Opening_Stop = 0, Col_Notch_Upper = 0,
          Col_Notch_Lower = 0, Col_Lapel_Drop = 0, Col_Lapel_Width = 0, Col_Front_Neck = 0,
          Col_Outer_Ease = 0;
    std::int16_t Col_Mirrored = 0;  // -1: the top collar's copy was mirrored about Col_Axis_X
    float Col_Axis_X = 0;
    std::int16_t Col_Slash_Count = 0;
    float Col_Slash_X[101][13] = {}, Col_Slash_Y[101][13] = {};
    std::int16_t Col_Line_Count = 0;  // working-copy lines shown and searched
    float Col_Min_X = 0, Col_Max_X = 0, Col_Min_Y = 0, Col_Max_Y = 0;

    // The tailored collar's four picked lines as they stood at the fourth pick (A1..A4, points
    // 1..n): every redraft reads them, whatever the draft does to the working copy.
    float Col_Pick_X[5][Draft_Points + 1] = {}, Col_Pick_Y[5][Draft_Points + 1] = {};
    std::int16_t Col_Pick_Npts[5] = {};
    bool Col_Picks_Done = false;  // four lines picked since the last activation
    double Col_Tilt = 0;          // the last draft's tilt direction (radians)
    float Col_Shift_X = 0;        // X added to the working copy at activation
};
