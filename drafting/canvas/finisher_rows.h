// The cleanup rows of the right-click finisher: for each command, what it may have left on
// the canvas and how the finisher removes it. A command that leaves something on the canvas
// adds its row here; the finisher runs the rows of each phase in table order.
#pragma once

#include <span>

class Form2;

enum class Finish_Phase {
    Erase,     // in colour 7: XOR shapes drawn once more (which removes them), leftovers
    Restore,   // copy pen, background colour: lines the command highlighted drawn again
    Close,     // after the selection is emptied: full redraws and the line tool's band
};

struct Finish_Row {
    Finish_Phase phase;
    bool (*applies)(class Form2& form);
    void (*action)(class Form2& form);
};

std::span<const Finish_Row> Finish_Rows();
// Runs the action of every row of the phase whose condition holds, in table order.
void Finish_Rows_Run(Finish_Phase phase, class Form2& form);
// The rubber band (Pt_X1, Pt_Y1)-(Pt_X2, Pt_Y2) of the line tools drawn once more in colour 8
// in XOR, which removes it; back to the copy pen. Draw_Colour is kept.
void Xor_Rubber_Band();
// The rectangle Box_X1..Box_Y2 drawn once more in Draw_Colour in XOR, which removes a rubber
// rectangle; back to the copy pen. Writes Geo_X1..Geo_Y2.
void Xor_Box();
