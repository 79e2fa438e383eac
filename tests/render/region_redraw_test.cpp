// The redraw of only the region a change of the tables touched (Redraw_Changed) against the
// redraw of everything: after every step of a long generated run of changes, the two leave the
// same pixels on the canvas and the same tables, whatever the lines changed and whatever was
// drawn on the canvas between the redraws.
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "render/line_render.h"
#include "render_fixture.h"
#include "support/canvas_pixels.h"

namespace {

// Every value of each attribute slot the line renderer tells apart, with one past each end.
constexpr int Colours[] = {0, 1, 2, 6, 8, 11, 12, 13, 14, 15, 16, 17};
constexpr int Styles[] = {0, 1, 2, 3, 4, 5, 6};
constexpr int Kinds[] = {0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 98, 99};
constexpr int Marks[] = {0, 1, 2, 3};
constexpr int Widths[] = {0, 1, 2, 3, 4, 6};

struct Region_Redraw : Render_Test {
    void SetUp() override {
        Render_Test::SetUp();
        // A canvas of 480 x 360 pixels over the whole paper.
        window->pic9.Move(0, 0, 480 * 15, 360 * 15);
        Canvas_Scale_Reset();
        window->pic9.Log_Drawing(false);
        window->pic9.BackColor(Palette_Colour(0));
        View_Scale = 0.00065f;
    }

    std::vector<Pt> Points(int kind) {
        const int n = kind == 9 || kind == 10 ? 16 + static_cast<int>(random() % 4)
                      : kind == 11          ? 4
                                            : 1 + static_cast<int>(random() % Point_Capacity);
        std::vector<Pt> pts(static_cast<std::size_t>(n));
        // Mostly small lines here and there, now and then one across the paper.
        const bool long_line = random() % 8 == 0;
        const float span = long_line ? 1100000.0f : 90000.0f;
        const float x0 = static_cast<float>(random() % 1100000), y0 = static_cast<float>(random() % 800000);
        for (auto& p : pts) {
            p.x = long_line ? static_cast<float>(random() % 1150000) : x0 + static_cast<float>(random() % 1000) * span / 1000;
            p.y = long_line ? static_cast<float>(random() % 800000) : y0 + static_cast<float>(random() % 1000) * span / 1000;
        }
        if (kind == 11) {
            // A fabric frame: along x, its far side up.
            const float w = 200000 + static_cast<float>(random() % 600000), h = 150000;
            pts = {{x0, y0}, {x0 + w, y0}, {x0 + w, y0 + h}, {x0, y0 + h}};
        }
        // Texts stand upright (their last point above the first) or, now and then, do not.
        if ((kind == 98 || kind == 99) && random() % 4 != 0) pts.back().x = pts.front().x;
        return pts;
    }

    template <std::size_t N>
    int Pick(const int (&values)[N]) {
        return values[random() % N];
    }

    void Fill_Line(int layer, int line) {
        const int kind = Pick(Kinds);
        const std::vector<Pt> pts = Points(kind);
        Line_Npts[layer][line] = static_cast<std::int16_t>(pts.size());
        for (std::size_t i = 0; i < pts.size(); ++i) {
            Line_X[layer][line][i + 1] = pts[i].x;
            Line_Y[layer][line][i + 1] = pts[i].y;
        }
        auto& a = Line_Attr[layer][line];
        a[0] = static_cast<std::int16_t>(Pick(Colours));
        a[1] = static_cast<std::int16_t>(Pick(Styles));
        a[2] = static_cast<std::int16_t>(kind);
        a[3] = static_cast<std::int16_t>(random() % 3 == 0);
        a[4] = static_cast<std::int16_t>(Pick(Marks));
        a[5] = static_cast<std::int16_t>(Pick(Widths));
        a[6] = 0;
        Line_Group[layer][line] = static_cast<float>(random() % 100000);
        std::string name = random() % 2 ? "AB12" : "寸法 9";
        name.resize(Line_Name_Width, ' ');
        Line_Name[layer][line] = name;
    }

    void Insert_Line(int layer, int at) {
        for (int line = Line_Count[layer]; line >= at; --line) Move_Line(layer, line, line + 1);
        ++Line_Count[layer];
        Fill_Line(layer, at);
    }

    void Remove_Line(int layer, int at) {
        for (int line = at; line < Line_Count[layer]; ++line) Move_Line(layer, line + 1, line);
        --Line_Count[layer];
    }

    static void Move_Line(int layer, int from, int to) {
        Line_Npts[layer][to] = Line_Npts[layer][from];
        std::memcpy(Line_X[layer][to], Line_X[layer][from], sizeof Line_X[layer][to]);
        std::memcpy(Line_Y[layer][to], Line_Y[layer][from], sizeof Line_Y[layer][to]);
        std::memcpy(Line_Attr[layer][to], Line_Attr[layer][from], sizeof Line_Attr[layer][to]);
        Line_Group[layer][to] = Line_Group[layer][from];
        Line_Name[layer][to] = Line_Name[layer][from];
    }

    // The lines' tables.
    static std::string Tables() {
        std::string out;
        for (int layer = 1; layer <= 2; ++layer)
            for (int line = 1; line <= Line_Count[layer]; ++line) {
                out.append(reinterpret_cast<const char*>(Line_Attr[layer][line]), sizeof Line_Attr[layer][line]);
                out.append(reinterpret_cast<const char*>(&Line_Group[layer][line]), sizeof(float));
                out += Line_Name[layer][line];
            }
        return out;
    }

    // Something drawn on the canvas between the redraws, as the commands draw: a line drawn
    // on its own or erased, a rubber band shown and taken away, a highlight.
    void Draw_Between() {
        const int layer = 1 + static_cast<int>(random() % 2);
        const bool any = Line_Count[layer] > 0;
        Cur_Layer = static_cast<std::int16_t>(layer);
        if (any) Cur_Line = static_cast<std::int16_t>(1 + random() % Line_Count[layer]);
        switch (random() % 5) {
            case 0:
                if (any) Draw_Line();
                break;
            case 1:
                if (any) Erase_Line();
                break;
            case 2: {
                const std::vector<Pt> band = Points(0);
                Canvas_Xor_Pen();
                Draw_Colour = 14;
                for (int twice = 0; twice < 2; ++twice)
                    Draw_Work_Segment(band.front().x, band.front().y, band.back().x, band.back().y);
                Canvas_Copy_Pen();
                break;
            }
            case 3:
                if (any) Draw_Line_Hilite();
                break;
            default:
                break;
        }
        Cur_Layer = 1;
    }

    // One change of the tables, as a step back or forward makes it.
    void Change() {
        const int layer = Layer_Count == 2 && random() % 3 == 0 ? 2 : 1;
        const int count = Line_Count[layer];
        const int steps = random() % 6 == 0 ? 1 + static_cast<int>(random() % 4) : 1;
        for (int s = 0; s < steps; ++s) {
            switch (random() % 7) {
                case 0:
                case 1:
                    // A drawing of some eighty lines at most: the lines drawn last, taken back.
                    if (Line_Count[layer] < 60)
                        Insert_Line(layer, Line_Count[layer] + 1);
                    else
                        Remove_Line(layer, Line_Count[layer]);
                    break;
                case 2:
                    if (count < Line_Capacity) Insert_Line(layer, 1 + static_cast<int>(random() % (Line_Count[layer] + 1)));
                    break;
                case 3:
                    if (Line_Count[layer] > 0) Remove_Line(layer, 1 + static_cast<int>(random() % Line_Count[layer]));
                    break;
                case 4:
                    if (Line_Count[layer] > 0) Fill_Line(layer, 1 + static_cast<int>(random() % Line_Count[layer]));
                    break;
                case 5:
                    if (Line_Count[layer] > 0) {
                        // One point moved a little.
                        const int line = 1 + static_cast<int>(random() % Line_Count[layer]);
                        const int p = 1 + static_cast<int>(random() % std::max<int>(Line_Npts[layer][line], 1));
                        Line_X[layer][line][p] += static_cast<float>(random() % 20000) - 10000;
                    }
                    break;
                default:
                    break;   // nothing changed
            }
        }
    }

    // The canvas's pixels and the tables, in one text.
    std::string Shown() {
        const std::vector<long> pixels = Canvas_Pixels(window->pic9);
        return std::string(reinterpret_cast<const char*>(pixels.data()), pixels.size() * sizeof(long)) + Tables();
    }

    // Generated command ends as the step keys make them, each from a full redraw: something
    // drawn between, the command's end (now and then with a rubber band's segment), then mostly a
    // step, a change of the tables and the redraw of what changed, now and then no step at all.
    // With `left`, the command's end is left to the step (Command_End_Deferred). What was shown
    // after each end; `stepped` counts the steps.
    std::vector<std::string> Command_Ends(bool left, int& stepped) {
        random.seed(20261215);
        Layer_Count = 2;
        Item_Npts[2][1] = 2;
        for (int line = 0; line < 50; ++line) Insert_Line(1, Line_Count[1] + 1);
        for (int line = 0; line < 20; ++line) Insert_Line(2, Line_Count[2] + 1);
        std::vector<std::string> shown;
        stepped = 0;
        for (int end = 0; end < 120; ++end) {
            Redraw_All();
            Draw_Between();
            const bool band = random() % 3 == 0;
            const std::vector<Pt> segment = Points(0);
            const Band_Segment between{segment.front().x, segment.front().y, segment.back().x, segment.back().y};
            const bool step = random() % 3 != 0;
            {
                std::optional<Command_End_Deferred> deferred;
                if (left) deferred.emplace();
                Command_End_Redraw(band ? &between : nullptr);
                if (step) {
                    ++stepped;
                    Change();
                    if (!Redraw_Changed()) Redraw_All();
                }
            }
            shown.push_back(Shown());
        }
        return shown;
    }

    std::mt19937 random{20261214};
};

TEST_F(Region_Redraw, LeavesThePixelsAndTablesTheWholeRedrawLeaves) {
    Layer_Count = 2;
    Item_Npts[2][1] = 2;
    for (int line = 0; line < 50; ++line) Insert_Line(1, Line_Count[1] + 1);
    for (int line = 0; line < 20; ++line) Insert_Line(2, Line_Count[2] + 1);
    Redraw_All();
    int regions = 0;
    constexpr int Steps = 400;
    for (int step = 0; step < Steps; ++step) {
        Draw_Between();
        Change();
        if (!Redraw_Changed()) {
            Redraw_All();
            continue;
        }
        ++regions;
        const std::vector<long> region_pixels = Canvas_Pixels(window->pic9);
        const std::string region_tables = Tables();
        Redraw_All();
        ASSERT_EQ(Tables(), region_tables) << "step " << step;
        const std::vector<long> whole_pixels = Canvas_Pixels(window->pic9);
        ASSERT_EQ(region_pixels.size(), whole_pixels.size());
        std::size_t differ = 0, first = 0;
        for (std::size_t i = 0; i < whole_pixels.size(); ++i)
            if (region_pixels[i] != whole_pixels[i] && differ++ == 0) first = i;
        const auto width = static_cast<std::size_t>(window->pic9.Pixel_Width());
        ASSERT_EQ(differ, 0u) << "step " << step << ", first at x " << first % width << " y " << first / width;
    }
    // Most steps are drawn by region: the comparison is not an empty one.
    EXPECT_GT(regions, Steps / 2);
}

// A step back or forward ends the running command first. Its end left to the step's redraw
// leaves the pixels and tables that the end redrawn at once and then the step leave, and so does
// an end that no step follows, redrawn when the step keys' handling ends.
TEST_F(Region_Redraw, CommandEndLeftToTheStepLeavesWhatTheEndAtOnceLeaves) {
    int stepped = 0;
    const std::vector<std::string> at_once = Command_Ends(false, stepped);
    TearDown();
    SetUp();
    int stepped_left = 0;
    const std::vector<std::string> left = Command_Ends(true, stepped_left);
    ASSERT_EQ(left.size(), at_once.size());
    for (std::size_t end = 0; end < left.size(); ++end) ASSERT_TRUE(left[end] == at_once[end]) << "end " << end;
    // Both ways are taken, each many times.
    EXPECT_EQ(stepped_left, stepped);
    EXPECT_GT(stepped, 50);
    EXPECT_GT(static_cast<int>(left.size()) - stepped, 20);
}

}  // namespace
