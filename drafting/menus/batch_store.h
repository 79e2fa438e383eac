// The batch menu's rows that hand the selection to the storage boxes.
#pragma once

// Stores the selected lines of layer 1 as a new entry of the parts box, its points relative
// to the centre of the selection's extent, and saves the box to User\k.txt. `remove` ("格納2")
// deletes the lines between two undo snapshots and gives the entry colour 15; otherwise
// ("格納1") they stay, shown normally, and the entry takes colour 7. A full box (75 entries)
// or more than 500 lines are refused with a message box; the full box is still shown.
// Reads Sel_Count, Sel_List, the line table of layer 1, Store_Count; writes Cmd_Name
// ("格納1"/"格納2"), the new Store_* entry, Box_X1..Box_Y2, Pt_X0, Pt_Y0, Sel_Count (0),
// Store_Mode (30), Menu_State ("Menu出てます"), Form2.info, Form2.Text1, Form2.TextK_Info,
// Form2.Frmk_Box.
void Batch_Store(bool remove);

// The collar box's row " 衿登録": a full box (30 entries) or more than 50 selected lines are
// refused with a message box and nothing is stored; otherwise the selection becomes a new
// collar (saved to Eri.txt), the collar panel comes into view with its grid drawn and the
// lines are shown unselected.
// Reads Collar_Count, Sel_Count, Sel_List, layer 1; writes the Collar_* tables, Sel_Count (0),
// Menu_State ("Menu出てます"), Form2.Frm_衿1, Form2.Pic衿.
void Batch_Collar_Store();
