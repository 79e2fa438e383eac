// The finishing window's own pleat pictures and routines: amounts written as text, what the
// pictures leave out without slash lines or outside the value mode, and the spreads, the search
// and the point-along giving on the graded tables what the pleat window's routines give on its
// data.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/tool_state.h"
#include "core/model/registers.h"
#include "drafting/menus/submenu_fixture.h"
#include "finishing/F裏.h"
#include "pleats/pleat_build.h"
#include "pleats/pleat_data.h"
#include "pleats/pleat_spreads.h"
#include "render/canvas.h"
#include "render/sheet.h"
#include "commands/placing.h"
#include "garment/sub_line_table.h"

namespace {

constexpr int Slot = 3;

class F裏_Pleats_Test : public Submenu_Test {
protected:
    void SetUp() override {
        Submenu_Test::SetUp();
        w = &F裏();
        w->Pu.Log_Drawing(true);
        d = std::make_unique<Pleat_Data>();
    }

    // Line k of both the pleat data and size slot `slot` of the graded tables (and of the working
    // copy, which the start picture draws).
    void Put(int k, std::vector<std::pair<float, float>> pts, int colour, int slot = Slot) {
        const auto n = static_cast<std::int16_t>(pts.size());
        d->Pleat_Npts[k] = w->GR_Npts[k] = Sub_Npts[k] = n;
        for (int p = 1; p <= n; ++p) {
            d->Pleat_X[k][p] = w->GR_X[slot][k][p] = Sub_X[k][p] = pts[p - 1].first;
            d->Pleat_Y[k][p] = w->GR_Y[slot][k][p] = Sub_Y[k][p] = pts[p - 1].second;
        }
        d->Pleat_Attr[k][0] = w->GR_Attr[slot][k][0] = Sub_Attr[k][0] = static_cast<std::int16_t>(colour);
        Sub_Attr[k][3] = 0;
        if (k > d->Pleat_Count) d->Pleat_Count = w->GR_Count = static_cast<std::int16_t>(k);
    }

    // A 40 x 20 cm part cut by the slash line (200000, 0)-(200000, 200000), line 5; its one
    // setting with the amounts given, in both the pleat data and the window's slash columns.
    void Part(float top, float bottom, int slot = Slot) {
        Put(1, {{0, 0}, {200000, 0}}, 15, slot);
        Put(2, {{200000, 0}, {400000, 0}}, 15, slot);
        Put(3, {{400000, 0}, {400000, 200000}}, 15, slot);
        Put(4, {{400000, 200000}, {0, 200000}}, 15, slot);
        Put(5, {{200000, 0}, {200000, 200000}}, Slash_Colour, slot);
        d->Slash_Count = w->Slash_Count = 1;
        d->Slash_List[1] = w->GR_Slash_List[1] = 5;
        d->Slash_Settings[1] = {3, 10000, 150000, top, bottom};
        w->Slash_X[1][0] = 3;
        w->Slash_X[1][1] = 10000;
        w->Slash_X[1][2] = 150000;
        w->Slash_X[1][3] = top;
        w->Slash_Y[1][3] = bottom;
    }

    std::vector<platform::Draw_Record> Drawn(platform::Draw_Record::Kind kind, int colour) const {
        std::vector<platform::Draw_Record> found;
        for (const auto& r : w->Pu.Drawing_Log())
            if (r.kind == kind && r.color == Palette_Colour(colour)) found.push_back(r);
        return found;
    }
    int Count(platform::Draw_Record::Kind kind) const {
        int n = 0;
        for (const auto& r : w->Pu.Drawing_Log()) n += r.kind == kind;
        return n;
    }

    class F裏* w = nullptr;
    std::unique_ptr<Pleat_Data> d;
};

}  // namespace

TEST_F(F裏_Pleats_Test, StartPictureWritesTheAmountsAsText) {
    struct Case {
        float top, bottom;
        const char* top_text;
        const char* bottom_text;
    };
    for (const Case c : {Case{80000, 45000, " 8", " 4.5"}, Case{5000, 0, " .5", " 0"}}) {
        SCOPED_TRACE(c.top_text);
        Part(c.top, c.bottom);
        w->Fin_Size = 7;
        w->Pu.Clear_Drawing_Log();
        w->Disp_プリーツ初期画面();
        EXPECT_EQ(w->Fin_Size, Slot);
        const auto top = Drawn(platform::Draw_Record::Text, 14);
        const auto bottom = Drawn(platform::Draw_Record::Text, 13);
        ASSERT_EQ(top.size(), 1u);
        ASSERT_EQ(bottom.size(), 1u);
        EXPECT_EQ(top[0].text, c.top_text);
        EXPECT_EQ(bottom[0].text, c.bottom_text);
        EXPECT_EQ(Drawn(platform::Draw_Record::Line, 12).size(), 2u);  // as a part line, then as the slash line
    }
    // Without slash lines only the part's lines are drawn.
    w->Slash_Count = 0;
    w->Pu.Clear_Drawing_Log();
    w->Disp_プリーツ初期画面();
    EXPECT_EQ(Count(platform::Draw_Record::Text), 0);
    EXPECT_EQ(Count(platform::Draw_Record::Line), 5);
}

TEST_F(F裏_Pleats_Test, ResultPictureShowsValuesOnlyInTheValueMode) {
    struct Case {
        const char* mode;
        int texts, dots;
    };
    for (const Case c : {Case{"値と点を表示する", 2, 2}, Case{"値と点を表示しない", 0, 0}}) {
        SCOPED_TRACE(c.mode);
        Part(80000, 40000);
        Mode_Name = c.mode;
        w->Pu.Clear_Drawing_Log();
        w->プリーツ_Disp_完成図形();
        EXPECT_EQ(Count(platform::Draw_Record::Text), c.texts);
        const auto dots = Drawn(platform::Draw_Record::Circle, 14);  // type 3's fold line colour
        ASSERT_EQ(static_cast<int>(dots.size()), c.dots);
        if (c.dots) EXPECT_EQ(dots[0].coords[2], 2.0f);
        if (c.texts) EXPECT_EQ(Drawn(platform::Draw_Record::Text, 10)[0].text, " 8");
        EXPECT_EQ(Work_Int, 1);
    }
    // More lines than the graded tables hold: nothing is drawn.
    w->GR_Count = GR_Line_Capacity + 1;
    w->Pu.Clear_Drawing_Log();
    w->プリーツ_Disp_完成図形();
    EXPECT_TRUE(w->Pu.Drawing_Log().empty());
}

// Each spread moves the graded lines of slot 3 exactly as the pleat window's spread moves its
// own lines; the horizontal parallel spread works on the slot the window shows.
TEST_F(F裏_Pleats_Test, SpreadsMatchThePleatWindows) {
    using Window_Spread = void (F裏::*)();
    using Shared_Spread = void (*)(const Pleat_View&);
    struct Case {
        const char* name;
        Window_Spread window;
        Shared_Spread shared;
        int slot;   // the slot the window shows before the call
        int worked; // the slot the spread works on
    };
    const Case cases[] = {
        {"横移動", &F裏::プリーツ_横移動, &::プリーツ_横移動, 6, 6},
        {"縦移動", &F裏::プリーツ_縦移動, &::プリーツ_縦移動, 6, Slot},
        {"横回転", &F裏::プリーツ_横回転, &::プリーツ_横回転, 6, Slot},
        {"縦回転", &F裏::プリーツ_縦回転, &::プリーツ_縦回転, 6, Slot},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Part(40000, 80000, c.worked);
        // The slash line runs along Y for the 横 spreads, along X for the 縦 ones.
        if (std::string(c.name).starts_with("縦")) Put(5, {{0, 100000}, {400000, 100000}}, Slash_Colour, c.worked);
        d->Slash_No = w->GR_Slash_No = 1;
        d->Pleat_Top = w->GR_Top = 40000;
        d->Pleat_Bottom = w->GR_Bottom = 80000;
        d->Pleat_Type = w->Fin_GR_Kind = "拝み";
        w->Fin_Size = static_cast<std::int16_t>(c.slot);
        c.shared(d->View());
        (w->*c.window)();
        EXPECT_EQ(w->Fin_Size, c.worked);
        for (int k = 1; k <= 5; ++k)
            for (int p = 1; p <= d->Pleat_Npts[k]; ++p) {
                SCOPED_TRACE("line " + std::to_string(k) + " point " + std::to_string(p));
                EXPECT_EQ(w->GR_X[c.worked][k][p], d->Pleat_X[k][p]);
                EXPECT_EQ(w->GR_Y[c.worked][k][p], d->Pleat_Y[k][p]);
            }
        bool moved = false;
        for (int k = 1; k <= 4; ++k) moved = moved || d->Pleat_X[k][1] != Sub_X[k][1] || d->Pleat_Y[k][1] != Sub_Y[k][1];
        EXPECT_TRUE(moved);
    }
}

TEST_F(F裏_Pleats_Test, SearchAndPointAlongLeaveTheirResultsInTheWindow) {
    Part(40000, 80000);
    w->Fin_Size = 6;   // the search reads slot 3 whatever slot is shown
    Grip_X = 190000;
    Grip_Y = 50000;
    w->プリーツ線の検索();
    プリーツ線の検索(d->View());
    EXPECT_EQ(w->Fin_Hit_Line, 5);
    EXPECT_EQ(w->Fin_Hit_Line, d->Pleat_Line);
    EXPECT_EQ(w->Pick_X, d->Pleat_Hit_X);
    EXPECT_EQ(w->Pick_Y, d->Pleat_Hit_Y);
    EXPECT_EQ(w->Fin_Size, 6);

    Aux_X[0][1] = 0;
    Aux_Y[0][1] = 0;
    Aux_X[0][2] = 0;
    Aux_Y[0][2] = 100000;
    Dist_Arg = 30000;
    w->DLX線上に点を追加();
    EXPECT_NEAR(w->Pick_X, 0, 0.01);
    EXPECT_NEAR(w->Pick_Y, 30000, 0.01);
}

// The grading start screen under the pleat tool's name, and the zoom of the pleat sub-tool,
// draw the pleat pictures.
TEST_F(F裏_Pleats_Test, PleatNamesOfTheWindowDrawThePleatPictures) {
    Part(80000, 45000);
    w->Fin_Line_Count = 5;
    Mode_Name = "プリーツ";
    w->Pu.Clear_Drawing_Log();
    w->Disp_GR初期画面();
    ASSERT_EQ(Drawn(platform::Draw_Record::Text, 14).size(), 1u);
    EXPECT_EQ(Drawn(platform::Draw_Record::Text, 14)[0].text, " 8");

    Mode_Name = "値と点を表示する";
    w->Fin_Sub_Tool = "プリーツのZoom";
    w->Pu.Clear_Drawing_Log();
    Sub_Scale = 0.002f;
    w->Fin_Org_X = w->Fin_Org_Y = w->Fin_Scr_X = w->Fin_Scr_Y = 0;
    Rubber_On = 0;
    Box_X1 = 0;
    Box_Y1 = 0;
    w->Fin_Drag_Kind = "ズーム";
    w->Pu_MouseUp(1, 0, 300, 300);
    EXPECT_EQ(Drawn(platform::Draw_Record::Text, 10).size(), 1u);
}
