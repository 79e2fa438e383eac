// The stroke-text routines that draw text elements (kind 98 stamps and labels in the stroke
// font, kind 99 numbers in the digit font). Callers set Cur_Layer and Ref_Line to the element
// and Draw_Colour to the colour to draw in.
#pragma once

void VText_Render();
void Draw_Text_Elem();
