// The member names of the Form1 window's controls, by which the screen map names them.
#include "library/Form1.h"
#include "platform/control_names.h"

// Pairs single controls with their names in one table, then names the three control arrays element
// by element. The strings are not tied to the members, so renaming a control means changing its
// entry here too.
void Form1::Name_Controls() {
    platform::Name_Controls({
        {"Frame1", &Frame1},
        {"Frm_sum", &Frm_sum},
        {"PicM", &PicM},
        {"Frm_Data", &Frm_Data},
        {"Image1", &Image1},
        {"Frm_ボタン", &Frm_ボタン},
        {"Opt図面", &Opt図面},
        {"Opt書類", &Opt書類},
        {"Pic_m1", &Pic_m1},
        {"Pic_m2", &Pic_m2},
        {"Txt_No", &Txt_No},
        {"Frm_ボタン2", &Frm_ボタン2},
        {"Pic_m3", &Pic_m3},
        {"Text2", &Text2},
        {"info2", &info2},
        {"Img_画像読み込み説明", &Img_画像読み込み説明},
    });
    // The elements of an array share one name; the callback ignores the index.
    pp.For_Each([](int, auto& c) { c.Name("pp"); });
    Img_sm.For_Each([](int, auto& c) { c.Name("Img_sm"); });
    Lbl.For_Each([](int, auto& c) { c.Name("Lbl"); });
}
