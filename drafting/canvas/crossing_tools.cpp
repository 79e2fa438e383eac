// Branches of the canvas for the tools of this family: extend, cut, split, tip matching and the
// line operations. A branch without its tool's body yet does nothing: the press only leaves the
// registers of the frame.
#include "drafting/canvas/branches.h"

#include "commands/smooth.h"

bool Press_Cut_Extend(class Form2&, int, float, float) { return false; }
bool Press_Cut_Extend_Chain(class Form2&, int, float, float) { return false; }
bool Press_Intersection(class Form2&, int, float, float) { return false; }
bool Press_Line_Swap(class Form2&, int, float, float) { return false; }
bool Press_Tip_Align(class Form2&, int, float, float) { return false; }
bool Press_Cross_Notch_Mid(class Form2&, int, float, float) { return false; }
bool Press_Arrow_Ease(class Form2&, int, float, float) { return false; }
bool Press_Smooth1(class Form2&, int, float, float) {
    Smooth1_Tool();
    return true;
}
bool Press_Smooth2(class Form2&, int, float, float) {
    Smooth2_Tool();
    return true;
}
bool Press_Delete(class Form2&, int, float, float) { return false; }
bool Press_Parallel(class Form2&, int, float, float) { return false; }
bool Press_Join(class Form2&, int, float, float) { return false; }
bool Press_To_Front(class Form2&, int, float, float) { return false; }
bool Press_Divide(class Form2&, int, float, float) { return false; }
bool Press_Symbol_2Pt(class Form2&, int, float, float) { return false; }
