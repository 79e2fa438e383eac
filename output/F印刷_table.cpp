/*
 * Places the label and colour list in one row and the two buttons in a row below.
 */
#include "output/F印刷_table.h"

#include "output/F印刷.h"

namespace cutter_window {

std::vector<Place> Places(class ::F印刷& w) {
    return {
        {&w.Lblカッタ, 240, 300, 1400, 300},
        {&w.cカッタ, 1700, 240, 1200, 315},
        {&w.ComOK, 240, 900, 1300, 495},
        {&w.Com中止, 1680, 900, 1300, 495},
    };
}

}  // namespace cutter_window
