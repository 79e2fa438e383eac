// Parallel and stitch lines beside a clicked line: one to ten parallels at equal spacing
// ("平行線"), or one or two grey dotted stitch lines ("ステッチ"), on the side of the click.
#pragma once

// The lower entry box of the parallel/stitch tool in model units: the second stitch line's
// distance, or for "平行線" the number of lines carried as a converted length.
extern float Stitch_W2;

// Lines beside the line nearest the mouse at Offset_W (default 1 cm for "平行線", 2.5 mm for
// "ステッチ"). Refuses quietly (no snapshot) a line whose points crowd together (a hairpin), no
// line, a mark (slot 6 = 3) or a layer without room for all the lines.
// Reads Cmd_Name, Offset_W, Stitch_W2, Unit_Factor, Mouse_X/Y, Line_Colour, Cur_Style,
// Point_Disp, Pen_Code; writes the new lines, Offset_W (the last distance), Ref_Line, Cur_Line
// (the last new line), Work_Val, Form2.info and what Pick_Line4 and Offset_Polyline write;
// two undo snapshots.
void Line_Parallel();
