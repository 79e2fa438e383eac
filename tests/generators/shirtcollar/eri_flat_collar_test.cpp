// The shirt collar without stand of the automatic collar window, opened on the 8 and 12 cm
// necklines: its eleven converted lines and their attributes, the front edge's turn, the box
// lower limits, the refused opening width, the shoulder notch, the drawing's outline items left
// alone, and the hand-over placed as one part.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <string>

#include "app/modes.h"
#include "app/tool_state.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "eri_fixture.h"
#include "garment/marks.h"
#include "garment/notch.h"
#include "platform/dialogs.h"

namespace {

using platform::Simulate::Click;

// Opens the window, shows the two-piece frame and drafts the collar without stand.
class Eri_Flat_Collar : public Eri_Window {
protected:
    class Eri& Flat() {
        Open();
        class Eri& w = Eri();
        platform::Simulate::Mouse_Down(w.Pic0, 5, 5 + 712 / 5);  // cell 4
        Click(w.Option2);
        return w;
    }
    // Chooses `text` from the box's list (its Click redrafts).
    static void Choose(platform::ComboBox& box, const std::string& text) {
        for (int i = 0; i < box.ListCount(); ++i)
            if (box.List(i) == text) {
                box.ListIndex(i);
                return;
            }
        FAIL() << "no entry " << text;
    }
    // Redrafts by a choice in the collar-width box, its two first entries by turns.
    static void Redraft(class Eri& w) { w.cハマ上衿BC巾.ListIndex(w.cハマ上衿BC巾.ListIndex() == 0 ? 1 : 0); }
    static double Direction(const class Eri& w, int line) {
        const int n = w.Conv_Npts[line];
        return std::atan2(double(w.Conv_Y[line][n]) - w.Conv_Y[line][1], double(w.Conv_X[line][n]) - w.Conv_X[line][1]);
    }
};

TEST_F(Eri_Flat_Collar, DraftsElevenLinesWithSeamsAndTheShoulderNotch) {
    class Eri& w = Flat();
    EXPECT_EQ(Tool_Name, "角");
    ASSERT_EQ(w.Conv_Count, 11);

    // Front edge from the centre-front neck point, 7 cm long, the collar moved 3 cm up.
    EXPECT_NEAR(w.Conv_X[3][1], 18.5f, 3e-4f);
    EXPECT_NEAR(w.Conv_Y[3][1], -3.0f, 3e-4f);
    EXPECT_NEAR(w.Conv_X[3][2], 19.8868f, 3e-4f);
    EXPECT_NEAR(w.Conv_Y[3][2], -9.8612f, 3e-4f);

    const struct {
        int npts;  // 0: the offset line's own count
        std::int16_t colour, curve, slot4;
    } lines[] = {
        {5, 15, 1, 0}, {5, 15, 1, 0}, {2, 15, 0, 0}, {8, 15, 1, 0}, {2, 15, 0, 0}, {6, 14, 1, 2},
        {5, 14, 1, 2}, {0, 14, 0, 2}, {10, 14, 1, 2}, {0, 14, 0, 2}, {13, 11, 0, 2},
    };
    for (int i = 1; i <= 11; ++i) {
        SCOPED_TRACE(i);
        const auto& want = lines[i - 1];
        const int npts = want.npts ? want.npts : int(std::lround(w.Eri_SA_Npts[1][i - 5]));
        EXPECT_EQ(w.Conv_Npts[i], npts);
        EXPECT_EQ(w.Conv_Attr[i][0], want.colour);
        EXPECT_EQ(w.Conv_Attr[i][3], want.curve);
        EXPECT_EQ(w.Conv_Attr[i][4], want.slot4);
        for (int s : {1, 2, 5, 6}) EXPECT_EQ(w.Conv_Attr[i][s], 0);
        EXPECT_EQ(w.Conv_Name[i], "");
        for (int p = 1; p <= w.Conv_Npts[i]; ++p) {
            EXPECT_TRUE(std::isfinite(w.Conv_X[i][p]) && std::isfinite(w.Conv_Y[i][p])) << p;
            EXPECT_FALSE(w.Conv_X[i][p] == 0 && w.Conv_Y[i][p] == 0) << "point " << p << " read past a line's end";
        }
    }
    // The seam sources: the five lines 3 cm up, curves 1, 2 and 4, 1 cm wide but the centre back.
    ASSERT_EQ(w.Eri_SA_Count[1], 5);
    for (int e = 1; e <= 5; ++e) {
        SCOPED_TRACE(e);
        EXPECT_EQ(w.Eri_SA_Curve[1][e], e == 1 || e == 2 || e == 4 ? 1 : 0);
        EXPECT_EQ(w.Eri_SA_Width[1][e][1], e == 5 ? 0 : 1);
        EXPECT_EQ(w.Eri_SA_Width[1][e][2], e == 5 ? 0 : 1);
        EXPECT_EQ(w.Eri_SA_Src_Y[1][e][1], w.Conv_Y[e][1]);
    }
    EXPECT_EQ(w.Conv_Y[1][1], -3 - 2);  // the neck edge starts at the opening width above 0

    // Joints: neck edges at the shoulder, outer edge into the centre back, which ends at the
    // neck edge's start; the back neck seam leaves the centre back level.
    EXPECT_EQ(w.Conv_X[1][5], w.Conv_X[2][1]);
    EXPECT_EQ(w.Conv_Y[1][5], w.Conv_Y[2][1]);
    EXPECT_EQ(w.Conv_X[4][8], w.Conv_X[5][1]);
    EXPECT_EQ(w.Conv_X[5][2], w.Conv_X[1][1]);
    EXPECT_EQ(w.Conv_Y[5][2], w.Conv_Y[1][1]);
    EXPECT_EQ(w.Conv_Y[6][2], w.Conv_Y[6][1]);
    EXPECT_EQ(w.Conv_Y[6][3], w.Conv_Y[6][1]);
    EXPECT_EQ(w.Conv_Y[4][8], w.Conv_Y[4][5]);  // the outer edge runs level into the centre back

    // The neck edge fitted to no more than the neckline (8 + 12 - 1.5), shown in Text1.
    const std::string text = w.Text1.Text();
    ASSERT_TRUE(text.ends_with("衿廻りの長さ")) << text;
    EXPECT_EQ(text[0], ' ');
    const double fitted = std::stod(text.substr(1));
    EXPECT_LE(fitted, 18.5);
    EXPECT_GT(fitted, 18.45);

    // The notch's ring lies on the neck side of the shoulder point, its stroke on the other.
    const double rx = (w.Conv_X[11][3] + w.Conv_X[11][8]) / 2, ry = (w.Conv_Y[11][3] + w.Conv_Y[11][8]) / 2;
    EXPECT_EQ(w.Conv_X[11][1], w.Conv_X[1][5]);
    EXPECT_GT(ry, w.Conv_Y[11][1]);
    EXPECT_LT(w.Conv_Y[11][2], w.Conv_Y[11][1]);
    EXPECT_NEAR(std::hypot(rx - w.Conv_X[11][1], ry - w.Conv_Y[11][1]), 1.12, 1e-4);
    EXPECT_NEAR(std::hypot(w.Conv_X[11][2] - w.Conv_X[11][1], w.Conv_Y[11][2] - w.Conv_Y[11][1]), 1.5, 1e-4);

    // 実行 hands the lines over in model units; the placing click stores them as one part.
    Click(w.Com_実行2);
    ASSERT_EQ(Sel_Count, 11);
    EXPECT_EQ(Tool_Mode, Mode_Place_Piece);
    EXPECT_NEAR(Piece_X[3][1], 185000, 3);
    EXPECT_NEAR(Piece_Y[3][1], -30000, 3);
    EXPECT_NEAR(Piece_X[3][2], 198868, 3);
    EXPECT_NEAR(Piece_Y[3][2], -98612, 3);
    Snap_On = 0;
    for (int k = 0; k < 4; ++k) gestures->Move(300000, 400000, 0, 0);
    gestures->Click(300000, 400000);
    ASSERT_EQ(Line_Count[1], 13);
    for (int i = 4; i <= 13; ++i) EXPECT_EQ(Line_Group[1][i], Line_Group[1][3]);
}

TEST_F(Eri_Flat_Collar, TheRootAngleTurnsTheFrontEdgeBy141Fortieths) {
    class Eri& w = Flat();
    for (const char* angle : {"80", "90", "110"}) {
        SCOPED_TRACE(angle);
        Choose(w.cハマ付け根角度, angle);
        // From the front neck point toward (B, -O), moved up with the collar.
        const double base = std::atan2(-2.0, 8.0 - 18.5);
        double turned = Direction(w, 3) - base;
        while (turned < 0) turned += 2 * std::numbers::pi;
        EXPECT_NEAR(turned * 180 / std::numbers::pi, std::stod(angle) * 141 / 140, 1e-3);
        EXPECT_NEAR(std::hypot(w.Conv_X[3][2] - w.Conv_X[3][1], w.Conv_Y[3][2] - w.Conv_Y[3][1]), 7, 1e-4);
    }
}

// Values under the boxes' lower limits are written back raised and drafted so.
TEST_F(Eri_Flat_Collar, BoxesBelowTheirLimitsAreRaised) {
    class Eri& w = Flat();
    const struct {
        platform::TextBox Eri::*text;
        platform::ComboBox Eri::*box;
        const char* typed;
        const char* raised;
    } cases[] = {
        {&Eri::Text後衿みつ, nullptr, "6.5", "7"},
        {&Eri::Text前衿みつ, nullptr, "8", "9"},
        {nullptr, &Eri::cハマ付け根角度, "75", "80"},
        {nullptr, &Eri::cハマ衿先角度, "45", "46"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        if (c.text) (w.*c.text).Text(c.typed);
        if (c.box) (w.*c.box).Text(c.typed);
        Redraft(w);
        EXPECT_EQ(c.text ? (w.*c.text).Text() : (w.*c.box).Text(), c.raised);
        EXPECT_EQ(w.Conv_Count, 11);
    }
    // Back 7 and front 9 (7.5 without the extension): the front edge starts at 14.5.
    EXPECT_NEAR(w.Conv_X[3][1], 14.5f, 1e-4f);
}

// An opening width the front neckline cannot reach, one whose neck edge no move of its
// centre-back end fits to the neckline, and the list's last entries, whose neck edge folds back
// (7.5) or whose seam line runs off to stray points (7.0), are refused with the range message;
// the last sound drafting stays, to be shown and handed over.
TEST_F(Eri_Flat_Collar, OpeningWidthsThatBreakTheCollarAreRefused) {
    class Eri& w = Flat();
    Choose(w.cハマ上衿開き巾, "6.0");
    const float x = w.Conv_X[4][2], y = w.Conv_Y[4][2];
    const std::string text1 = w.Text1.Text();
    for (const char* open : {"10.5", "12", "-11", "10.4", "7.0", "7.5"}) {
        SCOPED_TRACE(open);
        platform::Dialog_Script::Clear();
        platform::Dialog_Script::Answer_Message(platform::vbContinue);
        w.cハマ上衿開き巾.Text(open);
        Redraft(w);
        ASSERT_EQ(platform::Dialog_Script::Shown().size(), 1u);
        EXPECT_EQ(platform::Dialog_Script::Shown()[0].prompt,
                  "作図可能な範囲を超えた数値が入力されました。より小さい値を入力してください。");
        EXPECT_EQ(platform::Dialog_Script::Shown()[0].title, "     < 上衿は作図できません >");
        EXPECT_EQ(platform::Dialog_Script::Shown()[0].style, 70);
        EXPECT_EQ(w.Conv_Count, 11);
        EXPECT_EQ(w.Conv_X[4][2], x);
        EXPECT_EQ(w.Conv_Y[4][2], y);
        EXPECT_EQ(w.Text1.Text(), text1);
        // The box shows a value the kept drafting does not have: 実行 drafts from the boxes,
        // is refused again and hands nothing over.
        platform::Dialog_Script::Clear();
        platform::Dialog_Script::Answer_Message(platform::vbContinue);
        Click(w.Com_実行2);
        EXPECT_EQ(platform::Dialog_Script::Shown().size(), 1u);
        EXPECT_TRUE(w.Visible());
        EXPECT_EQ(w.Conv_X[4][2], x);
    }
    platform::Dialog_Script::Clear();
    Choose(w.cハマ上衿開き巾, "5.5");
    EXPECT_TRUE(platform::Dialog_Script::Shown().empty());
    EXPECT_NE(w.Conv_X[4][2], x);
}

// The seam offsets come from the drafting's own item list: the drawing's outline items, their
// count and attributes and the layers in use stay; the stand's tip shape survives the notch.
TEST_F(Eri_Flat_Collar, LeavesTheDrawingsOutlineItemsAndTheTipShapeAlone) {
    Open();
    class Eri& w = Eri();
    Item_Count[1] = 4;
    for (int e = 1; e <= 4; ++e) {
        Item_Npts[1][e] = 2;
        Item_X[1][e][1] = float(e), Item_Y[1][e][2] = float(-e);
        for (int s = 0; s < 4; ++s) Item_Attr[1][e][s] = std::int16_t(e + s);
    }
    const std::int16_t layers = Layer_Count;
    std::int16_t counts[Layer_Capacity];
    std::memcpy(counts, Item_Count, sizeof counts);
    static std::int16_t attr[Layer_Capacity][Item_Capacity + 1][4];
    static float xs[Layer_Capacity][Item_Capacity + 1][Point_Capacity + 1];
    std::memcpy(attr, Item_Attr, sizeof attr);
    std::memcpy(xs, Item_X, sizeof xs);
    Tool_Name = "面取り";
    platform::Simulate::Mouse_Down(w.Pic0, 5, 5 + 712 / 5);
    Click(w.Option2);
    ASSERT_EQ(w.Conv_Count, 11);
    EXPECT_EQ(Tool_Name, "面取り");
    EXPECT_EQ(Layer_Count, layers);
    EXPECT_EQ(std::memcmp(counts, Item_Count, sizeof counts), 0);
    EXPECT_EQ(std::memcmp(attr, Item_Attr, sizeof attr), 0);
    EXPECT_EQ(std::memcmp(xs, Item_X, sizeof xs), 0);
}

// The 15 mm notch on a line along X: across it, its ring on the side of the reference point.
TEST_F(Eri_Flat_Collar, TheNotchStandsAcrossTheLineWithItsRingOnTheReferenceSide) {
    Open();
    class Eri& w = Eri();
    const float x = 5, y = -2;
    for (int k = 1; k <= 3; ++k) Off_X[0][k] = x + float(k - 2), Off_Y[0][k] = y;
    Off_Count[0] = 3;
    Cur_Point = 2;
    Mouse_X = x;
    Mouse_Y = y + 1;
    Notch_Make();
    Tool_Name = "合印_15mm";
    w.Auto_ノッチ作成();
    ASSERT_EQ(Mark_Npts, 13);
    EXPECT_NEAR(Ctrl_X[1], x, 1e-5f);
    EXPECT_NEAR(Ctrl_Y[1], y, 1e-5f);
    EXPECT_NEAR(Ctrl_X[2], x, 1e-5f);
    EXPECT_NEAR(Ctrl_Y[2], y - 1.5f, 1e-5f);
    EXPECT_NEAR((Ctrl_X[3] + Ctrl_X[8]) / 2, x, 1e-5f);
    EXPECT_NEAR((Ctrl_Y[3] + Ctrl_Y[8]) / 2, y + 1.12f, 1e-5f);
    EXPECT_EQ(Ctrl_X[13], Ctrl_X[3]);
    EXPECT_EQ(Ctrl_Y[13], Ctrl_Y[3]);
}

}  // namespace
