#include "core/geometry/picked_length.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "commands/measure_along.h"
#include "garment/collar_fit.h"
#include "platform/platform.h"
#include "generators/sleeve2/F二枚袖.h"
#include "../generators/sleeve2/sleeve2_presets.h"
#include "window_opened.h"

Opened Open_Two_Piece_Sleeve() {
    // The back and front armholes the one-piece sleeve window hands on, picked on layer 1, and
    // the values the user kept in its boxes.
    const float back[][2] = {{0, 0}, {-30000, -15000}, {-45000, -50000}, {-50000, -110000}, {-45000, -212000}};
    const float front[][2] = {{40000, -200000}, {45000, -110000}, {38000, -45000}, {22000, -12000}, {0, 0}};
    Line_Count[1] = 2;
    for (int line : {1, 2}) {
        Line_Npts[1][line] = 5;
        Line_Attr[1][line][3] = 1;
        for (int p = 0; p < 5; ++p) {
            Line_X[1][line][p + 1] = (line == 1 ? back : front)[p][0];
            Line_Y[1][line][p + 1] = (line == 1 ? back : front)[p][1];
        }
    }
    Gen_Line1 = 1;
    Gen_Line2 = 2;
    Gen_Len1 = static_cast<float>(Picked_Line_Length(1, 1));
    Gen_Len2 = static_cast<float>(Picked_Line_Length(1, 2));
    F二枚袖& w = platform::Forms::Get<F二枚袖>();
    Type_Sleeve2_Presets(w);
    w.Options_Store();   // what the window restores when it opens
    return Show(w, w.Pic1);
}
