// The batch menu's " パーツ化・自動" row: automatic part making on the selection alone.
#pragma once

// The selected lines are divided into parts (Parts_Auto_Group) apart from the rest of the
// drawing, then put back after the other lines, one undo step for the whole row. The rest of
// the drawing waits in memory meanwhile, so no backup slot (an open range's included) is
// touched. Does nothing without a selection.
// Reads Sel_Count, Sel_List, layer 1; writes layer 0 (the parts as made), layer 1, Parts_View
// (-1), Sel_Count (0), what Parts_Auto_Group and Cmd_Reset write, the menus.
void Batch_Parts_Auto();
