// The drafting window for the tests of the hand-drafting tools: display unit cm, point capture
// on, an unset pen; the snapshots taken and the points of the lines made.
#pragma once

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "app/options.h"
#include "app/tool_state.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "core/model/undo.h"
#include "drafting/canvas_gestures.h"
#include "platform/platform.h"
#include "platform/simulate.h"

using Pairs = std::vector<std::pair<float, float>>;

class Hand_Drafting_Test : public Canvas_Test {
protected:
    void SetUp() override {
        Canvas_Test::SetUp();
        Unit_Factor = 1;
        Snap_On = 1;
        Line_Colour = 0;
    }
    // A press on row `row` of a drawn menu (PicMenu3 the ruler menu, PicMenu4 the toolbox,
    // PicMenu5 the sewing box), laid out as 30 rows of 20 pixels.
    static void Menu_Row(platform::PictureBox& menu, int row) {
        menu.Move(0, 0, 1500, 30 * 20 * 15);
        menu.Scale(0, 0, 100, 30);
        const int y = static_cast<int>(menu.Event_Y_To_Pixel(static_cast<float>(row) - 0.5f));
        platform::Simulate::Mouse_Down(menu, 5, y, 1);
        platform::Simulate::Mouse_Up(menu, 5, y, 1);
    }
    static int Snapshots() {
        int n = 0;
        for (int slot = 1; slot <= Undo_Slots; ++slot) n += Undo_Slot_Filled(slot) ? 1 : 0;
        return n;
    }
    static Pairs Points(int layer, int line) {
        Pairs points;
        for (int k = 1; k <= Line_Npts[layer][line]; ++k) points.emplace_back(Line_X[layer][line][k], Line_Y[layer][line][k]);
        return points;
    }
    // Line (layer 1, line) has these points within half a unit (presses land on whole pixels).
    static void Expect_Points(int line, const Pairs& expected, float tolerance = 0.5f) {
        const Pairs actual = Points(1, line);
        ASSERT_EQ(actual.size(), expected.size()) << "line " << line;
        for (std::size_t k = 0; k < expected.size(); ++k) {
            EXPECT_NEAR(actual[k].first, expected[k].first, tolerance) << "line " << line << " point " << k + 1;
            EXPECT_NEAR(actual[k].second, expected[k].second, tolerance) << "line " << line << " point " << k + 1;
        }
    }
};
