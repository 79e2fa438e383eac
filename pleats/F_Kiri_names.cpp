// The member names of the F_Kiri window's controls, by which the screen map names them.
#include "pleats/F_Kiri.h"
#include "platform/control_names.h"

void F_Kiri::Name_Controls() {
    platform::Name_Controls({
        {"Pu", &Pu},
        {"n_info", &n_info},
        {"Frm基地", &Frm基地},
        {"Img_p0", &Img_p0},
        {"Pic_P1", &Pic_P1},
        {"Option1", &Option1},
        {"Option2", &Option2},
        {"Option3", &Option3},
        {"Option4", &Option4},
        {"Option5", &Option5},
        {"cプリーツ量_上", &cプリーツ量_上},
        {"cプリーツ量_下", &cプリーツ量_下},
        {"c上伸ばし量", &c上伸ばし量},
        {"c折り山長", &c折り山長},
        {"Com_ALL", &Com_ALL},
        {"Com1", &Com1},
        {"Com2", &Com2},
        {"Com3", &Com3},
    });
}
