/*
 * Shows the bodice form and returns it paired with Pic1.
 */
#include "generators/autopanel/g.h"
#include "window_opened.h"

Opened Open_Bodice() { return Show(g(), g().Pic1); }
