/*
 * Feeds panel lines one by one through shared registers to the registration window; each line
 * overwrites the slots and text of the one before.
 */
#include "generators/autopanel/panel_pieces.h"

#include "core/model/registers.h"
#include "core/model/tables.h"
#include "render/font.h"

namespace {

constexpr int Curve_Slot = 3;

}  // namespace

bool Register_Panel_Lines(Piece_Registration& window, const std::vector<Panel_Line>& lines) {
    for (const Panel_Line& line : lines) {
        const int n = static_cast<int>(line.x.size());
        if (n > Point_Capacity) return false;
        for (int s = 0; s < 7; ++s) window.Gen_Attr[s] = line.attr[s];
        Str_Buf = line.text;
        bool registered;
        if (line.attr[Curve_Slot] != 0) {
            for (int k = 0; k < n; ++k) {
                Ctrl_X[k] = line.x[k];
                Ctrl_Y[k] = line.y[k];
            }
            // Control points start at index 0 and the count is the last index: four points give 3.
            Ctrl_Count = static_cast<std::int16_t>(n - 1);
            registered = window.Out_Add_Curve();
        } else {
            for (int k = 0; k < n; ++k) {
                Work_X[k + 1] = line.x[k];
                Work_Y[k + 1] = line.y[k];
            }
            // The work polyline starts at index 1, so four points give 4.
            Work_Count = static_cast<std::int16_t>(n);
            registered = window.Out_Add_Poly();
        }
        // Lines registered before a refusal are not taken back here.
        if (!registered) return false;
    }
    return true;
}
