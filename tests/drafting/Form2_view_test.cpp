// The zoom and pan controls around the canvas driven as a user drives them: the wheel steps,
// the four zoom presets, the two pan handles and the overview navigator.
#include <algorithm>
#include <string>
#include <vector>

#include "app/calibration.h"
#include "app/layout_screen.h"
#include "app/menu_registers.h"
#include "app/run_state.h"
#include "app/tool_state.h"
#include "core/model/registers.h"
#include "drafting/canvas_gestures.h"
#include "drafting/form2_window_fixture.h"
#include "drafting/layout.h"
#include "platform/simulate.h"
#include "commands/preview_registers.h"
#include "render/line_render.h"
#include "render/sheet.h"
#include "render/view.h"

namespace {

class Form2_View : public Form2_Window_Test {
protected:
    void SetUp() override {
        Form2_Window_Test::SetUp();
        Show_With_Paper(1280, 1024);
    }
    // A short line of layer 1, so that the fits have something to fit.
    static void One_Line() {
        Line_Count[1] = 1;
        Line_Npts[1][1] = 2;
        Line_X[1][1][1] = 100000;
        Line_Y[1][1][1] = 100000;
        Line_X[1][1][2] = 300000;
        Line_Y[1][1][2] = 200000;
    }
    static void View(float scale, float off_x, float off_y) {
        View_Scale = scale;
        View_OffX = off_x;
        View_OffY = off_y;
    }
};

// The zoom window is 1,024 x 768 canvas pixels over View_Scale x factor (2,160 x 1,440 on a
// "2160x1440" screen); the new scales of the two steps are in the ratio of their factors.
TEST_F(Form2_View, WheelStepWindowAndScale) {
    struct Case {
        const char* resolution;
        bool toward;
        float h, v;
    };
    const Case cases[] = {
        {" 1280x1024", false, 1024 / (0.01f * 0.22f), 768 / (0.01f * 0.22f)},
        {" 1280x1024", true, 1024 / (0.01f * 0.6f), 768 / (0.01f * 0.6f)},
        {" 2160x1440", true, 2160 / (0.01f * 0.6f), 1440 / (0.01f * 0.6f)},
    };
    float scales[2] = {};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.resolution) + (c.toward ? " toward" : " away"));
        Screen_Res = c.resolution;
        View(0.01f, 1000, 2000);
        if (c.toward)
            f->Mouseホイール加算();
        else
            f->Mouseホイール減算();
        EXPECT_NEAR(Geo_X2 - Geo_X1, 2 * c.h, 0.5);
        EXPECT_NEAR(Geo_Y2 - Geo_Y1, 2 * c.v, 0.5);
        if (Screen_Res == " 1280x1024") scales[c.toward ? 1 : 0] = View_Scale;
    }
    EXPECT_NEAR(scales[1] / scales[0], 30.0 / 11.0, 1e-5);
}

// A wheel notch zooms around the model point the mouse last passed over on the canvas.
TEST_F(Form2_View, WheelZoomsAroundThePointUnderTheMouse) {
    Canvas_Gestures gestures(*f);
    gestures.Set_Up(1 / 250.0f, 0, 0);
    gestures.Move(300000, 200000, 0);
    platform::Simulate::Wheel(f->pic9, 120);
    EXPECT_FLOAT_EQ((Geo_X1 + Geo_X2) / 2, 300000);
    EXPECT_FLOAT_EQ((Geo_Y1 + Geo_Y2) / 2, 200000);
    EXPECT_NEAR(Geo_X2 - Geo_X1, 2 * 1024 / (0.004 * 0.22), 1);
    EXPECT_FLOAT_EQ(View_Scale, 1169000 / (Geo_X2 - Geo_X1) * 0.0055f);
}

// The wheel reads the calibration and never writes it: after five notches each way the
// figures it shows are still those of the calibration table's row.
TEST_F(Form2_View, WheelNotchesLeaveTheCalibrationAlone) {
    Canvas_Gestures gestures(*f);
    gestures.Set_Up(1 / 250.0f, 0, 0);
    gestures.Move(300000, 200000, 0);
    float before[5];
    std::copy(std::begin(Screen_Cal), std::end(Screen_Cal), before);
    for (int delta : {120, -120})
        for (int k = 0; k < 5; ++k) platform::Simulate::Wheel(f->pic9, delta);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(Screen_Cal[k], before[k]) << "value " << k;
}

// A window 4,500 units wide or narrower leaves the view (the paper frame stays on the
// canvas); the figures and the cursor still go.
TEST_F(Form2_View, WheelStepTooNarrowKeepsTheView) {
    Screen_Res = " 1280x1024";
    View(1, -1000, -2000);
    f->info.Text("");
    f->Mouseホイール加算();
    EXPECT_EQ(View_Scale, 1);
    EXPECT_EQ(View_OffX, -1000);
    EXPECT_EQ(View_OffY, -2000);
    EXPECT_EQ(f->info.Text(), Calibration_Figures_Text());
    EXPECT_FLOAT_EQ(Geo_X0, (1280 - f->Frm基地.Width()) * 0.505f);
    EXPECT_FLOAT_EQ(Geo_Y0, 1024 * 0.52f);
}

// A notch that would carry the whole drawing off the part of the canvas left of the panel column
// brings it back to the middle, drawn once, where the view ends. The view and the canvas are
// those of the notch's zoom followed by the recentring and a redraw, done here in turn.
TEST_F(Form2_View, WheelNotchThatLosesTheDrawingDrawsItOnceWhereItEnds) {
    Screen_Res = " 1280x1024";
    One_Line();
    struct Case {
        const char* name;
        float scale, off_x, off_y;   // the view before the notch
        float wheel_x, wheel_y;
        bool lost;
    };
    const Case cases[] = {
        {"the drawing stays in view", 0.01f, 1000, 2000, 0, 250000, false},
        {"the drawing carried off", 0.01f, 1000, 2000, 9000000, 9000000, true},
        // A window too narrow to zoom to: the view stays, lost already.
        {"a refused zoom on a lost view", 1, -1000, -2000, 200000, 150000, true},
    };
    auto pixels = [&] {
        const platform::Picture image = f->pic9.Image();
        std::vector<long> all;
        for (int y = 0; y < image.Height_Pixels(); ++y)
            for (int x = 0; x < image.Width_Pixels(); ++x) all.push_back(image.Pixel(x, y));
        return all;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The zoom of a notch toward, then the recentring and its redraw, as two steps.
        View(c.scale, c.off_x, c.off_y);
        Wheel_X = c.wheel_x;
        Wheel_Y = c.wheel_y;
        const float s = View_Scale * 0.6f;
        Geo_X1 = Wheel_X - 1024 / s;
        Geo_Y1 = Wheel_Y - 768 / s;
        Geo_X2 = Wheel_X + 1024 / s;
        Geo_Y2 = Wheel_Y + 768 / s;
        Zoom_Tool();
        const float units_per_pixel = f->pic9.ScaleWidth() / Screen_W;
        const bool lost = View_Recentre_If_Lost(0, 0, f->Frm基地.Left() * units_per_pixel, Screen_H * units_per_pixel);
        ASSERT_EQ(lost, c.lost);
        if (lost) Redraw_All();
        const float scale = View_Scale, off_x = View_OffX, off_y = View_OffY;
        const std::vector<long> canvas = pixels();

        View(c.scale, c.off_x, c.off_y);
        Wheel_X = c.wheel_x;
        Wheel_Y = c.wheel_y;
        f->pic9.Log_Drawing(true);
        f->pic9.Clear_Drawing_Log();
        f->Mouseホイール加算();
        f->pic9.Log_Drawing(false);
        const auto& log = f->pic9.Drawing_Log();
        EXPECT_EQ(std::count_if(log.begin(), log.end(),
                                [](const platform::Draw_Record& r) { return r.kind == platform::Draw_Record::Clear; }),
                  1);
        EXPECT_EQ(View_Scale, scale);
        EXPECT_EQ(View_OffX, off_x);
        EXPECT_EQ(View_OffY, off_y);
        EXPECT_TRUE(pixels() == canvas);
    }
}

// Each preset zooms to its fixed window around the press point, in the button's own units.
TEST_F(Form2_View, ZoomPresetsTakeTheirWindowAroundThePress) {
    struct Case {
        platform::OptionButton* button;
        float h, v;
    };
    const Case cases[] = {{&f->OpZm1, 400000, 300000},
                          {&f->OpZm2, 300000, 225000},
                          {&f->OpZm3, 200000, 150000},
                          {&f->OpZm4, 100000, 75000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.h);
        View(0.01f, 0, 0);
        platform::Simulate::Mouse_Down(*c.button, 4, 6);
        platform::Simulate::Mouse_Up(*c.button, 4, 6);
        EXPECT_EQ(Work_Val, c.h);
        EXPECT_FLOAT_EQ(Geo_X1, 60 - c.h);
        EXPECT_FLOAT_EQ(Geo_Y1, 90 - c.v);
        EXPECT_FLOAT_EQ(Geo_X2, 60 + c.h);
        EXPECT_FLOAT_EQ(Geo_Y2, 90 + c.v);
        EXPECT_FLOAT_EQ(View_Scale, 1169000 / (2 * c.h) * 0.0055f);
    }
}

// A drag pans from the third move: 1 unit at scale 0.001 is 100,000 model units, in the
// mouse's direction; a release after 5 or more moves keeps the panned view.
TEST_F(Form2_View, PanHandlesDragTheView) {
    for (platform::PictureBox* handle : {&f->Pic_Moov, &f->Pic_Moov_2}) {
        SCOPED_TRACE(handle->Name());
        handle->Visible(true);
        handle->ScaleMode(platform::vbPixels);
        View(0.001f, 5000, 7000);
        Menu_Kind = 2;
        f->PicMenu2.Left(0);
        platform::Simulate::Mouse_Down(*handle, 10, 10);
        EXPECT_LT(f->PicMenu2.Left(), 0);   // the drawn menus are put away
        EXPECT_EQ(Pan_Drag, 1);
        platform::Simulate::Mouse_Move(*handle, 10, 10, 1);
        platform::Simulate::Mouse_Move(*handle, 10, 10, 1);
        EXPECT_EQ(View_OffX, 5000);
        for (int step = 0; step < 3; ++step) platform::Simulate::Mouse_Move(*handle, 11, 12, 1);
        EXPECT_FLOAT_EQ(View_OffX, 5000 - 100000);
        EXPECT_FLOAT_EQ(View_OffY, 7000 - 200000);
        platform::Simulate::Mouse_Up(*handle, 11, 12);
        EXPECT_EQ(Pan_Drag, 0);
        EXPECT_FLOAT_EQ(View_OffX, 5000 - 100000);
        EXPECT_EQ(Menu_Kind, 2);
    }
}

// Fewer than 5 moves make a click: the drawing is fitted and the main menu comes. A right
// press arms no drag and its release is a click whatever earlier drags counted.
TEST_F(Form2_View, PanHandleClickFitsTheDrawing) {
    One_Line();
    struct Case {
        const char* name;
        int button, moves;
    };
    const Case cases[] = {{"left, 4 moves", 1, 4}, {"right, 6 moves", 2, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        f->Pic_Moov.ScaleMode(platform::vbPixels);
        View(0.001f, 5000, 7000);
        Menu_Kind = 2;
        Drag_Count = 9;
        platform::Simulate::Mouse_Down(f->Pic_Moov, 10, 10, c.button);
        EXPECT_EQ(Pan_Drag, 0 + (c.button == 1));
        for (int step = 0; step < c.moves; ++step)
            platform::Simulate::Mouse_Move(f->Pic_Moov, 20 + step, 10, c.button);
        platform::Simulate::Mouse_Up(f->Pic_Moov, 30, 10, c.button);
        EXPECT_EQ(Menu_Kind, 1);
        EXPECT_EQ(f->PicMenu1.Left(), f->Frm基地.Left() - f->PicMenu1.Width());
        EXPECT_NE(View_Scale, 0.001f);   // fitted
        EXPECT_EQ(Pan_Drag, 0);
    }
}

// The navigator moves the view live from the third move: the model point under the mouse
// goes to the screen's recentring point; the release closes it and brings the main menu.
TEST_F(Form2_View, NavigatorFollowsTheMouseAndClosesOnRelease) {
    Sub_Scale = 0.003f;
    Preview_X0 = 1000;
    Preview_Y0 = 2000;
    View(0.01f, 0, 0);
    Screen_Res = " 1280x1024";
    f->FrM_Scoop.Left(500);
    f->Pic0.BorderStyle(0);
    Drag_Count = 0;
    platform::Simulate::Mouse_Move(f->Pic0, 4, 4);
    platform::Simulate::Mouse_Move(f->Pic0, 6, 4);
    EXPECT_EQ(View_OffX, 0);
    platform::Simulate::Mouse_Move(f->Pic0, 10, 20);
    const float model_x = 150 / (0.003f / 15) + 1000;
    const float model_y = 300 / (0.003f / 15) + 2000;
    EXPECT_FLOAT_EQ(View_OffX, static_cast<float>(f->pic9.ScaleWidth() * 0.36) / 0.01f - model_x);
    EXPECT_FLOAT_EQ(View_OffY, 3240 / 0.01f - model_y);
    EXPECT_EQ(View_Scale, 0.01f);

    // A screen the list does not know: the middle of the canvas left of the panel column.
    Screen_Res = " 1000x700";
    Screen_W = 1000;
    Screen_H = 700;
    platform::Simulate::Mouse_Move(f->Pic0, 10, 20);
    const float units_per_pixel = f->pic9.ScaleWidth() / f->pic9.Width() * 15;
    EXPECT_FLOAT_EQ(View_OffX, (1000 - Panel_Width) / 2.0f * units_per_pixel / 0.01f - model_x);
    EXPECT_FLOAT_EQ(View_OffY, 350 * units_per_pixel / 0.01f - model_y);

    Menu_Kind = 2;
    Tool_Mode = 5;
    platform::Simulate::Mouse_Up(f->Pic0, 10, 20);
    EXPECT_EQ(f->FrM_Scoop.Left(), -100000000);
    EXPECT_EQ(Tool_Mode, 0);
    EXPECT_EQ(Menu_Kind, 1);
}

}  // namespace
