// Whose lines the selection registers Sel_Count and Sel_List hold.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// True while the two registers hold a generator's piece waiting to be placed (Sel_Count counts its
// lines in the piece buffer, Sel_List names the layer-1 slots they will take) or a generator's
// base-line pick. The end of the running command (Cmd_Reset) empties them.
extern bool Sel_Of_Command;

// The user's own selecting (the Shift-click pick, the range selection, the drop of the
// selection) records the selection it leaves. Many commands write the same registers with their
// own picks and leave them there when they end.
void Selection_Record();
// The user's selecting goes on from the selection it last left: a command's picks or a
// generator's piece in the registers are dropped first (Sel_Count 0, no longer the command's).
void Selection_Resume();
// True when the registers hold what the user's selecting last left (an empty selection
// included) and no generator's piece or pick is in them.
bool Selection_Matches_Record();

// Cmd_Name while the user picks lines with Shift-clicks: the right click then brings the batch
// menu for the picked lines.
inline constexpr std::string_view Pick_Command = "ピック処理";

// The selection registers with the record of the user's selecting: what a view in the tables
// keeps at its start and puts back at its end, so that the user's own selection made before the
// view survives it and one made on the view's lines goes. A selection picked by Shift-clicks
// comes back picked, so that the right click that ends the view brings the batch menu for it.
struct Selection_Kept {
    std::vector<std::int16_t> list;        // Sel_List[1..Sel_Count]
    std::vector<std::int16_t> user_list;   // the record's list
    bool of_command = false;
    bool picked = false;                   // Cmd_Name was Pick_Command
};
// Reads Sel_Count, Sel_List, Sel_Of_Command, Cmd_Name and the record.
Selection_Kept Selection_Keep();
// Writes Sel_Count, Sel_List, Sel_Of_Command and the record as `kept` holds them, and Cmd_Name
// (Pick_Command) when the selection was picked.
void Selection_Put_Back(const Selection_Kept& kept);
