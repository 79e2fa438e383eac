// Each window that drafts a piece names its outlines at the hand-over, and the door holds each
// named outline to close. A piece one of whose outlines lacks a whole side looks like an open
// figure to its lines alone (an armhole is drawn so on purpose); only the naming shows it broken.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/modes.h"
#include "app/options.h"
#include "app/piece_placing.h"
#include "app/tool_state.h"
#include "commands/line_edit.h"
#include "commands/measure_along.h"
#include "commands/panel_line.h"
#include "commands/placing.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "drafting/canvas/hand_drafting_fixture.h"
#include "drafting/canvas/moving_copy.h"
#include "garment/collar_fit.h"
#include "garment/sub_line_table.h"
#include "generators/autopanel/Form袖.h"
#include "generators/autopanel/g.h"
#include "generators/collar/F表衿.h"
#include "generators/collar/tailored_collar.h"
#include "generators/sleeve/F袖.h"
#include "app/sleeve_factory.h"
#include "generators/toolkit/piece_door.h"
#include "platform/dialogs.h"
#include "platform/simulate.h"
#include "two_piece_hand_over.h"

namespace {

namespace Sim = platform::Simulate;

// Layer 1's lines, to compare before and after a refused click.
std::vector<std::vector<float>> Layer_1() {
    std::vector<std::vector<float>> lines;
    for (int i = 1; i <= Line_Count[1]; ++i) {
        std::vector<float>& line = lines.emplace_back();
        for (int s = 0; s < 7; ++s) line.push_back(Line_Attr[1][i][s]);
        for (int k = 1; k <= Line_Npts[1][i]; ++k) line.insert(line.end(), {Line_X[1][i][k], Line_Y[1][i][k]});
    }
    return lines;
}

// The piece waiting to be placed, as the hand-over left it.
struct Handed_Piece {
    int count = 0;
    std::vector<std::vector<float>> xs, ys;
    Tool_Mode_Id mode = 0;
    Piece_Origin origin = Piece_Origin::Drawn;
    Named_Outlines outlines;
    float grip_x = 0, grip_y = 0;

    static Handed_Piece Taken() {
        Handed_Piece p{Sel_Count, {}, {}, Tool_Mode, Piece_Handed(), Piece_Handed_Outlines(), Grip_X, Grip_Y};
        for (int i = 1; i <= p.count; ++i) {
            p.xs.emplace_back(Piece_X[i], Piece_X[i] + Aux_Count[i] + 1);
            p.ys.emplace_back(Piece_Y[i], Piece_Y[i] + Aux_Count[i] + 1);
        }
        return p;
    }
    // The piece handed over again, with line `collapsed` (0: none) shrunk to its first point.
    void Hand_Over_Again(int collapsed) const {
        for (int i = 1; i <= count; ++i)
            for (int k = 1; k <= Aux_Count[i]; ++k) {
                Piece_X[i][k] = xs[i - 1][i == collapsed ? 1 : k];
                Piece_Y[i][k] = ys[i - 1][i == collapsed ? 1 : k];
            }
        Sel_Count = static_cast<std::int16_t>(count);
        for (int i = 1; i <= count; ++i) Sel_List[i] = static_cast<std::int16_t>(Line_Count[1] + i);
        Grip_X = grip_x, Grip_Y = grip_y;
        Drag_Count = 0;
        Piece_Copy_Moved = false;
        Placing = -1;
        Cmd_Name = "Grup移動";
        Piece_Placing_Start(mode, origin, outlines);
    }
};

class Named_Outlines_At_The_Door : public Hand_Drafting_Test {
protected:
    void SetUp() override {
        Hand_Drafting_Test::SetUp();
        gestures->Set_Up(0.0005f, -100000, -50000);
        Cur_Layer = 1;
        platform::Dialog_Script::Clear();
    }
    void TearDown() override {
        platform::Dialog_Script::Clear();
        platform::Forms::Unload_All();
        Hand_Drafting_Test::TearDown();
    }
    static void Answer_All() {
        platform::Dialog_Script::Clear();
        for (int k = 0; k < 6; ++k) platform::Dialog_Script::Answer_Message(platform::vbContinue);
    }
    static void Press(platform::Image& button) {
        Sim::Mouse_Down(button, 3, 3);
        Sim::Mouse_Up(button, 3, 3);
    }
    static bool Refusal_Shown() {
        const auto& shown = platform::Dialog_Script::Shown();
        return shown.size() == 1 && shown[0].prompt == Piece_Door_Refusal && shown[0].title == Piece_Door_Title;
    }

    // The one-piece sleeve window over straight armholes of 23 and 22 cm, or over a bodice's
    // curved back and front armholes, its plain style shown.
    class F袖& Sleeve(bool curved = false) {
        Sleeve_Factory_Options(Options);
        if (curved) {
            Two_Piece_Factory_Options(Options);
            gestures->Set_Up(0.002f, 200000, 300000);
            Put_Line(1, {{0, 0}, {-30000, -15000}, {-45000, -50000}, {-50000, -110000}, {-45000, -212000}});
            Put_Line(2, {{40000, -200000}, {45000, -110000}, {38000, -45000}, {22000, -12000}, {0, 0}});
        } else {
            Put_Line(1, {{100000, 100000}, {100000, 330000}});
            Put_Line(2, {{300000, 100000}, {300000, 320000}});
        }
        Sim::Mouse_Down(form->Img袖山, 2, 2, 1);
        Sim::Mouse_Up(form->Img袖山, 2, 2, 1);
        gestures->Click(curved ? -50000 : 100000, curved ? -110000 : 215000);
        gestures->Click(curved ? 45000 : 300000, curved ? -110000 : 210000);
        class F袖& w = F袖();
        Answer_All();
        w.PicM_MouseDown(1, 0, 0.5f, 0.5f);
        return w;
    }
    // The collar window's frill frame on a 20 cm line.
    class F表衿& Frill() {
        Put_Line(1, {{100000, 200000}, {300000, 200000}});
        Menu_Row(form->PicMenu5, 17);
        gestures->Click(200000, 200000);
        return F表衿();
    }
    // The tool panel opened on the page of `tool` over half waists of 18 and 17 cm.
    static class Form袖& Panel(const char* tool) {
        Tool_Name = tool;
        Gen_Len1 = 180000;
        Gen_Len2 = 170000;
        class Form袖& panel = Form袖();
        panel.Show(platform::vbModeless);
        return panel;
    }
    static class g& Block() {
        class g& w = g();
        w.Show();
        Sim::Activate(w);
        return w;
    }
    static void Last_Entry(platform::ComboBox& box) { box.ListIndex(box.ListCount() - 1); }
};

struct Window_Hand_Over {
    std::string what;
    std::function<void()> hand_over;
};

// At each window's factory values and at list values of its boxes: the piece it hands over
// names at least one outline; with any one line of a named outline shrunk to a point, the click
// that would place it is refused with the range message and layer 1 stays as it was; the piece
// as drafted is placed.
TEST_F(Named_Outlines_At_The_Door, EachLineOfANamedOutlineIsNeededForThePieceToBePlaced) {
    std::vector<Window_Hand_Over> windows = {
        {"one-piece sleeve, factory values", [this] { Sim::Click(Sleeve().Com_実行1); }},
        {"one-piece sleeve, cap height 15 and the longest length",
         [this] {
             class F袖& w = Sleeve();
             w.c山高_01.ListIndex(w.c山高_01.ListCount() / 2);
             Last_Entry(w.c袖丈_01);
             Sim::Click(w.Com_実行1);
         }},
        {"puff sleeve",
         [this] {
             class F袖& w = Sleeve();
             Answer_All();
             w.PicM_MouseDown(1, 0, 1.5f, 4.5f);
             Answer_All();
             w.meke_パフスリーブ();
             Sim::Click(w.Com_実行2);
         }},
        {"two-piece sleeve, every part",
         [this] {
             class F袖& w = Sleeve(true);
             Answer_All();
             w.PicM_MouseDown(1, 0, 3.5f, 4.5f);
             Answer_All();
             Two_Piece_Sleeve_Hand_Over();
         }},
        {"frill, the band shown", [this] { Sim::Click(Frill().Command1); }},
        {"frill, a fan of 180 degrees",
         [this] {
             class F表衿& w = Frill();
             Sim::Click(w.Command4);
             Sim::Click(w.Command1);
         }},
        {"flare, factory values", [] { Press(Panel("フレアー").Img_フレアー実行); }},
        {"flare, the most points",
         [] {
             class Form袖& panel = Panel("フレアー");
             Last_Entry(panel.c点数);
             Press(panel.Img_フレアー実行);
         }},
        {"waistband, factory values", [] { Press(Panel("ベルト").Img_ベルト実行2); }},
        {"waistband cut double, with its cut outline, button and loops",
         [] {
             class Form袖& panel = Panel("ベルト");
             for (platform::CheckBox* tick : {&panel.Check縫い代, &panel.Checkボタン, &panel.Checkループ})
                 tick->Value(platform::vbChecked);
             Press(panel.Img_ベルト実行1);
         }},
        {"block, factory values", [] { Sim::Click(Block().Command1); }},
        {"block, the longest sleeve and the highest cap",
         [] {
             class g& w = Block();
             Last_Entry(w.c袖丈_01);
             Last_Entry(w.c山高_01);
             Sim::Click(w.Command1);
         }},
    };
    // The one-piece sleeve's other hems and opening styles, and its gusset sleeve (cell 17).
    for (int cell : {2, 4, 8, 12, 15, 17})
        windows.push_back({"one-piece sleeve, style cell " + std::to_string(cell), [this, cell] {
                               class F袖& w = Sleeve();
                               Answer_All();
                               w.PicM_MouseDown(1, 0, float((cell - 1) % 4) + 0.5f, float((cell - 1) / 4) + 0.5f);
                               Sim::Click(w.Com_実行1);
                           }});
    for (const Window_Hand_Over& window : windows) {
        SCOPED_TRACE(window.what);
        SetUp();
        window.hand_over();
        platform::Dialog_Script::Clear();
        ASSERT_EQ(Tool_Mode, Mode_Place_Piece);
        const Handed_Piece piece = Handed_Piece::Taken();
        ASSERT_FALSE(piece.outlines.empty());
        for (const std::vector<int>& outline : piece.outlines)
            for (int line : outline) {
                SCOPED_TRACE("line " + std::to_string(line) + " shrunk to a point");
                const auto before = Layer_1();
                piece.Hand_Over_Again(line);
                platform::Dialog_Script::Answer_Message(platform::vbContinue);
                gestures->Click(350000, 300000);
                EXPECT_TRUE(Refusal_Shown());
                EXPECT_EQ(Layer_1(), before);
                platform::Dialog_Script::Clear();
            }
        const int before = Line_Count[1];
        piece.Hand_Over_Again(0);
        gestures->Click(350000, 300000);
        EXPECT_TRUE(platform::Dialog_Script::Shown().empty());
        EXPECT_EQ(Line_Count[1], before + piece.count);
        platform::Dialog_Script::Clear();
        platform::Forms::Unload_All();
        Line_Count[1] = 0;
    }
}

// The tailored collar writes its piece into the drawing itself and names the piece's outline
// for the door there: with any one line of it shrunk to a point the written lines are refused
// with the range message and taken out again; the piece as drafted stays.
TEST_F(Named_Outlines_At_The_Door, EachLineOfTheWrittenCollarsNamedOutlineIsNeededForItToStay) {
    // The picked back neckline, back shoulder, front shoulder and centre front.
    const std::vector<std::pair<float, float>> picks[4] = {{{0, 25000}, {80000, 0}},
                                                          {{80000, 0}, {200000, 45000}},
                                                          {{300000, 45000}, {420000, 0}},
                                                          {{500000, 80000}, {500000, 600000}}};
    for (const char* lapel : {"8.0", "5.0", "12.0"}) {
        SCOPED_TRACE(std::string("lapel width ") + lapel);
        SetUp();
        Line_Count[1] = 0;
        Collar_Values v;
        for (int k = 1; k <= 4; ++k) {
            Sub_Npts[k] = 2;
            for (int j = 1; j <= 2; ++j) Sub_X[k][j] = picks[k - 1][j - 1].first, Sub_Y[k][j] = picks[k - 1][j - 1].second;
            for (auto& slot : Sub_Attr[k]) slot = 0;
        }
        v.Col_Line_Count = 4;
        Arg_Line1 = 1, Arg_Line2 = 2, Arg_Line3 = 3, Arg_Line4 = 4;
        Tailored_Adjusters_Start(v);
        Tailored_Keep_Picks(v);
        Tailored_Texts texts;
        texts.c明き止まり = " 30";
        texts.cラペル下がり = "10.0";
        texts.cラペル巾 = lapel;
        Tailored_Labels labels;
        ASSERT_TRUE(テーラー衿実行(v, texts, labels));
        Named_Outlines outlines;
        ASSERT_EQ(Tailored_Register(v, &outlines), Tailored_Written::Done);
        ASSERT_FALSE(outlines.empty());
        const int written = Line_Count[1];
        const auto lines = Layer_1();
        for (const std::vector<int>& outline : outlines)
            for (int line : outline) {
                SCOPED_TRACE("line " + std::to_string(line) + " shrunk to a point");
                Line_Count[1] = static_cast<std::int16_t>(written);
                for (int k = 2; k <= Line_Npts[1][line]; ++k) Line_X[1][line][k] = Line_X[1][line][1], Line_Y[1][line][k] = Line_Y[1][line][1];
                platform::Dialog_Script::Answer_Message(platform::vbContinue);
                EXPECT_FALSE(Piece_Door_Admits_Written(1, {}, outlines));
                EXPECT_EQ(Line_Count[1], 0);
                EXPECT_TRUE(Refusal_Shown());
                platform::Dialog_Script::Clear();
                for (int k = 2; k <= Line_Npts[1][line]; ++k) {
                    const std::size_t point = 7 + 2 * (k - 1);
                    Line_X[1][line][k] = lines[line - 1][point], Line_Y[1][line][k] = lines[line - 1][point + 1];
                }
            }
        Line_Count[1] = static_cast<std::int16_t>(written);
        EXPECT_TRUE(Piece_Door_Admits_Written(1, {}, outlines));
        EXPECT_EQ(Layer_1(), lines);
        EXPECT_TRUE(platform::Dialog_Script::Shown().empty());
    }
}

}  // namespace
