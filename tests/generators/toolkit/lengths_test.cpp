// Curve lengths, the end drag and the thinning of close curve points.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/basic/shared_state.h"
#include "core/model/registers.h"
#include "generators/toolkit/length_members.h"
#include "generators/toolkit/part_store2.h"

namespace {

struct Window : Length_Members {};

// Part_Store2 must stay the first base, because the length members take a reference to it and work
// on the same store the tests fill.
struct Sleeve_Window : Part_Store2, Store2_Length_Members {
    Sleeve_Window() : Store2_Length_Members(static_cast<Part_Store2&>(*this)) {}
    void Close_Generator_Window() override {}
};

class Lengths : public ::testing::Test {
protected:
    void SetUp() override { basic::Reset_Shared_State(); }
};

TEST_F(Lengths, CurveLengthInCentimetresLeavesTheControlPointsAlone) {
    Window w;
    // Here the control points run from 0 and Ctrl_Count is the index of the last one, so 1 means
    // two points. Their 3-4-5 triangle gives the length 5.
    Ctrl_Count = 1;
    Ctrl_X[0] = 0, Ctrl_Y[0] = 0, Ctrl_X[1] = 3, Ctrl_Y[1] = 4;
    Curve_Len_Req = 1;
    w.曲線長測定();
    EXPECT_NEAR(Len_Result, 5, 1e-4);
    EXPECT_EQ(Ctrl_X[1], 3);
    EXPECT_NEAR(Curve_X[Curve_Count], 3, 1e-4);
    // Without the length request the previous length stays.
    Curve_Len_Req = 0;
    Len_Result = 42;
    w.曲線長測定();
    EXPECT_EQ(Len_Result, 42);
    // Path 0 as control points.
    Path_Count[0] = 2;
    // Path 0 is in drawing units, 10,000 to the centimetre, and its points start at 1. They become
    // control points 0 and 1, which is why Ctrl_Count is 1 afterwards and the length is 50,000 for
    // 5 cm.
    Path_X[0][1] = 0, Path_Y[0][1] = 0, Path_X[0][2] = 30000, Path_Y[0][2] = 40000;
    Curve_Len_Req = 1;
    w.線長測定_kxゼロ();
    EXPECT_EQ(Ctrl_Count, 1);
    EXPECT_NEAR(Len_Result, 50000, 1);
}

// Geo_X0 and Geo_Y0 hold the shift, not the target: the end keeps its X of 3. Di is the distance
// to the moved end, so point 2 gets (1 - 2/3) · 2/4 = 1/6 of the 4. With 始点側が動く the points are
// reversed first and stay reversed, so the old start is point 4 afterwards.
TEST_F(Lengths, DraggingAnEndBendsThePointsByTheirWeights) {
    struct Case {
        const char* cmd;
        std::vector<float> xs;  // points 1..n after the drag (along X, moved in Y)
        std::vector<float> ys;
    };
    // Four points on the X axis 0, 1, 2, 3; the end moves up by 4. Weights (1 - Di/3)·i/4:
    // 0 for point 1, 1/6, 1/2 and 1.
    const std::vector<Case> cases = {
        {"", {0, 1, 2, 3}, {0, 4.f / 6, 2, 4}},
        {"始点側が動く", {3, 2, 1, 0}, {0, 4.f / 6, 2, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cmd);
        Window w;
        Ctrl_Count = 4;
        for (int i = 1; i <= 4; ++i) Ctrl_X[i] = float(i - 1), Ctrl_Y[i] = 0;
        Cmd_Name = c.cmd;
        Geo_X0 = 0, Geo_Y0 = 4;
        w.Auto_端点移動();
        for (int i = 1; i <= 4; ++i) {
            EXPECT_NEAR(Ctrl_X[i], c.xs[i - 1], 1e-5) << i;
            EXPECT_NEAR(Ctrl_Y[i], c.ys[i - 1], 1e-5) << i;
        }
    }
}

TEST_F(Lengths, EndDragFailsOnEqualEndsAndTooManyReversedPoints) {
    Window w;
    Ctrl_Count = 3;
    // Point 2 stays at 0, so the line itself is 2 long. It still fails, because the weights divide
    // by the distance between the two ends, which is 0.
    Ctrl_X[1] = Ctrl_X[3] = 1;
    EXPECT_THROW(w.Auto_端点移動(), Toolkit_Error);
    Cmd_Name = "始点側が動く";
    Ctrl_Count = 32;
    for (int i = 1; i <= 32; ++i) Ctrl_X[i] = float(i);
    EXPECT_THROW(w.Auto_端点移動(), Toolkit_Error);
    EXPECT_EQ(Ctrl_X[1], 1);  // nothing reversed
}

TEST_F(Lengths, ThinningKeepsPointsFarFromTheirInputPredecessor) {
    struct Case {
        const char* name;
        float gap;
        int kept;
    };
    // Each point is compared with its neighbour in the input, not with the last point kept. At
    // 0.05 apart the inner points are therefore all dropped, although the line is 0.45 long. In
    // both cases the last point becomes the last control point, (7, 8).
    for (const Case& c : {Case{"0.05 apart", 0.05f, 2}, Case{"0.1 apart", 0.1f, 10}}) {
        SCOPED_TRACE(c.name);
        Window w;
        Curve_Count = 10;
        for (int i = 1; i <= 10; ++i) Curve_X[i] = c.gap * (i - 1), Curve_Y[i] = 0;
        Ctrl_Count = 2;
        Ctrl_X[2] = 7, Ctrl_Y[2] = 8;
        w.自動作図用_点の間隔を整理する();
        EXPECT_EQ(Curve_Count, c.kept);
        EXPECT_EQ(Curve_X[1], 0);
        EXPECT_EQ(Curve_X[Curve_Count], 7);
        EXPECT_EQ(Curve_Y[Curve_Count], 8);
    }
}

TEST_F(Lengths, StoreElementsThinToHalfCentimetreSteps) {
    struct Case {
        const char* name;
        std::vector<float> cm;  // X of the element's points
        std::vector<float> kept_cm;
        int curve_flag;
    };
    // In the first case the steps of 0.2 and 0.1 cm fall below half a centimetre and their points
    // go. In the second just the first point survives, so the count is set to 2 and slot 2 still
    // holds its old 0.1: the line ends there, not at 0.2, and loses its curve flag.
    const std::vector<Case> cases = {
        {"close points dropped", {0, 0.2f, 1, 1.1f, 2}, {0, 1, 2}, -1},
        {"only the first kept: the old second stays, straight", {0, 0.1f, 0.2f}, {0, 0.1f}, 0},
        {"two points untouched", {0, 0.1f}, {0, 0.1f}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Sleeve_Window w;
        w.Store2_Part = 3;
        w.Store2_Elem = 2;
        w.Store2_Npts[3][2] = std::int16_t(c.cm.size());
        for (size_t i = 0; i < c.cm.size(); ++i) w.Store2_X[3][2][i + 1] = c.cm[i] * Units_Per_Cm;
        w.Store2_Attr[3][2][3] = -1;
        w.点の間隔を整理_Tx();
        ASSERT_EQ(w.Store2_Npts[3][2], int(c.kept_cm.size()));
        for (size_t i = 0; i < c.kept_cm.size(); ++i)
            EXPECT_NEAR(w.Store2_X[3][2][i + 1], c.kept_cm[i] * Units_Per_Cm, 1e-2) << i;
        EXPECT_EQ(w.Store2_Attr[3][2][3], c.curve_flag);
    }
}

TEST_F(Lengths, SleeveWindowMeasuresItsPieceLineAndLastElement) {
    Sleeve_Window w;
    w.Len_Line = 1;
    Aux_Count[1] = 2;
    Piece_X[1][1] = 0, Piece_Y[1][1] = 0, Piece_X[1][2] = 30000, Piece_Y[1][2] = 40000;
    w.曲線の長さを測定();
    EXPECT_NEAR(Len_Result, 50000, 1);
    EXPECT_GT(Work_Val, 0);
    w.Store2_Part = 1;
    // The element measured is the one numbered by the part's count, here element 2; element 1
    // stays empty. From the origin to (6000, 8000) is 10,000, or 1 cm.
    w.Store2_Count[1] = 2;
    w.Store2_Npts[1][2] = 2;
    w.Store2_X[1][2][2] = 6000, w.Store2_Y[1][2][2] = 8000;
    Curve_Len_Req = 1;
    w.線長測定_Tx();
    EXPECT_NEAR(Len_Result, 10000, 1);
    w.Store2_Count[1] = 0;  // no element in the part
    EXPECT_THROW(w.線長測定_Tx(), Toolkit_Error);
}

struct Collar_Window : Eri_Search_Link, Line_Search_Members {
    int circles = 0;
    std::string text3;
    Collar_Window() : Line_Search_Members(static_cast<Eri_Search_Link&>(*this)) {}
    void Disp_円() override { ++circles; }
    void Text3(const std::string& text) override { text3 = text; }
    void Store(int g, int a, std::vector<std::pair<float, float>> pts, int kind, int curve, std::string text) {
        Eri_Store_Count[g] = std::max<std::int16_t>(Eri_Store_Count[g], std::int16_t(a));
        Eri_Store_Npts[g][a] = std::int16_t(pts.size());
        for (size_t i = 0; i < pts.size(); ++i)
            Eri_Store_X[g][a][i + 1] = pts[i].first, Eri_Store_Y[g][a][i + 1] = pts[i].second;
        Eri_Store_Attr[g][a][2] = std::int16_t(kind);
        Eri_Store_Attr[g][a][3] = std::int16_t(curve);
        Eri_Store_Text[g][a] = std::move(text);
    }
};

TEST_F(Lengths, LineSearchFindsTheNearestStoredLineTheLaterOfEqualOnes) {
    struct Case {
        const char* name;
        float x, y;
        int group, line;
        float marker_x, marker_y;
        const char* text;
    };
    // The first click lies 1 away from both A and B, and B wins as the later one. The third lies
    // past the ends: A's end (10, 0) is 4 away, B's (10, 2) about 4.47, so A is found with the
    // marker on its end point.
    const std::vector<Case> cases = {
        {"equal distances: the later group", 5, 1, 5, 2, 5, 2, "B"},
        {"on the curve's top", 5, 6.4f, 6, 1, 5, 6, "C"},
        {"beyond an end: the end point", 14, 0, 0, 1, 10, 0, "A"},
        {"in group 100", 55, 49, 100, 1, 55, 50, "X"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        basic::Reset_Shared_State();
        Collar_Window w;
        w.Store(0, 1, {{0, 0}, {10, 0}}, 1, 0, "A");
        w.Store(5, 2, {{0, 2}, {10, 2}}, 97, 0, "B");
        w.Store(6, 1, {{0, 5}, {5, 6}, {10, 5}}, 1, -1, "C");
        // The last group is searched too; a kind above 97 is not, even on the click.
        w.Store(100, 1, {{50, 50}, {60, 50}}, 1, 0, "X");
        // This line runs right through the click and would win at distance 0 if its kind were
        // searched. B, at 97, is the highest kind still found.
        w.Store(1, 1, {{c.x - 1, c.y}, {c.x + 1, c.y}}, 98, 0, "Y");
        Mouse_X = c.x, Mouse_Y = c.y;
        w.線の検索();
        EXPECT_EQ(Cur_Layer, c.group);
        EXPECT_EQ(Cur_Line, c.line);
        EXPECT_NEAR(Marker_X, c.marker_x, 0.05);
        EXPECT_NEAR(Marker_Y, c.marker_y, 0.05);
        EXPECT_EQ(Pt_X0, Marker_X);
        EXPECT_EQ(Radius, 0.3f);
        EXPECT_EQ(w.Eri_Colour, 14);
        EXPECT_EQ(w.circles, 1);
        EXPECT_EQ(w.text3, c.text);
    }
}

}  // namespace
