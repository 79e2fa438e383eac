// While a window works on a copy of a part (the finishing window's seam, grading and lining modes,
// the pleat window), User/BackUp holds the drawing as last committed: a kill at any moment gives
// back the drawing the window found, and only the user's commit (実 行, 裏地・実行, 決 定) reaches
// the file. A kill here is User/BackUp read as the next start reads it, without the program's
// close. The windows are those the parts menu's rows hand a part to; the roads are the windows'
// own controls: every button, box, list, menu entry and picture cell a user reaches at the
// opening and on each page a road of the opening brings into view.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/menus.h"
#include "app/modes.h"
#include "app/undo_steps.h"
#include "core/basic/paths.h"
#include "core/basic/shared_state.h"
#include "core/files/backup_file.h"
#include "core/model/tables.h"
#include "finishing/finish_window_fixture.h"
#include "platform/seen.h"
#include "platform/simulate.h"
#include "pleats/F_Kiri.h"

namespace {

namespace Sim = platform::Simulate;

constexpr float Parts_Menu_Row = 5.5f;   // the middle of the main menu's row 6, which shows the parts menu
constexpr float Cell_Grid_Most = 40;     // a picture of at most this many units a side is a grid of cells
constexpr float Part_X = 250000, Part_Y = 300000;   // a point on the part's top side

// A drawing as User/BackUp keeps it, and its lines.
struct Drawing {
    std::string bytes;
    int lines = 0;
};

// A road: what the user does to one control, named by the control's name.
struct Road {
    std::string name;
    std::function<void()> go;
};

class Committed_Backup : public F裏_Test, public ::testing::WithParamInterface<int> {
protected:
    void TearDown() override {
        Backup_Steps_Behind(false);
        F裏_Test::TearDown();
    }
    // The state of a new run of the program on the same folder, the drafting window shown and
    // the drafting steps written behind, as the running program writes them.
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
        Backup_Steps_Behind(true);
    }

    // A drafting step: the undo snapshot, which writes User/BackUp.
    static void Step() {
        Cur_Layer = 1;
        Undo_Push();
    }

    // The committed drawing every case starts from: a 20 x 10 cm part whose long sides meet a
    // slash line (colour 12) across its middle, a line of another part beside it, and the part's
    // seam lines, made through the seam window with a 3 cm hem on the bottom side as a user
    // makes them.
    std::string Seamed_Drawing() {
        Fresh_Program();
        Layer_Count = 1;
        Put({{200000, 300000}, {300000, 300000}});
        Put({{300000, 300000}, {400000, 300000}});
        Put({{400000, 300000}, {400000, 400000}});
        Put({{400000, 400000}, {300000, 400000}});
        Put({{300000, 400000}, {200000, 400000}});
        Put({{200000, 400000}, {200000, 300000}});
        Line_Attr[1][Put({{300000, 300000}, {300000, 400000}})][0] = 12;
        Put({{600000, 300000}, {600000, 400000}}, 1, 7777701);
        Step();
        Mode_Name = "縫い代_Zarn";
        Tool_Mode = Mode_Part_For_Finish;
        gestures->Click(Part_X, Part_Y);
        if (!platform::Forms::Loaded<class F裏>()) return {};
        class F裏& w = F裏();
        w.Text_N.Text("3.0");
        for (const float hem_x : {250000.0f, 350000.0f}) Pu_Click_Model(w, hem_x, 400000);
        Sim::Click(w.Com_実行);
        platform::DoEvents();
        if (platform::Forms::Loaded<class F裏>() || Line_Count[1] <= 8) return {};
        return Drawing_Now().bytes;
    }

    // The drawing the tables hold as User/BackUp keeps it.
    static Drawing Drawing_Now() { return {Backup_Bytes(), Line_Count[1]}; }

    // Whether a start finds `drawing` in User/BackUp now (a step written behind is written
    // first): the file byte for byte; told in lines when it is not.
    static ::testing::AssertionResult Kill_Finds(const Drawing& drawing) {
        Backup_Writes_Wait();
        std::ifstream in(basic::Resolve_Path("User\\BackUp"), std::ios::binary);
        const std::string file{std::istreambuf_iterator<char>(in), {}};
        if (file == drawing.bytes) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "User/BackUp holds another drawing (" << Backup_Whole_Lines("")
                                             << " lines) than the committed one (" << drawing.lines << " lines)";
    }

    // The window a part went to, when one is open and shown.
    static platform::Form* Working_Window() {
        for (platform::Form* w : platform::Forms::All())
            if (w != &Form2() && w->Visible()) return w;
        return nullptr;
    }

    // Parts menu row `row` chosen; true when it arms the tool that hands a part to a window.
    bool Arm(int row) {
        Hover(Parts_Menu_Row);
        Click_Row(f->PicMenu6, row);
        return Tool_Mode == Mode_Part_For_Finish;
    }
    // Parts menu row `row` chosen, then a click on the part.
    void Open(int row) {
        Arm(row);
        gestures->Click(Part_X, Part_Y);
        platform::DoEvents();
    }

    // The user's commit in the window: a new seam width on every side and 実 行 (the grading
    // panel goes on to the seam panel first), the lining button, or a pleat on every slash line
    // and 決 定.
    static void Commit(const std::string& mode) {
        if (mode == "プリーツ") {
            class F_Kiri& k = F_Kiri();
            k.Option3.Value(true);
            Sim::Click(k.Com_ALL);
            Sim::Click(k.Com3);
        } else if (mode == "裏地作成") {
            Sim::Click(F裏().Button_裏地_実行);
        } else {
            class F裏& w = F裏();
            if (mode == "グレーディング") Cell(w.Pic_GR_Menu, 0, 9);
            w.Text_N.Text("2.5");
            Sim::Click(w.Com_ALL);
            Sim::Click(w.Com_実行);
        }
        platform::DoEvents();
    }

    // A press and release on cell (column, row) of a picture scaled in whole cells.
    static void Cell(platform::PictureBox& box, int column, int row) {
        Press(box, box.ScaleLeft() + static_cast<float>(column) + 0.5f, box.ScaleTop() + static_cast<float>(row) + 0.5f);
    }

    // The controls of window `w` a user reaches now: in sight and enabled.
    static std::vector<platform::Control*> Reached(platform::Form& w) {
        std::vector<platform::Control*> reached;
        platform::Control* any = nullptr;
        if (auto* finishing = dynamic_cast<class F裏*>(&w)) any = &finishing->Pu;
        if (auto* pleat = dynamic_cast<class F_Kiri*>(&w)) any = &pleat->Pu;
        if (!any) return reached;
        for (platform::Control* c : platform::Window_Controls(*any))
            if (c->Enabled() && !platform::Seen_Rect(*c).Empty()) reached.push_back(c);
        return reached;
    }

    // The roads of a control: each cell of a picture of cells; a left and a right press in the
    // middle of a canvas; the last value of a list; a number typed into a box; a click on
    // anything else.
    static std::vector<Road> Roads_Of(platform::Control& c) {
        std::vector<Road> roads;
        const std::string name = c.Name();
        if (auto* box = dynamic_cast<platform::PictureBox*>(&c)) {
            const float columns = box->ScaleWidth(), rows = box->ScaleHeight();
            if (columns <= Cell_Grid_Most && rows <= Cell_Grid_Most) {
                for (int row = 0; row < static_cast<int>(rows); ++row)
                    for (int column = 0; column < static_cast<int>(columns); ++column)
                        roads.push_back({name + " cell " + std::to_string(column) + "," + std::to_string(row),
                                         [box, column, row] { Cell(*box, column, row); }});
                return roads;
            }
            for (const int button : {1, 2})
                roads.push_back({name + " button " + std::to_string(button), [box, button] {
                                     const int x = static_cast<int>(box->Event_X_To_Pixel(box->ScaleLeft() + box->ScaleWidth() / 2));
                                     const int y = static_cast<int>(box->Event_Y_To_Pixel(box->ScaleTop() + box->ScaleHeight() / 2));
                                     Sim::Mouse_Down(*box, x, y, button);
                                     Sim::Mouse_Up(*box, x, y, button);
                                 }});
            return roads;
        }
        if (auto* combo = dynamic_cast<platform::ComboBox*>(&c)) {
            if (combo->ListCount() > 0)
                roads.push_back({name + " last value", [combo] { Sim::Choose(*combo, combo->ListCount() - 1); }});
            return roads;
        }
        if (dynamic_cast<platform::TextBox*>(&c)) {
            roads.push_back({name + " typed", [&c] { Sim::Type(c, "2"); }});
            return roads;
        }
        roads.push_back({name + " click", [&c] { Sim::Click(c); }});
        return roads;
    }

    // The roads of the window `w` as a user finds it now: its menu bar's entries, each control
    // it reaches, its close box.
    static std::vector<Road> Roads(platform::Form& w) {
        std::vector<Road> roads;
        if (auto* finishing = dynamic_cast<class F裏*>(&w))
            for (platform::Menu* entry : finishing->Menu1.Items())
                if (entry->Caption() != "-" && entry->Visible() && entry->Enabled())
                    roads.push_back({"menu " + entry->Caption(), [entry] { Sim::Choose(*entry); }});
        for (platform::Control* c : Reached(w))
            for (Road& road : Roads_Of(*c)) roads.push_back(std::move(road));
        roads.push_back({"close box", [&w] { Sim::Close(w); }});
        return roads;
    }

    // One case: a new run on the committed drawing, the window of parts menu row `row` opened on
    // the part and the roads named in `path` taken in turn on it, each followed by a kill; then
    // the user's commit (on the window opened again when a road closed it), which must change
    // the drawing and reach User/BackUp. A kill finds the drawing the window found while the
    // window is open, and the drawing the tables hold once it has closed. Returns the controls
    // the roads brought into view that the opening did not show, with their roads' names.
    std::map<std::string, std::vector<std::string>> Run(const std::string& committed, int row, const std::string& mode,
                                                        const std::vector<std::string>& path) {
        Fresh_Program();
        Backup_Restore_Bytes(committed);
        Step();
        const Drawing before = Drawing_Now();
        EXPECT_TRUE(Kill_Finds(before)) << "the drafting step wrote the drawing";
        Open(row);
        platform::Form* w = Working_Window();
        if (!w) {
            ADD_FAILURE() << "the part opened no window";
            return {};
        }
        EXPECT_TRUE(Kill_Finds(before)) << "killed at the opening";
        std::vector<std::string> opening;
        for (const platform::Control* c : Reached(*w)) opening.push_back(c->Name());
        for (const std::string& step : path) {
            if (!(w = Working_Window())) {
                ADD_FAILURE() << "the window closed before " << step;
                return {};
            }
            std::vector<Road> roads = Roads(*w);
            const auto road = std::ranges::find(roads, step, &Road::name);
            if (road == roads.end()) {
                ADD_FAILURE() << "no road " << step;
                return {};
            }
            road->go();
            platform::DoEvents();
            EXPECT_TRUE(Kill_Finds(Working_Window() ? before : Drawing_Now())) << "killed after " << step;
        }
        std::map<std::string, std::vector<std::string>> shown;
        if ((w = Working_Window()))
            for (platform::Control* c : Reached(*w))
                if (std::ranges::find(opening, c->Name()) == opening.end())
                    for (const Road& road : Roads_Of(*c)) shown[c->Name()].push_back(road.name);
        if (!Working_Window()) Open(row);
        if (!Working_Window()) {
            ADD_FAILURE() << "the window did not open again for the commit";
            return shown;
        }
        Commit(mode);
        EXPECT_EQ(Working_Window(), nullptr) << "the commit closed the window";
        const Drawing after = Drawing_Now();
        EXPECT_NE(after.bytes, before.bytes) << "the commit changed nothing";
        EXPECT_TRUE(Kill_Finds(after)) << "killed after the commit";
        return shown;
    }

    std::optional<Canvas_Gestures> gestures;
};

// The rows of the parts menu, 1 to the last.
const int Parts_Menu_Rows = static_cast<int>(std::size(Menu_Parts)) - 1;

}  // namespace

// Each row of the parts menu that hands the clicked part to a window: the opening, every road of
// the window and every road of each page a road of the opening shows, each followed by a kill
// and then the commit.
TEST_P(Committed_Backup, AKillWhileTheWindowWorksFindsTheCommittedDrawing) {
    const int row = GetParam();
    Fresh_Program();
    if (!Arm(row)) GTEST_SKIP() << "the row hands no part to a window";
    const std::string mode = Mode_Name;
    const std::string committed = Seamed_Drawing();
    ASSERT_FALSE(committed.empty()) << "the seam window wrote the part's seam lines";

    std::vector<std::vector<std::string>> paths;
    {
        // The roads at the opening, from the window opened once to read them.
        Fresh_Program();
        Backup_Restore_Bytes(committed);
        Open(row);
        platform::Form* w = Working_Window();
        ASSERT_NE(w, nullptr) << "the part opened no window";
        for (const Road& road : Roads(*w)) paths.push_back({road.name});
    }
    std::set<std::vector<std::string>> pages;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const std::vector<std::string> path = paths[i];
        SCOPED_TRACE(path.size() == 1 ? path[0] : path[0] + " / " + path[1]);
        const auto shown = Run(committed, row, mode, path);
        // A page: the controls a road of the opening brought into view, each taken after it.
        std::vector<std::string> page;
        for (const auto& entry : shown) page.push_back(entry.first);
        if (path.size() == 1 && !page.empty() && pages.insert(page).second)
            for (const auto& [control, roads] : shown)
                for (const std::string& road : roads) paths.push_back({path[0], road});
    }
    RecordProperty("roads", static_cast<int>(paths.size()));
    RecordProperty("pages", static_cast<int>(pages.size()));
}

INSTANTIATE_TEST_SUITE_P(Parts_Menu_Rows, Committed_Backup, ::testing::Range(1, Parts_Menu_Rows + 1),
                         [](const ::testing::TestParamInfo<int>& info) { return "Row" + std::to_string(info.param); });

// The rows above are found by arming each: the seam, grading, lining and pleat rows hand the
// part to a window.
TEST_F(Committed_Backup, ThePartsMenuHandsPartsToWindows) {
    std::set<std::string> modes;
    for (int row = 1; row <= Parts_Menu_Rows; ++row) {
        Fresh_Program();
        if (Arm(row)) modes.insert(Mode_Name);
    }
    EXPECT_EQ(modes, (std::set<std::string>{"縫い代_Zarn", "グレーディング", "裏地作成", "プリーツ"}));
}
