// The two-piece sleeve window loaded over two armhole lines of layer 1, its boxes holding the
// preset texts, ready for its steps.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "commands/measure_along.h"
#include "core/geometry/picked_length.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "drafting/canvas_gestures.h"
#include "garment/collar_fit.h"
#include "generators/sleeve2/F二枚袖.h"
#include "generators/toolkit/toolkit_registers.h"
#include "platform/simulate.h"
#include "sleeve2_presets.h"

class Sleeve2_Test : public Canvas_Test {
protected:
    void SetUp() override {
        Canvas_Test::SetUp();
        platform::Dialog_Script::Clear();
    }
    void TearDown() override {
        platform::Forms::Unload<F二枚袖>();
        platform::Dialog_Script::Clear();
        Canvas_Test::TearDown();
    }

    // The back and front armhole curves of the drafted bodice, as picked.
    static void Put_Armholes() {
        Put_Line(1, {{0, 0}, {-30000, -15000}, {-45000, -50000}, {-50000, -110000}, {-45000, -212000}});
        Put_Line(2, {{40000, -200000}, {45000, -110000}, {38000, -45000}, {22000, -12000}, {0, 0}});
        Gen_Line1 = 1;
        Gen_Line2 = 2;
        Gen_Len1 = static_cast<float>(Picked_Line_Length(1, 1));
        Gen_Len2 = static_cast<float>(Picked_Line_Length(1, 2));
    }

    // The armholes picked the user's way: the sleeve button and a click on each line, which
    // opens the one-piece sleeve window; with `curves` the two lines are drawn as curves.
    void Pick_Armholes(bool curves = false) {
        Put_Armholes();
        for (int line : {1, 2}) Line_Attr[1][line][3] = curves ? 1 : 0;
        Gen_Line1 = Gen_Line2 = 0;
        Gen_Len1 = Gen_Len2 = 0;
        gestures->Set_Up(0.002f, 200000, 300000);
        platform::Simulate::Mouse_Down(form->Img袖山, 2, 2, 1);
        platform::Simulate::Mouse_Up(form->Img袖山, 2, 2, 1);
        gestures->Click(-50000, -110000);
        gestures->Click(45000, -110000);
    }

    // The window loaded (not shown) with the preset texts typed into its boxes.
    static F二枚袖& Window() {
        F二枚袖& w = platform::Forms::Get<F二枚袖>();
        Type_Sleeve2_Presets(w);
        return w;
    }

    // Number of lines named `name` in section `sec`.
    static int Count(const F二枚袖& w, int sec, const std::string& name) {
        int n = 0;
        for (int e = 1; e <= w.Store2_Count[sec]; ++e) n += w.Store2_Name[sec][e] == name;
        return n;
    }

    // Index of the line named `name` in section `sec` (0 when none).
    static int Find(const F二枚袖& w, int sec, const std::string& name) {
        for (int e = 1; e <= w.Store2_Count[sec]; ++e)
            if (w.Store2_Name[sec][e] == name) return e;
        return 0;
    }
};
