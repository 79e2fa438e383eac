/*
 * Builds the serial plotter dialog's layout as a list of controls with their positions and sizes.
 * Single rows are written out, while the tick pairs and text boxes are computed from a column
 * pitch. Nothing is moved here: the list holds pointers into the window passed in, so it must not
 * outlive that window.
 */
#include "output/FormOption_table.h"

#include "output/FormOption.h"

namespace plot_window {

std::vector<Place> Places(class ::FormOption& w) {
    // A Box of 940 in a Col of 1000 leaves a gap of 60 between neighbours.
    constexpr float Col = 1000, Left0 = 60, Box = 940, Group = 2040;
    std::vector<Place> places = {
        {&w.Lblポート, Left0, 150, 800, 255},
        {&w.cポート, Left0 + 840, 120, 900, 315},
        {&w.Image1, 2 * Col + Left0, 60, 2 * Col - 60, 420},
    };
    // The four pairs of ticks, two groups a row, each under its heading.
    const struct {
        platform::Control* heading;
        platform::Control* first;
        platform::Control* second;
    } pairs[] = {
        {&w.Lblボーレート, &w.Check19200, &w.Check9600},
        {&w.Lblパリティ, &w.CheckEven, &w.CheckNon},
        {&w.Lblデータ, &w.Check7ビット, &w.Check8ビット},
        {&w.Lblストップ, &w.Checkストップ1, &w.Checkストップ2},
    };
    for (int k = 0; k < 4; ++k) {
        // The remainder picks the column and the quotient the row: k = 3 gives left 60 + 2040 =
        // 2100 and top 560 + 590 = 1150.
        const float left = Left0 + (k % 2) * Group, top = 560 + (k / 2) * 590;
        places.push_back({pairs[k].heading, left, top, Group - 100, 255});
        places.push_back({pairs[k].first, left, top + 270, Box, 255});
        places.push_back({pairs[k].second, left + Col, top + 270, Box, 255});
    }
    places.push_back({&w.LblIP, Left0, 1740, 3900, 255});
    places.push_back({&w.LblSC, Left0, 2400, 3900, 255});
    places.push_back({&w.Lbl倍率, Left0, 3060, Box, 255});
    places.push_back({&w.Lblペン, Col + Left0, 3060, Box, 255});
    places.push_back({&w.Lblカッター, 2 * Col + Left0, 3060, Box, 255});
    for (int k = 0; k < 4; ++k) {
        places.push_back({&w.Text_A(k), k * Col + Left0, 2000, Box, 315});
        places.push_back({&w.Text_A(k + 4), k * Col + Left0, 2660, Box, 315});
    }
    // Subtracting 8 restarts the columns at the left, which puts boxes 8 to 10 under the three
    // labels at 3060.
    for (int k = 8; k <= 10; ++k) places.push_back({&w.Text_A(k), (k - 8) * Col + Left0, 3320, Box, 315});
    places.push_back({&w.ComOK, Left0, 3760, 1280, 420});
    places.push_back({&w.Com記憶, 1400, 3760, 1280, 420});
    places.push_back({&w.Com出荷状態, 2740, 3760, 1280, 420});
    return places;
}

}  // namespace plot_window
