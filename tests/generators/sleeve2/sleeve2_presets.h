// The texts the preset button of the two-piece sleeve window types into its boxes.
#pragma once

#include "core/model/registers.h"
#include "generators/sleeve2/F二枚袖.h"

// Overwrites the boxes and also sets fields of the window and one shared register directly, so a
// test makes its own settings after this call.
inline void Type_Sleeve2_Presets(F二枚袖& w) {
    w.c山高センチ_01.Text("16.5");
    w.c山高パーセント_01.Text("80");
    // The cap height percentage is held as a number beside the box's text, and the two have to
    // agree.
    w.Cap_Height_Pct = 80;
    w.c総イセ量.Text(" 3.0");
    w.cB中イセ率.Text("18");
    w.cB上イセ率.Text(" 48");
    w.cF上イセ率.Text(" 28");
    w.cF中イセ率.Text(" 6");
    w.c振り角度_01.Text(" 3");
    w.Upper_Notch_H = 7500;
    w.Cap_Lower_Notch_Shift = 0;
    w.cB縫合線上移動量.Text("2.0");
    w.c袖丈_01.Text(" 56");
    w.c袖口囲_01.Text(" 26");
    w.c開き.Text("無し");
    w.cBent長.Text("10");
    w.cBent巾.Text("3.5");
    w.cB縫合線下移動量.Text(" 0");
    w.c袖口移動量.Text(" 0");
    w.cSPキセ上げ量.Text(" 0");
    w.c袖下キセ巾.Text(" 0.25");
    w.c上キセ巾.Text(" 0.5");
    w.c鎌底キセ上げ量.Text(" 2.5");
    w.Setup_Pending = -1;
    Curve_Len_Req = 1;
}
