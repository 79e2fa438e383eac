// The drawn file menu driven as a person drives it: save and open through the scripted
// dialogs, new drawing, import, the specification sheet, the hand-over rows.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "app/F_設定.h"
#include "app/file_menu.h"
#include "app/options.h"
#include "app/run_state.h"
#include "core/basic/basic.h"
#include "core/files/backup_file.h"
#include "core/model/tables.h"
#include "core/model/undo.h"
#include "generators/autopanel/g.h"
#include "file_menu_fixture.h"
#include "output/out_line.h"
#include "platform/system.h"
#include "render/draw_state.h"
#include "render/view.h"
#include "library/F日時.h"
#include "platform/simulate.h"
#include "support/drawing_name.h"

namespace {

// The written file is checked twice: as raw bytes for its size and version field, then by reading
// it back into the shared line tables. Both the writer and the reader therefore have to agree on
// the layout for the coordinates to match.
TEST_F(File_Menu, SaveRowWritesVersionFiveThatReadsBackEqual) {
    One_Line(1000, 2000, 50000, 60000);
    f->Lbl_ファイル名.Caption("図面A");
    const std::string path = (dir_ / "saved.tca").string();
    // The answer is queued before the press because the save dialog opens, and takes its answer,
    // while Click_Row is still running.
    platform::Dialog_Script::Answer_File(path);
    Click_Row(f->PicMenu2, 7);
    const std::string bytes = Read(path);
    EXPECT_EQ(bytes.size(), 50298u);
    // Bytes 100 to 199 are one padded text field; trimmed, it must read "5".
    EXPECT_EQ(basic::Trim(bytes.substr(100, 100)), "5");
    EXPECT_EQ(Modified, 0);
    EXPECT_EQ(Menu_State, "Menu出てます");   // the finisher brought the main menu back

    // The count is emptied first, so that the 1 found after reading comes from the file and is not
    // left over from One_Line.
    Line_Count[1] = 0;
    ASSERT_EQ(Open_Drawing_Named(path), Read_Status::Done);
    ASSERT_EQ(Line_Count[1], 1);
    EXPECT_EQ(Line_Npts[1][1], 2);
    EXPECT_EQ(Line_X[1][1][1], 1000);
    EXPECT_EQ(Line_Y[1][1][1], 2000);
    EXPECT_EQ(Line_X[1][1][2], 50000);
    EXPECT_EQ(Line_Y[1][1][2], 60000);
}

// One press on the open row leads through three dialogs: the question, the save and the open. The
// scripted answers are queued in that same order, Yes first and then the two paths.
TEST_F(File_Menu, OpenOnAChangedDrawingAsksAndSavesFirstOnYes) {
    One_Line(0, 0, 50000, 0);
    Modified = -1;
    const std::string saved = (dir_ / "first.tca").string();
    platform::Dialog_Script::Answer_Message(platform::vbYes);
    platform::Dialog_Script::Answer_File(saved);
    platform::Dialog_Script::Answer_File(Fixture("small_v5.tca"));
    // Snapshots counts filled slots, so a difference between two calls shows new snapshots only
    // while the ring still has empty slots.
    const int snapshots = Snapshots();
    Click_Row(f->PicMenu2, 5);

    // The log lists the dialogs in the order they were shown: 0 is the question, 1 the save, 2 the
    // open.
    const auto& shown = platform::Dialog_Script::Shown();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].prompt, "現在のデータを保存しますか？");
    EXPECT_EQ(shown[0].title, "このデータは変更されています。");
    EXPECT_EQ(shown[0].style, platform::vbYesNo + platform::vbExclamation);
    EXPECT_EQ(shown[1].kind, platform::Shown_Dialog::Save_File);
    EXPECT_EQ(basic::Trim(Read(saved).substr(100, 100)), "5");
    EXPECT_EQ(shown[2].kind, platform::Shown_Dialog::Open_File);
    EXPECT_EQ(Cur_File, Fixture("small_v5.tca"));
    // The drawing in hand had one line, so a count of two shows that the fixture has replaced it.
    EXPECT_EQ(Line_Count[1], 2);
    EXPECT_EQ(Modified, 0);
    EXPECT_EQ(Snapshots(), snapshots + 2);
    // The fixture lies inside the paper frame: the initial view.
    Expect_View_Of(&Zoom_All_Plain);
}

TEST_F(File_Menu, OpenOfADrawingBeyondThePaperFrameFitsTheWholeDrawing) {
    // At 10,000 units to the centimetre this line is 200 cm long.
    One_Line(0, 0, 2000000, 0);
    const std::string wide = (dir_ / "wide.tca").string();
    Cmd_Name = "保存_New";
    platform::Dialog_Script::Answer_File(wide);
    File_Save();
    Line_Count[1] = 0;
    // With the changed mark cleared, no question comes first, and the one queued path goes to the
    // open dialog.
    Modified = 0;
    platform::Dialog_Script::Answer_File(wide);
    Click_Row(f->PicMenu2, 5);
    EXPECT_EQ(platform::Dialog_Script::Shown().back().kind, platform::Shown_Dialog::Open_File);
    EXPECT_EQ(Line_Count[1], 1);
    // Expect_View_Of notes the present scale and offsets, runs the given fit and compares.
    // Zoom_All is expected here, where a drawing inside the paper frame gets Zoom_All_Plain.
    Expect_View_Of(&Zoom_All);
}

// The test never creates opened.tca: only the name held in Cur_File matters, and cancelling the
// dialog must leave it alone.
TEST_F(File_Menu, CancelledSaveKeepsTheFileTheDrawingCameFrom) {
    One_Line(1000, 2000, 50000, 60000);
    const std::string opened = (dir_ / "opened.tca").string();
    Name_Drawing(opened);
    f->Lbl_ファイル名.Caption("opened");
    platform::Dialog_Script::Cancel_File();
    Click_Row(f->PicMenu2, 7);
    EXPECT_EQ(Cur_File, opened);
}

// A drawing opened from a folder (the command line, or the open dialog) is saved, by Ctrl+S and
// by the menu's 保存 row, to that very file: the dialog proposes its folder, name and suffix,
// and accepting it replaces the file without a question.
TEST_F(File_Menu, SavingAnOpenedDrawingWritesThatVeryFile) {
    // The key code is counted from A: 'S' - 'A' is 18, which gives the code of the S key. Both
    // ways of saving go through the same checks below.
    const std::function<void()> roads[] = {
        [&] { platform::Simulate::Key(*f, platform::vbKeyA + ('S' - 'A'), platform::vbCtrlMask); },
        [&] { Click_Row(f->PicMenu2, 7); }};
    for (const auto& road : roads) {
        const std::string opened = (dir_ / "some folder" / "rel.tca").string();
        std::filesystem::create_directories(dir_ / "some folder");
        // The second pass finds the file that the first one saved. Without overwrite_existing the
        // copy would fail there; with it each pass starts from the two-line fixture again.
        std::filesystem::copy_file(Fixture("small_v5.tca"), opened, std::filesystem::copy_options::overwrite_existing);
        Command_Line = opened;
        Startup_Open();
        ASSERT_EQ(Cur_File, opened);
        // The fixture holds two lines and this drawing one, so a count of 1 after reading back
        // proves that the file was really replaced.
        One_Line(0, 0, 50000, 0);
        // Dropping the dialogs logged by the earlier pass makes front() and the count of one below
        // speak of this save alone.
        platform::Dialog_Script::Clear();
        platform::Dialog_Script::Answer_File(opened);
        road();
        ASSERT_FALSE(platform::Dialog_Script::Shown().empty());
        const auto& dialog = platform::Dialog_Script::Shown().front();
        EXPECT_EQ(dialog.kind, platform::Shown_Dialog::Save_File);
        // For a file dialog the logged prompt is the path it proposes.
        EXPECT_EQ(dialog.prompt, opened);
        EXPECT_EQ(platform::Dialog_Script::Shown().size(), 1u) << "no question for the drawing's own file";
        EXPECT_EQ(Cur_File, opened);
        EXPECT_EQ(Modified, 0);
        Line_Count[1] = 0;
        ASSERT_EQ(Open_Drawing_Named(opened), Read_Status::Done);
        EXPECT_EQ(Line_Count[1], 1) << "the file holds the drawing saved";
        // A save that lost the folder would land in the program folder, with or without the
        // suffix; neither file may appear there.
        EXPECT_FALSE(std::filesystem::exists(dir_ / "rel"));
        EXPECT_FALSE(std::filesystem::exists(dir_ / "rel.tca"));
    }
}

// A path the settings (CP932, one entry a line) cannot hold is kept while the program runs and
// told at once; the settings file keeps its layout and names no other file.
TEST_F(File_Menu, APathTheSettingsCannotHoldIsKeptAndTold) {
    One_Line(0, 0, 50000, 0);
    // The letters ü and ß have no code in CP932, and a line feed inside a path would split one
    // settings entry into two lines.
    for (const char* folder : {"Müller ü", "two\nlines"}) {
        SCOPED_TRACE(folder);
        std::filesystem::create_directories(dir_ / folder);
        const std::string path = (dir_ / folder / "kleid ß.tca").string();
        platform::Dialog_Script::Clear();
        // The path answers the save dialog and OK answers the notice that follows the write, so
        // the queue needs both.
        platform::Dialog_Script::Answer_File(path);
        platform::Dialog_Script::Answer_Message(platform::vbOK);
        Click_Row(f->PicMenu2, 7);
        EXPECT_TRUE(std::filesystem::exists(path));
        EXPECT_EQ(Cur_File, path);
        EXPECT_EQ(f->Lbl_ファイル名.Caption(), "kleid ß");
        EXPECT_EQ(platform::Dialog_Script::Shown().back().title, "図面の場所");
        EXPECT_NE(platform::Dialog_Script::Shown().back().prompt.find(path), std::string::npos);

        // Ctrl+S proposes the real path and writes it again, told no second time.
        platform::Dialog_Script::Answer_File(path);
        platform::Simulate::Key(*f, platform::vbKeyA + ('S' - 'A'), platform::vbCtrlMask);
        // Had the notice come again, it would be the last dialog in the log. Finding the save
        // dialog there shows that nothing followed it.
        EXPECT_EQ(platform::Dialog_Script::Shown().back().kind, platform::Shown_Dialog::Save_File);
        EXPECT_EQ(platform::Dialog_Script::Shown().back().prompt, path);

        ASSERT_TRUE(Option_Save());
        const std::string settings = Read("User/Option");
        // Entries run from 0 to Option_File_Last with one line feed each. A path written with its
        // own line feed would make the count one too high.
        EXPECT_EQ(std::count(settings.begin(), settings.end(), '\n'), Option_File_Last + 1);
        // The first line end closes entry 0. Another line end straight after it means that entry 1
        // is empty.
        EXPECT_EQ(settings.substr(settings.find("\r\n") + 2, 2), "\r\n") << "entry 1 names no file";
    }
}

// A path of 256 bytes or more is taken: the files store no more of it than they always did.
TEST_F(File_Menu, SaveRowWritesToAPathOf256BytesOrMore) {
    One_Line(1000, 2000, 50000, 60000);
    auto folder = dir_;
    // Three nested folders of 90 characters make 273 bytes with their separators, and "/long.tca"
    // adds 9, so the path passes 256 whatever the length of dir_. Each single name stays short
    // enough for common file systems.
    for (int k = 0; k < 3; ++k) folder /= std::string(90, static_cast<char>('a' + k));
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "long.tca").string();
    // This guards the premise: with a shorter path the rest would pass without testing anything.
    ASSERT_GE(path.size(), 256u);
    platform::Dialog_Script::Answer_File(path);
    Click_Row(f->PicMenu2, 7);
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(Cur_File, path);
}

// Runs the same cancelled open from a changed and from an unchanged drawing; the mark must come
// out as it went in, and the line must still be there.
TEST_F(File_Menu, CancelledOpenKeepsTheChangedMark) {
    for (std::int16_t before : {std::int16_t{-1}, std::int16_t{0}}) {
        SCOPED_TRACE(before);
        One_Line(0, 0, 50000, 0);
        Modified = before;
        // Only a changed drawing brings up the save question, so only that pass queues an answer
        // for it.
        if (before == -1) platform::Dialog_Script::Answer_Message(platform::vbNo);
        platform::Dialog_Script::Cancel_File();
        Click_Row(f->PicMenu2, 5);
        EXPECT_EQ(Modified, before);
        EXPECT_EQ(Line_Count[1], 1);
        EXPECT_FALSE(f->Frm突合せ.Visible());
        EXPECT_EQ(Lib_Slot, 0);
    }
}

// The open dialog is cancelled here, so the picture has to appear without any file being chosen.
TEST_F(File_Menu, OpenShowsTheEmptySlotThumbnailOfTheLibraryFolder) {
    std::filesystem::create_directories(dir_ / "書庫" / "書庫1");
    // The thumbnail is made on the spot: a red box drawn in Pic_Rogo and saved as t0.jpg in the
    // folder created above.
    f->Pic_Rogo.Line(0, 0, 10, 10, platform::RGB(255, 0, 0), platform::Box_Filled);
    ASSERT_TRUE(platform::SavePicture(f->Pic_Rogo.Image(), (dir_ / "書庫" / "書庫1" / "t0.jpg").string()));
    // A number left from before, which the press has to clear.
    f->Lbl_書庫No表示.Caption("12");
    platform::Dialog_Script::Cancel_File();
    Click_Row(f->PicMenu2, 5);
    EXPECT_FALSE(f->Pic_書庫画.Picture().Empty());
    EXPECT_EQ(f->Lbl_書庫No表示.Caption(), "");
}

// Every name and field is filled beforehand, so that each empty value at the end is the work of
// the press. File_Header[2], Prod_No and Txt_No share one text, and File_Header[81] and txt(31)
// another, so header, register and text box are each seen to be emptied.
TEST_F(File_Menu, NewDrawingOnYesEmptiesTheDrawingAndItsNames) {
    One_Line(0, 0, 50000, 0);
    Name_Drawing("/x/a.tca");
    Lib_Slot = 3;
    Prod_No = "P-1";
    File_Header[2] = "P-1";
    File_Header[50] = "3";
    File_Header[51] = "前身頃";
    File_Header[81] = "綿";
    f->Txt_No.Text("P-1");
    f->txt(31).Text("綿");
    Modified = -1;
    const int snapshots = Snapshots();
    // The changed drawing: the question an open asks comes first (no: not saved).
    platform::Dialog_Script::Answer_Message(platform::vbNo);
    // The order of the answers matters: No goes to the save question, Yes to the confirmation of
    // the new drawing.
    platform::Dialog_Script::Answer_Message(platform::vbYes);
    Click_Row(f->PicMenu2, 4);
    ASSERT_EQ(platform::Dialog_Script::Shown().size(), 2u);
    EXPECT_EQ(platform::Dialog_Script::Shown()[0].prompt, "現在のデータを保存しますか？");
    EXPECT_EQ(platform::Dialog_Script::Shown()[0].title, "このデータは変更されています。");
    const auto& shown = platform::Dialog_Script::Shown().back();
    EXPECT_EQ(shown.prompt, "新規図面を作成します。");
    EXPECT_EQ(shown.title, "     新規図面作成");
    EXPECT_EQ(shown.style, platform::vbYesNo + platform::vbInformation);
    EXPECT_EQ(Line_Count[1], 0);
    EXPECT_EQ(Cur_File, "新規作成");
    EXPECT_EQ(f->Lbl_ファイル名.Caption(), "新規作成");
    EXPECT_NE(f->Caption().find("< 新規作成 >"), std::string::npos) << f->Caption();
    EXPECT_EQ(Lib_Slot, 0);
    EXPECT_EQ(Prod_No, "");
    EXPECT_EQ(File_Header[2], "");
    EXPECT_EQ(File_Header[50], "0");   // the last snapshot's backup stores library slot 0
    EXPECT_EQ(File_Header[51], "");
    EXPECT_EQ(File_Header[81], "");
    EXPECT_EQ(f->Txt_No.Text(), "");
    EXPECT_EQ(f->txt(31).Text(), "");
    EXPECT_EQ(Modified, 0);
    EXPECT_EQ(Snapshots(), snapshots + 2);
    EXPECT_EQ(Menu_State, "Menu出てます");
}

TEST_F(File_Menu, NewDrawingOnNoChangesNothingButBringsTheMainMenuBack) {
    One_Line(0, 0, 50000, 0);
    Name_Drawing("/x/a.tca");
    // Gives the canvas a picture, so that a canvas wiped in spite of the No would show up below.
    f->pic9.Picture(f->Pic_Rogo.Image());
    // Starts from the opposite state, so that the final value can only come from the press.
    Menu_State = "Menu出てません";
    platform::Dialog_Script::Answer_Message(platform::vbNo);
    Click_Row(f->PicMenu2, 4);
    EXPECT_EQ(Line_Count[1], 1);
    EXPECT_EQ(Cur_File, "/x/a.tca");
    EXPECT_FALSE(f->pic9.Picture().Empty());
    EXPECT_EQ(Menu_State, "Menu出てます");
}

// Although the dialog is cancelled, the row still arms the import, keeps the path of the present
// drawing in Str_Slots[0] and shows its guidance.
TEST_F(File_Menu, ImportRowAsksForTheRangeAfterTheDialog) {
    Name_Drawing("/x/a.tca");
    platform::Dialog_Script::Cancel_File();
    Click_Row(f->PicMenu2, 11);
    EXPECT_EQ(Mode_Name, "他図取り込み");
    EXPECT_EQ(Cmd_Name, "ダイアログを表示して他図取り込み");
    EXPECT_EQ(Str_Slots[0], "/x/a.tca");
    EXPECT_EQ(f->info.Text(), Msg_Table[198]);
    EXPECT_EQ(platform::Dialog_Script::Shown().back().filter, "Drimosa (*.tca)|*.tca");
}

TEST_F(File_Menu, DxfOpenRowImportsTheChosenFile) {
    const std::string dxf = (dir_ / "one_line.dxf").string();
    // DXF text is pairs of a group code and its value. Codes 10 and 20 give the start point (0,
    // 0), codes 11 and 21 the end point (10, 5), and the ENTITIES section alone is enough for the
    // import.
    Write("one_line.dxf",
          "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n  8\n0\n 10\n0.0\n 20\n0.0\n 11\n10.0\n 21\n5.0\n  0\nENDSEC\n  0\nEOF\n");
    platform::Dialog_Script::Answer_File(dxf);
    Click_Row(f->PicMenu2, 13);
    ASSERT_EQ(Line_Count[1], 1);
    EXPECT_EQ(Line_Npts[1][1], 2);
}

// Two halves: with nothing parked the row leaves the drawing and Doc_Kind as they were and says
// so; with a sheet parked it swaps the drawing.
TEST_F(File_Menu, SpecificationSheetRowKeepsTheDrawingWhenNoSheetIsParked) {
    One_Line(0, 0, 50000, 0);
    Doc_Kind = "図面";
    Click_Row(f->PicMenu2, 17);
    EXPECT_EQ(Line_Count[1], 1);
    EXPECT_EQ(Doc_Kind, "図面");
    EXPECT_EQ(f->info.Text(), "        < 仕 様 書 >    保管された仕様書がありません。");

    // A parked sheet replaces the drawing, which the undo ring keeps.
    One_Line(0, 0, 70000, 0);
    // The line of 70,000 units is parked as the sheet, then a different drawing of two lines is
    // put in hand. One line ending at 70,000 can therefore only have come from the parked sheet.
    Backup_Name = "BackUp3";
    Backup_Save();
    One_Line(0, 0, 50000, 0);
    Line_Count[1] = 2;
    Line_Npts[1][2] = 2;
    // Counted after the parking, so that only what the row itself adds to the ring is measured.
    const int snapshots = Snapshots();
    Modified = -1;
    platform::Dialog_Script::Answer_Message(platform::vbNo);   // the changed drawing is not saved first
    Click_Row(f->PicMenu2, 17);
    EXPECT_EQ(platform::Dialog_Script::Shown().back().title, "このデータは変更されています。");
    EXPECT_EQ(Doc_Kind, "仕様書");
    EXPECT_EQ(Line_Count[1], 1);
    EXPECT_EQ(Line_X[1][1][2], 70000);
    EXPECT_EQ(Snapshots(), snapshots + 1);
}

// The data file is expected when File_Header[99] names the collection of the row: row 18 writes it
// for "TS" but not for "DS", while row 19 writes it for "DS". Row 23 writes none even for "TS".
// The program starts and the end is counted once in every case.
TEST_F(File_Menu, HandOverRowsWriteTheFileOfTheirCollectionStartTheProgramAndEnd) {
    struct Case {
        int row;
        const char* header_99;
        const char* program;
        bool writes;
    };
    const Case cases[] = {
        {18, "TS", "Quisel-TS", true}, {18, "DS", "Quisel-TS", false}, {19, "DS", "Quisel-DS", true},
        {20, "PT", "Quisel-PT", true}, {22, "Dn", "Quisel-Dn", true},   {23, "TS", "Tavenor", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        Program(c.program);
        // Removes the data file of the case before, so that its presence below tells of this press
        // alone.
        std::filesystem::remove(dir_ / "Quisel-data.tca");
        File_Header[99] = c.header_99;
        ends = 0;
        Click_Row(f->PicMenu2, c.row);
        EXPECT_EQ(std::filesystem::exists(dir_ / "Quisel-data.tca"), c.writes);
        ASSERT_FALSE(platform::Started_Programs().empty());
        EXPECT_EQ(platform::Started_Programs().back(), (dir_ / c.program).string());
        EXPECT_EQ(ends, 1);
        // The row has ended the program, so the next case needs a new window and reset state.
        // Restart also installs the counting end again.
        Restart();
    }
}

// No executable is put in the program folder here, so the start fails. The message has to name the
// program, and window and drawing must survive.
TEST_F(File_Menu, AProgramThatCannotStartIsNamedAndNothingEnds) {
    One_Line(0, 0, 50000, 0);
    File_Header[99] = "";
    platform::Dialog_Script::Answer_Message(platform::vbOK);
    Click_Row(f->PicMenu2, 23);
    const auto& shown = platform::Dialog_Script::Shown().back();
    EXPECT_NE(shown.prompt.find("Tavenor"), std::string::npos);
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(platform::Forms::Loaded<class Form2>());
    EXPECT_EQ(Line_Count[1], 1);
}

TEST_F(File_Menu, SmallRowsOpenTheirWindowOrPage) {
    Click_Row(f->PicMenu2, 2);
    // Comparing the whole list also checks that the help page was opened just once.
    EXPECT_EQ(platform::Opened_URLs(), (std::vector<std::string>{std::string(Help_Address)}));

    Click_Row(f->PicMenu2, 15);
    // A Left below zero would put the palette off the left edge.
    EXPECT_GE(f->Pic_DXF.Left(), 0) << "the DXF palette comes into view";

    Click_Row(f->PicMenu2, 3);
    EXPECT_TRUE(F_設定().Visible());
    EXPECT_FALSE(f->Enabled());
    EXPECT_EQ(View_Scale, Real_Scale);
    EXPECT_EQ(View_OffX, 15000);
    EXPECT_EQ(View_OffY, 195000);
    // The settings window leaves the drafting window disabled, so it is hidden and the drafting
    // window enabled again by hand before the next rows are pressed.
    F_設定().Hide();
    f->Enabled(true);

    // Both dialogs are cancelled: the rows are checked only for the kind of dialog they open, and
    // no file is read or written.
    platform::Dialog_Script::Cancel_File();
    Click_Row(f->PicMenu2, 27);
    EXPECT_EQ(platform::Dialog_Script::Shown().back().kind, platform::Shown_Dialog::Open_File);
    platform::Dialog_Script::Cancel_File();
    Click_Row(f->PicMenu2, 28);
    EXPECT_EQ(platform::Dialog_Script::Shown().back().kind, platform::Shown_Dialog::Save_File);
}

// The print row asks for the print range and removes the placed logos.
TEST_F(File_Menu, PrintRowArmsThePrintRange) {
    // Starts above zero, so that the 0 below shows the logos being removed.
    Logo_Count = 3;
    Click_Row(f->PicMenu2, 10);
    EXPECT_EQ(Tool_Mode, 97);
    EXPECT_EQ(Logo_Count, 0);
    EXPECT_EQ(f->info.Text(), "     < 分割印刷 >  　　印刷範囲を指定して下さい。");
}

TEST_F(File_Menu, BrowserRowsShowTheDatedBrowserInTheirMode) {
    const struct {
        int row;
        const char* cmd_name;
        Dated_Mode mode;
    } cases[] = {{6, "開くⅡ", Dated_Mode::Open2}, {8, "保存_New", Dated_Mode::Other}, {9, "上書き履歴", Dated_Mode::Overwrite}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        Click_Row(f->PicMenu2, c.row);
        ASSERT_TRUE(platform::Forms::Loaded<class F日時>());
        EXPECT_EQ(Cmd_Name, c.cmd_name);
        EXPECT_EQ(F日時().Mode, c.mode);
        EXPECT_FALSE(f->Enabled());
        if (c.row == 8) EXPECT_EQ(Mode_Name, "日時で保管");
        // Closing the browser must unload it and enable the drafting window again, which the next
        // pass needs for its press.
        platform::Simulate::Close(F日時());
        EXPECT_FALSE(platform::Forms::Loaded<class F日時>());
        EXPECT_TRUE(f->Enabled());
    }
}

// " Quisel_TT" opens the block window beside the drafting window, which stays usable.
TEST_F(File_Menu, BlockRowOpensTheBlockWindowBesideTheDrafting) {
    Click_Row(f->PicMenu2, 21);
    ASSERT_TRUE(platform::Forms::Loaded<class g>());
    EXPECT_TRUE(g().Visible());
    // The settings window and the dated browser disable the drafting window while they are shown;
    // this one must not.
    EXPECT_TRUE(f->Enabled());
    EXPECT_EQ(g().Caption(), "Form1");
}

TEST_F(File_Menu, SerialPlotRowEndsTheCommandAndSeparatorsDoNothing) {
    // " PLOT(RS232-C)" ends the running command and takes the plot range by two clicks.
    Tool_Mode = 7777;
    // Filled with the printer's mode beforehand, so that a name left standing would be noticed.
    Mode_Name = "セントロニクス接続プロッタ印刷";
    f->Frmk_Box.Visible(true);
    Parts_View = -1;
    Click_Row(f->PicMenu2, 25);
    EXPECT_EQ(f->info.Text(), Msg_Table[189]);
    EXPECT_EQ(Tool_Mode, 99);
    EXPECT_EQ(Mode_Name, "") << "the serial plotter, not the printer's cutter";
    EXPECT_FALSE(f->Frmk_Box.Visible());
    EXPECT_EQ(Parts_View, 0);
    Tool_Mode = 7777;
    // Separators and the blank row only hide the menus and may return the pointer.
    Opt_Flags = -1;
    // The tool mode stays 7777 through these rows, whereas the plot row above replaced it. With
    // Opt_Flags at -1 every option bit is set, so the pointer does return.
    for (int row : {1, 12, 16, 24}) {
        SCOPED_TRACE(row);
        f->info.Text("");
        Geo_X0 = 0;
        // Puts the submenu beside the main menu, where it stands when open, so that a negative
        // Left afterwards shows it was hidden.
        f->PicMenu2.Left(f->PicMenu1.Width());
        Click_Row(f->PicMenu2, row);
        EXPECT_LT(f->PicMenu2.Left(), 0);
        EXPECT_EQ(Tool_Mode, 7777);
        EXPECT_EQ(f->info.Text(), "");
        // EXPECT_EQ compares floats exactly, so the product is formed in double and then narrowed
        // to float.
        EXPECT_EQ(Geo_X0, static_cast<float>(Screen_Width * 0.52));
    }
}

}  // namespace
