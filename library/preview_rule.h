// Fitting a drawing held in layer 0 into a preview box: the picture library's hover preview
// and the history browser draw with it.
#pragma once

#include <string>

#include "platform/platform.h"

// Paper factor of a preview by paper size ("A0".."A4"), paper orientation and drawing shape
// (wider than tall); 0 for other paper sizes.
float Preview_Paper_Factor(const std::string& paper, bool landscape_paper, bool wide_drawing);

// Draws the lines of layer 0 whose kind is below 8 into `box` in white, scaled by the paper
// factor over the drawing's share of the paper frame (outline items 1 and 2 of layer 1) and by
// the box width over `divisor`. Lines of kind 8 and above count for the extent only.
// `held_factor` (may be null) keeps the last A-size factor for other paper sizes and receives
// the one used. Writes Preview_X0, Preview_Y0, Sub_Scale, Mode_Name ("横長図形"/"縦長図形"), the
// work polyline. False (the box left as it was) when the drawing has no extent to scale.
bool Preview_Rule(platform::PictureBox& box, float divisor, float* held_factor);
