// The two-piece sleeve window's arrow pictures: a dark-blue arrow head on a light face,
// pointing up, down, left or right.
#include "tools/panel_pictures/pictures.h"

namespace pictures {

void Draw_Arrow(platform::PictureBox& pic, int width, int height, Arrow_Direction direction) {
    pic.Line(0, 0, float(width), float(height), 0xE6E6E6, platform::Box_Filled);
    const bool vertical = direction == Arrow_Direction::Up || direction == Arrow_Direction::Down;
    const bool towards_start = direction == Arrow_Direction::Up || direction == Arrow_Direction::Left;
    const float length = vertical ? float(height) : float(width);
    const float across = (vertical ? width : height) / 2.0f;
    const float tip = towards_start ? 3.0f : length - 4.0f, base = towards_start ? length - 4.0f : 3.0f;
    const float half_base = across - 2.0f;
    // Rows (or columns) across the arrow, widening from the tip to the base.
    const float step = tip < base ? 1.0f : -1.0f;
    for (float s = tip; step > 0 ? s <= base : s >= base; s += step) {
        const float half = half_base * (s - tip) / (base - tip);
        if (vertical)
            pic.Line(across - half, s, across + half, s, sketch::Navy);
        else
            pic.Line(s, across - half, s, across + half, sketch::Navy);
    }
}

}  // namespace pictures
