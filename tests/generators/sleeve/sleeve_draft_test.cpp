// The drafts of the one-piece sleeve on a loaded window: the cap fitted to the armholes, the
// refused cap, the body with its hems, the grain marks and the preview.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/geometry/spline.h"
#include "generators/toolkit/toolkit_registers.h"
#include "render/clip.h"
#include "render/font.h"
#include "render/number_format.h"
#include "sleeve_fixture.h"

namespace {

using Record = platform::Draw_Record;

// Length in cm of the curve through piece line i.
double Curve_Cm(int i) {
    Ctrl_Count = static_cast<std::int16_t>(Aux_Count[i] - 1);
    for (int k = 1; k <= Aux_Count[i]; ++k) Ctrl_X[k - 1] = Piece_X[i][k] / 10000, Ctrl_Y[k - 1] = Piece_Y[i][k] / 10000;
    EXPECT_TRUE(Spline_In_Cm());
    return Len_Result;
}

class Sleeve_Draft : public Sleeve_Test {
protected:
    class F袖& Tube(float back, float front, const char* cap, const char* back_ease, const char* front_ease) {
        class F袖& w = Open(back, front);
        w.c山高_01.Text(cap);
        w.c_Bイセ_01.Text(back_ease);
        w.c_Fイセ_01.Text(front_ease);
        w.c袖丈_01.Text("50");
        w.c袖口囲_01.Text("24");
        w.c脇調整_01.Text("1");
        Menu_Press(w, 0.5f, 0.5f);
        return w;
    }
};

// The fitted halves are as long as their armholes plus ease within what the last fitting step
// changes, end on the biceps line, and the width label is the length of the biceps line.
TEST_F(Sleeve_Draft, TheCapHalvesFitTheirArmholesPlusEase) {
    struct Cap_Case {
        float back, front;
        const char* cap;
        const char* back_ease;
        const char* front_ease;
    };
    const Cap_Case cases[] = {
        {230000, 220000, "12", "0", "0"},  {230000, 220000, "15", "1.0", "0.5"}, {250000, 230000, "8", "-0.5", "0"},
        {200000, 200000, "14", "2", "2"},  {100000, 95000, "3.5", "0", "0"},
    };
    for (const Cap_Case& c : cases) {
        SCOPED_TRACE(std::string(c.cap) + " " + c.back_ease + " " + c.front_ease);
        platform::Forms::Unload<class F袖>();
        Line_Count[1] = 0;
        class F袖& w = Tube(c.back, c.front, c.cap, c.back_ease, c.front_ease);
        const double cap = std::stod(c.cap);
        const double front_target = c.front / 10000 + std::stod(c.front_ease);
        const double back_target = c.back / 10000 + std::stod(c.back_ease);
        ASSERT_EQ(Sel_Count, 12);
        // The n-th fitting step scales the half's width by n x 1e-5: the fit ends within the
        // last step, half a millimetre for the fits here. The difference labels show the rest.
        const double front = Curve_Cm(1), back = Curve_Cm(2);
        EXPECT_NEAR(front, front_target, 0.05);
        EXPECT_NEAR(back, back_target, 0.05);
        EXPECT_EQ(w.Lbl_F山差_01.Caption(), General_Number(std::floor((static_cast<float>(front) - c.front / 10000) * 1000) / 1000));
        EXPECT_EQ(w.Lbl_B山差_01.Caption(), General_Number(std::floor((static_cast<float>(back) - c.back / 10000) * 1000) / 1000));
        EXPECT_NEAR(Piece_Y[1][1], cap * 10000, 1);
        EXPECT_NEAR(Piece_Y[2][11], cap * 10000, 1);
        EXPECT_FLOAT_EQ(Piece_X[1][9], 0);  // the halves meet on the cap top
        EXPECT_FLOAT_EQ(Piece_X[2][1], 0);
        EXPECT_NEAR(Piece_X[4][3] - Piece_X[4][1], (w.Front_End_X - w.Back_End_X) * 10000, 1);
        Len_Result = w.Front_End_X - w.Back_End_X;
        Format_Measure();
        EXPECT_EQ(w.Lbl_袖巾_01.Caption(), " 袖巾 = " + Str_Slots[1]);
        EXPECT_EQ(w.Lbl_BAH_01.Caption(), General_Number(std::floor(c.back / 100) / 100));
    }
}

TEST_F(Sleeve_Draft, TheCapLinesCarryTheirMarksAndNames) {
    class F袖& w = Tube(230000, 220000, "12", "0", "0");
    const struct {
        int line, points, colour, slot2, slot3, slot4;
    } lines[] = {
        {1, 9, 15, 0, 1, 0}, {2, 11, 15, 0, 1, 0}, {3, 2, 11, 0, 0, 2}, {4, 3, 8, 0, 0, 0}, {5, 5, 8, 98, 0, 0},
        {6, 2, 8, 0, 0, 2},  {7, 2, 8, 0, 0, 2},   {8, 2, 8, 0, 0, 2},  {9, 11, 11, 0, 1, 0}, {10, 2, 15, 0, 0, 0},
        {11, 3, 15, 0, 1, 0}, {12, 3, 15, 0, 1, 0},
    };
    for (const auto& l : lines) {
        SCOPED_TRACE(l.line);
        EXPECT_EQ(Aux_Count[l.line], l.points);
        EXPECT_EQ(Piece_Attr[l.line][0], l.colour);
        EXPECT_EQ(Piece_Attr[l.line][2], l.slot2);
        EXPECT_EQ(Piece_Attr[l.line][3], l.slot3);
        EXPECT_EQ(Piece_Attr[l.line][4], l.slot4);
    }
    EXPECT_EQ(Piece_Name[1].size(), 5u);
    EXPECT_EQ(Piece_Name[2], "        ");
    EXPECT_EQ(Piece_Name[5], "< F >");
    EXPECT_EQ(Piece_Name[6].size(), 5u);
    // The notch: 1 cm either side of the cap top; the "< F >" box at 0.32 of the front end.
    EXPECT_FLOAT_EQ(Piece_Y[3][1], -10000);
    EXPECT_FLOAT_EQ(Piece_Y[3][2], 10000);
    EXPECT_NEAR(Piece_X[5][1], 0.32f * w.Front_End_X * 10000, 1);
    EXPECT_NEAR(Piece_Y[5][1], 0.8f * 12 * 10000, 1);
    // A body-only redraft keeps the cap lines and rewrites the rest.
    const float cap_x = Piece_X[1][3];
    Choose(w.c袖口囲_01, "30");
    EXPECT_FLOAT_EQ(Piece_X[1][3], cap_x);
    EXPECT_NEAR(Piece_X[10][2] - Piece_X[10][1], 300000, 1);
    EXPECT_EQ(Sel_Count, 12);
    EXPECT_EQ(Sel_List[12], Line_Count[1] + 12);
}

TEST_F(Sleeve_Draft, ACapAndALengthBelowTheirFloorsAreWrittenBackAndDrafted) {
    class F袖& w = Tube(230000, 220000, "0.2", "0", "0");
    EXPECT_EQ(w.c山高_01.Text(), "0.5");
    // Straight seams as wide as the biceps line: a sleeve that short is sound.
    w.c脇調整_01.Text("0");
    w.c袖口囲_01.Text("44");
    w.c袖丈_01.Text("1");
    w.Sode_Draft();
    EXPECT_EQ(w.c袖丈_01.Text(), "2.5");
    EXPECT_NEAR(Piece_Y[4][1], 5000, 1);
    EXPECT_NEAR(Piece_Y[6][2], 25000, 1);
}

TEST_F(Sleeve_Draft, ACapHigherThanAnArmholeIsRefusedAndTheLastDraftStays) {
    class F袖& w = Tube(230000, 220000, "12", "0", "0");
    const float hem_y = Piece_Y[10][1];
    const std::string label = w.Lbl_F山差_01.Caption();
    platform::Dialog_Script::Answer_Message(platform::vbContinue);
    w.c山高_01.Text("22");  // the front armhole is 22 cm
    platform::Simulate::Click(w.Com_実行1);
    ASSERT_EQ(platform::Dialog_Script::Shown().size(), 1u);
    EXPECT_EQ(platform::Dialog_Script::Shown()[0].title, "     < 山高の値をご確認ください。>");
    EXPECT_EQ(platform::Dialog_Script::Shown()[0].prompt,
              "山高がアームホールの長さを超えているため、袖山を作図できません。");
    EXPECT_EQ(Sel_Count, 12);
    EXPECT_FLOAT_EQ(Piece_Y[10][1], hem_y);
    EXPECT_EQ(w.Lbl_F山差_01.Caption(), label);
    EXPECT_TRUE(w.Visible());  // nothing handed over
    EXPECT_NE(Tool_Mode, Mode_Place_Piece);
}

TEST_F(Sleeve_Draft, CurvedHemsAreExactlyTheHemWidthLong) {
    struct Hem_Case {
        float x;          // menu column
        const char* cuff;
        bool raised;      // the corners above the hem line
    };
    const Hem_Case cases[] = {{1.5f, "24", true}, {2.5f, "24", true}, {3.5f, "24", false}, {3.5f, "46", false}};
    for (const Hem_Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + " " + c.cuff);
        platform::Forms::Unload<class F袖>();
        Line_Count[1] = 0;
        class F袖& w = Tube(230000, 220000, "12", "0", "0");
        w.c袖口囲_01.Text(c.cuff);
        Menu_Press(w, c.x, 0.5f);
        EXPECT_NEAR(Curve_Cm(10), std::stod(c.cuff), 0.01);
        const int n = Aux_Count[10];
        // The seams end on the hem's corners: point 1 at the front, the last at the back.
        EXPECT_FLOAT_EQ(Piece_X[12][3], Piece_X[10][1]);
        EXPECT_FLOAT_EQ(Piece_Y[11][3], Piece_Y[10][n]);
        if (c.raised) EXPECT_LT(Piece_Y[10][1], 500000);
        EXPECT_GT(Piece_X[10][1], Piece_X[10][n]);
        // The arc's middle lies on the hem line, highest in the middle when the seams narrow;
        // a hem wider than the sleeve runs straight between the corners.
        if (c.x == 3.5f) EXPECT_NEAR(Piece_Y[10][3], 500000, std::string(c.cuff) == "46" ? 1 : 200);
    }
}

// A hem of no width gives a curve of coinciding points, which the curve routine refuses: the
// refusal draws nothing on the drafting canvas behind the window, and the preview stops.
TEST_F(Sleeve_Draft, ACurveTheKernelRefusesDrawsNothingBehindTheWindow) {
    class F袖& w = Tube(230000, 220000, "12", "0", "0");
    w.c袖口囲_01.Text("0");
    const std::size_t canvas_before = form->pic9.Drawing_Log().size();
    w.Pic1.Log_Drawing(true);
    w.Pic1.Clear_Drawing_Log();
    Menu_Press(w, 1.5f, 0.5f);
    EXPECT_EQ(form->pic9.Drawing_Log().size(), canvas_before);
    EXPECT_EQ(Sel_Count, 12);
    EXPECT_EQ(Aux_Count[10], 7);
    EXPECT_FLOAT_EQ(Piece_X[10][1], Piece_X[10][7]);
    // The preview drew the lines before the hem and stopped there.
    int lines = 0;
    for (const Record& r : w.Pic1.Drawing_Log()) lines += r.kind == Record::Line ? 1 : 0;
    EXPECT_GT(lines, 0);
    const int before_hem = lines;
    w.c袖口囲_01.Text("24");
    w.Pic1.Clear_Drawing_Log();
    Menu_Press(w, 1.5f, 0.5f);
    lines = 0;
    for (const Record& r : w.Pic1.Drawing_Log()) lines += r.kind == Record::Line ? 1 : 0;
    EXPECT_GT(lines, before_hem);
}

TEST_F(Sleeve_Draft, GrainBarbsAndTheGrainSymbol) {
    class F袖& w = Tube(230000, 220000, "12", "0", "0");
    const struct {
        float x1, y1, x2, y2;
        int lines;
        float bx1, by1, bx2, by2;  // first barb, cm
    } segments[] = {
        {3, 12, 3, 57, 2, 3, 18.75f, 3.9f, 23.25f},
        {0, 5, 20, 5, 2, 3, 5, 5, 5.4f},
        {0, 0, 3, 4, 0, 0, 0, 0, 0},
    };
    for (const auto& s : segments) {
        w.Gen_Piece_Count = 0;
        Seg_Pts[0] = s.x1, Seg_Pts[1] = s.y1, Seg_Pts[2] = s.x2, Seg_Pts[3] = s.y2;
        w.地の目作成1();
        ASSERT_EQ(w.Gen_Piece_Count, s.lines);
        if (!s.lines) continue;
        EXPECT_NEAR(Piece_X[1][1], s.bx1 * 10000, 1);
        EXPECT_NEAR(Piece_Y[1][1], s.by1 * 10000, 1);
        EXPECT_NEAR(Piece_X[1][2], s.bx2 * 10000, 1);
        EXPECT_NEAR(Piece_Y[1][2], s.by2 * 10000, 1);
        EXPECT_EQ(Piece_Attr[1][4], 2);
    }

    w.Gen_Piece_Count = 0;
    Tool_Name = "地の目";
    Pt_X1 = 0, Pt_Y1 = 0, Pt_X2 = 0, Pt_Y2 = 40;
    w.地の目とギャザー_Auto用();
    ASSERT_EQ(w.Gen_Piece_Count, 1);
    ASSERT_EQ(Aux_Count[1], 8);
    EXPECT_NEAR(Piece_X[1][2], 0, 1);
    EXPECT_NEAR(Piece_Y[1][2], 100000, 1);
    EXPECT_NEAR(Piece_X[1][3], 8000, 1);
    EXPECT_NEAR(Piece_Y[1][3], 130000, 1);
    EXPECT_NEAR(Piece_X[1][6], -8000, 1);
    EXPECT_NEAR(Piece_Y[1][6], 270000, 1);
    EXPECT_EQ(Piece_Attr[1][6], 3);
    EXPECT_EQ(Piece_Attr[1][0], 8);
    // Coinciding points and an unknown name register nothing.
    Pt_Y2 = 0;
    w.地の目とギャザー_Auto用();
    Pt_Y2 = 40;
    Tool_Name = "なし";
    w.地の目とギャザー_Auto用();
    EXPECT_EQ(w.Gen_Piece_Count, 1);
}

TEST_F(Sleeve_Draft, ThePreviewFitsThePieceWithItsOwnView) {
    class F袖& w = Tube(230000, 220000, "12", "0", "0");
    View_Scale = 0.25f;
    w.Pic1.Log_Drawing(true);
    const auto drawn = [&w](Record::Kind kind) {
        int n = 0;
        for (const Record& r : w.Pic1.Drawing_Log()) n += r.kind == kind ? 1 : 0;
        return n;
    };
    // A piece 40 cm wide and 20 cm tall.
    w.Preview_Count = 1;
    w.Preview_Npts[1] = 3;
    w.Preview_X[1][1] = 0, w.Preview_Y[1][1] = 0;
    w.Preview_X[1][2] = 200000, w.Preview_Y[1][2] = 200000;
    w.Preview_X[1][3] = 400000, w.Preview_Y[1][3] = 0;
    w.Preview_Attr[1] = {15, 0, 0, 0, 0, 0, 0};
    w.Guide_Count = 0;
    w.Pic1.Clear_Drawing_Log();
    w.Disp_全図形_Auto();
    EXPECT_FLOAT_EQ(w.Preview_Scale, 0.00125f);
    EXPECT_NEAR(w.Preview_OffY, 300 / 0.00125f - (-100000) - 400000 / 2.1f, 1);
    EXPECT_EQ(drawn(Record::Line), 2);
    EXPECT_EQ(drawn(Record::Circle), 0);
    EXPECT_FLOAT_EQ(View_Scale, 0.25f);  // the drafting view stays
    // A two-point curve is not drawn; with the gusset panel up, a 7-point colour-15 curve
    // gets five discs.
    w.Preview_Attr[1][3] = 1;
    w.Preview_Npts[1] = 2;
    w.Pic1.Clear_Drawing_Log();
    w.Disp_全図形_Auto();
    EXPECT_EQ(drawn(Record::Line), 0);
    w.Preview_Npts[1] = 7;
    for (int k = 1; k <= 7; ++k) w.Preview_X[1][k] = k * 50000.0f, w.Preview_Y[1][k] = (k % 2) * 100000.0f;
    w.Pic_マチ.Visible(true);
    w.Pic1.Clear_Drawing_Log();
    w.Disp_全図形_Auto();
    EXPECT_EQ(drawn(Record::Circle), 5);
    EXPECT_EQ(drawn(Record::Line), 59);  // ten samples a span
}

}  // namespace
