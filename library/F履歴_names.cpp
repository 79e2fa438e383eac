// The member names of the F履歴 window's controls, by which the screen map names them.
#include "library/F履歴.h"
#include "platform/control_names.h"

void F履歴::Name_Controls() {
    platform::Name_Controls({
        {"PicM", &PicM},
        {"info", &info},
        {"Frmk_Box", &Frmk_Box},
        {"PicK", &PicK},
    });
}
