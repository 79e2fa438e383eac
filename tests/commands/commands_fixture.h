// The small drawing of the geometry tests (view scale 1, capture on) with the display unit cm,
// the entry boxes of the headless drafting link, and a count of the undo snapshots taken.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "app/drafting_link.h"
#include "app/options.h"
#include "core/geometry/geometry_fixture.h"
#include "app/undo_steps.h"

class Commands_Test : public Geometry_Test {
protected:
    void SetUp() override {
        Geometry_Test::SetUp();
        Unit_Factor = 1.0f;
    }

    static void Boxes(const std::string& upper, const std::string& lower = "") {
        Drafting().Set_Text("Text1", upper);
        Drafting().Set_Text("Text2", lower);
    }

    // Snapshots taken since the reset (the ring holds the last 121).
    static int Snapshots() {
        int filled = 0;
        for (int slot = 1; slot <= Undo_Slots; ++slot) filled += Undo_Slot_Filled(slot) ? 1 : 0;
        return filled;
    }

    // Writes the points into line (layer, line) and sets its point count; the line count is
    // left alone.
    static void Put_Points(int layer, int line, const std::vector<std::pair<float, float>>& points) {
        Line_Npts[layer][line] = static_cast<std::int16_t>(points.size());
        for (std::size_t k = 0; k < points.size(); ++k) {
            Line_X[layer][line][k + 1] = points[k].first;
            Line_Y[layer][line][k + 1] = points[k].second;
        }
    }

    // Line (layer, line) as its points, for comparisons.
    static std::vector<std::pair<float, float>> Points(int layer, int line) {
        std::vector<std::pair<float, float>> points;
        for (int k = 1; k <= Line_Npts[layer][line]; ++k) points.emplace_back(Line_X[layer][line][k], Line_Y[layer][line][k]);
        return points;
    }

    // Line (layer, line) has these points, each coordinate within `tolerance`.
    static void Expect_Points(int layer, int line, const std::vector<std::pair<float, float>>& expected,
                              float tolerance = 0.1f) {
        const auto actual = Points(layer, line);
        ASSERT_EQ(actual.size(), expected.size());
        for (std::size_t k = 0; k < expected.size(); ++k) {
            SCOPED_TRACE("point " + std::to_string(k + 1));
            EXPECT_NEAR(actual[k].first, expected[k].first, tolerance);
            EXPECT_NEAR(actual[k].second, expected[k].second, tolerance);
        }
    }
};
