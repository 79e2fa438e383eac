// The dated-save and file browser: layout by mode, preview, opening, closing, saving,
// importing and emptying the folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/file_menu.h"
#include "app/run_state.h"
#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "core/basic/paths.h"
#include "core/files/drawing_file.h"
#include "core/files/file_clock.h"
#include "core/files/files_fixture.h"
#include "core/model/drawing_identity.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "drafting/form2_window_fixture.h"
#include "library/F日時.h"
#include "platform/dialogs.h"
#include "platform/simulate.h"
#include "render/sheet.h"
#include "support/drawing_name.h"

namespace {

namespace fs = std::filesystem;
using namespace files_test;

TEST(Dated_Browser_Picture, LongerSideFitsIn1210Twips) {
    const struct {
        float w, h, want_w, want_h;
    } cases[] = {{2420, 1000, 1210, 500}, {1000, 2420, 500, 1210}, {800, 600, 800, 600}, {1210, 1210, 1210, 1210}};
    for (const auto& c : cases) {
        const auto [w, h] = Picture_Preview_Size(c.w, c.h);
        EXPECT_EQ(w, c.want_w) << c.w << " x " << c.h;
        EXPECT_EQ(h, c.want_h) << c.w << " x " << c.h;
    }
}

class Dated_Browser : public Form2_Window_Test {
protected:
    void SetUp() override {
        Form2_Window_Test::SetUp();
        f->Show();
        File_UI_Hooks().Now = [] {
            std::tm when{};
            when.tm_year = 126;
            when.tm_mon = 11;
            when.tm_mday = 12;
            when.tm_hour = 9;
            when.tm_min = 30;
            return when;
        };
        fs::create_directories(Path("User/日時で保管"));
        Layer_Count = 1;
        Cur_Layer = 1;
        Item_Count[1] = 2;
        Item_Npts[1][1] = Item_Npts[1][2] = 2;
        Item_Y[1][1][2] = 821000;
        Item_X[1][2][2] = 1169000;
        Line_Count[1] = 0;
        Add_Line(1, {{0, 0}, {300000, 0}}, 0, 5.0f);
    }
    void TearDown() override {
        if (platform::Forms::Loaded<class F日時>()) platform::Forms::Unload<class F日時>();
        File_UI_Hooks().Now = nullptr;
        Form2_Window_Test::TearDown();
    }
    class F日時& Show(const std::string& cmd_name) {
        Dated_Browser_Show(cmd_name);
        return F日時();
    }
    void Saved(const std::string& name, const Tca_Spec& spec) const {
        Write_Bytes(Path("User/日時で保管/" + name), Build_Tca(spec));
    }
    static void Choose(class F日時& w, const std::string& name) {
        for (int i = 0; i < w.File1.ListCount(); ++i)
            if (w.File1.List(i) == name) w.File1.ListIndex(i);
    }
    static Tca_Spec Two_Lines() {
        Tca_Spec spec;
        spec.lines = {{{{100000, 100000}, {300000, 200000}}, 0, 0.0f}, {{{0, 0}, {10000, 0}, {20000, 0}}, 8}};
        return spec;
    }
};

TEST_F(Dated_Browser, EachModeShowsItsControls) {
    const struct {
        const char* cmd_name;
        Dated_Mode mode;
        bool lists, dated_frame, save_button, import_frame, overwrite_frame;
        float dir_height;
    } cases[] = {
        {"日時で保管", Dated_Mode::Dated, true, true, false, false, false, 6600},
        {"開くⅡ", Dated_Mode::Open2, true, false, false, true, false, 6860},
        {"上書き履歴", Dated_Mode::Overwrite, false, false, false, false, true, 0},
        {"保存_New", Dated_Mode::Other, true, true, true, true, false, 6860},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cmd_name);
        class F日時& w = Show(c.cmd_name);
        EXPECT_EQ(w.Mode, c.mode);
        EXPECT_FALSE(f->Enabled());
        EXPECT_EQ(w.Dir1.Visible(), c.lists);
        EXPECT_EQ(w.Drive1.Visible(), c.lists);
        EXPECT_EQ(w.Text1.Visible(), c.lists);
        EXPECT_EQ(w.Lbl_Text1.Visible(), c.lists);
        EXPECT_EQ(w.Frm_日時.Visible(), c.dated_frame);
        EXPECT_EQ(w.Frm_日時.Visible() && w.Com_日時保存.Visible(), c.save_button);
        EXPECT_EQ(w.Frm_他図取り込み.Visible(), c.import_frame);
        EXPECT_EQ(w.Frm_上書き.Visible(), c.overwrite_frame);
        if (c.lists) {
            EXPECT_FLOAT_EQ(w.Dir1.Height(), c.dir_height);
            // Nothing covers the folder list.
            EXPECT_LE(w.Dir1.Top() + w.Dir1.Height(), w.Lbl_Text1.Top());
            if (c.dated_frame) EXPECT_LE(w.Dir1.Top() + w.Dir1.Height(), w.Frm_日時.Top());
        }
        EXPECT_EQ(w.Text1.Text(), "26年12月12  09時30分");
        EXPECT_FALSE(w.Combo1.Visible());
        EXPECT_EQ(w.Com_日時保存.Caption(), "保  存");
        platform::Forms::Unload<class F日時>();
    }
}

// A click previews the file; a double click opens it as an open does: the question about
// unsaved work first, then the file read through the open's check (a line outside the drawing's
// world skipped and told), the replaced drawing one undo step back. The file, read without that
// line, is named by its bare name and is no own file of the drawing, whether it lies in the
// user's folder or is a copy the program keeps.
TEST_F(Dated_Browser, AClickPreviewsAndADoubleClickOpensTheFileAsAnOpenDoes) {
    fs::create_directories(Path("drawings"));
    Tca_Spec spec = Two_Lines();
    spec.lines.push_back({{{0, 0}, {1.5e7f, 0}}});   // 15 m long: outside the drawing's world
    Saved("a.tca", spec);
    Write_Bytes(Path("drawings/a.tca"), Build_Tca(spec));
    const struct {
        const char* name;
        std::string folder;   // "" for the dated copies' folder the window starts in
    } cases[] = {
        {"a drawing of the user's", Path("drawings").string()},
        {"a dated copy", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::Dialog_Script::Clear();
        Line_Count[1] = 0;
        Add_Line(1, {{0, 0}, {300000, 0}}, 0, 5.0f);
        Name_Drawing("/home/user/mine.tca");
        Modified = -1;
        class F日時& w = Show("開くⅡ");
        // The first thumbnail is the drawing being edited, 0.00038 of the frame width across.
        EXPECT_NEAR(Sub_Scale, 0.00038f / (300000.0f / 1169000.0f), 1e-9);
        if (!c.folder.empty()) w.Dir1.Path(c.folder);
        Choose(w, "a.tca");
        EXPECT_EQ(w.Text1.Text(), "a.tca");
        EXPECT_EQ(Prod_No, "P-1");
        EXPECT_EQ(f->txt(1).Text(), "H51");
        ASSERT_EQ(Line_Count[0], 3);
        EXPECT_EQ(Line_Group[0][1], Default_Group_Value);
        EXPECT_EQ(Line_Attr[0][2][2], 0);   // a three-point kind 8 means nothing
        EXPECT_EQ(Line_Count[1], 1);        // the drawing itself is untouched until the opening

        platform::Dialog_Script::Answer_Message(platform::vbNo);
        platform::Dialog_Script::Answer_Message(platform::vbOK);
        w.File1_DblClick();
        const auto& shown = platform::Dialog_Script::Shown();
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(shown[0].title, "このデータは変更されています。");
        EXPECT_EQ(shown[1].title, "図面読込");
        EXPECT_NE(shown[1].prompt.find(Outside_World_Text(1)), std::string::npos);
        EXPECT_FALSE(platform::Forms::Loaded<class F日時>());
        EXPECT_TRUE(f->Enabled());
        ASSERT_EQ(Line_Count[1], 2);
        EXPECT_FLOAT_EQ(Line_X[1][1][2], 300000);
        EXPECT_FLOAT_EQ(Line_Y[1][1][2], 200000);
        EXPECT_EQ(Line_Group[1][1], Default_Group_Value);
        EXPECT_EQ(Line_Attr[1][2][2], 0);
        EXPECT_EQ(Prod_No, "P-1");
        EXPECT_EQ(Cur_File, "a");
        EXPECT_EQ(Drawing_Own_File, "");
        EXPECT_EQ(f->Lbl_ファイル名.Caption(), "a");
        EXPECT_NE(f->Caption().find("< a >"), std::string::npos) << f->Caption();
        EXPECT_EQ(Modified, -1);
        Undo_Back();
        ASSERT_EQ(Line_Count[1], 1);
        EXPECT_FLOAT_EQ(Line_X[1][1][2], 300000);
        EXPECT_FLOAT_EQ(Line_Y[1][1][2], 0);
        EXPECT_EQ(Cur_File, "/home/user/mine.tca");
    }
}

TEST_F(Dated_Browser, ClosingWithoutOpeningKeepsTheDrawingsStateAndItsChangeMark) {
    Saved("a.tca", Two_Lines());
    File_Header[51] = "mine";
    File_Header[2] = "P-0";
    Prod_No = "P-0";
    f->txt(1).Text("mine");
    Layer_Count = 2;
    Modified = -1;
    class F日時& w = Show("開くⅡ");
    Choose(w, "a.tca");
    EXPECT_EQ(Prod_No, "P-1");
    platform::Simulate::Close(w);
    EXPECT_FALSE(platform::Forms::Loaded<class F日時>());
    EXPECT_EQ(File_Header[51], "mine");
    EXPECT_EQ(Prod_No, "P-0");
    EXPECT_EQ(Layer_Count, 2);
    EXPECT_EQ(f->txt(1).Text(), "mine");
    EXPECT_EQ(Modified, -1);
}

// The program's close while a file is previewed backs up the drawing with its own header.
TEST_F(Dated_Browser, ProgramCloseDuringAPreviewBacksUpTheDrawingsOwnHeader) {
    Saved("a.tca", Two_Lines());
    Prod_No = "P-0";
    class F日時& w = Show("開くⅡ");
    Choose(w, "a.tca");
    ASSERT_EQ(Prod_No, "P-1");
    Program_End() = [] {};
    Quit_Program();
    Prod_No.clear();
    Backup_Load();
    EXPECT_EQ(Prod_No, "P-0");
    EXPECT_EQ(Line_Count[1], 1);
}

TEST_F(Dated_Browser, ANewerFileIsRefusedAndADoubleClickThenOnlyCloses) {
    Tca_Spec v6 = Two_Lines();
    v6.version = "6";
    Saved("new.tca", v6);
    class F日時& w = Show("開くⅡ");
    platform::Dialog_Script::Clear();
    platform::Dialog_Script::Answer_Message(platform::vbCancel);
    Choose(w, "new.tca");
    const auto& shown = platform::Dialog_Script::Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].prompt, Newer_Version_Refusal);
    w.File1_DblClick();
    EXPECT_FALSE(platform::Forms::Loaded<class F日時>());
    EXPECT_EQ(Line_Count[1], 1);
}

// A file that does not read is told by its whole name and why: cut in its header, or gone since
// the list showed it (whatever an earlier step left in the shared message text); the drawing is
// untouched and a double click then only closes.
TEST_F(Dated_Browser, AFileThatDoesNotReadIsToldWithWhy) {
    const struct {
        const char* name;
        const char* why;
    } cases[] = {
        {"cut.tca", "このファイルは壊れているため開くことができません。"},
        {"gone.tca", "このファイルが見つからないため開くことができません。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Write_Bytes(Path(std::string("User/日時で保管/") + c.name), "cut");
        class F日時& w = Show("開くⅡ");
        if (std::string(c.name) == "gone.tca") fs::remove(Path("User/日時で保管/gone.tca"));
        Msg_Text = "start";
        platform::Dialog_Script::Clear();
        platform::Dialog_Script::Answer_Message(platform::vbOK);
        Choose(w, c.name);
        const auto& shown = platform::Dialog_Script::Shown();
        ASSERT_EQ(shown.size(), 1u);
        const std::string& prompt = shown[0].prompt;
        const std::string file = "/日時で保管/" + std::string(c.name);
        EXPECT_NE(prompt.find(file + "\n\n"), std::string::npos) << prompt;
        EXPECT_NE(prompt.find(c.why), std::string::npos) << prompt;
        w.File1_DblClick();
        EXPECT_FALSE(platform::Forms::Loaded<class F日時>());
        EXPECT_EQ(Line_Count[1], 1);
    }
}

TEST_F(Dated_Browser, SaveButtonWritesTheDateNamedFileWithABlankPathRecord) {
    Prod_No = "P-9";
    class F日時& w = Show("保存_New");
    platform::Simulate::Click(w.Com_日時保存);
    EXPECT_FALSE(platform::Forms::Loaded<class F日時>());
    Drawing_File read;
    ASSERT_EQ(Read_Drawing_File(Path("User/日時で保管/26年12月12  09時30分.tca").string(), read), Read_Status::Done);
    EXPECT_EQ(read.Records[0], "");
    EXPECT_EQ(read.Records[1], "5");
    EXPECT_EQ(read.Records[2], "P-9");
    ASSERT_EQ(read.Body.Layers[0].Lines.size(), 1u);
}

// The save writes the drawing with its own header after a preview of another file; a folder
// that cannot take the file is reported and the window stays for another try.
TEST_F(Dated_Browser, SaveKeepsTheDrawingsHeaderAndAFailedSaveKeepsTheWindow) {
    Saved("a.tca", Two_Lines());
    Prod_No = "P-9";
    const std::string target = Path("User/日時で保管/later/copy.tca").string();   // a folder not made yet
    class F日時& w = Show("保存_New");
    Choose(w, "a.tca");
    ASSERT_EQ(Prod_No, "P-1");
    w.Text1.Text("later/copy");
    platform::Dialog_Script::Answer_Message(platform::vbOK);
    platform::Simulate::Click(w.Com_日時保存);
    const auto& shown = platform::Dialog_Script::Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "保存エラー");
    EXPECT_NE(shown[0].prompt.find("このファイルに書き込めませんでした。"), std::string::npos);
    EXPECT_TRUE(platform::Forms::Loaded<class F日時>());
    EXPECT_FALSE(fs::exists(target));

    fs::create_directories(Path("User/日時で保管/later"));
    platform::Simulate::Click(w.Com_日時保存);
    EXPECT_FALSE(platform::Forms::Loaded<class F日時>());
    Drawing_File read;
    ASSERT_EQ(Read_Drawing_File(target, read), Read_Status::Done);
    EXPECT_EQ(read.Records[2], "P-9");
    ASSERT_EQ(read.Body.Layers[0].Lines.size(), 1u);
}

TEST_F(Dated_Browser, OlderImportPutsTheFileBelowTheDrawing) {
    Saved("a.tca", Two_Lines());
    Line_Count[1] = 0;
    class F日時& w = Show("日時で保管");
    w.Browse_File = Path("User/日時で保管/a.tca").string();
    w.日時_他図();
    EXPECT_EQ(Layer_Count, 2);
    ASSERT_EQ(Line_Count[2], 2);
    EXPECT_FLOAT_EQ(Line_Y[2][1][1], 100000 + 1010000);
}

// The import button takes the chosen file in below the drawing, which keeps its own name.
TEST_F(Dated_Browser, ImportKeepsTheDrawingsName) {
    Saved("a.tca", Two_Lines());
    Name_Drawing("/home/user/mine.tca");
    class F日時& w = Show("開くⅡ");
    Choose(w, "a.tca");
    w.Com_他図取り込み_Click();
    EXPECT_FALSE(platform::Forms::Loaded<class F日時>());
    EXPECT_EQ(Cur_File, "/home/user/mine.tca");
    EXPECT_EQ(Layer_Count, 2);
    EXPECT_EQ(Line_Count[2], 2);
}

TEST_F(Dated_Browser, EmptyingTheFolderAsksThenDeletesEveryFile) {
    Saved("a.tca", Two_Lines());
    Write_Bytes(Path("User/日時で保管/note.txt"), "x");
    class F日時& w = Show("日時で保管");
    platform::Dialog_Script::Answer_Message(platform::vbNo);
    platform::Simulate::Click(w.Com_日時履歴削除);
    EXPECT_TRUE(fs::exists(Path("User/日時で保管/a.tca")));
    platform::Dialog_Script::Answer_Message(platform::vbYes);
    platform::Simulate::Click(w.Com_日時履歴削除);
    const auto& shown = platform::Dialog_Script::Shown();
    EXPECT_EQ(shown.back().prompt, "< すべての履歴を削除します。よろしいですか？ >");
    EXPECT_EQ(shown.back().title, "     < 履歴の削除 >");
    EXPECT_TRUE(fs::is_directory(Path("User/日時で保管")));
    EXPECT_TRUE(fs::is_empty(Path("User/日時で保管")));
    EXPECT_FALSE(platform::Forms::Loaded<class F日時>());
}

}  // namespace
