/*
 * Defines registers that the captions share and sets them back to zero in one reset function.
 */
#include "render/caption_neighbours.h"

#include "core/basic/shared_state.h"

float Grip_X2, Grip_Y2;
std::int16_t Arg_Line2;

namespace {

void Reset_Caption_Neighbours() {
    Grip_X2 = Grip_Y2 = 0;
    Arg_Line2 = 0;
}
const basic::Shared_State_Reset reset_caption_neighbours{&Reset_Caption_Neighbours};

}  // namespace
