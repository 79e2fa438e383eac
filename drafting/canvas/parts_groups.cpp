// Branches of the canvas for the tools of this family: moves and transforms, groups and parts,
// parts processing. A branch without its tool's body yet does nothing: the press only leaves
// the registers of the frame.
#include "drafting/canvas/branches.h"

bool Press_Move_Copy(class Form2&, int, float, float) { return false; }
bool Press_Scale_Sel(class Form2&, int, float, float) { return false; }
bool Press_Group_Rotate(class Form2&, int, float, float) { return false; }
bool Press_Mirror(class Form2&, int, float, float) { return false; }
bool Press_Rotate(class Form2&, int, float, float) { return false; }
bool Press_Box_Select(class Form2&, int, float, float) { return false; }
bool Press_Part_Box(class Form2&, int, float, float) { return false; }
bool Press_Group_Move(class Form2&, int, float, float) { return false; }
bool Press_Marking_Move(class Form2&, int, float, float) { return false; }
bool Press_Import_Place(class Form2&, int, float, float) { return false; }
bool Press_Part_Delete(class Form2&, int, float, float) { return false; }
bool Press_Colour_Pick(class Form2&, int, float, float) { return false; }
bool Press_Part_Flip(class Form2&, int, float, float) { return false; }
bool Press_Part_Fold(class Form2&, int, float, float) { return false; }
bool Press_Group_Line_Type(class Form2&, int, float, float) { return false; }
bool Press_Scale_To_Size(class Form2&, int, float, float) { return false; }
bool Press_Part_Capture(class Form2&, int, float, float) { return false; }
bool Press_Batch_Capture(class Form2&, int, float, float) { return false; }
bool Press_Height_Align(class Form2&, int, float, float) { return false; }
bool Press_Height_Align_Group(class Form2&, int, float, float) { return false; }
bool Press_Slant(class Form2&, int, float, float) { return false; }
