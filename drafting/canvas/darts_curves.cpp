// Branches of the canvas for the tools of this family: darts, arcs and standard curves. A
// branch without its tool's body yet does nothing: the press only leaves the registers of the
// frame.
#include "drafting/canvas/branches.h"

bool Press_SA_Line_Move(class Form2&, int, float, float) { return false; }
bool Press_Arc3(class Form2&, int, float, float) { return false; }
bool Press_Dart_End(class Form2&, int, float, float) { return false; }
bool Press_Dart(class Form2&, int, float, float) { return false; }
bool Press_Fold_Mark(class Form2&, int, float, float) { return false; }
bool Press_Std_Curve(class Form2&, int, float, float) { return false; }
