// The member names of the F_N window's controls, by which the screen map names them.
#include "finishing/F_N.h"
#include "platform/control_names.h"

void F_N::Name_Controls() {
    platform::Name_Controls({
        {"Pu", &Pu},
        {"n_info", &n_info},
        {"Frm基地", &Frm基地},
        {"Shape1", &Shape1},
        {"Com_中止", &Com_中止},
        {"Com_実行", &Com_実行},
        {"Pic_Zoom", &Pic_Zoom},
        {"Com_ALL", &Com_ALL},
        {"Text_N", &Text_N},
        {"Pic_kado", &Pic_kado},
        {"Pic_M", &Pic_M},
        {"Pic_Key", &Pic_Key},
    });
}
