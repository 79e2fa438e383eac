// The pleat window on the drafting window: opened by a click on a part in mode 52, the
// settings from its boxes, its canvas pick, decide and close.
#include <string>

#include "app/menu_registers.h"
#include "app/messages.h"
#include "app/modes.h"
#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "commands/line_edit.h"
#include "core/model/working_states.h"
#include "drafting/Form2.h"
#include "drafting/canvas_gestures.h"
#include "drafting/print_layout.h"
#include <cstdlib>
#include <filesystem>

#include "garment/sub_line_table.h"
#include "platform/simulate.h"
#include "pleats/F_Kiri.h"
#include "pleats/F_Kiri_table.h"
#include "pleats/pleat_decide.h"
#include "pleats/pleat_fixture.h"
#include "render/sheet.h"
#include "support/unnamed_controls.h"

namespace {

namespace Sim = platform::Simulate;

class F_Kiri_Test : public Canvas_Test {
protected:
    void SetUp() override {
        Canvas_Test::SetUp();
        f = form;
        // The guide picture the build drew, for the window to load.
        if (const char* app_dir = std::getenv("DRIMOSA_APP_DIR"))
            std::filesystem::copy_file(std::filesystem::path(app_dir) / "temp" / "pleat_guide.bmp",
                                       Path("temp/pleat_guide.bmp"));
        Group_Value = 1234501;
    }

    // The seven-line rectangle of the pleat tests, one group, armed as the parts menu's
    // " 切り開き" row arms it, then clicked on its bottom line.
    void Open_On_Rectangle() {
        Pleat_Test::Split_Rectangle();
        Tool_Mode = Mode_Part_For_Finish;
        Mode_Name = "プリーツ";
        gestures->Press(100000, 200000);
        gestures->Release(100000, 200000);
    }

    class F_Kiri& K() { return F_Kiri(); }

    class Form2* f = nullptr;
};

}  // namespace

TEST_F(F_Kiri_Test, LoadLaysOutTheWindowAndFillsTheLists) {
    class F_Kiri& k = K();
    EXPECT_EQ(k.Left(), 20);
    EXPECT_EQ(k.Top(), 20);
    EXPECT_EQ(k.Width(), 17000);
    EXPECT_EQ(k.Height(), 15000);
    EXPECT_EQ(k.Frm基地.Left(), 10500);
    EXPECT_EQ(k.Frm基地.Width(), 4800);
    EXPECT_EQ(k.Frm基地.BackColor(), 0xFFC0C0);
    EXPECT_EQ(k.n_info.Text(), "");
    EXPECT_EQ(k.Com_ALL.Caption(), "ALL");
    EXPECT_EQ(k.Com1.Caption(), "編　集");
    EXPECT_EQ(k.Com2.Caption(), "チェック");
    EXPECT_EQ(k.Com3.Caption(), "決　定");
    EXPECT_EQ(k.Com1.ToolTipText(), "　切り開き線一本ごとに編集できます。　");
    EXPECT_EQ(k.Com2.ToolTipText(), "　編集の結果を表示します。");
    struct Case {
        platform::ComboBox* box;
        const char* text;
        int count;
        const char* last;
    };
    for (const Case c : {Case{&k.cプリーツ量_上, "4.0", 20, "20"}, Case{&k.cプリーツ量_下, "8.0", 22, "20"},
                         Case{&k.c上伸ばし量, "1.0", 9, "2.5"}, Case{&k.c折り山長, "裾まで", 40, "裾+6"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.box->Text(), c.text);
        ASSERT_EQ(c.box->ListCount(), c.count);
        EXPECT_EQ(c.box->List(c.count - 1), c.last);
    }
    EXPECT_EQ(k.c折り山長.List(0), " 3");
    EXPECT_EQ(k.c折り山長.List(33), "裾まで");
}

TEST_F(F_Kiri_Test, AClickOnAPartOpensTheWindowOnIt) {
    Open_On_Rectangle();
    ASSERT_TRUE(platform::Forms::Loaded<class F_Kiri>());
    Sim::Activate(K());
    EXPECT_TRUE(K().Visible());
    EXPECT_TRUE(f->Enabled());
    EXPECT_EQ(Sel_Count, 7);
    EXPECT_EQ(Layer_Count, 2);
    EXPECT_EQ(Sub_Npts[7], 2);
    EXPECT_EQ(Tool_Mode, Pleat_Mode_Pick);
    EXPECT_EQ(K().Pleat.Slash_Count, 1);
    EXPECT_EQ(K().Pleat.Slash_Settings[1].Set_Type, 0);
}

// 決定 without room for the pleated part changes nothing; the window stays over the guidance
// line, so the refusal comes in a box as well.
TEST_F(F_Kiri_Test, DecideWithoutRoomSaysSoInABox) {
    Open_On_Rectangle();
    Sim::Activate(K());
    K().Option3.Value(true);
    Sim::Click(K().Com_ALL);
    const std::int16_t lines = Line_Count[1];
    Line_Count[1] = Line_Capacity;
    platform::Dialog_Script::Clear();
    platform::Dialog_Script::Answer_Message(platform::vbOK);
    Sim::Click(K().Com3);
    ASSERT_EQ(platform::Dialog_Script::Shown().size(), 1u);
    EXPECT_EQ(platform::Dialog_Script::Shown()[0].prompt, Msg_Table[9]);
    EXPECT_TRUE(platform::Forms::Loaded<class F_Kiri>());
    platform::Dialog_Script::Clear();
    Line_Count[1] = lines;
}

// ALL with 左高, 8.0 / 8.0, 1.0 and "裾まで", then 決定: the part is replaced by the pleated
// part and its fold lines and marks, one undo step, and the tool is armed again.
TEST_F(F_Kiri_Test, AllThenDecideHandsThePleatedPartOver) {
    Open_On_Rectangle();
    Sim::Activate(K());
    K().Option3.Value(true);
    K().cプリーツ量_上.Text("8.0");
    Sim::Click(K().Com_ALL);
    EXPECT_EQ(K().Pleat.Slash_Settings[1].Set_Type, 3);
    EXPECT_EQ(K().Pleat.Slash_Settings[1].Set_Fold_Len, 200000);
    EXPECT_EQ(Line_Count[0], 5);

    Sim::Click(K().Com3);
    EXPECT_FALSE(platform::Forms::Loaded<class F_Kiri>());
    ASSERT_EQ(Line_Count[1], 13);
    EXPECT_EQ(Pleat_Test::Layer_Points(1, 2), (Pt_List{{280000, 0}, {480000, 0}}));
    for (int k = 9; k <= 13; ++k) EXPECT_EQ(Line_Attr[1][k][0], 8);
    EXPECT_EQ(Layer_Count, 1);
    EXPECT_EQ(Mode_Name, "プリーツ");
    EXPECT_EQ(Tool_Mode, Mode_Part_For_Finish);
    EXPECT_TRUE(f->Enabled());
    Undo_Back();
    EXPECT_EQ(Line_Count[1], 7);
}

TEST_F(F_Kiri_Test, CanvasPickSetsOneSlashLine) {
    Pleat_Test::Split_Rectangle();
    Pleat_Test::Slash({{100000, 0}, {100000, 200000}});
    Tool_Mode = Mode_Part_For_Finish;
    Mode_Name = "プリーツ";
    gestures->Press(50000, 200000);
    gestures->Release(50000, 200000);
    Sim::Activate(K());
    K().Option5.Value(true);
    K().cプリーツ量_上.Text("2.0");
    // The slash line at X 100000 (slash line 2 in sort order), clicked on the canvas.
    const int x = static_cast<int>((100000 - K().Display.Pleat_Org_X) * Sub_Scale + K().Display.Pleat_Margin_X);
    const int y = static_cast<int>((100000 - K().Display.Pleat_Org_Y) * Sub_Scale + K().Display.Pleat_Margin_Y);
    Sim::Mouse_Down(K().Pu, x, y);
    EXPECT_EQ(K().Pleat.Slash_Settings[2].Set_Type, 5);
    EXPECT_EQ(K().Pleat.Slash_Settings[2].Set_Top, 20000);
    EXPECT_EQ(K().Pleat.Slash_Settings[2].Set_Bottom, 20000);  // a tuck: equal amounts
    EXPECT_EQ(K().cプリーツ量_下.Text(), "8.0");              // the box keeps its text
    EXPECT_EQ(K().Pleat.Slash_Settings[1].Set_Type, 0);

    // After a build the slash lines are no longer slash lines: a pick finds nothing until 編集.
    Sim::Click(K().Com2);
    K().Pleat.Pleat_Line = 9;
    Sim::Mouse_Down(K().Pu, x, y);
    EXPECT_EQ(K().Pleat.Pleat_Line, 0);
    Sim::Click(K().Com1);
    Sim::Mouse_Down(K().Pu, x, y);
    EXPECT_EQ(K().Pleat.Slash_List[2], K().Pleat.Pleat_Line);
}

// Closed without deciding, the drawing stays and the command ends: the working layer is out
// of use and the canvas takes clicks again.
TEST_F(F_Kiri_Test, CloseLeavesTheDrawingAndEndsTheCommand) {
    Open_On_Rectangle();
    Sim::Activate(K());
    Sim::Click(K().Com_ALL);
    Sim::Close(K());
    EXPECT_FALSE(platform::Forms::Loaded<class F_Kiri>());
    EXPECT_EQ(Line_Count[1], 7);
    EXPECT_EQ(Layer_Count, 1);
    EXPECT_EQ(Tool_Mode, 0);
    EXPECT_TRUE(f->Enabled());
}

// The drafting window stays usable while the pleat window is open. A click on its black canvas
// and the way back activate the pleat window again: it keeps the part it was opened on and what
// the user set (左高, 8.0, ALL, チェック), and its canvas picks slash lines again.
class F_Kiri_Back_Test : public F_Kiri_Test {
protected:
    void Set_Then_Leave_And_Return(bool delete_a_part_line) {
        Open_On_Rectangle();
        K().Option3.Value(true);
        K().cプリーツ量_上.Text("8.0");
        Sim::Click(K().Com_ALL);
        Sim::Click(K().Com2);
        Sim::Activate(*f);
        gestures->Click(100000, 100000);
        Tool_Mode = 0;
        if (delete_a_part_line) {
            Cur_Layer = 1;
            Sel_Count = 1;
            Sel_List[1] = 2;
            Sel_Delete();
        }
        Sim::Activate(K());
    }
};

TEST_F(F_Kiri_Back_Test, DecideAfterTheDraftingWindowPleatsThePartItWasOpenedOn) {
    Set_Then_Leave_And_Return(false);
    EXPECT_TRUE(K().Option3.Value());
    EXPECT_EQ(K().cプリーツ量_上.Text(), "8.0");
    EXPECT_EQ(K().Pleat.Slash_Settings[1].Set_Type, 3);
    EXPECT_EQ(Sub_Npts[7], 2);
    EXPECT_EQ(Tool_Mode, Pleat_Mode_Pick);
    platform::Dialog_Script::Clear();
    Sim::Click(K().Com3);
    EXPECT_TRUE(platform::Dialog_Script::Shown().empty());
    EXPECT_FALSE(platform::Forms::Loaded<class F_Kiri>());
    // The same pleated part as straight after ALL (AllThenDecideHandsThePleatedPartOver).
    ASSERT_EQ(Line_Count[1], 13);
    EXPECT_EQ(Pleat_Test::Layer_Points(1, 2), (Pt_List{{280000, 0}, {480000, 0}}));
}

// The reduced print at 1/2 taken while the window waits: 決定 pleats the part as without the
// print (its press ends the print before the window looks for the part), and the user's drawing
// is back at full size.
TEST_F(F_Kiri_Back_Test, DecideWithTheReducedPrintShownPleatsThePart) {
    Set_Then_Leave_And_Return(false);
    Sim::Activate(*f);
    const float x = Line_X[1][2][2];
    ASSERT_NE(x, 0);
    Batch_Count = Line_Count[1];
    for (int k = 1; k <= Batch_Count; ++k) Sel_List2[k] = static_cast<std::int16_t>(k);
    Print_Range_Open();
    f->Cmb印刷倍率.Text("1/2");
    f->Cmb印刷倍率_Click();
    ASSERT_TRUE(Working_State_Standing("縮小印刷"));
    ASSERT_EQ(Line_X[1][2][2], x / 2);
    Sim::Activate(K());
    platform::Dialog_Script::Clear();
    Sim::Click(K().Com3);
    EXPECT_TRUE(platform::Dialog_Script::Shown().empty());
    EXPECT_FALSE(Working_State_Standing("縮小印刷"));
    EXPECT_FALSE(platform::Forms::Loaded<class F_Kiri>());
    ASSERT_EQ(Line_Count[1], 13);
    EXPECT_EQ(Pleat_Test::Layer_Points(1, 2), (Pt_List{{280000, 0}, {480000, 0}}));
    platform::Dialog_Script::Clear();
}

TEST_F(F_Kiri_Back_Test, DecideRefusesWhenAPartLineLeftTheDrawingMeanwhile) {
    Set_Then_Leave_And_Return(true);
    platform::Dialog_Script::Clear();
    platform::Dialog_Script::Answer_Message(platform::vbOK);
    Sim::Click(K().Com3);
    ASSERT_EQ(platform::Dialog_Script::Shown().size(), 1u);
    EXPECT_EQ(platform::Dialog_Script::Shown()[0].prompt, Pleat_Part_Gone_Text);
    EXPECT_TRUE(platform::Forms::Loaded<class F_Kiri>());
    EXPECT_EQ(Line_Count[1], 6);
    platform::Dialog_Script::Clear();
}

// A part the pleat tables cannot hold is refused on opening, with the tool still armed.
TEST_F(F_Kiri_Test, APartTooBigIsRefused) {
    for (int i = 0; i < 101; ++i) Pleat_Test::Slash({{1000.0f * i, 0}, {1000.0f * i, 100000}});
    Tool_Mode = Mode_Part_For_Finish;
    Mode_Name = "プリーツ";
    gestures->Press(50000, 100000);
    gestures->Release(50000, 100000);
    Sim::Activate(K());
    EXPECT_FALSE(platform::Forms::Loaded<class F_Kiri>());
    EXPECT_EQ(f->info.Text(), Pleat_Too_Many_Lines_Text);
    EXPECT_EQ(Layer_Count, 1);
    EXPECT_EQ(Tool_Mode, Mode_Part_For_Finish);
    EXPECT_EQ(Mode_Name, "プリーツ");
}

// The second pleat window: its own layout, captions and first top amount; its controls stay
// inside their holders without covering each other; F_Kiri keeps the options in its frame.
TEST_F(F_Kiri_Test, TwinWindowLayout) {
    class F開& t = F開();
    EXPECT_EQ(t.Frm基地.Left(), 10500);
    EXPECT_EQ(t.Frm基地.Top(), 1800);
    EXPECT_EQ(t.Frm基地.Height(), 7000);
    EXPECT_NE(t.Frm基地.BackColor(), 0xFFC0C0);
    EXPECT_EQ(t.Com1.Caption(), "編 集");
    EXPECT_EQ(t.Com2.Caption(), "表 示");
    EXPECT_EQ(t.Com3.Caption(), "確 定");
    EXPECT_EQ(t.cプリーツ量_上.Text(), "4");
    EXPECT_EQ(t.cプリーツ量_上.ListCount(), 20);
    EXPECT_EQ(t.Img_p0.Name(), "Image1");
    EXPECT_TRUE(t.Pic_P1.Visible());
    platform::OptionButton* options[] = {&t.Option1, &t.Option2, &t.Option3, &t.Option4, &t.Option5};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(options[i]->Caption(), "Option" + std::to_string(i + 1));
        EXPECT_EQ(&options[i]->Container_Of(), static_cast<platform::Container*>(&t.Pic_P1));
        EXPECT_LE(options[i]->Top() + options[i]->Height(), t.Pic_P1.Height());
    }
    struct Box {
        const char* name;
        platform::Control* c;
    };
    const Box boxes[] = {{"Image1", &t.Img_p0},           {"Pic_P1", &t.Pic_P1},       {"上", &t.cプリーツ量_上},
                         {"伸ばし", &t.c上伸ばし量},         {"折り山", &t.c折り山長},     {"下", &t.cプリーツ量_下},
                         {"ALL", &t.Com_ALL},              {"Com1", &t.Com1},           {"Com2", &t.Com2},
                         {"Com3", &t.Com3}};
    for (const Box& a : boxes) {
        SCOPED_TRACE(a.name);
        EXPECT_LE(a.c->Left() + a.c->Width(), t.Frm基地.Width());
        EXPECT_LE(a.c->Top() + a.c->Height(), t.Frm基地.Height());
        for (const Box& b : boxes) {
            if (&a == &b) continue;
            const bool apart = a.c->Left() + a.c->Width() <= b.c->Left() || b.c->Left() + b.c->Width() <= a.c->Left() ||
                               a.c->Top() + a.c->Height() <= b.c->Top() || b.c->Top() + b.c->Height() <= a.c->Top();
            EXPECT_TRUE(apart) << b.name;
        }
    }
    EXPECT_FALSE(K().Pic_P1.Visible());
    EXPECT_EQ(&K().Option1.Container_Of(), static_cast<platform::Container*>(&K().Frm基地));
}

// チェック shows the settings before the result; the twin's 表示 shows the result only.
TEST_F(F_Kiri_Test, TwinShowButtonBuildsWithoutTheSettingScreen) {
    struct Case {
        const char* name;
        bool twin;
        bool values_drawn;
    };
    for (const Case c : {Case{"F_Kiri", false, true}, Case{"F開", true, false}}) {
        SCOPED_TRACE(c.name);
        Pleat_Test::Split_Rectangle();
        Sel_Count = Line_Count[1];
        for (int k = 1; k <= Sel_Count; ++k) Sel_List[k] = static_cast<std::int16_t>(k);
        class F_Kiri& w = c.twin ? static_cast<class F_Kiri&>(F開()) : K();
        w.Show();
        Sim::Activate(w);
        w.Option3.Value(true);
        w.Pu.Log_Drawing(true);
        w.Pu.Clear_Drawing_Log();
        Sim::Click(w.Com2);
        bool text = false;
        for (const auto& r : w.Pu.Drawing_Log()) text = text || r.kind == platform::Draw_Record::Text;
        EXPECT_EQ(text, c.values_drawn);
        EXPECT_GT(Line_Count[0], 0);  // built: the fold lines and marks
        Sim::Close(w);
        Line_Count[1] = 0;
    }
}

// Every control a user can reach is in the screen map by its member name.
TEST_F(F_Kiri_Test, EveryReachableControlIsInTheScreenMapByName) {
    Open_On_Rectangle();
    Expect_Every_Control_Named(K());
}
