// The digit font: kind-99 text elements and the layout of length labels.
#include "font_fixture.h"

namespace {

class Digit_Text : public Font_Test {
protected:
    // A kind-99 element from P1 along +X, characters `height` units high.
    static int Add_Number(const std::string& text, float height, float x1 = 100000, float y1 = 200000) {
        return Add_Text({{x1, y1}, {x1 + 100000, y1}, {x1 + 100000, y1 - height}, {x1, y1}}, 99, text);
    }
};

TEST_F(Digit_Text, NumberWithDegreeMark) {
    Add_Number(" 45.5．", 10000);
    Draw_Colour = 14;
    Draw_Text_Elem();
    ASSERT_EQ(Text_Len, 5);
    // First point of each glyph: 4, 5, period, 5, then the raised circle, 5600 apart.
    const float first_x[] = {4060, 4428, 2800, 4428, 2800};
    const float first_y[] = {0, -10000, -800, -10000, -8740};
    const int points[] = {7, 16, 2, 16, 15};
    int segments = 0;
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(Stroke_Npts[0][k], points[k - 1]) << k;
        EXPECT_FLOAT_EQ(Glyph_X[0][k][1], 100000 + 5600 * (k - 1) + first_x[k - 1]) << k;
        EXPECT_FLOAT_EQ(Glyph_Y[0][k][1], 200000 + first_y[k - 1]) << k;
        segments += points[k - 1] - 1;
    }
    EXPECT_EQ(static_cast<int>(Segments().size()), segments);
    EXPECT_EQ(static_cast<int>(Segments(14).size()), segments);
}

TEST_F(Digit_Text, CharactersWithoutAGlyphDrawTheShortStroke) {
    Add_Number("-1x", 10000);
    Draw_Text_Elem();
    ASSERT_EQ(Text_Len, 3);
    for (const int k : {1, 3}) {
        ASSERT_EQ(Stroke_Npts[0][k], 2);
        EXPECT_FLOAT_EQ(Glyph_X[0][k][1] - 5600 * (k - 1), 100000 + 2800);
        EXPECT_FLOAT_EQ(Glyph_Y[0][k][1], 200000 - 800);
        EXPECT_FLOAT_EQ(Glyph_Y[0][k][2], 200000);
    }
    // "1" then takes the second place.
    EXPECT_FLOAT_EQ(Glyph_X[0][2][1], 100000 + 5600 + 1600);
}

TEST_F(Digit_Text, HeightScaleAndDirection) {
    // Height 20000.7 counts as 20000: twice the cell.
    Add_Number("1", 20000.7f);
    Draw_Text_Elem();
    EXPECT_FLOAT_EQ(Glyph_X[0][1][2], 100000 + 2 * 2800);
    EXPECT_FLOAT_EQ(Glyph_Y[0][1][2], 200000 - 2 * 10000);

    // Baseline pointing up the canvas (-Y): the digit lies on its side.
    Add_Text({{100000, 200000}, {100000, 100000}, {90000, 100000}, {100000, 200000}}, 99, "1");
    Draw_Text_Elem();
    EXPECT_NEAR(Glyph_X[0][1][3], 100000 - 0, 0.5);       // (2800, 0) turns to (0, -2800)
    EXPECT_NEAR(Glyph_Y[0][1][3], 200000 - 2800, 0.5);

    // P2 and P3 closer than one unit: everything on P1.
    Add_Text({{100000, 200000}, {200000, 200000}, {200000, 200000.5f}, {100000, 200000}}, 99, "7");
    Draw_Text_Elem();
    for (int p = 1; p <= Stroke_Npts[0][1]; ++p) {
        EXPECT_FLOAT_EQ(Glyph_X[0][1][p], 100000);
        EXPECT_FLOAT_EQ(Glyph_Y[0][1][p], 200000);
    }
}

TEST_F(Digit_Text, AtMostThirtyCharacters) {
    Add_Number(std::string(30, '8'), 10000);
    Draw_Text_Elem();
    EXPECT_EQ(Segments().size(), 30u * 23u);
    Clear_Log();
    Add_Number(std::string(15, '8') + " " + std::string(16, '8'), 10000);
    Draw_Text_Elem();
    EXPECT_TRUE(Segments().empty());
}

TEST_F(Digit_Text, LabelLayoutFromTheFormattedNumber) {
    Drafting().Set_Text("Text5", "5");
    Str_Slots[1] = "12.5";
    VText_Layout();
    EXPECT_EQ(Text_Len, 4);
    EXPECT_FLOAT_EQ(Work_Val, 1);
    EXPECT_FLOAT_EQ(Text_Size, 0.5f);
    EXPECT_FLOAT_EQ(Text_Width, 5600 * 4 * 0.5f);
    // The glyphs stay in digit-font coordinates: the caller places them.
    EXPECT_FLOAT_EQ(Glyph_X[0][1][1], 1600);
    EXPECT_FLOAT_EQ(Glyph_X[0][3][1], 2800);

    struct Case {
        float unit;
        const char* decimals;
        const char* shown;
    };
    const Case cases[] = {{1, "2", "12.35"}, {0.1f, "1", "123.5"}, {100, "2", "0.12"}, {1, "0", "12"}};
    for (const Case& c : cases) {
        Unit_Factor = c.unit;
        Settings_Holder().Cmb桁 = c.decimals;
        Len_Result = 123456;
        Text_Glyph_Prep();
        EXPECT_EQ(Str_Slots[1], c.shown);
        EXPECT_EQ(Text_Len, static_cast<int>(std::string(c.shown).size()));
        EXPECT_NEAR(Len_Result, 12.3456 / c.unit, 1e-6);
    }
}

}  // namespace
