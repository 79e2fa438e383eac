// The picture library window driven as a user drives it: the grid, the activation, the page
// tabs, each click mode on a shelf, the bars and leaving.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/file_menu.h"
#include "app/run_state.h"
#include "app/tool_state.h"
#include "core/basic/paths.h"
#include "core/files/backup_file.h"
#include "core/files/drawing_file.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "drafting/form2_window_fixture.h"
#include "library/Form1.h"
#include "library/Form1_table.h"
#include "platform/dialogs.h"
#include "platform/picture.h"
#include "support/drawing_name.h"

namespace {

namespace fs = std::filesystem;

// Drives the library window through its mouse handlers, on thumbnails and entry files written
// under the fixture's folder, and checks the files, the shared drawing tables and the window's
// mode afterwards. A click on a bar chooses the mode, and a click on a shelf cell then carries it
// out on that entry. Questions and file dialogs are answered from a script, so an answer has to be
// queued before the handler that asks for it runs. Opening hides the drafting window; leaving
// shows it again with its earlier drawing, unless an entry was opened or imported.
class Library_Window : public Form2_Window_Test {
protected:
    void SetUp() override {
        Form2_Window_Test::SetUp();
        f->Show();
        fs::create_directories(Path("書庫/書庫1/図面"));
        fs::create_directories(Path("書庫/書庫1/書類"));
        Picture("書庫/書庫1/t0.jpg", 10, 10);
        Picture("書庫/書庫1/t5.jpg", 20, 20);
    }
    void TearDown() override {
        // Some tests have already closed the window by their own road, so it is closed here just
        // when still loaded, and before the base fixture takes down the drafting window.
        if (platform::Forms::Loaded<class Form1>()) Form1().Close_Quietly();
        Form2_Window_Test::TearDown();
    }
    void Picture(const std::string& file, int width, int height) const {
        platform::PictureBox& box = f->Pic_Rogo;
        box.BorderStyle(0);
        box.AutoRedraw(true);
        // The box is sized in twips, 15 to a pixel, so a picture 10 pixels wide needs 150. This
        // precedes the switch to pixels, and the border is removed so that it takes nothing from
        // the drawing area.
        box.Move(0, 0, static_cast<float>(width * 15), static_cast<float>(height * 15));
        box.ScaleMode(platform::vbPixels);
        box.Cls();
        ASSERT_TRUE(platform::SavePicture(box.Image(), Path(file).string()));
    }
    // The word class is needed because the function Form1() hides the type of the same name.
    class Form1& Open(const std::string& folder) {
        Doc_Kind = "図面";
        Library_Show(folder);
        return Form1();
    }
    // A drawing of two lines in layer 1.
    static void Two_Lines() {
        Layer_Count = 1;
        Line_Count[1] = 2;
        for (int l = 1; l <= 2; ++l) {
            // Writes the second point of each line and leaves the first as the table has it. The
            // ends at x = 1000 and x = 2000 are what later checks use to recognise this drawing.
            Line_Npts[1][l] = 2;
            Line_X[1][l][2] = 1000.0f * l;
            Line_Y[1][l][2] = 500.0f;
        }
    }
};

TEST(Library_Layout, GridCellsAndPreviewSteps) {
    namespace lw = library_window;
    // Cells 1 to 40 stand five to a row, 760 apart across and 900 down: cell 40 is column 4 of row
    // 7, counted from 0, at 4 x 760 = 3040 and 300 + 7 x 900 = 6600. From cell 41 a second block
    // starts at 7800 with twenty to a row, which puts cell 100 in column 19 of its row 2, at 14440
    // and 9600.
    const struct { int cell; float left, top; } spots[] = {
        {1, 0, 300}, {7, 760, 1200}, {40, 3040, 6600}, {41, 0, 7800}, {100, 14440, 9600}};
    for (const auto& s : spots) {
        EXPECT_EQ(lw::Cell_Spot(s.cell).left, s.left) << s.cell;
        EXPECT_EQ(lw::Cell_Spot(s.cell).top, s.top) << s.cell;
    }
    // The present width alone decides the next size, so feeding back the returned width must lead
    // through large and tiny to the shelf size again.
    float width = lw::Preview_Shelf.width;
    for (const lw::Box& expected : {lw::Preview_Large, lw::Preview_Tiny, lw::Preview_Shelf}) {
        const lw::Box next = lw::Preview_Step(width);
        EXPECT_EQ(next.left, expected.left);
        width = next.width;
    }
    EXPECT_EQ(lw::Size_Label_Place(7).width, 2000);
    EXPECT_EQ(lw::Size_Label_Place(2).top, 450);
    EXPECT_EQ(lw::Bar2_Tip(8), " 当ページを閉じる");
    EXPECT_EQ(lw::Bar3_Tip(5), "");
}

TEST_F(Library_Window, OpeningHidesTheDraftingWindowAndMakesTheExchangeFolder) {
    Page_Base = 300;
    class Form1& w = Open("書庫\\書庫1");
    EXPECT_FALSE(f->Visible());
    EXPECT_EQ(Lib_Folder, "書庫\\書庫1");
    EXPECT_EQ(w.Click_Mode, Lib_Mode_Open);
    EXPECT_EQ(w.Size_Table_On, -1);
    EXPECT_EQ(w.pp(7).Left(), 760);
    EXPECT_EQ(w.pp(7).Top(), 1200);
    EXPECT_TRUE(fs::exists(Path("書庫/ClipBox/t.jpg")));
    EXPECT_TRUE(fs::exists(Path("書庫/ClipBox/v.jpg")));
    EXPECT_TRUE(fs::is_directory(Path("書庫/画像2")));
    // A move over tab 3 while deleting changes the page and keeps the mode.
    w.Click_Mode = Lib_Mode_Delete;
    w.Img_sm_MouseMove(3, 0, 0, 0, 0);
    // The page base is the tab number less one, times 100, so tab 3 gives 200; starting from 300
    // makes the change visible.
    EXPECT_EQ(Page_Base, 200);
    EXPECT_EQ(w.Click_Mode, Lib_Mode_Delete);
}

TEST_F(Library_Window, TabsLoadAPageOnceAndStoresShowTheirOnePage) {
    class Form1& w = Open("書庫\\書庫1");
    const auto width_of = [this](const char* file) { return platform::LoadPicture(Path(file).string()).Width_Pixels(); };
    // The thumbnail is replaced while the window is already open, and the first move over the tab
    // shows the new width, so the move itself loads the page.
    Picture("書庫/書庫1/t5.jpg", 40, 40);
    const int first = width_of("書庫/書庫1/t5.jpg");
    w.Img_sm_MouseMove(1, 0, 0, 0, 0);
    EXPECT_EQ(w.pp(5).Picture().Width_Pixels(), first);
    Picture("書庫/書庫1/t5.jpg", 60, 60);
    ASSERT_NE(width_of("書庫/書庫1/t5.jpg"), first);
    w.Img_sm_MouseMove(1, 0, 0, 0, 0);   // the page shown is not loaded again
    EXPECT_EQ(w.pp(5).Picture().Width_Pixels(), first);
    EXPECT_EQ(w.pp(6).Picture().Width_Pixels(), width_of("書庫/書庫1/t0.jpg"));   // the blank thumbnail
    w.Close_Quietly();

    fs::create_directories(Path("書庫/画像1"));
    Picture("書庫/画像1/1.jpg", 100, 200);
    // A base left over from a shelf with several pages must not carry over, since a store has a
    // single page and would otherwise look for its pictures under the wrong numbers.
    Page_Base = 300;
    class Form1& store = Open("書庫\\画像1\\");
    EXPECT_EQ(Page_Base, 0);
    // The 100 x 200 picture fitted to the cell's width, 750 twips, just under the column pitch.
    EXPECT_EQ(store.pp(1).Width(), 750);
    // The proportions are kept: 750 x 200 / 100 = 1500.
    EXPECT_EQ(store.pp(1).Height(), 1500);
    EXPECT_FALSE(store.Frm_ボタン.Visible());
    EXPECT_TRUE(store.Frm_ボタン2.Visible());
    EXPECT_EQ(store.pp(1).Picture().Width_Pixels(), width_of("書庫/画像1/1.jpg"));
}

TEST_F(Library_Window, SaveHereWritesTheEntryAndOpenBringsItBack) {
    Two_Lines();
    class Form1& w = Open("書庫\\書庫1");
    Page_Base = 0;
    // The bars are addressed in button units, so x = 2.5 is the middle of the third button. Saving
    // is carried out once and the mode then falls back to opening, whereas deleting and swapping
    // stay chosen after a click.
    w.Pic_m1_MouseDown(1, 0, 2.5f, 0.5f);
    EXPECT_EQ(w.Click_Mode, Lib_Mode_Save);
    platform::Dialog_Script::Answer_Message(platform::vbYes);
    w.pp_MouseDown(5, 1, 0, 0, 0);
    const auto& shown = platform::Dialog_Script::Shown();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().prompt, "<　作図内容をNo.5へ保存します。>");
    EXPECT_EQ(shown.back().style, platform::vbInformation + platform::vbYesNo);
    EXPECT_EQ(w.Txt_No.Text(), "No. 5");
    EXPECT_EQ(w.Click_Mode, Lib_Mode_Open);
    EXPECT_EQ(Cmd_Name, "書庫\\書庫1");
    const std::string path = basic::Resolve_Path("書庫\\書庫1\\図面\\5.tca").string();
    Drawing_File read;
    ASSERT_EQ(Read_Drawing_File(path, read), Read_Status::Done);
    EXPECT_TRUE(!read.Records[0].empty() && path.starts_with(read.Records[0]));   // cut at 100 bytes
    EXPECT_EQ(read.Records[1], "5");
    EXPECT_EQ(read.Last_Record, 500);
    ASSERT_EQ(read.Body.Layers[0].Lines.size(), 2u);
    EXPECT_EQ(read.Body.Layers[0].Lines[1].X[2], 2000.0f);

    // Emptied so that the two lines found after the click can have come just from the entry's
    // file.
    Line_Count[1] = 0;
    w.pp_MouseDown(5, 1, 0, 0, 0);
    EXPECT_FALSE(platform::Forms::Loaded<class Form1>());
    EXPECT_TRUE(f->Visible());
    // The opened entry is the drawing after the close, with its shelf and number.
    EXPECT_EQ(Line_Count[1], 2);
    EXPECT_EQ(Cur_File, path);
    EXPECT_EQ(Lib_Folder, "書庫\\書庫1");
    EXPECT_EQ(Lib_Slot, 5);
    EXPECT_EQ(File_Header[50], "5");
}

TEST_F(Library_Window, DeleteAsksAndSparesTheBlankThumbnail) {
    class Form1& w = Open("書庫\\書庫1");
    w.Pic_m2_MouseDown(1, 0, 2.5f, 0.5f);
    ASSERT_EQ(w.Click_Mode, Lib_Mode_Delete);
    // The refusal is tried first, on the same entry, so that the later removal is shown to depend
    // on the answer and not on the click alone.
    platform::Dialog_Script::Answer_Message(platform::vbNo);
    w.pp_MouseDown(5, 1, 0, 0, 0);
    EXPECT_TRUE(fs::exists(Path("書庫/書庫1/t5.jpg")));
    EXPECT_EQ(platform::Dialog_Script::Shown().back().prompt, " 5を削除しますか？");
    EXPECT_EQ(platform::Dialog_Script::Shown().back().style, platform::vbExclamation + platform::vbYesNo);
    platform::Dialog_Script::Answer_Message(platform::vbYes);
    w.pp_MouseDown(5, 1, 0, 0, 0);
    EXPECT_FALSE(fs::exists(Path("書庫/書庫1/t5.jpg")));
    w.pp_MouseDown(0, 1, 0, 0, 0);   // refused without a question
    EXPECT_TRUE(fs::exists(Path("書庫/書庫1/t0.jpg")));
    EXPECT_EQ(w.Click_Mode, Lib_Mode_Delete);
}

TEST_F(Library_Window, SwapByTwoClicksMovesTheEntry) {
    // Two bytes are enough, as the swap is checked by which files exist and the content is not
    // read back as a drawing.
    std::ofstream(Path("書庫/書庫1/図面/5.tca"), std::ios::binary) << "D5";
    class Form1& w = Open("書庫\\書庫1");
    w.Pic_m1_MouseDown(1, 0, 3.5f, 0.5f);
    w.pp_MouseDown(5, 1, 0, 0, 0);
    EXPECT_EQ(Click_Step, 1);
    // The first click merely remembers entry 5. Entry 7 has neither thumbnail nor drawing, so
    // swapping with it amounts to a move that leaves nothing under number 5.
    w.pp_MouseDown(7, 1, 0, 0, 0);
    EXPECT_EQ(Click_Step, 0);
    EXPECT_TRUE(fs::exists(Path("書庫/書庫1/t7.jpg")));
    EXPECT_TRUE(fs::exists(Path("書庫/書庫1/図面/7.tca")));
    EXPECT_FALSE(fs::exists(Path("書庫/書庫1/t5.jpg")));
    EXPECT_EQ(w.Click_Mode, Lib_Mode_Swap);
}

// The entry comes in below the drawing, which keeps its own name (no later save writes over
// the entry); the library closed afterwards leaves the import in place.
TEST_F(Library_Window, ImportHandsTheDrawingOver) {
    Two_Lines();
    std::ofstream(Path("書庫/書庫1/図面/5.tca"), std::ios::binary) << Drawing_File_Bytes("entry.tca", 5);
    Name_Drawing("/home/user/mine.tca");
    class Form1& w = Open("書庫\\書庫1");
    w.pp_MouseMove(5, 0, 0, 0, 0);
    w.Pic_m1_MouseDown(1, 0, 0.5f, 0.5f);
    w.pp_MouseDown(5, 1, 0, 0, 0);
    EXPECT_EQ(Cmd_Name, "ダイアログを表示しない他図とりこみ");
    EXPECT_EQ(f->info.Text(), std::string(library_window::Import_Guidance));
    EXPECT_TRUE(f->Visible());
    EXPECT_EQ(w.Click_Mode, Lib_Mode_Import);
    EXPECT_EQ(Cur_File, "/home/user/mine.tca");
    // The user's two lines stay in layer 1 and the entry's two lines arrive as layer 2.
    EXPECT_EQ(Layer_Count, 2);
    EXPECT_EQ(Line_Count[2], 2);
    // Closing normally puts back the drawing held at the opening; after an import that would throw
    // away layer 2, so the import has to be kept here.
    w.Unload();
    EXPECT_EQ(Layer_Count, 2);
    EXPECT_EQ(Line_Count[1], 2);
    EXPECT_EQ(Cur_File, "/home/user/mine.tca");
}

TEST_F(Library_Window, RegistrationTakesOnlyAnExistingPicture) {
    class Form1& w = Open("書庫\\書庫1");
    // The mode is entered even though the chosen picture does not exist, so the click on cell 9 is
    // what proves that nothing gets registered. The same steps with an existing picture then
    // create t9.jpg.
    platform::Dialog_Script::Answer_File(Path("none.jpg").string());
    w.Pic_m2_MouseDown(1, 0, 3.5f, 0.5f);
    EXPECT_FALSE(fs::exists(Path("none.jpg")));
    EXPECT_EQ(w.Click_Mode, Lib_Mode_Thumb_Reg);
    w.pp_MouseDown(9, 1, 0, 0, 0);
    EXPECT_FALSE(fs::exists(Path("書庫/書庫1/t9.jpg")));
    EXPECT_EQ(platform::Dialog_Script::Shown().back().filter, "画像(*.jpg)|*.jpg");

    platform::Dialog_Script::Answer_File(Path("書庫/書庫1/t5.jpg").string());
    w.Pic_m2_MouseDown(1, 0, 3.5f, 0.5f);
    EXPECT_FALSE(w.Img_画像読み込み説明.Visible());
    w.pp_MouseDown(9, 1, 0, 0, 0);
    EXPECT_TRUE(fs::exists(Path("書庫/書庫1/t9.jpg")));
}

// The library gives the drawing back as it was when it opened, whatever the backup file holds
// (here an older drawing: the start-up open takes no snapshot) and whatever the hover over an
// entry read meanwhile: on closing by the close box, by the bar's back button and at the
// program's close. A damaged entry clicked to open is reported and changes nothing.
TEST_F(Library_Window, EveryRoadOutGivesBackTheDrawingOfTheOpening) {
    struct Case {
        const char* name;
        void (*road)(class Form1&);
        bool quits;
    };
    const Case cases[] = {
        {"close box", [](class Form1& w) { w.Unload(); }, false},
        {"back button", [](class Form1& w) { w.Pic_m2_MouseDown(1, 0, 7.5f, 0.5f); }, false},
        {"a damaged entry opened, then the close box",
         [](class Form1& w) {
             // The changed drawing: the open's question first (not saved).
             platform::Dialog_Script::Answer_Message(platform::vbNo);
             platform::Dialog_Script::Answer_Message(platform::vbOK);
             w.pp_MouseDown(6, 1, 0, 0, 0);
             const auto& shown = platform::Dialog_Script::Shown();
             ASSERT_EQ(shown.size(), 2u);
             EXPECT_EQ(shown[0].title, "このデータは変更されています。");
             EXPECT_EQ(shown[1].prompt, basic::Resolve_Path("書庫\\書庫1\\図面\\6.tca").string() +
                                            "\n\nこのファイルは壊れているため開くことができません。");
             EXPECT_TRUE(platform::Forms::Loaded<class Form1>());
             w.Unload();
         },
         false},
        {"program close",
         [](class Form1&) {
             // Replaced by an empty action so that quitting runs its steps without ending the test
             // program.
             Program_End() = [] {};
             Quit_Program();
         },
         true},
    };
    // Entry 5 a whole drawing the hover reads, entry 6 a damaged one.
    Two_Lines();
    // Entry 5 differs from the user's drawing in this one value: if the hover's reading leaked
    // into the result, x would be 7000 at the end instead of 1000.
    Line_X[1][1][2] = 7000;
    Name_Drawing("entry.tca");
    std::ofstream(Path("書庫/書庫1/図面/5.tca"), std::ios::binary) << Drawing_File_Bytes("entry.tca", 5);
    std::ofstream(Path("書庫/書庫1/図面/6.tca"), std::ios::binary) << "garbage";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::Dialog_Script::Clear();
        // An older drawing in the backup, the user's drawing in the tables.
        Line_Count[1] = 0;
        Name_Drawing("older.tca");
        ASSERT_TRUE(Backup_Save());
        Two_Lines();
        Name_Drawing("/home/user/Y.tca");
        Prod_No = "Y-1";
        Lib_Slot = 3;
        class Form1& w = Open("書庫\\書庫1");
        w.Click_Mode = Lib_Mode_Open;
        w.pp_MouseMove(5, 0, 0, 0, 0);
        c.road(w);
        ASSERT_EQ(Line_Count[1], 2);
        EXPECT_EQ(Line_X[1][1][2], 1000.0f);
        EXPECT_EQ(Cur_File, "/home/user/Y.tca");
        EXPECT_EQ(Prod_No, "Y-1");
        EXPECT_EQ(Lib_Slot, 3);
        EXPECT_EQ(Layer_Count, 1);
        if (c.quits) {
            // The tables are emptied before loading, so the lines and name checked next must come
            // from the backup, which quitting has to have rewritten with the user's drawing.
            Line_Count[1] = 0;
            Backup_Load();
            EXPECT_EQ(Line_Count[1], 2);
            EXPECT_EQ(Cur_File, "/home/user/Y.tca");
            // Ends the whole test, so the quitting case has to stay last in the list; a case
            // placed after it would not run.
            return;
        }
    }
}

TEST_F(Library_Window, BarTooltipsAndTheCloseBox) {
    class Form1& w = Open("書庫\\書庫1");
    w.Pic_m2_MouseMove(0, 0, 0.5f, 0.5f);
    EXPECT_EQ(w.Pic_m2.ToolTipText(), "　　サイズ表の表示と非表示");
    w.Pic_m2_MouseDown(1, 0, 0.5f, 0.5f);
    // The table starts shown, as -1, and a click on the first button switches it to 0 and hides
    // its frame.
    EXPECT_EQ(w.Size_Table_On, 0);
    EXPECT_FALSE(w.Frm_Data.Visible());
    EXPECT_TRUE(w.Unload());
    EXPECT_FALSE(platform::Forms::Loaded<class Form1>());
    EXPECT_TRUE(f->Visible());
    EXPECT_EQ(Cmd_Name, "BackUp");
}

}  // namespace
