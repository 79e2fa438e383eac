// The member names of the F日時 window's controls, by which the screen map names them.
#include "library/F日時.h"
#include "platform/control_names.h"

void F日時::Name_Controls() {
    platform::Name_Controls({
        {"Drive1", &Drive1},
        {"Dir1", &Dir1},
        {"Combo1", &Combo1},
        {"File1", &File1},
        {"Lbl_Text1", &Lbl_Text1},
        {"Text1", &Text1},
        {"Pic1", &Pic1},
        {"Image1", &Image1},
        {"Frm_日時", &Frm_日時},
        {"Com_日時保存", &Com_日時保存},
        {"Com_日時履歴削除", &Com_日時履歴削除},
        {"Frm_他図取り込み", &Frm_他図取り込み},
        {"Com_他図取り込み", &Com_他図取り込み},
        {"Frm_上書き", &Frm_上書き},
        {"Com_上書き履歴削除", &Com_上書き履歴削除},
    });
}
