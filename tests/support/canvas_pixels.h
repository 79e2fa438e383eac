// The pixels of a picture box's drawing area, row by row, as 0x00BBGGRR colours: what the tests
// compare two drawings of the same canvas by (a redraw of a part against a redraw of all).
#pragma once

#include <cstddef>
#include <vector>

#include "platform/picture.h"
#include "platform/picture_box.h"

inline std::vector<long> Canvas_Pixels(const platform::PictureBox& pic) {
    const platform::Picture image = pic.Image();
    std::vector<long> out;
    out.reserve(static_cast<std::size_t>(image.Width_Pixels()) * image.Height_Pixels());
    for (int y = 0; y < image.Height_Pixels(); ++y)
        for (int x = 0; x < image.Width_Pixels(); ++x) out.push_back(image.Pixel(x, y));
    return out;
}
