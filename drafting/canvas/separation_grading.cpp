// Branches of the canvas for the tools of this family: separation, grading, armhole curve, text
// edit and fabric class. A branch without its tool's body yet does nothing: the press only
// leaves the registers of the frame.
#include "drafting/canvas/branches.h"

#include "garment/fabric.h"
#include "garment/separation.h"

bool Press_Armhole_Curve(class Form2&, int, float, float) { return false; }
bool Press_Grade_End(class Form2&, int, float, float) { return false; }
bool Press_Grade_Slash(class Form2&, int, float, float) { return false; }
bool Press_Text_Edit(class Form2&, int, float, float) { return false; }
bool Press_Fabric_Class(class Form2&, int, float, float) {
    Fabric_Category();
    return true;
}
bool Press_Part_Separate(class Form2&, int, float, float) {
    Part_Separate();
    return true;
}
