#include "output/FormOption_table.h"

#include "app/options.h"
#include "output/FormOption.h"

namespace plot_window {

std::vector<Place> Places(class ::FormOption& w) {
    constexpr float Col = 1000, Left0 = 60, Box = 940;
    std::vector<Place> places = {
        {&w.cポート, Left0, 120, 900, 315},
        {&w.Image1, 2 * Col + Left0, 60, 2 * Col - 60, 500},
        {&w.Lblボーレート, Left0, 640, Box, 255},
        {&w.Lblパリティ, Col + Left0, 640, Box, 255},
        {&w.Lblデータ, 2 * Col + Left0, 640, Box, 255},
        {&w.Lblストップ, 3 * Col + Left0, 640, Box, 255},
        {&w.Check19200, Left0, 920, Box, 255},
        {&w.Check9600, Left0, 1200, Box, 255},
        {&w.CheckEven, Col + Left0, 920, Box, 255},
        {&w.CheckNon, Col + Left0, 1200, Box, 255},
        {&w.Check7ビット, 2 * Col + Left0, 920, Box, 255},
        {&w.Check8ビット, 2 * Col + Left0, 1200, Box, 255},
        {&w.Checkストップ1, 3 * Col + Left0, 920, Box, 255},
        {&w.Checkストップ2, 3 * Col + Left0, 1200, Box, 255},
        {&w.LblIP, Left0, 1600, 3900, 255},
        {&w.LblSC, Left0, 2330, 3900, 255},
        {&w.Lbl倍率, Left0, 3060, Box, 255},
        {&w.Lblペン, Col + Left0, 3060, Box, 255},
        {&w.Lblカッター, 2 * Col + Left0, 3060, Box, 255},
        {&w.ComOK, Left0, 3840, 1280, 450},
        {&w.Com記憶, 1400, 3840, 1280, 450},
        {&w.Com出荷状態, 2740, 3840, 1280, 450},
    };
    for (int k = 0; k < 4; ++k) {
        places.push_back({&w.Text_A(k), k * Col + Left0, 1880, Box, 315});
        places.push_back({&w.Text_A(k + 4), k * Col + Left0, 2610, Box, 315});
    }
    for (int k = 8; k <= 10; ++k) places.push_back({&w.Text_A(k), (k - 8) * Col + Left0, 3340, Box, 315});
    return places;
}

}  // namespace plot_window

void Plotter_Factory_Options() {
    for (int entry = plot_window::Entry_Port; entry <= plot_window::Entry_Last; ++entry)
        Options[entry] = plot_window::Factory_Texts[entry - plot_window::Entry_Port];
}
