// Branches of the canvas for the tools of this family: circles, buttons, grain line, button
// holes and hem folds. A branch without its tool's body yet does nothing: the press only leaves
// the registers of the frame.
#include "drafting/canvas/branches.h"

bool Press_Grain_Line(class Form2&, int, float, float) { return false; }
bool Press_Buttonhole(class Form2&, int, float, float) { return false; }
bool Press_Circle(class Form2&, int, float, float) { return false; }
bool Press_Cross_Ellipse(class Form2&, int, float, float) { return false; }
bool Press_Hem_Fold(class Form2&, int, float, float) { return false; }
