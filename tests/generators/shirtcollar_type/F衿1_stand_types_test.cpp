// The two-piece stand collars of the collar-type window (types 16 and 7) on a back neckline of
// 10 cm and a front neckline of 12 cm: the stand with its front, top edge, centre-front line and
// marks, and the upper collar as a second piece above it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/undo_steps.h"
#include "collar_type_fixture.h"

namespace {

using W = class F衿1;

void Expect_Point(int line, int point, double x, double y, double tolerance = 1) {
    EXPECT_NEAR(Piece_X[line][point], x, tolerance) << "line " << line << " point " << point;
    EXPECT_NEAR(Piece_Y[line][point], y, tolerance) << "line " << line << " point " << point;
}

double Segment(int line, int a, int b) {
    return std::hypot(Piece_X[line][a] - Piece_X[line][b], Piece_Y[line][a] - Piece_Y[line][b]);
}

// Lines first..last share one group, ending in 15, and differ from the line before `first`.
void Expect_Group(int first, int last) {
    for (int i = first; i <= last; ++i) EXPECT_EQ(Piece_Group[i], Piece_Group[first]) << i;
    EXPECT_EQ(static_cast<long>(Piece_Group[first]) % 100, 15);
    if (first > 1) EXPECT_NE(Piece_Group[first], Piece_Group[first - 1]);
}

TEST_F(Collar_Type_Test, TheStandWidthChoosesTypeSevensClass) {
    const std::pair<float, int> cases[] = {{2.25f, 1}, {2.26f, 2}, {2.75f, 2}, {3.25f, 3},
                                           {3.75f, 4}, {3.99f, 5}, {4.0f, 6},  {0, 1}};
    for (const auto& [width, cls] : cases) EXPECT_EQ(Stand_Class_7(width), cls) << width;
}

TEST_F(Collar_Type_Test, TypeSixteenDraftsAStandAndAnUpperCollar) {
    W& w = Open();
    Menu_Cell(w, 16);
    ASSERT_EQ(w.Gen_Piece_Count, 17);
    Expect_Group(1, 13);
    Expect_Group(14, 17);
    Expect_Point(1, 1, 0, -42000, 0.05);
    Expect_Point(1, 2, 0, 0, 0.05);
    Expect_Point(2, 2, 100000, 0, 0.05);
    EXPECT_NEAR(Polygon_Length(3), 120000, 1);
    // The front edge in two segments up to S, the top edge from the centre back to S.
    Expect_Point(5, 2, 197120.4, -28258.6);
    Expect_Point(6, 1, 0, -42000, 0.05);
    Expect_Point(6, 6, 197120.4, -28258.6);
    EXPECT_NEAR(Polygon_Length(6), w.Top_Edge_Len * 10000, 1);
    // The CF line from S, 3.6 cm long, in colour 8.
    ASSERT_EQ(Aux_Count[7], 4);
    EXPECT_EQ(Piece_Attr[7][0], 8);
    Expect_Point(7, 1, 197120.4, -28258.6);
    EXPECT_NEAR(Polygon_Length(7), 36001, 2);
    // The notches at the shoulder-neck point (upright) and at S (turned -170 degrees).
    Expect_Point(8, 1, 100000, 0, 0.05);
    Expect_Point(8, 2, 100000, 10000, 0.05);
    Expect_Point(9, 1, 197120.4, -28258.6);
    EXPECT_NEAR(std::atan2(Piece_Y[9][2] - Piece_Y[9][1], Piece_X[9][2] - Piece_X[9][1]) * 180 / M_PI, -80, 0.01);
    EXPECT_EQ(w.Gen_Part_Names[9], "台衿内部線・衿付け止まりノッチ");
    // Buttonholes and buttons at the CF line's second and third points.
    // (A hole's first point and a button's 31st are their centres.)
    for (const auto& [line, point] : {std::pair{10, 2}, std::pair{11, 2}, std::pair{12, 3}, std::pair{13, 3}})
        Expect_Point(line, line % 2 == 0 ? 1 : 31, Piece_X[7][point], Piece_Y[7][point], 0.05);
    EXPECT_EQ(Aux_Count[10], 12);
    EXPECT_EQ(Aux_Count[11], 33);
    EXPECT_EQ(w.Gen_Part_Names[12], "衿内部線・ネムリ穴");
    // The upper collar's lower edge 5 cm above S, as long as the stand's top edge.
    Expect_Point(14, 1, 197120.4, -78258.6);
    EXPECT_NEAR(Polygon_Length(14), 197921.8, 2);
    EXPECT_EQ(w.Gen_Part_Names[14], " 上衿・下曲線");
    Expect_Point(15, 2, Piece_X[15][1], Piece_Y[15][1] - 55000, 0.05);
    Expect_Point(16, 1, 197120.4, -78258.6);
    Expect_Point(16, 2, 211880.5, -161967.3);
    Expect_Point(17, 5, 211880.5, -161967.3);
    Expect_Point(17, 1, Piece_X[15][2], Piece_Y[15][2], 0.05);

    // Three presses on the down button move P3 of the outer edge by 1,500 only.
    float before_x[18][6], before_y[18][6];
    for (int i = 1; i <= 17; ++i)
        for (int j = 1; j <= Aux_Count[i] && j <= 5; ++j) before_x[i][j] = Piece_X[i][j], before_y[i][j] = Piece_Y[i][j];
    for (int n = 0; n < 3; ++n) platform::Simulate::Click(w.Btn_下);
    for (int i = 1; i <= 17; ++i)
        for (int j = 1; j <= Aux_Count[i] && j <= 5; ++j) {
            EXPECT_NEAR(Piece_X[i][j], before_x[i][j], 0.05) << i << " " << j;
            EXPECT_NEAR(Piece_Y[i][j], before_y[i][j] + (i == 17 && j == 4 ? 1500 : 0), 0.05) << i << " " << j;
        }
}

TEST_F(Collar_Type_Test, TypeSevenRoundsItsStandByTheWidthClass) {
    W& w = Open();
    Menu_Press(w, 0.5f, 2.5f);
    ASSERT_EQ(w.Gen_Piece_Count, 14);
    Choose(w.Cmb台衿CB, "3.8");
    EXPECT_EQ(w.Cmb上衿CB.Text(), "5");
    EXPECT_EQ(w.Cmb羽巾.Text(), "6.8");
    ASSERT_EQ(w.Gen_Piece_Count, 14);
    Expect_Group(1, 10);
    Expect_Group(11, 14);
    EXPECT_EQ(Tool_Name, "合印_15mm");
    // The front neckline ends at E; the CF line's foot C took point 2's place 1.5 cm from it.
    ASSERT_EQ(Aux_Count[3], 4);
    EXPECT_NEAR(Segment(3, 3, 4), 15000, 1);
    const float cx = Piece_X[3][3], cy = Piece_Y[3][3];
    // The rounded front from E up to T on the stand's top (class 5: point 4 is 2.16755 cm back).
    ASSERT_EQ(Aux_Count[4], 5);
    Expect_Point(4, 1, Piece_X[3][4], Piece_Y[3][4], 0.05);
    const float tx = Piece_X[4][5], ty = Piece_Y[4][5];
    EXPECT_NEAR(tx, Piece_X[3][4] - 21675.5, 1);
    EXPECT_NEAR(ty, -38000, 0.05);
    // The stand top: horizontal from the centre back to T.
    Expect_Point(5, 1, 0, -38000, 0.05);
    Expect_Point(5, 2, tx, ty, 0.05);
    // The CF line T, M, C with the button and buttonhole at M.
    Expect_Point(6, 2, (tx + cx) / 2, (ty + cy) / 2, 0.05);
    Expect_Point(6, 3, cx, cy, 0.05);
    Expect_Point(9, 31, (tx + cx) / 2, (ty + cy) / 2, 0.05);
    Expect_Point(10, 1, (tx + cx) / 2, (ty + cy) / 2, 0.05);
    // The 15 mm notches: the ring 0.86 cm from the shoulder-neck point.
    Expect_Point(7, 1, 100000, 0, 0.05);
    EXPECT_NEAR(std::hypot((Piece_X[7][3] + Piece_X[7][8]) / 2 - 100000, (Piece_Y[7][3] + Piece_Y[7][8]) / 2), 8600, 1);
    // The upper collar: its lower edge in colour 12, 3 cm above T, as long as the stand top.
    EXPECT_EQ(Piece_Attr[11][0], 12);
    Expect_Point(11, 1, tx, ty - 30000, 0.05);
    EXPECT_NEAR(Polygon_Length(11), tx, 1);
    for (int i = 11; i <= 14; ++i) EXPECT_EQ(w.Gen_Part_Names[i], "衿内部線・ネムリ穴");
    Expect_Point(13, 1, tx, ty - 30000, 0.05);
    Expect_Point(14, 5, Piece_X[13][2], Piece_Y[13][2], 0.05);
    EXPECT_EQ(w.Gen_Button_Angle, 0);
    EXPECT_EQ(w.Gen_Mark_Angle, 0);

    // Handed over and placed: two groups of new lines.
    Snap_On = 0;
    platform::Simulate::Click(w.Com_衿1実行);
    for (int k = 0; k < 4; ++k) gestures->Move(250000, 150000, 0);
    gestures->Click(250000, 150000);
    ASSERT_EQ(Line_Count[1], 2 + 14);
    EXPECT_NE(Line_Group[1][3], Line_Group[1][13]);
    EXPECT_EQ(static_cast<long>(Line_Group[1][13]) % 100, 15);
    Undo_Back();
    EXPECT_EQ(Line_Count[1], 2);
}

TEST_F(Collar_Type_Test, TypesTwelveAndNineAreOnePieceCollarsWithACollarPoint) {
    W& w = Open();
    Menu_Cell(w, 12);
    ASSERT_EQ(w.Gen_Piece_Count, 10);
    Expect_Group(1, 10);
    Expect_Point(1, 1, 0, -80000, 0.05);
    Expect_Point(2, 2, 100000, 0, 0.05);
    EXPECT_NEAR(w.Front_Tpl_Len, 12.2142, 0.0001);
    EXPECT_NEAR(Polygon_Length(3), 120000, 1);
    Expect_Point(3, 4, 217628.7, -19828.9);
    Expect_Point(4, 5, 195804.4, -33167.3);
    Expect_Point(5, 1, 195804.4, -33167.3);
    EXPECT_NEAR(Piece_X[5][2] - Piece_X[5][1], 13023.6, 1);
    EXPECT_NEAR(Piece_Y[5][2] - Piece_Y[5][1], -73860.6, 1);
    Expect_Point(6, 1, 0, -80000, 0.05);
    Expect_Point(6, 5, Piece_X[5][2], Piece_Y[5][2], 0.05);
    EXPECT_EQ(Piece_Attr[7][0], 8);
    Expect_Point(8, 1, 100000, 0, 0.05);
    Expect_Point(9, 31, Piece_X[7][2], Piece_Y[7][2], 0.05);
    Expect_Point(10, 1, Piece_X[7][2], Piece_Y[7][2], 0.05);
    // The button and the hole turned -11 degrees.
    EXPECT_NEAR(std::atan2(Piece_Y[10][2] - Piece_Y[10][1], Piece_X[10][2] - Piece_X[10][1]) * 180 / M_PI, -11, 0.01);
    // Three presses on the down button move P3 of the outer curve by 1,500, whatever its scale.
    const float p3 = Piece_Y[6][4], p2 = Piece_Y[6][3];
    for (int n = 0; n < 3; ++n) platform::Simulate::Click(w.Btn_下);
    EXPECT_NEAR(Piece_Y[6][4], p3 + 1500, 0.05);
    EXPECT_NEAR(Piece_Y[6][3], p2, 0.05);

    Menu_Cell(w, 9);
    ASSERT_EQ(w.Gen_Piece_Count, 13);
    Expect_Group(1, 13);
    EXPECT_NEAR(Polygon_Length(3), 120000, 1);
    Expect_Point(4, 1, Piece_X[3][7], Piece_Y[3][7], 0.05);
    EXPECT_NEAR(Piece_X[4][2] - Piece_X[4][1], -8010.781, 0.05);
    EXPECT_NEAR(Piece_Y[4][2] - Piece_Y[4][1], -31450.84, 0.05);
    EXPECT_NEAR(Piece_X[5][2] - Piece_X[5][1], -14407.69, 0.05);
    EXPECT_NEAR(Piece_Y[5][2] - Piece_Y[5][1], -1831.984, 0.05);
    // Two hole-and-button pairs turned 5 degrees at the CF line's second and third points.
    for (const auto& [line, point] : {std::pair{8, 2}, std::pair{9, 2}, std::pair{10, 3}, std::pair{11, 3}})
        Expect_Point(line, line % 2 == 0 ? 1 : 31, Piece_X[6][point], Piece_Y[6][point], 0.05);
    EXPECT_NEAR(std::atan2(Piece_Y[8][2] - Piece_Y[8][1], Piece_X[8][2] - Piece_X[8][1]) * 180 / M_PI, 5, 0.01);
    Expect_Point(12, 1, Piece_X[5][2], Piece_Y[5][2], 0.05);
    Expect_Point(13, 1, 0, -80000, 0.05);
    Expect_Point(13, 5, Piece_X[12][2], Piece_Y[12][2], 0.05);
}

TEST_F(Collar_Type_Test, TypeTenDraftsARoundedStandAndAnUpperCollar) {
    W& w = Open();
    Menu_Cell(w, 10);
    ASSERT_EQ(w.Gen_Piece_Count, 14);
    Expect_Group(1, 10);
    Expect_Group(11, 14);
    EXPECT_EQ(Tool_Name, "合印_15mm");
    EXPECT_NEAR(Polygon_Length(3), 120000, 1);
    Expect_Point(3, 4, 217628.7, -19828.9);
    Expect_Point(3, 3, 203508.6, -14767.0);
    EXPECT_NEAR(Segment(3, 3, 4), 15000, 0.5);
    Expect_Point(4, 5, 217628.7 - 21824.3, -19828.9 - 13338.4);
    const float tx = Piece_X[4][5], ty = Piece_Y[4][5];
    Expect_Point(5, 4, tx, ty, 0.05);
    EXPECT_NEAR(w.Top_Edge_Len, 19.6230, 0.0001);
    EXPECT_EQ(w.Gen_Part_Names[5], "台衿外周線・上カーブ");
    Expect_Point(6, 2, 199656.5, -23967.2);
    Expect_Point(7, 1, 100000, 0, 0.05);
    Expect_Point(8, 1, tx, ty, 0.05);
    EXPECT_NEAR(std::atan2(Piece_Y[8][2] - Piece_Y[8][1], Piece_X[8][2] - Piece_X[8][1]) * 180 / M_PI, -100, 0.01);
    Expect_Point(9, 31, 199656.5, -23967.2);
    Expect_Point(10, 1, 199656.5, -23967.2);
    EXPECT_NEAR(std::atan2(Piece_Y[10][2] - Piece_Y[10][1], Piece_X[10][2] - Piece_X[10][1]) * 180 / M_PI, -14, 0.01);
    Expect_Point(11, 1, tx, ty - 30000, 0.05);
    EXPECT_NEAR(Polygon_Length(11), w.Top_Edge_Len * 10000, 1);
    Expect_Point(13, 2, 207091.6, -127179.8);
    const char* labels[] = {"衿内部線・ネムリ穴", "衿内部線・ネムリ穴", "衿外周線・羽の角度", "衿外周線・羽の角度"};
    for (int i = 11; i <= 14; ++i) EXPECT_EQ(w.Gen_Part_Names[i], labels[i - 11]) << i;
}

TEST_F(Collar_Type_Test, TypesTenAndThirteenTurnTheirButtonsByTheStandClass) {
    struct Case {
        const char* cmd;
        float stand;
        float angle;
    };
    const Case cases[] = {{"10", 2.25f, -19.5f}, {"10", 2.26f, -14}, {"10", 4.0f, -14}, {"13", 2.25f, -2}, {"13", 2.5f, 2},
                          {"13", 3.0f, 4},      {"13", 3.5f, 6},    {"13", 3.8f, 7},   {"13", 4.0f, 8}};
    W& w = Open();
    Menu_Cell(w, 13);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cmd) + " " + std::to_string(c.stand));
        Cmd_Name = c.cmd;
        w.Cmb台衿CB.Text(std::to_string(c.stand));
        w.実行();
        EXPECT_FLOAT_EQ(w.Gen_Button_Angle, c.angle);
        EXPECT_FLOAT_EQ(w.Gen_Mark_Angle, c.angle);
    }
}

TEST_F(Collar_Type_Test, TypeThirteenMeasuresItsStandAlongTheCurve) {
    W& w = Open();
    Menu_Cell(w, 13);
    ASSERT_EQ(w.Gen_Piece_Count, 13);
    Expect_Group(1, 9);
    Expect_Group(10, 13);
    // The front neckline's point 5 is the point 1.5 cm inside the centre front.
    ASSERT_EQ(Aux_Count[3], 7);
    EXPECT_NEAR(Segment(3, 6, 7), 15000, 0.5);
    const float tx = Piece_X[4][5], ty = Piece_Y[4][5];
    Expect_Point(5, 5, tx, ty, 0.05);
    EXPECT_GT(w.Top_Edge_Len * 10000, Polygon_Length(5) - 1);  // the curve outruns its polygon
    Expect_Point(10, 1, tx, ty - 50000, 0.05);
    EXPECT_NEAR(Polygon_Length(10), w.Top_Edge_Len * 10000, 1);
    EXPECT_EQ(w.Gen_Part_Names[10], " 上衿・下曲線");
    for (int i = 11; i <= 13; ++i) EXPECT_EQ(w.Gen_Part_Names[i], " 上衿・CB") << i;
    EXPECT_EQ(w.Gen_Part_Names[8], "台衿内部線・ボタン");
    // The outer edge's P3 moves by the curve shift times the outer edge's scale.
    const double k = Piece_X[12][2] / 10000 / 18;
    const float p3 = Piece_Y[13][4];
    platform::Simulate::Click(w.Btn_下);
    EXPECT_NEAR(Piece_Y[13][4], p3 + 0.05 * k * 10000, 0.05);
}

TEST_F(Collar_Type_Test, TypeElevenHasAStraightStandFront) {
    W& w = Open();
    Menu_Cell(w, 11);
    ASSERT_EQ(w.Gen_Piece_Count, 10);
    Expect_Group(1, 6);
    Expect_Group(7, 10);
    const float cx = Piece_X[3][4], cy = Piece_Y[3][4];
    EXPECT_NEAR(Polygon_Length(3), 120000, 1);
    Expect_Point(4, 1, cx, cy, 0.05);
    Expect_Point(4, 2, cx - 9754.5, cy - 23570.9, 0.5);
    const float tx = Piece_X[4][2], ty = Piece_Y[4][2];
    Expect_Point(5, 4, tx, ty, 0);
    Expect_Point(5, 1, 0, -35000, 0.05);
    ASSERT_EQ(Aux_Count[6], 13);
    Expect_Point(6, 1, 100000, 0, 0.05);
    Expect_Point(7, 1, tx, ty - 30000, 0.05);
    EXPECT_NEAR(Polygon_Length(7), w.Top_Edge_Len * 10000, 1);
    EXPECT_NEAR(Piece_X[9][2] - tx, 30901.7, 1);
    EXPECT_NEAR(Piece_Y[9][2] - (ty - 30000), -95105.7, 1);
    EXPECT_FLOAT_EQ(w.Key_X[1] * 10000, Piece_X[9][2]);
    for (int i = 6; i <= 10; ++i) EXPECT_EQ(w.Gen_Part_Names[i], "台衿内部線・SNPノッチ") << i;
}

}  // namespace
