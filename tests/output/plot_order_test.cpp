// The plotting order of gathered lines and the two passes of the cutter through the printer,
// on the tables and the printer's drawing log.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/tool_state.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "output/cutter_print.h"
#include "output/out_line.h"
#include "output/plot_order.h"
#include "platform/printer.h"
#include "render/draw_state.h"
#include "render/render_fixture.h"

namespace {

using Record = platform::Printer_Record;

class Plot_Order_Test : public Render_Test {
protected:
    void SetUp() override {
        Render_Test::SetUp();
        // The paper frame's corner (0, 821000) starts the order.
        Item_Npts[1][1] = 2;
        Item_Y[1][1][2] = 821000;
        Cmd_Name = "セントロニクス接続プロッタ印刷";
        Draw_Target = "プリンター";
        platform::The_Printer().Clear_Log();
    }
    static void Gather_All() {
        Gather_Count = Line_Count[1];
        for (int i = 1; i <= Gather_Count; ++i) Sel_List[i] = static_cast<std::int16_t>(i);
    }
    static std::vector<int> Order() { return std::vector<int>(Sel_List + 1, Sel_List + 1 + Sel_Count); }
    // The printed lines, back in model units (origin Delta_X/Y).
    struct Seg {
        float x1, y1, x2, y2;
        int width;
    };
    static std::vector<Seg> Printed() {
        std::vector<Seg> out;
        for (const Record& r : platform::The_Printer().Log()) {
            if (r.kind != Record::Line) continue;
            EXPECT_EQ(r.color, 0) << "everything prints in black";
            out.push_back({r.coords[0] / Printer_Twips + Delta_X, r.coords[1] / Printer_Twips + Delta_Y,
                           r.coords[2] / Printer_Twips + Delta_X, r.coords[3] / Printer_Twips + Delta_Y, r.draw_width});
        }
        return out;
    }
    static void Expect_Seg(const Seg& s, float x1, float y1, float x2, float y2) {
        EXPECT_NEAR(s.x1, x1, 1);
        EXPECT_NEAR(s.y1, y1, 1);
        EXPECT_NEAR(s.x2, x2, 1);
        EXPECT_NEAR(s.y2, y2, 1);
    }
    // The example: L1 black across, L2 yellow down, both of slot 5 = 4.
    static void Example() {
        Add_Line(1, {{100000, 100000}, {200000, 100000}}, 0);
        Add_Line(1, {{100000, 260800}, {100000, 250000}, {100000, 149200}}, 14);
        Line_Attr[1][1][5] = Line_Attr[1][2][5] = 4;
        Gather_All();
        Delta_X = Delta_Y = 70000;
        Plot_Order();
    }
};

TEST_F(Plot_Order_Test, TheExampleIsOrderedFromTheFrameCornerAndPrintedInTwoPasses) {
    Example();
    EXPECT_EQ(Line_Count[2], 2);
    EXPECT_EQ(Line_Count[0], 2);
    EXPECT_FLOAT_EQ(Line_Y[2][2][1], 260800) << "layer 2 keeps the gathering order";
    EXPECT_EQ(Order(), (std::vector<int>{2, 1}));
    EXPECT_FLOAT_EQ(Line_Y[0][1][1], 260800) << "L2 first, not reversed";
    EXPECT_FLOAT_EQ(Line_X[0][2][1], 100000) << "then L1, not reversed";
    EXPECT_EQ(Str_Slots[0], "始点を捕獲");

    Cutter_Pen_Pass(14);
    std::vector<Seg> pen = Printed();
    ASSERT_EQ(pen.size(), 1u);
    Expect_Seg(pen[0], 100000, 100000, 200000, 100000);
    EXPECT_EQ(pen[0].width, 50);
    // Printer twips: (100000 - 70000) x 1440 / 25400.
    EXPECT_NEAR(platform::The_Printer().Log()[0].coords[0], 30000.0f * 1440 / 25400, 0.01);

    platform::The_Printer().Clear_Log();
    Cutter_Cut_Pass(14);
    std::vector<Seg> cut = Printed();
    ASSERT_EQ(cut.size(), 4u);
    Expect_Seg(cut[0], 99800, 260600, 100000, 250000);
    Expect_Seg(cut[1], 100000, 250000, 100000, 200000);
    Expect_Seg(cut[2], 100000, 199600, 100000, 149600);
    Expect_Seg(cut[3], 100000, 149600, 100000, 149200);
    for (const Seg& s : cut) EXPECT_EQ(s.width, 6);

    // A cutter number no line has cuts nothing; the colour of every line draws nothing.
    platform::The_Printer().Clear_Log();
    Cutter_Cut_Pass(3);
    EXPECT_TRUE(Printed().empty());
    Line_Attr[0][1][0] = Line_Attr[0][2][0] = 5;
    Cutter_Pen_Pass(5);
    EXPECT_TRUE(Printed().empty());
}

// Ties keep the lower line and the first point; a last point strictly nearer reverses its line.
TEST_F(Plot_Order_Test, NearestEndsAndTheirTies) {
    struct Case {
        const char* name;
        std::vector<std::vector<Pt>> lines;   // from the start point (0, 0)
        std::vector<int> kinds;
        std::vector<int> order;
        int first_kind_after;                 // kind of the first placed line
        float first_x;                        // its first point after placing
        const char* slot;
    };
    const Case cases[] = {
        {"equal first points: the lower line", {{{300, 400}, {900, 400}}, {{400, 300}, {400, 900}}}, {0, 0}, {1, 2}, 0, 300, "始点を捕獲"},
        {"a first and a last point equally near: the first",
         {{{900, 900}, {500, 0}}, {{0, 500}, {0, 900}}}, {0, 0}, {2, 1}, 0, 0, "始点を捕獲"},
        {"a nearer last point: reversed, arrowhead kinds swapped",
         {{{900, 900}, {100, 0}}, {{0, 900}, {0, 500}}}, {3, 0}, {1, 2}, 1, 100, "始点を捕獲"},
        {"a button mark chosen by its last point keeps its direction",
         {{{900, 900}, {100, 0}}, {{0, 500}, {0, 900}}}, {10, 0}, {1, 2}, 10, 900, "始点を捕獲"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Line_Count[2] = 0;
        for (std::size_t i = 0; i < c.lines.size(); ++i) Add_Line(2, c.lines[i], 15, c.kinds[i]);
        Nearest_End_Order(0, 0);
        EXPECT_EQ(Order(), c.order);
        EXPECT_EQ(Line_Attr[0][1][2], c.first_kind_after);
        EXPECT_FLOAT_EQ(Line_X[0][1][1], c.first_x);
        EXPECT_EQ(Str_Slots[0], c.slot) << "the last choice";
    }
    // A reversed kind-1 line keeps its arrowhead at the same end: it becomes kind 3.
    Line_Count[2] = 0;
    Add_Line(2, {{500, 500}, {10, 0}}, 15, 1);
    Nearest_End_Order(0, 0);
    EXPECT_EQ(Line_Attr[0][1][2], 3);
    EXPECT_FLOAT_EQ(Line_X[0][1][2], 500);
    EXPECT_EQ(Str_Slots[0], "終点を捕獲のため逆入れ替え");
    EXPECT_EQ(Cur_Line, 1);
    // A button mark caught at its last point is copied forward, and its text says so.
    Line_Count[2] = 0;
    Add_Line(2, {{500, 500}, {10, 0}}, 15, 10);
    Nearest_End_Order(0, 0);
    EXPECT_FLOAT_EQ(Line_X[0][1][1], 500);
    EXPECT_EQ(Str_Slots[0], "始点を捕獲");
}

// Distances equal in single precision tie (the lower line wins); in double precision the
// nearer first point wins. 2^24 away and 2^24 away with a step of 1 aside are one float apart
// from nothing.
TEST_F(Plot_Order_Test, DoublePrecisionSeparatesSingleTies) {
    struct Case {
        Distance_Precision precision;
        std::vector<int> order;
    };
    for (const Case& c : {Case{Distance_Precision::Single, {1, 2}}, Case{Distance_Precision::Double, {2, 1}}}) {
        Line_Count[2] = 0;
        Add_Line(2, {{16777216, 1}, {0, 5e7f}});
        Add_Line(2, {{16777216, 0}, {0, 6e7f}});
        Nearest_End_Order(0, 0, c.precision);
        EXPECT_EQ(Order(), c.order);
    }
}

// Lines whose ends all lie beyond the search's reach are still placed, in table order.
TEST_F(Plot_Order_Test, FarLinesAreNotLost) {
    Add_Line(2, {{5e8f, 5e8f}, {6e8f, 5e8f}});
    Add_Line(2, {{7e8f, 5e8f}, {8e8f, 5e8f}});
    Nearest_End_Order(0, 0);
    EXPECT_EQ(Order(), (std::vector<int>{1, 2}));
}

TEST_F(Plot_Order_Test, LongCutSegmentsLeaveBridges) {
    struct Case {
        const char* name;
        Pt a, b;
        std::vector<Seg> cuts;   // after the lead-in from A moved back
    };
    const Case cases[] = {
        {"exactly 5 cm: whole", {200, 1200}, {50000, 1000}, {{0, 1000, 50000, 1000, 6}}},
        {"twice 5 cm and 800 across",
         {200, 200},
         {100800, 0},
         {{0, 0, 50000, 0, 6}, {50400, 0, 100400, 0, 6}, {100400, 0, 100800, 0, 6}}},
        {"leftwards",
         {100000, 200},
         {-800, 0},
         {{99800, 0, 49800, 0, 6}, {49400, 0, -600, 0, 6}, {-600, 0, -800, 0, 6}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Line_Count[0] = 0;
        Add_Line(0, {c.a, c.b}, 14);
        Gather_Count = 1;
        Delta_X = Delta_Y = 0;
        platform::The_Printer().Clear_Log();
        Cutter_Cut_Pass(14);
        const std::vector<Seg> cut = Printed();
        ASSERT_EQ(cut.size(), c.cuts.size());
        for (std::size_t i = 0; i < cut.size(); ++i) Expect_Seg(cut[i], c.cuts[i].x1, c.cuts[i].y1, c.cuts[i].x2, c.cuts[i].y2);
    }
    // Along a slope the pieces are 5 cm long, the bridges 0.4 mm.
    Line_Count[0] = 0;
    Add_Line(0, {{200, 200}, {90000, 120000}}, 14);
    platform::The_Printer().Clear_Log();
    Cutter_Cut_Pass(14);
    const std::vector<Seg> cut = Printed();
    ASSERT_EQ(cut.size(), 3u);
    EXPECT_NEAR(std::hypot(cut[0].x2 - cut[0].x1, cut[0].y2 - cut[0].y1), 50000, 1);
    EXPECT_NEAR(std::hypot(cut[1].x1 - cut[0].x2, cut[1].y1 - cut[0].y2), 400, 1);
    Expect_Seg(cut[2], cut[1].x2, cut[1].y2, 90000, 120000);
}

TEST_F(Plot_Order_Test, PenPassWidthsAndMarks) {
    // Pens by slot 5; any other value keeps the pen of the line before.
    struct Case {
        int slot5, width;
    };
    const Case cases[] = {{0, 6}, {1, 6}, {2, 20}, {3, 30}, {4, 50}, {7, 50}, {2, 20}, {9, 20}};
    for (const Case& c : cases) {
        const int line = Add_Line(0, {{0, 0}, {1000, 0}}, 3);
        Line_Attr[0][line][5] = static_cast<std::int16_t>(c.slot5);
    }
    Gather_Count = Line_Count[0];
    Cutter_Pen_Pass(14);
    std::vector<Seg> pen = Printed();
    ASSERT_EQ(pen.size(), std::size(cases));
    for (std::size_t i = 0; i < pen.size(); ++i) EXPECT_EQ(pen[i].width, cases[i].width) << "line " << i + 1;

    // Kind 4: its wings are worked out, none printed; kind 3: the arrowhead at the end.
    Line_Count[0] = 0;
    Add_Line(0, {{0, 0}, {100000, 0}}, 3, 4);
    Add_Line(0, {{0, 0}, {100000, 0}}, 3, 3);
    Gather_Count = 2;
    platform::The_Printer().Clear_Log();
    Cutter_Pen_Pass(14);
    pen = Printed();
    ASSERT_EQ(pen.size(), 4u);
    Expect_Seg(pen[2], pen[2].x1, pen[2].y1, 100000, 0);
    Expect_Seg(pen[3], 100000, 0, pen[3].x2, pen[3].y2);

    // An eyelet of more than 28 points: the whole mark, then its ring at 0.625 about the
    // centre (mean of points 1 and 15 across, of 8 and 22 down).
    Line_Count[0] = 0;
    std::vector<Pt> ring;
    for (int p = 0; p < 29; ++p) {
        const double a = p * 2 * 3.14159265358979 / 28;
        ring.push_back({static_cast<float>(10000 + 8000 * std::cos(a)), static_cast<float>(20000 + 8000 * std::sin(a))});
    }
    for (int p = 0; p < 4; ++p) ring.push_back({10000, 20000});
    Add_Line(0, ring, 3, 9);
    Gather_Count = 1;
    platform::The_Printer().Clear_Log();
    Cutter_Pen_Pass(14);
    pen = Printed();
    ASSERT_EQ(pen.size(), 32u + 28u);
    const float cx = (ring[0].x + ring[14].x) / 2, cy = (ring[7].y + ring[21].y) / 2;
    Expect_Seg(pen[32], cx + (ring[0].x - cx) * 0.625f, cy + (ring[0].y - cy) * 0.625f,
               cx + (ring[1].x - cx) * 0.625f, cy + (ring[1].y - cy) * 0.625f);
}

}  // namespace
