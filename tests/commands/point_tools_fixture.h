// The small drawing of the geometry tests (view scale 1) with the messages built, the display
// unit cm, the entry boxes of the headless drafting link and a count of undo snapshots.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "app/drafting_link.h"
#include "app/messages.h"
#include "app/options.h"
#include "core/geometry/geometry_fixture.h"
#include "core/model/undo.h"

class Point_Tools_Test : public Geometry_Test {
protected:
    void SetUp() override {
        Geometry_Test::SetUp();
        Msg_Table_Build();
        Unit_Factor = 1.0f;
    }

    static void Boxes(const std::string& upper, const std::string& lower = "") {
        Drafting().Set_Text("Text1", upper);
        Drafting().Set_Text("Text2", lower);
    }
    static std::string Info() { return Drafting().Text("info"); }

    static int Snapshots() {
        int filled = 0;
        for (int slot = 1; slot <= Undo_Slots; ++slot) filled += Undo_Slot_Filled(slot) ? 1 : 0;
        return filled;
    }

    using Point_List = std::vector<std::pair<float, float>>;
    static Point_List Points(int layer, int line) {
        Point_List points;
        for (int k = 1; k <= Line_Npts[layer][line]; ++k) points.emplace_back(Line_X[layer][line][k], Line_Y[layer][line][k]);
        return points;
    }
    static void Expect_Points(int layer, int line, const Point_List& expected, float tolerance = 0.5f) {
        const auto actual = Points(layer, line);
        ASSERT_EQ(actual.size(), expected.size());
        for (std::size_t k = 0; k < expected.size(); ++k) {
            SCOPED_TRACE("point " + std::to_string(k + 1));
            EXPECT_NEAR(actual[k].first, expected[k].first, tolerance);
            EXPECT_NEAR(actual[k].second, expected[k].second, tolerance);
        }
    }
};
