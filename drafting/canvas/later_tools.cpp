// Branches of the canvas for the tools of this family: output and plotting, parts for
// finishing. A branch without its tool's body yet
// does nothing: the press only leaves the registers of the frame.
#include "drafting/canvas/branches.h"

bool Press_Plot_Range(class Form2&, int, float, float) { return false; }
