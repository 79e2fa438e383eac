// The member names of the F印刷 window's controls, by which the screen map names them.
#include "output/F印刷.h"
#include "platform/control_names.h"

void F印刷::Name_Controls() {
    platform::Name_Controls({
        {"Lblカッタ", &Lblカッタ},
        {"cカッタ", &cカッタ},
        {"ComOK", &ComOK},
        {"Com中止", &Com中止},
    });
}
