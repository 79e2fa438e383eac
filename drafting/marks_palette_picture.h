// The picture of the sewing-marks palette: one icon per cell of its 26 x 2 grid.
#pragma once

namespace platform {
class PictureBox;
}

// Scales `palette` to 26 x 2 cells, draws the icons of cells 1..52 on a white ground and keeps
// the result as the box's background picture, so that Cls leaves the icons in place. Drawn
// anew whenever the box changes size.
void Marks_Palette_Picture(platform::PictureBox& palette);
