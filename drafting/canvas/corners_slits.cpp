// Branches of the canvas for the tools of this family: slash and spread, hem flare, marks,
// slits, corners and the DXF point thinning. A branch without its tool's body yet does nothing:
// the press only leaves the registers of the frame.
#include "drafting/canvas/branches.h"

bool Press_Slash_Spread(class Form2&, int, float, float) { return false; }
bool Press_Point_Mark(class Form2&, int, float, float) { return false; }
bool Press_Slit(class Form2&, int, float, float) { return false; }
bool Press_Corner_Mark(class Form2&, int, float, float) { return false; }
bool Press_Thin_Points(class Form2&, int, float, float) { return false; }
bool Press_Hem_Flare(class Form2&, int, float, float) { return false; }
