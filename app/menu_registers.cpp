/*
 * Defines the state the window's key, pan, colour and batch code share, and registers one reset
 * that gives it start values.
 */
#include "app/menu_registers.h"

#include "core/basic/shared_state.h"

std::int16_t Key_Command;
std::int16_t Pan_Drag;
float Pan_X, Pan_Y;
float Pan_X0, Pan_Y0;
std::int16_t Pick_Colour;
std::int16_t Ortho_Step;
std::int16_t Batch_Count;
std::int16_t Sel_List2[3000 + 1];

namespace {
void Menu_Registers_Reset() {
    Key_Command = 0;
    Pan_Drag = 0;
    Pan_X = Pan_Y = Pan_X0 = Pan_Y0 = 0;
    Pick_Colour = 0;
    // Not zero: 15 is the ticked state, so a reset leaves the orthogonal constraint on.
    Ortho_Step = 15;
    // Zero is enough to empty the batch; old Sel_List2 entries then lie outside 1..Batch_Count.
    Batch_Count = 0;
}
const basic::Shared_State_Reset menu_registers_reset{&Menu_Registers_Reset};
}  // namespace
