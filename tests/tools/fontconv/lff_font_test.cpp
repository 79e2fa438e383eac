// Reading the stroke font source: polylines, copies of other glyphs, arcs.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "tools/fontconv/lff_font.h"

namespace {

using fontconv::Read_Lff;

TEST(Lff_Font, PolylinesCopiesAndComments) {
    std::istringstream in(
        "# Format: LibreCAD Font 1\n"
        "\n"
        "# UTF-8 : 41\n"
        "[0041] A\n"
        "0.00,0.94;2.19,8.75;4.38,0.94\n"
        "0.62,3.44;3.75,3.44\n"
        "\n"
        "[00c0] \xC3\x80\n"
        "C0041\n"
        "1.25,10.00;2.50,9.38\n"
        "\n"
        "[0020]  \n"
        "\n");
    const auto font = Read_Lff(in);
    ASSERT_EQ(font.glyphs.size(), 3u);
    const auto& a = font.glyphs.at(U'A');
    ASSERT_EQ(a.size(), 2u);
    ASSERT_EQ(a[0].size(), 3u);
    EXPECT_DOUBLE_EQ(a[0][1].x, 2.19);
    EXPECT_DOUBLE_EQ(a[0][1].y, 8.75);
    // The copy brings A's lines, besides its own.
    EXPECT_EQ(font.glyphs.at(U'\u00C0').size(), 3u);
    EXPECT_TRUE(font.glyphs.at(U' ').empty());
}

TEST(Lff_Font, ArcsBecomeChordsOnTheCircle) {
    // Bulge 1: half a turn counter-clockwise from (0, 0) to (2, 0), below the chord.
    std::istringstream in("[0030] 0\n0,0;2,0,A1\n\n[0031] 1\n0,0;2,0,A-0.414214\n");
    const auto font = Read_Lff(in);
    const auto& half = font.glyphs.at(U'0').at(0);
    ASSERT_GE(half.size(), 4u);
    for (const auto& p : half) EXPECT_NEAR(std::hypot(p.x - 1, p.y), 1, 1e-9);
    EXPECT_LT(half[half.size() / 2].y, 0);
    EXPECT_DOUBLE_EQ(half.back().x, 2);
    // A quarter turn clockwise (bulge -tan(pi / 8)): above the chord.
    const auto& quarter = font.glyphs.at(U'1').at(0);
    ASSERT_GE(quarter.size(), 3u);
    EXPECT_GT(quarter[1].y, 0);
}

}  // namespace
