// The batch menu's rows that work on the selection apart from the rest of the drawing.
#pragma once

#include "core/model/working_states.h"

// Copies the selected lines of layer 1 into slots 1..Sel_Count of layer 0, in selection
// order. Reads Sel_Count, Sel_List, layer 1; writes Line_Count(0) and those slots.
void Selection_To_Layer0();
// Layer 1 becomes the lines of layer 0, slot by slot. Writes Line_Count(1) and its lines.
void Layer0_To_Layer1();

// " 削  除" (and the canvas's Delete key): the selected lines removed between two undo
// snapshots, the command ended and the main menu back. Does nothing without a selection.
// Reads Sel_Count, Sel_List; writes layer 1, what Cmd_Reset writes, Menu_Kind (1), the menus.
void Batch_Delete();

// The temporary view (core/model/working_states.h) of an open range: a save or the program's
// close merges the rest back first.

// " New範囲": the drawing becomes the selected lines alone; the rest is set aside in backup
// slot "BackUp3" until the range panel's release button merges it back, and the range panel
// shows; until then every main backup holds the rest followed by the range (Backup_Set_Aside),
// the drawing the release gives. Refused with a red guidance line while a range is already open
// (it would overwrite the set-aside drawing) and when the backup cannot be written (the drawing
// stays as it was). Does nothing without a selection.
// Reads Sel_Count, Sel_List, layer 1; writes layer 0, layer 1, the "BackUp3" file, the lines the
// main backup sets aside, Msg_Text,
// Form2.Frm_New範囲, Sel_Count (0), Undo_Pos (0), what Cmd_Reset and Zoom_All write, the menus.
void Batch_New_Range();

// The selected lines are divided into parts (Parts_Auto_Group) apart from the rest of the
// drawing, then put back after the other lines, one undo step for the whole row. The rest of
// the drawing waits in memory meanwhile, so no backup slot (an open range's included) is
// touched. Does nothing without a selection.
// Reads Sel_Count, Sel_List, layer 1; writes layer 0 (the parts as made), layer 1, Parts_View
// (-1), Sel_Count (0), what Parts_Auto_Group and Cmd_Reset write, the menus.
void Batch_Parts_Auto();
