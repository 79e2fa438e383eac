// Glyphs of the stroke font source turned into stroke texts: joining, limits, and a
// comparison of real glyphs, drawn back through the program's own glyph expansion, with their
// source at low resolution.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>

#include "app/menus.h"
#include "core/basic/paths.h"
#include "core/basic/shared_state.h"
#include "core/model/registers.h"
#include "render/font.h"
#include "render/font_file.h"
#include "tools/fontconv/font_writer.h"
#include "tools/fontconv/stroke_glyph.h"
#include "support/temp_dir.h"

namespace {

using namespace fontconv;

TEST(Stroke_Glyph, SegmentsJoinIntoPenStrokes) {
    struct Case {
        const char* name;
        std::vector<Polyline> lines;
        std::size_t strokes;
        std::size_t points;   // of the first stroke
    };
    const Case cases[] = {
        {"square drawn as four segments in any order",
         {{{0, 0}, {5, 0}}, {{5, 5}, {0, 5}}, {{5, 0}, {5, 5}}, {{0, 5}, {0, 0}}}, 1, 5},
        {"a T needs two strokes", {{{0, 5}, {5, 5}}, {{2.5, 5}, {2.5, 0}}, {{5, 5}, {10, 5}}}, 2, 2},
        {"straight runs lose their middle points", {{{0, 0}, {2.5, 0}}, {{2.5, 0}, {5, 0}}, {{5, 0}, {10, 0}}}, 1, 2},
        {"a segment drawn twice counts once", {{{0, 0}, {5, 5}}, {{5, 5}, {0, 0}}}, 1, 2},
        {"ends that meet after rounding", {{{0, 0}, {5, 0}}, {{5.05, 0.04}, {5, 5}}}, 1, 3},
    };
    for (const Case& c : cases) {
        const auto strokes = Join_Strokes(Quantise(c.lines));
        ASSERT_EQ(strokes.size(), c.strokes) << c.name;
        EXPECT_EQ(strokes[0].size(), c.points) << c.name;
    }
    // The lattice: 10 font units across the 64 steps, rows counted from the bottom.
    const auto square = Quantise({{{0, 0}, {10, 10}}});
    EXPECT_EQ(square[0][0], (Lattice_Pt{0, 1}));
    EXPECT_EQ(square[0][1], (Lattice_Pt{64, 65}));
    EXPECT_EQ(Stroke_Text(square, true), "1,4225:W");
    EXPECT_EQ(Stroke_Text(square, false), "1,4225:S");
}

bool Within_Limits(const std::vector<Stroke>& strokes, bool full_width) {
    if (strokes.size() > static_cast<std::size_t>(font_file::Max_Strokes)) return false;
    for (const Stroke& s : strokes)
        if (s.size() > static_cast<std::size_t>(font_file::Max_Points)) return false;
    return Stroke_Text(strokes, full_width).size() <= static_cast<std::size_t>(font_file::Text_Max);
}

TEST(Stroke_Glyph, GlyphsThatDoNotFitAreSimplified) {
    // A circle of 200 points: too many points for one stroke and too many bytes.
    std::vector<Polyline> circle(1);
    for (int i = 0; i <= 200; ++i) {
        const double a = 2 * std::acos(-1.0) * i / 200;
        circle[0].push_back({5 + 4.5 * std::cos(a), 5 + 4.5 * std::sin(a)});
    }
    // Forty short dashes: too many strokes.
    std::vector<Polyline> dashes;
    for (int i = 0; i < 40; ++i) {
        const double y = 0.2 + i * 0.24;
        dashes.push_back({{1, y}, {9, y}});
    }
    // A scribble of 150 points that no simplification makes short enough without drops.
    std::vector<Polyline> scribble;
    for (int i = 0; i < 75; ++i)
        scribble.push_back({{(i % 9) * 1.1, (i / 9) * 1.1}, {(i % 9) * 1.1 + 0.3, (i / 9) * 1.1 + 0.5}});
    for (const auto* glyph : {&circle, &dashes, &scribble}) {
        const auto joined = Join_Strokes(Quantise(*glyph));
        EXPECT_FALSE(Within_Limits(joined, true));
        const auto fitted = Fit_Limits(joined, true);
        EXPECT_TRUE(Within_Limits(fitted, true));
        EXPECT_GE(fitted.size(), 1u);
    }
    // The circle keeps its shape: every point stays near the radius.
    for (const Stroke& s : Fit_Limits(Join_Strokes(Quantise(circle)), true))
        for (const Lattice_Pt& p : s) EXPECT_NEAR(std::hypot(p.col - 32, p.row - 1 - 32), 28.8, 1.5);
}

// ---- real glyphs against their source ----

constexpr int Cells = 16;   // low resolution: 16 x 16 cells of 400 glyph units
using Grid = std::array<std::array<bool, Cells>, Cells>;

// Marks the cells a segment (glyph units, Y down) passes through.
void Mark(Grid& grid, double x1, double y1, double x2, double y2) {
    const int steps = static_cast<int>(std::hypot(x2 - x1, y2 - y1) / 25) + 1;
    for (int i = 0; i <= steps; ++i) {
        const double x = x1 + (x2 - x1) * i / steps, y = y1 + (y2 - y1) * i / steps;
        const int col = std::clamp(static_cast<int>(x / 400), 0, Cells - 1);
        const int row = std::clamp(static_cast<int>(y / 400), 0, Cells - 1);
        grid[row][col] = true;
    }
}

Grid Source_Grid(const std::vector<Polyline>& lines) {
    Grid grid{};
    const double unit = 6400 / Font_Cell;
    for (const Polyline& line : lines)
        for (std::size_t i = 1; i < line.size(); ++i)
            Mark(grid, line[i - 1].x * unit, 6400 - line[i - 1].y * unit, line[i].x * unit, 6400 - line[i].y * unit);
    return grid;
}

// The expanded glyph of character 1 of the glyph buffer.
Grid Expanded_Grid() {
    Grid grid{};
    for (int s = 1; s <= Char_Strokes[1]; ++s)
        for (int p = 2; p <= Stroke_Npts[1][s]; ++p)
            Mark(grid, Glyph_X[1][s][p - 1], Glyph_Y[1][s][p - 1], Glyph_X[1][s][p], Glyph_Y[1][s][p]);
    return grid;
}

// Share of a's marked cells that have a marked cell of b at most one cell away.
double Coverage(const Grid& a, const Grid& b) {
    int marked = 0, near = 0;
    for (int r = 0; r < Cells; ++r) {
        for (int c = 0; c < Cells; ++c) {
            if (!a[r][c]) continue;
            ++marked;
            bool found = false;
            for (int dr = -1; dr <= 1 && !found; ++dr)
                for (int dc = -1; dc <= 1 && !found; ++dc) {
                    const int rr = r + dr, cc = c + dc;
                    found = rr >= 0 && rr < Cells && cc >= 0 && cc < Cells && b[rr][cc];
                }
            near += found ? 1 : 0;
        }
    }
    return marked == 0 ? 1.0 : static_cast<double>(near) / marked;
}

// Cells marked in both over cells marked in either.
double Overlap(const Grid& a, const Grid& b) {
    int both = 0, either = 0;
    for (int r = 0; r < Cells; ++r)
        for (int c = 0; c < Cells; ++c) {
            both += a[r][c] && b[r][c] ? 1 : 0;
            either += a[r][c] || b[r][c] ? 1 : 0;
        }
    return either == 0 ? 1.0 : static_cast<double>(both) / either;
}

class Real_Glyphs : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::ifstream in(DRIMOSA_KST32B);
        ASSERT_TRUE(in) << DRIMOSA_KST32B << " is missing (Debian package librecad-data)";
        font_ = new Lff_Font(Read_Lff(in));
    }
    static void TearDownTestSuite() {
        delete font_;
        font_ = nullptr;
    }
    void SetUp() override {
        basic::Reset_Shared_State();
        dir_ = Test_Temp_Dir("drimosa_fontconv_real_glyphs");
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_ / "temp");
        basic::Set_App_Dir(dir_);
        Lattice_Build();
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // Converts the characters, writes them as a font file and expands each through the
    // program's glyph reader; returns the stroke texts.
    std::map<char32_t, std::string> Convert(const std::vector<char32_t>& characters) {
        std::map<std::int16_t, std::string> records;
        std::map<char32_t, std::string> texts;
        for (const char32_t ch : characters) {
            Char_Code code;
            EXPECT_TRUE(Code_Of(ch, code));
            texts[ch] = records[code.code] = Glyph_Text(font_->glyphs.at(ch), !code.half_width);
        }
        std::ofstream(dir_ / "temp" / "mf-08", std::ios::binary) << Font_File_Bytes(records);
        return texts;
    }
    void Expand(char32_t ch) {
        Char_Code code;
        ASSERT_TRUE(Code_Of(ch, code));
        Text_Codes[1] = code.code;
        Work_Idx = 1;
        ASSERT_TRUE(Pattern_Parse());
    }

    static Lff_Font* font_;
    std::filesystem::path dir_;
};
Lff_Font* Real_Glyphs::font_ = nullptr;

TEST_F(Real_Glyphs, ComeOutWithinTheLimitsAndLookLikeTheirSource) {
    struct Case {
        char32_t ch;
        const char* name;
        char width;
    };
    const Case cases[] = {
        {U'A', "A", 'S'},   {U'g', "g", 'S'},     {U'&', "&", 'S'},         {U'\u3042', "あ", 'W'},
        {U'\u30A2', "ア", 'W'}, {U'\uFF71', "half-width ｱ", 'S'}, {U'\u6F22', "漢", 'W'},
        {U'\u9B31', "鬱", 'W'}, {U'\u3005', "々", 'W'},
    };
    std::vector<char32_t> characters;
    for (const Case& c : cases) characters.push_back(c.ch);
    const auto texts = Convert(characters);
    for (const Case& c : cases) {
        const std::string& text = texts.at(c.ch);
        EXPECT_LE(text.size(), 500u) << c.name;
        EXPECT_EQ(text.back(), c.width) << c.name;
        Expand(c.ch);
        EXPECT_EQ(Glyph_Record, text) << c.name;
        EXPECT_GE(Char_Strokes[1], 1) << c.name;
        EXPECT_LE(Char_Strokes[1], 30) << c.name;
        const Grid source = Source_Grid(font_->glyphs.at(c.ch));
        const Grid drawn = Expanded_Grid();
        EXPECT_GE(Coverage(source, drawn), 0.97) << c.name << ": source strokes missing";
        EXPECT_GE(Coverage(drawn, source), 0.97) << c.name << ": strokes the source does not have";
        EXPECT_GE(Overlap(source, drawn), 0.75) << c.name;
    }
    // The comparison tells glyphs apart.
    Expand(U'\u6F22');
    EXPECT_LT(Overlap(Source_Grid(font_->glyphs.at(U'\u9B31')), Expanded_Grid()), 0.5);
    Expand(U'A');
    EXPECT_LT(Overlap(Source_Grid(font_->glyphs.at(U'g')), Expanded_Grid()), 0.5);
}

}  // namespace
