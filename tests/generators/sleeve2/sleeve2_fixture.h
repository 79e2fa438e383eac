// The two-piece sleeve window loaded over two armhole lines of layer 1, its boxes holding the
// preset texts, ready for its steps.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "drafting/canvas_gestures.h"
#include "generators/sleeve2/F二枚袖.h"
#include "generators/toolkit/toolkit_registers.h"
#include "platform/simulate.h"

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
    }

    // The armholes picked the user's way: the sleeve button and a click on each line, which
    // opens the one-piece sleeve window.
    void Pick_Armholes() {
        Put_Armholes();
        Gen_Line1 = Gen_Line2 = 0;
        gestures->Set_Up(0.002f, 200000, 300000);
        platform::Simulate::Mouse_Down(form->Img袖山, 2, 2, 1);
        platform::Simulate::Mouse_Up(form->Img袖山, 2, 2, 1);
        gestures->Click(-50000, -110000);
        gestures->Click(45000, -110000);
    }

    // The window loaded (not shown) with the preset texts typed into its boxes.
    static F二枚袖& Window() {
        F二枚袖& w = platform::Forms::Get<F二枚袖>();
        w.c山高センチ_01.Text("16.5");
        w.c山高パーセント_01.Text("80");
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
