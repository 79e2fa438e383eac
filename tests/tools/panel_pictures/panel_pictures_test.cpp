// The pictures the build draws for the toolbar, the parts palette, the marks palette, the
// auto-drafting buttons, the sewing-text buttons and the text panel's buttons, read from the
// program folder and laid over the drafting window as its start-up layout places the boxes:
// sizes, the cell grid where the handlers read a press, and content.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/layout/layout_fixture.h"
#include "app/panel_pictures.h"
#include "core/basic/paths.h"
#include "platform/platform.h"

namespace {

struct Rgb {
    int r, g, b;
};
Rgb Colour(const platform::Picture& p, int x, int y) {
    const long c = p.Pixel(x, y);
    return {static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF)};
}
int Brightness(const Rgb& c) { return (c.r + c.g + c.b) / 3; }

// Pixel spans [first, last] of the cells of a box along one axis, as the box maps a press at
// pixel p to the cell Int(user coordinate).
std::vector<std::pair<int, int>> Cell_Spans(int pixels, const std::function<double(double)>& to_user) {
    std::vector<std::pair<int, int>> spans;
    for (int p = 0; p < pixels; ++p) {
        const int cell = static_cast<int>(to_user(p));
        if (cell == static_cast<int>(spans.size()))
            spans.push_back({p, p});
        else
            spans.back().second = p;
    }
    return spans;
}

class Panel_Pictures : public Layout_Fixture {
protected:
    void SetUp() override {
        Layout_Fixture::SetUp();
        const char* app_dir = std::getenv("DRIMOSA_APP_DIR");
        if (!app_dir) GTEST_SKIP() << "DRIMOSA_APP_DIR is not set";
        app_dir_ = app_dir;
    }

    platform::Picture Load(std::string_view file) const {
        std::string relative(file);
        for (char& c : relative)
            if (c == '\\') c = '/';
        const std::filesystem::path path = app_dir_ / relative;
        EXPECT_TRUE(std::filesystem::exists(path)) << path;
        return platform::LoadPicture(path.string());
    }

    // Each cell of a box of the laid-out window over the picture: its right and bottom edge
    // dark, its top and left edge light, something drawn inside (nothing in the cells `blank`).
    // The picture's columns x rows keys lie over the box's whole grid, each key over the grid
    // cells whose press picks it.
    static void Expect_Grid(const platform::Picture& pic, const platform::PictureBox& box, int columns,
                            int rows, const std::set<int>& blank = {}) {
        const double across = box.ScaleWidth(), down = box.ScaleHeight();
        const int width = static_cast<int>(std::lround(box.X_To_Pixels(across)));
        const int height = static_cast<int>(std::lround(box.Y_To_Pixels(down)));
        const auto xs = Cell_Spans(width, [&](double p) { return box.Pixels_To_X(p) * columns / across; });
        const auto ys = Cell_Spans(height, [&](double p) { return box.Pixels_To_Y(p) * rows / down; });
        ASSERT_EQ(xs.size(), static_cast<std::size_t>(columns));
        ASSERT_EQ(ys.size(), static_cast<std::size_t>(rows));
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column) {
                SCOPED_TRACE("cell " + std::to_string(row * columns + column + 1));
                const auto [x0, x1] = xs[column];
                const auto [y0, y1] = ys[row];
                int left = 0, right = 0, top = 0, bottom = 0;
                for (int y = y0 + 2; y <= y1 - 2; ++y) {
                    left += Brightness(Colour(pic, x0, y));
                    right += Brightness(Colour(pic, x1, y));
                }
                for (int x = x0 + 2; x <= x1 - 2; ++x) {
                    top += Brightness(Colour(pic, x, y0));
                    bottom += Brightness(Colour(pic, x, y1));
                }
                const int down = y1 - y0 - 3, across = x1 - x0 - 3;
                EXPECT_GT(left / down, 225);
                EXPECT_GT(top / across, 225);
                EXPECT_LT(right / down, 160);
                EXPECT_LT(bottom / across, 160);
                int ink = 0;
                for (int y = y0 + 2; y <= y1 - 2; ++y)
                    for (int x = x0 + 2; x <= x1 - 2; ++x) {
                        const Rgb c = Colour(pic, x, y);
                        if (std::abs(c.r - 0xC0) + std::abs(c.g - 0xC0) + std::abs(c.b - 0xC0) > 150) ++ink;
                    }
                if (blank.count(row * columns + column + 1))
                    EXPECT_EQ(ink, 0);
                else
                    EXPECT_GE(ink, 8);
            }
    }

    // The picture over its box on a small and a large screen: exactly the box's grid in size,
    // a raised cell wherever a press picks one. With `as_shown`, the picture the box shows
    // once laid out: the file brought to the box's size where the layout narrows the box.
    void Expect_Laid_Out_Grid(std::string_view file, platform::PictureBox Form2::*box, int columns, int rows,
                              const std::set<int>& blank = {}, bool as_shown = false) {
        if (as_shown) basic::Set_App_Dir(app_dir_.string());
        for (const Screen_Case& screen : {Screens[0], Screens[2]}) {
            SCOPED_TRACE(screen.name);
            class Form2& form = Lay_Out(screen.width, screen.height);
            const platform::Picture drawn = Load(file);
            ASSERT_FALSE(drawn.Empty());
            const platform::Picture pic = as_shown ? (form.*box).Picture() : drawn;
            ASSERT_FALSE(pic.Empty());
            EXPECT_EQ(pic.Width_Pixels(), std::lround((form.*box).X_To_Pixels(columns)));
            EXPECT_EQ(pic.Height_Pixels(), std::lround((form.*box).Y_To_Pixels(rows)));
            Expect_Grid(pic, form.*box, columns, rows, blank);
            platform::Forms::Unload_All();
        }
    }

    std::filesystem::path app_dir_;
};

TEST_F(Panel_Pictures, Toolbar_Cells_Lie_Where_A_Press_Picks_Them) {
    Expect_Laid_Out_Grid(Toolbar_Picture, &Form2::Pic7, 4, 8);
}

TEST_F(Panel_Pictures, Parts_Palette_Rows_Lie_Where_A_Press_Picks_Them) {
    class Form2& form = Lay_Out(1024, 768);
    const platform::Picture pic = Load(Parts_Palette_Picture);
    ASSERT_FALSE(pic.Empty());
    EXPECT_EQ(pic.Width_Pixels(), 78);
    EXPECT_EQ(pic.Height_Pixels(), 210);
    Expect_Grid(pic, form.Pic_Pat, 1, 13);
    // The last cell, close, is the red cross.
    const int top = static_cast<int>(std::ceil(form.Pic_Pat.Y_To_Pixels(12)));
    int red = 0;
    for (int y = top; y < pic.Height_Pixels(); ++y)
        for (int x = 0; x < pic.Width_Pixels(); ++x) {
            const Rgb c = Colour(pic, x, y);
            if (c.r > 200 && c.g < 80 && c.b < 80) ++red;
        }
    EXPECT_GE(red, 20);
}

TEST_F(Panel_Pictures, Sewing_Text_Buttons_Lie_Where_A_Press_Picks_Them) {
    Expect_Laid_Out_Grid(Sewing_Buttons_Picture, &Form2::Pic17, 6, 1);
}

// The palette is narrowed beside the panel column on the small screen, its face with it.
TEST_F(Panel_Pictures, Marks_Palette_Cells_Lie_Where_A_Press_Picks_Them) {
    Expect_Laid_Out_Grid(Marks_Palette_Picture, &Form2::Pic8, 26, 2, {15, 16, 17, 18, 21, 22, 23, 24, 25}, true);
}

TEST_F(Panel_Pictures, Text_Buttons_Lie_Where_A_Press_Picks_Them) {
    Expect_Laid_Out_Grid(Text_Buttons_Picture, &Form2::Pic11, 7, 2);
}

// Every gridded box with a face shows it once its layout has run, the face filling the box's
// inside with one raised key wherever a press picks one, a drawing on each key that does
// something and none on the keys that do nothing.
TEST_F(Panel_Pictures, Grid_Faces_Show_What_Each_Key_Does_In_Their_Layouts) {
    basic::Set_App_Dir(app_dir_.string());
    for (const Grid_Face& face : Grid_Faces) {
        SCOPED_TRACE(std::string(face.control) + " " + std::string(face.file));
        std::set<int> blank;
        for (int key = 1; key <= face.columns * face.rows; ++key)
            if (face.blank & Key_Bit(key)) blank.insert(key);
        for (const Screen_Case& screen : {Screens[0], Screens[2]}) {
            const bool small = screen.height <= Small_Screen_Max_H;
            if (face.layout == (small ? Face_Layout::Large : Face_Layout::Small)) continue;
            SCOPED_TRACE(screen.name);
            class Form2& form = Lay_Out(screen.width, screen.height);
            const auto& box = dynamic_cast<const platform::PictureBox&>(*form.Control_Named(face.control));
            EXPECT_FALSE(box.Picture().Empty()) << "the layout loads no face";
            const platform::Picture pic = Load(face.file);
            ASSERT_FALSE(pic.Empty());
            EXPECT_EQ(pic.Width_Pixels(), std::lround(box.X_To_Pixels(box.ScaleWidth())));
            EXPECT_EQ(pic.Height_Pixels(), std::lround(box.Y_To_Pixels(box.ScaleHeight())));
            Expect_Grid(pic, box, face.columns, face.rows, blank);
            platform::Forms::Unload_All();
        }
    }
}

// The archive selector and the label panel's button pad: a raised key wherever a press picks
// one, the pad's picture following the grid each layout gives it (3 x 2 small, 5 x 1 large).
TEST_F(Panel_Pictures, Selector_And_Label_Pad_Keys_Lie_Where_A_Press_Picks_Them) {
    basic::Set_App_Dir(app_dir_.string());
    Expect_Laid_Out_Grid(Archive_Selector_Picture, &Form2::Pic15, 2, 5);
    for (const Screen_Case& screen : {Screens[0], Screens[2]}) {
        SCOPED_TRACE(screen.name);
        class Form2& form = Lay_Out(screen.width, screen.height);
        form.Product_Label_Show();
        const int columns = static_cast<int>(form.Pic16.ScaleWidth()), rows = static_cast<int>(form.Pic16.ScaleHeight());
        EXPECT_EQ(columns, screen.height <= Small_Screen_Max_H ? 3 : 5);
        const platform::Picture pic = Load(columns > 3 ? Label_Buttons_Wide_Picture : Label_Buttons_Picture);
        ASSERT_FALSE(pic.Empty());
        EXPECT_FALSE(form.Pic16.Picture().Empty()) << "the panel loads no picture";
        Expect_Grid(pic, form.Pic16, columns, rows);
        platform::Forms::Unload_All();
    }
}

TEST_F(Panel_Pictures, Collar_Buttons_Lie_Where_A_Press_Picks_Them) {
    Expect_Laid_Out_Grid(Collar_Buttons_Picture, &Form2::Pic_eri, 6, 1);
}

// Each palette cell shows the colour a press there gives, and the parts box's buttons fill
// their pictures' boxes.
TEST_F(Panel_Pictures, Storage_Box_Palettes_Show_The_Colour_Each_Cell_Gives) {
    struct Case {
        std::string_view file;
        platform::PictureBox Form2::*box;
        int columns, rows;
        std::vector<int> colours;
    };
    const Case cases[] = {
        {"temp\\face_store_colours.bmp", &Form2::Pic_KCol, 13, 1, {9, 10, 11, 12, 13, 14, 15, 2, 3, 4, 5, 6, 8}},
        {Collar_Palette_Picture, &Form2::E_色パレット, 3, 2, {10, 11, 15, 13, 14, 7}},
    };
    class Form2& form = Lay_Out(1024, 768);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file));
        const platform::Picture pic = Load(c.file);
        ASSERT_FALSE(pic.Empty());
        const platform::PictureBox& box = form.*c.box;
        for (std::size_t k = 0; k < c.colours.size(); ++k) {
            const float x = static_cast<float>(k % static_cast<std::size_t>(c.columns)) + 0.5f;
            const float y = static_cast<float>(k / static_cast<std::size_t>(c.columns)) + 0.5f;
            const Rgb got = Colour(pic, static_cast<int>(box.X_To_Pixels(x)), static_cast<int>(box.Y_To_Pixels(y)));
            const long want = platform::QBColor(c.colours[k]);
            EXPECT_EQ(got.r, want & 0xFF) << "cell " << k + 1;
            EXPECT_EQ(got.g, (want >> 8) & 0xFF) << "cell " << k + 1;
            EXPECT_EQ(got.b, (want >> 16) & 0xFF) << "cell " << k + 1;
        }
    }
    for (const Button_Picture& button : Store_Button_Pictures) {
        SCOPED_TRACE(std::string(button.control));
        const auto* image = dynamic_cast<const platform::Image*>(form.Control_Named(button.control));
        ASSERT_NE(image, nullptr);
        const platform::Picture pic = Load(button.file);
        EXPECT_EQ(pic.Width_Pixels(), std::lround(image->Width() / 15));
        EXPECT_EQ(pic.Height_Pixels(), std::lround(image->Height() / 15));
    }
}

// Connected groups of red pixels: the numbered places to click.
int Click_Marks(const platform::Picture& pic) {
    const int w = pic.Width_Pixels(), h = pic.Height_Pixels();
    auto red = [&](int x, int y) {
        const Rgb c = Colour(pic, x, y);
        return c.r > 200 && c.g < 80 && c.b < 80;
    };
    std::set<std::pair<int, int>> seen;
    int groups = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!red(x, y) || seen.count({x, y})) continue;
            ++groups;
            std::vector<std::pair<int, int>> todo{{x, y}};
            seen.insert({x, y});
            while (!todo.empty()) {
                const auto [cx, cy] = todo.back();
                todo.pop_back();
                for (const auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                    const int nx = cx + dx, ny = cy + dy;
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h || !red(nx, ny) || seen.count({nx, ny})) continue;
                    seen.insert({nx, ny});
                    todo.push_back({nx, ny});
                }
            }
        }
    return groups;
}

// Each button's picture fills its button, shows the piece (white) and the line the tool builds
// (cyan), and marks as many places to click as the tool takes.
TEST_F(Panel_Pictures, Auto_Button_Pictures_Fit_Their_Buttons_And_Mark_Each_Click) {
    const std::pair<std::string_view, int> clicks[] = {
        {"ImgBA_0", 2},      {"ImgFAH_0", 2},       {"ImgBAH_02", 2},     {"ImgFAH_02", 2},
        {"ImgB衿1", 2},      {"ImgF衿1", 2},        {"ImgB衿2", 2},       {"ImgF衿2", 2},
        {"Imgフレアー上", 2}, {"Img裾カーブ", 2},    {"Imgフレアー下", 2}, {"Imgパネルライン", 4},
        {"Imgシャツ衿", 3},   {"Imgダーツ", 3},      {"Img袖山", 2},
    };
    class Form2& form = Lay_Out(1024, 768);
    ASSERT_EQ(std::size(clicks), Auto_Button_Pictures.size());
    for (std::size_t k = 0; k < Auto_Button_Pictures.size(); ++k) {
        const Button_Picture& button = Auto_Button_Pictures[k];
        SCOPED_TRACE(std::string(button.control));
        ASSERT_EQ(button.control, clicks[k].first);
        const platform::Picture pic = Load(button.file);
        ASSERT_FALSE(pic.Empty());
        const platform::Control& image = *form.Control_Named(button.control);
        EXPECT_EQ(pic.Width_Pixels() * 15.0f, image.Width());
        EXPECT_EQ(pic.Height_Pixels() * 15.0f, image.Height());
        int white = 0, cyan = 0;
        for (int y = 0; y < pic.Height_Pixels(); ++y)
            for (int x = 0; x < pic.Width_Pixels(); ++x) {
                const Rgb c = Colour(pic, x, y);
                if (c.r > 200 && c.g > 200 && c.b > 200) ++white;
                if (c.r < 80 && c.g > 200 && c.b > 200) ++cyan;
            }
        EXPECT_GE(white, 30);
        EXPECT_GE(cyan, 15);
        EXPECT_EQ(Click_Marks(pic), clicks[k].second);
    }
}

}  // namespace
