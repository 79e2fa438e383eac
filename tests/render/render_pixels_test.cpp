// A small drawing with every kind of line rendered offscreen, checked on the pixels.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "render/line_render.h"
#include "render_fixture.h"

namespace {

class Render_Pixels : public Render_Test {
protected:
    void SetUp() override {
        Render_Test::SetUp();
        window->pic9.Log_Drawing(false);
        window->Move(0, 0, 12000, 10000);
        window->pic9.Move(0, 0, 1935 * 5, 1575 * 5);
        window->Show();
        platform::DoEvents();
        Canvas_Scale_Reset();
        View_Scale = window->pic9.ScaleWidth() / 1300000.0f;
        View_OffX = 50000;
        View_OffY = 50000;
        Arrow_Len = 30000;
        Dash_Step1 = 20000;
        Dash_Step2 = 10000;
    }

    // The fixture drawing: every style, every kind with arrowheads, a curve, a button, an
    // upright text, a fabric frame and end markers. Returns the text line.
    int Add_Fixture_Drawing() {
        Add_Line(1, {{100000, 100000}, {500000, 100000}}, 10);               // solid
        Add_Line(1, {{100000, 150000}, {500000, 150000}}, 11, 0, 2);         // dotted
        Add_Line(1, {{100000, 200000}, {500000, 200000}}, 13, 0, 3);         // chain
        Add_Line(1, {{100000, 250000}, {500000, 250000}}, 6, 0, 4);          // double chain
        for (int kind = 1; kind <= 4; ++kind) {
            const float y = 50000.0f + 50000.0f * static_cast<float>(kind);
            Add_Line(1, {{600000, y}, {900000, y}}, 14, kind);
        }
        Add_Line(1, {{100000, 400000}, {300000, 300000}, {500000, 400000}}, 12, 0, 0, 1);  // curve
        std::vector<Pt> button;
        for (int i = 0; i < 29; ++i) {
            const float a = static_cast<float>(i) * 2 * 3.1415927f / 28;
            button.push_back({700000 + 30000 * std::cos(a), 400000 + 30000 * std::sin(a)});
        }
        Add_Line(1, button, 15, 10);
        const int text = Add_Line(1, {{950000, 300000}, {950000, 330000}}, 15, 98);
        Add_Line(1, {{100000, 500000}, {1100000, 500000}, {1100000, 780000}, {100000, 780000}, {100000, 500000}},
                 15, 11);
        Add_Line(1, {{600000, 450000}, {800000, 450000}}, 9, 0, 0, 0, 1);  // end markers
        return text;
    }

    // Whether a pixel within `reach` pixels of the model point has the palette colour.
    bool Colour_Near(float x, float y, int colour, int reach = 1) const {
        const platform::Picture image = window->pic9.Image();
        const int px = static_cast<int>(std::lround(window->pic9.X_To_Pixels(Canvas_X(x))));
        const int py = static_cast<int>(std::lround(window->pic9.Y_To_Pixels(Canvas_Y(y))));
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx)
                if (image.Pixel(px + dx, py + dy) == Palette_Colour(colour)) return true;
        return false;
    }
    bool Black_Around(float x, float y) const {
        const platform::Picture image = window->pic9.Image();
        const int px = static_cast<int>(std::lround(window->pic9.X_To_Pixels(Canvas_X(x))));
        const int py = static_cast<int>(std::lround(window->pic9.Y_To_Pixels(Canvas_Y(y))));
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (image.Pixel(px + dx, py + dy) != Palette_Colour(0)) return false;
        return true;
    }
};

TEST_F(Render_Pixels, FixtureDrawing) {
    window->pic9.BackColor(Palette_Colour(0));
    const int text = Add_Fixture_Drawing();
    Redraw_All();

    EXPECT_TRUE(Colour_Near(300000, 100000, 10)) << "solid line";
    EXPECT_TRUE(Colour_Near(110000, 150000, 11)) << "first dot";
    EXPECT_TRUE(Black_Around(130000, 150000)) << "gap after the first dot";
    EXPECT_TRUE(Colour_Near(140000, 200000, 13)) << "chain dash";
    EXPECT_TRUE(Black_Around(275000, 200000)) << "gap after the 17-step dash";
    EXPECT_TRUE(Colour_Near(285000, 200000, 13)) << "chain dot";
    EXPECT_TRUE(Colour_Near(140000, 250000, 6)) << "double chain dash";

    // Arrowheads: wings 30,000 long at 15 degrees behind each head.
    const float back = 28000, side = 28000 * std::tan(15 / 57.295776f);
    EXPECT_TRUE(Colour_Near(600000 + back, 100000 - side, 14)) << "kind 1 head at the start";
    EXPECT_FALSE(Colour_Near(900000 - back, 100000 - side, 14)) << "kind 1 has no head at the end";
    EXPECT_TRUE(Colour_Near(600000 + back, 150000 + side, 14)) << "kind 2 start";
    EXPECT_TRUE(Colour_Near(900000 - back, 150000 + side, 14)) << "kind 2 end";
    EXPECT_FALSE(Colour_Near(600000 + back, 200000 - side, 14)) << "kind 3 has no start head";
    EXPECT_TRUE(Colour_Near(900000 - back, 200000 - side, 14)) << "kind 3 end";
    EXPECT_TRUE(Colour_Near(600000 - back, 250000 - side, 14)) << "kind 4 start turned back";
    EXPECT_TRUE(Colour_Near(900000 + back, 250000 + side, 14)) << "kind 4 end turned back";

    EXPECT_TRUE(Colour_Near(300000, 300000, 12)) << "the curve passes through its middle point";
    EXPECT_FALSE(Colour_Near(300000, 350000, 12)) << "not along the control polygon";
    EXPECT_TRUE(Colour_Near(730000, 400000, 15)) << "button circle";
    EXPECT_TRUE(Colour_Near(700000, 400000, 15)) << "button cross";
    EXPECT_EQ(Line_Attr[1][text][2], 98) << "an upright text element stays a text";

    EXPECT_TRUE(Colour_Near(300000, 485000, 8)) << "10 cm tick";
    EXPECT_TRUE(Colour_Near(600000, 465000, 15)) << "50 cm mark";
    EXPECT_TRUE(Colour_Near(100000, 640000, 15)) << "metre line across the frame";
    EXPECT_TRUE(Colour_Near(1100000, 640000, 15)) << "frame";
    EXPECT_TRUE(Colour_Near(600000, 450000, 11)) << "end marker";
    EXPECT_TRUE(Colour_Near(0, 400000, 9)) << "paper frame";
    EXPECT_TRUE(Colour_Near(100000, -30000, 9)) << "calibration comb";
}

}  // namespace

namespace {

// The whole canvas at widths 1 to 3, near and far (where most curve segments shrink to a
// pixel), with XOR previews drawn over the redraw. The expected hashes are the pixels of the
// renderer that drew every segment on its own, with no curve kept between redraws; the copy
// pen's 2- and 3-pixel lines are the rasterizer's own rows, which wide_pen_test holds to the
// painter's stroke within a pixel. The end markers' centres lie on the nearest eighth of a
// pixel, each marker the painter's circle there (ellipse_pixels_test holds them to it).
struct Golden_Case {
    int width;
    float zoom;
    std::uint64_t hash;
};

class Render_Golden : public Render_Pixels, public ::testing::WithParamInterface<Golden_Case> {
protected:
    // FNV-1a over the colour of every pixel, row by row.
    std::uint64_t Canvas_Hash() const {
        const platform::Picture image = window->pic9.Image();
        std::uint64_t h = 14695981039346656037ull;
        for (int y = 0; y < image.Height_Pixels(); ++y)
            for (int x = 0; x < image.Width_Pixels(); ++x) {
                h ^= static_cast<std::uint64_t>(image.Pixel(x, y));
                h *= 1099511628211ull;
            }
        return h;
    }
};

TEST_P(Render_Golden, CanvasMatchesTheSegmentBySegmentRenderer) {
    const Golden_Case c = GetParam();
    window->pic9.BackColor(Palette_Colour(0));
    Add_Fixture_Drawing();
    std::vector<Pt> wave, close;
    for (int p = 0; p < Point_Capacity; ++p) {
        const float x = 100000.0f + static_cast<float>(p) * 30000.0f;
        wave.push_back({x, 650000 + 40000 * std::sin(static_cast<float>(p) * 0.7f)});
        close.push_back({x, 720000 + 300 * std::cos(static_cast<float>(p) * 1.3f)});
    }
    const int curve = Add_Line(1, wave, 11, 0, 0, 1);
    Add_Line(1, close, 13, 2, 0, 1);                                                  // arrowheads
    Add_Line(1, {{150000, 330000}, {250000, 380000}, {350000, 330000}}, 14, 0, 2, 1);  // dotted curve
    Add_Line(1, {{150000, 430000}, {150000, 430000}, {350000, 460000}}, 10, 0, 0, 1);  // no spline
    for (int line = 1; line <= Line_Count[1]; ++line) Line_Attr[1][line][5] = static_cast<std::int16_t>(c.width);
    View_Scale *= c.zoom;
    auto draw = [&] {
        Pen_Width = 1;
        Canvas_Draw_Width();
        Sel_Count = 1;
        Sel_List[1] = static_cast<std::int16_t>(curve);
        Redraw_All();

        Canvas_Xor_Pen();
        Pen_Width = static_cast<std::int16_t>(c.width);
        Canvas_Draw_Width();
        Draw_Colour = 14;
        Aux_Count[1] = 3;
        Aux_Count[2] = 4;
        for (int p = 1; p <= 4; ++p) {
            Aux_X[1][p] = Aux_X[2][p] = 200000.0f * static_cast<float>(p);
            Aux_Y[1][p] = 600000.0f - 50000.0f * static_cast<float>(p % 2);
            Aux_Y[2][p] = 550000.0f + 30000.0f * static_cast<float>(p % 2);
        }
        Piece_Attr[2][3] = 1;
        Sel_Count = 2;
        Disp_Work_Lines();
        Draw_Work_Segment(100000, 120000, 800000, 700000);
        Draw_Work_Segment(100000, 120000, 800000, 700000);
        Draw_Work_Segment(120000, 700000, 900000, 90000);
        Cur_Line = static_cast<std::int16_t>(curve);
        Draw_Line();
        Canvas_Copy_Pen();
    };
    // Drawn the first time, then again, with every curve and marker kept from before, then
    // a third time, with the markers' pixels kept.
    for (int time = 1; time <= 3; ++time) {
        SCOPED_TRACE(testing::Message() << "drawing " << time);
        draw();
        EXPECT_EQ(Canvas_Hash(), c.hash);
    }
}

INSTANTIATE_TEST_SUITE_P(Widths, Render_Golden,
                         ::testing::Values(Golden_Case{1, 1.0f, 16169367053762764455ull},
                                           Golden_Case{2, 1.0f, 11824318796923718123ull},
                                           Golden_Case{3, 1.0f, 328705582497480069ull},
                                           Golden_Case{1, 0.08f, 7252468353328534133ull},
                                           Golden_Case{2, 0.08f, 3779436817912051419ull},
                                           Golden_Case{3, 0.08f, 7900326073786154744ull}));

}  // namespace
