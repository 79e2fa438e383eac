// The seam-allowance panel of the finishing window: the parts menu opens it on a clicked part,
// the keypad, the palette and the seam menu set widths, corners, side and start, "実 行" writes
// the seam lines into the part as one undo step, "中 止" writes nothing, "ALL" gives one width;
// and in grading the panel writes every size with its seam lines and size label.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/messages.h"
#include "app/undo_steps.h"
#include "finishing/finish_data.h"
#include "finishing/finish_window_fixture.h"
#include "garment/seam_allowance.h"
#include "support/unnamed_controls.h"
#include "render/canvas.h"

namespace {

using Segment = std::pair<std::pair<float, float>, std::pair<float, float>>;

// A width no line of the drawing can take, and a text without a number: refused by the box's
// name in the guidance box.
constexpr const char* Too_Wide = "        縫い代巾 は [ -1000～1000 ] の範囲内でお使い下さい。";
constexpr const char* No_Width = "        縫い代巾 には数値を入力して下さい。";

class F裏_Seam : public F裏_Test {
protected:
    // The seam-allowance engine's worked example: the 10 x 5 cm rectangle
    // (200000, 300000)-(300000, 350000) of four white lines in one group.
    static void Part() {
        Layer_Count = 1;
        Put({{200000, 300000}, {300000, 300000}});
        Put({{200000, 350000}, {200000, 300000}});
        Put({{300000, 350000}, {200000, 350000}});
        Put({{300000, 300000}, {300000, 350000}});
    }
    // Parts row 24, then a click on the part's top side.
    class F裏& Open_Seam() {
        Hover(5.5f);
        Click_Row(f->PicMenu6, 24);
        gestures->Click(250000, 300000);
        return F裏();
    }
    static void Key(class F裏& w, int cell) {
        const int column = (cell - 1) % 3, row = (cell - 1) / 3;
        Press(w.Pic_Key, column + 0.5f, row + 0.5f);
    }
    static void Menu_Row(class F裏& w, int row) { Press(w.Pic_M, 0.5f, row - 0.5f); }
    static void Palette(class F裏& w, int cell) {
        const int column = (cell - 1) % 2, row = (cell - 1) / 2;
        Press(w.Pic_kado, column + 0.5f, row + 0.5f);
    }
    static Segment Ends(int line) {
        const int n = Line_Npts[1][line];
        return {{Line_X[1][line][1], Line_Y[1][line][1]}, {Line_X[1][line][n], Line_Y[1][line][n]}};
    }
    static std::vector<int> Widths() {
        std::vector<int> widths;
        for (int i = 1; i <= Item_Count[2]; ++i) widths.push_back(Item_Attr[2][i][1]);
        return widths;
    }
};

TEST_F(F裏_Seam, PartsRowOpensTheSeamPanelAndExecuteWritesTheSeamLinesAsOneUndoStep) {
    Part();
    class F裏& w = Open_Seam();
    ASSERT_TRUE(platform::Forms::Loaded<class F裏>());
    EXPECT_TRUE(w.Pnl_縫い代.Visible());
    EXPECT_FALSE(w.Pnl_GR.Visible());
    EXPECT_EQ(w.Fin_Sub_Tool, "縫い代");
    EXPECT_EQ(Tool_Mode, Finish_Mode_SA_Outline);
    ASSERT_EQ(Item_Count[2], 4);
    EXPECT_EQ(Widths(), (std::vector<int>{10, 10, 10, 10}));
    // The guidance box reads white on black from the start: the keypad's cell shows in it.
    EXPECT_EQ(w.n_info.BackColor(), Palette_Colour(0));
    EXPECT_EQ(w.n_info.ForeColor(), Palette_Colour(15));

    Key(w, 5);
    EXPECT_EQ(w.Text_N.Text(), "1.5");
    EXPECT_EQ(w.n_info.Text(), "5");
    // The right side of the part, at canvas (600, 350).
    Pu_Click(w, 600, 350);
    ASSERT_EQ(Item_Count[2], 4);
    EXPECT_EQ(Widths(), (std::vector<int>{15, 10, 10, 10}));
    EXPECT_EQ(Seam_Width_Label(Item_Attr[2][1][1]), " 1.5");

    platform::Simulate::Click(w.Com_実行);
    platform::DoEvents();
    EXPECT_FALSE(platform::Forms::Loaded<class F裏>());
    EXPECT_TRUE(f->Enabled());
    EXPECT_EQ(Layer_Count, 1);
    EXPECT_EQ(Tool_Mode, Mode_Part_For_Finish);
    EXPECT_EQ(Mode_Name, "縫い代_Zarn");
    ASSERT_EQ(Line_Count[1], 8);
    const std::set<Segment> expected = {
        {{315000, 360000}, {315000, 290000}}, {{315000, 290000}, {190000, 290000}},
        {{190000, 290000}, {190000, 360000}}, {{190000, 360000}, {315000, 360000}}};
    std::set<Segment> written;
    for (int line = 5; line <= 8; ++line) {
        written.insert(Ends(line));
        const std::vector<int> attr(Line_Attr[1][line], Line_Attr[1][line] + 7);
        EXPECT_EQ(attr, (std::vector<int>{14, 0, 0, 0, 2, 0, 2}));
        EXPECT_EQ(Line_Group[1][line], Part_Group);
    }
    EXPECT_EQ(written, expected);

    Undo_Back();
    EXPECT_EQ(Line_Count[1], 4);
    Undo_Forward();
    ASSERT_EQ(Line_Count[1], 8);

    // The part again: its old seam lines go before the new ones come.
    gestures->Click(250000, 300000);
    ASSERT_TRUE(platform::Forms::Loaded<class F裏>());
    EXPECT_EQ(F裏().Fin_Line_Count, 4);
    platform::Simulate::Click(F裏().Com_実行);
    platform::DoEvents();
    EXPECT_EQ(Line_Count[1], 8);
}

TEST_F(F裏_Seam, CancelWritesNothingAndAllGivesEveryLineOneWidth) {
    Part();
    class F裏& w = Open_Seam();
    const struct {
        const char* text;
        std::vector<int> widths;
    } all_cases[] = {
        {"1.5", {15, 15, 15, 15}},
        {"", {0, 0, 0, 0}},
        {"0.15", {2, 2, 2, 2}},
        // ALL rounds the Double: no Single step in between.
        {"0.149999999", {1, 1, 1, 1}},
    };
    for (const auto& c : all_cases) {
        SCOPED_TRACE(c.text);
        w.Text_N.Text(c.text);
        platform::Simulate::Click(w.Com_ALL);
        EXPECT_EQ(Widths(), c.widths);
    }
    // Wider than a line of the drawing, or no number: refused, nothing changed.
    for (const auto& [text, refusal] : {std::pair{"1000.1", Too_Wide}, {"3276.8", Too_Wide}, {"abc", No_Width}}) {
        w.Text_N.Text(text);
        platform::Simulate::Click(w.Com_ALL);
        EXPECT_EQ(w.n_info.Text(), refusal) << text;
        EXPECT_EQ(Widths(), (std::vector<int>{1, 1, 1, 1})) << text;
    }

    platform::Simulate::Click(w.Com_中止);
    platform::DoEvents();
    EXPECT_FALSE(platform::Forms::Loaded<class F裏>());
    EXPECT_EQ(Tool_Mode, 0);
    EXPECT_EQ(Line_Count[1], 4);
    EXPECT_EQ(Layer_Count, 1);
}

TEST_F(F裏_Seam, ClickedWidthIsRoundedFromTheSingleAndRefusedWhenTooWide) {
    Part();
    class F裏& w = Open_Seam();
    const struct {
        const char* text;
        int mm;
        const char* label;
    } cases[] = {
        {"0.25", 2, " .2"}, {"0.5", 5, " .5"}, {"0.15", 2, " .2"}, {"0.149999999", 2, " .2"}, {"0.35", 4, " .4"},
        {"0.45", 4, " .4"}, {"0.05", 0, " 0"}, {"1.7", 17, " 1.7"}, {"", 0, " 0"}, {"1000", 10000, " 1000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        w.Text_N.Text(c.text);
        Pu_Click(w, 600, 350);
        EXPECT_EQ(Item_Attr[2][1][1], c.mm);
        EXPECT_EQ(Seam_Width_Label(Item_Attr[2][1][1]), c.label);
    }
    for (const auto& [text, refusal] : {std::pair{"1000.1", Too_Wide}, {"abc", No_Width}}) {
        w.Text_N.Text(text);
        Pu_Click(w, 600, 350);
        EXPECT_EQ(Item_Attr[2][1][1], 10000) << text;
        EXPECT_EQ(w.n_info.Text(), refusal) << text;
    }
    EXPECT_EQ(Tool_Mode, Finish_Mode_SA_Outline);
}

TEST_F(F裏_Seam, PaletteCellsArmTheCornerStatesAndACornerClickTreatsTheNearestCorner) {
    Part();
    class F裏& w = Open_Seam();
    const struct {
        int cell;
        Tool_Mode_Id state;
        float kind;
    } cases[] = {
        {1, Finish_Mode_Corner_Pick, 0}, {3, Finish_Mode_Corner_Pick, 6}, {4, Finish_Mode_Corner_Pick, 5},
        {5, Finish_Mode_Corner_Kind7, 7}, {6, Finish_Mode_Corner_Kind8, 8}, {7, Finish_Mode_Corner_Pick, 9},
        {8, Finish_Mode_Corner_Pick, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        Palette(w, c.cell);
        EXPECT_EQ(Tool_Mode, c.state);
        EXPECT_EQ(w.SA_Corner_Val, c.kind);
        EXPECT_EQ(w.n_info.Text(), std::to_string(c.cell));
    }
    // Kind 1 (left as offset) at the corner nearest the click: the end of item 1.
    const int n = Item_Npts[2][1];
    Pu_Click_Model(w, Item_X[2][1][n] + 1000, Item_Y[2][1][n] + 1000);
    EXPECT_EQ(Item_Attr[2][1][2], 1);
    Palette(w, 5);
    Pu_Click_Model(w, Item_X[2][1][n], Item_Y[2][1][n]);
    EXPECT_EQ(Item_Attr[2][1][2], 7);
    // Refresh rebuilds: widths 10, kinds 0.
    Item_Attr[2][2][1] = 30;
    Palette(w, 2);
    EXPECT_EQ(Widths(), (std::vector<int>{10, 10, 10, 10}));
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(Item_Attr[2][i][2], 0) << i;
}

TEST_F(F裏_Seam, SeamMenuTurnsFlipsReleasesRepicksAndJoins) {
    Part();
    class F裏& w = Open_Seam();
    const float first_x = Item_X[2][1][1], first_y = Item_Y[2][1][1];
    // 始点変更: item 1 becomes the old item 2; four presses give the loop back.
    const float second_x = Item_X[2][2][1];
    Menu_Row(w, 1);
    EXPECT_EQ(Item_X[2][1][1], second_x);
    for (int i = 0; i < 3; ++i) Menu_Row(w, 1);
    EXPECT_EQ(Item_X[2][1][1], first_x);
    EXPECT_EQ(Item_Y[2][1][1], first_y);

    // 縫い代反転 twice gives the first result back.
    const float seam_x = SA_X[0][1][1];
    Menu_Row(w, 4);
    EXPECT_EQ(SA_Side_Flip, -1);
    EXPECT_NE(SA_X[0][1][1], seam_x);
    Menu_Row(w, 4);
    EXPECT_EQ(SA_Side_Flip, 0);
    EXPECT_EQ(SA_X[0][1][1], seam_x);

    // 外周全開放 greys every working line without rebuilding the loop.
    Menu_Row(w, 2);
    for (int k = 1; k <= w.Fin_Line_Count; ++k) EXPECT_EQ(Sub_Attr[k][0], 8) << k;
    EXPECT_EQ(Item_Count[2], 4);
    // 外周再指定, then a click on a grey line makes it white again and rebuilds with it.
    Menu_Row(w, 3);
    EXPECT_EQ(Tool_Mode, Finish_Mode_Pick_Original);
    Pu_Click_Model(w, 250000, 300000);
    EXPECT_EQ(Tool_Mode, Finish_Mode_Pick_Original);
    int white = 0;
    for (int k = 1; k <= w.Fin_Line_Count; ++k) white += Sub_Attr[k][0] == 15;
    EXPECT_EQ(white, 1);

    // Back to the whole outline, then 連 結 joins two lines; the same line twice is refused.
    Palette(w, 2);
    for (int k = 1; k <= w.Fin_Line_Count; ++k) Sub_Attr[k][0] = 15;
    Palette(w, 2);
    ASSERT_EQ(Item_Count[2], 4);
    Menu_Row(w, 5);
    EXPECT_EQ(Tool_Mode, Finish_Mode_Pick_Outline);
    Pu_Click_Model(w, 300000, 325000);   // the right side
    EXPECT_EQ(w.Fin_Pick_Stage, 1);
    Pu_Click_Model(w, 300000, 325000);
    EXPECT_EQ(w.n_info.Text(), "    同一線が選択されました。");
    EXPECT_EQ(w.Fin_Pick_Stage, 0);
    Pu_Click_Model(w, 300000, 325000);
    Pu_Click_Model(w, 250000, 300000);   // the top side
    EXPECT_EQ(Item_Count[2], 3);
    EXPECT_EQ(Item_Npts[2][Arg_Line1], 3);
    EXPECT_EQ(w.Fin_Pick_Stage, 1);
    // 再表示 recomputes and leaves the join state with stage 0.
    Menu_Row(w, 6);
    EXPECT_EQ(w.Fin_Pick_Stage, 0);
    EXPECT_EQ(Tool_Mode, Finish_Mode_Pick_Outline);
    EXPECT_EQ(SA_Count[0], 3);
}

// A join over 32 points is refused with message 2; the help sheet covers the window until its
// picture is clicked, which arms the join.
TEST_F(F裏_Seam, JoinOfTooManyPointsIsRefusedAndTheHelpSheetArmsTheJoin) {
    Part();
    class F裏& w = Open_Seam();
    for (auto [second, joined] : {std::pair{13, true}, std::pair{14, false}}) {
        SCOPED_TRACE(second);
        Palette(w, 2);
        Item_Npts[2][1] = 20;
        Item_Npts[2][2] = static_cast<std::int16_t>(second);
        Menu_Row(w, 5);
        w.Fin_Pick_Stage = 1;
        Arg_Line1 = 1;
        Pu_Click_Model(w, 250000, 300000);   // item 2, the top side
        EXPECT_EQ(Item_Count[2], joined ? 3 : 4);
        EXPECT_EQ(w.n_info.Text(), joined ? "" : Msg_Table[2]);
        EXPECT_EQ(w.Fin_Pick_Stage, joined ? 1 : 0);
    }
    platform::Simulate::Mouse_Down(w.Img_Help, 5, 5);
    EXPECT_EQ(w.Img_Help.BorderStyle(), 1);
    platform::Simulate::Mouse_Up(w.Img_Help, 5, 5);
    EXPECT_EQ(w.Img_Help.BorderStyle(), 0);
    EXPECT_EQ(w.Frm縫い代Help.Left(), 0);
    platform::Simulate::Mouse_Down(w.Img縫い代Help, 10, 10);
    EXPECT_LT(w.Frm縫い代Help.Left(), -1000000);
    EXPECT_EQ(Tool_Mode, Finish_Mode_Pick_Outline);
    EXPECT_EQ(w.Fin_Pick_Stage, 0);
}

TEST_F(F裏_Seam, SeamMenuTooltips) {
    Part();
    class F裏& w = Open_Seam();
    for (int row = 1; row <= 5; ++row) {
        platform::Simulate::Mouse_Move(w.Pic_M, Px(w.Pic_M, 0.5f), Py(w.Pic_M, row - 0.5f), 0);
        EXPECT_EQ(w.Pic_M.ToolTipText(), finish_window::Seam_Menu_Tips[row - 1]) << row;
    }
    platform::Simulate::Mouse_Move(w.Pic_M, Px(w.Pic_M, 0.5f), Py(w.Pic_M, 5.5f), 0);
    EXPECT_EQ(w.Pic_M.ToolTipText(), finish_window::Seam_Menu_Tips[4]);
}

TEST_F(F裏_Seam, GradingRowTenThenExecuteWritesEverySizeWithItsSeamLinesAndLabel) {
    Part();
    class F裏& w = Open_Grading(250000, 300000);
    ASSERT_TRUE(platform::Forms::Loaded<class F裏>());
    w.c1.Text("x");
    w.c5.Text("x");
    w.グレーデイング_端点();
    ASSERT_EQ(w.Size_First, 2);
    ASSERT_EQ(w.Size_Last, 4);
    Press(w.Pic_GR_Menu, 0.5f, 9.5f);
    EXPECT_TRUE(w.Pnl_縫い代.Visible());
    EXPECT_FALSE(w.Pnl_GR.Visible());
    EXPECT_EQ(Tool_Mode, Finish_Mode_SA_Outline);
    ASSERT_EQ(Item_Count[2], 4);

    platform::Simulate::Click(w.Com_実行);
    platform::DoEvents();
    EXPECT_FALSE(platform::Forms::Loaded<class F裏>());
    EXPECT_EQ(Tool_Mode, Mode_Part_For_Finish);
    EXPECT_EQ(Mode_Name, "グレーディング");
    std::vector<std::string> labels;
    std::set<float> groups;
    for (int line = 5; line <= Line_Count[1]; ++line) {
        groups.insert(Line_Group[1][line]);
        if (Line_Attr[1][line][2] != 98) continue;
        labels.push_back(Line_Name[1][line].substr(0, Line_Name[1][line].find_last_not_of(' ') + 1));
        EXPECT_EQ(Line_Attr[1][line][0], 7);
        EXPECT_EQ(Line_Npts[1][line], 5);
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"< Size S >", "< Size M >", "< Size L >"}));
    ASSERT_EQ(groups.size(), 3u);
    std::set<std::string> classes;
    for (float g : groups) {
        const std::string text = basic::Str(g);
        classes.insert(text.substr(text.size() - 2));
    }
    EXPECT_EQ(classes, (std::set<std::string>{"15"}));
    // Each size: its 4 lines, its seam lines and its label.
    EXPECT_EQ((Line_Count[1] - 4) % 3, 0);
    Undo_Back();
    EXPECT_EQ(Line_Count[1], 4);
}

// Only whole sizes go in: with room for one size and two lines more, S is written whole (its
// lines, seam lines and label), M and L not at all, and the guidance says so.
TEST_F(F裏_Seam, GradingWriteBackWritesOnlyWholeSizesAndSaysHowManyWereLeftOut) {
    Part();
    // The window opened on the part with the sizes from one marked box to another, and the
    // seam menu's row 10 armed.
    const auto open = [this](auto from, auto to) -> class F裏& {
        class F裏& w = Open_Grading(250000, 300000);
        (w.*from).Text("x");
        (w.*to).Text("x");
        w.グレーデイング_端点();
        Press(w.Pic_GR_Menu, 0.5f, 9.5f);
        return w;
    };
    class F裏& w = open(&F裏::c1, &F裏::c5);
    ASSERT_EQ(w.Size_First, 2);
    ASSERT_EQ(w.Size_Last, 4);
    const int per_size = 4 + SA_Count[0] + Seam_Count + 1;
    const int start = Line_Capacity - per_size - 2;
    Line_Count[1] = static_cast<std::int16_t>(start);
    platform::Simulate::Click(w.Com_実行);
    platform::DoEvents();
    ASSERT_EQ(Line_Count[1], start + per_size);
    EXPECT_EQ(Line_Name[1][Line_Count[1]].substr(0, 10), "< Size S >");
    EXPECT_EQ(f->info.Text(), "    < グレーディング >    一層に入る 3000 本を超えるため、2 サイズ（M～L）は書き込んでいません。");

    // A single size without room for its label is left out whole.
    Line_Count[1] = 4;
    class F裏& again = open(&F裏::c2, &F裏::c4);
    ASSERT_EQ(again.Size_First, 3);
    const int seams = SA_Count[0] + Seam_Count;
    Line_Count[1] = static_cast<std::int16_t>(Line_Capacity - 4 - seams);
    platform::Simulate::Click(again.Com_実行);
    platform::DoEvents();
    EXPECT_EQ(Line_Count[1], Line_Capacity - 4 - seams);
    EXPECT_EQ(f->info.Text(), "    < グレーディング >    一層に入る 3000 本を超えるため、1 サイズ（M）は書き込んでいません。");
}

// Every control a user can reach in the seam-allowance layout is in the screen map by its name.
TEST_F(F裏_Seam, EveryReachableControlIsInTheScreenMapByName) {
    Part();
    Expect_Every_Control_Named(Open_Seam());
}

}  // namespace
