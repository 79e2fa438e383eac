// The band and set collars of the collar-type window: the folded band of type 5 in its two seam
// variants, the two stand-and-fall variants of type 6 and the piece sets of types 14 and 17.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "render/font.h"
#include "collar_type_fixture.h"

namespace {

using W = class F衿1;

void Expect_Point(int line, int point, double x, double y, double tolerance = 1) {
    EXPECT_NEAR(Piece_X[line][point], x, tolerance) << "line " << line << " point " << point;
    EXPECT_NEAR(Piece_Y[line][point], y, tolerance) << "line " << line << " point " << point;
}

TEST_F(Collar_Type_Test, TypeFiveLaysOutAFoldedBandInTwoSeamVariants) {
    struct Case {
        const char* width;
        float w;
    };
    W& w = Open(90000, 120000);
    for (const Case& c : {Case{"3", 3}, Case{"0", 0}}) {
        SCOPED_TRACE(c.width);
        Menu_Cell(w, 5);
        Choose(w.Cmb上衿CB, c.width == std::string("3") ? "3" : "1");
        if (c.w == 0) {
            w.Cmb上衿CB.Text("0");
            w.実行();
        }
        ASSERT_EQ(w.Gen_Piece_Count, 34);
        for (int i = 2; i <= 34; ++i) EXPECT_EQ(Piece_Group[i], Piece_Group[1]);
        const double W3 = c.w * 10000;
        // Variant 1: the neck edge in four parts at 2W, the top at 0, the fold at W in colour 8.
        Expect_Point(1, 1, 0, 2 * W3, 0.05);
        Expect_Point(4, 2, 420000, 2 * W3, 0.05);
        Expect_Point(5, 2, 420000, 0, 0.05);
        Expect_Point(6, 1, 0, W3, 0.05);
        EXPECT_EQ(Piece_Attr[6][0], 8);
        EXPECT_EQ(Piece_Attr[7][0], 15);
        EXPECT_EQ(Piece_Attr[8][0], 8);
        EXPECT_EQ(Piece_Attr[11][0], 15);
        const char* notches[] = {"CBノッチ", "脇ノッチ", "CFノッチ"};
        const double at[] = {90000, 180000, 300000};
        for (int n = 0; n < 3; ++n) {
            EXPECT_EQ(w.Gen_Part_Names[12 + n], notches[n]);
            Expect_Point(12 + n, 1, at[n], 2 * W3, 0.05);
        }
        // The texts 1 cm above the neck edge, the label box at -4.
        EXPECT_EQ(Piece_Name[15], "C B");
        EXPECT_EQ(Piece_Attr[15][0], 7);
        EXPECT_EQ(Piece_Attr[15][2], 98);
        Expect_Point(15, 1, 86000, 2 * W3 - 10000, 0.05);
        Expect_Point(15, 3, 96000, 2 * W3 - 15000, 0.05);
        EXPECT_EQ(Piece_Name[16], "C F");
        EXPECT_EQ(Piece_Name[17], "< 左ハギ用 > ");
        EXPECT_EQ(Piece_Attr[17][0], 11);
        EXPECT_EQ(Piece_Attr[17][5], 4);
        Expect_Point(17, 1, 0, -40000, 0.05);
        Expect_Point(17, 3, 240000, -80000, 0.05);
        // Variant 2 below: notches at 9, 21 and 33 cm, its label box from 4W - 4 up.
        Expect_Point(18, 1, 0, 8 * W3, 0.05);
        Expect_Point(29, 1, 90000, 8 * W3, 0.05);
        Expect_Point(30, 1, 210000, 8 * W3, 0.05);
        Expect_Point(31, 1, 330000, 8 * W3, 0.05);
        Expect_Point(32, 1, -4000, 8 * W3 - 10000, 0.05);
        Expect_Point(33, 1, 206000, 8 * W3 - 10000, 0.05);
        EXPECT_EQ(Piece_Name[34], "< 後中心ハギ用 > ");
        Expect_Point(34, 1, 0, 4 * W3 - 40000, 0.05);
        Expect_Point(34, 3, 240000, 4 * W3 - 80000, 0.05);
    }
    EXPECT_TRUE(platform::Forms::Loaded<W>());
}

TEST_F(Collar_Type_Test, TypeSixHandsOverTwoVariantsOneAboveTheOther) {
    W& w = Open(90000, 120000);
    Menu_Cell(w, 6);
    EXPECT_FALSE(platform::Forms::Loaded<W>());
    ASSERT_EQ(Sel_Count, 26);
    for (int i = 2; i <= 13; ++i) EXPECT_EQ(Piece_Group[i], Piece_Group[1]);
    for (int i = 15; i <= 26; ++i) EXPECT_EQ(Piece_Group[i], Piece_Group[14]);
    EXPECT_NE(Piece_Group[1], Piece_Group[14]);
    // Variant A lies 18 cm above variant B.
    Expect_Point(1, 1, 0, -220000, 0.05);
    Expect_Point(1, 2, 0, -180000, 0.05);
    Expect_Point(14, 1, 0, -40000, 0.05);
    Expect_Point(14, 2, 0, 0, 0.05);
    // The collar front and fold ends from the stand front's top T.
    const struct {
        int line;
        double edge_x, edge_y, fold_x, fold_y;
    } variants[] = {{4, -5094.2, -44710.7, -76900.9, -22051.0}, {17, -3486.2, -39847.8, -69318.8, -9742.1}};
    for (const auto& v : variants) {
        SCOPED_TRACE(v.line);
        const float tx = Piece_X[v.line][5], ty = Piece_Y[v.line][5];
        Expect_Point(v.line + 1, 2, tx + v.edge_x, ty + v.edge_y);
        Expect_Point(v.line + 3, 2, tx + v.fold_x, ty + v.fold_y);
        EXPECT_EQ(Piece_Attr[v.line + 3][0], 8);
    }
    // The labels.
    EXPECT_EQ(Piece_Name[13], "< A タイプ > ");
    EXPECT_EQ(Piece_Name[26], "< B タイプ > ");
    for (int line : {13, 26}) {
        EXPECT_EQ(Piece_Attr[line][0], 11);
        EXPECT_EQ(Piece_Attr[line][2], 98);
        EXPECT_EQ(Piece_Attr[line][5], 3);
    }
    Expect_Point(13, 1, 0, -80000 - 180000, 0.05);
    Expect_Point(26, 1, 0, -80000, 0.05);
    Expect_Point(26, 3, 120000, -100000, 0.05);
    EXPECT_FLOAT_EQ(w.Gen_Mark_Angle, -11);
    EXPECT_FLOAT_EQ(w.Stand_CB, 4);
}

TEST_F(Collar_Type_Test, TypesFourteenAndSeventeenHandOverAPieceSet) {
    const double total = 250016.467071517;
    for (int cell : {14, 17}) {
        for (double scale : {1.0, 2.0}) {
            SCOPED_TRACE(std::to_string(cell) + " " + std::to_string(scale));
            Line_Count[1] = 0;
            W& w = Open(static_cast<float>(total * scale * 0.4), static_cast<float>(total * scale * 0.6));
            Menu_Cell(w, cell);
            EXPECT_FALSE(platform::Forms::Loaded<W>());
            ASSERT_EQ(Sel_Count, 21);
            for (int i = 1; i <= 5; ++i) EXPECT_EQ(Piece_Group[i], Piece_Group[1]);
            for (int i = 6; i <= 11; ++i) EXPECT_EQ(Piece_Group[i], Piece_Group[6]);
            for (int i = 12; i <= 21; ++i) EXPECT_EQ(Piece_Group[i], Piece_Group[12]);
            EXPECT_NE(Piece_Group[1], Piece_Group[6]);
            EXPECT_NE(Piece_Group[6], Piece_Group[12]);
            // The stand: back neckline, the notch at its end turned -11 degrees, front, centre back.
            ASSERT_EQ(Aux_Count[2], 13);
            EXPECT_EQ(Piece_Attr[2][0], 11);
            Expect_Point(2, 1, Piece_X[1][5], Piece_Y[1][5], 0.1 * scale);
            EXPECT_NEAR(std::atan2(Piece_Y[2][2] - Piece_Y[2][1], Piece_X[2][2] - Piece_X[2][1]) * 180 / M_PI, 79, 0.01);
            Expect_Point(3, 1, Piece_X[1][5], Piece_Y[1][5], 0.1 * scale);
            Expect_Point(4, 1, 500000 * scale, 200000 * scale, 0.1 * scale);
            Expect_Point(4, 2, 500000 * scale, 165000 * scale, 0.1 * scale);
            // The front control points stay short of the neck curve's end.
            EXPECT_GT(std::hypot(Piece_X[3][4] - Piece_X[3][5], Piece_Y[3][4] - Piece_Y[3][5]), 1000 * scale);
            // The collar, its copy at the origin, the arrow.
            Expect_Point(6, 1, 500000 * scale, 0, 0.1 * scale);
            Expect_Point(6, 2, 500000 * scale, -70000 * scale, 0.1 * scale);
            Expect_Point(15, 1, 0, 0, 0.05);
            Expect_Point(15, 2, 0, -70000 * scale, 0.1 * scale);
            ASSERT_EQ(Aux_Count[21], 8);
            EXPECT_EQ(Piece_Attr[21][0], 12);
            EXPECT_EQ(Piece_Attr[21][4], 2);
            EXPECT_EQ(Piece_Attr[21][5], 4);
            Expect_Point(21, 1, 377977 * scale, 30000 * scale, 0.1 * scale);
        }
    }
}

}  // namespace
