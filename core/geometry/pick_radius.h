// Capture radii of the point capture and the line pickers: a fixed distance on the screen,
// Pick_Base / View_Scale / divisor model units, rounded to single precision.
#pragma once

// 0 while the view has no scale, so that nothing counts as within reach.
float Pick_Radius(float divisor);
