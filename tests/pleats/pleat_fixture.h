// A part on layer 1 for the pleat tests: lines added with a colour (12 = slash line), one
// group, all selected; the pleat window's data; settings per slash line.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "commands/commands_fixture.h"
#include "garment/sub_line_table.h"
#include "pleats/F_Kiri.h"
#include "pleats/pleat_build.h"
#include "pleats/pleat_data.h"

using Pt_List = std::vector<std::pair<float, float>>;

class Pleat_Test : public Commands_Test {
public:
    // Appends a line to layer 1 in the part's group; returns its index.
    static int Part_Line(Pts points, int colour = 15, int curve = 0) {
        const int k = Add_Line(1, points, 0, curve);
        Line_Attr[1][k][0] = static_cast<std::int16_t>(colour);
        Line_Group[1][k] = 1234501;
        return k;
    }
    static int Slash(Pts points) { return Part_Line(points, Slash_Colour); }

    // The rectangle 0..400000 x 0..200000 cut in two by a vertical slash line at X 200000, each
    // long side split there: lines 1-6 the outline, line 7 the slash line.
    static void Split_Rectangle() {
        Part_Line({{0, 0}, {200000, 0}});
        Part_Line({{200000, 0}, {400000, 0}});
        Part_Line({{400000, 0}, {400000, 200000}});
        Part_Line({{400000, 200000}, {200000, 200000}});
        Part_Line({{200000, 200000}, {0, 200000}});
        Part_Line({{0, 200000}, {0, 0}});
        Slash({{200000, 0}, {200000, 200000}});
    }

    // Line (layer, line) as its points.
    static Pt_List Layer_Points(int layer, int line) {
        Pt_List points;
        for (int p = 1; p <= Line_Npts[layer][line]; ++p) points.emplace_back(Line_X[layer][line][p], Line_Y[layer][line][p]);
        return points;
    }

protected:
    std::unique_ptr<Pleat_Data> d = std::make_unique<Pleat_Data>();

    void SetUp() override {
        Commands_Test::SetUp();
        d = std::make_unique<Pleat_Data>();
        Group_Value = 1234501;
    }

    // Every line of layer 1 becomes the selection, as picking the part does.
    static void Select_All() {
        Sel_Count = Line_Count[1];
        for (int k = 1; k <= Sel_Count; ++k) Sel_List[k] = static_cast<std::int16_t>(k);
    }

    // The same settings for slash lines 1..n (lengths in model units).
    void Settings(int n, int type, float top, float bottom, float ext = 10000, float fold = 0) {
        for (int i = 1; i <= n; ++i) d->Slash_Settings[i] = {static_cast<std::int16_t>(type), ext, fold, top, bottom};
    }

    Pleat_Setup_Result Build(const std::string& fold_box = "裾まで") {
        Select_All();
        return Pleat_Build(*d, fold_box);
    }

    // Pleat line k as its points.
    Pt_List Pleat(int k) const {
        Pt_List points;
        for (int p = 1; p <= d->Pleat_Npts[k]; ++p) points.emplace_back(d->Pleat_X[k][p], d->Pleat_Y[k][p]);
        return points;
    }
    // Writes pleat line k directly (for routines called without a setup).
    void Put(int k, const Pt_List& points, int colour = 15) {
        d->Pleat_Npts[k] = static_cast<std::int16_t>(points.size());
        for (std::size_t p = 0; p < points.size(); ++p) {
            d->Pleat_X[k][p + 1] = points[p].first;
            d->Pleat_Y[k][p + 1] = points[p].second;
        }
        d->Pleat_Attr[k][0] = static_cast<std::int16_t>(colour);
    }

    static void Expect_Near(const Pt_List& actual, const Pt_List& expected, float tolerance = 0.5f) {
        ASSERT_EQ(actual.size(), expected.size());
        for (std::size_t k = 0; k < expected.size(); ++k) {
            SCOPED_TRACE("point " + std::to_string(k + 1));
            EXPECT_NEAR(actual[k].first, expected[k].first, tolerance);
            EXPECT_NEAR(actual[k].second, expected[k].second, tolerance);
        }
    }
};

// Pleat line s as the build prepares a slash line: 1 = a, 2 = b, 3..6 = b, 7..11 = a.
inline void Prepare_Outline(Pleat_Data& d, int s, std::pair<float, float> a, std::pair<float, float> b) {
    d.Pleat_Npts[s] = 11;
    d.Pleat_Attr[s][0] = Slash_Colour;
    for (int p = 1; p <= 11; ++p) {
        const bool on_b = p >= 2 && p <= 6;
        d.Pleat_X[s][p] = on_b ? b.first : a.first;
        d.Pleat_Y[s][p] = on_b ? b.second : a.second;
    }
}
