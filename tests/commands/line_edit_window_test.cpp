// The line-table primitives that paint the drafting canvas, run with the drafting window shown
// and its canvas logging what it draws: a clicked vector text taken off before its line is
// deleted, and the output frame gathering with and without lines inside.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "app/app_dir_fixture.h"
#include "app/menus.h"
#include "app/messages.h"
#include "app/modes.h"
#include "app/run_state.h"
#include "app/tool_state.h"
#include "commands/line_edit.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "core/model/undo.h"
#include "drafting/Form2.h"
#include "output/F印刷.h"
#include "platform/platform.h"
#include "platform/system.h"
#include "render/canvas.h"

namespace {

// A corner far from zero, so a mix-up of model and canvas coordinates shows: with the offsets set
// below, canvas (0, 0) stands for this point.
constexpr float X0 = 100000, Y0 = 200000;

class Line_Edit_Window : public App_Dir_Test {
protected:
    // The log is switched on and emptied last, so whatever showing the window paints stays out of
    // what the tests read.
    void SetUp() override {
        App_Dir_Test::SetUp();
        Msg_Table_Build();
        Menu_Rows_Build();
        Lattice_Build();
        f = &Form2();
        f->Show();
        Layer_Count = 1;
        // A model point lands on the canvas at (model + offset) * scale, so X0 + 1000 is drawn at
        // 500. Drawn() undoes this with the same registers, so they must not change between
        // drawing and reading.
        View_Scale = 0.5f;
        View_OffX = -X0;
        View_OffY = -Y0;
        f->pic9.Log_Drawing(true);
        f->pic9.Clear_Drawing_Log();
    }
    // The forms go first and their pending events run before the base fixture tears down its own
    // state.
    void TearDown() override {
        platform::Forms::Unload_All();
        platform::DoEvents();
        App_Dir_Test::TearDown();
    }

    // Appends a line to layer 1 and returns its index. Lines and points count from 1, so pts[0]
    // goes to point 1.
    static int Add_Line(std::vector<std::pair<float, float>> pts, int colour, int kind = 0) {
        const int line = ++Line_Count[1];
        Line_Npts[1][line] = static_cast<std::int16_t>(pts.size());
        for (std::size_t i = 0; i < pts.size(); ++i) {
            Line_X[1][line][i + 1] = pts[i].first;
            Line_Y[1][line][i + 1] = pts[i].second;
        }
        // Clears the whole slot first, so attributes not set below are 0 whatever the slot held
        // before.
        for (auto& slot : Line_Attr[1][line]) slot = 0;
        Line_Attr[1][line][0] = static_cast<std::int16_t>(colour);
        Line_Attr[1][line][2] = static_cast<std::int16_t>(kind);
        Line_Attr[1][line][4] = 2;
        Line_Attr[1][line][5] = 1;
        Line_Name[1][line] = std::string(Line_Name_Width, ' ');
        return line;
    }
    // Takes two opposite corners and repeats the first point at the end, so five points give four
    // closed edges.
    static int Frame(float x1, float y1, float x3, float y3) {
        return Add_Line({{x1, y1}, {x3, y1}, {x3, y3}, {x1, y3}, {x1, y1}}, 14);
    }

    struct Seg {
        float x1, y1, x2, y2;
        long colour;
    };
    // The segments drawn on the canvas, in model units.
    std::vector<Seg> Drawn() const {
        std::vector<Seg> out;
        for (const auto& r : f->pic9.Drawing_Log()) {
            // Records of other kinds, and lines with fewer than four coordinates, cannot be read
            // as a segment.
            if (r.kind != platform::Draw_Record::Line || r.coords.size() < 4) continue;
            out.push_back({r.coords[0] / View_Scale - View_OffX, r.coords[1] / View_Scale - View_OffY,
                           r.coords[2] / View_Scale - View_OffX, r.coords[3] / View_Scale - View_OffY, r.color});
        }
        return out;
    }

    // The word class is needed because the function Form2() hides the type's name. The pointer
    // does not own the window; SetUp takes it afresh for each test.
    class Form2* f = nullptr;
};

// The text is drawn in the background colour (its default glyph has a diagonal stroke) before
// the stamp's box, the line itself, is erased; then the line is gone and one snapshot taken.
TEST_F(Line_Edit_Window, DeletingAVectorTextTakesTheTextOffBeforeTheLine) {
    Add_Line({{X0, Y0 + 5000}, {X0 + 1000, Y0 + 5000}}, 15);
    const int text = Add_Line({{X0, Y0}, {X0 + 20000, Y0}, {X0 + 20000, Y0 + 2000}, {X0, Y0 + 2000}, {X0, Y0}}, 15, 98);
    Line_Name[1][text] = "AB";
    Cur_Layer = 1;
    Cur_Line = static_cast<std::int16_t>(text);
    Line_Delete_Single();

    const std::vector<Seg> drawn = Drawn();
    // Both coordinates must change by more than a unit, which rules out the box's axis-parallel
    // edges and leaves a slanted glyph stroke.
    const auto diagonal = std::find_if(drawn.begin(), drawn.end(), [](const Seg& s) {
        return s.colour == Palette_Colour(0) && std::fabs(s.x1 - s.x2) > 1 && std::fabs(s.y1 - s.y2) > 1;
    });
    // Looks for the edge along Y0, 20000 units long; the 19000 limit keeps short glyph strokes
    // out.
    const auto box_edge = std::find_if(drawn.begin(), drawn.end(), [](const Seg& s) {
        return std::fabs(s.y1 - Y0) < 1 && std::fabs(s.y2 - Y0) < 1 && std::fabs(s.x2 - s.x1) > 19000;
    });
    ASSERT_NE(diagonal, drawn.end());
    ASSERT_NE(box_edge, drawn.end());
    // Both searches return the first match, so their distances from the start give the drawing
    // order.
    EXPECT_LT(diagonal - drawn.begin(), box_edge - drawn.begin());
    EXPECT_EQ(box_edge->colour, Palette_Colour(0));
    EXPECT_EQ(Line_Count[1], 1);
    // Kind 0 shows that the plain line is the one left, not the text of kind 98.
    EXPECT_EQ(Line_Attr[1][1][2], 0);
    // With slot 120 still empty, position 121 means one snapshot and no second.
    EXPECT_EQ(Undo_Pos, 121);
    EXPECT_FALSE(Undo_Slot_Filled(120));
}

TEST_F(Line_Edit_Window, OutputFrameShowsTheFrameAndTheGatheredLinesForTheCutter) {
    // Ends on the frame's corner but starts far outside it, so it must not be gathered.
    Add_Line({{0, 0}, {X0, Y0}}, 15);
    const int inner = Add_Line({{X0 + 100, Y0 + 100}, {X0 + 999, Y0 + 900}}, 5);
    const int frame = Frame(X0, Y0, X0 + 1000, Y0 + 1000);
    Cur_Layer = 1;
    Cur_Line = static_cast<std::int16_t>(frame);
    Tool_Mode = Mode_Plot_Centronics;
    Select_Lines_In_Rect();

    ASSERT_EQ(Gather_Count, 1);
    EXPECT_EQ(Sel_List[1], inner);
    ASSERT_TRUE(platform::Forms::Loaded<class F印刷>());
    EXPECT_TRUE(F印刷().Visible()) << "the drafting window opens the real cutter window";
    const auto& log = f->pic9.Drawing_Log();
    ASSERT_FALSE(log.empty());
    // The canvas is wiped before anything else, so the frame and the gathered lines stand alone on
    // it.
    EXPECT_EQ(log.front().kind, platform::Draw_Record::Clear);
    std::vector<Seg> frame_edges, lines;
    // Whatever is not in the frame's colour counts as a line, so a stray segment would break the
    // count of one below.
    for (const Seg& s : Drawn()) (s.colour == Palette_Colour(11) ? frame_edges : lines).push_back(s);
    ASSERT_EQ(frame_edges.size(), 4u);
    float right = 0;
    for (const Seg& s : frame_edges) right = std::max({right, s.x1, s.x2});
    // The drawn edge is level with the gathered line's end at X0 + 999, one unit short of the
    // selected frame's own X0 + 1000.
    EXPECT_NEAR(right, X0 + 999, 0.01);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].colour, Palette_Colour(5));
    EXPECT_EQ(f->info.Text(), "");
    EXPECT_EQ(Tool_Mode, 0);
}

TEST_F(Line_Edit_Window, AnEmptyOutputFrameEndsTheCommandThroughTheFinisher) {
    // The layer is not empty, but its one other line is not inside the frame, so nothing is
    // gathered.
    Add_Line({{0, 0}, {X0, Y0}}, 15);
    const int frame = Frame(X0, Y0, X0 + 1000, Y0 + 1000);
    Cur_Layer = 1;
    Cur_Line = static_cast<std::int16_t>(frame);
    Tool_Mode = Mode_Plot_Centronics;
    // Given a value so that the empty name expected below proves it was cleared.
    Cmd_Name = "セントロニクス接続プロッタ印刷";
    Select_Lines_In_Rect();

    EXPECT_EQ(Gather_Count, 0);
    EXPECT_FALSE(platform::Forms::Loaded<class F印刷>());
    EXPECT_EQ(Tool_Mode, 0);
    EXPECT_EQ(Cmd_Name, "");
    EXPECT_EQ(Menu_Kind, 1);
    EXPECT_TRUE(f->PicMenu1.Visible());
    // No cutter frame is drawn.
    const std::vector<Seg> drawn = Drawn();
    EXPECT_TRUE(std::none_of(drawn.begin(), drawn.end(), [](const Seg& s) { return s.colour == Palette_Colour(11); }));
}

}  // namespace
