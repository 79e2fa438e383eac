// The member names of the F衿1 window's controls, by which the screen map names them.
#include "generators/shirtcollar/F衿1.h"
#include "platform/control_names.h"

// Pairs the member name of each control with its address and hands the whole list over in one
// call. The constructor runs this before it sets a caption or wires an event. A control added to
// the class needs a pair here to be named.
void F衿1::Name_Controls() {
    platform::Name_Controls({
        {"Pic衿", &Pic衿},
        {"Label1", &Label1},
        {"Panel1", &Panel1},
        {"Pic1", &Pic1},
        {"Img1", &Img1},
        {"Img4", &Img4},
        {"Img5", &Img5},
        {"Img7", &Img7},
        {"Img9", &Img9},
        {"Img10", &Img10},
        {"Img11", &Img11},
        {"Img12", &Img12},
        {"Img13_16", &Img13_16},
        {"Cmb上衿CB", &Cmb上衿CB},
        {"Cmb羽巾", &Cmb羽巾},
        {"Cmb台衿CB", &Cmb台衿CB},
        {"Cmb一枚衿CB", &Cmb一枚衿CB},
        {"Btn_上", &Btn_上},
        {"Btn_下", &Btn_下},
        {"Btn_羽角左", &Btn_羽角左},
        {"Btn_羽角右", &Btn_羽角右},
        {"Com_衿1実行", &Com_衿1実行},
        {"Com_衿1キャンセル", &Com_衿1キャンセル},
    });
}
