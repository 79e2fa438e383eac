// Every road that replaces the drawing (the list Replace_Roads gives), driven as a user drives
// it on a program started with start.tca: the drawing it puts in place is named for what it is,
// and a road the user takes over a changed drawing first asks whether to save it, as the open
// asks. After the road and a committed line, Ctrl+S and Enter replace no file but the drawing's own
// (the file it was read from in this run) without the question "上書きの確認"; after the road, a
// committed line and a kill, or a kill at once, the next start shows the drawing with its name in
// the title, and the name the save proposes is the one the title shows.
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/drawing_replace.h"
#include "app/file_menu.h"
#include "app/startup/startup_fixture.h"
#include "app/undo_steps.h"
#include "commands/placing.h"
#include "core/basic/paths.h"
#include "core/basic/shared_state.h"
#include "core/files/backup_file.h"
#include "core/files/file_paths.h"
#include "core/files/history_file.h"
#include "core/files/text_exchange.h"
#include "core/files/drawing_layout.h"
#include "core/model/drawing_identity.h"
#include "core/model/registers.h"
#include "drafting/Form2.h"
#include "drafting/menus/drawn_menu_press.h"
#include "generators/autopanel/Form袖.h"
#include "generators/autopanel/template_library.h"
#include "generators/autopanel/template_store.h"
#include "library/F履歴.h"
#include "library/F日時.h"
#include "library/Form1.h"
#include "output/out_line.h"
#include "platform/dialogs.h"
#include "support/drawing_name.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* Dated_Copy_Name = "26年12月12  09時30分：B.tca";
constexpr const char* Overwrite_Copy_Name = "26年12月12  09時30分 ： start.tca";
constexpr int Library_Entry = 5;
constexpr int Template_Lines = 11;

// What a road puts in place, as the user knows it: the lines of the file it read, the name the
// drawing then has (Cur_File) and the file the save may replace unasked ("" for none).
struct Expected {
    int lines;
    std::string name;
    std::string own;
};

class Drawing_Roads : public Startup_Test {
protected:
    // The backup's name record keeps 100 bytes of the drawing's path, so that a start after a
    // kill gives back the name of a drawing under a short path only (a longer one is told as
    // lost): the program folder is a short one of the test's own, wherever the system's
    // temporary folder is.
    void SetUp() override {
        Startup_Test::SetUp();
        fs::remove_all(dir_);
        dir_ = Short_Temp_Dir();
        fs::create_directories(Path("User"));
        fs::create_directories(Path("temp"));
        basic::Set_App_Dir(dir_);
    }

    // `count` lines, the k-th at height `k` cm above `base`, as the only lines of layer 1.
    static void Lines(int count, float base) {
        std::vector<std::vector<float>> lines;
        for (int k = 1; k <= count; ++k)
            lines.push_back({100000, base + 10000.0f * static_cast<float>(k), 400000, base + 10000.0f * static_cast<float>(k)});
        Set_Lines(lines);
    }
    std::string Drawing(const std::string& relative, int count, float base, const std::string& record0 = "") {
        Lines(count, base);
        Write(relative, Drawing_File_Bytes(record0.empty() ? Path(relative).string() : record0, 5));
        return Path(relative).string();
    }

    // The user's files and the copies the program keeps, each drawing with its own number of lines.
    void Folder() {
        for (const char* folder : {"drawings", "User/日時で保管", "User/上書き履歴", "User/履歴", "書庫/書庫1/図面"})
            fs::create_directories(Path(folder));
        start_ = Drawing("drawings/start.tca", 2, 0);
        b_ = Drawing("drawings/B.tca", 3, 100000);
        Drawing(std::string("User/日時で保管/") + Dated_Copy_Name, 4, 200000);
        Drawing(std::string("User/上書き履歴/") + Overwrite_Copy_Name, 5, 300000);
        // A library entry once saved under the path of start.tca.
        entry_ = basic::Resolve_Path("書庫\\書庫1\\図面\\" + std::to_string(Library_Entry) + ".tca").string();
        Drawing("書庫/書庫1/図面/" + std::to_string(Library_Entry) + ".tca", 6, 400000, start_);
        Write("drawings/pattern.dxf", Dxf_Lines(7));
        Lines(8, 600000);
        ASSERT_EQ(Net_Write_Text_File(Path("drawings/lines.txt").string()), Net_Text_Status::Done);
        // A history copy of the last run's work, and a specification sheet parked aside.
        Lines(9, 700000);
        History_Reason = "前回";
        History_Save();
        // The copy is all that is left of that work: the backup the copy wrote with it goes, so
        // that the roads start without a last run's drawing to keep.
        fs::remove(Path("User/BackUp"));
        sheet_ = Path("drawings/sheet.jcc").string();
        Write("drawings/sheet.jcc", "a sheet of the user's");
        Lines(10, 800000);
        Name_Drawing(sheet_);
        Backup_Name = "BackUp3";
        ASSERT_TRUE(Backup_Save());
        // A template stored in the template panel's first slot of its first page.
        Lines(Template_Lines, 900000);
        fs::create_directories(Path("temp/template"));
        ASSERT_TRUE(Slot_From_Drawing(Templates().Slot(0, 1)));
        Write("temp/template/Auto", Template_Store_Bytes(Templates()));
        Line_Count[1] = 0;
    }
    static std::string Dxf_Lines(int count) {
        std::string dxf = "0\nSECTION\n2\nENTITIES\n";
        for (int k = 1; k <= count; ++k) {
            const std::string y = std::to_string(100 + 10 * k);
            dxf += "0\nLINE\n8\n0\n10\n100.0\n20\n" + y + "\n30\n0.0\n11\n400.0\n21\n" + y + "\n31\n0.0\n";
        }
        return dxf + "0\nENDSEC\n0\nEOF\n";
    }

    // A program started on start.tca, then a line drawn and the program killed: the next start
    // restores that work with its name.
    void Start_On(const std::string& path) {
        Restart();
        ASSERT_TRUE(Main(path));
    }
    void Killed_After_A_Line(const std::string& path) {
        Start_On(path);
        Commit_A_Line();
        Restart();
    }

    // A step that changes the drawing, as a tool commits one.
    static void Commit_A_Line() {
        Cur_Layer = 1;
        Undo_Push();
        const int l = ++Line_Count[1];
        Line_Npts[1][l] = 2;
        Line_X[1][l][1] = 0;
        Line_Y[1][l][1] = -50000;
        Line_X[1][l][2] = 300000;
        Line_Y[1][l][2] = -50000;
        Line_Attr[1][l][0] = 15;
        Undo_Push();
    }

    static void File_Menu_Row(int row) {
        Hover_Drawn_Row(Form2().PicMenu1, 2);   // the main menu's " ファイル" row
        Click_Drawn_Row(Form2().PicMenu2, row);
    }
    // The template panel (the sewing menu's row 10), the first slot of the first page browsed
    // and adopted with 確定.
    static void Template_Adopted() {
        Hover_Drawn_Row(Form2().PicMenu1, 5);   // the main menu's sewing row
        Click_Drawn_Row(Form2().PicMenu5, 10);
        class Form袖& panel = Form袖();
        panel.Pic_AutoMenu_MouseDown(1, 0, 0.5f, 0.5f);
        panel.Pic_SubMenu_MouseDown(1, 0, 0.5f, 0.5f);
        panel.Com_Temp確定_Click();
    }
    static void Choose(class F日時& w, const std::string& name) {
        for (int i = 0; i < w.File1.ListCount(); ++i)
            if (w.File1.List(i) == name) w.File1.ListIndex(i);
        ASSERT_EQ(w.File1.FileName(), name);
    }
    static void Browser_Opens(int row, const std::string& folder, const std::string& name) {
        File_Menu_Row(row);
        class F日時& w = F日時();
        if (!folder.empty()) w.Dir1.Path(folder);
        Choose(w, name);
        w.File1_DblClick();
    }
    // The history copy kept for the reason `reason`, and its cell.
    static int History_Copy(const std::string& reason, std::string* label) {
        auto copy = std::make_unique<History_Snapshot>();
        for (int n = 200; n >= 1; --n)
            if (History_Snapshot_Read(n, *copy) && copy->Header[0].starts_with(reason)) {
                *label = copy->Header[0];
                return n;
            }
        return 0;
    }

    // The user's files and the copies kept for the user, byte for byte.
    std::map<std::string, std::string> Kept_Files() const {
        std::map<std::string, std::string> files;
        for (const char* folder : {"drawings", "書庫", "User/日時で保管", "User/上書き履歴"})
            for (const auto& entry : fs::recursive_directory_iterator(Path(folder)))
                if (entry.is_regular_file()) files[entry.path().string()] = Read(fs::relative(entry.path(), dir_).string());
        return files;
    }

    // The name Ctrl+S proposes (the dialog closed).
    static std::string Ctrl_S_Proposal() {
        // The user is back in the drafting window (a window the road opened has closed).
        platform::Simulate::Activate(Form2());
        platform::Dialog_Script::Clear();
        platform::Dialog_Script::Cancel_File();
        platform::Simulate::Key(Form2(), platform::vbKeyA + ('S' - 'A'), platform::vbCtrlMask);
        EXPECT_FALSE(platform::Dialog_Script::Shown().empty());
        return platform::Dialog_Script::Shown().empty() ? std::string() : platform::Dialog_Script::Shown().back().prompt;
    }
    // Ctrl+S and Enter: the name proposed taken; a question answered as Enter answers it
    // (いいえ), and the dialog that comes again closed.
    static void Ctrl_S_Enter() {
        const std::string proposed = Ctrl_S_Proposal();
        platform::Dialog_Script::Clear();
        platform::Dialog_Script::Answer_File(proposed);
        platform::Dialog_Script::Answer_Message(platform::vbNo);
        platform::Dialog_Script::Cancel_File();
        platform::Simulate::Key(Form2(), platform::vbKeyA + ('S' - 'A'), platform::vbCtrlMask);
    }
    static bool Asked_Before_Replacing() {
        for (const auto& shown : platform::Dialog_Script::Shown())
            if (shown.title == platform::Replace_Title) return true;
        return false;
    }

    std::string start_, b_, entry_, sheet_;
};

TEST_F(Drawing_Roads, EveryRoadNamesTheDrawingItPutsInPlace) {
    std::string history_label;
    // How each road is taken, what was shown before it, and what it puts in place.
    struct Road {
        std::function<void()> before;
        std::function<void()> take;
        std::function<Expected()> expected;
    };
    // Roads that replace no unsaved work of this run: the start's command line keeps the last
    // run's unsaved drawing as a history copy, a step back is undone by a step forward, the
    // start's restore replaces nothing.
    const std::set<Replace_Road> asks_nothing = {Replace_Road::Command_Line, Replace_Road::Undo_Step, Replace_Road::Start};
    const auto on_start = [this] { Start_On(start_); };
    const std::map<Replace_Road, Road> roads = {
        {Replace_Road::Open_Dialog,
         {on_start,
          [this] {
              platform::Dialog_Script::Answer_File(b_);
              File_Menu_Row(5);
          },
          [this] { return Expected{3, b_, b_}; }}},
        {Replace_Road::Command_Line,
         {[this] { Killed_After_A_Line(start_); },
          [this] {
              platform::Dialog_Script::Answer_Message(platform::vbOK);   // the last run's work kept as a copy
              ASSERT_TRUE(Main(b_));
          },
          [this] { return Expected{3, b_, b_}; }}},
        {Replace_Road::Open_Browser,
         {on_start, [this] { Browser_Opens(6, Path("drawings").string(), "B.tca"); }, [this] { return Expected{3, b_, b_}; }}},
        {Replace_Road::Dated_Browser,
         {on_start, [] { Browser_Opens(8, "", Dated_Copy_Name); },
          [] { return Expected{4, Bare_File_Name(Dated_Copy_Name), ""}; }}},
        {Replace_Road::Overwrite_Browser,
         {on_start, [] { Browser_Opens(9, "", Overwrite_Copy_Name); },
          [] { return Expected{5, Bare_File_Name(Overwrite_Copy_Name), ""}; }}},
        {Replace_Road::History_Pad,
         {on_start,
          [&history_label] {
              const int n = History_Copy("前回", &history_label);
              ASSERT_GT(n, 0);
              History_Browser_Show();
              F履歴().PicK_MouseDown(1, 0, static_cast<float>((n - 1) % 25) + 0.5f, static_cast<float>((n - 1) / 25) + 0.5f);
          },
          [&history_label] { return Expected{9, history_label, ""}; }}},
        {Replace_Road::Library,
         {on_start,
          [] {
              Doc_Kind = "図面";
              Library_Show("書庫\\書庫1");
              Form1().pp_MouseMove(Library_Entry, 0, 0, 0, 0);   // the hover reads the entry's record 0
              Form1().pp_MouseDown(Library_Entry, 1, 0, 0, 0);
          },
          [this] { return Expected{6, entry_, entry_}; }}},
        {Replace_Road::DXF,
         {on_start,
          [this] {
              platform::Dialog_Script::Answer_File(Path("drawings/pattern.dxf").string());
              File_Menu_Row(13);
          },
          [this] { return Expected{7, Path("drawings/pattern").string(), ""}; }}},
        {Replace_Road::Text_Exchange,
         {on_start,
          [this] {
              platform::Dialog_Script::Answer_File(Path("drawings/lines.txt").string());
              File_Menu_Row(27);
          },
          [this] { return Expected{8, Path("drawings/lines").string(), ""}; }}},
        {Replace_Road::Spec_Sheet, {on_start, [] { File_Menu_Row(17); }, [this] { return Expected{10, sheet_, ""}; }}},
        {Replace_Road::New_Drawing,
         {on_start,
          [] {
              platform::Dialog_Script::Answer_Message(platform::vbYes);
              File_Menu_Row(4);
          },
          [] { return Expected{0, "新規作成", ""}; }}},
        {Replace_Road::Undo_Step,
         {[this] {
              Start_On(start_);
              platform::Dialog_Script::Answer_File(b_);
              File_Menu_Row(5);
              ASSERT_EQ(Line_Count[1], 3);
          },
          [] { Undo_Back(); }, [this] { return Expected{2, start_, start_}; }}},
        {Replace_Road::Start,
         {[this] { Killed_After_A_Line(start_); }, [] { ASSERT_TRUE(Main("")); }, [this] { return Expected{3, start_, ""}; }}},
        // The template is no file: the drawing keeps the name it had, and no file is its own.
        {Replace_Road::Template, {on_start, [] { Template_Adopted(); }, [this] { return Expected{Template_Lines, start_, ""}; }}},
    };

    for (const Replace_Road_Row& row : Replace_Roads()) {
        const auto road = roads.find(row.road);
        if (road == roads.end()) {
            ADD_FAILURE() << "no way to take the road " << row.name;
            continue;
        }
        // After the road: Ctrl+S and Enter; a line drawn, then a kill and a start; a kill at once
        // and a start, with no step between to write the backup again.
        enum class Then { Save, Killed_After_A_Line, Killed_At_Once };
        for (const Then then : {Then::Save, Then::Killed_After_A_Line, Then::Killed_At_Once}) {
            const bool restart = then != Then::Save;
            SCOPED_TRACE(std::string(row.name) + (then == Then::Save                  ? ", Ctrl+S and Enter"
                                                  : then == Then::Killed_After_A_Line ? ", a line, killed and started again"
                                                                                      : ", killed at once and started again"));
            fs::remove_all(dir_);
            fs::create_directories(Path("User"));
            fs::create_directories(Path("temp"));
            Write_Option({});
            Folder();
            road->second.before();
            // A line drawn and not saved: a road the user takes asks first whether to save it, as
            // the open asks (answered no).
            const bool asks = !restart && !asks_nothing.contains(row.road);
            if (asks) {
                Commit_A_Line();
                platform::Dialog_Script::Answer_Message(platform::vbNo);
            }
            const std::pair<int, float> before = {Line_Count[1], Line_Y[1][1][1]};
            const std::map<std::string, std::string> files = Kept_Files();
            // A case that meets a dialog it did not expect, or misses one, fails alone.
            try {
                road->second.take();
            } catch (const std::exception& unexpected) {
                ADD_FAILURE() << unexpected.what();
                continue;
            }
            const Expected want = road->second.expected();
            if (!platform::Dialog_Script::Empty()) {
                ADD_FAILURE() << "a dialog the road should have shown did not come";
                continue;
            }
            const auto& shown = platform::Dialog_Script::Shown();
            const bool asked = !shown.empty() && shown.front().title == "このデータは変更されています。" &&
                               shown.front().prompt == "現在のデータを保存しますか？";
            EXPECT_EQ(asked, asks);
            // The road put another drawing in place.
            const std::pair<int, float> after = {Line_Count[1], Line_Y[1][1][1]};
            if (after.first != want.lines || after == before) {
                ADD_FAILURE() << "the road put " << after.first << " lines in place, not the " << want.lines << " it reads";
                continue;
            }
            EXPECT_EQ(Cur_File, want.name);
            EXPECT_EQ(Drawing_Own_File, want.own) << "the file a save may replace unasked";
            EXPECT_EQ(Form2().Lbl_ファイル名.Caption(), Bare_File_Name(want.name));
            EXPECT_NE(Form2().Caption().find("< " + Bare_File_Name(want.name) + " >"), std::string::npos) << Form2().Caption();
            const int drawn = then == Then::Killed_At_Once ? 0 : 1;
            if (drawn > 0) Commit_A_Line();

            if (!restart) {
                EXPECT_EQ(Bare_File_Name(Ctrl_S_Proposal()), Bare_File_Name(want.name))
                    << "the save proposes another name than the title shows";
                Ctrl_S_Enter();
                for (const auto& [path, bytes] : Kept_Files())
                    if (files.contains(path) && files.at(path) != bytes) {
                        EXPECT_EQ(path, want.own) << "replaced without a question";
                        EXPECT_FALSE(Asked_Before_Replacing());
                    }
                if (!want.own.empty()) {
                    EXPECT_TRUE(Read(fs::relative(want.own, dir_).string()) != files.at(want.own)) << "its own file was not written";
                    EXPECT_FALSE(Asked_Before_Replacing()) << "the drawing's own file is replaced unasked";
                }
                continue;
            }
            Restart();
            ASSERT_TRUE(Main(""));
            EXPECT_EQ(Line_Count[1], want.lines + drawn);
            EXPECT_EQ(Cur_File, want.name);
            EXPECT_EQ(Drawing_Own_File, "") << "a start has read no file of the drawing";
            EXPECT_EQ(Form2().Lbl_ファイル名.Caption(), Bare_File_Name(want.name));
            EXPECT_NE(Form2().Caption().find("< " + Bare_File_Name(want.name) + " >"), std::string::npos) << Form2().Caption();
            EXPECT_EQ(Bare_File_Name(Ctrl_S_Proposal()), Bare_File_Name(want.name))
                << "the save proposes another name than the title shows";
        }
    }
}

// Every road that reads a drawing file, on a file it cannot read whole: its second line holds a
// point that is no number, or one outside the drawing's world, or the file holds a line beyond
// the 3,000 a layer takes. The road puts the other lines in place and tells the one left out, and
// the file does not become the drawing's own, so Ctrl+S and Enter leave it as it is (its lost line
// stays in it).
TEST_F(Drawing_Roads, AFileReadInPartIsNoRoadsOwnFile) {
    const auto damage_told = [] { platform::Dialog_Script::Answer_Message(platform::vbOK); };
    // Each road that reads a drawing file: the file, the height above which its k-th line lies
    // k cm up, how many lines it holds, and how the road is taken.
    struct Road {
        std::string file;
        float base;
        int lines;
        std::function<void()> take;
    };
    const std::map<Replace_Road, Road> roads = {
        {Replace_Road::Open_Dialog, {"drawings/B.tca", 100000, 3, [&] {
             platform::Dialog_Script::Answer_File(b_);
             damage_told();
             File_Menu_Row(5);
         }}},
        {Replace_Road::Command_Line, {"drawings/B.tca", 100000, 3, [&] {
             platform::Dialog_Script::Answer_Message(platform::vbOK);   // the last run's work kept as a copy
             damage_told();
             ASSERT_TRUE(Main(b_));
         }}},
        {Replace_Road::Open_Browser, {"drawings/B.tca", 100000, 3, [&] {
             damage_told();
             Browser_Opens(6, Path("drawings").string(), "B.tca");
         }}},
        {Replace_Road::Dated_Browser, {std::string("User/日時で保管/") + Dated_Copy_Name, 200000, 4, [&] {
             damage_told();
             Browser_Opens(8, "", Dated_Copy_Name);
         }}},
        {Replace_Road::Overwrite_Browser, {std::string("User/上書き履歴/") + Overwrite_Copy_Name, 300000, 5, [&] {
             damage_told();
             Browser_Opens(9, "", Overwrite_Copy_Name);
         }}},
        {Replace_Road::Library, {"書庫/書庫1/図面/" + std::to_string(Library_Entry) + ".tca", 400000, 6, [&] {
             damage_told();
             Doc_Kind = "図面";
             Library_Show("書庫\\書庫1");
             Form1().pp_MouseMove(Library_Entry, 0, 0, 0, 0);
             Form1().pp_MouseDown(Library_Entry, 1, 0, 0, 0);
         }}},
    };
    // What the file loses, and the lines a layer then holds of it (`lines` of the road's file).
    struct Loss {
        const char* name;
        float y;   // line 2's first y, or 0: the file holds 3,001 lines
        int (*kept)(int lines);
    };
    const Loss losses[] = {
        {"a point that is no number", std::numeric_limits<float>::quiet_NaN(), [](int lines) { return lines - 1; }},
        {"a point outside the drawing's world", 2.0e8f, [](int lines) { return lines - 1; }},
        {"3,001 lines", 0, [](int) { return 3000; }},
    };
    int roads_taken = 0;
    for (const Loss& loss : losses)
    for (const Replace_Road_Row& row : Replace_Roads()) {
        if (row.source != Drawing_Source::Drawing_File) continue;
        SCOPED_TRACE(std::string(row.name) + ", " + loss.name);
        const auto road = roads.find(row.road);
        if (road == roads.end()) {
            ADD_FAILURE() << "no way to take the road " << row.name;
            continue;
        }
        fs::remove_all(dir_);
        fs::create_directories(Path("User"));
        fs::create_directories(Path("temp"));
        Write_Option({});
        Folder();
        if (row.road == Replace_Road::Command_Line)
            Killed_After_A_Line(start_);
        else
            Start_On(start_);
        const Road& r = road->second;
        std::string bytes = Read(r.file);
        constexpr std::size_t header = 501u * 100u;
        if (loss.y != 0) {
            // Line 2's first point: y = base + 2 cm, the first place the bytes of that value stand.
            const float y = r.base + 20000.0f;
            const std::size_t at = bytes.find(std::string(reinterpret_cast<const char*>(&y), sizeof y));
            ASSERT_NE(at, std::string::npos);
            ASSERT_GT(at, header) << "the value stands in the header";
            bytes.replace(at, sizeof loss.y, reinterpret_cast<const char*>(&loss.y), sizeof loss.y);
        } else {
            // The file's header and trailer around a body of 3,001 lines, 1 mm apart.
            std::vector<Body_Line> lines(3001);
            for (std::size_t k = 0; k < lines.size(); ++k) {
                lines[k].Attr[0] = 15;
                lines[k].Npts = 2;
                lines[k].X[1] = 100000;
                lines[k].X[2] = 400000;
                lines[k].Y[1] = lines[k].Y[2] = r.base + 1000.0f * static_cast<float>(k + 1);
            }
            basic::Binary_Writer body;
            Write_Layer1_Body(body, Body_Format_Of(5), lines);
            bytes = bytes.substr(0, header) + body.Bytes() + bytes.substr(bytes.size() - 2);
        }
        Write(r.file, bytes);

        try {
            r.take();
        } catch (const std::exception& unexpected) {
            ADD_FAILURE() << unexpected.what();
            continue;
        }
        EXPECT_TRUE(platform::Dialog_Script::Empty()) << "the damage was not told";
        EXPECT_EQ(Line_Count[1], loss.kept(r.lines));
        EXPECT_EQ(Drawing_Own_File, "") << "the file read in part became the drawing's own";
        if (loss.y != 0) {
            Commit_A_Line();
        } else {
            // A full layer takes no line more: line 1 moved down instead.
            Undo_Push();
            Line_Y[1][1][1] = Line_Y[1][1][2] = -50000;
            Undo_Push();
        }
        Ctrl_S_Enter();
        EXPECT_TRUE(Read(r.file) == bytes) << "the file read in part was replaced";
        ++roads_taken;
    }
    EXPECT_EQ(roads_taken, 6 * 3);
}

// A drawing emptied and another drawing's lines taken in through the file menu's 他図取込み and
// placed: an import is no open, so the drawing keeps its file, its own file and its title, and
// Ctrl+S proposes the name the title shows.
TEST_F(Drawing_Roads, AnImportKeepsTheDrawingsIdentity) {
    fs::create_directories(Path("User"));
    fs::create_directories(Path("temp"));
    Write_Option({});
    Folder();
    Start_On(start_);
    Undo_Push();
    Line_Count[1] = 0;
    Undo_Push();
    platform::Dialog_Script::Answer_File(b_);
    File_Menu_Row(11);
    ASSERT_EQ(Line_Count[2], 3);
    // The placing click: every line of the import put into the drawing.
    Sel_Count = Line_Count[2];
    for (int k = 1; k <= Sel_Count; ++k) Sel_List[k] = static_cast<std::int16_t>(k);
    Src_Layer = 2;
    Dst_Layer = 1;
    Copy_Mode = 0;
    Delta_X = Delta_Y = 0;
    Parts_Paste();
    ASSERT_EQ(Line_Count[1], 3);
    EXPECT_EQ(Cur_File, start_);
    EXPECT_EQ(Drawing_Own_File, start_);
    EXPECT_EQ(Form2().Lbl_ファイル名.Caption(), Bare_File_Name(start_));
    EXPECT_NE(Form2().Caption().find("< " + Bare_File_Name(start_) + " >"), std::string::npos) << Form2().Caption();
    EXPECT_EQ(Ctrl_S_Proposal(), start_);
}

// A drawing whose place the settings' code page cannot hold is told at its open; after a kill the
// next start knows no file for it, and the title and the name the save proposes agree: neither
// names the drawing by a name with its characters lost.
TEST_F(Drawing_Roads, PathNotKept) {
    Write_Option({});
    fs::create_directories(Path("Müller ü"));
    const std::string path = Drawing("Müller ü/kleid ß.tca", 2, 0);
    Restart();
    platform::Dialog_Script::Answer_Message(platform::vbOK);   // the place is not kept
    ASSERT_TRUE(Main(path));
    ASSERT_EQ(Cur_File, path);
    Commit_A_Line();
    Restart();
    ASSERT_TRUE(Main(""));
    EXPECT_EQ(Line_Count[1], 3);
    const std::string title = Form2().Lbl_ファイル名.Caption();
    EXPECT_EQ(Bare_File_Name(Ctrl_S_Proposal()), title);
    EXPECT_EQ(title.find('?'), std::string::npos) << title;
}

}  // namespace
