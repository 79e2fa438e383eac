/*
 * Shrinks the picking reach as the view scale grows.
 */
#include "core/geometry/pick_radius.h"

#include <cmath>

#include "core/model/registers.h"

float Pick_Radius(float divisor) {
    // Negated so a NaN scale also gives 0.
    if (!(View_Scale > 0.0f)) return 0.0f;
    const float radius = Pick_Base / View_Scale / divisor;
    return std::isfinite(radius) ? radius : 0.0f;
}
