// The one-piece sleeve window: opening from the armhole picks, the value lists, the style
// menu and its messages, the stored settings and presets, and the hand-over that places the
// sleeve on the drawing as one undo step.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/undo_steps.h"
#include "app/sleeve_factory.h"
#include "generators/sleeve2/F二枚袖.h"
#include "sleeve_fixture.h"
#include "support/unnamed_controls.h"

namespace {

constexpr int Info_Buttons = platform::vbInformation + platform::vbCancelTryContinue;

TEST_F(Sleeve_Test, TheSecondArmholePickOpensTheWindowOnTheStyleMenu) {
    class F袖& w = Open(230000, 220000);
    EXPECT_EQ(Tool_Mode, Mode_Auto_Generator);
    EXPECT_TRUE(w.Visible());
    EXPECT_FALSE(form->Enabled());
    EXPECT_FALSE(w.Frm_袖_01.Visible());
    EXPECT_FALSE(w.Pic_マチ.Visible());
    EXPECT_EQ(Curve_Len_Req, 1);
    EXPECT_FLOAT_EQ(w.Cap_Step, 0.00001f);
    EXPECT_NEAR(Gen_Len1, 230000, 1);
    EXPECT_NEAR(Gen_Len2, 220000, 1);
    EXPECT_EQ(w.Left(), 0);
    EXPECT_EQ(w.Top(), 0);
}

TEST_F(Sleeve_Test, TheLoadFillsTheListsByTheBackArmhole) {
    struct List_Case {
        platform::ComboBox F袖::*box;
        int count;
        const char* first;
        int probe;  // index of a further item
        const char* probed;
        const char* text;
    };
    struct Size_Case {
        float back;
        std::vector<List_Case> lists;
    };
    const Size_Case sizes[] = {
        {230000,
         {{&F袖::c山高_01, 45, "2.0", 16, "10", "山高"},
          {&F袖::c_Bイセ_01, 48, "-1.0", 10, "0", "Bイセ"},
          {&F袖::c_Fイセ_01, 48, "-1.0", 47, "20", "Fイセ"},
          {&F袖::c袖口囲_01, 64, "11", 1, "11.5", "袖口囲"},
          {&F袖::c袖丈_01, 141, "10", 140, "80", "袖丈"},
          {&F袖::c脇調整_01, 52, "0", 2, "0.1", "脇調整"},
          {&F袖::cケンボロ巾, 10, "1.5", 9, "3", "2"},
          {&F袖::cケンボロ長, 14, "7", 13, "20", "12"},
          {&F袖::cケン先, 2, "有り", 1, "無し", "有り"},
          {&F袖::cカフス巾, 25, "0.5", 24, "12.0", "5"},
          {&F袖::cタック1, 11, "0.4", 10, "3.0", "2"},
          {&F袖::cタック間, 12, "0.5", 11, "3.0", "2"},
          {&F袖::c行って来い長, 11, "2", 10, "12", "5"},
          {&F袖::cギャザー倍率, 14, "1.2", 8, "2", "1.5"},
          {&F袖::c山高_Paf, 35, "7", 34, "24", "12"},
          {&F袖::c袖丈_Paf, 121, "10", 120, "70", "25"},
          {&F袖::cカフス巾_paf, 19, "1", 18, "10", "1.5"},
          {&F袖::c袖口囲_paf, 61, "10", 60, "40", "23"},
          {&F袖::C_袖先下げ, 13, "0", 12, "6", " 1.0"}}},
        // Exactly 11 cm: the normal cap list; 10.5 cm: the small cap list only.
        {110000, {{&F袖::c山高_01, 45, "2.0", 44, "24", ""}, {&F袖::c袖口囲_01, 64, "11", 63, "50", ""}}},
        {105000, {{&F袖::c山高_01, 46, "0.5", 45, "5.0", ""}, {&F袖::c袖丈_01, 141, "10", 1, "10.5", ""}}},
        // Under 10 cm: small cuff and length lists, counted in tenths.
        {95000,
         {{&F袖::c袖口囲_01, 111, "5", 1, "5.1", ""},
          {&F袖::c袖口囲_01, 111, "5", 10, "6.0", ""},
          {&F袖::c袖口囲_01, 111, "5", 50, "10", ""},
          {&F袖::c袖口囲_01, 111, "5", 110, "16", ""},
          {&F袖::c袖口囲_01, 111, "5", 51, "10.1", ""},
          {&F袖::c袖丈_01, 181, "2.0", 180, "20", ""},
          {&F袖::c袖丈_01, 181, "2.0", 179, "19.9", ""}}},
    };
    for (const Size_Case& s : sizes) {
        SCOPED_TRACE(s.back);
        platform::Forms::Unload<class F袖>();
        Line_Count[1] = 0;
        class F袖& w = Open(s.back, 90000);
        for (const List_Case& c : s.lists) {
            platform::ComboBox& box = w.*c.box;
            SCOPED_TRACE(c.probed);
            EXPECT_EQ(box.ListCount(), c.count);
            EXPECT_EQ(box.List(0), c.first);
            EXPECT_EQ(box.List(c.probe), c.probed);
        }
    }
    // The texts after the load, before any activation restores the settings.
    platform::Forms::Unload<class F袖>();
    Gen_Len1 = 230000;
    class F袖& w = platform::Forms::Get<class F袖>();
    for (const List_Case& c : sizes[0].lists) EXPECT_EQ((w.*c.box).Text(), c.text);
    EXPECT_EQ(w.Gen_Piece_Count, 0);
}

TEST_F(Sleeve_Test, TheStyleMenuPicksTheCellUnderThePress) {
    struct Cell_Case {
        float x, y;
        const char* hem;    // nullptr: a cell drafted later, its notice shown
        const char* style;  // "kept": the cell leaves the style
        int lines;
        platform::Image F袖::*picture;  // nullptr: none shown
        bool gusset, puff;
    };
    const Cell_Case cases[] = {
        {0.5f, 0.5f, "-", "無", 12, &F袖::Img_01, false, false},
        {1.5f, 0.2f, "S", "無", 12, &F袖::Img_01, false, false},
        {2.5f, 0.9f, "U", "無", 12, &F袖::Img_01, false, false},
        {3.99f, 0.5f, "(", "無", 12, &F袖::Img_01, false, false},                  // still cell 4
        {4.0f, 0.5f, "-", "行って来いのみ", 21, &F袖::Img_02, false, false},       // the right edge: cell 5
        {3.5f, 1.5f, "(", "行って来いのみ", 21, &F袖::Img_02, false, false},       // cell 8
        {1.5f, 2.5f, "S", "タックとケンボロ", 50, &F袖::Img_0304, false, false},   // cell 10
        {2.5f, 2.5f, "-", "タックとケンボロ＆釦", 52, &F袖::Img_0304, false, false},  // cell 11
        {1.5f, 3.5f, "S", "タックと行って来い", 31, &F袖::Img_05, false, false},   // cell 14
        {2.5f, 3.5f, "-", "ギャザーと行って来い", 22, &F袖::Img_06, false, false},  // cell 15
        {0.5f, 4.5f, "-", "無", 14, &F袖::Img_01, true, false},                    // cell 17
        {1.5f, 4.5f, "S", "無", 18, nullptr, false, true},                 // cell 18, over cell 17's page
        {3.5f, 4.5f, nullptr, "kept", 0, nullptr, false, false},                  // cell 20
        {2.5f, 5.0f, "-", "kept", 12, nullptr, false, false},                     // the bottom edge: cell 23
    };
    // The sleeve and puff pages' stored texts: the sleeves draft from them (one without a
    // length, shorter than its cap, would be refused).
    for (int entry = 90; entry <= 113; ++entry) Options[entry] = Sleeve_Factory_Text(entry);
    class F袖& w = Open(230000, 220000);
    for (const Cell_Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        w.Com_戻る1_Click();
        w.Frm_Paf.Visible(false);
        w.Sleeve_Style = "kept";
        w.Hem_Shape = "x";
        form->info.Text("");
        Sel_Count = 0;
        // The two-piece cap does not fit these straight armholes: its message is answered.
        if (!c.hem) platform::Dialog_Script::Answer_Message(platform::vbCancel);
        Menu_Press(w, c.x, c.y);
        if (!c.hem) {
            // The two-piece window opens over the plain sleeve drafted behind it.
            EXPECT_TRUE(platform::Forms::Loaded<F二枚袖>());
            EXPECT_EQ(w.Hem_Shape, "-");
            EXPECT_EQ(w.Sleeve_Style, "二枚袖");
            EXPECT_TRUE(w.Frm_袖_01.Visible());
            platform::Forms::Unload<F二枚袖>();
            EXPECT_EQ(platform::Dialog_Script::Shown().size(), 1u);
            platform::Dialog_Script::Clear();
            continue;
        }
        EXPECT_EQ(w.Hem_Shape, c.hem);
        EXPECT_TRUE(w.Frm_袖_01.Visible());
        EXPECT_EQ(Sel_Count, c.lines);
        EXPECT_EQ(w.Sleeve_Style, c.style);
        for (platform::Image F袖::*img : {&F袖::Img_01, &F袖::Img_02, &F袖::Img_0304, &F袖::Img_05, &F袖::Img_06})
            EXPECT_EQ((w.*img).Visible(), img == c.picture);
        EXPECT_EQ(w.Pic_マチ.Visible(), c.gusset || c.puff);
        EXPECT_EQ(w.Frm_Paf.Visible(), c.puff);
    }
    EXPECT_TRUE(platform::Dialog_Script::Shown().empty());
}

TEST_F(Sleeve_Test, MessagesOfTheSmallArmholeAndOfTheUnassignedCell) {
    // 9.99 cm: any cell but the top row says so and drafts cell 1.
    class F袖& w = Open(99999, 90000);
    platform::Dialog_Script::Answer_Message(platform::vbContinue);
    Menu_Press(w, 1.5f, 1.5f);  // cell 6
    ASSERT_EQ(platform::Dialog_Script::Shown().size(), 1u);
    const platform::Shown_Dialog& d = platform::Dialog_Script::Shown()[0];
    EXPECT_EQ(d.prompt, "後アームホールが10Cm以下の場合、使用できるのは最上段の四種のみとなります。");
    EXPECT_EQ(d.title, "     < 当機能は、10Cm以下の後アームホールに対応していません。>");
    EXPECT_EQ(d.style, Info_Buttons);
    EXPECT_EQ(w.Hem_Shape, "-");
    EXPECT_EQ(w.Sleeve_Style, "無");
    EXPECT_EQ(Sel_Count, 12);

    // Cell 19 on a 10 cm armhole: no message of size, the unassigned cell's message.
    platform::Forms::Unload<class F袖>();
    Line_Count[1] = 0;
    class F袖& w2 = Open(100000, 90000);
    platform::Dialog_Script::Clear();
    platform::Dialog_Script::Answer_Message(platform::vbCancel);
    Menu_Press(w2, 2.5f, 4.5f);
    ASSERT_EQ(platform::Dialog_Script::Shown().size(), 1u);
    EXPECT_EQ(platform::Dialog_Script::Shown()[0].prompt, "< この項目はまだ作成されておりません。 >");
    EXPECT_EQ(platform::Dialog_Script::Shown()[0].style, Info_Buttons);
    EXPECT_EQ(w2.Hem_Shape, "-");
    EXPECT_FALSE(w2.Frm_袖_01.Visible());
}

TEST_F(Sleeve_Test, ActivationRestoresTheSettingsAndSmallArmholesGetPresets) {
    for (int e = 90; e <= 124; ++e) Options[e] = "";
    Options[90] = "13";
    Options[93] = "48";
    Options[103] = "21";
    Options[104] = "-.2";
    Options[107] = " .4";
    Options[116] = " 3";
    Options[120] = " 5";
    class F袖& w = Open(230000, 220000);
    EXPECT_EQ(w.c山高_01.Text(), "13");
    EXPECT_EQ(w.c袖丈_01.Text(), "48");
    EXPECT_EQ(w.c袖口囲_01.Text(), " 21");
    EXPECT_EQ(w.c_Bイセ_01.Text(), "");
    EXPECT_FLOAT_EQ(w.Cap_Adj_B_Low, -0.2f);
    EXPECT_FLOAT_EQ(w.Cap_Adj_F_Low, 0.4f);
    EXPECT_FLOAT_EQ(w.Puff_M_Size, 5);  // entry 120 is read after 116

    Options[103] = "";
    platform::Forms::Unload<class F袖>();
    Line_Count[1] = 0;
    class F袖& small = Open(93000, 90000);
    EXPECT_EQ(small.c山高_01.Text(), " 3");
    EXPECT_EQ(small.c袖丈_01.Text(), " 21");
    EXPECT_EQ(small.c脇調整_01.Text(), " .3");
    EXPECT_EQ(small.c袖口囲_01.Text(), " 14.6");
    EXPECT_EQ(small.c_Bイセ_01.Text(), "0");
    EXPECT_EQ(small.c_Fイセ_01.Text(), "0");
    EXPECT_FLOAT_EQ(small.Cap_Adj_B_Low, 0);
}

TEST_F(Sleeve_Test, TheFactoryButtonSetsTheFactoryTextsAndRedrafts) {
    class F袖& w = Open(230000, 220000);
    Menu_Press(w, 0.5f, 0.5f);
    w.Cap_Adj_B_Up = 0.6f;
    w.c山高_01.Text("15");
    w.c袖口囲_01.Text("30");
    platform::Simulate::Click(w.Btn_出荷時);
    const std::pair<platform::ComboBox F袖::*, const char*> texts[] = {
        {&F袖::c山高_01, "12"},     {&F袖::c_Bイセ_01, " 0"},   {&F袖::c_Fイセ_01, " 0"},
        {&F袖::c袖丈_01, " 50"},    {&F袖::c脇調整_01, " 1.0"}, {&F袖::cケンボロ長, " 8.0"},
        {&F袖::cケンボロ巾, " 2.0"}, {&F袖::cケン先, " 0"},      {&F袖::cタック1, " 2.0"},
        {&F袖::cタック間, " 2.0"},  {&F袖::c行って来い長, " 6.0"}, {&F袖::cカフス巾, " 5.0"},
        {&F袖::cギャザー倍率, " 1.5"}, {&F袖::c袖口囲_01, " 21"},
    };
    for (const auto& [box, text] : texts) EXPECT_EQ((w.*box).Text(), text);
    EXPECT_FLOAT_EQ(w.Cap_Adj_B_Up, 0);
    EXPECT_NEAR(Piece_Y[4][1], 120000, 1);  // the biceps line at the factory cap height
}

// The whole path of the user: the tube sleeve drafted, its values changed, handed over,
// dropped on the drawing as one group and one undo step, its values stored.
TEST_F(Sleeve_Test, TheHandedOverSleeveLandsAsOneGroupAndItsValuesAreStored) {
    Sleeve_Factory_Options(Options);
    class F袖& w = Open(230000, 220000);
    const int before = Line_Count[1];
    Menu_Press(w, 0.5f, 0.5f);
    EXPECT_EQ(Sel_Count, 12);
    Choose(w.c山高_01, "15");
    EXPECT_NEAR(Piece_Y[4][2], 150000, 1);
    w.c袖丈_01.Text("48");
    platform::Simulate::Mouse_Down(w.Img_B上UP, 1, 1);
    platform::Simulate::Mouse_Up(w.Img_B上UP, 1, 1);
    EXPECT_FLOAT_EQ(w.Cap_Adj_B_Up, 0.2f);
    EXPECT_NEAR(Piece_Y[10][1], 480000, 1);  // the straight hem
    platform::Simulate::Click(w.Com_実行1);
    EXPECT_FALSE(w.Visible());
    EXPECT_TRUE(platform::Forms::Loaded<class F袖>());
    EXPECT_TRUE(form->Enabled());
    EXPECT_EQ(Tool_Mode, Mode_Place_Piece);
    EXPECT_EQ(Cmd_Name, "Grup移動");
    EXPECT_EQ(Placing, -1);
    EXPECT_EQ(Curve_Len_Req, 0);
    EXPECT_FLOAT_EQ(Grip_X, 40000);
    EXPECT_FLOAT_EQ(Grip_Y, 20000);
    EXPECT_EQ(Options[90], "15");
    EXPECT_EQ(Options[93], "48");
    EXPECT_EQ(Options[105], " .2");
    EXPECT_EQ(Options[120], Options[116]);
    EXPECT_EQ(Options[108], "");
    EXPECT_EQ(Options[124], "");

    const float piece_x = Piece_X[4][1], piece_y = Piece_Y[4][1];
    for (int k = 0; k < 4; ++k) gestures->Move(250000, 300000, 0);
    gestures->Click(250000, 300000);
    ASSERT_EQ(Line_Count[1], before + 12);
    const float group = Line_Group[1][before + 1];
    for (int i = before + 1; i <= before + 12; ++i) EXPECT_EQ(Line_Group[1][i], group);
    EXPECT_EQ(static_cast<long>(group) % 100, 1);
    EXPECT_NEAR(Line_X[1][before + 4][1], piece_x + 250000 - 40000, 1);
    EXPECT_NEAR(Line_Y[1][before + 4][1], piece_y + 300000 - 20000, 1);
    Undo_Back();
    EXPECT_EQ(Line_Count[1], before);
}

TEST_F(Sleeve_Test, ASmallArmholeIsHandedOverWithoutStoringAndTheCloseBoxKeepsTheMode) {
    Sleeve_Factory_Options(Options);
    Options[90] = "17";
    class F袖& w = Open(93000, 90000);
    Menu_Press(w, 0.5f, 0.5f);
    platform::Simulate::Click(w.Com_実行1);
    EXPECT_EQ(Tool_Mode, Mode_Place_Piece);
    EXPECT_EQ(Options[90], "17");
    EXPECT_EQ(w.c山高_01.Text(), " 3");  // the factory values and presets instead

    // A second window closed with its close box: nothing handed over, the mode stays.
    platform::Forms::Unload<class F袖>();
    Line_Count[1] = 0;
    class F袖& again = Open(230000, 220000);
    Menu_Press(again, 0.5f, 0.5f);
    again.Unload();
    EXPECT_TRUE(form->Enabled());
    EXPECT_EQ(Tool_Mode, Mode_Auto_Generator);
    EXPECT_EQ(Tool_Name, "New袖メニュー");
    EXPECT_EQ(Curve_Len_Req, 0);
    EXPECT_FALSE(platform::Forms::Loaded<class F袖>());
}

// Every control a user can reach is in the screen map by its member name.
TEST_F(Sleeve_Test, EveryReachableControlIsInTheScreenMapByName) {
    Expect_Every_Control_Named(Open(230000, 220000));
}

// The window's circle-line routine: the crossing with the smaller X first, a vertical line or a
// miss keeps the points. The cap step takes its two ends from it: the back end the smaller
// crossing of the back circle, the front end the larger of the front one, both on Y = cap height.
TEST_F(Sleeve_Test, TheCapEndsComeFromTheWindowsCircleLine) {
    class F袖& w = Open(230000, 220000);
    struct Case {
        const char* name;
        float x1, y1, x2, y2;
        float want[4];
    };
    const Case cases[] = {
        {"horizontal", 0, 3, 20, 3, {6, 3, 14, 3}},
        {"vertical", 10, -10, 10, 10, {9, 9, 9, 9}},
        {"missing", 0, 6, 20, 6, {9, 9, 9, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pt_X0 = 10, Pt_Y0 = 0, Radius = 5;
        Box_X1 = c.x1, Box_Y1 = c.y1, Box_X2 = c.x2, Box_Y2 = c.y2;
        Pt_X1 = Pt_Y1 = Pt_X2 = Pt_Y2 = 9;
        w.Circle_Line_Pts();
        EXPECT_NEAR(Pt_X1, c.want[0], 1e-4);
        EXPECT_NEAR(Pt_Y1, c.want[1], 1e-4);
        EXPECT_NEAR(Pt_X2, c.want[2], 1e-4);
        EXPECT_NEAR(Pt_Y2, c.want[3], 1e-4);
    }

    w.Cap_Height = 12, w.BAH_Cm = 23, w.FAH_Cm = 22;
    w.Back_Radius_Cut = w.Front_Radius_Cut = 0;
    w.Cap_Top_X = w.Cap_Top_Y = 0;
    Pt_X0 = Pt_Y0 = 7;
    w.Sode_Cap_Step();
    EXPECT_EQ(Pt_X0, 0);
    EXPECT_EQ(Pt_Y0, 0);
    EXPECT_EQ(Box_Y1, 12);
    EXPECT_EQ(Radius, 22);
    EXPECT_EQ(Ctrl_X[0], Pt_X2);
    EXPECT_NEAR(Ctrl_X[0], std::sqrt(22.0 * 22 - 144), 1e-4);
    EXPECT_NEAR(Ctrl_X[6], -std::sqrt(23.0 * 23 - 144), 1e-4);
    EXPECT_EQ(Ctrl_Y[0], 12);
    EXPECT_EQ(Ctrl_Y[6], 12);
}

}  // namespace
