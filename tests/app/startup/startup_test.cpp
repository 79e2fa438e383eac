// Start-up and shut-down: the folder check, the screen and the window, the order in which the
// settings, the previous run's drawing and the command line's drawing arrive, and what closing
// the program writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iterator>

#include "app/messages.h"
#include "app/calibration.h"
#include "app/file_menu.h"
#include "app/layout_screen.h"
#include "app/menus.h"
#include "app/options.h"
#include "app/panel_pictures.h"
#include "app/settings_holder.h"
#include "app/startup/startup_fixture.h"
#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "core/basic/basic.h"
#include "core/files/backup_file.h"
#include "core/files/file_clock.h"
#include "core/model/registers.h"
#include "drafting/Form2.h"
#include "drafting/layout.h"
#include "drafting/print_layout.h"
#include "library/store_file.h"
#include "platform/idle_work.h"
#include "render/view.h"
#include "support/drawing_name.h"

namespace {

int Count_Lines(const std::string& bytes) {
    int count = 0;
    for (std::size_t pos = bytes.find("\r\n"); pos != std::string::npos; pos = bytes.find("\r\n", pos + 2))
        ++count;
    return count;
}

std::string Entry(const std::string& bytes, int n) {
    std::size_t pos = 0;
    for (int i = 0; i < n; ++i) pos = bytes.find("\r\n", pos) + 2;
    return bytes.substr(pos, bytes.find("\r\n", pos) - pos);
}

TEST_F(Startup_Test, Any_Answer_To_The_Warning_Goes_On_With_The_Start) {
    for (int answer : {platform::vbCancel, platform::vbTryAgain}) {
        SCOPED_TRACE(answer);
        TearDown();
        SetUp();
        platform::Dialog_Script::Answer_Message(answer);
        Main("");
        EXPECT_EQ(platform::Dialog_Script::Shown().size(), 1u);
        EXPECT_TRUE(Form2().Visible());
        EXPECT_EQ(Menu_State, "Menu出てます");
    }
}

TEST_F(Startup_Test, Without_Settings_File_Warns_Once_Then_Starts_With_Defaults) {
    platform::Dialog_Script::Answer_Message(platform::vbContinue);
    Main("");
    const auto& shown = platform::Dialog_Script::Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].prompt, Outside_Folder_Message);
    EXPECT_EQ(shown[0].style, platform::vbInformation + platform::vbCancelTryContinue);
    EXPECT_EQ(shown[0].title, "");
    EXPECT_TRUE(Form2().Visible());
    EXPECT_EQ(Unit_Name, "Cm");
    EXPECT_EQ(Decimal_Scale, 100.0f);
    EXPECT_EQ(Paper_Name, "A0");
    EXPECT_EQ(Settings_Holder().Cmb用紙方向, "横");
    EXPECT_EQ(Arrow_Len, 5000.0f);
    EXPECT_EQ(Menu_State, "Menu出てます");
    EXPECT_EQ(Menu_Kind, 1);
}

TEST_F(Startup_Test, Start_Up_Values_And_The_Settings_Read_Before_They_Are_Applied) {
    Write_Option({{12, "mm"}, {13, "1"}, {15, "7.5"}});
    Main("");
    EXPECT_TRUE(platform::Dialog_Script::Shown().empty());
    EXPECT_EQ(Unit_Name, "mm");
    EXPECT_EQ(Decimal_Scale, 10.0f);
    EXPECT_EQ(Arrow_Len, 7500.0f);
    EXPECT_EQ(Prog_Version, "78");
    EXPECT_EQ(Stamp_Align, -1);
    EXPECT_EQ(Dated_Drive, "C:");
    EXPECT_EQ(Doc_Kind, "図面");
    EXPECT_EQ(Layer_Count, 1);
    EXPECT_EQ(File_Tail, -1);
    EXPECT_EQ(Arrow_Angle, 15.0f);
    EXPECT_EQ(Snap_On, 1);
    EXPECT_EQ(Item_Count[1], 4);
    EXPECT_EQ(Lattice_Y[1], 6400.0f);
    EXPECT_FALSE(Menu_Edit[2].empty());
    for (const auto& slot : Str_Slots) EXPECT_EQ(slot, "");
}

// The window is the screen's size in twips (computed past 16 bits) and the layout follows
// the screen's height.
TEST_F(Startup_Test, Window_And_Layout_Follow_The_Screen) {
    struct Case {
        int w, h;
        std::int16_t panel;
    };
    for (const Case& c : {Case{1280, 800, 235}, Case{1280, 801, 300}, Case{2400, 2200, 300}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        TearDown();
        SetUp();
        platform::Screen::Set_Size_For_Test(c.w, c.h);
        Write_Option({});
        Main("");
        EXPECT_EQ(Screen_W, c.w);
        EXPECT_EQ(Screen_H, c.h);
        EXPECT_EQ(Form2().Width(), c.w * 15.0f);
        EXPECT_EQ(Panel_Width, c.panel);
        EXPECT_EQ(Pick_Base, 5125.0f);
        // The enlarged canvas keeps the unit of its design size: about a sixth of a pixel.
        EXPECT_NEAR(Form2().pic9.ScaleWidth(), 792.0 * c.w * 15 / 1935, 0.01 * c.w);
        EXPECT_EQ(Form2().pic9.ScaleLeft(), 0.0f);
    }
}

TEST_F(Startup_Test, Screen_With_A_Calibration_Row_Gets_Its_Resolution_Text) {
    platform::Screen::Set_Size_For_Test(1024, 768);
    Screen_W = 1024;
    Screen_H = 768;
    for (float& value : Screen_Cal) value = 1.5f;
    ASSERT_TRUE(Calibration_Save());
    Write_Option({});
    Main("");
    EXPECT_EQ(Screen_Res, " 1024x768");
    EXPECT_EQ(Form2().T_Kai.Text(), " 1 1024x768");
    EXPECT_EQ(Screen_Cal[3], 1.5f);
}

// The first wheel notch writes the calibration figures into the guidance box; their glyphs are
// made as the program starts, from the figures read from the calibration file, not from the
// figures before it was read.
TEST_F(Startup_Test, The_Figures_The_First_Notch_Shows_Are_Prepared_At_The_Start) {
    platform::Screen::Set_Size_For_Test(1024, 768);
    Screen_W = 1024;
    Screen_H = 768;
    const float figures[5] = {0.02f, 1.25f, 3.5f, 0.75f, 0.375f};
    std::copy(std::begin(figures), std::end(figures), Screen_Cal);
    ASSERT_TRUE(Calibration_Save());
    for (float& value : Screen_Cal) value = 0;
    Write_Option({});
    Main("");
    Form2().Mouseホイール加算();
    EXPECT_EQ(Form2().info.Text(), "  Big =.02     Zoom_x =1.25  /  Zoom_y =3.5    ホイールx = .75 :  ホイールy =.375");
    EXPECT_EQ(Form2().info.Prepared_Text(), Form2().info.Text());
}

// While the program waits after the start's open, the work of the first steps is done ahead:
// the glyphs of what a step back and a step forward and every tool write in the guidance box
// are made off the screen (the first Ctrl+Z and Ctrl+Y and any guidance lay out no character
// for the first time), and the backup's look at the whole of layer 1 that tells the first push
// that the file already holds the drawing is made. A key of the user's before the wait drops
// that work, and the steps then do it. The canvas and the backup after the steps are the same
// pixels and bytes either way.
TEST_F(Startup_Test, Wait_Makes_First_Steps_Glyphs) {
    std::vector<std::vector<float>> lines = {{0, 0, 500000, 0}, {0, 0, 0, 300000}, {100000, 200000, 400000, 50000}};
    const std::string drawing = Write_Drawing("lines.tca", lines);
    lines.push_back({50000, 60000, 350000, 250000});
    Write_Option({});
    struct Run {
        int glyphs_made;
        std::uint64_t digests_at_first_push;
        std::string canvas, backup;
        int guidance_glyphs_made;
    };
    std::vector<Run> runs;
    for (const bool wait : {true, false}) {
        SCOPED_TRACE(wait);
        Restart();
        for (const char* backup : {"User/BackUp", "User/BackUp2", "User/BackUp3"}) std::filesystem::remove(Path(backup));
        File_UI_Hooks().Now = [] { return std::tm{.tm_mday = 17, .tm_year = 126}; };
        Main(drawing);
        // The user's first key comes before the program has waited.
        if (!wait) platform::Simulate::Key(Form2(), platform::vbKeyShift, 0);
        for (int pass = 0; pass < 500 && platform::Idle_Work_Left() > 0; ++pass) platform::DoEvents();
        EXPECT_EQ(platform::Idle_Work_Left(), 0);
        platform::DoEvents();
        const int before = Form2().info.Glyph_Firsts();
        // A line drawn as a step draws it, then Ctrl+Z and Ctrl+Y from the keys.
        const std::uint64_t digests = Backup_Layer1_Digests();
        Undo_Push();
        const std::uint64_t digests_at_first_push = Backup_Layer1_Digests() - digests;
        Set_Lines(lines);
        Undo_Push();
        platform::Simulate::Key(Form2(), platform::vbKeyA + 25, 2);
        platform::DoEvents();
        EXPECT_EQ(Line_Count[1], 3);
        platform::Simulate::Key(Form2(), platform::vbKeyA + 24, 2);
        platform::DoEvents();
        EXPECT_EQ(Line_Count[1], 4);
        EXPECT_NE(Form2().info.Text().find("< 進む >"), std::string::npos);
        Backup_Writes_Wait();
        const std::filesystem::path canvas = Path("canvas.bmp");
        ASSERT_TRUE(platform::SavePicture(Form2().pic9.Image(), canvas.string()));
        const int glyphs_made = Form2().info.Glyph_Firsts() - before;
        const std::string pixels = Read("canvas.bmp"), backup = Read("User/BackUp");
        std::filesystem::remove(canvas);
        // Every guidance text a tool writes, shown in turn.
        const int shown_before = Form2().info.Glyph_Firsts();
        for (const std::string& text : Msg_Table) {
            Form2().info.Text(text);
            platform::DoEvents();
        }
        runs.push_back({glyphs_made, digests_at_first_push, pixels, backup, Form2().info.Glyph_Firsts() - shown_before});
    }
    EXPECT_EQ(runs[0].glyphs_made, 0);
    EXPECT_GT(runs[1].glyphs_made, 0);
    EXPECT_EQ(runs[0].digests_at_first_push, 0u);
    EXPECT_EQ(runs[1].digests_at_first_push, 1u);
    EXPECT_EQ(runs[0].guidance_glyphs_made, 0);
    EXPECT_GT(runs[1].guidance_glyphs_made, 100);
    EXPECT_FALSE(runs[0].backup.empty());
    EXPECT_TRUE(runs[0].canvas == runs[1].canvas);
    EXPECT_TRUE(runs[0].backup == runs[1].backup);
}

// The previous run's drawing comes back first; a drawing named on the command line replaces
// it, whether its path is quoted or not; the view is fitted to what was opened. The opened
// drawing is the backup at once: a start without a path after a run that ended without a
// close (a kill) shows it, not the drawing of the run before.
TEST_F(Startup_Test, Command_Line_Drawing_Opens_After_The_Backup) {
    const std::string drawing = Write_Drawing("two lines.tca", {{0, 0, 500000, 0}, {0, 0, 0, 300000}});
    Set_Lines({{0, 0, 900000, 900000}});
    Backup_Save();
    Line_Count[1] = 0;
    Write_Option({{34, "1"}});

    for (const std::string& argument : {drawing, "\"" + drawing + "\""}) {
        SCOPED_TRACE(argument);
        basic::Reset_Shared_State();
        basic::Set_App_Dir(dir_);
        platform::Forms::Unload_All();
        // The backup's line, never saved, is kept as a history copy before the first open.
        if (argument == drawing) platform::Dialog_Script::Answer_Message(platform::vbOK);
        Main(argument);
        EXPECT_TRUE(platform::Dialog_Script::Empty());
        EXPECT_EQ(Cur_File, drawing);
        ASSERT_EQ(Line_Count[1], 2);
        EXPECT_EQ(Line_X[1][1][2], 500000.0f);
        EXPECT_GT(View_Scale, 0.0f);
        EXPECT_EQ(View_Hist_Scale[25], View_Scale);
        EXPECT_EQ(View_Hist_Scale[1], View_Scale);
    }

    basic::Reset_Shared_State();
    basic::Set_App_Dir(dir_);
    platform::Forms::Unload_All();
    Main("");
    ASSERT_EQ(Line_Count[1], 2);
    EXPECT_EQ(Line_X[1][1][2], 500000.0f);
}

TEST_F(Startup_Test, Command_Line_Path_Strips_Quotes_Only_When_Both_Are_There) {
    EXPECT_EQ(Command_Line_Path("\"/a b/c.tca\""), "/a b/c.tca");
    EXPECT_EQ(Command_Line_Path("/a b/c.tca"), "/a b/c.tca");
    EXPECT_EQ(Command_Line_Path("\"/a.tca"), "\"/a.tca");
    EXPECT_EQ(Command_Line_Path("\""), "\"");
    EXPECT_EQ(Command_Line_Path(""), "");
}

TEST_F(Startup_Test, Command_Line_Takes_A_Relative_Path_From_The_Working_Folder) {
    const std::filesystem::path cwd = "/home/user/型紙";
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        std::string expected;
    };
    const Case cases[] = {
        {"relative", {"袖.tca"}, (cwd / "袖.tca").string()},
        {"relative in a folder", {"sub/a b.tca"}, (cwd / "sub/a b.tca").string()},
        {"split by the shell", {"two", "lines.tca"}, (cwd / "two lines.tca").string()},
        {"quoted", {"\"a.tca\""}, (cwd / "a.tca").string()},
        {"absolute", {"/data/a.tca"}, "/data/a.tca"},
        {"none", {}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Command_Line_Of(c.arguments, cwd), c.expected) << c.name;
}

TEST_F(Startup_Test, Storage_Boxes_Are_Read_At_Start_Up) {
    Write("User/k.txt", "----------\r\n0\r\n7\r\nname\r\nEOF\r\n");
    Write("Eri.txt", "----------\r\n0\r\n7\r\nc\r\n----------\r\n0\r\n7\r\nd\r\nEOF\r\n");
    Write_Option({});
    Main("");
    EXPECT_EQ(Store_Count, 1);
    EXPECT_EQ(Collar_Count, 2);
}

// The pictures the build draws into temp/: start-up puts the toolbar's into Pic7 and the
// window, as it loads, the parts palette's and the auto-drafting buttons'.
TEST_F(Startup_Test, Panel_Pictures_From_The_Program_Folder_Are_Shown) {
    const char* built = std::getenv("DRIMOSA_APP_DIR");
    if (!built) GTEST_SKIP() << "DRIMOSA_APP_DIR is not set";
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(built) / "temp")) {
        const std::string ext = entry.path().extension().string();
        if (ext == ".JPG" || ext == ".bmp") std::filesystem::copy_file(entry.path(), Path("temp") / entry.path().filename());
    }
    Write_Option({});
    Main("");
    const platform::Picture toolbar = Form2().Pic7.Picture();
    ASSERT_FALSE(toolbar.Empty());
    EXPECT_EQ(toolbar.Width_Pixels(), platform::LoadPicture(Path("temp/Menu_Zarn.JPG").string()).Width_Pixels());
    // The picture came before the layout sized the box; the laid-out box shows all of it.
    const platform::Picture shown = Form2().Pic7.Image();
    ASSERT_EQ(shown.Width_Pixels(), toolbar.Width_Pixels());
    ASSERT_EQ(shown.Height_Pixels(), toolbar.Height_Pixels());
    int differing = 0;
    for (int y = 0; y < shown.Height_Pixels(); ++y)
        for (int x = 0; x < shown.Width_Pixels(); ++x) differing += shown.Pixel(x, y) != toolbar.Pixel(x, y);
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(Form2().Pic_Pat.Picture().Height_Pixels(), 210);
    for (const Button_Picture& button : Auto_Button_Pictures) {
        auto* image = dynamic_cast<platform::Image*>(Form2().Control_Named(button.control));
        ASSERT_NE(image, nullptr) << button.control;
        EXPECT_FALSE(image->Picture().Empty()) << button.control;
    }
}

// Closing the program cleans the lines, writes the backup and the settings, unloads the
// windows with the drafting window last, and ends the program once.
TEST_F(Startup_Test, Quit_Writes_Backup_And_Settings_And_Unloads_In_Order) {
    Write_Option({{12, "mm"}});
    Main("");
    Name_Drawing("/drawings/shirt.tca");
    Set_Lines({{0, 0, 100, 0}, {0, 0, 400000, 0}});   // the first is shorter than 200 units
    std::vector<std::string> unloaded;
    for (Quit_Window& window : Quit_Windows())
        window.unload = [&unloaded, &window] {
            EXPECT_TRUE(platform::Forms::Loaded<class Form2>());
            unloaded.push_back(window.name);
        };
    Quit_Program();
    EXPECT_EQ(unloaded, (std::vector<std::string>{"Form1", "FormDXF_Out", "F二枚袖", "F印刷", "F生地", "F裏"}));
    EXPECT_FALSE(platform::Forms::Loaded<class Form2>());
    EXPECT_EQ(ends_, 1);

    const std::string option = Read("User/Option");
    EXPECT_EQ(Count_Lines(option), 1001);
    EXPECT_EQ(Entry(option, 1), "/drawings/shirt.tca");
    EXPECT_EQ(Entry(option, 12), "mm");

    basic::Reset_Shared_State();
    basic::Set_App_Dir(dir_);
    Backup_Load();
    EXPECT_EQ(Cur_File, "/drawings/shirt.tca");
    ASSERT_EQ(Line_Count[1], 1);
    EXPECT_EQ(Line_X[1][1][2], 400000.0f);
}

TEST_F(Startup_Test, Closing_The_Drafting_Window_Quits_Once) {
    Write_Option({});
    Main("");
    platform::Simulate::Close(Form2());
    EXPECT_EQ(ends_, 1);
    EXPECT_FALSE(platform::Forms::Loaded<class Form2>());
    EXPECT_TRUE(std::filesystem::exists(Path("User/BackUp")));
    Quit_Program();
    EXPECT_EQ(ends_, 1);
}

// A drawing shown reduced for printing is written at full size when the program closes, by
// the window's close box or by the input strip's quit cell.
TEST_F(Startup_Test, Closing_During_A_Reduced_Print_Keeps_The_Full_Size) {
    for (bool quit_cell : {false, true}) {
        SCOPED_TRACE(quit_cell ? "quit cell" : "close box");
        basic::Reset_Shared_State();
        basic::Set_App_Dir(dir_);
        Write_Option({});
        Main("");
        Set_Lines({{0, 0, 400000, 0}});
        Print_Copy_Take();
        Print_Copy_Scale(0.5f);
        if (quit_cell)
            Quit_Program();
        else
            platform::Simulate::Close(Form2());
        basic::Reset_Shared_State();
        basic::Set_App_Dir(dir_);
        Backup_Load();
        ASSERT_EQ(Line_Count[1], 1);
        EXPECT_EQ(Line_X[1][1][2], 400000.0f);
    }
}

// Backup and settings land in one folder, spelled "User", even when the program folder had
// none.
TEST_F(Startup_Test, Backup_And_Settings_Share_The_User_Folder) {
    std::filesystem::remove_all(Path("User"));
    platform::Dialog_Script::Answer_Message(platform::vbCancel);
    Main("");
    Quit_Program();
    EXPECT_TRUE(std::filesystem::is_regular_file(Path("User/BackUp")));
    EXPECT_TRUE(std::filesystem::is_regular_file(Path("User/Option")));
    EXPECT_FALSE(std::filesystem::exists(Path("user")));
}

TEST_F(Startup_Test, Settings_Kept_From_One_Run_To_The_Next) {
    Write_Option({});
    Main("");
    Settings_Holder().Cmb単位 = "mm";
    Settings_Holder_Store();
    Quit_Program();

    basic::Reset_Shared_State();
    basic::Set_App_Dir(dir_);
    platform::Forms::Unload_All();
    Program_End() = [] {};
    Main("");
    EXPECT_EQ(Unit_Name, "mm");
    EXPECT_EQ(Settings_Holder().Cmb単位, "mm");
}

// The backup's name record keeps 100 bytes: a drawing's path longer than that (or all but a byte
// of it, which a cut path fills as well) comes back at the next start whole only when the
// settings hold it, that is after a normal end. After a kill the drawing comes back without a
// name, and the start says so, with the beginning of the path that the record kept; a path that
// fits, or one the settings hold, comes back whole and nothing is said.
TEST_F(Startup_Test, A_Name_The_Backup_Could_Not_Keep_Is_Told_At_The_Next_Start) {
    // A path of `bytes` bytes in the system code page, ending in the name 型紙.
    const auto path_of = [](std::size_t bytes, const std::string& filler) {
        const std::string start = "/drawings_of_the_user/", end = "/型紙.tca";
        std::string path = start;
        const std::size_t filler_bytes = filler == "a" ? 1 : 2;
        for (std::size_t b = start.size() + 9; b < bytes; b += filler_bytes) path += filler;
        return path + end;
    };
    struct Case {
        const char* name;
        std::string filler;   // what fills the path between its first folder and its name
        std::size_t bytes;
        bool held;   // the settings hold the path whole (the program ended normally)
        bool kept;
    };
    const Case cases[] = {
        {"98 bytes", "a", 98, false, true},
        {"99 bytes", "a", 99, false, false},
        {"151 bytes under Japanese folders", "型", 151, false, false},
        {"151 bytes held by the settings", "型", 151, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = path_of(c.bytes, c.filler);
        Restart();
        Write_Option({});
        Name_Drawing(path);
        Set_Lines({{0, 0, 500000, 0}});
        ASSERT_TRUE(Backup_Save());
        // A kill: the settings are those of before the run (or hold the path after a normal end).
        Restart();
        std::vector<std::pair<int, std::string>> settings;
        if (c.held) settings.push_back({Option_Current_File, basic::To_CP932(path)});   // the file's code page
        Write_Option(settings);
        if (!c.kept) platform::Dialog_Script::Answer_Message(platform::vbOK);
        ASSERT_TRUE(Main(""));
        EXPECT_TRUE(platform::Dialog_Script::Empty()) << "the lost name was not told";
        const auto& shown = platform::Dialog_Script::Shown();
        if (c.kept) {
            EXPECT_TRUE(shown.empty());
        } else {
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0].title, "図面の場所");
            EXPECT_TRUE(shown[0].prompt.starts_with("/drawings_of_the_user/" + c.filler + c.filler + c.filler))
                << shown[0].prompt;
        }
        EXPECT_EQ(Line_Count[1], 1);
        EXPECT_EQ(Cur_File, c.kept ? path : "");
        EXPECT_EQ(Form2().Lbl_ファイル名.Caption(), c.kept ? "型紙" : "");
    }
}

}  // namespace
