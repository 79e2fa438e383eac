// State of the print output that other windows set.
#pragma once

#include <cstdint>
#include <string>

extern std::int16_t Roll_Print;   // -1 while the print goes to the roll plotter, else 0

// Options of a tiled print job, set by the print panel's buttons before the job starts.
extern std::string Print_Quality;        // "並" normal pens, "細" (or any other text) fine pens
extern std::int16_t Print_Colour;        // -1 colour printing, 0 black
extern std::int16_t Print_Seam_Colour;   // -1 seam-allowance (cutter) lines in grey
extern std::int16_t Print_Page_No;       // number of the sheet being printed, from 1
