// Branches of the canvas for the tools of this family: seam allowance by outline clicks. A
// branch without its tool's body yet does nothing: the press only leaves the registers of the
// frame.
#include "drafting/canvas/branches.h"

bool Press_Seam_Allowance_Outline(class Form2&, int, float, float) { return false; }
