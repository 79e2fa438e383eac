/*
 * Checks the canvas drawing routines through their shared registers: each fixture-based test fills
 * registers such as Draw_Colour, Work_X or Radius, calls a routine without arguments, and reads
 * the result. Drawing shows up as records in the log, with coordinates already put through the
 * view transform, while pen, fill and pointer settings are read back from the picture box and its
 * window. Registers keep their values between calls, so the order of the assignments within a test
 * matters.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/basic/paths.h"
#include "render/canvas.h"
#include "render_fixture.h"
#include "support/temp_dir.h"

namespace {

using Canvas = Render_Test;
using platform::Draw_Record;

// The sixteen colours are fixed by value because saved drawings and the other tests refer to them
// by index. In 1 to 6 the halves of blue, green and red follow bits 0, 1 and 2 of the index, so 5
// is red plus blue. The greys 7 and 8 break that pattern: 7 is the lighter one.
TEST(Palette, FixedRgbValues) {
    struct Row {
        int index;
        int r, g, b;
    };
    const Row rows[] = {{0, 0, 0, 0},       {1, 0, 0, 128},     {2, 0, 128, 0},     {3, 0, 128, 128},
                        {4, 128, 0, 0},     {5, 128, 0, 128},   {6, 128, 128, 0},   {7, 192, 192, 192},
                        {8, 128, 128, 128}, {9, 0, 0, 255},     {10, 0, 255, 0},    {11, 0, 255, 255},
                        {12, 255, 0, 0},    {13, 255, 0, 255},  {14, 255, 255, 0},  {15, 255, 255, 255}};
    for (const Row& row : rows)
        EXPECT_EQ(Palette_Colour(row.index), platform::RGB(row.r, row.g, row.b)) << "colour " << row.index;
    // An index outside 0..15 gives -1 instead of wrapping round. The drawing routines are expected
    // to draw nothing for such an index, as the test with colour 16 shows.
    EXPECT_EQ(Palette_Colour(16), -1);
    EXPECT_EQ(Palette_Colour(-1), -1);
}

TEST_F(Canvas, ScaleResetGives792By640UnitsOnTheDesignSize) {
    EXPECT_EQ(Canvas_X2, 792);
    EXPECT_EQ(Canvas_Y2, 640);
    EXPECT_FLOAT_EQ(window->pic9.ScaleWidth(), 792);
    EXPECT_FLOAT_EQ(window->pic9.ScaleHeight(), 640);
}

TEST_F(Canvas, WorkPolylineDrawsOneSegmentPerPairInTheViewTransform) {
    Draw_Colour = 12;
    // The work arrays count from 1, and n points give n - 1 segments. A single point therefore has
    // no pair and must leave the log empty.
    Work_Count = 1;
    Work_X[1] = 0;
    Work_Y[1] = 0;
    Draw_Work_Poly();
    EXPECT_TRUE(Log().empty());

    Work_Count = 3;
    Work_X[2] = 100000;
    Work_Y[2] = 0;
    Work_X[3] = 100000;
    Work_Y[3] = 50000;
    Draw_Work_Poly();
    ASSERT_EQ(Log().size(), 2u);
    const Draw_Record& first = Log()[0];
    EXPECT_EQ(first.color, Palette_Colour(12));
    // The offset is added before the scale is applied, so the offsets are in drawing units. A line
    // record holds x1, y1, x2, y2 in that order.
    EXPECT_FLOAT_EQ(first.coords[0], (0 + View_OffX) * View_Scale);
    EXPECT_FLOAT_EQ(first.coords[2], (100000 + View_OffX) * View_Scale);
    // Index 3 is the y of the segment's far end, here the third work point, which shows that the
    // second segment joins points 2 and 3.
    EXPECT_FLOAT_EQ(Log()[1].coords[3], (50000 + View_OffY) * View_Scale);
}

// Work_Colour 1 forces colour 8 and 2 forces colour 0. The forced colour is written into
// Draw_Colour itself and is not put back afterwards, so later drawing inherits it.
TEST_F(Canvas, WorkColourOverridesTheDrawingColourAndStays) {
    Work_Count = 2;
    Work_X[2] = 1000;
    for (auto [override_value, expected] : {std::pair{1, 8}, std::pair{2, 0}}) {
        Clear_Log();
        Work_Colour = static_cast<std::int16_t>(override_value);
        // Set again on each pass, because the pass before left the forced colour here.
        Draw_Colour = 12;
        Draw_Work_Poly();
        EXPECT_EQ(Draw_Colour, expected);
        ASSERT_EQ(Log().size(), 1u);
        EXPECT_EQ(Log()[0].color, Palette_Colour(expected));
    }
}

TEST_F(Canvas, InvalidColourOrRefusedCoordinatesDrawNothing) {
    // Index 16 has no palette entry, so the circle, the marker and the polyline must each refuse
    // it.
    Draw_Colour = 16;
    Marker_X = 1000;
    Radius = 500;
    Draw_Circle();
    Draw_Marker();
    Work_Count = 2;
    Draw_Work_Poly();
    EXPECT_TRUE(Log().empty());

    Draw_Colour = 15;
    // 3e38 is still a finite float, just below the limit of about 3.4e38. The colour is valid
    // again and Work_Count is still 2, so the coordinates are the sole reason for an empty log.
    Work_X[1] = 3e38f;
    Work_X[2] = 3e38f;
    Draw_Work_Poly();
    EXPECT_TRUE(Log().empty());
}

// A marker of radius 8 keeps that size on the canvas at any zoom, while a circle of radius 10000
// shrinks and grows with View_Scale. The centre goes through the view transform.
TEST_F(Canvas, CircleRadiusScalesWithTheViewMarkerRadiusDoesNot) {
    Draw_Colour = 11;
    Marker_X = 100000;
    Marker_Y = 200000;
    Radius = 8;
    Draw_Marker();
    Radius = 10000;
    Draw_Circle();
    ASSERT_EQ(Log().size(), 2u);
    EXPECT_EQ(Log()[0].kind, Draw_Record::Circle);
    EXPECT_FLOAT_EQ(Log()[0].coords[2], 8);
    EXPECT_FLOAT_EQ(Log()[1].coords[2], 10000 * View_Scale);
    EXPECT_FLOAT_EQ(Log()[1].coords[0], (100000 + View_OffX) * View_Scale);
}

TEST_F(Canvas, PenSettingsReachTheCanvas) {
    Canvas_Xor_Pen();
    EXPECT_EQ(window->pic9.DrawMode(), platform::vbXorPen);
    Canvas_Copy_Pen();
    EXPECT_EQ(window->pic9.DrawMode(), platform::vbCopyPen);
    // Width and colour reach the picture box when the matching call is made, so the register has
    // to be set before it.
    Pen_Width = 3;
    Canvas_Draw_Width();
    EXPECT_EQ(window->pic9.DrawWidth(), 3);
    Canvas_Fill_Solid();
    EXPECT_EQ(window->pic9.FillStyle(), platform::vbFSSolid);
    Draw_Colour = 14;
    Canvas_Fill_Colour();
    EXPECT_EQ(window->pic9.FillColor(), Palette_Colour(14));
    Canvas_Fill_Clear();
    EXPECT_EQ(window->pic9.FillStyle(), platform::vbFSTransparent);
    Cursor_Wait();
    EXPECT_EQ(window->pic9.MousePointer(), platform::vbHourglass);
    Cursor_Default();
    EXPECT_EQ(window->pic9.MousePointer(), platform::vbDefault);
}

TEST_F(Canvas, CursorGoesToTheRoundedScreenPixel) {
    // Both values lie exactly on a half: 100.5 goes to 100 and 201.5 to 202, which is rounding to
    // the even neighbour. Rounding halves up would give 101 for the first.
    Geo_X0 = 100.5f;
    Geo_Y0 = 201.5f;
    Cursor_To_Canvas();
    const platform::Cursor_Point at = platform::GetCursorPos();
    EXPECT_EQ(at.x, 100);
    EXPECT_EQ(at.y, 202);
}

TEST(Canvas_Text, AnsiByteLengthCountsDoubleByteCharacters) {
    // Three Japanese characters at two bytes each plus two Latin letters make 3 * 2 + 2 = 8. This
    // is not the length of the UTF-8 string, where each of the three takes three bytes.
    EXPECT_EQ(Ansi_Byte_Len("日本語ab"), 8);
    EXPECT_EQ(Ansi_Byte_Len(""), 0);
}

}  // namespace

namespace {

TEST_F(Canvas, EllipseAndArcTakeTheirRatioAndAngles) {
    Draw_Colour = 13;
    Marker_X = 0;
    Marker_Y = 0;
    Radius = 10000;
    Scale_V = 0.5f;
    Draw_Ellipse();
    // The negative start angle has to arrive in the record with its sign. In a circle record,
    // index 2 is the radius, 3 and 4 are the start and end angles, and 5 is the height to width
    // ratio.
    Val_A = -1.0f;
    Val_B = 2.0f;
    Draw_Arc();
    ASSERT_EQ(Log().size(), 2u);
    EXPECT_FLOAT_EQ(Log()[0].coords[2], 10000 * View_Scale);
    EXPECT_FLOAT_EQ(Log()[0].coords[5], 0.5f);
    EXPECT_FLOAT_EQ(Log()[1].coords[3], -1.0f);
    EXPECT_FLOAT_EQ(Log()[1].coords[4], 2.0f);
}

TEST_F(Canvas, RectangleIsAClosedFivePointPolyline) {
    Geo_X1 = 0;
    Geo_Y1 = 0;
    Geo_X2 = 1000;
    Geo_Y2 = 2000;
    Draw_Colour = 11;
    Draw_Work_Rect();
    // Five points give four sides, the fifth closing the outline. Point 2 carries Geo_Y2 and point
    // 4 carries Geo_X2, which fixes the direction in which the corners are visited.
    EXPECT_EQ(Work_Count, 5);
    EXPECT_FLOAT_EQ(Work_Y[2], 2000);
    EXPECT_FLOAT_EQ(Work_X[4], 1000);
    EXPECT_EQ(Segments(11).size(), 4u);
}

TEST_F(Canvas, PanCursorLoadsOnlyTheNamedFile) {
    const std::filesystem::path dir = Test_Temp_Dir("render_canvas_cursor");
    // Removes what an earlier run may have left, since the first load below depends on the file
    // being absent.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "temp");
    // The application directory outlives the test, so it is kept here and put back at the end.
    const std::filesystem::path saved = basic::App_Dir();
    basic::Set_App_Dir(dir);
    // Here Draw_Target carries a file name relative to the application directory. The backslash
    // has to be understood as a separator for the file under temp to be found.
    Draw_Target = "temp\\moov.cur";
    Move_Cursor_Load();
    EXPECT_EQ(window->MousePointer(), platform::vbDefault) << "no file: nothing changes";
    const platform::Picture one_pixel = window->pic9.Image();
    ASSERT_TRUE(platform::SavePicture(one_pixel, (dir / "temp" / "moov.cur").string()));
    Move_Cursor_Load();
    EXPECT_EQ(window->MousePointer(), platform::vbCustom);
    Draw_Target = "";
    basic::Set_App_Dir(saved);
    std::filesystem::remove_all(dir);
}

}  // namespace
