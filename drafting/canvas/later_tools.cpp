// Branches of the canvas for the tools of this family: generators and placement, output and
// plotting, storage boxes, facing and frill. A branch without its tool's body yet
// does nothing: the press only leaves the registers of the frame.
#include "drafting/canvas/branches.h"

bool Press_Part_For_Finish(class Form2&, int, float, float) { return false; }
bool Press_Plot_Range(class Form2&, int, float, float) { return false; }
bool Press_Plot(class Form2&, int, float, float) { return false; }
bool Press_Auto_Generator(class Form2&, int, float, float) { return false; }
bool Press_Place_Piece(class Form2&, int, float, float) { return false; }
bool Press_Item_No_Label(class Form2&, int, float, float) { return false; }
bool Press_Place_Piece2(class Form2&, int, float, float) { return false; }
bool Press_Collar_Take_Out(class Form2&, int, float, float) { return false; }
bool Press_Collar_Store_Place(class Form2&, int, float, float) { return false; }
bool Press_Symbol_Store_Place(class Form2&, int, float, float) { return false; }
bool Press_Plot_Paper(class Form2&, int, float, float) { return false; }
bool Press_Plot_Centronics(class Form2&, int, float, float) { return false; }
bool Press_Facing(class Form2&, int, float, float) { return false; }
bool Press_Frill(class Form2&, int, float, float) { return false; }
