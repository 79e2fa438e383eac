// Points the render routines at the drafting window's canvas and controls.
#pragma once

class Form2;

// Canvas_Target := Form2.pic9 and every render target to its control of the window; the
// window calls it when it loads.
void Render_Attach(class Form2& form);
// Forgets the window's controls (the window unloads).
void Render_Detach();
