// Every window's set-up runs once, when it opens: the user away at another window and back (a
// second activation) finds the window where they moved it, every box and option as they left it,
// and the drawing, the selection and the undo history as they were. Each window is opened the way
// the program opens it, on the drafting window; its controls come from its own control list.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/F_設定.h"
#include "app/options.h"
#include "app/tool_state.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "core/model/undo.h"
#include "drafting/Form2.h"
#include "drafting/menus/submenu_fixture.h"
#include "dxf/FormDXF_Out.h"
#include "finishing/FormGR.h"
#include "finishing/FormGR_table.h"
#include "commands/measure_along.h"
#include "garment/F生地.h"
#include "garment/fabric.h"
#include "garment/collar_fit.h"
#include "generators/autopanel/Form袖.h"
#include "generators/collar/F表衿.h"
#include "generators/shirtcollar/Eri.h"
#include "generators/shirtcollar/F衿1.h"
#include "generators/sleeve/F袖.h"
#include "library/F履歴.h"
#include "library/F日時.h"
#include "library/Form1.h"
#include "output/F印刷.h"
#include "platform/seen.h"
#include "platform/simulate.h"
#include "window_opened.h"

namespace {

struct Opener {
    const char* name;     // ASCII, for the case's name
    const char* window;   // the window's class
    std::function<Opened()> open;
};

const Opener Openers[] = {
    {"Settings", "F_設定", [] { return Show(F_設定(), F_設定().Img設定); }},
    {"DxfOut", "FormDXF_Out", [] { return Show(FormDXF_Out(), FormDXF_Out().Image1); }},
    {"GradeSteps", "FormGR", [] {
         // Steps the user stored before: the window shows them when it opens.
         for (int field = 0; field < 4; ++field) Options[grading_dialog::First_Option + field] = "1.5";
         return Show(FormGR(), FormGR().Img1);
     }},
    {"History", "F履歴", [] { return Show(F履歴(), F履歴().PicM); }},
    {"Cutter", "F印刷", [] { return Show(F印刷(), F印刷().cカッタ); }},
    {"Sleeve", "F袖", [] { return Show(F袖(), F袖().Pic1); }},
    {"ShirtCollar1", "F衿1", [] { return Show(F衿1(), F衿1().Panel1); }},
    {"ShirtCollar2", "Eri", [] {
         // The neckline lengths the two base lines gave: 9.5 cm back, 12 cm front.
         Gen_Len1 = 95000;
         Gen_Len2 = 120000;
         return Show(Eri(), Eri().Pic1);
     }},
    {"Bodice", "g", Open_Bodice},
    {"TwoPieceSleeve", "F二枚袖", Open_Two_Piece_Sleeve},
    {"Facing", "F表衿", [] {
         Cmd_Name = "見返し";
         return Show(F表衿(), F表衿().Pu);
     }},
    {"Dated", "F日時", [] {
         Dated_Browser_Show("開くⅡ");
         return Opened{F日時(), F日時().Pic1};
     }},
    {"Library", "Form1", [] {
         Cmd_Name = "書庫\\書庫1";
         return Show(Form1(), Form1().PicM);
     }},
    {"Fabric", "F生地", [] {
         Layout_Kind = "Zarn";
         return Show(F生地(), F生地().Check縫い代);
     }},
    {"Belt", "Form袖", [] {
         Tool_Name = "ベルト";
         return Show(Form袖(), Form袖().Pic_SubMenu);
     }},
};

// What the user left in the window and in the drawing: each thing named ("Text1", "shown txt(3)",
// "window left", "drawing's lines") with its value.
using Seen = std::map<std::string, std::string>;

Seen Look(platform::Form& w, const std::vector<platform::Control*>& controls) {
    auto number = [](double value) {
        std::ostringstream out;
        out << value;
        return out.str();
    };
    Seen s{{"window left", number(w.Left())},       {"window top", number(w.Top())},
           {"drawing's lines", number(Line_Count[1])}, {"lines selected", number(Sel_Count)},
           {"undo position", number(Undo_Pos)}};
    for (platform::Control* c : controls) {
        // A member of a control array by its index: "txt(3)"; a name met before (unnamed controls)
        // by its order: "#2".
        std::string name = c->Name() + (c->Index() >= 0 ? "(" + std::to_string(c->Index()) + ")" : "");
        for (int k = 2; s.count("shown " + name); ++k) name = name.substr(0, name.rfind('#')) + "#" + std::to_string(k);
        if (auto* t = dynamic_cast<platform::TextBox*>(c)) s[name] = "\"" + t->Text() + "\"";
        if (auto* b = dynamic_cast<platform::ComboBox*>(c)) s[name] = "\"" + b->Text() + "\"";
        if (auto* b = dynamic_cast<platform::CheckBox*>(c)) s[name] = number(b->Value());
        if (auto* o = dynamic_cast<platform::OptionButton*>(c)) s[name] = number(o->Value());
        s["shown " + name] = c->Visible() ? "yes" : "no";
    }
    return s;
}

// Each thing whose value the way back changed, as "name: before -> after", one a line.
std::string Changes(const Seen& before, const Seen& after) {
    std::string changes;
    auto value = [](const Seen& seen, const std::string& name) {
        const auto it = seen.find(name);
        return it == seen.end() ? std::string("(none)") : it->second;
    };
    std::set<std::string> names;
    for (const auto& [name, _] : before) names.insert(name);
    for (const auto& [name, _] : after) names.insert(name);
    for (const std::string& name : names)
        if (value(before, name) != value(after, name))
            changes += name + ": " + value(before, name) + " -> " + value(after, name) + "\n";
    return changes;
}

class Window_Reopen : public Submenu_Test, public ::testing::WithParamInterface<int> {};

}  // namespace

TEST_P(Window_Reopen, ASecondActivationKeepsWhatTheUserSetAndTheDrawing) {
    const Opener& opener = Openers[GetParam()];
    const Opened opened = opener.open();
    platform::DoEvents();
    platform::Form& w = opened.form;
    platform::Control& any = opened.any;
    ASSERT_TRUE(w.Is_Loaded());
    const std::vector<platform::Control*> controls = platform::Window_Controls(any);
    const Seen opening = Look(w, controls);
    // The user moves the window, types into its boxes and combo boxes and goes to another window
    // (a window that finds a value out of its range says so; the user answers).
    w.Move(w.Left() + 315, w.Top() + 225);
    for (int i = 0; i < 100; ++i) platform::Dialog_Script::Answer_Message(platform::vbOK);
    int typed = 0;
    for (platform::Control* c : controls) {
        if (!c->Visible() || !c->Enabled()) continue;
        if (auto* t = dynamic_cast<platform::TextBox*>(c)) {
            t->Text("7.7");
            ++typed;
        }
        if (auto* b = dynamic_cast<platform::ComboBox*>(c)) {
            b->Text("7.7");
            ++typed;
        }
    }
    platform::Form other;
    other.Show();
    platform::DoEvents();
    platform::Dialog_Script::Clear();
    const Seen before = Look(w, controls);
    // What the user did changed the window, so that a set-up run again could be seen undoing it.
    EXPECT_NE(before.at("window left"), opening.at("window left"));
    if (typed > 0) {
        auto boxes = [](Seen seen) {
            for (const char* name : {"window left", "window top"}) seen.erase(name);
            return seen;
        };
        EXPECT_NE(boxes(before), boxes(opening)) << "typing changed no box";
    }

    platform::Simulate::Activate(w);
    platform::DoEvents();
    EXPECT_EQ(Changes(before, Look(w, controls)), "");
    EXPECT_TRUE(platform::Dialog_Script::Shown().empty()) << "the way back said something";
}

INSTANTIATE_TEST_SUITE_P(Windows, Window_Reopen, ::testing::Range(0, int(std::size(Openers))),
                         [](const ::testing::TestParamInfo<int>& info) { return std::string(Openers[info.param].name); });

// The windows whose set-up runs at their opening, from the program's own sources: each has a case
// above or a test of its own that activates it twice and closes it (the pleat window, the
// finishing windows). A window added later without one fails here.
TEST(Window_Reopen_List, EveryWindowWithASetUpHasACase) {
    const char* source = std::getenv("DRIMOSA_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    std::set<std::string> with_set_up;
    const std::regex window_class(R"(class ([^\s:]+) : public platform::Form\b)");
    for (const char* folder : {"app", "dxf", "finishing", "garment", "generators", "library", "output", "pleats"})
        for (const auto& entry : std::filesystem::recursive_directory_iterator(std::filesystem::path(source) / folder)) {
            if (entry.path().extension() != ".h") continue;
            std::ifstream in(entry.path());
            const std::string text{std::istreambuf_iterator<char>(in), {}};
            if (text.find("void Form_Open() override;") == std::string::npos) continue;
            for (std::sregex_iterator m(text.begin(), text.end(), window_class), end; m != end; ++m)
                with_set_up.insert((*m)[1]);
        }
    std::set<std::string> covered = {"F_Kiri", "F裏", "F_N"};
    for (const Opener& o : Openers) covered.insert(o.window);
    EXPECT_GE(with_set_up.size(), 18u);
    for (const std::string& window : with_set_up) EXPECT_TRUE(covered.contains(window)) << window;
}
