// Grading by size: a part copied for every size slot of the grading table in use, each copy
// scaled about a base point and labelled, and the take-out of one size from a graded nest.
#pragma once

#include <array>
#include <string>

// The grading table, 11 x 11, element (column c, row r) at c + 11 * r. Columns 1..5 are the
// size slots; row 10 > 1 puts a slot in use; rows 1, 2 the horizontal and vertical factors
// above the base point, rows 3, 4 below it.
extern float Grade_Table[121];
// Factors of the running slot: Scale_H (render/draw_state.h) horizontal above, then vertical
// above, horizontal and vertical below.
extern float Grade_V_Up, Grade_H_Down, Grade_V_Down;

// The size names of the grading dialog's boxes SizeName1..SizeName6 (entry 0 .. 5): the base
// size is entry 2, slots 1..5 take entries 0, 1, 3, 4, 5.
using Size_Names = std::array<std::string, 6>;

// Tool mode 12: the part of group Group_Value is copied for every slot in use, scaled about
// point Arg_Point of line Arg_Line1, each copy with a new group (five new digits and the part's
// fabric class, "09" above 15) and a label "< Size name >"; the base label comes first. Nothing
// changes when no line is picked, the part is not on layer 1 or layer 1 lacks the room.
// Reads Arg_Line1, Arg_Point, Cur_Layer, Group_Value, Grade_Table; writes layer 1, Sel_List/
// Sel_Count (0), Box_X1..Box_Y2, Pt_X0/Pt_Y0, Str_Slots(0) (the grading case), the factor
// registers, Str_Buf, Group_Id, Cur_Line (the last label), Fabric_Mode (0); three undo
// snapshots and a full redraw.
void Grade_Tool(const Size_Names& names);

// Tool mode 10, first click: the clicked line's part and every part carrying the same size
// label ("< Size" ...) become the selection, copied into the piece buffer. Str_Buf holds the
// label, or "サイズ表示が見つかりません" when the part has none (the part alone is selected).
// Nothing is selected when no line of layer 1 is picked.
// Reads Cur_Layer, Cur_Line; writes Group_Value, Str_Buf, Sel_Count2, Sel_List/Sel_Count,
// Aux_Count(1..Sel_Count), Piece_X/Piece_Y(1..Sel_Count).
void Size_Label_Find();
