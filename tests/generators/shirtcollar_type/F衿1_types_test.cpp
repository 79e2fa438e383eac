// The collar types of the collar-type window drafted on a back neckline of 10 cm and a front
// neckline of 12 cm: the fitting of the template necklines, the registered lines with their
// attributes, labels and group, the marks, the preview and the hand-over.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/undo_steps.h"
#include "core/basic/basic.h"
#include "garment/butting.h"
#include "collar_type_fixture.h"
#include "render/font.h"

namespace {

using W = class F衿1;

struct P {
    double x, y;
};

void Expect_Point(int line, int point, P expected, double tolerance = 1) {
    EXPECT_NEAR(Piece_X[line][point], expected.x, tolerance) << "line " << line << " point " << point;
    EXPECT_NEAR(Piece_Y[line][point], expected.y, tolerance) << "line " << line << " point " << point;
}

double Distance(int line, int a, int b) {
    return std::hypot(Piece_X[line][a] - Piece_X[line][b], Piece_Y[line][a] - Piece_Y[line][b]);
}

TEST_F(Collar_Type_Test, TypeOneFitsTheNecklineAndRoundsItsOuterEdge) {
    W& w = Open();
    Tool_Name = "シャツ衿1";
    Menu_Cell(w, 1);
    ASSERT_EQ(w.Gen_Piece_Count, 5);
    const char* labels[] = {"", "衿外周線・CB", "衿外周線・後衿ぐり", "衿外周線・前衿くり", "衿外周線・■丸衿・上曲線■",
                            "台衿内部線・SNPノッチ"};
    const float group = static_cast<float>(basic::Val(Group_Id));
    EXPECT_EQ(Group_Id.size(), 7u);
    EXPECT_EQ(Group_Id.substr(5), "15");
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(w.Gen_Part_Names[i], labels[i]);
        EXPECT_EQ(Piece_Group[i], group);
    }
    // Centre back: a polyline from point 1, default colour.
    ASSERT_EQ(Aux_Count[1], 2);
    Expect_Point(1, 1, {0, -60000}, 0.01);
    Expect_Point(1, 2, {0, 0}, 0.01);
    EXPECT_EQ(Piece_Attr[1][0], 15);
    EXPECT_EQ(Piece_Attr[1][3], 0);
    // The necklines: curves from point 0 whose control polygons take the picked lengths.
    EXPECT_EQ(Aux_Count[2], 4);
    EXPECT_EQ(Piece_Attr[2][3], 1);
    EXPECT_NEAR(Polygon_Length(2), 100000, 1);
    EXPECT_NEAR(Polygon_Length(3), 120000, 1);
    Expect_Point(2, 4, {99909.7, 3406.0});
    Expect_Point(3, 1, {Piece_X[2][4], Piece_Y[2][4]}, 0.01);
    Expect_Point(3, 4, {219683.3, 10404.5});
    // The outer edge down to the centre front.
    ASSERT_EQ(Aux_Count[4], 5);
    Expect_Point(4, 1, {0, -60000}, 0.01);
    Expect_Point(4, 2, {39963.9, -59880});
    Expect_Point(4, 4, {195728.6, -36000});
    Expect_Point(4, 5, {219683.3, 10404.5});
    // The shoulder-neck notch on the junction, turned 5 degrees, its ring 0.86 cm out.
    ASSERT_EQ(Aux_Count[5], 13);
    Expect_Point(5, 1, {99909.7, 3406.0});
    Expect_Point(5, 2, {99038.1, 13368.0});
    EXPECT_EQ(Piece_Attr[5][0], 11);
    EXPECT_EQ(Piece_Attr[5][4], 2);
    EXPECT_EQ(Piece_Attr[5][6], 3);
    const double ring = std::hypot((Piece_X[5][3] + Piece_X[5][8]) / 2 - Piece_X[5][1],
                                   (Piece_Y[5][3] + Piece_Y[5][8]) / 2 - Piece_Y[5][1]);
    EXPECT_NEAR(ring, 8600, 1);
    // Nothing of the attributes carries over to the next line.
    for (int s = 0; s < 7; ++s) EXPECT_EQ(w.Gen_Attr[s], 0);

    // The preview copy, drawn.
    ASSERT_EQ(w.Preview_Count, 5);
    EXPECT_EQ(w.Preview_Npts[4], 5);
    EXPECT_EQ(w.Preview_X[4][2], Piece_X[4][2]);
    EXPECT_EQ(w.Preview_Attr[5][0], 11);
    EXPECT_EQ(w.Preview_Group[3], basic::CStr(group));
    EXPECT_EQ(Gen_Factor, 0);

    // With the 5 mm notch the ring sits 0.36 cm out.
    Tool_Name = "合印_5mm";
    w.実行();
    const double near_ring = std::hypot((Piece_X[5][3] + Piece_X[5][8]) / 2 - Piece_X[5][1],
                                        (Piece_Y[5][3] + Piece_Y[5][8]) / 2 - Piece_Y[5][1]);
    EXPECT_NEAR(near_ring, 3600, 1);
    EXPECT_NE(Piece_Group[1], group);  // a redraft is a new group

    w.Com_衿1実行_Click();
    EXPECT_EQ(Sel_Count, 5);
    EXPECT_NEAR(Grip_X, 109841.6, 1);
    EXPECT_NEAR(Grip_Y, -23316.0, 1);
}

// The collar's lines carry no names, whatever the shared register held before the drafting: the
// strokes of a text the canvas drew (the stroke font expands each character), or the fabric
// class a copy-move left.
TEST_F(Collar_Type_Test, LinesTakeNoNameLeftByOtherCommands) {
    struct Case {
        const char* name;
        void (*before)();
    };
    const Case cases[] = {
        {"a text drawn", [] {
             Text_Codes_Set("C B");
             Work_Idx = 3;
             ASSERT_TRUE(Pattern_Parse());
         }},
        {"a fabric class left", [] { Str_Buf = "01"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        W& w = Open();
        c.before();
        Tool_Name = "シャツ衿1";
        Menu_Cell(w, 1);
        ASSERT_EQ(w.Gen_Piece_Count, 5);
        for (int i = 1; i <= 5; ++i) EXPECT_EQ(Piece_Name[i], "") << i;
        w.Unload();
    }
}

TEST_F(Collar_Type_Test, TypeFourRisesToTheCollarPointAndFollowsItsButtons) {
    W& w = Open();
    Menu_Cell(w, 4);
    ASSERT_EQ(w.Gen_Piece_Count, 6);
    EXPECT_EQ(w.Gen_Part_Names[4], "衿外周線・羽巾");
    EXPECT_EQ(w.Gen_Part_Names[5], "衿外周線・羽衿上曲線");
    EXPECT_EQ(w.Gen_Part_Names[6], "台衿内部線・SNPノッチ");
    // The front edge from the centre front to the collar point F.
    ASSERT_EQ(Aux_Count[4], 2);
    EXPECT_EQ(Piece_Attr[4][3], 0);
    Expect_Point(4, 1, {219683.3, 10404.5});
    Expect_Point(4, 2, {230970.4, -53608.0});
    EXPECT_NEAR(w.Key_X[1], 23.09704, 0.0001);
    // The outer curve scaled along X to reach F, lifted by the collar width.
    const double k = 230970.4 / 10000 / 20;
    ASSERT_EQ(Aux_Count[5], 5);
    Expect_Point(5, 1, {0, -60000}, 0.01);
    Expect_Point(5, 2, {3 * k * 10000, (0.05 * k - 6) * 10000});
    Expect_Point(5, 4, {11 * k * 10000, (0.6 * k - 6) * 10000});
    Expect_Point(5, 5, {230970.4, -53608.0});

    // Three presses on the down button move P3 of the outer curve only.
    float before_x[6], before_y[6];
    for (int j = 1; j <= 5; ++j) before_x[j] = Piece_X[5][j], before_y[j] = Piece_Y[5][j];
    for (int n = 0; n < 3; ++n) platform::Simulate::Click(w.Btn_下);
    for (int j = 1; j <= 5; ++j) {
        SCOPED_TRACE(j);
        EXPECT_NEAR(Piece_X[5][j], before_x[j], 0.01);
        EXPECT_NEAR(Piece_Y[5][j], before_y[j] + (j == 4 ? 0.15 * k * 10000 : 0), 0.05);
    }

    // Three presses to the right lean the collar point 13 degrees.
    Menu_Cell(w, 4);
    for (int n = 0; n < 3; ++n) platform::Simulate::Click(w.Btn_羽角右);
    EXPECT_NEAR(Piece_X[4][2] - Piece_X[4][1], 14621.8, 1);
    EXPECT_NEAR(Piece_Y[4][2] - Piece_Y[4][1], -63334.1, 1);
    EXPECT_EQ(w.Gen_Piece_Count, 6);
}

TEST_F(Collar_Type_Test, TypeTwoHandsOverFourCollarsScaledToTheNeckline) {
    struct Case {
        float back, front;  // picked, model units
        double factor;
    };
    const Case cases[] = {{100000, 120000, 1}, {200000, 240000, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.back);
        Line_Count[1] = 0;
        W& w = Open(c.back, c.front);
        Menu_Cell(w, 2);
        EXPECT_FALSE(platform::Forms::Loaded<W>());
        EXPECT_TRUE(form->Enabled());
        EXPECT_EQ(Tool_Mode, Mode_Place_Piece);
        EXPECT_EQ(Cmd_Name, "2");
        EXPECT_EQ(Curve_Len_Req, 0);
        EXPECT_EQ(Tool_Name, "合印_10mm");
        EXPECT_NEAR(w.Stand_Split_Len, 10, 1e-5);
        ASSERT_EQ(Sel_Count, 17);
        for (int i = 2; i <= 17; ++i) EXPECT_EQ(Piece_Group[i], Piece_Group[1]);
        EXPECT_EQ(static_cast<long>(Piece_Group[1]) % 100, 15);
        // One centre-back line, shared by the four outer edges.
        ASSERT_EQ(Aux_Count[1], 2);
        Expect_Point(1, 1, {0, 0}, 0.01);
        Expect_Point(1, 2, {0, -70000 * c.factor}, 0.05);
        for (int v = 0; v < 4; ++v) {
            SCOPED_TRACE(v + 1);
            const int back = 2 + 4 * v, front = back + 1, outer = back + 2, notch = back + 3;
            EXPECT_EQ(Piece_Attr[back][3], 1);
            Expect_Point(back, 1, {0, 0}, 0.01);
            Expect_Point(front, 1, {Piece_X[back][5], Piece_Y[back][5]}, 0.01);
            ASSERT_EQ(Aux_Count[outer], 8);
            Expect_Point(outer, 1, {0, -70000 * c.factor}, 0.05);
            Expect_Point(outer, 8, {Piece_X[front][5], Piece_Y[front][5]}, 0.05);
            // The front control points stay inside the neckline, short of its end.
            EXPECT_GT(Distance(front, 4, 5), 1000 * c.factor);
            // The 10 mm notch at the shoulder-neck point.
            ASSERT_EQ(Aux_Count[notch], 13);
            EXPECT_EQ(w.Gen_Part_Names[notch], "SNPの合印");
            EXPECT_EQ(Piece_Attr[notch][0], 11);
            EXPECT_EQ(Piece_Attr[notch][4], 2);
            EXPECT_EQ(Piece_Attr[notch][6], 3);
            Expect_Point(notch, 1, {Piece_X[back][5], Piece_Y[back][5]}, 0.05);
            EXPECT_NEAR(Distance(notch, 1, 2), 10000 * c.factor, 1);
            EXPECT_NEAR(Distance(notch, 1, 3), 3000 * c.factor, 1);
        }
    }
}

// A back neckline taking most of the collar: the front neckline stays on the template.
TEST_F(Collar_Type_Test, TypeTwoKeepsTheFrontNecklineOnALongBackShare) {
    W& w = Open(180000, 40000);
    Menu_Cell(w, 2);
    ASSERT_EQ(Sel_Count, 17);
    for (int v = 0; v < 4; ++v) {
        SCOPED_TRACE(v + 1);
        const int front = 3 + 4 * v;
        for (int j = 1; j <= 4; ++j) EXPECT_GT(Distance(front, j, j + 1), 100);
        for (int j = 1; j <= 5; ++j) EXPECT_TRUE(std::isfinite(Piece_X[front][j]));
    }
}

// Both picked lengths zero leave no scale: nothing is drafted and the window stays.
TEST_F(Collar_Type_Test, TypeTwoOnNoNecklineDraftsNothing) {
    W& w = Open();
    Gen_Len1 = Gen_Len2 = 0;
    Tool_Mode = Mode_Auto_Generator;
    Menu_Cell(w, 2);
    EXPECT_TRUE(platform::Forms::Loaded<W>());
    EXPECT_EQ(Tool_Mode, Mode_Auto_Generator);
    EXPECT_EQ(w.Gen_Piece_Count, 0);
    EXPECT_EQ(Curve_Len_Req, 0);

    // Type 8 changes nothing either.
    Menu_Cell(w, 1);
    const int count = w.Gen_Piece_Count;
    const std::string group = Group_Id;
    Menu_Cell(w, 8);
    EXPECT_EQ(w.Gen_Piece_Count, count);
    EXPECT_EQ(Group_Id, group);
    EXPECT_EQ(Cmd_Name, "1");
}

TEST_F(Collar_Type_Test, TypesFifteenAndEighteenSplitATemplatePieceAtTheShoulder) {
    struct Case {
        int cell;
        float back, front;
        int lines;
        double scale;
    };
    const Case cases[] = {{15, 100000, 150000, 5, 1}, {18, 148000, 200000, 6, 1}, {18, 74000, 100000, 6, 0.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cell) + " " + std::to_string(c.scale));
        Line_Count[1] = 0;
        W& w = Open(c.back, c.front);
        Menu_Cell(w, c.cell);
        EXPECT_FALSE(platform::Forms::Loaded<W>());
        EXPECT_EQ(Tool_Mode, Mode_Place_Piece);
        EXPECT_EQ(Tool_Name, "合印_10mm");
        EXPECT_EQ(Curve_Len_Req, 0);
        ASSERT_EQ(Sel_Count, c.lines);
        for (int i = 2; i <= c.lines; ++i) EXPECT_EQ(Piece_Group[i], Piece_Group[1]);
        // The neck edge split at the shoulder-neck point, the notch there with its ring 0.86 cm out.
        Expect_Point(2, 1, {Piece_X[1][5], Piece_Y[1][5]}, 0.05);
        ASSERT_EQ(Aux_Count[4], 13);
        Expect_Point(4, 1, {Piece_X[1][5], Piece_Y[1][5]}, 0.05);
        const double ring = std::hypot((Piece_X[4][3] + Piece_X[4][8]) / 2 - Piece_X[4][1],
                                       (Piece_Y[4][3] + Piece_Y[4][8]) / 2 - Piece_Y[4][1]);
        EXPECT_NEAR(ring, 8600 * c.scale, 1);
        EXPECT_EQ(w.Gen_Part_Names[5], "SNPの合印");
        if (c.cell == 15) {
            Expect_Point(3, 1, {0, 0}, 0.05);  // the outer contour from the centre-back neck point
            Expect_Point(5, 1, {235969, 44763.8});
            Expect_Point(5, 2, {235969, -355236.2});
        } else {
            Expect_Point(3, 1, {Piece_X[2][5], Piece_Y[2][5]}, 0.05);  // from the front point
            Expect_Point(5, 1, {0, -165000 * c.scale}, 0.05);
            Expect_Point(5, 2, {180000 * c.scale, -165000 * c.scale}, 0.05);
            Expect_Point(6, 1, {0, 0}, 0.05);
            Expect_Point(6, 2, {0, -165000 * c.scale}, 0.05);
            EXPECT_NEAR(Grip_X, 121915 * c.scale, 3);
            EXPECT_NEAR(Grip_Y, 31560.5 * c.scale, 3);
        }
    }

    // Placed where the click falls, moved by the click less the grip.
    Snap_On = 0;
    const float grip_x = Grip_X, grip_y = Grip_Y;
    gestures->Click(250000, 150000);
    ASSERT_EQ(Line_Count[1], 2 + 6);
    EXPECT_NEAR(Line_X[1][7][1], 250000 - grip_x, 2);
    EXPECT_NEAR(Line_Y[1][7][1], -82500 + 150000 - grip_y, 2);
    Undo_Back();
    EXPECT_EQ(Line_Count[1], 2);
}

}  // namespace
