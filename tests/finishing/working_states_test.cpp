// Every working state the program registers (Working_States: a print at its scale, a template
// preview, the library, the file browser, a range worked on apart, a finishing window's copy, a
// marker layout, a hand-over waiting for its piece), started by its own road over the user's
// committed drawing, then left by every way out: a kill (User/BackUp read as the next start reads
// it), the program's plain close, Ctrl+S and Enter, each reader that keeps the drawing (the save's
// bytes, the history copy, the dated copy, the template store's slot, the DXF export), and an
// activation of the drafting window with a wheel notch on its canvas. Each way out must meet the
// committed drawing, byte for byte: the drawing the test drew, as it was before the state. The
// states are taken from the registry's own list, so a state listed tomorrow is taken here too, and
// fails until the test knows how to start it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "app/drawing_replace.h"
#include "app/file_menu.h"
#include "app/menu_registers.h"
#include "app/modes.h"
#include "app/piece_placing.h"
#include "app/run_state.h"
#include "app/undo_steps.h"
#include "core/basic/paths.h"
#include "core/basic/shared_state.h"
#include "core/files/backup_file.h"
#include "core/files/drawing_file.h"
#include "core/files/history_file.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "core/model/working_states.h"
#include "drafting/Form2.h"
#include "drafting/menus/batch_parts.h"
#include "drafting/menus/drawn_menu_press.h"
#include "drafting/print_layout.h"
#include "dxf/dxf_export.h"
#include "finishing/finish_window_fixture.h"
#include "garment/F生地.h"
#include "generators/autopanel/Form袖.h"
#include "generators/autopanel/template_library.h"
#include "library/F日時.h"
#include "library/Form1.h"
#include "platform/simulate.h"
#include "support/drawing_keepers.h"
#include "program/startup.h"

namespace {

namespace Sim = platform::Simulate;
namespace fs = std::filesystem;

constexpr float Part_X = 250000, Part_Y = 300000;   // a point on the part's top side
constexpr int Library_Entry = 5;

// A drawing as a keeper or a start meets it: layer 1's lines, each as text, in slot order.
std::vector<std::string> Lines_Text() {
    std::vector<std::string> lines;
    for (int line = 1; line <= Line_Count[1]; ++line) {
        std::string s = std::to_string(Line_Npts[1][line]) + " g" + std::to_string(Line_Group[1][line]) + " a";
        for (int k = 0; k < 7; ++k) s += std::to_string(Line_Attr[1][line][k]) + ",";
        for (int p = 1; p <= Line_Npts[1][line] && p <= Point_Capacity; ++p)
            s += " " + std::to_string(Line_X[1][line][p]) + ":" + std::to_string(Line_Y[1][line][p]);
        std::string name = Line_Name[1][line];
        name.erase(name.find_last_not_of(' ') + 1);
        lines.push_back(s + " '" + name + "'");
    }
    return lines;
}

// A drawing compared whatever order its lines stand in (a range worked on apart comes back after
// the lines set aside), with its own header entries (51 .. 500: the specification's fields).
std::string Drawing_Text() {
    std::vector<std::string> lines = Lines_Text();
    std::ranges::sort(lines);
    std::string s = "lines " + std::to_string(lines.size()) + "\n";
    for (const std::string& l : lines) s += l + "\n";
    for (int r = 51; r <= Header_Capacity; ++r)
        if (!File_Header[r].empty()) s += "header " + std::to_string(r) + " " + File_Header[r] + "\n";
    return s;
}

// The drawing a file holds, as Drawing_Text gives it.
std::string File_Drawing_Text(const std::string& path) {
    Drawing_File file;
    const Read_Status status = Read_Drawing_File(path, file);
    if (status != Read_Status::Done) return "unread " + path;
    Tables_Snapshot tables;
    tables.Take();
    std::vector<std::string> header(std::begin(File_Header), std::end(File_Header));
    Commit_Body_Layer(file.Body.Layers[0], 1, file.Format);
    for (int r = 3; r <= Header_Capacity; ++r) File_Header[r] = r <= file.Last_Record ? file.Records[r] : "";
    const std::string text = Drawing_Text();
    tables.Restore();
    std::ranges::copy(header, std::begin(File_Header));
    return text;
}

class Working_State_Roads : public F裏_Test {
protected:
    void TearDown() override {
        platform::Dialog_Script::Clear();
        Backup_Steps_Behind(false);
        F裏_Test::TearDown();
    }

    // A new run of the program on the test's folder, the drafting window shown.
    void Fresh_Program() {
        platform::Dialog_Script::Clear();
        platform::Forms::Unload_All();
        platform::DoEvents();
        basic::Reset_Shared_State();
        basic::Set_App_Dir(dir_);
        Show_Form2(Screen_Width, Screen_Height, false);
        Menu_Kind = 1;
        f->Menu_main();
        gestures.emplace(*f);
        gestures->Set_Up(0.004f, 0, 0);
        Program_End() = [] {};
    }

    // The user's committed drawing: a 20 x 10 cm part of the outer fabric with a slash line across
    // its middle and its seam lines made through the seam window (a 3 cm hem), a line of another
    // part beside it, a header entry of its own, saved as drawings/user.tca and shown under that
    // name. Also on disk: a template in the store's first slot, a library entry and another
    // drawing with a header of their own.
    bool Users_Drawing() {
        Fresh_Program();
        fs::create_directories(Path("drawings"));
        fs::create_directories(Path("書庫/書庫1/図面"));
        fs::create_directories(Path("temp/template"));
        // The other drawings the roads read, each of three lines far from the user's.
        for (const auto& [relative, header] : std::vector<std::pair<std::string, std::string>>{
                 {"drawings/other.tca", "other"}, {"書庫/書庫1/図面/" + std::to_string(Library_Entry) + ".tca", "entry"}}) {
            Line_Count[1] = 0;
            for (int k = 1; k <= 3; ++k)
                Put({{900000, 100000.0f * static_cast<float>(k)}, {990000, 100000.0f * static_cast<float>(k)}}, 1, 4242);
            File_Header[60] = header;
            std::ofstream(Path(relative), std::ios::binary) << Drawing_File_Bytes(Path(relative).string(), 5);
        }
        Line_Count[1] = 0;
        Put({{900000, 600000}, {990000, 600000}}, 1, 77);
        Put({{900000, 650000}, {990000, 650000}}, 1, 77);
        Slot_From_Drawing(Templates().Slot(0, 1));
        File_Header[60].clear();

        Layer_Count = 1;
        Line_Count[1] = 0;
        Put({{200000, 300000}, {300000, 300000}});
        Put({{300000, 300000}, {400000, 300000}});
        Put({{400000, 300000}, {400000, 400000}});
        Put({{400000, 400000}, {300000, 400000}});
        Put({{300000, 400000}, {200000, 400000}});
        Put({{200000, 400000}, {200000, 300000}});
        Line_Attr[1][Put({{300000, 300000}, {300000, 400000}})][0] = 12;
        Put({{600000, 300000}, {600000, 400000}}, 1, 7777701);
        Cur_Layer = 1;
        Undo_Push();
        Mode_Name = "縫い代_Zarn";
        Tool_Mode = Mode_Part_For_Finish;
        gestures->Click(Part_X, Part_Y);
        if (!platform::Forms::Loaded<class F裏>()) return false;
        class F裏& w = F裏();
        w.Text_N.Text("3.0");
        for (const float hem_x : {250000.0f, 350000.0f}) Pu_Click_Model(w, hem_x, 400000);
        Sim::Click(w.Com_実行);
        platform::DoEvents();
        if (platform::Forms::Loaded<class F裏>() && F裏().Visible()) return false;
        File_Header[60] = "the user's";
        user_file_ = Path("drawings/user.tca").string();
        std::ofstream(user_file_, std::ios::binary) << Drawing_File_Bytes(user_file_, 5);
        Drawing_Saved_As(user_file_);
        Modified = 0;
        Cmd_Reset();
        Tool_Mode = 0;
        Cmd_Name.clear();
        Backup_Writes_Wait();
        return Working_States_Count() == 0;
    }

    static int Working_States_Count() {
        int shown = 0;
        for (const Working_State_Row& row : Working_States()) shown += Working_State_Standing(row.name) ? 1 : 0;
        return shown;
    }

    static void File_Menu_Row(int row) {
        Hover_Drawn_Row(Form2().PicMenu1, 2);   // the main menu's " ファイル" row
        Click_Drawn_Row(Form2().PicMenu2, row);
    }

    // How each state is started, by the road the user takes to it, and whether the drafting
    // tools take steps while it stands (on a range apart, a layout, a finishing window's copy; not
    // on a view in the tables, under a window of its own over the disabled drafting window, nor
    // while a handed-over piece follows the mouse, which any tool chosen drops first).
    struct Starter {
        std::function<void()> start;
        bool steps = false;
    };
    std::map<std::string, Starter> Starters() {
        return {
            {Reduced_Print_View,
             {[] {
                 Batch_Count = Line_Count[1];
                 for (int k = 1; k <= Batch_Count; ++k) Sel_List2[k] = static_cast<std::int16_t>(k);
                 Print_Range_Open();
                 Form2().Cmb印刷倍率.Text("1/2");
                 Form2().Cmb印刷倍率_Click();
             }}},
            {Template_View,
             {[] {
                 class Form袖& panel = Form袖();
                 panel.Show();
                 panel.Opt閲覧.Value(true);
                 panel.Pic_AutoMenu_MouseDown(1, 0, 0.5f, 0.5f);
                 panel.Pic_SubMenu_MouseDown(1, 0, 0.5f, 0.5f);
             }}},
            {Library_View,
             {[] {
                 Doc_Kind = "図面";
                 Library_Show("書庫\\書庫1");
                 Form1().pp_MouseMove(Library_Entry, 0, 0, 0, 0);   // the hover reads the entry's names
             }}},
            {Browser_View,
             {[this] {
                 File_Menu_Row(6);   // " 開 く Ⅱ"
                 class F日時& w = F日時();
                 w.Dir1.Path(Path("drawings").string());
                 for (int i = 0; i < w.File1.ListCount(); ++i)
                     if (w.File1.List(i) == "other.tca") w.File1.ListIndex(i);
             }}},
            {New_Range_View,
             {[] {
                 Sel_Count = 2;
                 Sel_List[1] = 1;
                 Sel_List[2] = 2;
                 Batch_New_Range();
             },
             true}},
            {Finishing_View,
             {[this] {
                 Mode_Name = "縫い代_Zarn";
                 Tool_Mode = Mode_Part_For_Finish;
                 gestures->Click(Part_X, Part_Y);
                 platform::DoEvents();
             },
             true}},
            {Marker_Layout_View,
             {[] {
                 Roll_Print_Start("Velk");
                 Sim::Mouse_Down(F生地().Img_実行Velk, 2, 2);
                 Sim::Mouse_Up(F生地().Img_実行Velk, 2, 2);
             },
             true}},
            {Hand_Over_View,
             {[] {
                 // A hand-over that cuts a line of the drawing before its piece follows the mouse,
                 // as the two-piece sleeve's cuts the armholes.
                 Hand_Over_Writes_Begin();
                 Cur_Layer = 1;
                 Undo_Push();
                 Line_X[1][1][2] -= 50000;
                 --Line_Count[1];
                 Undo_Push();
                 Hand_Over_Writes_End();
                 Aux_Count[1] = 2;
                 Piece_X[1][1] = 0, Piece_Y[1][1] = 0, Piece_X[1][2] = 100000, Piece_Y[1][2] = 0;
                 Sel_Count = 1;
                 Piece_Placing_Start(Mode_Place_Piece, Piece_Origin::Drafted);
             }}},
        };
    }

    // Whether a start finds the committed drawing in User/BackUp now, under its name.
    ::testing::AssertionResult Kill_Finds_Committed() {
        Backup_Writes_Wait();
        Drawing_Kept tables;
        tables.Take();
        Backup_Name.clear();
        Backup_Restore();
        const std::string held = "file " + Cur_File + "\n" + Drawing_Text();
        tables.Restore();
        const std::string committed = "file " + user_file_ + "\n" + committed_;
        if (held == committed) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "User/BackUp holds another drawing:\n" << held << "committed:\n" << committed;
    }

    std::string user_file_;
    std::string committed_;   // Drawing_Text of the committed drawing
};

TEST_F(Working_State_Roads, EveryWayOutMeetsTheCommittedDrawing) {
    const auto starters = Starters();
    const std::vector<Drawing_Keeper> keepers =
        Drawing_Keepers([this](const std::string& relative) { return Path(relative); }, &File_Drawing_Text);
    // What each keeper keeps of the committed drawing with no state standing.
    std::map<std::string, std::string> kept_plain;
    ASSERT_TRUE(Users_Drawing());
    for (const Drawing_Keeper& keeper : keepers) kept_plain[keeper.name] = keeper.keep();

    enum class Way { Kill, Close, Save, Keepers, Activation };
    const std::pair<Way, const char*> ways[] = {{Way::Kill, "a kill"},
                                                {Way::Close, "the plain close"},
                                                {Way::Save, "Ctrl+S and Enter"},
                                                {Way::Keepers, "each reader that keeps the drawing"},
                                                {Way::Activation, "an activation and a wheel notch"}};
    for (const Working_State_Row& state : Working_States()) {
        const auto start = starters.find(state.name);
        if (start == starters.end()) {
            ADD_FAILURE() << "no way to start the working state " << state.name;
            continue;
        }
        for (const auto& [way, way_name] : ways) {
            SCOPED_TRACE(std::string(state.name) + ", " + way_name);
            ASSERT_TRUE(Users_Drawing());
            committed_ = Drawing_Text();
            ASSERT_TRUE(Kill_Finds_Committed()) << "the backup held the committed drawing before the state";
            // What each keeper keeps of the committed drawing: as with no state standing, and for
            // a range apart as its release gives the drawing back (the set-aside lines first).
            std::map<std::string, std::string> expected = kept_plain;
            if (way == Way::Keepers && state.kind == View_Kind::Worked_On) {
                start->second.start();
                Working_States_End();
                for (const Drawing_Keeper& keeper : keepers) expected[keeper.name] = keeper.keep();
                ASSERT_TRUE(Users_Drawing());
            }
            Backup_Steps_Behind(true);
            start->second.start();
            platform::DoEvents();
            EXPECT_TRUE(Working_State_Standing(state.name)) << "the road did not register the state";
            if (Drawing_Text() == committed_ && state.kind != View_Kind::Own_Window)
                ADD_FAILURE() << "the state put nothing else into the tables";
            // A drafting step taken while the state stands, where the tools take steps: it writes
            // the main backup as every step does.
            if (start->second.steps) {
                Cur_Layer = 1;
                Undo_Push();
            }
            switch (way) {
            case Way::Kill: EXPECT_TRUE(Kill_Finds_Committed()); break;
            case Way::Close:
                Quit_Program();
                EXPECT_TRUE(Kill_Finds_Committed());
                break;
            case Way::Save: {
                // Ctrl+S proposes the drawing's own file; Enter takes it (no question: it is the
                // drawing's own).
                Sim::Activate(Form2());
                platform::Dialog_Script::Answer_File(user_file_);
                Sim::Key(Form2(), platform::vbKeyA + ('S' - 'A'), platform::vbCtrlMask);
                platform::Dialog_Script::Clear();
                EXPECT_EQ(File_Drawing_Text(user_file_), committed_) << "the saved file";
                break;
            }
            case Way::Keepers:
                for (const Drawing_Keeper& keeper : keepers) {
                    SCOPED_TRACE(keeper.name);
                    if (!Working_State_Standing(state.name)) start->second.start();
                    EXPECT_EQ(keeper.keep(), expected[keeper.name]);
                }
                break;
            case Way::Activation:
                Sim::Activate(Form2());
                Sim::Wheel(Form2().pic9, 120);
                platform::DoEvents();
                if (start->second.steps) {
                    Cur_Layer = 1;
                    Undo_Push();
                }
                EXPECT_TRUE(Kill_Finds_Committed());
                break;
            }
            Working_States_End();
            platform::Dialog_Script::Clear();
        }
    }
}

}  // namespace
