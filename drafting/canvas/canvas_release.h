// The release handler of the drafting canvas: it ends what a press started and the moves
// dragged. X and Y arrive in canvas units and are converted at step 6; the Shift argument
// carries the event's bits (1 Shift, 2 Ctrl).
#pragma once

class Form2;

// The whole release, in order, under an error trap: a runtime error anywhere returns the
// view to its initial fit (Zoom_All_Plain) and ends the release; what was done stays.
void Canvas_Release(class Form2& form, int Button, int Shift, float X, float Y);

// Step 5, the two-point measurement of the idle click ends on the point captured at the
// release (X, Y model units), or turns into the selection rectangle when none was captured.
// Reads Pt_X1/Y1, Pt_X2/Y2, Drag_Count; writes Mouse_X/Y, Pt_X1..Pt_Y2, Off_Count/Off_X/Off_Y
// (trace 0), Ref_Line, Rubber_On, Tool_Mode, Menu_State, Mode_Name, Cmd_Name, Box_X1..Box_Y2,
// Geo_X1..Geo_Y2, Form2.Text1/Text2 and what the capture and the captions write.
void Release_Measurement(class Form2& form, int Shift, float X, float Y);
// Step 8, a click of the idle tool: on empty canvas everything is redrawn; on a line, the
// palettes in use give it their colour, style, point display or width between two undo
// snapshots. Reads Cur_Layer, Cur_Line, Palette_Busy, Line_Colour, Cur_Style, Point_Disp,
// Pen_Code; writes Line_Attr slots 0, 1, 4, 5, 6 of the line and the undo ring.
void Release_Palette_Click();
// The range selection of the rectangle (X1, Y1)-(X2, Y2), model units, after the rectangle
// left the canvas: the lines touching it are added to or taken from the selection, which is
// then highlighted with the batch menu. Writes Geo_X1..Geo_Y2 (ordered), Sel_List, Sel_Count,
// Sel_Count2, Draw_Colour, Menu_Kind, Form2.info and the entry boxes.
void Release_Range_Select(class Form2& form, float X1, float Y1, float X2, float Y2);
// Step 4, the drop of the fabric-marking drag (Marking_Drag = -1): the part's lines on layer 1
// take the points of the moved copy; across the fabric (Layout_Kind "Zarn") the part is pushed
// against its neighbours; the fabric length goes into the upper box, the lower one empties;
// between two undo snapshots, and layer 1 is drawn again.
// Reads Sel_Count, Sel_List, Aux_X/Y, Layout_Kind, Fabric_Left, Fabric_Top; writes Cur_Layer
// (1), Cur_Line, Cmd_Name (""), Marking_Drag (0), Click_Step (1), Placing (0), Draw_Colour,
// Delta_X/Y, Form2.Text1/Text2 and what Fabric_Marking_Orient, Fabric_Layout and
// Fabric_Length write.
void Release_Marking_Drop();
// Step 13, the manual part box (X1, Y1)-(X2, Y2), model units, of mode 19: the lines it takes
// become one new part (Group_From_Selection); more than 500 lines are refused in red.
// Writes Geo_X1..Geo_Y2 (ordered), Sel_Count, Draw_Colour, Form2.info, the entry boxes and
// what Group_From_Selection writes.
void Release_Part_Box(class Form2& form, float X1, float Y1, float X2, float Y2);
// Step 15, the selection-rectangle gesture of a drawn menu, when the press began one
// (`box_dragged`): a click takes the box away; a drag selects (left and down), zooms to the box
// (right and down), fits the drawing (right and up) or returns to the initial view (left and
// up). Reads Grip_X/Y, Box_X1/Y1, the rectangle drawn (Geo_X1..Geo_Y2), Drag_Count, Cmd_Name,
// Mode_Name, Sel_Count, Line_Count(1); writes Drag_Sgn_X/Y and what the chosen action writes.
void Release_Gesture(class Form2& form, float X, float Y, bool box_dragged);
