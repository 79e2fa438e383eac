// Frills of the collar drafting window: a band whose top edge has the picked line's length,
// drafted as a piece of a ring (a fan) either from its top and bottom lengths or as a quarter
// to a full circle, into piece lines 1..4 in model units with the fan's centre at the origin.
// The procedures read and write the frame's texts handed to them, so they run without a window.
#pragma once

#include <functional>
#include <string>

#include "app/piece_placing.h"
#include "generators/collar/collar_values.h"

class Piece_Registration;

// The texts of the frill frame.
struct Frill_Texts {
    std::string top;     // Text上: top length (cm)
    std::string bottom;  // Lbl下: bottom length (cm)
    std::string height;  // cフリル高さ: band height (cm)
    std::string amount;  // Lblフリル量: bottom minus top (cm)
};

// The length buttons' amounts (cm): "+2Cm", "+1Cm", "+5mm", "+1mm" and their minus twins.
inline constexpr float Frill_Step_2Cm = 2, Frill_Step_1Cm = 1, Frill_Step_5mm = 0.5f, Frill_Step_1mm = 0.1f;

// Adds `amount` to the bottom length as a Single and writes it back, unbounded.
void Frill_Bottom_Step(Frill_Texts& texts, float amount);

// Whether the fan of the texts' lengths turns through more than a full circle, so that it lies
// over itself: the bottom and top lengths differ by more than 2 pi times the height.
bool Frill_Fan_Overlaps(const Frill_Texts& texts);

// Draft by lengths: top, bottom (both 1..500) and height (1..50), each corrected value written
// back as "1", "500" or "50"; 8, 17, 25 or 32 points per arc as the bottom grows against the
// top. Registers the four lines through `reg` (eight blanks as their text), writes the amount,
// Col_Frill_Height/Radius, and the working copy, Col_Line_Count 4. Equal lengths, a fan that
// overlaps itself (Frill_Fan_Overlaps of the corrected texts) or any non-finite radius, step or
// point change nothing beyond the corrected texts: false.
bool フリル実行_寸法(Collar_Values& v, Piece_Registration& reg, Frill_Texts& texts);

// Draft by angle from Cmd_Name ("90度", "180度", "270度", "360度"): top and height bounded as
// above; arcs of 9, 17, 25 or 32 points of a 32-step circle; the bottom length and the amount
// from the outer arc's curve length. Writes piece lines 1..4 (group 0, eight blanks, slots
// other than colour and curve flag 0), the working copy, Col_Line_Count 4, Col_Frill_Height.
// Another command name drafts nothing: false.
bool フリル実行_角度(Collar_Values& v, Frill_Texts& texts);

// The height list's preview: the bottom length becomes the top length and working lines 1..4
// the band of top length by height (model units), their slots as they were.
void Frill_Band_Preview(Frill_Texts& texts);

// The working copy of the unfilled band of `length` model units by 5 cm, lines 1..4.
void Frill_Band(float length, float height);

// Working lines 1..count := piece lines 1..count (points, counts, slots).
void Working_Copy_From_Piece(int count);

// Hands the frill to the drafting canvas: when nothing was drafted since the activation the
// band shown (working lines 1..4, straight, colour 15, group 0, eight blanks) is registered
// first; then Sel_List(i) = Line_Count(1) + i for the Col_Line_Count lines, grip point = the
// first point of piece line 1, Drag_Count 0, Cmd_Name "Grup移動", Placing -1, Tool_Mode 101,
// the four lines named as the frill's outline. `hide` hides the window once the selection is set.
void Frill_Hand_Over(Collar_Values& v, Piece_Registration& reg, bool drafted,
                     const std::function<void()>& hide = {});

// The piece buffer follows the mouse on the drafting canvas from the first point of piece line 1:
// Grip_X/Y, Drag_Count 0, Cmd_Name "Grup移動", Placing -1, Tool_Mode 101, with the piece's
// outlines `outlines` (Named_Outlines).
void Collar_Piece_Arm(Named_Outlines outlines = {});
