// Branches of the canvas for the tools of this family: point editing, length change and point
// moves. A branch without its tool's body yet does nothing: the press only leaves the registers
// of the frame.
#include "drafting/canvas/branches.h"

bool Press_Add_Point(class Form2&, int, float, float) { return false; }
bool Press_Point_Delete(class Form2&, int, float, float) { return false; }
bool Press_Point_Split(class Form2&, int, float, float) { return false; }
bool Press_Length_Match(class Form2&, int, float, float) { return false; }
bool Press_Length_Change(class Form2&, int, float, float) { return false; }
bool Press_Point_Move(class Form2&, int, float, float) { return false; }
bool Press_Multi_Point_Move(class Form2&, int, float, float) { return false; }
