// The font fixture (canvas, drawing tables, a temporary program folder) with the text panel
// filled as the user leaves it before stamping, and the box handed over as the canvas does.
#pragma once

#include <filesystem>
#include <string>

#include "app/drafting_link.h"
#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "render/font/font_fixture.h"

class Stamp_Test : public Font_Test {
protected:
    void SetUp() override {
        Font_Test::SetUp();
        std::filesystem::create_directories(dir_ / "User");
        Line_Colour = 7;
        Group_Value = 4242;
        Panel("ABC", "10");
    }

    // The texts of the text panel: the text to stamp (Text3) and its size (Text5).
    static void Panel(const std::string& text, const std::string& size) {
        Headless_Drafting().Set_Text("Text3", text);
        Headless_Drafting().Set_Text("Text5", size);
    }

    // The dragged box as the canvas writes it into auxiliary polyline 1.
    static void Box_Into_Aux1(float x1, float y1, float x2, float y2) {
        const float xs[5] = {x1, x2, x2, x1, x1};
        const float ys[5] = {y1, y1, y2, y2, y1};
        Aux_Count[1] = 5;
        for (int p = 1; p <= 5; ++p) {
            Aux_X[1][p] = xs[p - 1];
            Aux_Y[1][p] = ys[p - 1];
        }
    }
    static void Box_Registers(float x1, float y1, float x2, float y2) {
        Box_X1 = x1;
        Box_Y1 = y1;
        Box_X2 = x2;
        Box_Y2 = y2;
    }

    // A layer holding `count` two-point lines.
    static void Fill_Layer(int layer, int count) {
        for (int i = 1; i <= count; ++i) {
            Line_Npts[layer][i] = 2;
            Line_X[layer][i][2] = 1000;
            Line_Name[layer][i] = std::string(Line_Name_Width, ' ');
        }
        Line_Count[layer] = static_cast<std::int16_t>(count);
    }
};
