// The serial plotter's settings entries and their factory values, as a first start's settings
// table holds them; read by the plotter dialog and by the settings file's reader.
#pragma once

namespace plot_window {

// Settings entries: the port, the cutter colour of the printer's cutter, the eight ticks, the
// eleven boxes Text_A(0..10), the three kept values.
inline constexpr int Entry_Port = 484;
inline constexpr int Entry_Cutter = 485;
inline constexpr int Entry_Ticks = 486;
inline constexpr int Entry_Boxes = 494;
inline constexpr int Entry_Kept = 505;
inline constexpr int Entry_Last = 507;

// The factory texts of entries 484..507, as a first start's table holds them.
inline constexpr const char* Factory_Texts[] = {
    "1",      "14",    " 0",    " 1",     " 1",   " 0",    " 0", " 1", " 1", " 0", "-59400", "17400",
    "59400",  "-17400", "0",    "29700",  "0",    "8700",  "1",  "7",  "2",  "5",  "0.05",   "0.1",
};

}  // namespace plot_window

// Entries 484..507 of the settings table set to the factory texts.
void Plotter_Factory_Options();
