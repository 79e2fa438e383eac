/*
 * Defines three shared registers and registers a function with basic::Shared_State_Reset that sets
 * them back to 0.
 */
#include "generators/toolkit/toolkit_registers.h"

#include "core/basic/shared_state.h"

std::int16_t Work_Count2;
std::int16_t Gen_Line1, Gen_Line2;

namespace {

void Reset_Toolkit_Registers() {
    Work_Count2 = Gen_Line1 = Gen_Line2 = 0;
}
const basic::Shared_State_Reset toolkit_registers_reset{&Reset_Toolkit_Registers};

}  // namespace
