/*
 * Defines the canvas registers declared in the header and hands the shared-state reset a function
 * that zeroes them.
 */
#include "render/text_stamp_neighbours.h"

#include "core/basic/shared_state.h"

std::int32_t Cursor_X, Cursor_Y;
std::int16_t Text_Pending;

namespace {
void Stamp_Neighbours_Reset() {
    Cursor_X = Cursor_Y = 0;
    Text_Pending = 0;
}
const basic::Shared_State_Reset reset_stamp_neighbours{&Stamp_Neighbours_Reset};
}  // namespace
