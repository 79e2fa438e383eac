// State of the print output that other windows set.
#pragma once

#include <cstdint>

extern std::int16_t Roll_Print;   // -1 while the print goes to the roll plotter, else 0
