// The automatic collar window's frames and canvas: load layout at two screen scales, the
// two-piece lists, the window's places, the menu cells, options and tip picker, the staged and
// fitted displays, measuring on the canvas, and the hand-over of the converted collar.
#include <gtest/gtest.h>

#include <string>

#include "app/layout_screen.h"
#include "app/tool_state.h"
#include "commands/measure_along.h"
#include "commands/placing.h"
#include "core/model/registers.h"
#include "eri_fixture.h"
#include "garment/collar_fit.h"
#include "platform/color.h"
#include "platform/dialogs.h"
#include "platform/screen.h"
#include "render/sheet.h"
#include "render/view.h"

namespace {

using platform::Draw_Record;

// The tests below fill the window's stores by hand and then call its display and hand-over
// methods, so every expected scale, margin and count can be worked out from a few round
// coordinates without running a drafting. The picture's drawing log is the evidence of what was
// drawn.
class Eri_Canvas : public Eri_Window {
protected:
    // The store holds only the given straight colour-15 lines (group 0).
    static void Stage(class Eri& w, std::initializer_list<std::initializer_list<std::pair<float, float>>> lines,
                      std::int16_t curve = 0) {
        // Clearing the counts is enough: points of earlier entries stay in the arrays but no
        // reader that goes by the counts reaches them. The guides are emptied too, so a test that
        // wants some must set them after Stage.
        for (auto& c : w.Eri_Store_Count) c = 0;
        w.Guide_Count = 0;
        for (const auto& line : lines) {
            // Lines and points are counted from 1, so each counter is raised before it is used as
            // an index and slot 0 stays untouched.
            const int a = ++w.Eri_Store_Count[0];
            int p = 0;
            for (const auto& [x, y] : line) {
                ++p;
                w.Eri_Store_X[0][a][p] = x;
                w.Eri_Store_Y[0][a][p] = y;
            }
            w.Eri_Store_Npts[0][a] = static_cast<std::int16_t>(p);
            // Slot 0 is the colour and slot 3 the curve flag; with the default flag of 0 the entry
            // is a straight line.
            w.Eri_Store_Attr[0][a] = {15, 0, 0, curve, 0, 0, 0};
        }
    }
    static int Count(const std::vector<Draw_Record>& log, Draw_Record::Kind kind, long colour) {
        int n = 0;
        // A record counts only if both its kind and its colour match, so a disc and a line of the
        // same colour are told apart.
        for (const Draw_Record& r : log) n += r.kind == kind && r.color == colour ? 1 : 0;
        return n;
    }
};

// The two scales are 15 and 12 twips per pixel, giving the factor s the values 1 and 0.8.
TEST_F(Eri_Canvas, LoadLaysOutAndFillsTheTwoPieceBoxesAtEitherScreenScale) {
    for (const float twips : {15.0f, 12.0f}) {
        SCOPED_TRACE(twips);
        // The layout is worked out when the window loads, so the old window must go before the
        // screen changes; otherwise the second pass would look at the first pass's positions.
        platform::Forms::Unload<class Eri>();
        platform::Screen::Set_Size_For_Test(1366, 768, twips);
        class Eri& w = Eri();
        const float s = twips / 15;
        const struct {
            platform::ComboBox& box;
            float top;
        } without[] = {{w.cハマ上衿BC巾, 6560}, {w.cハマ上衿開き巾, 7170}, {w.cハマ衿先角度, 5180}, {w.cハマ付け根角度, 7040}};
        // These four boxes load parked at left -99999, out of sight, yet their font, top and width
        // already follow the scale: at 12 twips the first has top 6560 * 0.8 = 5248, width 735 *
        // 0.8 = 588 and font size 7.2.
        for (const auto& b : without) {
            EXPECT_FLOAT_EQ(b.box.FontSize(), 9 * s);
            EXPECT_FLOAT_EQ(b.box.Left(), -99999);
            EXPECT_NEAR(b.box.Top(), b.top * s, 0.01);
            EXPECT_NEAR(b.box.Width(), 735 * s, 0.01);
        }
        // The stand collar's boxes, shown first, have the same font size and places at both
        // scales.
        EXPECT_FLOAT_EQ(w.c上衿BC巾.FontSize(), 9);
        EXPECT_FLOAT_EQ(w.c上衿BC巾.Top(), 2540);
        EXPECT_FLOAT_EQ(w.c付け根角度.Left(), 4540);
        EXPECT_FLOAT_EQ(w.c付け根角度.Top(), 3630);
        platform::Screen::Clear_Test_Size();
    }
    class Eri& w = Eri();
    const struct {
        platform::ComboBox& box;
        int count;
        const char* first;
        const char* last;
        const char* text;
        long colour;
    } lists[] = {
        {w.c上衿BC巾, 26, "3.5", "6.0", "4", platform::vbWhite},
        {w.c上衿開き巾, 120, "0.1", "12.0", "2", platform::vbCyan},
        {w.c台衿BC巾, 51, "1", "6", "3", platform::vbYellow},
        {w.c上衿前巾, 41, "6.0", "10.0", "7.0", platform::vbCyan},
        {w.c衿先角度, 41, "50", "90", "60", platform::vbWhite},
        {w.c付け根角度, 31, "80", "110", "90", platform::vbYellow},
        {w.cハマ上衿BC巾, 21, "6.0", "8.0", "6", platform::vbYellow},
        {w.cハマ上衿開き巾, 72, "0", "7.5", "2", platform::vbWhite},
        {w.cハマ衿先角度, 31, "60", "90", "90", platform::vbWhite},
        {w.cハマ付け根角度, 31, "80", "110", "90", platform::vbCyan},
    };
    // The counts follow from the ends and the step. From 3.5 to 6.0 by 0.1 is 25 steps, so 26
    // entries; the angles go by whole degrees, so 50 to 90 gives 41.
    for (const auto& l : lists) {
        SCOPED_TRACE(l.text);
        EXPECT_EQ(l.box.ListCount(), l.count);
        EXPECT_EQ(l.box.List(0), l.first);
        EXPECT_EQ(l.box.List(l.count - 1), l.last);
        EXPECT_EQ(l.box.Text(), l.text);
        EXPECT_EQ(l.box.ForeColor(), l.colour);
        EXPECT_EQ(l.box.BackColor(), 0);
    }
    // This list writes whole numbers without a decimal: entry 10 is 1 + 10 * 0.1, shown as "2" and
    // not "2.0".
    EXPECT_EQ(w.c台衿BC巾.List(10), "2");
    EXPECT_EQ(w.c台衿BC巾.List(1), "1.1");
    // This list jumps from 0 straight to 0.5. The 71 values from 0.5 to 7.5 and the leading 0 make
    // its 72 entries.
    EXPECT_EQ(w.cハマ上衿開き巾.List(1), "0.5");
    EXPECT_TRUE(w.Option1.Value());
}

TEST_F(Eri_Canvas, TheWindowItsMenuCellsOptionsAndTipPicker) {
    for (const float ratio : {1.0f, 0.8f}) {
        Twip_Ratio = ratio;
        Open();
        class Eri& w = Eri();
        // Sizes are held in twips, so they are divided by the twips per pixel to compare them with
        // pixel counts.
        const float ty = platform::Screen::TwipsPerPixelY();
        EXPECT_FLOAT_EQ(w.Height() / ty, ratio == 1 ? 720 : 730);
        EXPECT_FLOAT_EQ(w.Width() / platform::Screen::TwipsPerPixelX(), 1024);
        EXPECT_FLOAT_EQ(w.Pic1.Left() / platform::Screen::TwipsPerPixelX(), 415);
        EXPECT_FLOAT_EQ(w.Pic1.Top() / ty, 40);
        EXPECT_FLOAT_EQ(w.Pic1.ScaleWidth(), 580);
        EXPECT_FLOAT_EQ(w.Pic1.ScaleHeight(), 580);
        // Option buttons bring in their collar's boxes where the load places the stand
        // collar's, each beside its name, the angle boxes inside the frame too.
        platform::Simulate::Click(w.Option2);
        // Choosing an option swaps two sets of boxes: one moves to the visible places and the
        // other to left -99999. The stand's own width box has no counterpart in the collar without
        // stand, so it is hidden through Visible instead.
        EXPECT_FLOAT_EQ(w.cハマ上衿BC巾.Left(), 360);
        EXPECT_FLOAT_EQ(w.cハマ上衿BC巾.Top(), 2540);
        EXPECT_FLOAT_EQ(w.cハマ上衿開き巾.Top(), 3070);
        EXPECT_FLOAT_EQ(w.cハマ衿先角度.Left(), 4540);
        EXPECT_FLOAT_EQ(w.cハマ衿先角度.Top(), 1950);
        EXPECT_FLOAT_EQ(w.cハマ付け根角度.Left(), 4540);
        EXPECT_FLOAT_EQ(w.cハマ付け根角度.Top(), 3630);
        EXPECT_FLOAT_EQ(w.c上衿BC巾.Left(), -99999);
        EXPECT_FLOAT_EQ(w.c衿先角度.Left(), -99999);
        EXPECT_FALSE(w.c台衿BC巾.Visible());
        platform::Simulate::Click(w.Option1);
        EXPECT_FLOAT_EQ(w.c上衿BC巾.Left(), 360);
        EXPECT_FLOAT_EQ(w.c衿先角度.Left(), 4540);
        EXPECT_FLOAT_EQ(w.c付け根角度.Left(), 4540);
        EXPECT_FLOAT_EQ(w.cハマ上衿BC巾.Left(), -99999);
        EXPECT_FLOAT_EQ(w.cハマ衿先角度.Left(), -99999);
        EXPECT_TRUE(w.c台衿BC巾.Visible());
        // The next ratio needs a freshly loaded window, and the main form is enabled by hand so
        // that the next Open starts from the same state.
        platform::Forms::Unload<class Eri>();
        form->Enabled(true);
    }
    Twip_Ratio = 1;
    Open();
    class Eri& w = Eri();
    // Cells: 1 collar 1, 4 the two-piece frame, the others a message; the bottom edge nothing.
    const struct {
        // The whole parts of x and y are the column and the row, with three cells to a row: x 0.5,
        // y 1.5 is cell 1 * 3 + 0 + 1 = 4. A y of 5.0 lies just below the fifth row.
        float x, y;
        bool message;
    } cells[] = {{1.5f, 0.5f, true}, {2.5f, 4.5f, true}, {0.5f, 5.0f, false}, {0.5f, 1.5f, false}, {0.5f, 0.5f, false}};
    for (const auto& c : cells) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        // A press hides the menu frame, even one on the bottom edge that opens nothing, so the
        // frame is shown again before each cell.
        w.Frm_衿_00.Visible(true);
        platform::Dialog_Script::Clear();
        // An answer is scripted only for the cells that must show a message, and the count of
        // shown dialogs below must then be one or none.
        if (c.message) platform::Dialog_Script::Answer_Message(platform::vbContinue);
        w.Pic0_MouseDown(1, 0, c.x, c.y);
        EXPECT_FALSE(w.Frm_衿_00.Visible());
        ASSERT_EQ(platform::Dialog_Script::Shown().size(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_EQ(platform::Dialog_Script::Shown()[0].prompt, "< この項目はまだ作成されておりません。 >");
            EXPECT_EQ(platform::Dialog_Script::Shown()[0].title, "");
            EXPECT_EQ(platform::Dialog_Script::Shown()[0].style, 70);
        }
    }
    // This relies on the table ending with cell 1, which brings collar 1's frame back after cell 4
    // had hidden it.
    EXPECT_TRUE(w.Frm_衿_01.Visible());
    EXPECT_FALSE(w.Img_Eri_01_2.Visible());
    w.Pic0_MouseDown(1, 0, 0.5f, 1.5f);
    EXPECT_FALSE(w.Frm_衿_01.Visible());
    EXPECT_TRUE(w.Img_Eri_01_2.Visible());
    platform::Simulate::Click(w.Com戻る2);
    EXPECT_TRUE(w.Frm_衿_00.Visible());

    // Tip picker: the cell's box in light red, width 2; the release clears it.
    w.Pic_台衿先形状.Log_Drawing(true);
    // Drawing done while the window was loading is dropped, so the last record belongs to the
    // press just made.
    w.Pic_台衿先形状.Clear_Drawing_Log();
    const struct {
        float x;
        const char* shape;
    } tips[] = {{2.5f, "面取り"}, {1.2f, "丸"}, {0.1f, "角"}};
    for (const auto& t : tips) {
        w.Pic_台衿先形状_MouseDown(1, 0, t.x, 0.5f);
        EXPECT_EQ(Tool_Name, t.shape);
        const Draw_Record& r = w.Pic_台衿先形状.Drawing_Log().back();
        EXPECT_EQ(r.kind, Draw_Record::Box);
        EXPECT_EQ(r.color, platform::QBColor(12));
        EXPECT_EQ(r.draw_width, 2);
        // The whole part of x picks the cell, and the box is inset a little from the cell's edges:
        // a press at 1.2 gives cell 1 and a left side at 1.03.
        const float cx = static_cast<float>(static_cast<int>(t.x));
        EXPECT_NEAR(r.coords[0], cx + 0.03f, 1e-5);
        EXPECT_NEAR(r.coords[3], 0.95f, 1e-5);
        w.Pic_台衿先形状_MouseUp(1, 0, t.x, 0.5f);
        EXPECT_EQ(w.Pic_台衿先形状.Drawing_Log().back().kind, Draw_Record::Clear);
    }
}

TEST_F(Eri_Canvas, TheStagedDisplayScalesCentresAndMarksTheStore) {
    class Eri& w = Eri();
    w.Pic1.Log_Drawing(true);
    // An empty store: margins of 40 either way.
    Stage(w, {});
    // With nothing stored there is no extent to scale by, yet the margins must still come out
    // defined.
    w.DISP2();
    EXPECT_FLOAT_EQ(w.Canvas_Margin_X, 40);
    EXPECT_FLOAT_EQ(w.Canvas_Margin_Y, 40);
    // Twice as wide as high: 500 units across, margins 40 and 165; guides in colour 1; discs
    // of radius 2 on every point of colour-15 lines, the ends 11, the inner points 12.
    Stage(w, {{{0, 0}, {5, 0}, {10, 0}}, {{0, 5}, {10, 5}}});
    // The guide runs along the diagonal of the lines' own 10 by 5 box, so it leaves the extents as
    // they are.
    w.Guide_Count = 1;
    w.Guide_Npts[1] = 2;
    w.Guide_X[1][1] = 0, w.Guide_Y[1][1] = 0, w.Guide_X[1][2] = 10, w.Guide_Y[1][2] = 5;
    w.Pic1.Clear_Drawing_Log();
    w.DISP2();
    // The longer side fills 500 of the canvas's 580 units: 500 / 10 = 50. The height then takes 5
    // * 50 = 250, which leaves (580 - 250) / 2 = 165 above and below and (580 - 500) / 2 = 40 at
    // the sides.
    EXPECT_FLOAT_EQ(w.Sub_Scale, 50);
    EXPECT_FLOAT_EQ(w.Canvas_Margin_X, 40);
    EXPECT_FLOAT_EQ(w.Canvas_Margin_Y, 165);
    const auto& log = w.Pic1.Drawing_Log();
    EXPECT_EQ(Count(log, Draw_Record::Line, platform::QBColor(1)), 1);
    // Each segment is a record of its own: two for the three-point line and one for the two-point
    // line. The two lines have four ends and one inner point.
    EXPECT_EQ(Count(log, Draw_Record::Line, platform::QBColor(15)), 3);
    EXPECT_EQ(Count(log, Draw_Record::Circle, platform::QBColor(11)), 4);
    EXPECT_EQ(Count(log, Draw_Record::Circle, platform::QBColor(12)), 1);
    for (const Draw_Record& r : log)
        if (r.kind == Draw_Record::Circle) EXPECT_FLOAT_EQ(r.coords[2], 2);
    EXPECT_EQ(w.Eri_Colour, 15);
    // A curve entry of two points is not drawn.
    Stage(w, {{{0, 0}, {10, 5}}}, 1);
    w.Pic1.Clear_Drawing_Log();
    w.DISP2();
    EXPECT_EQ(Count(w.Pic1.Drawing_Log(), Draw_Record::Line, platform::QBColor(15)), 0);
    // Every point at one place: a blank canvas, scale and margins kept.
    Stage(w, {{{3, 4}, {3, 4}}});
    w.Pic1.Clear_Drawing_Log();
    // A colour other than 15 is set first to show that the display puts 15 back even when it draws
    // nothing.
    w.Eri_Colour = 2;
    w.DISP2();
    ASSERT_EQ(w.Pic1.Drawing_Log().size(), 1u);
    EXPECT_EQ(w.Pic1.Drawing_Log()[0].kind, Draw_Record::Clear);
    // The offset still takes the smallest x, 3, while the scale of 50 and the margin of 165 are
    // left from the display before, since a zero extent gives nothing to divide by.
    EXPECT_FLOAT_EQ(w.View_OffX, 3);
    EXPECT_FLOAT_EQ(w.Sub_Scale, 50);
    EXPECT_FLOAT_EQ(w.Canvas_Margin_Y, 165);
    EXPECT_EQ(w.Eri_Colour, 15);
}

// The longer side sets the scale, with a factor of 0.8 for a wide collar and 0.9 for a high one:
// 580 / 20 * 0.8 = 23.2 and 580 / 20 * 0.9 = 26.1.
TEST_F(Eri_Canvas, TheFittedDisplaySquaresTheConvertedCollar) {
    class Eri& w = Eri();
    w.Pic1.Log_Drawing(true);
    w.Guide_Count = 0;
    const struct {
        float w, h;
        float scale;
    } cases[] = {{20, 10, 580.0f / 20 * 0.8f}, {10, 20, 580.0f / 20.00001f * 0.9f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.w);
        // The first two lines are the diagonals of the box and so fix its extents; the third is a
        // short entry inside it that changes none of them.
        w.Conv_Count = 3;
        const float pts[][2][2] = {{{0, 0}, {c.w, c.h}}, {{0, c.h}, {c.w, 0}}, {{1, 1}, {2, 2}}};
        for (int i = 1; i <= 3; ++i) {
            w.Conv_Npts[i] = 2;
            for (int p = 1; p <= 2; ++p) w.Conv_X[i][p] = pts[i - 1][p - 1][0], w.Conv_Y[i][p] = pts[i - 1][p - 1][1];
            for (auto& s : w.Conv_Attr[i]) s = 0;
            w.Conv_Attr[i][0] = 15;
        }
        w.Conv_Attr[2][0] = 11;
        w.Conv_Attr[3][3] = 1;  // a curve of two points: not drawn, but marked
        w.Pic1.Clear_Drawing_Log();
        w.Disp_全図形_Auto();
        EXPECT_NEAR(w.Fit_Scale, c.scale, 1e-3);
        // The box's middle lands on x 290, its 1/2.1 point on y 300.
        const float side = c.w > c.h ? c.w : c.h;
        EXPECT_NEAR((c.w / 2 + w.Fit_OffX) * w.Fit_Scale, 290, 1e-3);
        // A wide box is squared about its middle, so the square starts above it: 10 / 2 - 20 / 2 =
        // -5. A high box already fills the square's height and starts at 0.
        const float top = c.w > c.h ? c.h / 2 - side / 2 : 0;
        EXPECT_NEAR((top + side / 2.1f + w.Fit_OffY) * w.Fit_Scale, 300, 1e-2);
        const auto& log = w.Pic1.Drawing_Log();
        EXPECT_EQ(Count(log, Draw_Record::Line, platform::QBColor(15)), 1);
        EXPECT_EQ(Count(log, Draw_Record::Line, platform::QBColor(11)), 1);
        EXPECT_EQ(Count(log, Draw_Record::Circle, platform::QBColor(11)), 4);  // lines 1 and 3
        // Unlike the staged display, this one does not return to 15 but leaves the colour of its
        // end discs.
        EXPECT_EQ(w.Eri_Colour, 11);
    }
}

TEST_F(Eri_Canvas, PressesMeasureWithTheStagedTransformAndLeaveTheDraftingViewAlone) {
    class Eri& w = Eri();
    Stage(w, {{{0, 0}, {12.345f, 0}}, {{0, 5}, {7.891f, 5}}});
    w.DISP2();
    // The unqualified names are the drafting view's globals, which the window's members of the
    // same name hide only inside the window. Odd values are put in them so that any write from the
    // window shows at the end of the test.
    View_Scale = 0.25f, View_OffX = 7, View_OffY = 8, Sub_Scale = 3;
    ::Measure_Total = 99;
    Tool_Mode = Mode_Auto_Generator;
    // The point is given in the store's own units and the last argument is the button, 1 for left
    // and 2 for right. This one lies 0.1 off the first line, near enough to pick it once measuring
    // has begun.
    Press_Staged(w, 5, 0.1f, 1);
    EXPECT_EQ(w.Text3.Text(), "");  // left presses wait for a right press
    Press_Staged(w, 5, 0.1f, 2);
    EXPECT_EQ(Tool_Mode, 0);
    // A fitted display between the presses changes nothing of the staged transform.
    w.Conv_Count = 1;
    // A 40 by 1 collar fits at 580 / 40 * 0.8 = 11.6, far from the staged 500 / 12.345, about
    // 40.5. A press read with the fitted transform would therefore land elsewhere.
    w.Conv_Npts[1] = 2;
    w.Conv_X[1][1] = 0, w.Conv_Y[1][1] = 0, w.Conv_X[1][2] = 40, w.Conv_Y[1][2] = 1;
    w.Disp_全図形_Auto();
    Press_Staged(w, 5, 0.1f, 1);
    EXPECT_EQ(Cur_Line, 1);
    // Lengths are cut to two decimals, not rounded: 12.345 shows as 12.34, and after the second
    // line the total of 20.236 shows as 20.23.
    EXPECT_EQ(w.Text3.Text(), " 12.34  (計 12.34)");
    Press_Staged(w, 5, 4.8f, 1);
    EXPECT_EQ(Cur_Line, 2);
    EXPECT_EQ(w.Text3.Text(), " 7.89  (計 20.23)");
    EXPECT_EQ(w.Eri_Colour, 12);
    // A right press while measuring ends it: the text is emptied and the window's own total
    // returns to 0, so the next measuring starts afresh.
    Press_Staged(w, 5, 4.8f, 2);
    EXPECT_EQ(w.Text3.Text(), "");
    EXPECT_EQ(w.Measure_Total, 0);
    EXPECT_FLOAT_EQ(View_Scale, 0.25f);
    EXPECT_FLOAT_EQ(View_OffX, 7);
    EXPECT_FLOAT_EQ(View_OffY, 8);
    EXPECT_FLOAT_EQ(Sub_Scale, 3);
    EXPECT_EQ(::Measure_Total, 99);
}

TEST_F(Eri_Canvas, TheConvertedCollarIsHandedOverRespacedAndWithoutGroups) {
    Open();
    class Eri& w = Eri();
    w.Conv_Count = 2;
    // The long line is thinned to every second point, 65 becoming 33, while the three-point line
    // is kept whole. Point 17 of the result is point 1 + 16 * 2 = 33 of the original, and at 10000
    // model units to the centimetre its x is 330000.
    w.Conv_Npts[1] = 65;
    for (int p = 1; p <= 65; ++p) w.Conv_X[1][p] = static_cast<float>(p), w.Conv_Y[1][p] = 1;
    w.Conv_Npts[2] = 3;
    for (int p = 1; p <= 3; ++p) w.Conv_X[2][p] = static_cast<float>(p), w.Conv_Y[2][p] = 2;
    w.Conv_Attr[2][0] = 11;
    w.Conv_Name[2] = "N";
    // Leftovers of earlier work are planted in the group and in Curve_Len_Req; the hand-over has
    // to set both to 0.
    Piece_Group[1] = Piece_Group[2] = 1234501;
    Curve_Len_Req = 1;
    // The boxes hold what the collar shown was drafted from.
    (w.Option1.Value() ? w.Drafted_Stand : w.Drafted_Flat) =
        w.Read_Boxes(w.Option1.Value() ? w.Stand_Boxes() : w.Flat_Boxes());
    // One click is enough only because the boxes were just recorded as drafted. Had they differed,
    // 実行 would have drafted a new collar over the hand-made one instead of handing it over.
    platform::Simulate::Click(w.Com_実行2);
    ASSERT_EQ(Sel_Count, 2);
    EXPECT_EQ(Aux_Count[1], 33);
    EXPECT_FLOAT_EQ(Piece_X[1][1], 10000);
    EXPECT_FLOAT_EQ(Piece_X[1][17], 330000);
    EXPECT_FLOAT_EQ(Piece_X[1][33], 650000);
    EXPECT_EQ(Aux_Count[2], 3);
    EXPECT_FLOAT_EQ(Piece_Y[2][3], 20000);
    EXPECT_EQ(Piece_Attr[2][0], 11);
    EXPECT_EQ(Piece_Name[2], "N");
    EXPECT_EQ(Piece_Group[1], 0);
    EXPECT_EQ(Piece_Group[2], 0);
    EXPECT_FLOAT_EQ(Grip_X, 80000);
    EXPECT_FLOAT_EQ(Grip_Y, 20000);
    EXPECT_EQ(Cmd_Name, "Grup移動");
    EXPECT_EQ(Placing, -1);
    EXPECT_EQ(Drag_Count, 0);
    EXPECT_EQ(Curve_Len_Req, 0);
    EXPECT_EQ(Tool_Mode, Mode_Place_Piece);
    // The window is hidden but stays loaded, so it can be shown again with its contents, and the
    // main form is enabled to take the placing click.
    EXPECT_FALSE(w.Visible());
    EXPECT_TRUE(platform::Forms::Loaded<class Eri>());
    EXPECT_TRUE(form->Enabled());
}

}  // namespace
