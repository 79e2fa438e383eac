// The automatic collar window's arrow faces: a raised face with a solid triangle pointing the
// way the press moves its point, and the preset image's face naming the choice it cycles.
#include <algorithm>
#include <cmath>

#include "tools/panel_pictures/pictures.h"

namespace pictures {

void Draw_Eri_Arrow(platform::PictureBox& pic, int width, int height, char direction) {
    using namespace sketch;
    Button_Cell(pic, {0, 0, width - 1, height - 1});
    if (direction == 'P') {
        Fitted_Label(pic, width / 2.0f, height / 2.0f, "衿先選択", 8, width - 4.0f, Black);
        return;
    }
    // The triangle fills the face less a 2-pixel margin; drawn as lines across its axis.
    const float cx = (width - 1) / 2.0f, cy = (height - 1) / 2.0f;
    const float half = std::min(width, height) / 2.0f - 3;
    const bool upright = direction == 'U' || direction == 'D';
    const float sign = direction == 'U' || direction == 'L' ? -1.0f : 1.0f;
    const int steps = static_cast<int>(std::ceil(2 * half)) + 1;
    for (int k = 0; k < steps; ++k) {
        const float t = float(k) / float(steps - 1);     // 0 at the base, 1 at the tip
        const float along = sign * (-half + 2 * half * t);
        const float across = half * (1 - t);
        if (upright)
            pic.Line(cx - across, cy + along, cx + across, cy + along, Navy);
        else
            pic.Line(cx + along, cy - across, cx + along, cy + across, Navy);
    }
}

}  // namespace pictures
