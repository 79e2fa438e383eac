/*
 * Checks how the view is zoomed, fitted, remembered, previewed and brought back when the drawing
 * has left it. The tests share global registers: they fill the Geo box, the line tables or the
 * mode, call a view function, and read back the scale, the offsets, the guidance text or the
 * drawing log. A fit first leaves its box in the Geo registers, and the calibration values turn
 * such a box into scale and offsets. The fixture sets calibration, window aspect and history
 * setting anew for each test, so a test changes only what it is about.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "app/calibration.h"
#include "app/drafting_link.h"
#include "app/layout_screen.h"
#include "app/menu_registers.h"
#include "app/messages.h"
#include "app/run_state.h"
#include "app/tool_state.h"
#include "drafting/layout.h"
#include "render/view.h"
#include "render_fixture.h"

namespace {

class View : public Render_Test {
protected:
    void SetUp() override {
        Render_Test::SetUp();
        Msg_Table_Build();
        Set_Drafting_Link(nullptr);
        // The expected values below use the first three: 0.0048 is a factor of the scale, 0.92
        // divides the box width and 2.0 the box height.
        const float cal[5] = {0.0048f, 0.92f, 2.0f, 0.522f, 0.586f};
        for (int i = 0; i < 5; ++i) Screen_Cal[i] = cal[i];
        // Width over height, so a fitted box 300000 wide becomes 200000 high.
        Win_Aspect = 1.5f;
        // "1" lets View_History_Reset set up the history; with "0" it does nothing.
        Options[34] = "1";
    }
    static std::string Info() { return Drafting().Text("info"); }
    // Writes the registers only: nothing is redrawn and no history entry is made.
    void Set_View(float scale, float x, float y) {
        View_Scale = scale;
        View_OffX = x;
        View_OffY = y;
    }
};

TEST_F(View, ZoomWindowOnlyWhenWiderThan4500) {
    Drafting().Set_Text("info", "before");
    // A width of exactly 4500 is still too small, and a box dragged from right to left has a
    // negative width and is refused too.
    for (float x2 : {4500.0f, -100.0f}) {
        Geo_X1 = 0;
        Geo_Y1 = 0;
        Geo_X2 = x2;
        Geo_Y2 = 1000;
        Zoom_Tool();
        EXPECT_FLOAT_EQ(View_Scale, 0.0006f);
        EXPECT_TRUE(Log().empty()) << "nothing redrawn";
        EXPECT_EQ(Info(), "before") << "the resumed command brings its guidance back";
    }
    // Geo_X1 is still 0 from the loop, so the box is 100000 wide and 80000 high.
    Geo_X2 = 100000;
    Geo_Y1 = 50000;
    Geo_Y2 = 130000;
    Zoom_Tool();
    // 11.69 * 0.0048 = 0.056112. The offsets then come to about 89107 - 108696 = -19588 in X and
    // 35643 - 50000 - 40000 = -54357 in Y.
    const float scale = 1169000.0f / 100000.0f * 0.0048f;
    EXPECT_FLOAT_EQ(View_Scale, scale);
    EXPECT_FLOAT_EQ(View_OffX, 5000 / scale - 0 - 100000 / 0.92f);
    EXPECT_FLOAT_EQ(View_OffY, 2000 / scale - 50000 - 80000 / 2.0f);
    EXPECT_FALSE(Log().empty());
}

TEST_F(View, ZoomWithAZeroCalibrationKeepsTheView) {
    // This value divides the box width in the X offset. With zero there, neither scale nor offset
    // may change, even though the box is wide enough to zoom.
    Screen_Cal[1] = 0;
    Geo_X1 = 0;
    Geo_X2 = 100000;
    Zoom_Tool();
    EXPECT_FLOAT_EQ(View_Scale, 0.0006f);
    EXPECT_FLOAT_EQ(View_OffX, 20000);
}

TEST_F(View, NoGuidanceWhileAToolRuns) {
    // With a tool mode set, the text already on show has to survive the call. The box is only 100
    // wide, below the limit for zooming.
    Tool_Mode = 4;
    Drafting().Set_Text("info", "running");
    Geo_X1 = 0;
    Geo_X2 = 100;
    Zoom_Tool();
    EXPECT_EQ(Info(), "running");
}

TEST_F(View, FitOfTheOutlineItemsHasAMarginAndThreeQuarterHeight) {
    Zoom_All_Plain();
    // The outline items reach from 0 to 1169000 in X. A margin of 20000 on both sides makes the
    // box 1209000 wide, and three quarters of that, 906750, is its height, ending at 886750.
    EXPECT_FLOAT_EQ(Geo_X1, -20000);
    EXPECT_FLOAT_EQ(Geo_Y1, -20000);
    EXPECT_FLOAT_EQ(Geo_X2, 1189000);
    EXPECT_FLOAT_EQ(Geo_Y2, -20000 + 1209000 * 0.75f);
    EXPECT_FLOAT_EQ(View_Scale, 1169000.0f / 1209000.0f * 0.0048f);
    EXPECT_EQ(Info(), Msg_Table[23]);
}

TEST_F(View, FitOfTheLinesTakesTheWindowAspect) {
    Add_Line(1, {{100000, 100000}, {400000, 100000}, {400000, 150000}});
    Zoom_All();
    // Wide drawing: the width stays, the height becomes width / aspect around the middle.
    EXPECT_FLOAT_EQ(Geo_X1, 100000);
    EXPECT_FLOAT_EQ(Geo_X2, 400000);
    // The lines' middle in Y is 125000 and the height 300000 / 1.5 = 200000, so the box runs from
    // 25000 to 225000.
    EXPECT_FLOAT_EQ(Geo_Y1, 125000 - 100000);
    EXPECT_FLOAT_EQ(Geo_Y2, Geo_Y1 + 200000);
    EXPECT_EQ(Info(), Msg_Table[23]);

    // The tall case: a line without width, 300000 high, keeps its height and gets 300000 * 1.5 =
    // 450000 as width.
    Line_Count[1] = 0;
    Add_Line(1, {{100000, 100000}, {100000, 400000}});
    Zoom_All();
    EXPECT_FLOAT_EQ(Geo_Y1, 100000);
    EXPECT_FLOAT_EQ(Geo_X2 - Geo_X1, 450000);

    // Under this command the largest X is taken as 500000. A box from 100000 to 500000 is 400000
    // by 300000, narrower than the 1.5 aspect, so the height stays and the width grows.
    Cmd_Name = "サイズ移動";
    Zoom_All();
    EXPECT_FLOAT_EQ(Geo_Y2 - Geo_Y1, 300000);
    EXPECT_GT(Geo_X2, 100000 * 5 - 1) << "the largest X counts five times";
}

TEST_F(View, FitOfNoLinesLeavesTheViewButStillGuides) {
    // The guidance is written even though there was nothing to fit.
    Zoom_All();
    EXPECT_FLOAT_EQ(View_Scale, 0.0006f);
    EXPECT_EQ(Info(), Msg_Table[23]);
}

TEST_F(View, FitWithoutWindowAspectFallsBackToTheOutlineItems) {
    // The aspect is a divisor in the fit of the lines, so zero cannot be used; the left edge
    // -20000 is the mark of the outline items' fit.
    Win_Aspect = 0;
    Add_Line(1, {{100000, 100000}, {400000, 100000}});
    Zoom_All();
    EXPECT_FLOAT_EQ(Geo_X1, -20000);
}

TEST_F(View, ImportCountsTheOutlineItems) {
    Add_Line(1, {{100000, 100000}, {400000, 150000}});
    Mode_Name = "他図取り込み";
    // The line lies within the outline items in X, so both edges come from the items. With an
    // aspect this low the width is the side that is kept, and the edges can be read unchanged.
    Win_Aspect = 1.2f;
    Zoom_All();
    EXPECT_FLOAT_EQ(Geo_X1, 0);
    EXPECT_FLOAT_EQ(Geo_X2, 1169000);
}

TEST_F(View, StartUpFitChoosesByTheFrame) {
    struct Row {
        const char* name;
        float x1, y1, x2, y2;
        bool plain;
    };
    // Each outside row crosses a different edge of the frame, by one unit: X below 0, Y above
    // 821000, X above 1169000.
    const Row rows[] = {{"inside", 10000, 10000, 500000, 500000, true},
                        {"left of the frame", -1, 10000, 500000, 500000, false},
                        {"below the frame", 10000, 10000, 500000, 821001, false},
                        {"right of the frame", 10000, 10000, 1169001, 500000, false}};
    for (const Row& row : rows) {
        Line_Count[1] = 0;
        Add_Line(1, {{row.x1, row.y1}, {row.x2, row.y2}});
        Extents_Fit_Check();
        // -20000 is the left edge that the outline items' fit leaves. No outside row gives it by
        // chance: fitting its lines ends at another left edge, 10000 for the last row.
        EXPECT_EQ(Geo_X1 == -20000, row.plain) << row.name;
    }
    Line_Count[1] = 0;
    Extents_Fit_Check();
    EXPECT_FLOAT_EQ(Geo_X1, -20000) << "an empty layer 1 counts as inside";
}

TEST_F(View, HistoryKeeps25ViewsBackAndForward) {
    View_History_Reset();
    EXPECT_EQ(View_Hist_Pos, 25);
    EXPECT_FLOAT_EQ(window->Frm画面戻る.Left(), 0);
    // Each recording goes into slot 25 and pushes the older ones down, so after 25 different views
    // slot 1 holds the first and slot 25 the latest.
    for (int k = 1; k <= 25; ++k) {
        Set_View(0.001f * static_cast<float>(k), 0, static_cast<float>(k));
        View_History_Record();
    }
    EXPECT_FLOAT_EQ(View_Hist_Scale[25], 0.025f);
    EXPECT_FLOAT_EQ(View_Hist_Scale[1], 0.001f);
    // If this were recorded, all slots would move down and slot 1 would hold 0.002.
    View_History_Record();
    EXPECT_FLOAT_EQ(View_Hist_Scale[1], 0.001f) << "an unchanged view is not recorded";

    // From slot 25 there are 24 steps back to slot 1, and the guidance then counts 0 left. One
    // more step stays on slot 1 and shows the message for the end of the history instead.
    for (int step = 1; step <= 24; ++step) {
        View_Prev();
        EXPECT_EQ(View_Hist_Pos, 25 - step);
    }
    EXPECT_FLOAT_EQ(View_Scale, 0.001f);
    EXPECT_EQ(Info(), "      < 前画面 >  作図時のズーム倍率と図面の位置を記憶しています。  あと 0" + Msg_Table[104]);
    View_Prev();
    EXPECT_EQ(View_Hist_Pos, 1);
    EXPECT_EQ(Info(), "      < 前画面 >      " + Msg_Table[101]);

    // The same way forward: 24 steps return to the latest view, and a further one is refused.
    for (int step = 1; step <= 24; ++step) View_Prev_Clear();
    EXPECT_EQ(View_Hist_Pos, 25);
    EXPECT_FLOAT_EQ(View_Scale, 0.025f);
    EXPECT_EQ(Info(), "      < 前画面を解除 >      あと 0" + Msg_Table[105]);
    View_Prev_Clear();
    EXPECT_EQ(Info(), "      < 前画面を解除 >      " + Msg_Table[102]);
}

TEST_F(View, ResetIsOffWithTheZoomScopeSetting) {
    Options[34] = "0";
    View_History_Reset();
    EXPECT_EQ(View_Hist_Pos, 0);
    EXPECT_FLOAT_EQ(View_Hist_Scale[25], 0);
}

TEST_F(View, StepOntoAnUnrecordedViewIsRefused) {
    // With the setting off, the position stays 0. A step forward must not load a slot that was
    // never filled, as its scale of 0 would replace 0.002.
    Options[34] = "0";
    Set_View(0.002f, 5, 5);
    View_History_Record();
    View_Prev_Clear();
    EXPECT_EQ(View_Hist_Pos, 0);
    EXPECT_FLOAT_EQ(View_Scale, 0.002f);
    EXPECT_EQ(Info(), "      < 前画面を解除 >      " + Msg_Table[102]);
}

TEST_F(View, ThumbnailsShowPlainShortLinesOfLayerOne) {
    View_History_Reset();
    // Only this line should show. The others each fail in one respect: 15 points, colour 14, and
    // an arrow attribute.
    Add_Line(1, {{76000, 0}, {152000, 76000}}, 15);
    std::vector<Pt> long_line;
    for (int i = 0; i < 15; ++i) long_line.push_back({static_cast<float>(i * 1000), 0});
    Add_Line(1, long_line, 15);
    Add_Line(1, {{0, 0}, {1000, 1000}}, 14);
    Add_Line(1, {{0, 0}, {1000, 1000}}, 10, 2);
    Set_View(0.01f, 1000, 2000);
    // The thumbnails count from 0, so 24 belongs to history slot 25. Logging has to be on before
    // the recording, which is what draws the thumbnail.
    window->thumbs[24]->Log_Drawing(true);
    View_History_Record();
    const auto& log = window->thumbs[24]->Drawing_Log();
    std::vector<platform::Draw_Record> lines;
    for (const auto& r : log)
        if (r.kind == platform::Draw_Record::Line) lines.push_back(r);
    ASSERT_EQ(lines.size(), 1u);
    // A thumbnail uses the view's own transform divided by 76: (76000 + 1000) * 0.01 / 76 is about
    // 10.13.
    EXPECT_FLOAT_EQ(lines[0].coords[0], (76000 + 1000) * 0.01f / 76);
    EXPECT_FLOAT_EQ(lines[0].coords[3], (76000 + 2000) * 0.01f / 76);
    EXPECT_EQ(lines[0].color, Palette_Colour(7)) << "white shows as light grey";
}

TEST_F(View, DragPreviewDrawsFrameAndPlainLinesOnly) {
    // This line carries an arrow attribute and the next one a line style. The preview draws the
    // first as its bare segment and leaves the second out.
    Add_Line(1, {{100000, 100000}, {200000, 100000}}, 10, 1);
    Add_Line(1, {{100000, 200000}, {200000, 200000}}, 11, 0, 3);
    Move_Frame_Feedback();
    EXPECT_EQ(Segments(9).size(), 4u);
    EXPECT_EQ(Segments(10).size(), 1u) << "no arrowheads";
    EXPECT_TRUE(Segments(11).empty()) << "styled lines are left out";
}

TEST_F(View, CrossMarkIsYellowAndNotScaled) {
    Pick_Base = 5125;
    Geo_RX = 100000;
    Geo_RY = 100000;
    Disp_Cross_Mark();
    const auto segs = Segments(14);
    ASSERT_EQ(segs.size(), 2u);
    // The arms reach 5125 / 16, about 320 units, from the picked point in X and Y, whatever the
    // view scale is.
    EXPECT_NEAR(segs[0].x1, 100000 - 5125.0f / 16, 1);
    EXPECT_NEAR(segs[0].y2, 100000 + 5125.0f / 16, 1);
    EXPECT_EQ(Draw_Colour, 14);
}

TEST_F(View, PointerBackOntoTheCanvas) {
    // A fixed screen size, so the expected pointer positions do not depend on the machine.
    Screen_W = 1000;
    Screen_H = 800;
    View_Reset_Cursor();
    EXPECT_EQ(platform::GetCursorPos().x, 520);
    EXPECT_EQ(platform::GetCursorPos().y, 448);
    View_Reset_Cursor2();
    EXPECT_EQ(platform::GetCursorPos().x, 730);
    EXPECT_EQ(platform::GetCursorPos().y, 304);
}

}  // namespace

namespace {

TEST_F(View, FocusGoesToTheEntryBoxesUnlessTheKeyboardRuns) {
    window->Show();
    Focus_Canvas2();
    // The focus is read only after the waiting events have been handled, here and after both calls
    // below.
    platform::DoEvents();
    EXPECT_TRUE(window->Text2.Has_Focus());
    // The blocked call comes before Text1 has ever had the focus in this test; otherwise the box
    // could still hold it and the check would say nothing.
    Key_Command = 1;
    Focus_Canvas();
    platform::DoEvents();
    EXPECT_FALSE(window->Text1.Has_Focus());
    Key_Command = 0;
    Focus_Canvas();
    platform::DoEvents();
    EXPECT_TRUE(window->Text1.Has_Focus());
}

}  // namespace

namespace {

// Whether the view shows the lines' box, and where a lost view goes, against the box of every
// point of the layers in use worked out here: views around single points of lines (of the
// layer in use and of one not in use, past a line's count too), on their edges and just beside
// them, and views at random; layer 2 in use, then out of use.
TEST_F(View, RecentresExactlyWhenTheLinesBoxLeavesTheRectangle) {
    // The fixed seed repeats the same views on every run, so a trial number in a failure can be
    // found again.
    std::mt19937 random(108);
    std::uniform_real_distribution<float> coordinate(-400000.0f, 400000.0f);
    Layer_Count = 2;
    for (int layer = 1; layer <= 2; ++layer) {
        // A layer counts as in use while its first item has points; the loops below switch layer 2
        // off through this value.
        Item_Npts[layer][1] = 5;
        Line_Count[layer] = 40;
        for (int line = 1; line <= 40; ++line) {
            Line_Npts[layer][line] = static_cast<std::int16_t>(line % 7 == 0 ? 0 : 1 + line % 5);
            for (int p = 1; p <= Point_Capacity; ++p) {
                // Each layer in its own band; the points past a line's count far outside both.
                const bool drawn = p <= Line_Npts[layer][line];
                // Layer 1 lies within 400000 of zero and layer 2 between 600000 and 1400000.
                // Points past a count lie near -8000000, so reading even one of them would stretch
                // the box visibly.
                Line_X[layer][line][p] = coordinate(random) + (drawn ? 1.0e6f * static_cast<float>(layer - 1) : -8.0e6f);
                Line_Y[layer][line][p] = coordinate(random);
            }
        }
    }
    std::uniform_int_distribution<int> any_layer(1, 2), any_line(1, 40), any_point(1, 5);
    std::uniform_real_distribution<float> scale(0.001f, 0.02f), offset(-3.0e6f, 3.0e6f), size(0.0f, 3000.0f),
        spread(0.0f, 2.0f);
    // Kept outside the trial loop, because every fourth trial uses the line of an earlier one
    // again.
    int layer = 1, line = 1;   // the line a rectangle is put on
    for (const bool second_in_use : {true, false}) {
        // Layer 2 keeps its lines and counts, but out of use they must not enter the box.
        Item_Npts[2][1] = second_in_use ? 5 : 0;
        float min_x = 1e30f, min_y = 1e30f, max_x = -1e30f, max_y = -1e30f;
        for (int l = 1; l <= (second_in_use ? 2 : 1); ++l)
            for (int k = 1; k <= 40; ++k)
                for (int p = 1; p <= Line_Npts[l][k]; ++p) {
                    min_x = std::min(min_x, Line_X[l][k][p]);
                    max_x = std::max(max_x, Line_X[l][k][p]);
                    min_y = std::min(min_y, Line_Y[l][k][p]);
                    max_y = std::max(max_y, Line_Y[l][k][p]);
                }
        int lost_views = 0;
        for (int trial = 0; trial < 4000; ++trial) {
            Set_View(scale(random), offset(random), offset(random));
            const float x1 = (min_x + View_OffX) * View_Scale, x2 = (max_x + View_OffX) * View_Scale;
            const float y1 = (min_y + View_OffY) * View_Scale, y2 = (max_y + View_OffY) * View_Scale;
            float left, top, right, bottom;
            if (trial % 2 == 0) {
                // A rectangle with a corner or an edge on a line's point, or just beside it;
                // every other one on the line before, as views a notch apart show one line.
                if (trial % 4 != 0) {
                    layer = any_layer(random);
                    line = any_line(random);
                }
                // May exceed the line's count; the rectangle then stands on a point that is not
                // drawn.
                const int p = any_point(random);
                const float x = (Line_X[layer][line][p] + View_OffX) * View_Scale;
                const float y = (Line_Y[layer][line][p] + View_OffY) * View_Scale;
                const float w = trial % 4 == 0 ? 0.0f : size(random), h = size(random);
                // The point is on the left edge in trials 0 to 3 of every eight and on the right
                // edge in the others; top and bottom change over every eight trials.
                left = trial % 8 < 4 ? x : x - w;
                top = trial % 16 < 8 ? y : y - h;
                // The next float after x puts the rectangle beside the point by the smallest
                // possible step, which tells a touching edge from a miss.
                if (trial % 32 >= 16) left = std::nextafter(x, 1e30f);
                right = left + w;
                bottom = top + h;
            } else {
                // Anywhere within the box's size of it.
                left = x1 + (x2 - x1) * (spread(random) - 0.5f) - size(random);
                top = y1 + (y2 - y1) * (spread(random) - 0.5f) - size(random);
                right = left + size(random);
                bottom = top + size(random);
            }
            // Touching counts as shown: a rectangle whose edge lies exactly on the box is not
            // lost.
            const bool lost = !(x2 >= left && x1 <= right && y2 >= top && y1 <= bottom);
            // A lost view gets the offset that puts the middle of the lines' box in the middle of
            // the rectangle, at an unchanged scale.
            const float off_x = (left + right) / 2 / View_Scale - (min_x + max_x) / 2;
            const float off_y = (top + bottom) / 2 / View_Scale - (min_y + max_y) / 2;
            const float before_x = View_OffX, before_y = View_OffY;
            ASSERT_EQ(View_Recentre_If_Lost(left, top, right, bottom), lost) << trial << " " << second_in_use;
            lost_views += lost ? 1 : 0;
            // Compared exactly, so the expected offsets depend on the order of their float
            // operations; rearranging the formulas above can change the last bit.
            EXPECT_EQ(View_OffX, lost ? off_x : before_x) << trial;
            EXPECT_EQ(View_OffY, lost ? off_y : before_y) << trial;
        }
        // Of 4000 views, between a quarter and three quarters must be lost, so that both outcomes
        // are really tried.
        EXPECT_GT(lost_views, 1000) << second_in_use;
        EXPECT_LT(lost_views, 3000) << second_in_use;
    }
    // A view on one point of layer 2, far beside layer 1's box: shown while layer 2 is in use
    // and holds the line, lost once the layer leaves use or its lines are gone.
    for (const bool out_of_use : {true, false}) {
        // Restored on each pass, as the pass before has cleared one of the two.
        Item_Npts[2][1] = 5;
        Line_Count[2] = 40;
        Set_View(0.01f, 0, 0);
        const float x = (Line_X[2][3][1] + View_OffX) * View_Scale, y = (Line_Y[2][3][1] + View_OffY) * View_Scale;
        EXPECT_FALSE(View_Recentre_If_Lost(x, y, x, y));
        (out_of_use ? Item_Npts[2][1] : Line_Count[2]) = 0;
        // The first call left the view alone, so the same rectangle still marks the point. Only
        // layer 1's box remains, which ends at 400000, while the point lies at 600000 or more.
        EXPECT_TRUE(View_Recentre_If_Lost(x, y, x, y)) << out_of_use;
    }
}

}  // namespace
