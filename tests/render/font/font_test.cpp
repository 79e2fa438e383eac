// The stroke font: the font file's records, the built-in glyphs, the expansion of stroke
// texts and the drawing of kind-98 text elements.
#include <cmath>

#include "font_fixture.h"

namespace {

constexpr double Pi = 3.14159265358979;

// Scale of a stamp whose cells are `height` model units high.
float Cell_Scale(float height) { return static_cast<float>(height / Units_Per_Cm * 1.56); }

float Min_X(int c) {
    float m = 1e30f;
    for (int s = 1; s <= Char_Strokes[c]; ++s)
        for (int p = 1; p <= Stroke_Npts[c][s]; ++p) m = std::min(m, Glyph_X[c][s][p]);
    return m;
}

using Font_File = Font_Test;

TEST_F(Font_File, RecordsAreAddressedByCharacterCode) {
    EXPECT_EQ(font_file::Offset_Of(Code("A")), 16481664);
    EXPECT_EQ(font_file::Record_Of(Code("前")), 4431);
    Write_Record(Code("A"), "1,65:S");
    Write_Record(Code("漢"), "1,4225:W");
    std::ifstream raw(Font_Path(), std::ios::binary);
    raw.seekg(16481664);
    char head[8] = {};
    raw.read(head, 8);
    EXPECT_EQ(std::string(head, 8), std::string("\x06\x00" "1,65:S", 8));

    Glyph_Code = Code("A");
    Font_Glyph_Read();
    EXPECT_EQ(Glyph_Record, "1,65:S");
    Glyph_Code = Code("漢");
    Font_Glyph_Read();
    EXPECT_EQ(Glyph_Record, "1,4225:W");
}

TEST_F(Font_File, BuiltInGlyphsOverrideTheFile) {
    const char* built_in[] = {"前", "後", "上", "下", "左", "右", "新", "進"};
    const float codes[] = {-28337, -29469, -28701, -30278, -29258, -30395, -28586, -28567};
    std::vector<std::string> without_file;
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(Code(built_in[i]), codes[i]) << built_in[i];
        Glyph_Code = codes[i];
        Font_Glyph_Read();
        without_file.push_back(Glyph_Record);
        EXPECT_EQ(Glyph_Record.back(), 'W') << built_in[i];
        Write_Record(Code(built_in[i]), "1,2,3:S");
    }
    Font_Cache_Clear();
    for (int i = 0; i < 8; ++i) {
        Glyph_Code = codes[i];
        Font_Glyph_Read();
        EXPECT_EQ(Glyph_Record, without_file[i]) << built_in[i];
    }
    EXPECT_EQ(without_file[2], "468,3653:1963,2005:1989,3354:W");
}

TEST_F(Font_File, FailedReadGivesTheDefaultGlyphNotThePreviousOne) {
    Write_Record(Code("A"), "1,65:S");
    Text_Codes[1] = Code("A");
    Text_Codes[2] = Code("Z");   // beyond the end of the file
    Work_Idx = 1;
    ASSERT_TRUE(Pattern_Parse());
    EXPECT_EQ(Char_Strokes[1], 1);
    Work_Idx = 2;
    ASSERT_TRUE(Pattern_Parse());
    EXPECT_EQ(Glyph_Record, Default_Glyph);
    ASSERT_EQ(Char_Strokes[2], 2);
    // The square 65 - 1 - 4161 - 4225 - 65 and its diagonal 1 - 4225.
    ASSERT_EQ(Stroke_Npts[2][1], 5);
    const float square_x[] = {0, 0, 6400, 6400, 0};
    const float square_y[] = {0, 6400, 6400, 0, 0};
    for (int p = 1; p <= 5; ++p) {
        EXPECT_EQ(Glyph_X[2][1][p], square_x[p - 1]);
        EXPECT_EQ(Glyph_Y[2][1][p], square_y[p - 1]);
    }
    EXPECT_EQ(Glyph_X[2][2][1], 0);
    EXPECT_EQ(Glyph_Y[2][2][1], 6400);
    EXPECT_EQ(Glyph_X[2][2][2], 6400);
    EXPECT_EQ(Glyph_Y[2][2][2], 0);

    // No font file at all: still the default, and still the built-in glyphs.
    std::filesystem::remove(Font_Path());
    Font_Cache_Clear();
    Glyph_Code = Code("A");
    Font_Glyph_Read();
    EXPECT_EQ(Glyph_Record, "");
    Glyph_Code = Code("上");
    Font_Glyph_Read();
    EXPECT_EQ(Glyph_Record, "468,3653:1963,2005:1989,3354:W");
}

TEST_F(Font_File, ARecordWithAnImpossibleLengthIsEmpty) {
    Write_Record(Code("B"), std::string(500, '1'));
    std::fstream f(Font_Path(), std::ios::binary | std::ios::in | std::ios::out);
    f.seekp(font_file::Offset_Of(Code("B")));
    f.write("\xF5\x01", 2);   // 501
    f.close();
    Glyph_Code = Code("B");
    Font_Glyph_Read();
    EXPECT_EQ(Glyph_Record, "");
}

TEST_F(Font_File, EachRecordIsReadOncePerProgramFolder) {
    Write_Record(Code("A"), "1,65:S");
    Glyph_Code = Code("A");
    Font_Glyph_Read();
    Write_Record(Code("A"), "1,4225:W");
    Font_Glyph_Read();
    EXPECT_EQ(Glyph_Record, "1,65:S");

    // Another program folder has its own file.
    const auto other = dir_ / "other";
    std::filesystem::create_directories(other / "temp");
    std::filesystem::copy_file(Font_Path(), other / "temp" / "mf-08");
    basic::Set_App_Dir(other);
    Font_Glyph_Read();
    EXPECT_EQ(Glyph_Record, "1,4225:W");
}

struct Parse_Case {
    const char* name;
    std::string strokes;
    bool expands;
    int stroke_count;
};

std::string Many(int count, const std::string& item, const std::string& between) {
    std::string s;
    for (int i = 0; i < count; ++i) s += (i ? between : "") + item;
    return s;
}

TEST_F(Font_File, StrokeTextSyntaxAndLimits) {
    const Parse_Case cases[] = {
        {"blanks inside numbers", " 65, 1 ,4161:1,4225:W", true, 2},
        {"text after the last colon", "1,65:2,66:S junk", true, 2},
        {"empty point is point 0", "1,:W", true, 1},
        {"thirty strokes", Many(30, "1,2:", "") + "W", true, 30},
        {"thirty-one strokes", Many(31, "1,2:", "") + "W", false, 0},
        {"thirty points", Many(30, "7", ",") + ":W", true, 1},
        {"thirty-one points", Many(31, "7", ",") + ":W", false, 0},
        {"point beyond the lattice", "1,4226:W", false, 0},
        {"negative point", "1,-1:W", false, 0},
        {"huge number", "1,1E30:W", false, 0},
        {"bad point after the last stroke", "1,2:99999", true, 1},
    };
    std::int16_t code = Code("a");
    for (const Parse_Case& c : cases) {
        Write_Record(code, c.strokes);
        Text_Codes[1] = code;
        Work_Idx = 1;
        EXPECT_EQ(Pattern_Parse(), c.expands) << c.name;
        if (c.expands) EXPECT_EQ(Char_Strokes[1], c.stroke_count) << c.name;
        ++code;
    }
    Text_Codes[1] = Code("a");   // the first case: " 65, 1 ,4161:1,4225:W"
    Work_Idx = 1;
    ASSERT_TRUE(Pattern_Parse());
    EXPECT_EQ(Glyph_X[1][1][1], 0);       // " 65" is point 65: column 0, row 65 (the top)
    EXPECT_EQ(Glyph_Y[1][1][1], 0);
    EXPECT_EQ(Glyph_X[1][1][3], 6400);    // 4161: column 64, row 1 (the bottom)
    EXPECT_EQ(Glyph_Y[1][1][3], 6400);
}

using Stroke_Text_Render = Font_Test;

TEST_F(Stroke_Text_Render, BlanksAndWidthMarkersSetTheAdvance) {
    Write_Record(Code("a"), "1,65:S");
    Write_Record(Code("b"), "1,65:W");
    Write_Record(Code("c"), "1,65:");
    const float h = 10000;
    const float f = Cell_Scale(h);
    struct Case {
        const char* text;
        int middle_strokes;
        float third_char_at;   // glyph units from the origin
    };
    const Case cases[] = {
        {"X Y", 0, 6400 + 3200},      // unknown X: the default square, full width
        {"X　Y", 0, 6400 + 6400},
        {"a a", 0, 3200 + 3200},
        {"bcY", 1, 6400 + 6400},      // "W" and no marker both advance a full cell
        {"aaY", 1, 3200 + 3200},
    };
    for (const Case& c : cases) {
        Line_Count[1] = 0;
        Add_Stamp(100000, 200000, 300000, 200000 + h, c.text);
        VText_Render();
        ASSERT_EQ(Text_Len, 3) << c.text;
        EXPECT_EQ(Char_Strokes[2], c.middle_strokes) << c.text;
        EXPECT_NEAR(Min_X(3), 100000 + c.third_char_at * f, 0.5) << c.text;
    }
}

TEST_F(Stroke_Text_Render, DrawsEachStrokeScaledFromTheTopLeftCorner) {
    Write_Record(Code("L"), "65,1,2081:S");   // down the left side, then half-way along the bottom
    const float h = 10000;
    Add_Stamp(100000, 200000, 300000, 200000 + h, "L", 0);
    Draw_Colour = 11;
    VText_Render();
    const float f = Cell_Scale(h);
    const auto segs = Segments();
    ASSERT_EQ(segs.size(), 2u);
    // Origin P4 = (100000, 210000); the cell hangs below it, 6400 f high.
    EXPECT_NEAR(segs[0].x1, 100000, 1);
    EXPECT_NEAR(segs[0].y1, 210000, 1);
    EXPECT_NEAR(segs[0].y2, 210000 + 6400 * f, 1);
    EXPECT_NEAR(segs[1].x2, 100000 + 3200 * f, 1);
    EXPECT_EQ(Segments(11).size(), 2u);
    // A pen width of 0 draws one pixel wide and stays 0 in the drawing: a redraw changes no
    // table the backup and the files are written from. The pen goes back to 1 afterwards.
    EXPECT_EQ(Line_Attr[1][1][5], 0);
    for (const auto& r : Log())
        if (r.kind == platform::Draw_Record::Line) EXPECT_EQ(r.draw_width, 1);
    EXPECT_EQ(Pen_Width, 1);
}

TEST_F(Stroke_Text_Render, PenWidthOfTheElement) {
    Add_Stamp(100000, 200000, 300000, 210000, "X", 3);
    VText_Render();
    ASSERT_FALSE(Segments().empty());
    for (const auto& r : Log())
        if (r.kind == platform::Draw_Record::Line) EXPECT_EQ(r.draw_width, 3);
    EXPECT_EQ(Pen_Width, 1);
    EXPECT_EQ(window->pic9.DrawWidth(), 1);
}

TEST_F(Stroke_Text_Render, RotatesAboutTheOriginByTheBaseline) {
    Write_Record(Code("L"), "65,1:S");
    // Baseline P1 -> P2 pointing down the canvas (+Y): the text turns by a quarter.
    const float h = 10000;
    Add_Text({{100000, 200000}, {100000, 300000}, {90000, 300000}, {100000 - h, 200000}, {100000, 200000}}, 98,
             "L");
    VText_Render();
    EXPECT_NEAR(Angle_Work, Pi / 2, 1e-6);
    const float f = Cell_Scale(h);
    // The stroke ran from the origin down by 6400 f; turned, it runs to the left.
    EXPECT_NEAR(Glyph_X[1][1][1], 100000 - h, 0.5);
    EXPECT_NEAR(Glyph_Y[1][1][1], 200000, 0.5);
    EXPECT_NEAR(Glyph_X[1][1][2], 100000 - h - 6400 * f, 0.5);
    EXPECT_NEAR(Glyph_Y[1][1][2], 200000, 0.5);
}

TEST_F(Stroke_Text_Render, LeadingBlanksDoNotCostTheLastCharacters) {
    Add_Stamp(100000, 200000, 300000, 210000, "   AB  ");
    VText_Render();
    ASSERT_EQ(Text_Len, 2);
    EXPECT_EQ(Text_Codes[1], 'A');
    EXPECT_EQ(Text_Codes[2], 'B');
    EXPECT_EQ(Segments().size(), 2u * 5u);   // two default glyphs of 4 + 1 segments
}

TEST_F(Stroke_Text_Render, CollapsedOrBrokenElementsDrawNothingHarmful) {
    // P1 on P4: every point collapses onto the origin.
    Add_Text({{100000, 200000}, {200000, 200000}, {200000, 200000}, {100000, 200000}, {100000, 200000}}, 98, "X");
    VText_Render();
    for (const auto& s : Segments()) {
        EXPECT_NEAR(s.x1, 100000, 1);
        EXPECT_NEAR(s.y2, 200000, 1);
    }
    // A glyph that cannot be expanded leaves the element undrawn and the pen at 1.
    Clear_Log();
    Write_Record(Code("Q"), "1,9999:W");
    Add_Stamp(100000, 200000, 300000, 210000, "XQ", 4);
    VText_Render();
    EXPECT_TRUE(Segments().empty());
    EXPECT_EQ(Pen_Width, 1);
    // Fewer than four points: no text.
    Add_Text({{1, 1}, {2, 2}, {3, 3}}, 98, "X");
    VText_Render();
    EXPECT_TRUE(Segments().empty());
}

}  // namespace
