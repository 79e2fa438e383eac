// The flare page: the sector drafted from its four values, the page's reading and clamping,
// the refusal of values no sector can take, and the run from the sewing box to the placed
// piece.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/messages.h"
#include "app/modes.h"
#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "commands/placing.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "drafting/canvas/hand_drafting_fixture.h"
#include "generators/autopanel/Form袖.h"
#include "generators/autopanel/panel_pieces.h"
#include "platform/dialogs.h"
#include "platform/simulate.h"
#include "render/font.h"

namespace {

using platform::Dialog_Script;

// The flare is checked first as bare geometry, then through the page and finally as lines placed
// in layer 1. Flare_Lines turns waist, hem, length and points per arc into four lines about an
// apex at the origin, in centimetres; the page tests read the same sector from the Piece_ tables
// in model units, Cm to the centimetre. A successful run closes the page and leaves the placing
// mode on, whereas a refusal shows a message and leaves the page open, so the loops clean up
// differently after each.
constexpr float Cm = 10000;
// Both messages are compared character for character, including the blanks at either end.
const char* const Refused = "     この値では作図できません。（ 上と下は異なる値、点数は 0～18 ） ";
const char* const Overlaps = "     この値ではフレアーが一周を超えて重なるため、作図できません。（ 上と下の差は丈の 6.28 倍まで ） ";

double Arc(float r, float x1, float y1, float x2, float y2) {
    // The angle between the two points as seen from the apex, from their cross and dot products,
    // times the radius. It holds for angles up to half a turn, since atan2 returns no more than
    // pi; the widest sector measured here is about 0.24 radians. The radius is taken without its
    // sign because it can be negative.
    return std::fabs(r) * std::fabs(std::atan2(x1 * y2 - y1 * x2, x1 * x2 + y1 * y2));
}

TEST(Flare_Lines_Test, TheLoadValuesGiveThePinnedSector) {
    const std::vector<Panel_Line> lines = Flare_Lines(Flare_Values{});
    ASSERT_EQ(lines.size(), 4u);
    const auto at = [&](int line, int k) { return std::pair{lines[line].x[k] * Cm, lines[line].y[k] * Cm}; };
    struct Pin {
        int line, point;
        float x, y;
    };
    const Pin pins[] = {{0, 0, 0, 680000},        {0, 1, 0, 1360000},          {1, 0, 0, 1360000},
                        {1, 1, 63976.4f, 1358494.4f}, {1, 5, 317055.5f, 1322526.3f}, {2, 0, 158527.7f, 661263.1f},
                        {2, 5, 0, 680000},        {3, 0, 317055.5f, 1322526.3f}, {3, 1, 158527.7f, 661263.1f}};
    for (const Pin& p : pins) {
        SCOPED_TRACE(std::to_string(p.line + 1) + "/" + std::to_string(p.point + 1));
        EXPECT_NEAR(at(p.line, p.point).first, p.x, 1);
        EXPECT_NEAR(at(p.line, p.point).second, p.y, 1);
    }
    // The number of points counts both ends of the arc: six here are four between the ends plus
    // two.
    const std::size_t counts[] = {2, 6, 6, 2};
    const std::int16_t curves[] = {0, 1, 1, 0};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(lines[i].x.size(), counts[i]);
        EXPECT_EQ(lines[i].attr[3], curves[i]);
        EXPECT_EQ(lines[i].attr[0], 15);
        for (int s : {1, 2, 4, 5, 6}) EXPECT_EQ(lines[i].attr[s], 0);
        EXPECT_EQ(lines[i].text, "        ");
    }
}

// Whatever the values, the hem and waist arcs are B and T long about the apex, the sides L,
// and the four lines close.
TEST(Flare_Lines_Test, ArcsAndSidesKeepTheirLengths) {
    struct Case {
        const char* name;
        Flare_Values v;
    };
    // With waist 32 and hem 16 the radii become 32 * 68 / -16 = -136 and -68; their difference is
    // still the length, 68. The last row is nearly straight, with an angle of 1 / 500.
    const Case cases[] = {
        {"load values", {16, 32, 68, 6}},
        {"hem narrower than the waist", {32, 16, 68, 6}},
        {"two points per arc", {16, 32, 68, 2}},
        {"twenty points per arc", {40, 41, 500, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Flare_Drawable(c.v));
        const std::vector<Panel_Line> l = Flare_Lines(c.v);
        const float r0 = l[0].y[0], r1 = l[0].y[1];
        const int n = c.v.points;
        ASSERT_EQ(static_cast<int>(l[1].x.size()), n);
        ASSERT_EQ(static_cast<int>(l[2].x.size()), n);
        EXPECT_NEAR(r1 - r0, c.v.length, 1e-3);
        EXPECT_NEAR(Arc(r1, l[1].x[0], l[1].y[0], l[1].x[n - 1], l[1].y[n - 1]), c.v.bottom, 1e-3);
        EXPECT_NEAR(Arc(r0, l[2].x[0], l[2].y[0], l[2].x[n - 1], l[2].y[n - 1]), c.v.top, 1e-3);
        for (int k = 0; k < n; ++k) EXPECT_NEAR(std::hypot(l[1].x[k], l[1].y[k]), std::fabs(r1), 1e-3);
        EXPECT_NEAR(std::hypot(l[3].x[1] - l[3].x[0], l[3].y[1] - l[3].y[0]), c.v.length, 1e-3);
        // Compared exactly, without a tolerance: neighbouring lines must share the very same
        // corner values for the outline to close.
        EXPECT_EQ(l[1].x.back(), l[3].x[0]);
        EXPECT_EQ(l[2].x.front(), l[3].x[1]);
        EXPECT_EQ(l[2].y.back(), l[0].y[0]);
        // A hem narrower than the waist turns the sector over the apex: both radii negative.
        EXPECT_EQ(r0 < 0, c.v.bottom < c.v.top);
    }
}

class Flare_Page : public Hand_Drafting_Test {
protected:
    void SetUp() override {
        Hand_Drafting_Test::SetUp();
        gestures->Set_Up(0.0004f, 0, 0);
        Cur_Layer = 1;
        // The dialog script is shared by all tests, so it is cleared before and after each one; an
        // answer left over would otherwise be given to a later message.
        Dialog_Script::Clear();
    }
    void TearDown() override {
        Dialog_Script::Clear();
        Hand_Drafting_Test::TearDown();
    }
    class Form袖& Open() {
        // The same form also serves the button-hole page, so the tool's name is put in place
        // before the form is fetched. Showing it modeless lets the test carry on and press its
        // buttons.
        Tool_Name = "フレアー";
        class Form袖& panel = Form袖();
        panel.Show(platform::vbModeless);
        return panel;
    }
    static void Run(class Form袖& panel) {
        platform::Simulate::Mouse_Down(panel.Img_フレアー実行, 3, 3);
        platform::Simulate::Mouse_Up(panel.Img_フレアー実行, 3, 3);
    }
};

TEST_F(Flare_Page, TheRunHandsTheSectorOverForPlacing) {
    class Form袖& panel = Open();
    EXPECT_FALSE(form->Enabled());
    // Leftovers planted on purpose: the pieces must still come out with blank names and group 0.
    Str_Buf = "left over";
    Piece_Group[2] = 77;
    // Press and release are sent separately here because the press alone already runs the draft
    // and closes the page.
    platform::Simulate::Mouse_Down(panel.Img_フレアー実行, 3, 3);
    EXPECT_FALSE(platform::Forms::Loaded<class Form袖>());
    // The release reaches a panel that is gone: nothing runs, the pressed look stays.
    platform::Simulate::Mouse_Up(panel.Img_フレアー実行, 3, 3);
    EXPECT_EQ(panel.Img_フレアー実行.BorderStyle(), 1);

    ASSERT_EQ(Sel_Count, 4);
    for (int i = 1; i <= 4; ++i) {
        // The selection holds the numbers that follow the layer's last line, one for each of the
        // four pieces.
        EXPECT_EQ(Sel_List[i], Line_Count[1] + i);
        EXPECT_EQ(Piece_Group[i], 0);
        EXPECT_EQ(Piece_Name[i], "        ");
        EXPECT_EQ(Piece_Attr[i][0], 15);
        EXPECT_EQ(Piece_Attr[i][3], i == 2 || i == 3 ? 1 : 0);
    }
    EXPECT_EQ(Aux_Count[2], 6);
    EXPECT_NEAR(Piece_X[2][2], 63976.4f, 1);
    EXPECT_NEAR(Piece_Y[2][2], 1358494.4f, 1);
    // The grip is the centre of the box round the whole sector: x is half of 317055.5, and y is
    // halfway between the lowest value 661263.1 and the highest 1360000.
    EXPECT_NEAR(Grip_X, 158527.7f, 1);
    EXPECT_NEAR(Grip_Y, 1010631.6f, 1);
    EXPECT_EQ(Cmd_Name, "一括_赤色表示しない");
    EXPECT_EQ(Tool_Mode, Mode_Place_Piece);
    EXPECT_EQ(Placing, -1);
    EXPECT_TRUE(form->Enabled());
    EXPECT_TRUE(Dialog_Script::Shown().empty());
}

TEST_F(Flare_Page, ThePageReadsRoundsAndClampsItsValues) {
    struct Case {
        const char* name;
        // A function that picks the box, not a pointer to it, because every round opens the page
        // anew.
        platform::Control* (*box)(class Form袖&);
        const char* typed;
        const char* shown;
        int points;         // of each arc
        float length;       // of line 1, model units
    };
    const auto points = [](class Form袖& p) -> platform::Control* { return &p.c点数; };
    const auto length = [](class Form袖& p) -> platform::Control* { return &p.Text丈; };
    const auto top = [](class Form袖& p) -> platform::Control* { return &p.Text上; };
    // The count typed is the points between the ends, so 2.5 rounds to 2 and gives 4 per arc,
    // while 3.5 rounds to 4 and gives 6. Text that is no number turns the waist into 1, and a
    // length above 500 is cut to 500 cm, which is 5000000 units.
    const Case cases[] = {
        {"half up to even", points, "2.5", "2.5", 4, 680000},
        {"half down to even", points, "3.5", "3.5", 6, 680000},
        {"no points between", points, "0", "0", 2, 680000},
        {"no number", top, "abc", "1", 6, 680000},
        {"past the top", length, "600", "500", 6, 5000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        class Form袖& panel = Open();
        platform::Control* box = c.box(panel);
        // Text is set through the concrete class, so both casts are tried and only the one that
        // fits the box takes effect.
        if (auto* t = dynamic_cast<platform::TextBox*>(box)) t->Text(c.typed);
        if (auto* t = dynamic_cast<platform::ComboBox*>(box)) t->Text(c.typed);
        Run(panel);
        ASSERT_EQ(Sel_Count, 4);
        if (auto* t = dynamic_cast<platform::TextBox*>(box)) EXPECT_EQ(t->Text(), c.shown);
        EXPECT_EQ(Aux_Count[2], c.points);
        EXPECT_EQ(Aux_Count[3], c.points);
        EXPECT_NEAR(Piece_Y[1][2] - Piece_Y[1][1], c.length, 1);
        Tool_Mode = Mode_Idle;
    }
}

// A sector needs a hem different from the waist, 0..18 points between the ends and no more
// than a full turn about its apex (hem and waist at most 2 pi lengths apart): other values are
// refused with a message, nothing is registered and the panel stays.
TEST_F(Flare_Page, ValuesNoSectorCanTakeAreRefused) {
    struct Case {
        const char* points;
        const char* bottom;
        const char* length;
        const char* message;
    };
    // The waist keeps its load value of 16, so a hem of 16 leaves no difference to draft from.
    // With hem 32 and length 2.5 the difference of 16 exceeds 6.28 * 2.5 = 15.7; with hem 1 and
    // length 2 the difference of 15 exceeds 12.56, so the limit counts in both directions.
    const Case cases[] = {{"4", "16", "68", Refused},     {"19", "32", "68", Refused},  {"-1", "32", "68", Refused},
                          {"99999", "32", "68", Refused}, {"-3", "32", "68", Refused},  {"4", "32", "2.5", Overlaps},
                          {"4", "1", "2", Overlaps}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.points) + " " + c.bottom + " " + c.length);
        Dialog_Script::Clear();
        class Form袖& panel = Open();
        panel.c点数.Text(c.points);
        panel.Text下.Text(c.bottom);
        panel.Text丈.Text(c.length);
        // Set to 0 after the page has opened, so that a 0 found after the run shows that nothing
        // was registered.
        panel.Gen_Piece_Count = 0;
        Sel_Count = 0;
        Tool_Mode = Mode_Idle;
        Dialog_Script::Answer_Message(platform::vbOK);
        Run(panel);
        ASSERT_EQ(Dialog_Script::Shown().size(), 1u);
        EXPECT_EQ(Dialog_Script::Shown()[0].prompt, c.message);
        EXPECT_EQ(Dialog_Script::Shown()[0].title, "");
        EXPECT_EQ(Dialog_Script::Shown()[0].style, platform::vbInformation | platform::vbOKOnly);
        EXPECT_EQ(panel.Gen_Piece_Count, 0);
        EXPECT_EQ(Sel_Count, 0);
        EXPECT_EQ(Tool_Mode, Mode_Idle);
        EXPECT_TRUE(platform::Forms::Loaded<class Form袖>());
        EXPECT_FALSE(form->Enabled());
        // Since the page is still there, the release reaches the button and its pressed look goes
        // away, unlike after a successful run.
        EXPECT_EQ(panel.Img_フレアー実行.BorderStyle(), 0);
        // A refusal leaves the page open, so it is closed by hand before the next round opens it
        // again.
        panel.終了();
    }
}

// From the sewing box to the placed piece and back with one undo step.
TEST_F(Flare_Page, TheSewingBoxRowDraftsAndPlacesTheFlare) {
    Menu_Row(form->PicMenu5, 16);
    ASSERT_TRUE(platform::Forms::Loaded<class Form袖>());
    class Form袖& panel = Form袖();
    EXPECT_TRUE(panel.Visible());
    EXPECT_EQ(Tool_Name, "フレアー");
    EXPECT_EQ(panel.Frm_フレアー.Left(), 0);
    EXPECT_FALSE(form->Enabled());
    EXPECT_EQ(form->info.Text(), Msg_Table[211]);
    Run(panel);

    for (int k = 0; k < 4; ++k) gestures->Move(1000000, 1000000, 0);
    // The sector's grip lands on the click, so each point moves by the click minus the grip: x = 0
    // + 1000000 - 158527.7 = 841472.3 and y = 680000 + 1000000 - 1010631.6 = 669368.4 for the
    // first point.
    gestures->Click(1000000, 1000000);
    ASSERT_EQ(Line_Count[1], 4);
    EXPECT_NEAR(Line_X[1][1][1], 841472.3f, 1);
    EXPECT_NEAR(Line_Y[1][1][1], 669368.4f, 1);
    EXPECT_NEAR(Line_X[1][1][2], 841472.3f, 1);
    EXPECT_NEAR(Line_Y[1][1][2], 1349368.4f, 1);
    for (int i = 2; i <= 4; ++i) EXPECT_EQ(Line_Group[1][i], Line_Group[1][1]);
    EXPECT_EQ(static_cast<long>(Line_Group[1][1]) % 100, 1);
    EXPECT_EQ(Tool_Mode, Mode_Idle);

    platform::Simulate::Key(*form, platform::vbKeyA + 25, 2);  // Ctrl+Z
    EXPECT_EQ(Line_Count[1], 0);
}

}  // namespace
