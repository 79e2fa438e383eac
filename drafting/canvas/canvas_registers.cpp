/*
 * Defines the canvas registers and hands the shared-state reset one function that zeroes them all.
 */
#include "drafting/canvas/canvas_registers.h"

#include "core/basic/shared_state.h"

std::int32_t Cursor_X, Cursor_Y;
std::int16_t Text_Pending;
float Grip_X2, Grip_Y2;

namespace {
// A register added above needs zeroing here too, or its old value outlives a reset.
void Canvas_Registers_Reset() {
    Cursor_X = Cursor_Y = 0;
    Text_Pending = 0;
    Grip_X2 = Grip_Y2 = 0;
}
const basic::Shared_State_Reset canvas_registers_reset{&Canvas_Registers_Reset};
}  // namespace
