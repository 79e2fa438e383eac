// A canvas coordinate in model units, as the press and the release of the canvas take it.
#pragma once

#include <cmath>
#include <stdexcept>

#include "render/view.h"

// Canvas coordinate to model units in single precision, under the view's scale and the given
// offset. A view without a scale (or one that overflows) is a runtime error that ends the
// handler through its error trap.
inline float Canvas_To_Model(float canvas, float offset) {
    const float model = canvas / View_Scale - offset;
    if (!std::isfinite(model)) throw std::domain_error("canvas point outside the view");
    return model;
}
