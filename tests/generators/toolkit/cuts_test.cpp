// Points along polylines and cuts of polylines at a length or where another path crosses, in
// the collar window's, the two-piece sleeve window's and the block window's variants.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tool_state.h"
#include "core/basic/shared_state.h"
#include "core/geometry/crossing.h"
#include "core/model/registers.h"
#include "generators/toolkit/cut_members.h"

namespace {

struct Text_Record : Eri_Text_Link {
    std::vector<std::string> text1, text2;
    void Text1(const std::string& text) override { text1.push_back(text); }
    void Text2(const std::string& text) override { text2.push_back(text); }
};

struct Window : Text_Record, Cut_Members {
    explicit Window(Cross_Lists lists = Cross_Lists::Eri) : Cut_Members(lists, *this) {}
};

struct Pt {
    float x, y;
    bool operator==(const Pt&) const = default;
};
using Pts = std::vector<Pt>;

// The registers count points from 1, so item i of the list goes to slot i + 1.
void Load_Aux0(const Pts& pts) {
    Aux_Count[0] = std::int16_t(pts.size());
    for (size_t i = 0; i < pts.size(); ++i) Aux_X[0][i + 1] = pts[i].x, Aux_Y[0][i + 1] = pts[i].y;
}
void Load_Path(int k, const Pts& pts) {
    Path_Count[k] = std::int16_t(pts.size());
    for (size_t i = 0; i < pts.size(); ++i) Path_X[k][i + 1] = pts[i].x, Path_Y[k][i + 1] = pts[i].y;
}
// The ASSERT leaves only this helper: on a wrong count the points are not compared, but the
// calling test goes on.
void Expect_Path(int k, const Pts& pts) {
    ASSERT_EQ(Path_Count[k], int(pts.size())) << "path " << k;
    for (size_t i = 0; i < pts.size(); ++i) {
        EXPECT_NEAR(Path_X[k][i + 1], pts[i].x, 1e-4) << "path " << k << " point " << i + 1;
        EXPECT_NEAR(Path_Y[k][i + 1], pts[i].y, 1e-4) << "path " << k << " point " << i + 1;
    }
}

class Cuts : public ::testing::Test {
protected:
    void SetUp() override { basic::Reset_Shared_State(); }
};

TEST_F(Cuts, PolylineZeroIsCutAtTheWindowsTargetLength) {
    struct Case {
        const char* name;
        Pts line;
        float target;
        Pts path1, path2;
    };
    const Pts corner = {{0, 0}, {10, 0}, {10, 10}};
    // The corner line is 20 long. A target of 15 uses up the first 10 and lands 5 into the second
    // segment, at (10, 5). A cut at a vertex doubles that point, and a target of 25 runs on along
    // the last segment to (10, 15), from where path 2 leads back to (10, 10).
    const std::vector<Case> cases = {
        {"straight", {{0, 0}, {10, 0}}, 4, {{0, 0}, {4, 0}}, {{4, 0}, {10, 0}}},
        {"second segment", corner, 15, {{0, 0}, {10, 0}, {10, 5}}, {{10, 5}, {10, 10}}},
        {"at a vertex", corner, 10, {{0, 0}, {10, 0}, {10, 0}}, {{10, 0}, {10, 10}}},
        {"at the end", corner, 20, {{0, 0}, {10, 0}, {10, 10}}, {{10, 10}, {10, 10}}},
        {"beyond the end", corner, 25, {{0, 0}, {10, 0}, {10, 15}}, {{10, 15}, {10, 10}}},
    };
    for (const auto& c : cases) {
        for (auto lists : {Window::Cross_Lists::Eri, Window::Cross_Lists::F二枚袖}) {
            SCOPED_TRACE(c.name);
            basic::Reset_Shared_State();
            Window w(lists);
            // Each window reads its own target; the other one is left at a wrong value.
            (lists == Window::Cross_Lists::Eri ? w.Eri_Cut_Len : Path_Len) = c.target;
            (lists == Window::Cross_Lists::Eri ? Path_Len : w.Eri_Cut_Len) = 1;
            Load_Aux0(c.line);
            w.Auto_指定長で切断();
            Expect_Path(1, c.path1);
            Expect_Path(2, c.path2);
        }
    }
}

TEST_F(Cuts, PointAtALengthInTheCollarAndBlockWindows) {
    Window w;
    Load_Aux0({{0, 0}, {10, 0}, {10, 10}});
    // 15 less the first segment's 10 leaves 5 on the second, hence (10, 5). Work_Idx counts
    // segments from 0, and Cur_Point names the same one as 2.
    w.Eri_Cut_Len = 15;
    w.DLX曲線上に距離指定の点を求める();
    EXPECT_EQ(Work_Idx, 1);
    EXPECT_EQ(Cur_Point, 2);
    EXPECT_NEAR(Dist_Arg, 5, 1e-6);
    EXPECT_NEAR(Geo_RX, 10, 1e-6);
    EXPECT_NEAR(Geo_RY, 5, 1e-6);
    EXPECT_NEAR(Min_Dist, 10, 1e-6);
    // The block window's variant has its own length and index: 4 falls on the first segment, so
    // Seg_Index is 0.
    w.Req_Length = 4;
    w.Auto_DLX曲線上に距離指定の点を求める();
    EXPECT_EQ(w.Seg_Index, 0);
    EXPECT_EQ(Work_Idx, 1);  // the collar window's index is not the block window's
    EXPECT_NEAR(Geo_RX, 4, 1e-6);
    EXPECT_NEAR(Geo_RY, 0, 1e-6);
}

TEST_F(Cuts, ZeroStepsAndIndicesOutsideThePolylineFail) {
    Window w;
    // The polyline routine takes a zero step in X as 1e-8: a vertical drop of 0 still moves in X.
    Load_Aux0({{3, 3}, {3, 3}});
    Idx_Point = 1;
    Dist_Arg = 2;
    w.DLX直線上に距離指定の点を求める();
    // With no step in Y, the whole distance goes along X towards smaller values: 3 - 2 = 1.
    EXPECT_NEAR(Geo_RX, 1, 1e-5);
    // The piece-line routine has no substitute.
    Cur_Layer = 1;
    // Two equal points give the piece line a length of zero, and here that ends in an error.
    Aux_Count[1] = 2;
    Piece_X[1][1] = Piece_X[1][2] = 3;
    Piece_Y[1][1] = Piece_Y[1][2] = 3;
    EXPECT_THROW(w.LX直線上に距離指定の点を求める(), Toolkit_Error);
    Idx_Point = 2;  // segment 2 of a two-point line
    EXPECT_THROW(w.DLX直線上に距離指定の点を求める(), Toolkit_Error);
    // Equal points give no direction in which to extend the line.
    Geo_X1 = Geo_X2 = 1, Geo_Y1 = Geo_Y2 = 1;
    EXPECT_THROW(w.始点を伸ばす(), Toolkit_Error);
    // The piece-line cut reports the zero length it found before failing.
    Val_E = 1;
    Len_Result = 7;
    EXPECT_THROW(w.指定長で切断(), Toolkit_Error);
    EXPECT_EQ(Len_Result, 0);
}

TEST_F(Cuts, PieceLineOneIsCutOnTheLineAtTheGivenLength) {
    Window w(Window::Cross_Lists::F二枚袖);
    Aux_Count[1] = 3;
    // Slot 0 is a filler that keeps the indices equal to the point numbers. The points (0, 0), (3,
    // 4), (6, 8) make two segments of length 5.
    const float xs[] = {0, 0, 3, 6}, ys[] = {0, 0, 4, 8};
    for (int i = 1; i <= 3; ++i) Piece_X[1][i] = xs[i], Piece_Y[1][i] = ys[i];
    // 7 is 2 into the second segment: 3 + 2 * 0.6 = 4.2 and 4 + 2 * 0.8 = 5.6. The routine also
    // copies this length to Path_Len.
    Val_E = 7;
    w.指定長で切断();
    EXPECT_EQ(Path_Len, 7);
    EXPECT_EQ(Click_Step, 1);
    EXPECT_NEAR(Len_Result, 5, 1e-6);
    Expect_Path(1, {{0, 0}, {3, 4}, {4.2f, 5.6f}});
    Expect_Path(2, {{4.2f, 5.6f}, {6, 8}});
}

TEST_F(Cuts, CutFromEitherEndMeasuresFromTheChosenEnd) {
    Window w(Window::Cross_Lists::F二枚袖);
    struct Case {
        const char* cmd;
        const char* tool;
        Pt first_of_path1;
    };
    // Path 0 is 20 long and cut at 4. With 始点側を切断 path 1 runs from x = 0 to 4; otherwise it starts
    // at the far end and runs back from 20 to 16. Both hold with and without 曲線.
    for (const Case& c : {Case{"", "始点側を切断", {0, 0}}, Case{"", "", {20, 0}},
                          Case{"曲線", "始点側を切断", {0, 0}}, Case{"曲線", "", {20, 0}}}) {
        SCOPED_TRACE(std::string(c.cmd) + "/" + c.tool);
        Load_Path(0, {{0, 0}, {10, 0}, {20, 0}});
        Cmd_Name = c.cmd;
        Tool_Name = c.tool;
        Path_Len = 4;
        w.Auto_指定長で切断2();
        // Only the two ends are compared, so the number of points in between is left open; the cut
        // end gets the wider tolerance.
        ASSERT_GE(Path_Count[1], 2);
        EXPECT_NEAR(Path_X[1][1], c.first_of_path1.x, 1e-3);
        EXPECT_NEAR(Path_X[1][Path_Count[1]], c.first_of_path1.x == 0 ? 4 : 16, 1e-2);
    }
}

TEST_F(Cuts, CurveIsCutWhereTheOtherPathCrossesIt) {
    struct Case {
        const char* name;
        Pts path1, path2;
        std::vector<std::string> text2;
        Pts after2, path3;
        int cut_found;
    };
    const float y = 0.0005f;  // a crossing whose thousandths lie within 1 of the origin
    // In the first case the crossing at x = 25 lies on segment 3 and becomes the end of path 2 and
    // the start of path 3. On point 4 the same happens, so path 3 begins with that point twice.
    // Where the point test holds, the cut falls on the existing point (0.3, y) and not on the
    // crossing at x = 0.0005; on the last point nothing is left for path 3, and Cut_Found reports
    // 1.
    const std::vector<Case> cases = {
        {"between points of segment 3",
         {{25, -10}, {25, 10}},
         {{0, 0}, {10, 0}, {20, 0}, {30, 0}, {40, 0}, {50, 0}},
         {" 3番目の線を切断"},
         {{0, 0}, {10, 0}, {20, 0}, {25, 0}},
         {{25, 0}, {30, 0}, {40, 0}, {50, 0}},
         0},
        {"on point 4, away from the origin",
         {{30, -10}, {30, 10}},
         {{0, 0}, {10, 0}, {20, 0}, {30, 0}, {40, 0}, {50, 0}},
         {" 3番目の線を切断"},
         {{0, 0}, {10, 0}, {20, 0}, {30, 0}},
         {{30, 0}, {30, 0}, {40, 0}, {50, 0}},
         0},
        {"the point test holds on an inner point",
         {{y, -10}, {y, 10}},
         {{-10, y}, {0.3f, y}, {10, y}},
         {" 2番目の点で切断"},
         {{-10, y}, {0.3f, y}},
         {{0.3f, y}, {10, y}},
         0},
        {"the point test holds on the last point",
         {{y, -10}, {y, 10}},
         {{-10, y}, {0.3f, y}},
         {},
         {{-10, y}, {0.3f, y}},
         {},
         1},
        {"no crossing", {{25, 1}, {25, 10}, {26, 10}}, {{0, 0}, {50, 0}}, {}, {{0, 0}, {50, 0}}, {}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Path 3 is expected to be empty in two cases, so the parts left by the case before must
        // be cleared.
        basic::Reset_Shared_State();
        Window w;
        // -1 tells a result that was never written from the 0 and 1 the routine sets.
        Cut_Found = -1;
        Load_Path(1, c.path1);
        Load_Path(2, c.path2);
        w.カーブの切断();
        EXPECT_EQ(w.text2, c.text2);
        Expect_Path(2, c.after2);
        Expect_Path(3, c.path3);
        EXPECT_EQ(Cut_Found, c.cut_found);
        // Work_Val is 0 only when there is no crossing. The last-point case shows no message
        // either, but its Work_Val is not 0.
        EXPECT_EQ(Work_Val == 0, c.text2.empty() && c.cut_found == -1);
    }
}

}  // namespace
