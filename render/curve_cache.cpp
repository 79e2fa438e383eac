/*
 * Joins per-line spline evaluation to canvas drawing.
 */
#include "render/curve_cache.h"

#include "core/geometry/curve_store.h"
#include "render/spline_curve.h"

// The evaluation, being the argument, finishes before drawing starts.
void Line_Spline_Curve(int layer, int line) { Draw_Spline_Outcome(Line_Spline_Evaluate(layer, line)); }
