/*
 * Defines the values shared by the canvas previews and registers one reset that puts every one of
 * them back to zero or empty.
 */
#include "commands/preview_registers.h"

#include "core/basic/shared_state.h"

float Wheel_X, Wheel_Y;
float Prev_Radius, Radius2;
double Arc_Rec[5];
std::string Shape_Kind;
float Place_Offset_Y;
std::int16_t PtMove_Shown;

namespace {
void Preview_Registers_Reset() {
    Wheel_X = Wheel_Y = 0;
    Prev_Radius = Radius2 = 0;
    for (double& a : Arc_Rec) a = 0;
    Shape_Kind.clear();
    Place_Offset_Y = 0;
    PtMove_Shown = 0;
}
const basic::Shared_State_Reset preview_registers_reset{&Preview_Registers_Reset};
}  // namespace
