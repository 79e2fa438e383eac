// Sewing marks built from fixed templates: the shape of a mark at a point of a line, turned to
// the notch direction, stored as a mark line of the drawing; and the 1 cm cross line that the
// point insertion puts across a line. Model units (10,000 per cm).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Protrusion of a mark beyond the line (model units), from the upper box.
extern float Input_Len;
// Points of the mark Mark_Shape built, in Ctrl_X/Ctrl_Y 1..Mark_Npts.
extern std::int16_t Mark_Npts;

// The mark of kind Tool_Name at vertex Cur_Point of trace 0: its template moved to the vertex
// and turned by Angle_Work + pi, so the figure lies on the side of the notch end and the
// protrusion L (the upper box, display unit) on the far side. An unknown kind keeps 13 points.
// Reads Form2.Text1, Unit_Factor, Cur_Point, trace 0, Tool_Name, Angle_Work; writes Input_Raw,
// Input_Model, Input_Len, Box_X1/Y1 (the vertex), Mark_Npts, Ctrl_X/Y(1..Mark_Npts), Angle_Arg,
// Geo_X0, Geo_Y0.
void Mark_Shape();
// The same for mark kind `kind` at (Box_X1, Box_Y1), the template's protrusion point at
// `protrusion` (model units); an unknown kind gives `unknown_npts` points at the vertex.
// Writes Mark_Npts, Ctrl_X/Y(1..Mark_Npts), Angle_Arg, Geo_X0, Geo_Y0.
void Mark_Shape_Of(std::string_view kind, float protrusion, int unknown_npts);

// Appends the built mark to Cur_Layer as a mark line (colour 11, style and kind 0, point
// display 2, slot 6 = 3, group Group_Value, a text of 50 blanks) and draws it. The caller has
// checked the room. Reads Cur_Layer, Mark_Npts, Ctrl_X/Y, Group_Value; writes the new line,
// Line_Count(Cur_Layer), Cur_Line (the new line).
void Mark_Append();

// The protrusion the sewing-mark palette puts into the upper box when mark kind `kind` is
// chosen (display unit): 0, 0.75, 1.0 or 1.5 for the match marks and the zipper stop; none
// for the cross lines, the loop and the turned-edge mark.
std::optional<float> Mark_Default_Protrusion(std::string_view kind);

// Whether a line end (x, y) meets the joint (jx, jy): X and Y each less than 100 units apart.
bool Ends_Meet(float x, float y, float jx, float jy);

// The mark of kind Tool_Name at the joint of the picked line's end Cur_Point (its first or last
// point) with the first other line of kind 0 of Cur_Layer that has an end within 100 units in X
// and in Y: on the bisector of the two lines there (each along its evaluated curve when it is
// a curve), on the side of the mouse. Nothing when no such line ends there. The caller has
// checked the room. Reads Cur_Layer, Cur_Point, traces 0 and 1, Arg_Line1, Hit_Kind, the line
// table, Mouse_X/Y; writes Arg_Line2, traces 0..2 (trace 0: the joined line's neighbour
// point, the joint, the picked line's neighbour point), Cur_Point (2), Base_X/Y (the joint),
// the control points and curve buffer, what Notch_Make, Mark_Shape and Mark_Append write.
void Mark_At_End();

// A 24,000-unit cross line across line Prev_Line of Cur_Layer at (Geo_RX, Geo_RY), towards the
// side of the mouse, then a full redraw. The direction comes from the evaluated curve through
// the line's points: the curve point nearest the target and the points two places either side
// of it (the nearest existing ones near an end); a target on an end of the curve gets no mark.
// No undo snapshot. Reads Prev_Line, Cur_Layer, Geo_RX/RY, Mouse_X/Y, Form2.Text1, Group_Value;
// writes auxiliary polyline 0 (the curve), trace 0, Cur_Point (2), the control points, the
// curve buffer, what Notch_Make, Mark_Shape and Mark_Append write.
void Cross_Line_1cm();
