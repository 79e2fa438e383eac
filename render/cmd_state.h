// The suspended command state: one record (not a stack) into which zooms, fits, pans and the
// undo step back park the running canvas command, and from which they bring it back. The
// record is free while its name field holds "空室中です".
#pragma once

#include <cstdint>
#include <string>

// The marker of a free record.
inline const std::string Cmd_State_Free = "空室中です";

// Parks the running command (when the record is free) and puts it to rest.
// Reads the command registers and the drafting window's entry and guidance boxes; writes the
// record, Cmd_Name (""), Tool_Mode (0), the tracking flags (0), Menu_State ("0"), the box and
// mouse registers (Base_X/Base_Y).
void Cmd_State_Save();

// Brings the parked command back and frees the record, rebuilds the moving copies of a move
// and redraws the pending segment; then ends a running length note (mode 8000).
// Reads the record, Sel_List, the lines of Cur_Layer; writes the registers of the record,
// the boxes, Aux_Count/Aux_X/Aux_Y, Piece_Attr slot 3, Draw_Colour (12 with a pending segment).
void Cmd_State_Restore();

// The record is freed without bringing its command back: the command it parks has ended (a
// piece that followed the mouse, ended unplaced while it rested).
void Cmd_State_Forget();

// The command name field of the record (Cmd_State_Free when free).
const std::string& Cmd_State_Name();

// Whether the record holds a parked command of tool mode `mode`: the command rests, it has not
// ended.
bool Cmd_State_Parks(std::int16_t mode);

// Parks the running command for the lifetime of the guard and brings it back when the guard
// ends, also when the code between ends by an exception.
class Cmd_State_Guard {
public:
    Cmd_State_Guard() { Cmd_State_Save(); }
    ~Cmd_State_Guard();
    Cmd_State_Guard(const Cmd_State_Guard&) = delete;
    Cmd_State_Guard& operator=(const Cmd_State_Guard&) = delete;
};
