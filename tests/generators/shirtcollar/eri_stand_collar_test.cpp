// The two-piece shirt collar with stand of the automatic collar window, opened on necklines of
// 8 and 12 cm: the lines of the three tip shapes, the stand's construction, the collar fall's
// range error, length fit and outer edge, adjustments that leave a corner without length, and
// the collar handed over, placed as one part and undone.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "commands/placing.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "core/model/unique_id.h"
#include "eri_fixture.h"
#include "platform/dialogs.h"

namespace {

constexpr double Degrees = 57.29577951308232;
const char* const Limit_Title = "     <  >";
const char* const Limit_Text = "< 調整の限界点を超えました。調整を戻してください。>";
const char* const Range_Title = "     < 上衿は作図できません >";
const char* const Range_Text = "作図可能な範囲を超えた数値が入力されました。より小さい値を入力してください。";

struct P {
    float x, y;
};

class Eri_Stand : public Eri_Window {
protected:
    // The window opened from the drafting window and menu cell 4 chosen.
    class Eri& Drafted() {
        Open();
        class Eri& w = Eri();
        platform::Simulate::Mouse_Down(w.Pic0, 5, 5 + 712 / 5);
        return w;
    }
    // Redrafts with the tip shape cell (1 square, 2 round, 3 chamfered) and the stand width.
    static void Draft(class Eri& w, int tip_cell, const char* stand) {
        w.c台衿BC巾.Text(stand);
        w.Pic_台衿先形状_MouseDown(1, 0, tip_cell - 0.5f, 0.5f);
        w.Pic_台衿先形状_MouseUp(1, 0, tip_cell - 0.5f, 0.5f);
    }
    static P Pt(const class Eri& w, int line, int point) { return {w.Conv_X[line][point], w.Conv_Y[line][point]}; }
    static P Last(const class Eri& w, int line) { return Pt(w, line, w.Conv_Npts[line]); }
    static float Length(P a, P b) { return std::hypot(b.x - a.x, b.y - a.y); }
    static double Direction(P a, P b) { return std::atan2(b.y - a.y, b.x - a.x) * Degrees; }
    // The length of the window's spline through the given points.
    static float Spline_Length(class Eri& w, const std::vector<P>& pts) {
        for (std::size_t i = 0; i < pts.size(); ++i) Ctrl_X[i] = pts[i].x, Ctrl_Y[i] = pts[i].y;
        Ctrl_Count = static_cast<std::int16_t>(pts.size() - 1);
        Curve_Len_Req = 1;
        w.Splin_Eri();
        Curve_Len_Req = 0;
        return static_cast<float>(Len_Result);
    }
    static std::vector<P> Points(const class Eri& w, int line) {
        std::vector<P> pts;
        for (int p = 1; p <= w.Conv_Npts[line]; ++p) pts.push_back(Pt(w, line, p));
        return pts;
    }
    static void Expect_Near(P got, P want, float tolerance = 1e-4f) {
        EXPECT_NEAR(got.x, want.x, tolerance);
        EXPECT_NEAR(got.y, want.y, tolerance);
    }
};

TEST_F(Eri_Stand, TheDesignTextsDraftTheSquareTippedStandAndItsCollarFall) {
    class Eri& w = Drafted();
    ASSERT_EQ(w.Conv_Count, 11);
    EXPECT_EQ(Sel_Count, 11);
    EXPECT_EQ(Div_Count, 10);
    EXPECT_EQ(Curve_Len_Req, 0);
    EXPECT_EQ(w.Guide_Count, 5);
    // Every line: group of this drafting, no name, only colour and curve flag set; the piece
    // buffer holds the same points in centimetres.
    ASSERT_EQ(Group_Id.size(), 7u);
    EXPECT_EQ(Group_Id.substr(5), "01");
    for (int i = 1; i <= 11; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(w.Conv_Name[i], "");
        EXPECT_FLOAT_EQ(Piece_Group[i], Group_Value);
        EXPECT_EQ(w.Conv_Attr[i][0], i == 3 ? 8 : 15);
        for (int s : {1, 2, 4, 5, 6}) EXPECT_EQ(w.Conv_Attr[i][s], 0);
        EXPECT_EQ(w.Conv_Attr[i][3], (i == 1 || i == 2 || i == 6 || i == 8 || i == 10) ? 1 : 0);
        EXPECT_EQ(Aux_Count[i], w.Conv_Npts[i]);
        EXPECT_FLOAT_EQ(Piece_X[i][Aux_Count[i]], Last(w, i).x);
    }
    // Back neckline 8 cm long to B, where the front neckline starts.
    EXPECT_NEAR(Spline_Length(w, Points(w, 1)), 8, 1e-3);
    Expect_Near(Pt(w, 2, 1), Last(w, 1), 0);
    // Centre-front line C -> R: 0.92 x 3 at -100 degrees, C 1.5 before F on X.
    const P C = Pt(w, 3, 1), R = Last(w, 3), F = Last(w, 2);
    EXPECT_NEAR(C.x, F.x - 1.5f, 1e-3);
    Expect_Near(Pt(w, 2, 5), C, 0);
    EXPECT_NEAR(Length(C, R), 2.76, 1e-4);
    EXPECT_NEAR(Direction(C, R), -100, 1e-3);
    // F -> E: 0.85 x 3 at -100 degrees; E -> R closes the extension.
    Expect_Near(Pt(w, 4, 1), F, 0);
    const P E = Last(w, 4);
    EXPECT_NEAR(Length(F, E), 2.55, 1e-4);
    EXPECT_NEAR(Direction(F, E), -100, 1e-3);
    Expect_Near(Pt(w, 5, 1), E, 0);
    Expect_Near(Last(w, 5), R, 0);
    Expect_Near({w.Ext_Top_X, w.Ext_Top_Y}, E, 0);
    Expect_Near({w.Body_Front_X, w.Body_Front_Y}, R, 0);
    // Top edge R -> (0, -3), its length in Text1 until the collar fall replaces it; centre back.
    Expect_Near(Pt(w, 6, 1), R, 1e-6f);
    Expect_Near(Last(w, 6), {0, -3}, 1e-6f);
    EXPECT_NEAR(Spline_Length(w, Points(w, 6)), w.Stand_Top_Len, 1e-4);
    Expect_Near(Pt(w, 7, 1), {0, -3}, 0);
    Expect_Near(Last(w, 7), {0, 0}, 0);
    // Collar fall: neck edge N0 .. R, front edge 7 long from R, outer edge from its end to
    // 4 above N0, centre back 4.
    const P N0 = Pt(w, 8, 1);
    Expect_Near(Last(w, 8), R, 0);
    Expect_Near(Pt(w, 9, 1), R, 1e-5f);
    EXPECT_NEAR(Length(Pt(w, 9, 1), Last(w, 9)), 7, 1e-4);
    Expect_Near(Pt(w, 10, 1), Last(w, 9), 0);
    Expect_Near(Last(w, 10), {N0.x, N0.y - 4}, 1e-6f);
    Expect_Near(Pt(w, 11, 1), {N0.x, N0.y - 4}, 1e-6f);
    Expect_Near(Last(w, 11), N0, 0);
    const std::string text = w.Text1.Text();
    ASSERT_TRUE(text.ends_with("上衿")) << text;
    EXPECT_EQ(text[0], ' ');
    EXPECT_NEAR(std::stod(text.substr(1)), w.Stand_Top_Len, 0.02);
}

TEST_F(Eri_Stand, EachDraftingIsOnePartOfANewGroup) {
    class Eri& w = Drafted();
    // Two clock readings apart, whatever the speed of the machine.
    const std::function<std::int64_t()> clock = Unique_Id_Clock();
    Unique_Id_Clock() = [] { return std::int64_t{7919}; };
    w.実行_台衿();
    const float first = Group_Value;
    Unique_Id_Clock() = [] { return std::int64_t{2 * 7919}; };
    std::vector<P> lines;
    for (int i = 1; i <= w.Conv_Count; ++i) lines.push_back(Last(w, i));
    w.実行_台衿();
    EXPECT_NE(Group_Value, first);
    for (int i = 1; i <= w.Conv_Count; ++i) {
        Expect_Near(Last(w, i), lines[i - 1], 0);
        EXPECT_FLOAT_EQ(Piece_Group[i], Group_Value);
    }
    Unique_Id_Clock() = clock;
}

TEST_F(Eri_Stand, TipShapesAndStandWidthsGiveTheirLinesAndCornerArrows) {
    class Eri& w = Drafted();
    const struct {
        int cell;
        const char* stand;
        const char* shape;
        int lines, guides;
        bool corner_arrows;
    } cases[] = {
        {3, "3", "面取り", 12, 7, true},  {2, "3.6", "丸", 12, 7, true}, {2, "4", "丸", 12, 7, true},
        {2, "3.5", "丸", 10, 5, false},   {2, "3", "丸", 10, 5, false},  {1, "3.5", "角", 11, 5, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.shape) + " " + c.stand);
        Draft(w, c.cell, c.stand);
        EXPECT_EQ(Tool_Name, c.shape);
        ASSERT_EQ(w.Conv_Count, c.lines);
        EXPECT_EQ(w.Guide_Count, c.guides);
        for (platform::Image* image : {&w.Img_持ち出し角Up, &w.Img_持ち出し角Down, &w.Img_持ち出し角Left,
                                       &w.Img_持ち出し角Right, &w.Img_カーブ始点Up, &w.Img_カーブ始点Down,
                                       &w.Img_カーブ終点Left, &w.Img_カーブ終点Right})
            EXPECT_EQ(image->Visible(), c.corner_arrows);
        const P F = Last(w, 2), R = Last(w, 3);
        const float sw = std::stof(c.stand);
        Expect_Near(Pt(w, 7 + c.lines - 11, 1), {0, -sw}, 0);  // the stand's centre back

        if (c.lines == 10) {
            // One rounded front from F to R.
            EXPECT_EQ(w.Conv_Npts[4], 6);
            Expect_Near(Pt(w, 4, 1), F, 0);
            Expect_Near(Last(w, 4), R, 1e-5f);
            EXPECT_EQ(w.Conv_Attr[4][3], 1);
        } else if (c.lines == 12) {
            // F -> S1 on F-E, S2 -> R on E-R, the corner S1 -> S2 straight or in eight points.
            const P E{w.Ext_Top_X, w.Ext_Top_Y}, S1 = Last(w, 4), S2 = Pt(w, 5, 1);
            Expect_Near(Pt(w, 4, 1), F, 0);
            Expect_Near(Last(w, 5), R, 0);
            const float corner = 0.666f * (E.x - R.x);
            EXPECT_NEAR(Length(S1, E), corner, 1e-4);
            EXPECT_NEAR(Length(E, S2), corner, 1e-4);
            EXPECT_NEAR(Length(F, S1) + Length(S1, E), Length(F, E), 1e-4);
            EXPECT_NEAR(Length(E, S2) + Length(S2, R), Length(E, R), 1e-4);
            Expect_Near(Pt(w, 6, 1), S1, 0);
            Expect_Near(Last(w, 6), S2, 1e-6f);
            EXPECT_EQ(w.Conv_Npts[6], c.shape == std::string("丸") ? 8 : 2);
        }
    }
}

TEST_F(Eri_Stand, TheTopEdgeEndsAtRAndTheCentreBackWhateverItsCurve) {
    class Eri& w = Drafted();
    for (float curve : {-0.4f, 0.0f, 0.35f}) {
        SCOPED_TRACE(curve);
        w.Stand_Top_Curve = curve;
        w.実行_台衿();
        Expect_Near(Pt(w, 6, 1), Last(w, 3), 1e-6f);
        Expect_Near(Last(w, 6), {0, -3}, 1e-6f);
    }
}

TEST_F(Eri_Stand, TheCollarFallNeedsItsRiseBelowTheReachBehindTheShoulder) {
    class Eri& w = Drafted();
    const float reach = w.Body_Front_X - w.Neck_Back_Cm;
    const struct {
        float open;
        bool error;
    } cases[] = {{reach, true}, {reach + 0.5f, true}, {reach - 2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.open);
        char text[32];
        std::snprintf(text, sizeof text, "%.9g", c.open);
        w.c上衿開き巾.Text(text);
        platform::Dialog_Script::Clear();
        if (c.error) platform::Dialog_Script::Answer_Message(platform::vbCancel);
        w.実行_台衿();
        ASSERT_TRUE(platform::Dialog_Script::Empty());
        ASSERT_EQ(platform::Dialog_Script::Shown().size(), c.error ? 1u : 0u);
        EXPECT_EQ(w.Conv_Count, c.error ? 7 : 11);
        EXPECT_EQ(w.Guide_Count, c.error ? 0 : 5);
        EXPECT_EQ(w.Text1.Text().ends_with("上衿"), !c.error);
        if (!c.error) continue;
        const platform::Shown_Dialog& d = platform::Dialog_Script::Shown()[0];
        EXPECT_EQ(d.prompt, Range_Text);
        EXPECT_EQ(d.title, Range_Title);
        EXPECT_EQ(d.style, 70);
        EXPECT_NEAR(std::stof(w.Text1.Text()), w.Stand_Top_Len, 1e-4);
    }
}

TEST_F(Eri_Stand, TheNeckEdgeRisesByItsFactorAndIsFittedToTheStandTop) {
    class Eri& w = Drafted();
    const struct {
        const char* stand;
        float top_curve;
        float k;
        bool moved_back;  // the first curve was too short: N0 moved toward the centre back
    } cases[] = {{"3", 0, 0.055f, false}, {"3.1", 0, 0.14f, false}, {"3", 1.0f, 0.055f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.stand) + " " + std::to_string(c.top_curve));
        w.c台衿BC巾.Text(c.stand);
        w.Stand_Top_Curve = c.top_curve;
        w.実行_台衿();
        ASSERT_EQ(w.Conv_Count, 11);
        const std::vector<P> neck = Points(w, 8);
        const P N0 = neck[0], N1 = neck[1], N2 = neck[3], R = neck[4];
        EXPECT_NEAR(N1.y - N0.y, c.k * std::stof(c.stand), 1e-5);
        EXPECT_EQ(N0.x < 0, c.moved_back);
        EXPECT_NEAR(N0.x * 100, std::round(N0.x * 100), 1e-3);
        // The fit stopped at the first move that reached the stand's top length.
        const float fitted = Spline_Length(w, {N0, N1, N2, R});
        const float one_less = Spline_Length(w, {{N0.x + (c.moved_back ? 0.01f : -0.01f), N0.y}, N1, N2, R});
        if (c.moved_back) {
            EXPECT_GE(fitted, w.Stand_Top_Len);
            EXPECT_LT(one_less, w.Stand_Top_Len);
        } else {
            EXPECT_LE(fitted, w.Stand_Top_Len);
            EXPECT_GT(one_less, w.Stand_Top_Len);
        }
        EXPECT_EQ(w.Text1.Text(), " " + [&] {
            char t[32];
            std::snprintf(t, sizeof t, "%.7g", fitted);
            return std::string(t);
        }() + "上衿");
    }
}

// A neck edge that no move of its first point fits to the stand's top (it would run 50 cm out
// and fold back) is refused with the range message; the last drafting stays.
TEST_F(Eri_Stand, AFitThatCannotReachTheStandTopIsRefused) {
    class Eri& w = Drafted();
    const float x = w.Conv_X[8][1];
    const std::string text1 = w.Text1.Text();
    w.Stand_Top_Curve = 200;  // a top edge far longer than any neck edge 50 cm can give
    platform::Dialog_Script::Clear();
    platform::Dialog_Script::Answer_Message(platform::vbContinue);
    w.実行_台衿();
    ASSERT_EQ(platform::Dialog_Script::Shown().size(), 1u);
    EXPECT_EQ(platform::Dialog_Script::Shown()[0].prompt, Range_Text);
    EXPECT_EQ(platform::Dialog_Script::Shown()[0].title, Range_Title);
    ASSERT_EQ(w.Conv_Count, 11);
    EXPECT_EQ(w.Conv_X[8][1], x);
    EXPECT_EQ(w.Text1.Text(), text1);
}

// An outer-edge point that cannot be found would throw the outer edge to the origin across the
// neck edge: the adjuster-limit message, and the last drafting stays.
TEST_F(Eri_Stand, AnOuterEdgePointThatCannotBeFoundIsReportedAndTheLastDraftingStays) {
    class Eri& w = Drafted();
    const P outer = Pt(w, 10, 5);
    w.C1_EdgePt3_DY = INFINITY;
    platform::Dialog_Script::Clear();
    platform::Dialog_Script::Answer_Message(platform::vbContinue);
    w.実行_台衿();
    ASSERT_EQ(platform::Dialog_Script::Shown().size(), 1u);
    const platform::Shown_Dialog& d = platform::Dialog_Script::Shown()[0];
    EXPECT_EQ(d.prompt, Limit_Text);
    EXPECT_EQ(d.title, Limit_Title);
    EXPECT_EQ(d.style, 70);
    ASSERT_EQ(w.Conv_Count, 11);
    Expect_Near(Pt(w, 10, 5), outer, 0);
}

// An adjustment that leaves a leg of the corner without length is refused: the message, and
// the last drafting stays on the canvas and in the converted collar.
TEST_F(Eri_Stand, AnAdjustmentThatFoldsACornerKeepsTheLastDrafting) {
    class Eri& w = Drafted();
    const struct {
        int cell;
        const char* stand;
        float sw;
    } cases[] = {{3, "3", 3.0f}, {2, "4", 4.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stand);
        w.Ext_Rise = 0;
        Draft(w, c.cell, c.stand);
        const int count = w.Conv_Count;
        std::vector<std::vector<P>> before;
        for (int i = 1; i <= count; ++i) before.push_back(Points(w, i));
        const std::string text1 = w.Text1.Text();
        const int guides = w.Guide_Count, selected = Sel_Count;
        const float r_x = w.Body_Front_X, e_x = w.Ext_Top_X, top = w.Stand_Top_Len;

        w.Ext_Rise = -(0.85f * c.sw);  // E falls on F
        platform::Dialog_Script::Clear();
        platform::Dialog_Script::Answer_Message(platform::vbContinue);
        w.実行_台衿();
        ASSERT_EQ(platform::Dialog_Script::Shown().size(), 1u);
        EXPECT_EQ(platform::Dialog_Script::Shown()[0].prompt, Limit_Text);
        EXPECT_EQ(platform::Dialog_Script::Shown()[0].title, Limit_Title);
        ASSERT_EQ(w.Conv_Count, count);
        for (int i = 1; i <= count; ++i) {
            const std::vector<P> now = Points(w, i);
            ASSERT_EQ(now.size(), before[i - 1].size());
            for (std::size_t p = 0; p < now.size(); ++p) Expect_Near(now[p], before[i - 1][p], 0);
        }
        EXPECT_EQ(w.Text1.Text(), text1);
        EXPECT_EQ(w.Guide_Count, guides);
        EXPECT_EQ(Sel_Count, selected);
        EXPECT_EQ(w.Body_Front_X, r_x);
        EXPECT_EQ(w.Ext_Top_X, e_x);
        EXPECT_EQ(w.Stand_Top_Len, top);
        EXPECT_EQ(Curve_Len_Req, 0);
    }
}

// Arrow presses in any number and order never put a NaN or an infinity into the converted
// collar or the piece buffer.
TEST_F(Eri_Stand, RandomAdjustmentsNeverLeaveNonFiniteValues) {
    class Eri& w = Drafted();
    struct Knob {
        float Eri::*value;
        float step;
    };
    const Knob knobs[] = {
        {&Eri::Root_Rise, 0.1f},        {&Eri::Root_Tilt, 1},           {&Eri::Stand_Top_Curve, 0.05f},
        {&Eri::Stand_Tip_Rise, 0.05f},  {&Eri::Ext_Rise, 0.1f},         {&Eri::Ext_Tilt, 1},
        {&Eri::Corner_Start_Adj, 0.1f}, {&Eri::Corner_End_Adj, 0.1f},   {&Eri::C1_EdgePt1_DY, 0.05f},
        {&Eri::C1_EdgePt2_DY, 0.05f},   {&Eri::C1_EdgePt3_DY, 0.01f},   {&Eri::C1_NeckPt1_DY, 0.05f},
        {&Eri::C1_NeckPt2_DY, 0.5f},
    };
    const char* const stands[] = {"3", "3.5", "4"};
    std::mt19937 random(72);
    int refused = 0;
    for (int round = 0; round < 400; ++round) {
        const Knob& k = knobs[random() % std::size(knobs)];
        w.*k.value += k.step * static_cast<float>(static_cast<int>(random() % 61) - 30);
        w.c台衿BC巾.Text(stands[random() % 3]);
        Tool_Name = (const char* const[]){"角", "丸", "面取り"}[random() % 3];
        platform::Dialog_Script::Clear();
        for (int m = 0; m < 3; ++m) platform::Dialog_Script::Answer_Message(platform::vbContinue);
        w.実行_台衿();
        for (const platform::Shown_Dialog& d : platform::Dialog_Script::Shown()) refused += d.prompt == Limit_Text;
        for (int i = 0; i <= w.Conv_Lines; ++i)
            for (int p = 0; p <= w.Conv_Points; ++p)
                ASSERT_TRUE(std::isfinite(w.Conv_X[i][p]) && std::isfinite(w.Conv_Y[i][p])) << round << " " << i;
        for (int i = 0; i <= w.Conv_Lines; ++i)
            for (int p = 0; p <= Point_Capacity; ++p)
                ASSERT_TRUE(std::isfinite(Piece_X[i][p]) && std::isfinite(Piece_Y[i][p])) << round << " " << i;
    }
    platform::Dialog_Script::Clear();
    EXPECT_GT(refused, 0);  // some presses went past a limit
}

TEST_F(Eri_Stand, TheChamferedCollarIsHandedOverPlacedAsOnePartAndUndone) {
    class Eri& w = Drafted();
    ASSERT_EQ(w.Conv_Count, 11);
    platform::Simulate::Mouse_Down(w.Pic_台衿先形状, 42, 10);
    platform::Simulate::Mouse_Up(w.Pic_台衿先形状, 42, 10);
    EXPECT_EQ(Tool_Name, "面取り");
    ASSERT_EQ(w.Conv_Count, 12);
    // Back from "台衿なし", "台衿つき" redrafts with the shape kept.
    platform::Simulate::Click(w.Option2);
    Group_Value = 0;
    platform::Simulate::Click(w.Option1);
    EXPECT_NE(Group_Value, 0);
    EXPECT_EQ(Tool_Name, "面取り");
    ASSERT_EQ(w.Conv_Count, 12);

    platform::Simulate::Click(w.Com_実行2);
    EXPECT_FALSE(w.Visible());
    EXPECT_EQ(Tool_Mode, Mode_Place_Piece);
    EXPECT_EQ(Sel_Count, 12);
    Snap_On = 0;
    const float mx = 300000, my = 400000;
    for (int k = 0; k < 4; ++k) gestures->Move(mx, my, 0, 0);
    gestures->Click(mx, my);
    ASSERT_EQ(Line_Count[1], 14);
    std::set<float> groups;
    for (int k = 3; k <= 14; ++k) groups.insert(Line_Group[1][k]);
    ASSERT_EQ(groups.size(), 1u);
    const long group = static_cast<long>(*groups.begin());
    EXPECT_EQ(std::to_string(group).size(), 7u);
    EXPECT_EQ(group % 100, 1);
    // The centre-back line of the stand, (0, -3) -> (0, 0) cm, lands moved with the grip point.
    Expect_Points(10, {{mx - 80000, -30000 + my - 20000}, {mx - 80000, my - 20000}}, 2);
    Undo_Back();
    EXPECT_EQ(Line_Count[1], 2);
}

}  // namespace
