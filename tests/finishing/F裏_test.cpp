// The finishing window driven through its controls over the shown drafting window: opened from
// the parts menu's grading row on a clicked part, the grading set-up of its activation, a graded
// point registered with a typed increment, the canvas tools, the preset palette, the zoom strip's
// zoom, reset and restore, the graded nest, the refusals, and the close box.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "finishing/finish_window_fixture.h"
#include "support/unnamed_controls.h"

namespace {

TEST_F(F裏_Test, GradingRowOpensTheWindowAndAGradedPointMovesTheCornerInEverySize) {
    Rectangle();
    const std::vector<Line_State> before = Layer_1();
    class F裏& w = Open_Grading();
    ASSERT_TRUE(platform::Forms::Loaded<class F裏>());
    EXPECT_TRUE(w.Visible());
    EXPECT_FALSE(f->Enabled());
    EXPECT_EQ(Layer_Count, 2);
    EXPECT_EQ(Tool_Mode, Finish_Mode_End_Grade);
    EXPECT_EQ(w.Fin_Line_Count, 4);
    EXPECT_TRUE(w.Pnl_GR.Visible());
    EXPECT_FALSE(w.Pnl_縫い代.Visible());
    EXPECT_EQ(w.Pic_Zoom.Width(), finish_window::Zoom_Strip_Wide);
    // Base point and size-label box in the middle of the part.
    EXPECT_EQ(w.Base_X, 100000);
    EXPECT_EQ(w.Base_Y, 50000);
    const Points box = {{100000, 50000}, {144000, 50000}, {144000, 42000}, {100000, 42000}, {100000, 50000}};
    for (int p = 1; p <= 5; ++p) {
        EXPECT_EQ(Aux_X[0][p], box[p - 1].first);
        EXPECT_EQ(Aux_Y[0][p], box[p - 1].second);
    }
    // The part fills 500 of the 700 canvas units, centred.
    EXPECT_FLOAT_EQ(Sub_Scale, 500.0f / 200000);
    EXPECT_FLOAT_EQ(w.Fin_Scr_X, 100);
    EXPECT_FLOAT_EQ(w.Fin_Scr_Y, 225);
    EXPECT_EQ(w.c5.Text(), "LL");

    platform::Simulate::Click(w.Text右);
    EXPECT_EQ(Input_Field, 1);
    platform::Simulate::Type(w.Text右, "0.5");
    Pu_Click(w, 600, 225);
    EXPECT_EQ(w.GR_Count, 1);
    EXPECT_EQ(w.Text_N.Text(), "1");
    for (int s = 0; s <= 9; ++s) {
        SCOPED_TRACE(s);
        EXPECT_FLOAT_EQ(w.GR_X[s][1][2], 200000 + 5000.0f * (s - 3));
        EXPECT_FLOAT_EQ(w.GR_X[s][2][1], 200000 + 5000.0f * (s - 3));
        EXPECT_FLOAT_EQ(w.GR_X[s][1][1], 0);
    }
    EXPECT_EQ(Layer_1(), before);

    Zoom_Cell(w, 4);
    EXPECT_EQ(w.n_info.Text(), "  グレーディングしたポイント = 0ヶ所");
    EXPECT_EQ(w.GR_X[5][1][2], 200000);
    Zoom_Cell(w, 5);
    EXPECT_EQ(w.n_info.Text(), "  グレーディングしたポイント = 1ヶ所");
    EXPECT_FLOAT_EQ(w.GR_X[5][1][2], 210000);
    EXPECT_EQ(Tool_Mode, Finish_Mode_Measure);
    // A second restore only shows the count again.
    w.GR_Count = 0;
    Zoom_Cell(w, 5);
    EXPECT_EQ(w.n_info.Text(), "  グレーディングしたポイント = 0ヶ所");

    platform::Simulate::Close(w);
    platform::DoEvents();
    EXPECT_FALSE(platform::Forms::Loaded<class F裏>());
    EXPECT_EQ(Layer_Count, 1);
    EXPECT_TRUE(f->Enabled());
    EXPECT_EQ(Tool_Mode, 0);
    EXPECT_EQ(Layer_1(), before);
}

TEST_F(F裏_Test, ActivationByModeName) {
    struct Case {
        const char* mode;
        bool sizes_shown;
        const char* c2;
        int first, last;
    };
    const Case cases[] = {{"グレーディング", true, "S", 0, 9}, {"裏地作成", false, "x", 3, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        Line_Count[1] = 0;
        Rectangle();
        const int symbol = Put({{50000, 50000}, {60000, 50000}});
        Line_Attr[1][symbol][6] = 3;
        // An old seam line of the part leaves the drawing.
        Put({{0, -10000}, {200000, -10000}});
        Line_Attr[1][Line_Count[1]][0] = 14;
        const int snapshots_before = [] {
            int n = 0;
            for (int s = 1; s <= Undo_Slots; ++s) n += Undo_Slot_Filled(s);
            return n;
        }();
        ASSERT_TRUE(Open(c.mode));
        class F裏& w = F裏();
        EXPECT_EQ(w.Frm_Size.Visible(), c.sizes_shown);
        EXPECT_EQ(w.c2.Text(), c.c2);
        EXPECT_EQ(w.Size_First, c.first);
        EXPECT_EQ(w.Size_Last, c.last);
        EXPECT_EQ(w.Fin_Line_Count, 5);
        EXPECT_EQ(Line_Count[1], 5);
        EXPECT_EQ(Sub_Attr[5][2], 5);
        int snapshots = 0;
        for (int s = 1; s <= Undo_Slots; ++s) snapshots += Undo_Slot_Filled(s);
        EXPECT_EQ(snapshots, std::min(snapshots_before + 2, Undo_Slots));
        platform::Simulate::Close(w);
        platform::DoEvents();
    }
}

TEST_F(F裏_Test, PartsOnlyOfTheDrawingLayerOpenAndLargePartsAreRefused) {
    // A hit on layer 2 (an imported drawing) opens nothing.
    Layer_Count = 2;
    Put({{0, 0}, {200000, 0}}, 2);
    Put({{0, 500000}, {200000, 500000}}, 1);
    EXPECT_EQ(Open("グレーディング"), nullptr);
    EXPECT_TRUE(f->Enabled());

    // 101 lines in one part (its old seam line aside): refused with a message, nothing opens.
    Line_Count[1] = Line_Count[2] = 0;
    Layer_Count = 1;
    for (int k = 0; k <= 100; ++k) Put({{k * 1000.0f, 0}, {k * 1000.0f + 900, 0}});
    EXPECT_EQ(Open("グレーディング", 500, 0), nullptr);
    platform::DoEvents();
    EXPECT_TRUE(f->Enabled());
    EXPECT_EQ(Layer_Count, 1);
    EXPECT_EQ(f->info.Text(),
              "        < グレーディング >    線の数が多すぎます。（ 100本を超えるパーツは処理できません）");
    // A hundred lines and a seam line are taken.
    Line_Attr[1][Line_Count[1]][0] = 14;
    ASSERT_NE(Open("グレーディング", 500, 0), nullptr);
    EXPECT_EQ(F裏().Fin_Line_Count, 100);
}

// The tool that waits for the part to work on says so in the guidance line: the parts row
// グレーデング when it is chosen, and the grading and the seam allowance again once 実 行 wrote
// theirs.
TEST_F(F裏_Test, TheToolWaitingForAPartSaysSoAfterItsRowAndAfterExecute) {
    Rectangle();
    Hover(5.5f);
    Click_Row(f->PicMenu6, 25);
    EXPECT_EQ(f->info.Text(), Grading_Part_Guidance) << "after the parts row";
    const struct {
        const char* mode_name;
        std::string waits;
    } cases[] = {{"グレーディング", Grading_Part_Guidance}, {"縫い代_Zarn", Msg_Table[271]}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode_name);
        Line_Count[1] = 0;
        Rectangle();
        class F裏* w = Open(c.mode_name);
        ASSERT_NE(w, nullptr);
        platform::Simulate::Click(w->Com_実行);
        platform::DoEvents();
        ASSERT_FALSE(platform::Forms::Loaded<class F裏>());
        EXPECT_EQ(Tool_Mode, Mode_Part_For_Finish);
        EXPECT_EQ(f->info.Text(), c.waits);
    }
}

TEST_F(F裏_Test, CanvasToolsOnTheWorkingCopy) {
    Rectangle();
    class F裏& w = Open_Grading();
    // Base point: within 2 cm of a line end it snaps, farther it is the click; state 18 always snaps.
    struct Case {
        Tool_Mode_Id mode;
        float x, y, base_x, base_y;
    };
    const Case cases[] = {
        {Finish_Mode_Base_Point, 20000, 0, 0, 0},
        {Finish_Mode_Base_Point, 40000, 40000, 40000, 40000},
        {Finish_Mode_Base_Snap, 40000, 40000, 0, 0},
        {Finish_Mode_Base_Snap, 160000, 80000, 200000, 100000},
    };
    for (const Case& c : cases) {
        Tool_Mode = c.mode;
        Pu_Click_Model(w, c.x, c.y);
        EXPECT_NEAR(w.Base_X, c.base_x, 400) << c.x;
        EXPECT_NEAR(w.Base_Y, c.base_y, 400) << c.y;
        EXPECT_EQ(Tool_Mode, c.mode);
    }
    Tool_Mode = Finish_Mode_Size_Label_Pos;
    Pu_Click(w, 300, 300);
    EXPECT_NEAR(Aux_X[0][3] - Aux_X[0][1], 44000, 1);
    EXPECT_NEAR(Aux_Y[0][1] - Aux_Y[0][3], 8000, 1);
    EXPECT_NEAR(Aux_X[0][1], (300 - w.Fin_Scr_X) / Sub_Scale + w.Fin_Org_X, 1);

    Tool_Mode = Finish_Mode_Symbolize;
    Pu_Click_Model(w, 200000, 50000);
    EXPECT_EQ(Sub_Attr[2][2], 5);

    // A 101st graded point is refused on a red guidance line; nothing is registered.
    w.GR_Count = GR_Count_Capacity;
    for (int p = 1; p <= GR_Count_Capacity; ++p) w.GR_Pt_X[p] = 1e7f;
    Tool_Mode = Finish_Mode_End_Grade;
    Pu_Click_Model(w, 0, 100000);
    EXPECT_EQ(w.GR_Count, GR_Count_Capacity);
    EXPECT_EQ(w.n_info.Text(), "    グレーディングポイントの上限（ 100 ）を超えるため処理は中断されました。");
    EXPECT_EQ(w.n_info.BackColor(), Palette_Colour(12));

    // A right click resets the tool.
    w.Text上.Text("1");
    Pu_Click(w, 10, 10, 2);
    EXPECT_EQ(Tool_Mode, Finish_Mode_Measure);
    EXPECT_EQ(Menu_State, "Menu出てます");
    EXPECT_EQ(w.Text上.Text(), "");
    EXPECT_EQ(w.n_info.BackColor(), Palette_Colour(0));
}

TEST_F(F裏_Test, MeasuringShowsTheLengthOfTheNearestGradedLine) {
    Layer_Count = 1;
    Put({{0, 0}, {123456, 0}});
    Put({{0, 0}, {0, 50000}});
    Unit_Factor = 1;
    class F裏& w = Open_Grading(60000, 0);
    Pu_Click(w, 10, 10, 2);
    w.Pu.Log_Drawing(true);
    Pu_Press(w, w.Canvas_X_Of(60000), w.Canvas_Y_Of(0));
    EXPECT_EQ(w.n_info.Text(), "          長さ =12.34");
    EXPECT_EQ(w.Text上.Text(), "12.34");
    EXPECT_EQ(w.Fin_Drag_Kind, "パック");
    bool red = false;
    for (const platform::Draw_Record& r : w.Pu.Drawing_Log()) red = red || (r.color == Palette_Colour(12) && r.draw_width == 3);
    EXPECT_TRUE(red);
    Pu_Release(w, w.Canvas_X_Of(60000), w.Canvas_Y_Of(0));
    EXPECT_EQ(w.Fin_Drag_Kind, "END");
}

TEST_F(F裏_Test, ZoomBoxesZoomFromTheReleaseAndReturnWhenDraggedUp) {
    Rectangle();
    class F裏& w = Open_Grading();
    Zoom_Cell(w, 1);
    EXPECT_EQ(Tool_Mode, Finish_Mode_Zoom);
    // Dragged to the left and down: the span between release and press.
    Pu_Press(w, w.Canvas_X_Of(150000), w.Canvas_Y_Of(20000));
    Pu_Move(w, w.Canvas_X_Of(120000), w.Canvas_Y_Of(40000));
    Pu_Move(w, w.Canvas_X_Of(50000), w.Canvas_Y_Of(60000));
    Pu_Release(w, w.Canvas_X_Of(50000), w.Canvas_Y_Of(60000));
    EXPECT_NEAR(w.Fin_Org_X, 50000, 500);
    EXPECT_NEAR(w.Fin_Org_Y, 20000, 500);
    EXPECT_NEAR(Sub_Scale, 700.0f / 100000, 0.0001);
    EXPECT_EQ(w.Fin_Scr_X, 0);
    EXPECT_TRUE(w.Pu.Unerased_Xor().empty());
    EXPECT_EQ(Tool_Mode, Finish_Mode_Zoom);
    // Released above the press: the start screen.
    Pu_Press(w, 300, 300);
    Pu_Release(w, 400, 200);
    EXPECT_FLOAT_EQ(Sub_Scale, 500.0f / 200000);
    // Cell 2 returns as well, cell 3 arms the pan.
    Sub_Scale = 1;
    Zoom_Cell(w, 2);
    EXPECT_FLOAT_EQ(Sub_Scale, 500.0f / 200000);
    Zoom_Cell(w, 3);
    EXPECT_EQ(Tool_Mode, Finish_Mode_Pan);
    Pu_Press(w, 300, 300);
    Pu_Move(w, 350, 320);
    Pu_Release(w, 350, 320);
    EXPECT_NEAR(w.Fin_Org_X, -50 / Sub_Scale, 1);
    EXPECT_NEAR(w.Fin_Org_Y, -20 / Sub_Scale, 1);
}

TEST_F(F裏_Test, ZoomStripTipsAndPresetPalette) {
    Rectangle();
    class F裏& w = Open_Grading();
    const char* tips[] = {" < ズーム > ", " < ズーム解除 > ", " < ドラッグ＆ドロップにて画面を移動 > ",
                          " < すべての作業を解除し、初期画面に戻る > "};
    for (int cell = 1; cell <= 4; ++cell) {
        platform::Simulate::Mouse_Move(w.Pic_Zoom, Px(w.Pic_Zoom, cell - 0.5f), Py(w.Pic_Zoom, 0.5f));
        EXPECT_EQ(w.Pic_Zoom.ToolTipText(), tips[cell - 1]);
    }
    struct Case {
        int column, row;
        const char *up, *left, *right, *down;
    };
    const Case cases[] = {
        {2, 12, "0.5", "", "0.5", ""},   {0, 0, "0.15", "0.15", "", ""}, {1, 26, "", "", "", "1.2"},
        {1, 13, "", "", "", ""},         {0, 3, "", "", "", ""},         {2, 21, "", "", "1.0", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        Tool_Mode = 0;
        const int x = Px(w.Pic_L1, c.column + 0.5f), y = Py(w.Pic_L1, c.row + 0.5f);
        platform::Simulate::Mouse_Down(w.Pic_L1, x, y);
        platform::Simulate::Mouse_Up(w.Pic_L1, x, y);
        EXPECT_EQ(Tool_Mode, Finish_Mode_End_Grade);
        EXPECT_EQ(w.Text上.Text(), c.up);
        EXPECT_EQ(w.Text左.Text(), c.left);
        EXPECT_EQ(w.Text右.Text(), c.right);
        EXPECT_EQ(w.Text下.Text(), c.down);
    }
}

TEST_F(F裏_Test, NestShowsTheIncrementsTheBasePointAndEverySize) {
    Rectangle();
    class F裏& w = Open_Grading();
    w.Text右.Text("0.5");
    w.Text上.Text("0.25");
    w.Pu.Log_Drawing(true);
    Pu_Click_Model(w, 200000, 0);
    const auto& log = w.Pu.Drawing_Log();
    auto texts_at = [&](const std::string& text) {
        std::vector<std::pair<float, float>> at;
        for (const platform::Draw_Record& r : log)
            if (r.kind == platform::Draw_Record::Text && r.text == text) at.emplace_back(r.coords[0], r.coords[1]);
        return at;
    };
    // Both line ends on the graded corner carry the labels: right of it and above it.
    const auto right = texts_at(" .5"), up = texts_at(" .25");
    ASSERT_EQ(right.size(), 2u);
    ASSERT_EQ(up.size(), 2u);
    EXPECT_NEAR(right[0].first, w.Canvas_X_Of(210000), 0.01);
    EXPECT_NEAR(right[0].second, w.Canvas_Y_Of(-6000), 0.01);
    EXPECT_NEAR(up[0].first, w.Canvas_X_Of(190000), 0.01);
    EXPECT_NEAR(up[0].second, w.Canvas_Y_Of(-25000), 0.01);
    int grey = 0, wide_white = 0, base_disc = 0, guides = 0;
    for (const platform::Draw_Record& r : log) {
        if (r.kind == platform::Draw_Record::Line && r.color == Palette_Colour(7)) ++grey;
        if (r.kind == platform::Draw_Record::Line && r.color == Palette_Colour(15) && r.draw_width == 2) ++wide_white;
        if (r.kind == platform::Draw_Record::Circle && r.color == Palette_Colour(13) && r.coords[2] == 5) ++base_disc;
        if (r.kind == platform::Draw_Record::Line && r.color == Palette_Colour(9) && r.draw_style == platform::vbDot) ++guides;
    }
    EXPECT_EQ(grey, 10 * 4);        // every size of the range, every line
    EXPECT_EQ(wide_white, 4);       // the part on top, pen 2 for all sizes
    EXPECT_EQ(base_disc, 1);
    EXPECT_EQ(guides, 2);
}

// With "相似形" on, an open graded line is drawn as its base-size shape scaled onto its graded
// chord; a closed one keeps its graded shape.
TEST_F(F裏_Test, SimilarShapesScaleOpenLinesOntoTheirGradedChord) {
    Layer_Count = 1;
    Put({{0, 0}, {50000, 20000}, {100000, 0}});
    Put({{0, 50000}, {50000, 80000}, {500, 50000}});
    class F裏& w = Open_Grading(50000, 20000);
    w.c相似線.Value(platform::vbChecked);
    // Switched on, the nest is graded and drawn again at once: no graded point, nothing moves.
    EXPECT_NEAR(w.GR_X[5][1][2], 50000, 1);
    const float slot5[2][3][2] = {{{0, 0}, {40000, 0}, {110000, 0}}, {{0, 50000}, {50000, 90000}, {500, 50000}}};
    for (int line = 1; line <= 2; ++line)
        for (int p = 1; p <= 3; ++p) {
            w.GR_X[5][line][p] = slot5[line - 1][p - 1][0];
            w.GR_Y[5][line][p] = slot5[line - 1][p - 1][1];
        }
    w.Disp_GR画面();
    EXPECT_NEAR(w.GR_X[5][1][2], 55000, 1);
    EXPECT_NEAR(w.GR_Y[5][1][2], 22000, 1);
    EXPECT_NEAR(w.GR_X[5][1][3], 110000, 1);
    EXPECT_NEAR(w.GR_Y[5][2][2], 90000, 1);
}

// A slash dragged across a one-line part in the slash state: stored across the part, every size
// spread on the far side of the base point, labelled in the nest, kept by reset and restore.
TEST_F(F裏_Test, SlashDragSpreadsTheFarSideOfEverySize) {
    Layer_Count = 1;
    Put({{0, 0}, {100000, 0}});
    class F裏& w = Open_Grading(50000, 0);
    Tool_Mode = Finish_Mode_Base_Snap;
    Pu_Click_Model(w, 0, 0);
    ASSERT_EQ(w.Base_X, 0);
    // As the grading menu's slash row arms it.
    Menu_State = "Menu出てません";
    Tool_Mode = Finish_Mode_Slash_Grade;
    w.Text左.Text("");
    // A release without a move stores nothing.
    Pu_Press(w, w.Canvas_X_Of(50000), w.Canvas_Y_Of(-5000));
    Pu_Release(w, w.Canvas_X_Of(50000), w.Canvas_Y_Of(-5000));
    EXPECT_EQ(w.Slash_Count, 0);
    EXPECT_EQ(Rubber_On, 0);

    w.Pu.Log_Drawing(true);
    Pu_Press(w, w.Canvas_X_Of(50000), w.Canvas_Y_Of(-5000));
    Pu_Move(w, w.Canvas_X_Of(50400), w.Canvas_Y_Of(2000));   // within 4 degrees of upright
    Pu_Move(w, w.Canvas_X_Of(50400), w.Canvas_Y_Of(6000));
    EXPECT_EQ(Geo_X0, Pt_X1);
    Pu_Release(w, w.Canvas_X_Of(50400), w.Canvas_Y_Of(6000));
    ASSERT_EQ(w.Slash_Count, 1);
    EXPECT_EQ(w.Text左.Text(), "0.25");
    EXPECT_NEAR(w.Slash_X[1][11], 50000, 200);
    EXPECT_EQ(w.Slash_X[1][11], w.Slash_X[1][12]);
    EXPECT_EQ(w.Slash_Y[1][11], -10000);
    EXPECT_EQ(w.Slash_Y[1][12], 10000);
    const std::pair<int, float> ends[] = {{4, 102500}, {5, 105000}, {2, 97500}, {0, 92500}, {3, 100000}};
    for (const auto& [slot, x] : ends) EXPECT_FLOAT_EQ(w.GR_X[slot][1][2], x) << slot;
    bool label = false;
    for (const platform::Draw_Record& r : w.Pu.Drawing_Log())
        label = label || (r.kind == platform::Draw_Record::Text && r.text == " .25" && r.color == Palette_Colour(14));
    EXPECT_TRUE(label);
    EXPECT_TRUE(w.Pu.Unerased_Xor().empty());

    Zoom_Cell(w, 4);
    EXPECT_EQ(w.Slash_Count, 0);
    EXPECT_EQ(w.GR_X[4][1][2], 100000);
    Zoom_Cell(w, 5);
    EXPECT_EQ(w.Slash_Count, 1);
    EXPECT_FLOAT_EQ(w.GR_X[4][1][2], 102500);

    // The 101st slash is refused in the drafting window's guidance box.
    w.Slash_Count = Slash_Capacity;
    Tool_Mode = Finish_Mode_Slash_Grade;
    Pu_Press(w, 100, 100);
    EXPECT_EQ(Rubber_On, 0);
    EXPECT_EQ(Msg_Text, Msg_Table[0]);
    Pu_Release(w, 100, 100);
    EXPECT_EQ(w.Slash_Count, Slash_Capacity);
}

// Every control a user can reach in the grading layout is in the screen map by its member name.
TEST_F(F裏_Test, EveryReachableControlIsInTheScreenMapByName) {
    Rectangle();
    Expect_Every_Control_Named(Open_Grading());
}

}  // namespace
