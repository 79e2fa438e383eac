/*
 * Holds three values shared by the render routines and the reset that returns them to "78", 0 and
 * 0.
 */
#include "render/neighbour_values.h"

#include "core/basic/shared_state.h"

std::string Prog_Version;
float Win_Aspect;
std::int16_t Key_Command;

namespace {
void Neighbour_Values_Reset() {
    Prog_Version = "78";
    Win_Aspect = 0;
    Key_Command = 0;
}
const basic::Shared_State_Reset reset_neighbours{&Neighbour_Values_Reset};
}  // namespace
