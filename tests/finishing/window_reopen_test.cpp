// Every window's set-up runs once, when it opens: the user away at another window and back (a
// second activation) finds the window where they moved it, every box and option as they left it,
// and the drawing, the selection and the undo history as they were. Each window is opened the way
// the program opens it, on the drafting window; its controls come from its own control list.
#include <gtest/gtest.h>

#include <functional>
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
    const char* name;   // ASCII, for the case's name
    std::function<Opened()> open;
};

const Opener Openers[] = {
    {"Settings", [] { return Show(F_設定(), F_設定().Img設定); }},
    {"DxfOut", [] { return Show(FormDXF_Out(), FormDXF_Out().Image1); }},
    {"GradeSteps", [] {
         // Steps the user stored before: the window shows them when it opens.
         for (int field = 0; field < 4; ++field) Options[grading_dialog::First_Option + field] = "1.5";
         return Show(FormGR(), FormGR().Img1);
     }},
    {"History", [] { return Show(F履歴(), F履歴().PicM); }},
    {"Cutter", [] { return Show(F印刷(), F印刷().cカッタ); }},
    {"Sleeve", [] { return Show(F袖(), F袖().Pic1); }},
    {"ShirtCollar1", [] { return Show(F衿1(), F衿1().Panel1); }},
    {"ShirtCollar2", [] {
         // The neckline lengths the two base lines gave: 9.5 cm back, 12 cm front.
         Gen_Len1 = 95000;
         Gen_Len2 = 120000;
         return Show(Eri(), Eri().Pic1);
     }},
    {"Bodice", Open_Bodice},
    {"Facing", [] {
         Cmd_Name = "見返し";
         return Show(F表衿(), F表衿().Pu);
     }},
    {"Dated", [] {
         Dated_Browser_Show("開くⅡ");
         return Opened{F日時(), F日時().Pic1};
     }},
    {"Library", [] {
         Cmd_Name = "書庫\\書庫1";
         return Show(Form1(), Form1().PicM);
     }},
    {"Fabric", [] {
         Layout_Kind = "Zarn";
         return Show(F生地(), F生地().Check縫い代);
     }},
    {"Belt", [] {
         Tool_Name = "ベルト";
         return Show(Form袖(), Form袖().Pic_SubMenu);
     }},
};

// What the user left in the window and in the drawing.
struct Seen {
    float left, top;
    std::vector<std::string> values;
    std::int16_t lines, selected, undo_pos;
    bool operator==(const Seen&) const = default;
};

Seen Look(platform::Form& w, const std::vector<platform::Control*>& controls) {
    Seen s{w.Left(), w.Top(), {}, Line_Count[1], Sel_Count, Undo_Pos};
    for (platform::Control* c : controls) {
        if (auto* t = dynamic_cast<platform::TextBox*>(c)) s.values.push_back(c->Name() + "=" + t->Text());
        if (auto* b = dynamic_cast<platform::ComboBox*>(c)) s.values.push_back(c->Name() + "=" + b->Text());
        if (auto* b = dynamic_cast<platform::CheckBox*>(c)) s.values.push_back(c->Name() + "=" + std::to_string(b->Value()));
        if (auto* o = dynamic_cast<platform::OptionButton*>(c)) s.values.push_back(c->Name() + "=" + std::to_string(o->Value()));
        s.values.push_back(c->Name() + (c->Visible() ? " shown" : " hidden"));
    }
    return s;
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
    // The user moves the window and types into its boxes and combo boxes.
    w.Move(w.Left() + 315, w.Top() + 225);
    for (platform::Control* c : controls) {
        if (!c->Visible() || !c->Enabled()) continue;
        if (auto* t = dynamic_cast<platform::TextBox*>(c)) t->Text("7.7");
        if (auto* b = dynamic_cast<platform::ComboBox*>(c)) b->Text("7.7");
    }
    const Seen before = Look(w, controls);

    platform::Form other;
    other.Show();
    platform::Simulate::Activate(w);
    platform::DoEvents();
    EXPECT_EQ(Look(w, controls), before);
}

INSTANTIATE_TEST_SUITE_P(Windows, Window_Reopen, ::testing::Range(0, int(std::size(Openers))),
                         [](const ::testing::TestParamInfo<int>& info) { return std::string(Openers[info.param].name); });
