// The tool pad, the archive selector, the archive thumbnail and the underlay driven as a user
// drives them: the angle keys, the six buttons, the tooltips, the library save preset, the
// detail picture, and a picture dropped on the thumbnail.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/layout_table.h"
#include "app/modes.h"
#include "app/run_state.h"
#include "app/tool_state.h"
#include "core/basic/paths.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "library/Form1.h"
#include "drafting/form2_window_fixture.h"
#include "platform/dialogs.h"
#include "platform/picture.h"
#include "platform/simulate.h"
#include "library/F履歴.h"
#include "support/drawing_name.h"

namespace {

// Drives cells of the drafting window by mouse and reads back the form, the shared globals and the
// scripted dialogs. The fixture fixes the grid geometry, so a cell number converts straight to a
// pixel, and writes two red pictures with known content. Tests seed globals and boxes with values
// that the press has to change, so a press that does nothing fails. Dialog answers are queued
// before the action that raises the dialog, and the list of shown dialogs is read afterwards.
constexpr int Cell = 20;   // pixels of a pad or selector cell

class Tool_Pad : public Form2_Window_Test {
protected:
    void SetUp() override {
        // The base SetUp comes first because every later step works on the form f.
        Form2_Window_Test::SetUp();
        f->Show();
        for (platform::PictureBox* pad : {&f->Pic1, &f->Pic1_2}) {
            pad->Visible(true);
            // With no border the inside is exactly the grid: 3 * 20 * 15 = 900 twips is 60 pixels
            // across, and 1500 twips is 100 pixels down. A border would shift the cells under the
            // computed pixels.
            pad->BorderStyle(0);
            pad->Move(320, 5300, 3 * Cell * 15, 5 * Cell * 15);
            // One scale unit per cell: a press at pixel (50, 70) falls at (2.5, 3.5), which is
            // column 2 of row 3, cell 12.
            pad->Scale(0, 0, 3, 5);
        }
        f->Pic15.BorderStyle(0);
        f->Pic15.Move(200, 400, 2 * Cell * 15, 5 * Cell * 15);
        // The selector has two columns against the pads' three, hence the column count that Press
        // takes.
        f->Pic15.Scale(0, 0, 2, 5);
        // The thumbnail and the underlay as the layouts leave them.
        f->Pic_書庫画.Move(250, 2220, 795, 900);
        f->Img下絵.Visible(false);
        Red_Picture("temp/small.jpg", 20, 20);
        // The 1:2 shape lets the drop test tell a picture that kept its proportions from one
        // stretched over the whole thumbnail.
        Red_Picture("temp/tall.bmp", 40, 80);
    }
    // A red picture of width x height pixels written to the program folder.
    void Red_Picture(const std::string& file, int width, int height) const {
        // Pic_Rogo is borrowed as the painting surface and keeps its new size, scale and colour
        // for the rest of the test.
        platform::PictureBox& box = f->Pic_Rogo;
        box.BorderStyle(0);
        box.AutoRedraw(true);
        box.Move(0, 0, static_cast<float>(width * 15), static_cast<float>(height * 15));
        box.ScaleMode(platform::vbPixels);
        // Colours hold red in the lowest byte, as in Visual Basic, so 0x0000FF is red and not
        // blue.
        box.BackColor(0x0000FF);
        box.Cls();
        // A failed ASSERT leaves only this helper; SetUp carries on, with the test already marked
        // as failed.
        ASSERT_TRUE(platform::SavePicture(box.Image(), Path(file).string()));
    }
    // Cells count from 1, row by row, and the click lands in the middle of the cell. With k = 10
    // and two columns: x = 1 * 20 + 10 = 30, y = 4 * 20 + 10 = 90.
    static void Press(platform::PictureBox& box, int k, int columns) {
        const int x = ((k - 1) % columns) * Cell + Cell / 2, y = ((k - 1) / columns) * Cell + Cell / 2;
        platform::Simulate::Mouse_Down(box, x, y);
        platform::Simulate::Mouse_Up(box, x, y);
    }
    // Fixed to three columns, so it fits the two pads but not the selector.
    static void Hover(platform::PictureBox& box, int k) {
        platform::Simulate::Mouse_Move(box, ((k - 1) % 3) * Cell + Cell / 2, ((k - 1) / 3) * Cell + Cell / 2);
    }
};

TEST_F(Tool_Pad, DirectionKeysWriteTheAngleBox) {
    // Angles run counter-clockwise from the right, each placed where its direction lies on the 3 x
    // 3 keys: key 6 is 0, key 2 is 90, key 4 is 180. The middle key has no direction and empties
    // the box.
    const char* angles[] = {"135", "90", "45", "180", "", "0", "225", "270", "315"};
    for (platform::PictureBox* pad : {&f->Pic1, &f->Pic1_2}) {
        for (int k = 1; k <= 9; ++k) {
            SCOPED_TRACE(k);
            // The "x" makes the middle key's empty result visible; an already empty box would pass
            // without any write.
            f->Text2.Text("x");
            Input_Field = 1;
            Placing = -1;
            Press(*pad, k, 3);
            EXPECT_EQ(f->Text2.Text(), angles[k - 1]);
            EXPECT_EQ(Input_Field, 2);
            EXPECT_EQ(Placing, 0);
        }
    }
}

TEST_F(Tool_Pad, ButtonsEndTheCommandAndNameTheirStore) {
    struct Case {
        int k;
        const char* cmd_name;
        bool library;   // the cell opens the picture library over the hidden drafting window
    };
    const Case cases[] = {
        {10, "書庫\\画像1\\", true}, {11, "書庫\\画像2\\", true}, {12, "測定グループ", false},
        {13, "書庫1", true},           {14, "測定グループ", false},  {15, "測定グループ", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.k);
        // An open selection and an open menu stand in for a command in progress, which each button
        // has to end.
        Sel_Count = 3;
        Menu_State = "Menu出てます";
        f->info.Text("");
        Press(f->Pic1_2, c.k, 3);
        EXPECT_EQ(Sel_Count, 0);
        EXPECT_EQ(Cmd_Name, c.cmd_name);
        EXPECT_EQ(Menu_State, "Menu出てません");
        // The keyword class picks the type, since the plain name Form1 followed by parentheses is
        // used to reach the window itself.
        EXPECT_EQ(platform::Forms::Loaded<class Form1>(), c.library);
        EXPECT_EQ(f->Visible(), !c.library);
        // The last cell shows the history browser over the disabled drafting window.
        EXPECT_EQ(platform::Forms::Loaded<class F履歴>(), c.k == 15);
        EXPECT_EQ(f->Enabled(), c.k != 15);
        if (c.k == 15) {
            // Closing the browser must enable the drafting window again; the check after it covers
            // the way back as well as the way in.
            platform::Simulate::Close(F履歴());
            EXPECT_TRUE(f->Enabled());
        }
        if (c.library) {
            EXPECT_EQ(Lib_Folder, c.cmd_name);
            // A library cell leaves the drafting window hidden, so the library is closed and the
            // window shown again before the next case presses the pad.
            Form1().Close_Quietly();
            f->Visible(true);
        }
        // Cell 14 brings the selector frame into view at 100; an unreadable brand picture stops
        // this, as a later test shows.
        if (c.k == 14) EXPECT_EQ(f->Frm_ブランド表.Left(), 100);
    }
}

TEST_F(Tool_Pad, TheSizeTableOpensWithTheDrawingsFields) {
    // Header entries 51 to 81 feed the 31 fields of the table: entry 51 goes to field 1, entry 81
    // to field 31. Distinct texts expose a shift by one.
    for (int n = 1; n <= 31; ++n) File_Header[50 + n] = "h" + std::to_string(n);
    File_Header[99] = "7.5";
    Prod_No = "AB-1";
    Tool_Mode = Mode_Size_Measure1;
    Len_Result = 3;
    Measure_Total = 4;
    // An old angle is left in the box to show that opening the table empties it, while the length
    // beside it is filled from header entry 99.
    f->Text_角度.Text("30");
    Press(f->Pic1, 12, 3);
    EXPECT_NE(f->Frm_DataBase.Left(), layout::Off_Screen);
    EXPECT_EQ(Tool_Mode, Mode_Idle);
    EXPECT_EQ(Len_Result, 0);
    EXPECT_EQ(Measure_Total, 0);
    EXPECT_EQ(f->Text_線長.Text(), "7.5");
    EXPECT_EQ(f->Text_角度.Text(), "");
    EXPECT_EQ(f->Txt_No.Text(), "AB-1");
    for (int n = 1; n <= 31; ++n) EXPECT_EQ(f->txt(n).Text(), "h" + std::to_string(n));
}

TEST_F(Tool_Pad, TooltipsOfTheSixButtons) {
    const char* tips[] = {
        "     < 画像保管庫１：画像(JPEG)を保管＆サムネイル表示 >     ",
        "     < 画像保管庫：画像(JPEG)を保管＆サムネイル表示 >     ",
        "     < サイズ表：寸法の記入と表示 >     ",
        "     < 画像・作図・仕様書の入出力管理　(1件x1,200ファイル) >     ",
        "     < 画像・作図・仕様書の入出力管理  (10件x1,200ファイル) >     ",
        "     < 履歴と復元 >     ",
    };
    for (int k = 10; k <= 15; ++k) {
        Hover(f->Pic1, k);
        EXPECT_EQ(f->Pic1.ToolTipText(), tips[k - 10]);
    }
    // Key 2 sets no tooltip of its own, so the text of cell 15, hovered last in the loop, is still
    // there.
    Hover(f->Pic1, 2);
    EXPECT_EQ(f->Pic1.ToolTipText(), tips[5]);
}

TEST_F(Tool_Pad, SelectorCellsNameTheirArchive) {
    // The first and the last cell cover both ends of the 2 x 5 grid; cell 10 also gives a
    // two-digit archive name.
    for (int k : {1, 10}) {
        // The frame starts in view, so finding it off screen afterwards proves that the press put
        // it away.
        f->Frm_ブランド表.Left(100);
        Placing = -1;
        Press(f->Pic15, k, 2);
        EXPECT_EQ(Cmd_Name, "書庫\\書庫" + std::to_string(k));
        EXPECT_EQ(f->Frm_ブランド表.Left(), layout::Off_Screen);
        EXPECT_EQ(Placing, 0);
        EXPECT_TRUE(platform::Forms::Loaded<class Form1>());
        Form1().Close_Quietly();
    }
}

TEST_F(Tool_Pad, AnUnreadableBrandPictureKeepsTheSelectorHidden) {
    std::filesystem::create_directories(Path("User"));
    // The file exists but cannot be decoded, which is a different case from having no brand
    // picture at all.
    Write("User/brand.jpg", "not a picture");
    Press(f->Pic1, 14, 3);
    EXPECT_EQ(f->Frm_ブランド表.Left(), layout::Off_Screen);
}

TEST_F(Tool_Pad, ThumbnailSavesOverTheLibraryEntry) {
    Lib_Slot = 12;
    Lib_Folder = "書庫\\書庫3";
    File_Header[50] = "12";
    platform::Simulate::Mouse_Move(f->Pic_書庫画, 3, 3);
    EXPECT_EQ(f->Pic_書庫画.ToolTipText(), "  < 書庫No 12 >");
    // The cancel is queued before the click, so the save dialog is answered and nothing gets
    // written.
    platform::Dialog_Script::Cancel_File();
    platform::Simulate::Mouse_Down(f->Pic_書庫画, 3, 3);
    // The border is the pressed look: on while the button is held, gone after the release.
    EXPECT_EQ(f->Pic_書庫画.BorderStyle(), 1);
    platform::Simulate::Mouse_Up(f->Pic_書庫画, 3, 3);
    EXPECT_EQ(f->Pic_書庫画.BorderStyle(), 0);
    const auto& shown = platform::Dialog_Script::Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, platform::Shown_Dialog::Save_File);
    EXPECT_EQ(shown[0].prompt, basic::Resolve_Path("書庫\\書庫3\\図面\\12.tca").string());
    EXPECT_EQ(Cmd_Name, "");   // the finisher ended the save command

    // Not from the library: the tooltip is the file name and the dialog keeps its name.
    Lib_Slot = 0;
    Name_Drawing("/tmp/x.tca");
    platform::Simulate::Mouse_Move(f->Pic_書庫画, 3, 3);
    EXPECT_EQ(f->Pic_書庫画.ToolTipText(), "/tmp/x.tca");
}

TEST_F(Tool_Pad, OtherButtonShowsTheDetailPictureAndAClickHidesIt) {
    Lib_Folder = "書庫\\書庫3";
    File_Header[50] = "4";
    // Button 2 is the right one. The first press finds no v4.jpg and must leave the underlay
    // hidden; the same press after the copy shows it.
    platform::Simulate::Mouse_Down(f->Pic_書庫画, 3, 3, 2);
    EXPECT_FALSE(f->Img下絵.Visible());
    std::filesystem::create_directories(Path("書庫/書庫3"));
    std::filesystem::copy_file(Path("temp/small.jpg"), Path("書庫/書庫3/v4.jpg"));
    platform::Simulate::Mouse_Down(f->Pic_書庫画, 3, 3, 2);
    EXPECT_TRUE(f->Img下絵.Visible());
    EXPECT_FALSE(f->Img下絵.Picture().Empty());
    // Menu_Kind starts at 2 so that the click's return to menu 1 can be seen.
    Menu_Kind = 2;
    platform::Simulate::Click(f->Img下絵);
    EXPECT_FALSE(f->Img下絵.Visible());
    EXPECT_EQ(Menu_Kind, 1);
}

TEST_F(Tool_Pad, ADroppedPictureBecomesTheThumbnailBitmap) {
    // The folder has to exist beforehand, because the drop does not create it; the next test
    // covers its absence.
    std::filesystem::create_directories(Path("書庫1"));
    platform::Dialog_Script::Answer_Message(platform::vbOK);
    platform::Simulate::Drop_Files(f->Pic_書庫画, {Path("temp/tall.bmp").string()}, 5, 5);
    const auto& shown = platform::Dialog_Script::Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].prompt, "保存が完了しました。");
    EXPECT_EQ(shown[0].title, "Bmp 保存");
    EXPECT_EQ(shown[0].style, platform::vbInformation);
    const platform::Picture saved = platform::LoadPicture(Path("書庫1/0.bmp").string());
    ASSERT_FALSE(saved.Empty());
    // The red picture is painted 50 pixels wide and 100 high: red inside, not beyond its width.
    EXPECT_EQ(saved.Pixel(25, 40), 0x0000FF);
    EXPECT_NE(saved.Pixel(51, 40), 0x0000FF);
}

TEST_F(Tool_Pad, ADropWithoutTheArchiveFolderSaysNothing) {
    platform::Simulate::Drop_Files(f->Pic_書庫画, {Path("temp/tall.bmp").string()}, 5, 5);
    // No answer is queued here, and neither a success message nor an error may appear.
    EXPECT_TRUE(platform::Dialog_Script::Shown().empty());
    EXPECT_FALSE(std::filesystem::exists(Path("書庫1/0.bmp")));
}

}  // namespace
