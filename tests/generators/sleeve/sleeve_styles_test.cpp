// The opening styles of the one-piece sleeve drafted from the style menu: tuck and placket marks,
// gathers, both cuffs with their buttons and holes, the gusset sleeve and the puff sleeve.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/options.h"
#include "app/undo_steps.h"
#include "core/basic/basic.h"
#include "core/basic/box_refused.h"
#include "app/sleeve_factory.h"
#include "generators/toolkit/toolkit_registers.h"
#include "render/font.h"
#include "sleeve_fixture.h"

namespace {

// Point k of piece line i in cm.
float X(int i, int k) { return Piece_X[i][k] / 10000; }
float Y(int i, int k) { return Piece_Y[i][k] / 10000; }

// Menu cells by number (1..20): the press in the middle of the cell.
float Cell_X(int cell) { return static_cast<float>((cell - 1) % 4) + 0.5f; }
float Cell_Y(int cell) { return static_cast<float>((cell - 1) / 4) + 0.5f; }

// The first style line: after the five cap lines, the centre line, its two grain barbs, the
// laid-over back cap and the hem.
constexpr int First_Mark = 11;

class Sleeve_Styles : public Sleeve_Test {
protected:
    // The window on armholes of 23 and 22 cm with the factory values, then a cell.
    class F袖& Draft(int cell) {
        Sleeve_Factory_Options(Options);
        class F袖& w = Open(230000, 220000);
        Press(w, cell);
        return w;
    }
    static void Press(class F袖& w, int cell) { Menu_Press(w, Cell_X(cell), Cell_Y(cell)); }
    static void Expect_Line(int i, std::initializer_list<std::pair<float, float>> points, std::int16_t colour) {
        SCOPED_TRACE("line " + std::to_string(i));
        ASSERT_EQ(Aux_Count[i], static_cast<int>(points.size()));
        int k = 0;
        for (const auto& [x, y] : points) {
            ++k;
            EXPECT_NEAR(X(i, k), x, 1e-4) << "point " << k;
            EXPECT_NEAR(Y(i, k), y, 1e-4) << "point " << k;
        }
        EXPECT_EQ(Piece_Attr[i][0], colour);
    }
    // A button of diameter 1: 30 points, the circle closed exactly, the last the centre.
    static void Expect_Button(int i, float x, float y) {
        SCOPED_TRACE("button line " + std::to_string(i));
        ASSERT_EQ(Aux_Count[i], 30);
        EXPECT_EQ(Piece_X[i][29], Piece_X[i][1]);
        EXPECT_EQ(Piece_Y[i][29], Piece_Y[i][1]);
        EXPECT_NEAR(X(i, 30), x, 1e-4);
        EXPECT_NEAR(Y(i, 30), y, 1e-4);
        EXPECT_NEAR(X(i, 1), x + 0.5f, 1e-4);
        EXPECT_EQ(Piece_Attr[i][0], 7);
        EXPECT_EQ(Piece_Attr[i][2], 10);
    }
    static void Expect_Hole(int i, float x, float y) {
        SCOPED_TRACE("hole line " + std::to_string(i));
        ASSERT_EQ(Aux_Count[i], 12);
        EXPECT_NEAR(X(i, 1), x, 1e-4);
        EXPECT_NEAR(Y(i, 1), y, 1e-4);
        EXPECT_EQ(Piece_Attr[i][0], 7);
        EXPECT_EQ(Piece_Attr[i][2], 10);
    }
};

// The tuck depth's box is refused by the name the style's picture writes beside it.
TEST_F(Sleeve_Styles, TheTuckBoxIsRefusedByTheNameOnItsPicture) {
    class F袖& w = Draft(9);
    w.cタック1.Text("abc");
    try {
        w.Sode_Body_Draft();
        ADD_FAILURE() << "drafted";
    } catch (const basic::Box_Refused& refused) {
        EXPECT_EQ(std::string(refused.what()), "        タック には数値を入力して下さい。");
    }
}

// Two tuck marks, the opening, the two placket pieces with their grain symbols and, for the
// men's placket, a vertical hole and a button; then the two chamfered cuffs.
TEST_F(Sleeve_Styles, TuckMarksAndTheTowerPlacket) {
    struct Placket_Case {
        int cell;
        const char* tuck;
        const char* spacing;
        const char* point;
        int marks;
    };
    const Placket_Case cases[] = {
        {9, "2.0", "2.0", "有り", 24},  // women's defaults 12 / 2.0, pointed opening
        {12, "1.5", "3.0", "無し", 26},  // men's 16.5 / 2.5 on an S hem, square opening
        {11, "0", "1.0", "有り", 26},    // no tuck depth: the tuck lines still drawn
    };
    for (const Placket_Case& c : cases) {
        SCOPED_TRACE("cell " + std::to_string(c.cell));
        platform::Forms::Unload<class F袖>();
        Line_Count[1] = 0;
        class F袖& w = Draft(c.cell);
        w.cタック1.Text(c.tuck);
        w.cタック間.Text(c.spacing);
        w.cケン先.Text(c.point);
        w.cカフス巾.Text("5");
        w.Sode_Body_Draft();
        const bool mens = c.cell >= 11;
        EXPECT_EQ(w.cケンボロ長.Text(), mens ? "16.5" : "12");
        const float l = mens ? 16.5f : 12, wd = mens ? 2.5f : 2, t = std::stof(c.tuck), s = std::stof(c.spacing);
        const float p = std::string(c.point) == "有り" ? wd / 2 : 0;
        const float sl = w.Sleeve_Length;
        ASSERT_EQ(Sel_Count, 12 + c.marks + 14);
        // Tuck marks at the centre line + T and 2 cm behind it, whatever the spacing.
        int i = First_Mark;
        for (const float x0 : {w.Cap_Top_X + t, w.Cap_Top_X - 2}) {
            const float top = sl - 2.5f * t, ya = top + t / 1.5f;
            Expect_Line(i++, {{x0, top}, {x0, sl + 1}}, 8);
            Expect_Line(i++, {{x0 - t / 2, top}, {x0 - t / 2, sl + 1}}, 8);
            Expect_Line(i++, {{x0 - t, top}, {x0 - t, sl + 1}}, 8);
            Expect_Line(i++, {{x0, ya}, {x0 - t, ya + t}}, 8);
            Expect_Line(i++, {{x0, ya + t / 4}, {x0 - t, ya + t + t / 4}}, 8);
        }
        EXPECT_EQ(Piece_Attr[First_Mark][4], 2);
        const float cx = w.Cap_Top_X - 2 * s - t - wd / 2, yb = sl + 1;
        if (p > 0)
            Expect_Line(i++, {{cx + wd / 2, yb}, {cx + wd / 2, sl - l}, {cx, sl - l - p}, {cx - wd / 2, sl - l}, {cx - wd / 2, yb}}, 8);
        else
            Expect_Line(i++, {{cx + wd / 2, yb}, {cx + wd / 2, sl - l}, {cx - wd / 2, sl - l}, {cx - wd / 2, yb}}, 8);
        Expect_Line(i++, {{cx, yb}, {cx, yb - l + wd / 2}}, 8);
        // The over-placket piece: six outline lines from p1, then its grain symbol.
        const float x1 = w.Hem_Front_X + 4 * wd, y1 = sl + l + 6, y2 = y1 - l + wd / 2;
        Expect_Line(i++, {{x1, y1}, {x1, y2}}, 15);
        EXPECT_EQ(Piece_Attr[i - 1][4], 0);
        Expect_Line(i++, {{x1, y2}, {x1 - wd, y2}}, 15);
        Expect_Line(i++, {{x1 - wd, y2}, {x1 - wd, y2 - wd / 2}}, 15);
        Expect_Line(i++, {{x1 - wd, y2 - wd / 2}, {x1 - 1.5f * wd, y2 - wd / 2 - p}, {x1 - 2 * wd, y2 - wd / 2}}, 15);
        i += 2;
        EXPECT_NEAR(X(i, 1), x1 - wd, 1e-4);  // grain from p3 down to 1 below the piece
        EXPECT_NEAR(Y(i, 1), y2, 1e-4);
        EXPECT_NEAR(Y(i, Aux_Count[i]), y1 + 1, 1e-4);
        ++i;
        if (mens) Expect_Hole(i++, x1 - 1.5f * wd, y1 - l / 2 + 1);
        const float x2 = w.Hem_Front_X + 8 * wd, yt = y1 - l + wd / 2;
        Expect_Line(i++, {{x2, y1}, {x2, yt}}, 15);
        i += 3;
        EXPECT_NEAR(X(i, 1), x2 - wd / 2, 1e-4);
        EXPECT_NEAR(Y(i, 1), y1 + 1, 1e-4);
        ++i;
        if (mens) Expect_Button(i++, x2 - 0.75f * wd, y1 - l / 2 + 1);
        EXPECT_EQ(i, First_Mark + c.marks);
    }
}

// The continuous-placket slit at a quarter of the hem, the tucks' slit behind the tucks, and
// the gathers over a straight and over a curved hem.
TEST_F(Sleeve_Styles, SlitAndGatherMarks) {
    class F袖& w = Draft(5);
    const float sl = w.Sleeve_Length, g = 6;  // factory slit length
    const float xs = w.Hem_Mid_X - w.Hem_Width / 4;
    ASSERT_EQ(Aux_Count[First_Mark], 17);
    Expect_Line(First_Mark,
                {{xs - 0.4f, sl + 1},        {xs - 0.4f, sl - g + 1.5f},   {xs - 0.39f, sl - g + 1.12f}, {xs - 0.33f, sl - g + 0.76f},
                 {xs - 0.28f, sl - g + 0.55f}, {xs - 0.21f, sl - g + 0.35f}, {xs - 0.11f, sl - g + 0.18f}, {xs, sl - g},
                 {xs, sl + 1},               {xs, sl - g},                 {xs + 0.11f, sl - g + 0.18f}, {xs + 0.21f, sl - g + 0.35f},
                 {xs + 0.28f, sl - g + 0.55f}, {xs + 0.33f, sl - g + 0.76f}, {xs + 0.39f, sl - g + 1.12f}, {xs + 0.4f, sl - g + 1.5f},
                 {xs + 0.4f, sl + 1}},
                8);
    EXPECT_NEAR(w.Hem_Width, 21 + 2, 1e-5);

    // Tucks and a slit: ten tuck lines, the slit 2S + T behind the centre line.
    Press(w, 13);
    ASSERT_EQ(Sel_Count, 12 + 11 + 8);
    EXPECT_NEAR(X(First_Mark + 10, 8), w.Cap_Top_X - 2 * 2 - 2, 1e-4);
    Press(w, 16);  // gathers on an S hem, after the slit
    EXPECT_EQ(Sel_Count, 22);

    // Straight hem: 21 zigzag points over three quarters of the hem, starting low.
    Press(w, 15);
    ASSERT_EQ(Sel_Count, 22);
    const int z = First_Mark + 1;
    const float d = w.Hem_Front_X - w.Hem_Back_X, yg = w.Hem_Back_Y - d / 10;
    ASSERT_EQ(Aux_Count[z], 21);
    EXPECT_EQ(Piece_Attr[z][3], 1);
    EXPECT_EQ(Piece_Attr[z][4], 2);
    EXPECT_NEAR(X(z, 1), w.Hem_Back_X + d / 8, 1e-4);
    EXPECT_NEAR(Y(z, 1), yg - 1, 1e-4);
    EXPECT_NEAR(Y(z, 2), yg - 2, 1e-4);
    EXPECT_NEAR(X(z, 21), w.Hem_Back_X + d / 8 + 0.75f * d, 1e-4);

    // Curved hem: the 13 cm pattern scaled about its start to end 1.5 W before the front
    // corner; a W too wide for the hem mirrors it, one that meets the start collapses it.
    Press(w, 16);
    struct Gather_Case {
        const char* width;
        float factor_sign;
    };
    for (const Gather_Case& c : {Gather_Case{"2.0", 1}, Gather_Case{"30", -1}}) {
        SCOPED_TRACE(c.width);
        w.cケンボロ巾.Text(c.width);
        w.Sode_Body_Draft();
        const float dd = w.Hem_Front_X - w.Hem_Back_X;
        const float ax = w.Hem_Back_X + 0.33f * dd, ay = w.Hem_Back_Y - 0.1f * dd;
        const float e = w.Hem_Front_X - 1.5f * std::stof(c.width) - ax;
        ASSERT_EQ(Aux_Count[z], 17);
        EXPECT_NEAR(X(z, 1), ax, 1e-4);
        EXPECT_NEAR(Y(z, 1), ay + 0.1f * (dd - e) * e / 13, 1e-4);  // moved down by 0.1 E, not 0.1 D
        EXPECT_NEAR(X(z, 17), ax + e, 1e-3);
        EXPECT_NEAR(Y(z, 17), ay + (-1.45f - 0.1f * e + 0.1f * dd) * e / 13, 1e-3);
        EXPECT_EQ((X(z, 2) > ax ? 1.0f : -1.0f), c.factor_sign);
    }
    w.cケンボロ巾.Text(std::to_string((w.Hem_Front_X - w.Hem_Back_X - 0.33f * (w.Hem_Front_X - w.Hem_Back_X)) / 1.5f));
    w.Sode_Body_Draft();
    for (int k = 2; k <= 17; ++k) EXPECT_NEAR(X(z, k), X(z, 1), 1e-3);
}

// The tower-placket cuffs: length C + W, corners cut by the cuff width, a button and a hole on
// each; the folded cuff: C + 2 long, double height, its fold line 1 cm beyond both sides.
TEST_F(Sleeve_Styles, CuffCornersButtonsAndTheFoldedCuff) {
    class F袖& w = Draft(9);
    struct Corner_Case {
        const char* width;
        float cut;
    };
    const Corner_Case corners[] = {{"3", 0.6f}, {"4", 0.6f}, {"4.5", 1}, {"5", 1}, {"6", 1.5f}, {"6.5", 1.5f}, {"7", 1.5f}, {"7.5", 2}};
    for (const Corner_Case& c : corners) {
        SCOPED_TRACE(c.width);
        w.cカフス巾.Text(c.width);
        w.Sode_Body_Draft();
        const float k = std::stof(c.width), cc = w.Cuff_Circ, wd = 2;
        const float x0 = w.Hem_Mid_X - cc / 2 - 1, y0 = w.Sleeve_Length + 4, lc = cc + wd, r = c.cut;
        const int u = First_Mark + 24;
        Expect_Line(u, {{x0, y0}, {x0, y0 + k - r}}, 15);
        Expect_Line(u + 1, {{x0, y0 + k - r}, {x0 + r, y0 + k}}, 15);
        Expect_Line(u + 3, {{x0 + lc - r, y0 + k}, {x0 + lc, y0 + k - r}}, 15);
        Expect_Line(u + 5, {{x0 + lc, y0}, {x0, y0}}, 15);
        Expect_Button(u + 6, x0 + wd / 2 + cc, y0 + k / 2);
        Expect_Hole(u + 7, x0 + wd / 2, y0 + k / 2);
        const float y1 = y0 + k + 3;
        Expect_Line(u + 9, {{x0, y1 + k}, {x0 + lc, y1 + k}}, 15);
        Expect_Button(u + 12, x0 + wd / 2 + cc, y1 + k / 2);
        Expect_Hole(u + 13, x0 + wd / 2, y1 + k / 2);
    }
    // The hole: a slit 1 cm towards +X, its outline reaching 0.2 past the anchor, a bar tack.
    const int hole = First_Mark + 24 + 7;
    EXPECT_NEAR(X(hole, 2) - X(hole, 1), 1, 1e-4);
    EXPECT_NEAR(X(hole, 4) - X(hole, 1), -0.2f, 1e-4);
    EXPECT_NEAR(Y(hole, 10) - Y(hole, 11), 0.4f, 1e-4);

    Press(w, 7);  // a continuous placket on a U hem
    w.cカフス巾.Text("4");
    w.Sode_Body_Draft();
    const float cc = w.Cuff_Circ, d = cc + 2, f = w.Hem_Mid_X - cc / 2, t = w.Sleeve_Length + 10, k = 4;
    const int u = First_Mark + 1;
    ASSERT_EQ(Sel_Count, 12 + 1 + 8);
    Expect_Line(u, {{f, t}, {f, t + 2 * k}}, 15);
    Expect_Line(u + 2, {{f + d, t + 2 * k}, {f + d, t + k}}, 15);
    Expect_Line(u + 4, {{f + d, t}, {f, t}}, 15);
    EXPECT_NEAR(X(u + 5, 1), f - 1, 1e-4);
    EXPECT_NEAR(X(u + 5, Aux_Count[u + 5]), f + d + 1, 1e-3);
    EXPECT_NEAR(Y(u + 5, 1), t + k, 1e-4);
    EXPECT_EQ(Piece_Attr[u + 5][6], 3);
    Expect_Button(u + 6, f + d - 1, t + k / 2);
    Expect_Hole(u + 7, f + 1, t + k / 2);
    // With the puff page showing, the folded cuff reads the puff page's width.
    w.Frm_Paf.Visible(true);
    w.cカフス巾_paf.Text("3");
    w.Sode_Body_Draft();
    EXPECT_NEAR(Y(u, 2), t + 6, 1e-4);
}

// The gusset sleeve: the plain cap kept as colour-8 reference lines and a colour-12 biceps
// line, the cap ends raised by the gusset width, the body from the raised ends.
TEST_F(Sleeve_Styles, TheGussetCapRisesByTheGussetWidth) {
    Sleeve_Factory_Options(Options);
    class F袖& w = Open(230000, 220000);
    Press(w, 1);
    Choose(w.c山高_01, "15");
    const float plain_width = X(4, 3) - X(4, 1);
    const std::string width_label = w.Lbl_袖巾_01.Caption();
    Press(w, 17);
    ASSERT_EQ(Sel_Count, 14);
    EXPECT_EQ(w.Lbl_マチ巾.Caption(), "3");
    EXPECT_EQ(Piece_Attr[6][0], 12);
    EXPECT_NEAR(Y(6, 1), 15, 1e-4);
    EXPECT_NEAR(X(6, 3) - X(6, 1), plain_width, 1e-3);
    EXPECT_EQ(w.Lbl_袖巾_01.Caption(), width_label);  // the plain cap's width
    EXPECT_EQ(Piece_Attr[1][0], 8);
    EXPECT_EQ(Aux_Count[1], 5);
    EXPECT_EQ(Aux_Count[2], 8);
    EXPECT_EQ(Aux_Count[3], 5);
    EXPECT_EQ(Aux_Count[4], 9);
    EXPECT_NEAR(Y(2, 1), 12, 1e-4);
    EXPECT_NEAR(Y(4, 9), 12, 1e-4);
    EXPECT_NEAR(Y(13, 1), 12, 1e-4);  // the back seam from the raised back end
    EXPECT_NEAR(X(13, 1), w.Back_End_X, 1e-4);
    EXPECT_EQ(Piece_Name[7], "< F >");
    // Front points 4..6 are the formula curve's own samples, not moved onto the cap top.
    for (const auto& [k, sample] : {std::pair{5, 18}, std::pair{6, 25}, std::pair{7, 28}}) {
        EXPECT_NEAR(X(2, k), w.Cap_Sample_X[sample], 1e-4);
        EXPECT_NEAR(Y(2, k), w.Cap_Sample_Y[sample], 1e-4);
    }

    // A front arrow moves the gusset front only; the width arrows change the gusset width.
    float line1[6], line2_2 = Y(2, 2);
    for (int k = 1; k <= 5; ++k) line1[k] = Y(1, k);
    platform::Simulate::Mouse_Down(w.Img_Fマチ2Down, 1, 1);
    EXPECT_EQ(w.Img_Fマチ2Down.BorderStyle(), 1);
    platform::Simulate::Mouse_Up(w.Img_Fマチ2Down, 1, 1);
    EXPECT_EQ(w.Img_Fマチ2Down.BorderStyle(), 0);
    EXPECT_NEAR(Y(2, 2), line2_2 + 0.1f, 1e-4);
    for (int k = 1; k <= 5; ++k) EXPECT_FLOAT_EQ(Y(1, k), line1[k]);
    platform::Simulate::Mouse_Down(w.Img_Bマチ1UP, 1, 1);
    EXPECT_EQ(w.Lbl_マチ巾.Caption(), "3.1");

    // A body box keeps the gusset cap; the cancel image goes back to the plain sleeve, the
    // gusset button to the gusset with the same values.
    w.Sode_Body_Draft();
    EXPECT_EQ(Sel_Count, 14);
    platform::Simulate::Click(w.Img_マチキャンセル);
    EXPECT_FALSE(w.Pic_マチ.Visible());
    EXPECT_EQ(Sel_Count, 12);
    EXPECT_EQ(Piece_Attr[4][0], 8);
    platform::Simulate::Mouse_Down(w.Img_マチ表示ボタン, 1, 1);
    EXPECT_TRUE(w.Pic_マチ.Visible());
    EXPECT_EQ(Sel_Count, 14);
    EXPECT_EQ(w.Lbl_マチ巾.Caption(), "3.1");

    // The initialise button under the panel drafts the gusset sleeve the panel shows, as
    // 実行 hands it over, not the plain one.
    platform::Simulate::Click(w.Btn_出荷時);
    EXPECT_EQ(Sel_Count, 14);
    EXPECT_EQ(Piece_Attr[1][0], 8);

    // A cap higher than the armhole is refused like the plain cap; the last draft stays.
    platform::Simulate::Mouse_Down(w.Img_マチ表示ボタン, 1, 1);
    platform::Dialog_Script::Answer_Message(platform::vbContinue);
    Choose(w.c山高_01, "24");
    ASSERT_EQ(platform::Dialog_Script::Shown().size(), 1u);
    EXPECT_EQ(platform::Dialog_Script::Shown()[0].prompt, "山高がアームホールの長さを超えているため、袖山を作図できません。");
    EXPECT_EQ(Sel_Count, 14);
}

// The puff sleeve: three circles by the cap height, the cap widened by the gathers, the cuff
// under the middle of the widened hem, handed over without the circles.
TEST_F(Sleeve_Styles, ThePuffSleeveFromItsRadiusTable) {
    Sleeve_Factory_Options(Options);
    class F袖& w = Open(230000, 220000);
    Press(w, 18);
    ASSERT_TRUE(w.Frm_Paf.Visible());
    platform::Simulate::Click(w.Btn_出荷時_Paf);
    Choose(w.c山高_Paf, "7");
    Choose(w.c山高_Paf, "12");
    EXPECT_EQ(w.c袖丈_Paf.Text(), "18");
    Choose(w.c袖丈_Paf, "25");
    ASSERT_EQ(Sel_Count, 18);
    EXPECT_EQ(w.Lib_B袖巾.Caption(), "20.5");
    EXPECT_EQ(w.Lib_F袖巾.Caption(), "19.5");
    EXPECT_EQ(w.Lbl_袖巾_Paf.Caption(), "40");
    EXPECT_EQ(w.Lbl_M.Caption(), "半径 = 12.5");
    EXPECT_EQ(w.Lbl_B.Caption(), "半径 = 10.5");
    EXPECT_EQ(w.Lbl_F.Caption(), "半径 = 9.5");
    // The middle circle hangs from the cap top, closed exactly; the side circles touch the
    // biceps line at their point 8; the cap runs from the front width point to the back one.
    ASSERT_EQ(Aux_Count[1], 29);
    EXPECT_EQ(Piece_X[1][1], Piece_X[1][29]);
    EXPECT_NEAR(Y(1, 22), 0, 1e-4);
    for (const int circle : {1, 4, 6}) {
        EXPECT_EQ(Piece_Attr[circle][0], 9);
        EXPECT_EQ(Piece_Attr[circle][4], 2);
    }
    EXPECT_NEAR(X(4, 8), -20.5f, 1e-4);
    EXPECT_NEAR(Y(4, 8), 12, 1e-4);
    EXPECT_EQ(Piece_Attr[2][0], 12);
    ASSERT_EQ(Aux_Count[7], 14);
    EXPECT_NEAR(X(7, 1), 19.5f, 1e-4);
    EXPECT_NEAR(X(7, 14), -20.5f, 1e-4);
    // The hem hangs 1 cm in its middle below its ends.
    Expect_Line(10, {{-20.5f, 24}, {-10.5f, 24.25f}, {-0.5f, 25}, {9.5f, 24.25f}, {19.5f, 24}}, 15);
    // The cuff under the middle of the hem, 23 + 2 long, twice 1.5 high, 10 below the hem.
    Expect_Line(11, {{-12, 35}, {-12, 38}}, 15);
    Expect_Line(13, {{13, 38}, {13, 36.5f}}, 15);
    const std::string gathers = w.Lbl_ギャザー量.Caption();
    ASSERT_TRUE(gathers.ends_with("Cm"));
    Ctrl_Count = 13;
    for (int k = 1; k <= 14; ++k) Ctrl_X[k - 1] = X(7, k), Ctrl_Y[k - 1] = Y(7, k);
    ASSERT_TRUE(Spline_In_Cm());
    EXPECT_NEAR(std::stod(gathers), Len_Result - 45, 0.1);

    // The same cuff after a plain sleeve set the window's hem middle elsewhere.
    Press(w, 1);
    Press(w, 18);
    EXPECT_NEAR(X(11, 1), -12, 1e-4);

    // Gathers widen every line but the cuff about the centre line; the cuff follows the
    // widened hem's middle.
    w.Puff_Gather = 0.25f;
    w.meke_パフスリーブ();
    EXPECT_EQ(w.Lib_B袖巾.Caption(), "25.62");
    EXPECT_EQ(w.Lib_F袖巾.Caption(), "24.37");
    EXPECT_NEAR(X(10, 1), -25.625f, 1e-4);
    EXPECT_NEAR(X(11, 1), -1.25f / 2 - 11.5f, 1e-4);
    EXPECT_NEAR(X(13, 1) - X(11, 1), 25, 1e-4);
    // A gather of -1 narrows the sleeve to nothing: refused, the last sleeve drafted again.
    w.Puff_Gather = -1;
    platform::Dialog_Script::Answer_Message(platform::vbContinue);
    w.meke_パフスリーブ();
    EXPECT_EQ(platform::Dialog_Script::Shown().size(), 1u);
    platform::Dialog_Script::Clear();
    EXPECT_FLOAT_EQ(w.Puff_Gather, 0.25f);
    EXPECT_NEAR(X(10, 1), -25.625f, 1e-4);

    // The oval images stretch the middle circle; 0 flattens it onto the cap top.
    platform::Simulate::Click(w.Btn_出荷時_Paf);
    platform::Simulate::Mouse_Down(w.Img楕円1, 1, 1);
    EXPECT_EQ(w.Img楕円1.BorderStyle(), 1);
    EXPECT_FLOAT_EQ(w.Puff_Oval, 0.9f);
    EXPECT_NEAR(Y(1, 8), 2 * 12.5f * 0.9f, 1e-3);
    platform::Simulate::Mouse_Up(w.Img楕円1, 1, 1);
    EXPECT_EQ(w.Img楕円1.BorderStyle(), 0);
    w.Puff_Oval = 0;
    w.meke_パフスリーブ();
    for (int k = 1; k <= 29; ++k) EXPECT_EQ(Piece_Y[1][k], 0);

    // Hand-over: the circles left out, the other lines in order.
    platform::Simulate::Click(w.Btn_出荷時_Paf);
    const float hem_x = Piece_X[10][1];
    platform::Simulate::Click(w.Com_実行2);
    EXPECT_EQ(Sel_Count, 15);
    for (int i = 1; i <= 15; ++i) EXPECT_NE(Piece_Attr[i][0], 9);
    EXPECT_EQ(Piece_X[7][1], hem_x);  // line 10 is the 7th kept
    EXPECT_EQ(Tool_Mode, Mode_Place_Piece);
    EXPECT_FALSE(w.Visible());
    const int before = Line_Count[1];
    for (int k = 0; k < 4; ++k) gestures->Move(250000, 300000, 0);
    gestures->Click(250000, 300000);
    ASSERT_EQ(Line_Count[1], before + 15);
    for (int i = before + 1; i <= before + 15; ++i) EXPECT_NE(Line_Attr[1][i][0], 9);
    Undo_Back();
    EXPECT_EQ(Line_Count[1], before);
}

// The puff's lines carry no names, whatever another command left in the shared register.
TEST_F(Sleeve_Styles, PuffLinesTakeNoNameLeftByOtherCommands) {
    Sleeve_Factory_Options(Options);
    class F袖& w = Open(230000, 220000);
    Press(w, 18);
    Str_Buf = "5";
    w.meke_パフスリーブ();
    ASSERT_GT(w.Gen_Piece_Count, 1);
    for (int i = 1; i <= w.Gen_Piece_Count; ++i) EXPECT_EQ(basic::Trim(Piece_Name[i]), "") << i;
}

TEST_F(Sleeve_Styles, PuffRowsByCapHeightAndThePageButtons) {
    struct Row_Case {
        const char* height;
        const char* shown;  // the cap box afterwards
        const char* middle;
        const char* back_half;
        const char* front_half;
        int cap_points;
    };
    const Row_Case rows[] = {
        {"6", "7", "半径 = 14.5", "18", "17", 14},  {"7.4", "7.4", "半径 = 14.5", "18", "17", 14},
        {"13.9", "13.9", "半径 = 12", "21.5", "20", 14}, {"14", "14", "半径 = 12.5", "21.5", "20.5", 20},
        {"30", "30", "半径 = 14", "27", "25", 20},
    };
    Sleeve_Factory_Options(Options);
    class F袖& w = Open(230000, 220000);
    Press(w, 18);
    platform::Simulate::Click(w.Btn_出荷時_Paf);
    w.c袖丈_Paf.Text("40");  // below the highest cap
    for (const Row_Case& r : rows) {
        SCOPED_TRACE(r.height);
        w.c山高_Paf.Text(r.height);
        w.meke_パフスリーブ();
        EXPECT_EQ(w.c山高_Paf.Text(), r.shown);
        EXPECT_EQ(w.Lbl_M.Caption(), r.middle);
        EXPECT_EQ(w.Lib_B袖巾.Caption(), r.back_half);
        EXPECT_EQ(w.Lib_F袖巾.Caption(), r.front_half);
        EXPECT_EQ(Aux_Count[7], r.cap_points);
    }

    // The cap box proposes a sleeve length by the height; the last rule that applies stays.
    const std::pair<const char*, const char*> lengths[] = {{"11", "40"}, {"11.5", "18"}, {"15.5", "25"}, {"20.5", "30"}};
    for (const auto& [height, length] : lengths) {
        w.c袖丈_Paf.Text("40");
        Choose(w.c山高_Paf, height);
        EXPECT_EQ(w.c袖丈_Paf.Text(), length) << height;
    }

    // Each button moves its value by its step and re-drafts; a flat hem without the drop.
    struct Button_Case {
        platform::CommandButton F袖::*button;
        float F袖::*value;
        float change;
    };
    const Button_Case buttons[] = {
        {&F袖::Com_BL, &F袖::Puff_B_Pos, -0.5f},   {&F袖::Com_BR, &F袖::Puff_B_Pos, 0.5f},
        {&F袖::Com_FL, &F袖::Puff_F_Pos, -0.5f},   {&F袖::Com_FR, &F袖::Puff_F_Pos, 0.5f},
        {&F袖::Com_B小, &F袖::Puff_B_Size, -0.5f}, {&F袖::Com_B大, &F袖::Puff_B_Size, 0.5f},
        {&F袖::Com_F小, &F袖::Puff_F_Size, -0.5f}, {&F袖::Com_F大, &F袖::Puff_F_Size, 0.5f},
        {&F袖::Com_M小, &F袖::Puff_M_Size, -0.5f}, {&F袖::Com_M大, &F袖::Puff_M_Size, 0.5f},
        {&F袖::Com_Gy, &F袖::Puff_Gather, -0.01f}, {&F袖::Com_St, &F袖::Puff_Gather, 0.01f},
    };
    for (const Button_Case& b : buttons) {
        const float before = w.*b.value;
        Sel_Count = 0;
        platform::Simulate::Click(w.*b.button);
        EXPECT_FLOAT_EQ(w.*b.value, before + b.change);
        EXPECT_EQ(Sel_Count, 18);
    }
    EXPECT_FLOAT_EQ(w.Puff_B_Pos, 0);
    Choose(w.c山高_Paf, "12");
    const std::string radius = w.Lbl_B.Caption();
    // No bound on the radius, but a negative one folds the cap over: refused, the last sleeve
    // drafted again.
    w.Puff_B_Size = -11;
    platform::Dialog_Script::Answer_Message(platform::vbContinue);
    w.meke_パフスリーブ();
    EXPECT_EQ(platform::Dialog_Script::Shown().size(), 1u);
    platform::Dialog_Script::Clear();
    EXPECT_EQ(w.Lbl_B.Caption(), radius);
    EXPECT_FLOAT_EQ(w.Puff_B_Size, 0);
    Choose(w.C_袖先下げ, "0");
    EXPECT_EQ(Aux_Count[10], 2);
    EXPECT_NEAR(Y(8, 2), w.Sleeve_Length, 1e-4);

    // Back: both pages hidden, the working cap height 5.
    platform::Simulate::Click(w.Com_戻る2);
    EXPECT_FALSE(w.Frm_Paf.Visible());
    EXPECT_FALSE(w.Frm_袖_01.Visible());
    EXPECT_FLOAT_EQ(w.Cap_Height, 5);
}

// From the factory values: the men's placket's hem, its three buttons and three holes, the
// cuff corners; the gathered S hem exactly as long as the gathered cuff.
TEST_F(Sleeve_Styles, TheMensPlacketAndTheGatheredHemFromTheFactoryValues) {
    Sleeve_Factory_Options(Options);
    class F袖& w = Open(230000, 220000);
    Press(w, 1);
    platform::Simulate::Click(w.Btn_出荷時);
    platform::Simulate::Click(w.Com_戻る1);
    Press(w, 11);
    EXPECT_EQ(w.cケンボロ長.Text(), "16.5");
    EXPECT_EQ(w.cケンボロ巾.Text(), "2.5");
    ASSERT_EQ(Sel_Count, 52);
    EXPECT_NEAR(Piece_X[10][2] - Piece_X[10][1], 262500, 1);
    int buttons = 0, holes = 0;
    for (int i = 1; i <= Sel_Count; ++i) {
        if (Piece_Attr[i][2] != 10) continue;
        EXPECT_EQ(Piece_Attr[i][0], 7);
        buttons += Aux_Count[i] == 30;
        holes += Aux_Count[i] == 12;
    }
    EXPECT_EQ(buttons, 3);
    EXPECT_EQ(holes, 3);
    const int cuff = First_Mark + 26;
    EXPECT_NEAR(Piece_X[cuff + 1][2] - Piece_X[cuff + 1][1], 10000, 1);
    EXPECT_NEAR(Piece_Y[cuff + 1][2] - Piece_Y[cuff + 1][1], 10000, 1);

    Press(w, 16);
    Choose(w.c袖口囲_01, "20");
    ASSERT_EQ(Sel_Count, 22);
    Ctrl_Count = static_cast<std::int16_t>(Aux_Count[10] - 1);
    for (int k = 1; k <= Aux_Count[10]; ++k) Ctrl_X[k - 1] = X(10, k), Ctrl_Y[k - 1] = Y(10, k);
    ASSERT_TRUE(Spline_In_Cm());
    EXPECT_NEAR(Len_Result * 10000, 300000, 10);
}

}  // namespace
