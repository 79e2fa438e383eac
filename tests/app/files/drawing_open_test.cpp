// Opening drawings into the tables: what each version leaves in the header, the fixes made on
// open, refusals and damaged files that leave the current drawing alone, the open dialog, the
// import into layer 2 and the command-line open.
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "app/file_menu.h"
#include "app/modes.h"
#include "app/run_state.h"
#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "core/files/backup_file.h"
#include "core/files/history_file.h"
#include "drafting/menus/main_menu_rows.h"
#include "core/model/drawing_identity.h"
#include "platform/dialogs.h"
#include "support/drawing_name.h"
#include "window_files_fixture.h"

namespace files_test {
namespace {

class Drawing_Open_Test : public Window_Files_Test {
protected:
    std::string Put(const std::string& name, const Tca_Spec& spec) {
        Write_Bytes(dir / name, Build_Tca(spec));
        return (dir / name).string();
    }
    // A current drawing that a failed open must leave as it is.
    void Current_Drawing() {
        Name_Drawing("/old/current.tca");
        File_Header[0] = "/old/current.tca";
        File_Header[1] = "書庫1";
        File_Header[51] = "旧仕様";
        Prod_No = "OLD";
        Add_Line(1, {{0, 0}, {1000, 0}}, 0, 55.0f, "旧");
        Item_Count[1] = 6;
        Modified = -1;
    }
    // The current drawing is a changed one: the open dialog's road asks to save it first; no.
    static void Not_Saved_First() { platform::Dialog_Script::Answer_Message(platform::vbNo); }
    void Expect_Current_Drawing() {
        EXPECT_EQ(Cur_File, "/old/current.tca");
        EXPECT_EQ(File_Header[0], "/old/current.tca");
        EXPECT_EQ(File_Header[1], "書庫1");
        EXPECT_EQ(File_Header[51], "旧仕様");
        EXPECT_EQ(Prod_No, "OLD");
        ASSERT_EQ(Line_Count[1], 1);
        EXPECT_EQ(Line_Name[1][1], "旧");
        EXPECT_EQ(Item_Count[1], 6);
        EXPECT_EQ(Modified, -1);
        EXPECT_FALSE(std::filesystem::exists(dir / "User" / "履歴" / "200.tca"));
    }
};

std::filesystem::path Fixture(const char* name) { return std::filesystem::path(FILES_FIXTURE_DIR) / name; }

using Drawing_File_Test = Window_Files_Test;

TEST_F(Drawing_File_Test, IndependentWriterFileOpensIntactAndWritesBackByteForByte) {
    const std::string original = Read_Bytes(Fixture("small_v5.tca"));
    ASSERT_EQ(original.size(), 50400u);
    Write_Bytes(dir / "small_v5.tca", original);

    // The records as stored; the open then relabels entries 0 and 1 with its history copy.
    auto data = std::make_unique<Drawing_File>();
    ASSERT_EQ(Read_Drawing_File((dir / "small_v5.tca").string(), *data), Read_Status::Done);
    EXPECT_EQ(data->Records[0], "C:\\patterns\\small.tca");
    EXPECT_EQ(data->Records[1], "5");

    ASSERT_EQ(Open_Drawing_Named((dir / "small_v5.tca").string()), Read_Status::Done);
    EXPECT_EQ(Prod_No, "AB-123");
    EXPECT_EQ(File_Header[51], "前身頃");
    EXPECT_EQ(File_Header[81], "綿100％");
    EXPECT_EQ(File_Header[99], "TS");
    EXPECT_EQ(File_Header[500], "最後");
    EXPECT_EQ(File_Tail, -1);
    EXPECT_EQ(Headless_Drafting().Text("Txt_No"), "AB-123");
    EXPECT_EQ(Headless_Drafting().Text("txt1"), "前身頃");
    EXPECT_EQ(Headless_Drafting().Text("txt31"), "綿100％");
    EXPECT_EQ(Headless_Drafting().Text("Lbl_書庫No表示"), "0");
    ASSERT_EQ(Line_Count[1], 2);
    EXPECT_EQ(Line_Npts[1][1], 4);
    EXPECT_EQ(Line_X[1][1][1], 1000.5f);
    EXPECT_EQ(Line_Y[1][1][1], 2000.25f);
    EXPECT_EQ(Line_Y[1][1][3], -4000.0f);
    EXPECT_EQ(Line_Attr[1][1][3], 1);
    EXPECT_EQ(Line_Group[1][1], 123456715.0f);
    const std::int16_t attrs2[7] = {12, 2, 99, 0, 2, 3, 2};
    for (int s = 0; s < 7; ++s) EXPECT_EQ(Line_Attr[1][2][s], attrs2[s]) << "slot " << s;
    EXPECT_EQ(Line_X[1][2][1], -1500.0f);
    EXPECT_EQ(Line_Y[1][2][2], 7000.75f);
    EXPECT_EQ(Line_Group[1][2], 987654301.0f);
    EXPECT_EQ(Line_Name[1][2], "前身頃ＡＢ　ｶﾅ");

    EXPECT_EQ(Drawing_File_Bytes("C:\\patterns\\small.tca", 5), original);
}

TEST_F(Drawing_Open_Test, OpenFixesGroupsAndThreePointMarks) {
    Tca_Spec spec;
    spec.lines = {
        {{{0, 0}, {500, 0}}, 0, 0.0f},                              // group 0
        {{{0, 0}, {500, 0}, {900, 0}}, 8, 5.0f},                    // 3 points, kind 8
        {{{0, 0}, {500, 0}, {900, 0}}, 7, 5.0f},                    // 3 points, kind 7
        {{{0, 0}, {500, 0}, {900, 0}}, 9, 5.0f},                    // 3 points, kind 9
        {{{0, 0}, {500, 0}, {900, 0}, {900, 90}}, 8, 5.0f},         // 4 points keeps kind 8
        {{{0, 0}, {500, 0}, {900, 0}}, 10, 5.0f},                   // other kinds stay
    };
    ASSERT_EQ(Open_Drawing_Named(Put("a.tca", spec)), Read_Status::Done);
    EXPECT_EQ(Line_Group[1][1], 123456712.0f);
    EXPECT_EQ(Line_Group[1][2], 5.0f);
    const int kinds[] = {0, 0, 0, 0, 8, 10};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Line_Attr[1][i + 1][2], kinds[i]) << "line " << i + 1;
    EXPECT_EQ(History_Reason, "読込");
    EXPECT_EQ(Autosave_Count, 0);
    EXPECT_TRUE(std::filesystem::exists(dir / "User" / "履歴" / "200.tca"));
    EXPECT_EQ(file_ui::CommonDialog1().FileName(), "a");
}

// Every road that makes a history copy (which sets the header's first entry, a save then writing
// it) or names the drawing anew leaves the backup holding the drawing with that header and name:
// a kill restarts on what the program has, and the push before the next change finds the file as
// it would write it and leaves it alone. None of them marks the drawing as changed.
TEST_F(Drawing_Open_Test, AfterEveryHistoryCopyAndSaveTheBackupIsTheOneTheNextStepWouldWrite) {
    Tca_Spec spec;
    spec.lines = {{{{0, 0}, {500, 0}}, 3, 5.0f}, {{{0, 0}, {500, 90}, {900, 0}}, 4, 6.0f}};
    const std::string drawing = Put("a.tca", spec);
    struct Road {
        const char* what;
        std::function<void()> take;
        const char* reason;   // the history copy's reason the header's first entry starts with
    };
    const Road roads[] = {
        {"an open", [&] { ASSERT_EQ(Open_Drawing_Named(drawing), Read_Status::Done); }, "読込"},
        {"a save", [this] {
             platform::Dialog_Script::Answer_File((dir / "saved.tca").string());
             EXPECT_TRUE(File_Save());
             EXPECT_EQ(Cur_File, (dir / "saved.tca").string());
         }, "保存"},
        {"a save whose dialog is cancelled", [] {
             platform::Dialog_Script::Cancel_File();
             EXPECT_FALSE(File_Save());
         }, "保存"},
        {"the copy kept every fifty menu presses", [] {
             for (int press = 0; press < 50; ++press) Menu_Click_Count();
         }, "自動"},
        {"a history copy alone", [] {
             History_Reason = "x";
             History_Save();
         }, "x"},
    };
    const std::filesystem::path backup = dir / "User" / "BackUp";
    for (const Road& road : roads) {
        SCOPED_TRACE(road.what);
        Current_Drawing();
        ASSERT_TRUE(Backup_Save());
        Modified = 0;
        road.take();
        EXPECT_EQ(File_Header[0].rfind(road.reason, 0), 0u) << "no history copy was made: " << File_Header[0];
        EXPECT_EQ(Modified, 0);
        EXPECT_TRUE(Read_Bytes(backup) == Backup_Bytes()) << "the backup does not hold the drawing as the road left it";
        struct stat before {}, after {};
        ASSERT_EQ(::stat(backup.c_str(), &before), 0);
        Undo_Push();
        ASSERT_EQ(::stat(backup.c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino) << "the next step wrote the backup again";
        EXPECT_TRUE(Read_Bytes(backup) == Backup_Bytes());
    }
}

TEST_F(Drawing_Open_Test, HeaderEntriesByVersion) {
    struct Case {
        const char* name;
        std::string version;
        int last_record;
        int item_attrs;
        bool groups;
        const char* prod;
        const char* entry100;
    };
    const Case cases[] = {
        {"v2_clears_product", "2", 50, 3, true, "", "keep"},
        {"v1_group_from_slot_4", "1", 50, 3, false, "", "keep"},
        {"v4_reads_101_records", "4", 100, 4, true, "P-1", "H100"},
        {"v4_5_reads_51_records", "4.5", 50, 4, true, "P-1", "keep"},
        {"v5_reads_501_records", "5", 500, 4, true, "P-1", "H100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (auto& entry : File_Header) entry = "keep";
        Lib_Slot = 3;
        Tca_Spec spec;
        spec.version = c.version;
        spec.last_record = c.last_record;
        spec.item_attrs = c.item_attrs;
        spec.group_values = c.groups;
        spec.lines = {{{{0, 0}, {500, 0}}, 0, 4242.0f, "", 9}};
        ASSERT_EQ(Open_Drawing_Named(Put("v.tca", spec)), Read_Status::Done);
        EXPECT_EQ(File_Header[1], "");  // the history copy of the open puts Lib_Folder there
        EXPECT_EQ(File_Header[2], c.prod);
        EXPECT_EQ(Prod_No, c.prod);
        EXPECT_EQ(File_Header[30], "");
        EXPECT_EQ(File_Header[50], "3");
        EXPECT_EQ(File_Header[100], c.entry100);
        EXPECT_EQ(Line_Group[1][1], c.groups ? 4242.0f : 9.0f);
    }
}

TEST_F(Drawing_Open_Test, FileWithoutLayersOpensAsAnEmptyDrawing) {
    Current_Drawing();
    Tca_Spec spec;
    spec.layer_count = 0;
    ASSERT_EQ(Open_Drawing_Named(Put("none.tca", spec)), Read_Status::Done);
    EXPECT_EQ(Layer_Count, 1);
    EXPECT_EQ(Line_Count[1], 0);
    EXPECT_EQ(Item_Count[1], 4);  // the paper frame of the settings
}

TEST_F(Drawing_Open_Test, LineCountAboveCapacityReadsThreeThousandLinesAndSaysHowManyWereLeftOut) {
    Tca_Spec spec;
    for (int i = 0; i < 3002; ++i)
        spec.lines.push_back({{{0, static_cast<float>(i)}, {500, static_cast<float>(i)}}, 0, 1.0f, std::to_string(i)});
    spec.trailer = 12;
    platform::Dialog_Script::Answer_Message(platform::vbOK);
    ASSERT_EQ(Open_Drawing_Named(Put("big.tca", spec)), Read_Status::Done);
    EXPECT_EQ(Line_Count[1], 3000);
    EXPECT_EQ(Line_Name[1][3000], "2999");
    EXPECT_EQ(File_Tail, 12);
    ASSERT_TRUE(platform::Dialog_Script::Empty());
    EXPECT_NE(platform::Dialog_Script::Shown().back().prompt.find("残りの 2 本"), std::string::npos);
}

TEST_F(Drawing_Open_Test, NewerVersionIsRefusedAndChangesNothing) {
    for (const char* version : {"6", "5.5"}) {
        SCOPED_TRACE(version);
        Current_Drawing();
        Tca_Spec spec;
        spec.version = version;
        platform::Dialog_Script::Answer_Message(platform::vbContinue);
        EXPECT_EQ(Open_Drawing_Named(Put("new.tca", spec)), Read_Status::Newer);
        ASSERT_FALSE(platform::Dialog_Script::Shown().empty());
        const auto& box = platform::Dialog_Script::Shown().back();
        EXPECT_EQ(box.prompt, "指定されたデータはバージョンアップによる形式変更が施されているため、本ソフトでは開くことができません。");
        EXPECT_EQ(box.title, "     当データは最新版の「Drimosa」にてご利用ねがいます");
        Expect_Current_Drawing();
        Line_Count[1] = 0;
    }
}

TEST_F(Drawing_Open_Test, DamagedOrMissingFileChangesNothing) {
    Tca_Spec bad_layers;
    bad_layers.layer_count = 3;
    Tca_Spec bad_points;
    bad_points.lines = {{{{0, 0}, {1, 1}}}};
    std::string truncated = Build_Tca(bad_points);
    truncated.resize(truncated.size() - 20);
    Write_Bytes(dir / "cut.tca", truncated);
    const std::string paths[] = {Put("layers.tca", bad_layers), (dir / "cut.tca").string(),
                                 (dir / "missing.tca").string()};
    for (const auto& path : paths) {
        SCOPED_TRACE(path);
        Current_Drawing();
        EXPECT_NE(Open_Drawing_Named(path), Read_Status::Done);
        Expect_Current_Drawing();
        Line_Count[1] = 0;
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "missing.tca"));
}

// A drawing file damaged inside its lines (line 7's point count one too small) opens with its 19
// whole lines and says how many it passed over; the file stays as it was and does not become the
// drawing's own, so no save replaces it unasked. Files of which no line can be read (a million
// zero bytes, one cut 20 bytes after its layer count) are refused as damaged: the drawing and its
// file stay as they were.
TEST_F(Drawing_Open_Test, ADamagedDrawingOpensItsWholeLinesAndDoesNotBecomeTheDrawingsFile) {
    Tca_Spec spec;
    for (int i = 0; i < 20; ++i)
        spec.lines.push_back({{{0, 1000.0f * i}, {500, 1000.0f * i + 7}}, 0, 1001.0f, "線" + std::to_string(i + 1)});
    std::string bytes = Build_Tca(spec);
    // Header, layer count, four items of two points, line count, six lines of two points.
    const std::size_t line7 = 501 * 100 + 2 + 2 + 4 * (4 * 2 + 2 + 2 * 8) + 2 + 6 * (7 * 2 + 2 + 2 * 8 + 4 + 50);
    ASSERT_EQ(bytes[line7 + 14], 2);
    bytes[line7 + 14] = 1;
    Write_Bytes(dir / "damaged.tca", bytes);
    const std::string path = (dir / "damaged.tca").string();

    Current_Drawing();
    Not_Saved_First();
    platform::Dialog_Script::Answer_File(path);
    platform::Dialog_Script::Answer_Message(platform::vbOK);
    EXPECT_TRUE(File_Open_Dialog());
    ASSERT_EQ(Line_Count[1], 19);
    for (int i = 1; i <= 19; ++i) EXPECT_EQ(Line_Name[1][i], "線" + std::to_string(i < 7 ? i : i + 1)) << i;
    const platform::Shown_Dialog& told = platform::Dialog_Script::Shown().back();
    EXPECT_EQ(told.title, "図面読込");
    EXPECT_NE(told.prompt.find("読めた線 19 本"), std::string::npos) << told.prompt;
    EXPECT_NE(told.prompt.find("壊れていた線 1 本"), std::string::npos) << told.prompt;
    EXPECT_EQ(Drawing_Own_File, "") << "the damaged file became the drawing's own";
    EXPECT_EQ(Cur_File, "damaged");
    EXPECT_EQ(Modified, -1);
    EXPECT_TRUE(Read_Bytes(dir / "damaged.tca") == bytes) << "the damaged file was changed";

    std::string zeros(1000000, '\0');
    std::string cut = Build_Tca(spec).substr(0, 501 * 100 + 2 + 20);
    Write_Bytes(dir / "zeros.tca", zeros);
    Write_Bytes(dir / "cut.tca", cut);
    for (const char* name : {"zeros.tca", "cut.tca"}) {
        SCOPED_TRACE(name);
        Line_Count[1] = 0;
        std::filesystem::remove(dir / "User" / "履歴" / "200.tca");   // the partial open's history copy
        Current_Drawing();
        platform::Dialog_Script::Clear();
        Not_Saved_First();
        platform::Dialog_Script::Answer_File((dir / name).string());
        platform::Dialog_Script::Answer_Message(platform::vbOK);
        EXPECT_FALSE(File_Open_Dialog());
        EXPECT_NE(platform::Dialog_Script::Shown().back().prompt.find("壊れているため開くことができません"), std::string::npos);
        Expect_Current_Drawing();
    }
    EXPECT_TRUE(Read_Bytes(dir / "zeros.tca") == zeros);
    EXPECT_TRUE(Read_Bytes(dir / "cut.tca") == cut);
}

TEST_F(Drawing_Open_Test, OpenDialogChoices) {
    Tca_Spec spec;
    spec.lines = {{{{0, 0}, {500, 0}}}};
    const std::string drawing = Put("d.tca", spec);
    const std::string picture = (dir / "b.bmp").string();
    Write_Picture(picture);
    platform::PictureBox& canvas = Window().pic9;

    // Pictures (the suffix taken case-blind) become the canvas background; any other name is
    // read as a drawing, and one that cannot be read is told. None replaces Cur_File.
    struct Case {
        std::string name;
        bool background;  // the canvas shows a picture afterwards
        bool told;        // the read error box
    };
    const Case cases[] = {{"/p/a.JPEG", false, false},
                          {picture, true, false},
                          {"/p/c.TCA", true, true},
                          {"/p/d.txt", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Current_Drawing();
        Not_Saved_First();
        platform::Dialog_Script::Answer_File(c.name);
        if (c.told) platform::Dialog_Script::Answer_Message(platform::vbOK);
        EXPECT_FALSE(File_Open_Dialog());
        Expect_Current_Drawing();
        EXPECT_EQ(canvas.Picture().Empty(), !c.background);
        if (c.told) {
            EXPECT_EQ(platform::Dialog_Script::Shown().back().title, "読込エラー");
            EXPECT_NE(platform::Dialog_Script::Shown().back().prompt.find(c.name), std::string::npos);
        }
        Line_Count[1] = 0;
    }

    Current_Drawing();
    Not_Saved_First();
    platform::Dialog_Script::Cancel_File();
    EXPECT_FALSE(File_Open_Dialog());
    Expect_Current_Drawing();

    Not_Saved_First();
    platform::Dialog_Script::Answer_File(drawing);
    EXPECT_TRUE(File_Open_Dialog());
    EXPECT_EQ(Cur_File, drawing);
    EXPECT_EQ(Modified, 0);
    EXPECT_EQ(Line_Count[1], 1);
    const auto& shown = platform::Dialog_Script::Shown().back();
    EXPECT_EQ(shown.filter, "Drimosa(*.tca)|*.tca|仕様書(*.jcc)|*.jcc|JPEG & BMP|*.jpg;*.bmp");
}

// The dialog and the command line read the same files: "UPPER.TCA" copied from a FAT stick and
// "first" saved without a suffix open on both roads.
TEST_F(Drawing_Open_Test, BothRoadsOpenAnUpperCaseSuffixAndABareName) {
    Tca_Spec spec;
    spec.lines = {{{{0, 0}, {500, 0}}}, {{{0, 0}, {0, 500}}}};
    for (const char* name : {"UPPER.TCA", "first"}) {
        SCOPED_TRACE(name);
        const std::string path = Put(name, spec);
        Current_Drawing();
        Not_Saved_First();
        platform::Dialog_Script::Answer_File(path);
        EXPECT_TRUE(File_Open_Dialog());
        EXPECT_EQ(Cur_File, path);
        EXPECT_EQ(Line_Count[1], 2);

        Current_Drawing();
        Command_Line = path;
        Startup_Open();
        EXPECT_EQ(Cur_File, path);
        EXPECT_EQ(Line_Count[1], 2);
    }
}

// A line outside the drawing's world (a point 200 m out, a line 12 m long) is skipped and
// counted by the one check both roads pass; the other lines and the file are kept, and the file,
// read in part, is not the drawing's own: it is named by its bare name.
TEST_F(Drawing_Open_Test, LinesOutsideTheWorldAreSkippedAndToldOnBothRoads) {
    Tca_Spec spec;
    spec.lines = {{{{0, 0}, {500, 0}}},
                  {{{0, 0}, {200000000, 0}}},
                  {{{0, 0}, {12000000, 0}}},
                  {{{0, 0}, {0, 500}}}};
    const std::string path = Put("far.tca", spec);
    const std::string bytes = Read_Bytes(path);
    for (const bool dialog : {true, false}) {
        SCOPED_TRACE(dialog ? "open dialog" : "command line");
        Current_Drawing();
        if (dialog) {
            Not_Saved_First();
            platform::Dialog_Script::Answer_File(path);
            platform::Dialog_Script::Answer_Message(platform::vbOK);
            EXPECT_TRUE(File_Open_Dialog());
        } else {
            platform::Dialog_Script::Answer_Message(platform::vbOK);
            Command_Line = path;
            Startup_Open();
        }
        EXPECT_EQ(Cur_File, std::filesystem::path(path).stem().string());
        EXPECT_EQ(Drawing_Own_File, "");
        ASSERT_EQ(Line_Count[1], 2);
        EXPECT_EQ(Line_Y[1][2][2], 500.0f);
        const auto& box = platform::Dialog_Script::Shown().back();
        EXPECT_EQ(box.title, "図面読込");
        EXPECT_NE(box.prompt.find(" 2 本は読み込んでいません"), std::string::npos);
        EXPECT_EQ(Read_Bytes(path), bytes);
    }
}

TEST_F(Drawing_Open_Test, DamagedFileChosenInTheDialogIsReported) {
    Tca_Spec spec;
    spec.layer_count = 3;
    const std::string path = Put("bad.tca", spec);
    Current_Drawing();
    Not_Saved_First();
    platform::Dialog_Script::Answer_File(path);
    platform::Dialog_Script::Answer_Message(platform::vbOK);
    File_Open_Dialog();
    Expect_Current_Drawing();
    EXPECT_EQ(file_ui::CommonDialog1().FileName(), "新しい名前");
}

TEST_F(Drawing_Open_Test, ImportShiftsBelowTheCurrentLines) {
    struct Case {
        const char* name;
        bool with_lines;
        float largest_y;
        float expected_shift;
    };
    const Case cases[] = {{"below_lines", true, 300000.0f, 310000.0f},
                          {"no_lines", false, 0.0f, 1010000.0f},
                          {"negative_lines", true, -5000.0f, 1010000.0f}};
    Tca_Spec spec;
    spec.lines = {{{{10, 20}, {30, 40}}}};
    spec.version = "6";  // the import refuses no version
    spec.last_record = 50;
    const std::string path = Put("other.tca", spec);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        New_Drawing_Reset();
        if (c.with_lines) Add_Line(1, {{0, c.largest_y - 100}, {0, c.largest_y}});
        Name_Drawing(path);
        Cmd_Name = "";
        ASSERT_EQ(Import_Other_Drawing(), Read_Status::Done);
        EXPECT_EQ(Layer_Count, 2);
        EXPECT_EQ(Tool_Mode, 32);
        ASSERT_EQ(Line_Count[2], 1);
        EXPECT_EQ(Line_Y[2][1][1], 20.0f + c.expected_shift);
        EXPECT_EQ(Item_Y[2][1][1], 10.0f + c.expected_shift);
        EXPECT_EQ(File_Header[1], "");  // the current header is not touched
    }
}

TEST_F(Drawing_Open_Test, ImportThroughTheDialogAndMissingImport) {
    Tca_Spec spec;
    spec.lines = {{{{10, 20}, {30, 40}}}};
    const std::string path = Put("other.tca", spec);
    Cmd_Name = "ダイアログを表示して他図取り込み";
    platform::Dialog_Script::Cancel_File();
    EXPECT_NE(Import_Other_Drawing(), Read_Status::Done);
    EXPECT_EQ(Layer_Count, 1);

    platform::Dialog_Script::Answer_File((dir / "gone.tca").string());
    EXPECT_EQ(Import_Other_Drawing(), Read_Status::Missing);
    EXPECT_FALSE(std::filesystem::exists(dir / "gone.tca"));
    EXPECT_EQ(Layer_Count, 1);

    platform::Dialog_Script::Answer_File(path);
    EXPECT_EQ(Import_Other_Drawing(), Read_Status::Done);
    EXPECT_EQ(platform::Dialog_Script::Shown().back().filter, "Drimosa (*.tca)|*.tca");
    EXPECT_EQ(Line_Count[2], 1);
}

// The program's argument names the drawing with or without surrounding quotes; a quote at
// one end only is part of the name.
TEST_F(Drawing_Open_Test, StartupOpenTakesThePathAsGiven) {
    Tca_Spec spec;
    spec.lines = {{{{0, 0}, {500, 0}}}};
    const std::string path = Put("start.tca", spec);
    for (const std::string& argument : {std::string("\"\""), "\"" + path}) {
        SCOPED_TRACE(argument);
        Current_Drawing();
        Command_Line = argument;
        if (argument.size() > 2) platform::Dialog_Script::Answer_Message(platform::vbOK);   // no such file
        Startup_Open();
        Expect_Current_Drawing();
        Line_Count[1] = 0;
    }

    const std::string quoted = "\"" + path + "\"";
    for (const std::string& argument : {quoted, path}) {
        SCOPED_TRACE(argument);
        New_Drawing_Reset();
        Command_Line = argument;
        Startup_Open();
        EXPECT_EQ(Cur_File, path);
        EXPECT_EQ(Line_Count[1], 1);
        EXPECT_EQ(Msg_Text, "start");  // the window title shows the bare name
    }
}

// The backup holds the drawing shown from the moment it is shown, whichever road opened it: the
// command line, the open dialog, or an open by name (the library's).
TEST_F(Drawing_Open_Test, EveryOpenWritesTheBackupOfTheDrawingShown) {
    Tca_Spec spec;
    spec.lines = {{{{0, 0}, {500, 0}}}, {{{100, 100}, {100, 700}, {300, 900}}}};
    const std::string path = Put("shown.tca", spec);
    const struct {
        const char* name;
        void (*open)(const std::string&);
    } roads[] = {
        {"command line", [](const std::string& p) {
             Command_Line = p;
             Startup_Open();
         }},
        {"open dialog", [](const std::string& p) {
             platform::Dialog_Script::Answer_File(p);
             File_Open_Dialog();
         }},
        {"by name", [](const std::string& p) { Open_Drawing_Named(p); }},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.name);
        New_Drawing_Reset();
        Modified = 0;
        std::filesystem::remove(dir / "User" / "BackUp");
        road.open(path);
        ASSERT_EQ(Line_Count[1], 2);
        EXPECT_EQ(Modified, 0) << "the drawing just opened is not a changed one";
        Line_Count[1] = 0;
        ASSERT_EQ(Backup_Restore(), Backup_Status::Restored);
        ASSERT_EQ(Line_Count[1], 2);
        EXPECT_EQ(Line_Npts[1][2], 3);
        EXPECT_EQ(Line_X[1][2][3], 300.0f);
        EXPECT_EQ(Line_Y[1][2][3], 900.0f);
        EXPECT_EQ(Cur_File, path);
    }
}

// A drawing named on the command line that cannot be read is told in the box the open dialog
// shows, and the drawing stays as it was with its title.
TEST_F(Drawing_Open_Test, StartupOpenTellsAFileThatCannotBeRead) {
    Write_Bytes(dir / "cut.tca", Build_Tca(Tca_Spec{}).substr(0, 150));
    std::filesystem::create_directories(dir / "folder.tca");
    const struct {
        const char* name;
        std::string argument;
        const char* says;
    } cases[] = {
        {"missing", (dir / "gone.tca").string(), "見つからない"},
        {"relative, not found", "nowhere/gone.tca", "見つからない"},
        {"damaged", (dir / "cut.tca").string(), "壊れている"},
        {"a folder", (dir / "folder.tca").string(), "見つからない"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::Dialog_Script::Clear();
        Current_Drawing();
        Command_Line = c.argument;
        platform::Dialog_Script::Answer_Message(platform::vbOK);
        Startup_Open();
        ASSERT_EQ(platform::Dialog_Script::Shown().size(), 1u);
        const platform::Shown_Dialog& box = platform::Dialog_Script::Shown().front();
        EXPECT_EQ(box.title, "読込エラー");
        EXPECT_EQ(box.prompt.rfind(c.argument, 0), 0u) << box.prompt;
        EXPECT_NE(box.prompt.find(c.says), std::string::npos) << box.prompt;
        Expect_Current_Drawing();
        EXPECT_EQ(Msg_Text, "current");   // the window title
        Line_Count[1] = 0;
    }
}

// The import ticks the window's orthogonal and point-capture boxes, whose clicks switch point
// capture back on.
TEST_F(Drawing_Open_Test, ImportTicksOrthogonalAndPointCapture) {
    Tca_Spec spec;
    spec.lines = {{{{0, 0}, {500, 0}}}};
    Name_Drawing(Put("other.tca", spec));
    Window().Chec点捕.Value(0);
    Window().Chec直交.Value(0);
    ASSERT_EQ(Snap_On, 0);
    EXPECT_EQ(Import_Other_Drawing(), Read_Status::Done);
    EXPECT_EQ(Window().Chec点捕.Value(), 1);
    EXPECT_EQ(Window().Chec直交.Value(), 1);
    EXPECT_EQ(Snap_On, 1);
    EXPECT_EQ(Tool_Mode, Mode_Import_Place);
}

}  // namespace
}  // namespace files_test
