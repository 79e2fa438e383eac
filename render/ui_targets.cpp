/*
 * Hands each caller the same control set, built with null pointers on first use.
 */
#include "render/ui_targets.h"


Render_Controls& Render_Targets() {
    static Render_Controls controls;
    return controls;
}
