// The automatic tool panel's pages show the pictures the build draws into the program folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "core/basic/paths.h"
#include "core/basic/shared_state.h"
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

}  // namespace
