// The two-piece sleeve window's value lists, its canvas and the parts cut out of its store.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>

#include "core/basic/basic.h"
#include "core/basic/paths.h"
#include "render/canvas.h"
#include "render/draw_state.h"
#include "sleeve2_fixture.h"

namespace {

using Record = platform::Draw_Record;

// Reads the lists straight after the load, before anything types into a box, so a change to a
// list's range, step or starting text shows up here.
TEST_F(Sleeve2_Test, TheLoadFillsTheListsWithTheirDesignedTexts) {
    struct Case {
        platform::ComboBox F二枚袖::*box;
        int count;
        const char *first, *second, *last, *designed;
    };
    // The count pins the step between the listed texts: 65 to 87 in steps of 0.5 gives 22 / 0.5 +
    // 1 = 45 entries. Where a zero precedes the range it adds one: 10 to 50 in halves is 81, so
    // 82. The cap height's starting text "9999" lies outside its own list of 1 to 30, so a
    // starting text need not be an entry.
    const Case cases[] = {
        {&F二枚袖::c振り角度_01, 6, "0", "1", "5", "3"},
        {&F二枚袖::c山高パーセント_01, 45, "65", "65.5", "87", "80"},
        {&F二枚袖::c山高センチ_01, 291, "1", "1.1", "30", "9999"},
        {&F二枚袖::c総イセ量, 121, "-2", "-1.9", "10", "3.7"},
        {&F二枚袖::cF中イセ率, 21, "0", "0.5", "10", "6"},
        {&F二枚袖::cF上イセ率, 82, "  0", "10", "50", "28"},
        {&F二枚袖::cB上イセ率, 42, "  0", "40", "60", "48"},
        {&F二枚袖::cB中イセ率, 22, "  0", "10", "20", "18"},
        {&F二枚袖::c袖丈_01, 101, "20", "20.5", "70", "56"},
        {&F二枚袖::c袖口囲_01, 65, "18", "18.5", "50", "28"},
        {&F二枚袖::c開き, 3, "無し", "本開き", "開き見せ", "開き見せ"},
        {&F二枚袖::cBent長, 31, "0", "0.5", "15", "10"},
        {&F二枚袖::cBent巾, 9, "0", "0.5", "4", "3.5"},
        {&F二枚袖::c袖口移動量, 26, "0", "0.1", "2.5", "1"},
        {&F二枚袖::cB縫合線上移動量, 7, "0", "0.5", "3", "2"},
        {&F二枚袖::cB縫合線下移動量, 7, "0", "0.5", "3", "1"},
        {&F二枚袖::cSPキセ上げ量, 21, "0", "0.05", "1", "0.5"},
        {&F二枚袖::c袖下キセ巾, 11, "0", "0.05", "0.5", "0.25"},
        {&F二枚袖::c上キセ巾, 21, "0", "0.05", "1", "0.5"},
        {&F二枚袖::c鎌底キセ上げ量, 31, "0", "0.1", "3", "2.5"},
        {&F二枚袖::c表袖口折り返し巾, 3, "3.0", "3.5", "4.0", "4.0"},
    };
    F二枚袖& w = platform::Forms::Get<F二枚袖>();
    for (const Case& c : cases) {
        platform::ComboBox& box = w.*c.box;
        SCOPED_TRACE(c.designed);
        // An assertion that stops the test, because the reads below index the list by this count.
        ASSERT_EQ(box.ListCount(), c.count);
        EXPECT_EQ(box.List(0), c.first);
        EXPECT_EQ(box.List(1), c.second);
        EXPECT_EQ(box.List(c.count - 1), c.last);
        EXPECT_EQ(box.Text(), c.designed);
    }
    EXPECT_EQ(w.cF上イセ率.List(0), "  0");
    // The zero is padded with blanks in the list, so comparing it with "0" as text would fail; Val
    // skips the blanks and gives the number.
    EXPECT_EQ(basic::Val(w.cF上イセ率.List(0)), 0);
}

// ---- canvas ----

class Sleeve2_Canvas : public Sleeve2_Test {
protected:
    // Leaves section 44 with one straight line from the origin to (width, height), so the extent
    // of the draft is exactly those two numbers. Elements and points count from 1. The window is
    // fetched, not reopened, so whatever a test set on it before stays.
    F二枚袖& Store_Of(float width, float height) {
        F二枚袖& w = platform::Forms::Get<F二枚袖>();
        w.Store2_Count[44] = 1;
        w.Store2_Npts[44][1] = 2;
        w.Store2_X[44][1][1] = 0, w.Store2_Y[44][1][1] = 0;
        w.Store2_X[44][1][2] = width, w.Store2_Y[44][1][2] = height;
        w.Store2_Attr[44][1] = {15, 0, 0, 0, 0, 0, 0};
        w.Pic1.Log_Drawing(true);
        return w;
    }
};

// A point v lands on the canvas at (v + offset) * scale. The draft is squared on its longer side
// before fitting: a wide one takes 0.8 of the 3200 units, a tall one 0.9. For 400000 by 300000
// that is 3200 / 400000 * 0.8 = 0.0064.
TEST_F(Sleeve2_Canvas, TheDraftIsFittedSquareIntoTheCanvas) {
    struct Case {
        float width, height, margin;
        float scale, top;  // the top of the squared box in canvas units
    };
    const Case cases[] = {
        {400000, 300000, 0, 0.0064f, 300 - 0.8f * 3200 / 15},
        {400000, 300000, 30000, 3200.0f / 460000 * 0.8f, 300 - 0.8f * 3200 / 15},
        {200000, 500000, 0, 3200.0f / 500000 * 0.9f, 108},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.margin);
        F二枚袖& w = Store_Of(c.width, c.height);
        w.Zoom_Margin = c.margin;
        w.Disp_全図形_Auto();
        EXPECT_NEAR(w.Preview_Scale, c.scale, 1e-6);
        // The margin widens the square on both sides: 400000 + 2 * 30000 = 460000. The square is
        // centred on the draft, so its top is 150000 - 230000 = -80000 in model units.
        const float side = (c.width > c.height ? c.width : c.height) + 2 * c.margin;
        const float box_top = c.height / 2 - side / 2;
        EXPECT_NEAR((box_top + w.Preview_OffY) * w.Preview_Scale, c.top, 0.05);
        const float centre = c.width / 2;
        // 1600 is half of 3200, so the draft stays centred across whatever its shape.
        EXPECT_NEAR((centre + w.Preview_OffX) * w.Preview_Scale, 1600, 0.05);
        EXPECT_EQ(Draw_Colour, 15);
        // Dropping the window gives the next case a fresh one, with no margin or offsets carried
        // over.
        platform::Forms::Unload<F二枚袖>();
    }
}

TEST_F(Sleeve2_Canvas, TheButtonsShiftAndZoomThePicture) {
    F二枚袖& w = Store_Of(400000, 300000);
    w.Disp_全図形_Auto();
    // The offsets are kept in model units; multiplied by the scale they can be compared as
    // distances on the canvas. The scale itself must not change while shifting.
    const float x0 = w.Preview_OffX * w.Preview_Scale, y0 = w.Preview_OffY * w.Preview_Scale;
    w.Img_移動Right_MouseDown(1, 0, 0, 0);
    EXPECT_EQ(w.Img_移動Right.BorderStyle(), 1);
    EXPECT_NEAR(w.Preview_OffX * w.Preview_Scale - x0, 30000 * w.Preview_Scale, 0.01);
    w.Img_移動Up_MouseDown(1, 0, 0, 0);
    EXPECT_NEAR(w.Preview_OffY * w.Preview_Scale - y0, -30000 * w.Preview_Scale, 0.01);
    // The release goes through the control's own event, so this also proves that the window has a
    // handler attached to it.
    w.Img_移動Right.MouseUp(1, 0, 0, 0);
    EXPECT_EQ(w.Img_移動Right.BorderStyle(), 0);
    w.Img_ZoomDown_MouseDown(1, 0, 0, 0);
    EXPECT_FLOAT_EQ(w.Zoom_Margin, 30000);
    EXPECT_TRUE(w.Pic1.AutoRedraw());
    // A margin of 30000 gives the same square of 460000 as the second fitting case above.
    EXPECT_NEAR(w.Preview_Scale, 3200.0f / 460000 * 0.8f, 1e-6);
}

TEST_F(Sleeve2_Canvas, GuidesAreColour9AndShortCurvesAreNotDrawn) {
    F二枚袖& w = Store_Of(400000, 300000);
    w.Add_Guide_Segment(0, 0, 100000, 0, 4, 0);
    w.Store2_Count[44] = 2;  // a two-point curve beside the straight line
    w.Store2_Npts[44][2] = 2;
    // The fourth attribute, 1, marks a curve. Its points are left unset, which does no harm as
    // long as a curve this short is skipped.
    w.Store2_Attr[44][2] = {13, 0, 0, 1, 0, 0, 0};
    w.Disp_全図形_Auto();
    int guides = 0, straight = 0, curves = 0;
    for (const Record& r : w.Pic1.Drawing_Log()) {
        if (r.kind != Record::Line) continue;
        // Each comparison adds 0 or 1, so the three colours count the guide, the straight line and
        // the curve apart from each other.
        guides += r.color == Palette_Colour(9);
        straight += r.color == Palette_Colour(15);
        curves += r.color == Palette_Colour(13);
    }
    EXPECT_EQ(guides, 1);
    EXPECT_EQ(straight, 1);
    EXPECT_EQ(curves, 0);
}

TEST_F(Sleeve2_Canvas, AnEmptyOrSinglePointDraftDrawsNothing) {
    F二枚袖& w = platform::Forms::Get<F二枚袖>();
    w.Pic1.Log_Drawing(true);
    w.Disp_全図形_Auto();
    // Two points at the same place have no extent, and fitting them would divide by zero unless
    // that is caught; the finite scale below checks it.
    Store_Of(0, 0);
    w.Disp_全図形_Auto();
    for (const Record& r : w.Pic1.Drawing_Log()) EXPECT_NE(r.kind, Record::Line);
    EXPECT_EQ(Draw_Colour, 15);
    EXPECT_TRUE(std::isfinite(w.Preview_Scale));
}

// ---- parts ----

TEST_F(Sleeve2_Test, TheExtractionCutsTheStoreIntoSixParts) {
    F二枚袖& w = platform::Forms::Get<F二枚袖>();
    // The two mirror axes differ, so the mirrored coordinates below show which seam each line was
    // turned about.
    w.B_Seam_X = 1000;
    w.F_Seam_X = 5000;
    // Appends a two-point line to section s, raising the count first because elements count from
    // 1. The points differ by 100 in X, so a swapped point order would be seen.
    const auto put = [&](int s, const char* name, std::int16_t colour, float x, const char* text = "") {
        const int e = ++w.Store2_Count[s];
        w.Store2_Npts[s][e] = 2;
        w.Store2_X[s][e][1] = x, w.Store2_Y[s][e][1] = 10;
        w.Store2_X[s][e][2] = x + 100, w.Store2_Y[s][e][2] = 20;
        w.Store2_Attr[s][e] = {colour, 0, 0, 0, 0, 0, 0};
        w.Store2_Name[s][e] = name;
        w.Store2_Text[s][e] = text;
    };
    put(40, "AH", 15, 0);
    put(41, "山・B山中イセ量Text", 13, 300, "0.5");
    put(41, "山・F山下ノッチ", 11, 400);
    put(41, "山・B山下ノッチ", 11, 500);
    put(44, "top", 13, 600);
    put(45, "under", 13, 700);
    put(47, "body", 13, 800);
    put(48, "vent", 12, 900);
    put(49, "top lining", 15, 0);
    put(50, "under lining", 15, 0);
    put(50, "under lining 2", 15, 0);
    ASSERT_TRUE(w.順路9_パーツの抜き出し());
    EXPECT_EQ(w.Sleeve_Part_AH.Count, 1);
    // Five is what sections 41, 44 and 45 hold together: 3 + 1 + 1. Section 45 goes to the under
    // sleeve as well.
    EXPECT_EQ(w.Sleeve_Part_Cap.Count, 5);
    EXPECT_EQ(w.Sleeve_Part_Top.Count, 1);
    EXPECT_EQ(w.Sleeve_Part_Top_Lining.Count, 1);
    EXPECT_EQ(w.Sleeve_Part_Under_Lining.Count, 2);
    const Sleeve_Part& u = w.Sleeve_Part_Under;
    ASSERT_EQ(u.Count, 5);
    // Sections 47 and 48, colour 13 taken to 15 there only.
    EXPECT_EQ(u.Attr[1][0], 15);
    EXPECT_EQ(u.Attr[2][0], 12);
    // Section 45 and the back middle ease text mirrored about the back seam, keeping their
    // colour, text and point order; the front lower notch about the front seam.
    EXPECT_EQ(u.X[3][1], 2 * 1000 - 700);
    // The first point became 1300 and the second 1200, so mirroring turns the direction but not
    // the numbering.
    EXPECT_EQ(u.X[3][2], 2 * 1000 - 800);
    EXPECT_EQ(u.Attr[3][0], 13);
    EXPECT_EQ(u.X[4][1], 2 * 1000 - 300);
    EXPECT_EQ(u.Text[4], "0.5");
    // 10000 - 400 = 9600. With this line the five places are taken, so the back lower notch at 500
    // is not carried over.
    EXPECT_EQ(u.X[5][1], 2 * 5000 - 400);
    EXPECT_EQ(w.Sleeve_Part_Cap.Attr[4][0], 13);
    EXPECT_EQ(w.Sleeve_Part_Top.X[1][1], 600);

    // A part that would take more than 50 lines is refused as a whole.
    for (int k = 0; k < 50; ++k) put(49, "more", 15, 0);
    // The top lining now holds 1 + 50 = 51 lines. Its count falls to 0 instead of stopping at 50,
    // while the under lining still has its two.
    EXPECT_FALSE(w.順路9_パーツの抜き出し());
    EXPECT_EQ(w.Sleeve_Part_Top_Lining.Count, 0);
    EXPECT_EQ(w.Sleeve_Part_Under_Lining.Count, 2);
}

TEST_F(Sleeve2_Test, TheDumpWritesTheThreePartStoreInCp932) {
    F二枚袖& w = platform::Forms::Get<F二枚袖>();
    w.Dump_Store[1].Count = 1;
    w.Dump_Store[1].Npts[1] = 1;
    w.Dump_Store[1].X[1][1] = 2.5f;
    w.Dump_Store[1].Y[1][1] = -3;
    w.Dump_Store[1].Name[1] = "袖";
    w.System_yama_01_text_Save();
    std::ifstream in(basic::App_Dir() / "Y_01.txt", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The first part is empty and writes its count alone; the second writes its count, its point
    // count and then the coordinates. A number takes a blank or a minus sign in front and a blank
    // behind, which is why -3 is looked for without a leading blank. The file is read in binary to
    // keep the CR LF pairs visible.
    EXPECT_EQ(bytes.substr(0, 46), "----------\r\n 0 \r\n----------\r\n 1 \r\n 1 \r\n 2.5 \r\n");
    EXPECT_NE(bytes.find("-3 \r\n"), std::string::npos);
    EXPECT_NE(bytes.find(basic::To_CP932("袖") + "\r\n"), std::string::npos);
    EXPECT_EQ(bytes.substr(bytes.size() - 5), "EOF\r\n");
}

}  // namespace
