/*
 * Holds the storage of the canvas handlers' registers, a name test for the running command, and
 * one function that puts the registers back to their start values, handed to
 * basic::Shared_State_Reset.
 */
#include "commands/canvas_registers.h"

#include "core/basic/shared_state.h"
#include "core/model/registers.h"

std::int32_t Cursor_X, Cursor_Y;
std::int16_t Text_Pending;
float Grip_X2, Grip_Y2;
std::int16_t Middle_Drag;
std::int16_t Poly_Rearm, Join_Rearm, Cut_Chain_Rearm;
std::int16_t Place_Fixed_Y;
std::int16_t Marking_Drag;
std::string Prev_Hit_Kind;

bool Cmd_Is(std::initializer_list<std::string_view> names) {
    for (std::string_view name : names)
        if (Cmd_Name == name) return true;
    return false;
}

namespace {
void Canvas_Registers_Reset() {
    Cursor_X = Cursor_Y = 0;
    Text_Pending = 0;
    // The first-click point is declared in commands/placing.h but is cleared here together with
    // the second.
    Grip_X = Grip_Y = 0;
    Grip_X2 = Grip_Y2 = 0;
    Middle_Drag = 0;
    Poly_Rearm = Join_Rearm = Cut_Chain_Rearm = 0;
    Place_Fixed_Y = 0;
    Marking_Drag = 0;
    Prev_Hit_Kind.clear();
}
const basic::Shared_State_Reset canvas_registers_reset{&Canvas_Registers_Reset};
}  // namespace
