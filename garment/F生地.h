// The fabric marking window F生地 (caption "生地設定"): the user picks one fabric kind, the
// fabric width and the layout options; a run lays the parts of that kind out on the roll
// (garment/F生地_layout.cpp), adds the fabric frame and shows the fabric length.
#pragma once

#include "platform/platform.h"

class F生地 : public platform::Form {
public:
    F生地();

    platform::CheckBox Check縫い代{this};    // "縫代のみ": only the cutting lines (colour 14) remain
    platform::CheckBox Check大きい順{this};  // "大きい順": tallest parts first

    // The automatic marker layout on layer 1: backs the drawing up into user\BackUp2, keeps
    // only the parts of fabric class Fabric_Code and lays them out in rows 1 cm apart.
    // マーキング_縦: fabric width along X from Fabric_Left, rows going down ("Velk").
    // マーキング_横: the same from the origin, then turned a quarter turn ("Zarn").
    // Reads Fabric_Width, Fabric_Code, Fabric_Left, Check縫い代, Check大きい順; writes layer 1,
    // Fabric_Left (horizontal: 0), Angle_Arg, Grip_X/Grip_Y, Sel_Count, Cmd_Name, Copy_Mode,
    // Tool_Mode (22), the butting panel and the guidance box.
    void マーキング_縦();
    void マーキング_横();
};

// The window, created (and loaded) on first use.
class F生地& F生地();
