// Whose lines the selection registers Sel_Count and Sel_List hold.
#pragma once

// True while the two registers hold a command's own lines rather than lines the user chose: a
// generator's piece waiting to be placed (Sel_Count counts its lines in the piece buffer, Sel_List
// names the layer-1 slots they will take) or a generator's base-line pick. No command reads them
// as the user's selection then; the end of the running command (Cmd_Reset) empties them.
extern bool Sel_Of_Command;
