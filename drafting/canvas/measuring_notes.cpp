// Branches of the canvas for the tools of this family: measuring, perpendiculars, leaders,
// notes, text stamps and pick. A branch without its tool's body yet does nothing: the press
// only leaves the registers of the frame.
#include "drafting/canvas/branches.h"

bool Press_Size_Measure1(class Form2&, int, float, float) { return false; }
bool Press_Size_Measure2(class Form2&, int, float, float) { return false; }
bool Press_Measure_XY(class Form2&, int, float, float) { return false; }
bool Press_Measure_2Pt(class Form2&, int, float, float) { return false; }
bool Press_Measure_On_Line(class Form2&, int, float, float) { return false; }
bool Press_Measure_Angle3(class Form2&, int, float, float) { return false; }
bool Press_Measure_Pt_Line(class Form2&, int, float, float) { return false; }
bool Press_Measure_Angle2(class Form2&, int, float, float) { return false; }
bool Press_Measure_Diff(class Form2&, int, float, float) { return false; }
bool Press_Measure_Ratio(class Form2&, int, float, float) { return false; }
bool Press_Angle_Note(class Form2&, int, float, float) { return false; }
bool Press_Perpendicular2(class Form2&, int, float, float) { return false; }
bool Press_Leader2(class Form2&, int, float, float) { return false; }
bool Press_Leader1(class Form2&, int, float, float) { return false; }
bool Press_Perpendicular1(class Form2&, int, float, float) { return false; }
bool Press_Length_Note(class Form2&, int, float, float) { return false; }
bool Press_Pick(class Form2&, int, float, float) { return false; }
bool Press_Real_Size(class Form2&, int, float, float) { return false; }
bool Press_Text_Stamp(class Form2&, int, float, float) { return false; }
bool Press_Vector_Text(class Form2&, int, float, float) { return false; }
bool Press_Vector_Text_End(class Form2&, int, float, float) { return false; }
bool Press_Rotate_Sel2(class Form2&, int, float, float) { return false; }
