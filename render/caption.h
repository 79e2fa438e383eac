// Captions of the drafting window: the lengths, radii, sizes and angles the measuring and
// drawing tools report in the entry boxes Text1 and Text2, the send box Text送る, the length
// box Text_線長, the angle box Text_角度, the degree-minute-second box Text度分秒 and the
// guidance box info; and the two small length and angle operations the canvas handlers use.
// Lengths arrive in model units in Len_Result and are shown in the display unit.
#pragma once

#include <functional>
#include <string>

// The degree, minute and second texts shown by Angle_To_DMS, and the same as numbers.
extern std::string DMS_Deg_Text, DMS_Min_Text, DMS_Sec_Text;
extern float Val_C;   // seconds (Val_A degrees and Val_B minutes are kernel registers)

// Text1 := " 長さ = " and the length. Hovering only shows it: the total stays as it is.
// Reads Len_Result (model units); writes Len_Result (display units), Form2.Text1.
void Length_Caption();
// Adds the length to the running total (subtracts it when Measure_Subtract is 1) and shows
// both. Reads Len_Result, Measure_Total, Measure_Subtract; writes Len_Result,
// Measure_Total, Measure_Count, Form2.Text1, Form2.Text送る, Form2.Text_線長.
void Measure_Caption();
// Radius, or diameter when the settings say so, of a circle or arc of radius Len_Result.
// Reads Len_Result, F_設定.Cmb径; writes Len_Result, Work_Val, Form2.Text1, Form2.info,
// Form2.Text送る.
void Radius_Caption();
// The radius of a rubber circle, or the width and height of a rubber rectangle.
// Reads Rubber_Circle, Radius, Rubber_Rect, Box_X1..Box_Y2; writes Len_Result, Form2.Text1,
// Form2.Text2 (and what Radius_Caption writes).
void Rect_Size_Caption();
// The length into the send box. Reads Len_Result; writes Len_Result, Form2.Text送る.
void Length_Text_Set();
// Second click of the two-line angle tool: picks the second line, shows the angle between
// the two and flashes it. Reads the first line's segment Geo_X1..Geo_Y2, Sel_List(1),
// Mouse_X/Y; writes Cmd_Name, Grip_X2/Y2, Sel_List, Sel_Count, Click_Step, Box_X1..Box_Y3,
// Work_Val, Form2.Text2, Form2.Text_角度, and draws on the canvas.
void Angle2_Caption();
// Degrees, minutes and seconds of Angle_Deg (not while the command rotates).
// Reads Cmd_Name, Angle_Deg; writes Val_A, Val_B, Val_C, DMS_*_Text, Form2.Text度分秒.
void Angle_To_DMS();
// Length and inclination of the line under the mouse, from the traces the picker left.
// Reads Off_Count/Off_X/Off_Y (traces 0 and 1), Cur_Seg, Cmd_Name, Ref_Line, Arg_Line2;
// writes Len_Result (model units), Arg_Line2, Angle_Arg, Form2.Text2, Form2.Text度分秒.
void Measure_Tool();
// Gives the horizontal or vertical current line the length Path_Len by moving its picked end.
// Reads Path_Len, Cur_Layer, Cur_Line, Cur_Point; writes that end, Box_X1..Box_Y2; redraws.
void Line_Length_Caption();

// Runs `done` once, `milliseconds` later, from the window's event loop, without blocking it.
// The angle flash uses it; with no timer set the flash ends at once.
using Flash_Timer = std::function<void(int milliseconds, std::function<void()> done)>;
void Set_Flash_Timer(Flash_Timer timer);
