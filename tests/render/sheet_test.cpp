/*
 * Checks the small panels around the canvas and the helpers that lay out the sheet. The tests set
 * shared registers such as the drawing colour or the paper direction, call one display function,
 * and then read the result from a picture box's drawing log, from registers or from the window's
 * captions. The logs keep their records from call to call unless a test clears them, so some
 * checks rely on a log having been empty before, or look at its last record.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "app/settings_holder.h"
#include "app/tool_state.h"
#include "render/sheet.h"
#include "render_fixture.h"
#include "support/drawing_name.h"

namespace {

using platform::Draw_Record;
using Sheet = Render_Test;

// Keeps only the line and box records, so that a clear or other output in the log does not disturb
// the counts.
std::vector<Draw_Record> Lines_Of(const platform::PictureBox& pic) {
    std::vector<Draw_Record> out;
    for (const auto& r : pic.Drawing_Log())
        if (r.kind == Draw_Record::Line || r.kind == Draw_Record::Box) out.push_back(r);
    return out;
}

TEST_F(Sheet, ColourCellFrameOnThePalette) {
    struct Row {
        int colour;
        float x, y;
        int frame;  // -1: no frame
    };
    // Colours 9 to 14 sit in the upper row at x = colour - 9, and colours 1 to 8 in the lower row
    // at x = colour - 1: 14 gives (5, 0) and 3 gives (2, 1). Colours 0 and 15 get no frame.
    const Row rows[] = {{14, 5, 0, 12}, {9, 0, 0, 15}, {11, 2, 0, 12}, {3, 2, 1, 15}, {8, 7, 1, 15},
                        {0, 0, 0, -1},  {15, 0, 0, -1}};
    for (const Row& row : rows) {
        window->Pic2.Log_Drawing(true);
        window->Pic2.Clear_Drawing_Log();
        Draw_Colour = static_cast<std::int16_t>(row.colour);
        Disp_Palette();
        const auto lines = Lines_Of(window->Pic2);
        if (row.frame < 0) {
            EXPECT_TRUE(lines.empty()) << "colour " << row.colour;
            continue;
        }
        ASSERT_EQ(lines.size(), 4u) << "colour " << row.colour;
        // The bounding box of the four sides is compared, so neither their order nor their
        // direction matters.
        float min_x = 1e9f, min_y = 1e9f, max_x = -1e9f, max_y = -1e9f;
        for (const auto& l : lines) {
            EXPECT_EQ(l.color, Palette_Colour(row.frame));
            // Coordinates are stored as x1, y1, x2, y2, so 0 and 2 pick the x values and i + 1 the
            // matching y.
            for (int i : {0, 2}) {
                min_x = std::min(min_x, l.coords[i]);
                max_x = std::max(max_x, l.coords[i]);
                min_y = std::min(min_y, l.coords[i + 1]);
                max_y = std::max(max_y, l.coords[i + 1]);
            }
        }
        EXPECT_FLOAT_EQ(min_x, row.x);
        EXPECT_FLOAT_EQ(min_y, row.y);
        EXPECT_FLOAT_EQ(max_x, row.x + 1);
        EXPECT_FLOAT_EQ(max_y, row.y + 1);
    }
}

TEST_F(Sheet, StyleMarkerAndPenMarks) {
    for (auto* pic : {&window->Pic3, &window->Pic4, &window->Pic5, &window->Pic19}) pic->Log_Drawing(true);
    Cur_Style = 1;
    Point_Disp = 0;
    Pen_Code = 0;
    Disp_Palette();
    EXPECT_TRUE(Lines_Of(window->Pic3).empty());
    EXPECT_TRUE(Lines_Of(window->Pic4).empty());
    EXPECT_TRUE(Lines_Of(window->Pic5).empty());

    // The three logs were just found empty, so the single record expected in each comes from this
    // second call.
    Cur_Style = 3;
    Point_Disp = 2;
    Pen_Code = 1;
    Disp_Palette();
    const auto style = Lines_Of(window->Pic3);
    ASSERT_EQ(style.size(), 1u);
    EXPECT_EQ(style[0].coords, (std::vector<float>{0.3f, 2.2f, 0.8f, 2.7f}));
    EXPECT_EQ(style[0].color, Palette_Colour(14));
    const auto mode = Lines_Of(window->Pic4);
    ASSERT_EQ(mode.size(), 1u);
    EXPECT_EQ(mode[0].coords, (std::vector<float>{0.3f, 2.05f, 0.8f, 2.55f}));
    const auto pen = Lines_Of(window->Pic5);
    ASSERT_EQ(pen.size(), 1u);
    EXPECT_EQ(pen[0].coords, (std::vector<float>{0.5f, 0.25f, 1.0f, 0.75f}));
    EXPECT_EQ(pen[0].color, Palette_Colour(12));
    const auto& second = window->Pic19.Drawing_Log();
    ASSERT_GE(second.size(), 2u);
    // A clear as the last record but one means that exactly one thing is drawn after wiping the
    // box.
    EXPECT_EQ(second[second.size() - 2].kind, Draw_Record::Clear);
}

TEST_F(Sheet, TitleShowsTheBareFileName) {
    Name_Drawing("C:\\patterns\\shirt.tca");
    Window_Title();
    EXPECT_EQ(window->Lbl_ファイル名.Caption(), "shirt");
    EXPECT_EQ(Msg_Text, "shirt");
    const std::string caption = window->Caption();
    const std::string tail = "          < shirt >";
    ASSERT_GE(caption.size(), tail.size());
    EXPECT_EQ(caption.substr(caption.size() - tail.size()), tail);
    EXPECT_NE(caption.find("  Ver 78 」"), std::string::npos);
}

TEST_F(Sheet, NavigatorScalesByTheDrawingShape) {
    window->Pic0.Log_Drawing(true);
    Settings_Holder().Cmb用紙方向 = "横";
    Add_Line(1, {{100000, 100000}, {300000, 100000}, {300000, 300000}});  // square: tall
    Pan_Scoop();
    EXPECT_FLOAT_EQ(Preview_X0, 100000);
    // The scale divides by the drawing's height here: 0.0044 * 821000 / 200000 is about 0.01806.
    // The wide drawing below is divided by its width of 400000 instead.
    EXPECT_FLOAT_EQ(Sub_Scale, 0.0044f * 821000 / 200000);
    const auto lines = Lines_Of(window->Pic0);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_FLOAT_EQ(lines[0].coords[2], 200000 * Sub_Scale / 15);
    EXPECT_EQ(lines[0].color, Palette_Colour(8));

    Settings_Holder().Cmb用紙方向 = "縦";
    Line_Count[1] = 0;
    Add_Line(1, {{100000, 100000}, {500000, 100000}}, 15, 98);  // wide, portrait paper
    Pan_Scoop();
    EXPECT_FLOAT_EQ(Sub_Scale, 0.0031f * 821000 / 400000);
    // The log still holds the two lines of the first drawing, hence the look at the last one only.
    EXPECT_EQ(Lines_Of(window->Pic0).back().color, Palette_Colour(15));
    Settings_Holder().Cmb用紙方向 = "横";
}

TEST_F(Sheet, NavigatorOfCoincidingPointsStaysEmptyWithoutAMessage) {
    window->Pic0.Log_Drawing(true);
    // Both extents are zero, so the drawing offers no length to divide the scale by.
    Add_Line(1, {{100000, 100000}, {100000, 100000}});
    Pan_Scoop();
    EXPECT_TRUE(Lines_Of(window->Pic0).empty());
    Line_Count[1] = 0;
    Pan_Scoop();
    EXPECT_TRUE(Lines_Of(window->Pic0).empty());
    Add_Line(1, {{100000, 100000}, {100000, 300000}});
    Pan_Scoop();
    EXPECT_EQ(Lines_Of(window->Pic0).size(), 1u) << "a vertical line is tall and drawn";
}

TEST_F(Sheet, CalibrationCombAboveThePaper) {
    Draw_Colour = 9;
    Calib_Ruler();
    const auto segs = Segments(9);
    // One base line, then 26 ticks from x = 0 to 250000.
    ASSERT_EQ(segs.size(), 27u);
    EXPECT_NEAR(segs[0].x2, 250000, 1);
    EXPECT_NEAR(segs[0].y1, -10000, 1);
    for (int k = 1; k <= 26; ++k) {
        const auto& tick = segs[static_cast<std::size_t>(k)];
        EXPECT_NEAR(tick.x1, (k - 1) * 10000, 1);
        // Every fifth tick from the first is long, but the last one, tick 26 at x = 250000, stays
        // short.
        const bool long_tick = k == 1 || k == 6 || k == 11 || k == 16 || k == 21;
        EXPECT_NEAR(tick.y1 - tick.y2, long_tick ? 120000 : 88000, 2) << "tick " << k;
    }
}

TEST_F(Sheet, PaperFrameIntoTheWorkPolyline) {
    Draw_Ref_Frame();
    ASSERT_EQ(Work_Count, 5);
    const float xs[5] = {0, 0, 1169000, 1169000, 0};
    const float ys[5] = {0, 821000, 821000, 0, 0};
    for (int i = 0; i < 5; ++i) {
        // The work polyline counts its points from 1. The fifth point repeats the first to close
        // the frame.
        EXPECT_FLOAT_EQ(Work_X[i + 1], xs[i]);
        EXPECT_FLOAT_EQ(Work_Y[i + 1], ys[i]);
    }
    EXPECT_TRUE(Log().empty());
}

}  // namespace
