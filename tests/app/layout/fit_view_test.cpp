// The calibration rows the program folder ships: at each common screen size, both fits of the
// whole drawing land inside the part of the canvas that the laid-out window leaves free.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/calibration.h"
#include "app/options.h"
#include "app/run_state.h"
#include "core/basic/paths.h"
#include "core/model/tables.h"
#include "layout/layout_fixture.h"
#include "render/canvas.h"
#include "render/view.h"
#include "support/temp_dir.h"

namespace {

// A maximised window loses up to this many pixels at the bottom to its title bar and a task bar.
constexpr float Window_Bars = 64;

struct Box {
    float left, top, right, bottom;
};

class FitView : public Layout_Fixture {
protected:
    void SetUp() override {
        Layout_Fixture::SetUp();
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        dir_ = Test_Temp_Dir("drimosa_fit_view_" + std::string(info->name()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_ / "temp");
        basic::Set_App_Dir(dir_);
        ASSERT_TRUE(Calibration_Common_Rows_Save());
    }
    void TearDown() override {
        Layout_Fixture::TearDown();
        std::filesystem::remove_all(dir_);
    }

    // Start-up's order: calibration, canvas unit at the design size, settings, layout; the
    // view strip on, so that it takes its room at the top in both layouts.
    class Form2& Start(int width, int height) {
        Options[34] = "1";
        class Form2& form = Prepare(width, height);
        Calibration_Load();
        Canvas_Scale_Reset();
        Win_Aspect = form.Width() / form.Height();
        Settings_Apply();
        if (Small_Screen())
            Layout_Small();
        else
            Layout_Large();
        return form;
    }

    // Left of the panel column, below the guidance line and the view strip, above the bars.
    static Box Free_Canvas(class Form2& form) {
        const float units = form.pic9.ScaleWidth() / (form.pic9.Width() / 15);
        const float top = std::max(form.info.Top() + form.info.Height(), form.Frm画面戻る.Height());
        return {0, top * units, form.Frm基地.Left() * units, (form.Height() / 15 - Window_Bars) * units};
    }

    static Box On_Canvas(float x1, float y1, float x2, float y2) {
        return {(x1 + View_OffX) * View_Scale, (y1 + View_OffY) * View_Scale,
                (x2 + View_OffX) * View_Scale, (y2 + View_OffY) * View_Scale};
    }

    static void Expect_Inside(const Box& box, const Box& free, float least_used) {
        EXPECT_GE(box.left, free.left);
        EXPECT_GE(box.top, free.top);
        EXPECT_LE(box.right, free.right);
        EXPECT_LE(box.bottom, free.bottom);
        // The fit uses the room it has: much of the free width or height.
        const float used = std::max((box.right - box.left) / (free.right - free.left),
                                    (box.bottom - box.top) / (free.bottom - free.top));
        EXPECT_GT(used, least_used);
    }

    std::filesystem::path dir_;
};

TEST_F(FitView, BothFitsLieInsideTheFreeCanvasAtEveryShippedScreen) {
    for (const Screen_Size& screen : Common_Screens) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        basic::Reset_Shared_State();
        basic::Set_App_Dir(dir_);
        class Form2& form = Start(screen.width, screen.height);
        ASSERT_NE(Calibration_Row_Of_Screen(), 0);
        const Box free = Free_Canvas(form);

        // The paper frame with its margins, as a first start shows it.
        Zoom_All_Plain();
        Expect_Inside(On_Canvas(Frame_Left(), Frame_Top(), Frame_Right(), Frame_Bottom()), free,
                      0.8f);

        // Lines beyond the frame: a wide marker and a tall piece, fitted to the window.
        const float extents[][4] = {{0, 0, 4000000, 1500000}, {0, 0, 500000, 2000000}};
        for (const auto& e : extents) {
            SCOPED_TRACE(e[2]);
            Line_Count[1] = 1;
            Line_Npts[1][1] = 2;
            Line_X[1][1][1] = e[0];
            Line_Y[1][1][1] = e[1];
            Line_X[1][1][2] = e[2];
            Line_Y[1][1][2] = e[3];
            Zoom_All();
            // The window's aspect, not the free canvas's, shapes this fit: it may leave more room.
            Expect_Inside(On_Canvas(e[0], e[1], e[2], e[3]), free, 0.65f);
        }
        platform::Forms::Unload_All();
    }
}

// One wheel notch either way on a fitted drawing keeps some of it on the free canvas, with
// the shipped rows and with the aspect-ratio defaults alike; further notches never lose it.
TEST_F(FitView, WheelNotchesKeepTheDrawingInView) {
    for (bool defaults : {false, true}) {
        for (bool toward : {false, true}) {
            SCOPED_TRACE(std::string(defaults ? "defaults " : "shipped row ") + (toward ? "toward" : "away"));
            basic::Reset_Shared_State();
            basic::Set_App_Dir(dir_);
            class Form2& form = Start(1920, 1080);
            if (defaults) Calibration_Defaults();
            const Box free = Free_Canvas(form);
            Line_Count[1] = 1;
            Line_Npts[1][1] = 2;
            Line_X[1][1][1] = 100000;
            Line_Y[1][1][1] = 100000;
            Line_X[1][1][2] = 1000000;
            Line_Y[1][1][2] = 700000;
            Extents_Fit_Check();
            for (int notch = 1; notch <= 4; ++notch) {
                SCOPED_TRACE(notch);
                if (toward)
                    form.Mouseホイール加算();
                else
                    form.Mouseホイール減算();
                const Box line = On_Canvas(100000, 100000, 1000000, 700000);
                EXPECT_TRUE(line.right > free.left && line.left < free.right && line.bottom > free.top &&
                            line.top < free.bottom)
                    << "line on the canvas at x " << line.left << ".." << line.right << ", y " << line.top
                    << ".." << line.bottom << "; free x " << free.left << ".." << free.right << ", y "
                    << free.top << ".." << free.bottom;
            }
            platform::Forms::Unload_All();
        }
    }
}

// The thumbnails of the view strip draw in pixels: a fitted drawing (lines along the paper
// frame) spans most of a thumbnail's 80 x 60 pixels, not a blot in its corner.
TEST_F(FitView, ThumbnailShowsTheFittedDrawingAcrossMostOfItsPixels) {
    class Form2& form = Start(1920, 1080);
    const float corner_x[5] = {0, 0, 1169000, 1169000, 0};
    const float corner_y[5] = {0, 821000, 821000, 0, 0};
    Line_Count[1] = 4;
    for (int line = 1; line <= 4; ++line) {
        Line_Npts[1][line] = 2;
        Line_Attr[1][line][0] = 10;
        for (int p = 1; p <= 2; ++p) {
            Line_X[1][line][p] = corner_x[line - 1 + p - 1];
            Line_Y[1][line][p] = corner_y[line - 1 + p - 1];
        }
    }
    form.Show();
    Zoom_All_Plain();
    View_History_Reset();
    platform::DoEvents();

    // Colour 10 draws in the thumbnails as colour 2.
    const platform::Picture image = form.Pic_B(24).Image();
    const long line_colour = Palette_Colour(2);
    int min_x = 1000, max_x = -1, min_y = 1000, max_y = -1;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 80; ++x)
            if (image.Pixel(x, y) == line_colour) {
                min_x = std::min(min_x, x);
                max_x = std::max(max_x, x);
                min_y = std::min(min_y, y);
                max_y = std::max(max_y, y);
            }
    EXPECT_GT(max_x - min_x, 50) << "drawn across x " << min_x << ".." << max_x;
    EXPECT_GT(max_y - min_y, 30) << "drawn across y " << min_y << ".." << max_y;
}

TEST(ShippedCalibration, ProgramFolderHoldsTheComputedRows) {
    const char* app_dir = std::getenv("DRIMOSA_APP_DIR");
    if (!app_dir) GTEST_SKIP() << "DRIMOSA_APP_DIR is not set";
    std::ifstream in(std::filesystem::path(app_dir) / "temp" / "Zazeru", std::ios::binary);
    ASSERT_TRUE(in) << "no temp/Zazeru in the program folder";
    const std::string shipped(std::istreambuf_iterator<char>(in), {});

    basic::Reset_Shared_State();
    const auto dir = Test_Temp_Dir("drimosa_shipped_calibration");
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "temp");
    basic::Set_App_Dir(dir);
    ASSERT_TRUE(Calibration_Common_Rows_Save());
    EXPECT_EQ(shipped, Calibration_Bytes());
    std::filesystem::remove_all(dir);
}

}  // namespace
