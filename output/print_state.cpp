/*
 * Defines the print options shared between windows and registers a reset that puts them back to
 * zero and empty text, the state they also start in.
 */
#include "output/print_state.h"

#include "core/basic/shared_state.h"

std::int16_t Roll_Print;
std::string Print_Quality;
std::int16_t Print_Colour;
std::int16_t Print_Seam_Colour;
std::int16_t Print_Page_No;

namespace {
void Reset_Print_State() {
    Roll_Print = 0;
    Print_Quality.clear();
    Print_Colour = 0;
    Print_Seam_Colour = 0;
    Print_Page_No = 0;
}
const basic::Shared_State_Reset print_state_reset{&Reset_Print_State};
}  // namespace
