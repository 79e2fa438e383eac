// Branches of the canvas for the tools of this family: line, polyline, curve and rectangle
// tools. A branch without its tool's body yet does nothing: the press only leaves the registers
// of the frame.
#include "drafting/canvas/branches.h"

bool Press_Line(class Form2&, int, float, float) { return false; }
bool Press_Polyline(class Form2&, int, float, float) { return false; }
bool Press_Rectangle(class Form2&, int, float, float) { return false; }
