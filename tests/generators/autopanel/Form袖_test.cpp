// The automatic tool panel's pages show the pictures the build draws into the program folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "core/basic/paths.h"
#include "core/basic/shared_state.h"
#include "core/model/registers.h"
#include "generators/autopanel/Form袖.h"
#include "platform/platform.h"

namespace {

TEST(Form袖_Test, DartPageShowsTheHelpPictureOfTheProgramFolder) {
    const char* app_dir = std::getenv("DRIMOSA_APP_DIR");
    if (!app_dir) GTEST_SKIP() << "DRIMOSA_APP_DIR is not set";
    basic::Reset_Shared_State();
    basic::Set_App_Dir(app_dir);
    ASSERT_TRUE(std::filesystem::exists(std::filesystem::path(app_dir) / "temp" / "dart_help.bmp"));

    const platform::Picture file = platform::LoadPicture(Dart_Help_Picture);
    ASSERT_FALSE(file.Empty());
    EXPECT_EQ(file.Width_Pixels(), 205);   // 3075 x 9720 twips
    EXPECT_EQ(file.Height_Pixels(), 648);
    // Words are drawn: the picture is not one colour.
    bool varied = false;
    for (int y = 0; y < 648 && !varied; y += 2)
        for (int x = 0; x < 205 && !varied; ++x) varied = file.Pixel(x, y) != file.Pixel(0, 0);
    EXPECT_TRUE(varied);

    const platform::Picture shown = Form袖().Img_ダーツ山.Picture();
    ASSERT_FALSE(shown.Empty());
    EXPECT_EQ(shown.Width_Pixels(), 205);
    EXPECT_EQ(shown.Height_Pixels(), 648);
    for (int y : {10, 300, 595})
        for (int x : {10, 50, 100}) EXPECT_EQ(shown.Pixel(x, y), file.Pixel(x, y)) << x << "," << y;
}

// The button-hole, waistband and flare pages show the pictures the build draws, at their
// images' size; the placing frame's rule runs grey across it.
TEST(Form袖_Test, PagePicturesAndThePlacingRule) {
    const char* app_dir = std::getenv("DRIMOSA_APP_DIR");
    if (!app_dir) GTEST_SKIP() << "DRIMOSA_APP_DIR is not set";
    basic::Reset_Shared_State();
    basic::Set_App_Dir(app_dir);
    class Form袖& f = Form袖();
    const struct {
        platform::Image* image;
        int width, height;  // pixels
    } pages[] = {{&f.Img_穴, 128, 375}, {&f.img_ベルト, 329, 566}, {&f.Imgフレアー, 329, 566}};
    for (const auto& p : pages) {
        SCOPED_TRACE(p.image->Name());
        const platform::Picture shown = p.image->Picture();
        ASSERT_FALSE(shown.Empty());
        EXPECT_EQ(shown.Width_Pixels(), p.width);
        EXPECT_EQ(shown.Height_Pixels(), p.height);
        bool drawn = false;
        for (int y = 0; y < p.height && !drawn; y += 2)
            for (int x = 0; x < p.width && !drawn; ++x) drawn = shown.Pixel(x, y) != shown.Pixel(0, 0);
        EXPECT_TRUE(drawn);
    }
    f.Place_Controls();
    EXPECT_EQ(f.Line1.X1(), 180);
    EXPECT_EQ(f.Line1.Y1(), 500);
    EXPECT_EQ(f.Line1.X2(), 2000);
    EXPECT_EQ(f.Line1.Y2(), 500);
    EXPECT_EQ(f.Line1.BorderColor(), platform::RGB(0x80, 0x80, 0x80));
}

// The panel's circle-line routine turns round its notch point, not Pt_X0/Y0: the crossing with
// the smaller X first; a vertical line or a miss keeps the points.
TEST(Form袖_Test, PanelCircleLineTurnsRoundTheNotchPoint) {
    basic::Reset_Shared_State();
    class Form袖& w = Form袖();
    struct Case {
        const char* name;
        float x1, y1, x2, y2;
        float want[4];
    };
    const Case cases[] = {
        {"horizontal", 90, 53, 110, 53, {96, 53, 104, 53}},
        {"vertical", 100, 40, 100, 60, {9, 9, 9, 9}},
        {"missing", 90, 56, 110, 56, {9, 9, 9, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w.Gen_Notch_X = 100, w.Gen_Notch_Y = 50;
        Pt_X0 = -40, Pt_Y0 = 53;
        Radius = 5;
        Box_X1 = c.x1, Box_Y1 = c.y1, Box_X2 = c.x2, Box_Y2 = c.y2;
        Pt_X1 = Pt_Y1 = Pt_X2 = Pt_Y2 = 9;
        w.Panel_Circle_Line();
        EXPECT_NEAR(Pt_X1, c.want[0], 1e-4);
        EXPECT_NEAR(Pt_Y1, c.want[1], 1e-4);
        EXPECT_NEAR(Pt_X2, c.want[2], 1e-4);
        EXPECT_NEAR(Pt_Y2, c.want[3], 1e-4);
    }
    platform::Forms::Unload<class Form袖>();
}

}  // namespace
