// The preview of a drafted piece in a generator window's picture box: the fit, curves, the
// discs on the inner points of colour-15 lines, and the drafting view left alone.
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

#include "core/basic/shared_state.h"
#include "core/model/registers.h"
#include "garment/butting.h"
#include "generators/toolkit/test_generator.h"
#include "render/draw_state.h"

namespace {

using Record = platform::Draw_Record;

class Preview : public ::testing::Test {
protected:
    void SetUp() override {
        basic::Reset_Shared_State();
        g = &Generator<Registration_Copy::F衿1>();
        g->Pic1.Move(0, 0, 3000, 3000);
        // With a box 1000 units wide and high, the expected coordinates read as fractions of it:
        // 800 is four fifths, 900 nine tenths.
        g->Pic1.Scale(0, 0, 1000, 1000);
        g->Pic1.Log_Drawing(true);
        g->Preview_Count = 0;
    }
    void TearDown() override { platform::Forms::Unload_All(); }
    // Lines and points count from 1, so both counters are raised before they are used as an index.
    // The colour goes to slot 0 and the curve flag to slot 3.
    void Add(std::initializer_list<std::pair<float, float>> points, std::int16_t colour = 15, std::int16_t curve = 0) {
        const int i = ++g->Preview_Count;
        int n = 0;
        for (const auto& [x, y] : points) {
            ++n;
            g->Preview_X[i][n] = x;
            g->Preview_Y[i][n] = y;
        }
        g->Preview_Npts[i] = static_cast<std::int16_t>(n);
        g->Preview_Attr[i] = {colour, 0, 0, curve, 0, 0, 0};
    }
    // Keeps the order of drawing, which lets the tests take the first and last segment by index.
    std::vector<Record> Drawn(Record::Kind kind) const {
        std::vector<Record> out;
        for (const Record& r : g->Pic1.Drawing_Log())
            if (r.kind == kind) out.push_back(r);
        return out;
    }
    Test_Generator<Registration_Copy::F衿1>* g = nullptr;
};

TEST_F(Preview, AWidePieceFillsFourFifthsOfTheWidthCentredAcross) {
    Add({{0, 0}, {100000, 50000}, {200000, 0}});
    // Values the fit would not produce (its own scale here is 0.004), so a preview that wrote to
    // the drafting view would be noticed.
    View_Scale = 0.5f;
    View_OffX = 7;
    View_OffY = 8;
    g->Preview_Draw(g->Pic1);
    const auto lines = Drawn(Record::Line);
    ASSERT_EQ(lines.size(), 2u);
    // The piece is 200,000 wide and fills 800 of 1000 units, a scale of 0.004, which leaves 100 on
    // either side.
    EXPECT_NEAR(lines[0].coords[0], 100, 0.01);
    EXPECT_NEAR(lines[1].coords[2], 900, 0.01);
    // The box is made square (200,000 high) and its top raised by a twelfth of it.
    EXPECT_NEAR(lines[0].coords[1], (0 + 133333.33) * 0.004, 0.01);
    // One disc, on the inner point.
    const auto discs = Drawn(Record::Circle);
    ASSERT_EQ(discs.size(), 1u);
    EXPECT_NEAR(discs[0].coords[0], 500, 0.01);
    EXPECT_NEAR(discs[0].coords[2], 2, 1e-6);
    EXPECT_EQ(Gen_Factor, 0);
    EXPECT_EQ(Radius, 1);
    // The drafting view is not the preview's.
    EXPECT_EQ(View_Scale, 0.5f);
    EXPECT_EQ(View_OffX, 7);
    EXPECT_EQ(View_OffY, 8);
}

TEST_F(Preview, ATallPieceFillsNineTenthsOfTheWidthWithItsHeight) {
    Add({{0, 0}, {50000, 200000}}, 3);
    g->Preview_Draw(g->Pic1);
    const auto lines = Drawn(Record::Line);
    ASSERT_EQ(lines.size(), 1u);
    // The height decides here: 200,000 units become 900, a scale of 0.0045, and the width of
    // 50,000 becomes 225, centred on 500.
    EXPECT_NEAR(lines[0].coords[3] - lines[0].coords[1], 900, 0.01);
    EXPECT_NEAR((lines[0].coords[0] + lines[0].coords[2]) / 2, 500, 0.01);
    EXPECT_TRUE(Drawn(Record::Circle).empty());  // colour 3: no discs
}

TEST_F(Preview, CurvesOfMoreThanTwoPointsAreSmoothedAndTwoPointCurvesLeftOut) {
    Add({{0, 0}, {100000, 0}}, 15, 1);
    g->Preview_Draw(g->Pic1);
    EXPECT_EQ(Drawn(Record::Line).size(), 0u);
    // The same two points without the curve flag give one segment, which shows that the flag alone
    // kept them out.
    g->Preview_Attr[1][3] = 0;
    g->Preview_Draw(g->Pic1);
    EXPECT_EQ(Drawn(Record::Line).size(), 1u);
    g->Preview_Count = 0;
    Add({{0, 0}, {50000, 30000}, {100000, 0}}, 15, 1);
    g->Preview_Draw(g->Pic1);
    // Three points joined straight make two segments, so a smoothed curve is expected to give
    // more.
    EXPECT_GT(Drawn(Record::Line).size(), 2u);
}

TEST_F(Preview, APreviewWithoutExtentDrawsNothing) {
    // Two ways to have no extent: no lines at all, and two lines whose points all coincide. The
    // second has inner points in colour 15, which would otherwise get discs.
    for (int lines : {0, 2}) {
        SCOPED_TRACE(lines);
        g->Preview_Count = 0;
        for (int i = 0; i < lines; ++i) Add({{5000, 5000}, {5000, 5000}, {5000, 5000}});
        // The log must start empty for each case, or drawings from before would be counted.
        g->Pic1.Clear_Drawing_Log();
        g->Preview_Draw(g->Pic1);
        EXPECT_TRUE(Drawn(Record::Line).empty());
        EXPECT_TRUE(Drawn(Record::Circle).empty());
    }
}

}  // namespace
