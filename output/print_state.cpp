#include "output/print_state.h"

#include "core/basic/shared_state.h"

std::int16_t Roll_Print;

namespace {
void Reset_Print_State() { Roll_Print = 0; }
const basic::Shared_State_Reset print_state_reset{&Reset_Print_State};
}  // namespace
