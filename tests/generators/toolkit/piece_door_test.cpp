// The door every piece a window drafted passes on its way into the drawing: over each road the
// program has for it (every placing mode a hand-over arms, and the lines a window writes into
// layer 1 itself), a sound piece enters the drawing and each broken one is refused with the
// range message, the drawing's tables as they were.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iomanip>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/modes.h"
#include "app/piece_placing.h"
#include "app/tool_state.h"
#include "commands/placing.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/canvas/hand_drafting_fixture.h"
#include "drafting/canvas/moving_copy.h"
#include "generators/toolkit/piece_door.h"
#include "platform/dialogs.h"

namespace {

struct Line {
    std::vector<std::pair<float, float>> points;
    bool curve = false;
    std::int16_t colour = 15;
};

// A 10 cm square part, its top side `top` (from the right corner to the left one).
std::vector<Line> Square(const Line& top) {
    return {{{{0, 0}, {100000, 0}}}, {{{100000, 0}, {100000, 100000}}}, top, {{{0, 100000}, {0, 0}}}};
}
const Line Top{{{100000, 100000}, {0, 100000}}};
std::vector<Line> Square_And(const std::vector<Line>& more) {
    std::vector<Line> lines = Square(Top);
    lines.insert(lines.end(), more.begin(), more.end());
    return lines;
}

struct Piece_Case {
    const char* what;
    std::vector<Line> lines;
    bool sound;
};

const Piece_Case Cases[] = {
    {"a closed square", Square(Top), true},
    {"the square with a grain line of its own and a guide line from a corner",
     Square_And({{{{50000, 10000}, {50000, 90000}}}, {{{0, 100000}, {30000, 70000}}}, {{{30000, 70000}, {60000, 60000}}}}),
     true},
    {"two parts closing along the line they share",
     Square_And({{{{0, 100000}, {0, 140000}}}, {{{0, 140000}, {100000, 140000}}}, {{{100000, 140000}, {100000, 100000}}}}),
     true},
    {"a part closing on a line of another part, 1 mm off its corner",
     Square_And({{{{1000, 100000}, {1000, 101000}}}, {{{1000, 101000}, {1000, 140000}, {100000, 140000}}},
                 {{{100000, 140000}, {100000, 100000}}}}),
     true},
    {"an open figure: three sides, as an armhole or a guide is drawn", {Square(Top)[0], Square(Top)[1], Top}, true},
    {"open: a side stopping 1 cm short of the corner",
     [] {
         std::vector<Line> lines = Square(Top);
         lines[3] = {{{0, 100000}, {0, 10000}}};
         return lines;
     }(),
     false},
    {"open: a side running 5 mm past the corner",
     [] {
         std::vector<Line> lines = Square(Top);
         lines[3] = {{{0, 100000}, {0, -5000}}};
         return lines;
     }(),
     false},
    {"crossing itself: a bow-tie",
     {{{{0, 0}, {100000, 0}}}, {{{100000, 0}, {0, 100000}}}, {{{0, 100000}, {100000, 100000}}},
      {{{100000, 100000}, {0, 0}}}},
     false},
    {"folded back: the top curve runs out and back",
     Square({{{100000, 100000}, {80000, 102000}, {50000, 100000}, {70000, 100000}, {0, 100000}}, true}), false},
    {"a point not finite", Square({{{100000, 100000}, {NAN, 100000}, {0, 100000}}}), false},
};

// The drawing's tables of layer 1, to compare before and after.
struct Drawing {
    int count;
    std::vector<std::vector<float>> points;
    std::vector<std::vector<std::int16_t>> attrs;
    std::vector<float> groups;
    std::vector<std::string> names;
    bool operator==(const Drawing&) const = default;
};
// A failure names each line with its points, attributes, group and name.
void PrintTo(const Drawing& d, std::ostream* out) {
    *out << std::setprecision(9) << d.count << " lines";
    for (std::size_t i = 0; i < d.points.size(); ++i) {
        *out << "\n  line " << i + 1 << ":";
        const std::vector<float>& p = d.points[i];
        for (std::size_t k = 1; k + 1 < p.size(); k += 2) *out << " (" << p[k] << ", " << p[k + 1] << ")";
        *out << " attributes";
        for (std::int16_t a : d.attrs[i]) *out << " " << a;
        *out << " group " << d.groups[i] << " name \"" << d.names[i] << "\"";
    }
}
Drawing Layer_1() {
    Drawing d{Line_Count[1], {}, {}, {}, {}};
    for (int i = 1; i <= Line_Count[1]; ++i) {
        std::vector<float> p{static_cast<float>(Line_Npts[1][i])};
        for (int k = 1; k <= Line_Npts[1][i]; ++k) p.insert(p.end(), {Line_X[1][i][k], Line_Y[1][i][k]});
        d.points.push_back(p);
        d.attrs.emplace_back(Line_Attr[1][i], Line_Attr[1][i] + 7);
        d.groups.push_back(Line_Group[1][i]);
        d.names.push_back(Line_Name[1][i]);
    }
    return d;
}

class Piece_Door : public Hand_Drafting_Test {
protected:
    void SetUp() override {
        Hand_Drafting_Test::SetUp();
        gestures->Set_Up(0.002f, -100000, -50000);
        Put_Line(1, {{300000, 300000}, {400000, 300000}});
        Line_Group[1][1] = 5551201;
        platform::Dialog_Script::Clear();
    }
    // The piece in the piece buffer, as every generator window leaves it at a hand-over.
    static void To_Buffer(const std::vector<Line>& lines) {
        for (std::size_t i = 1; i <= lines.size(); ++i) {
            const Line& line = lines[i - 1];
            Aux_Count[i] = static_cast<std::int16_t>(line.points.size());
            for (std::size_t k = 1; k <= line.points.size(); ++k) {
                Piece_X[i][k] = line.points[k - 1].first;
                Piece_Y[i][k] = line.points[k - 1].second;
            }
            for (int s = 0; s < 7; ++s) Piece_Attr[i][s] = 0;
            Piece_Attr[i][0] = line.colour;
            Piece_Attr[i][3] = line.curve ? 1 : 0;
            Piece_Group[i] = 0;
            Piece_Name[i] = "";
        }
        Sel_Count = static_cast<std::int16_t>(lines.size());
    }
    // The lines written into layer 1 after its last line, as a window writing its piece does.
    static void Write(const std::vector<Line>& lines) {
        for (const Line& line : lines) {
            const int k = ++Line_Count[1];
            Line_Npts[1][k] = static_cast<std::int16_t>(line.points.size());
            for (std::size_t p = 1; p <= line.points.size(); ++p) {
                Line_X[1][k][p] = line.points[p - 1].first;
                Line_Y[1][k][p] = line.points[p - 1].second;
            }
            for (int s = 0; s < 7; ++s) Line_Attr[1][k][s] = 0;
            Line_Attr[1][k][0] = line.colour;
            Line_Attr[1][k][3] = line.curve ? 1 : 0;
        }
    }
    // The case's lines written into layer 1 pass the door (closing along lines `closing_on` of
    // the layer) and stay, or are refused with the drawing as it was before they were written.
    static void Expect_Written(const Piece_Case& c, const std::vector<int>& closing_on = {}) {
        const Drawing before = Layer_1();
        Write(c.lines);
        platform::Dialog_Script::Answer_Message(platform::vbContinue);
        EXPECT_EQ(Piece_Door_Admits_Written(before.count + 1, closing_on), c.sound);
        if (c.sound) {
            EXPECT_EQ(Line_Count[1], before.count + static_cast<int>(c.lines.size()));
            EXPECT_TRUE(platform::Dialog_Script::Shown().empty());
        } else {
            EXPECT_EQ(Layer_1(), before);
            EXPECT_TRUE(Refusal_Shown());
        }
        platform::Dialog_Script::Clear();
    }
    // The lines handed over for placing in `mode` as a piece of the kind `origin`, then a click
    // to drop them; the drawing before the click.
    Drawing Hand_Over_And_Drop(const std::vector<Line>& lines, Tool_Mode_Id mode, Piece_Origin origin,
                               Named_Outlines outlines = {}) {
        To_Buffer(lines);
        Grip_X = Grip_Y = 50000;
        Drag_Count = 0;
        Piece_Copy_Moved = false;
        Placing = -1;
        Cmd_Name = "Grup移動";
        Piece_Placing_Start(mode, origin, std::move(outlines));
        const Drawing before = Layer_1();
        platform::Dialog_Script::Answer_Message(platform::vbContinue);
        gestures->Click(350000, 300000);
        return before;
    }
    // After a drafted piece's placing click: its `count` lines placed with no word, or, when it
    // is not `sound`, the refusal shown, the placing ended and the drawing as it was `before`.
    void Expect_Placed_Or_Refused(const Drawing& before, std::size_t count, bool sound) {
        if (sound) {
            EXPECT_EQ(Line_Count[1], before.count + static_cast<int>(count));
            EXPECT_TRUE(platform::Dialog_Script::Shown().empty());
        } else {
            EXPECT_EQ(Layer_1(), before);
            EXPECT_TRUE(Refusal_Shown());
            EXPECT_EQ(Tool_Mode, Mode_Idle);
        }
        platform::Dialog_Script::Clear();
        platform::Forms::Unload_All();
    }
    // What was shown: the door's refusal or nothing.
    static bool Refusal_Shown() {
        const auto& shown = platform::Dialog_Script::Shown();
        return shown.size() == 1 && shown[0].prompt == Piece_Door_Refusal && shown[0].title == Piece_Door_Title;
    }
};

TEST_F(Piece_Door, EveryPlacingModeLetsASoundPieceInAndRefusesEachBrokenOne) {
    for (const Tool_Mode_Id mode : Piece_Door_Modes)
        for (const Piece_Case& c : Cases) {
            SCOPED_TRACE("mode " + std::to_string(mode) + ", " + c.what);
            SetUp();
            const Drawing before = Hand_Over_And_Drop(c.lines, mode, Piece_Origin::Drawn);
            if (c.sound) {
                EXPECT_GT(Line_Count[1], before.count);
                EXPECT_TRUE(platform::Dialog_Script::Shown().empty());
            } else {
                EXPECT_EQ(Layer_1(), before);
                EXPECT_TRUE(Refusal_Shown());
                EXPECT_EQ(Sel_Count, 0);
                EXPECT_EQ(Tool_Mode, Mode_Idle);
            }
            platform::Dialog_Script::Clear();
            platform::Forms::Unload_All();
        }
}

// A drafted piece (a window's hand-over) whose outline is two parts touching at one corner (the
// stand and the collar fall meeting at one point) has each part checked as a loop of its own; a
// part crossing itself is refused. Parts drawn over each other on purpose pass: two that share
// a side (sizes drawn one over the other), two that touch at a corner and lie over each other.
// Lines of the user's own (a template, a stored part) pass as drawn, as they always did.
TEST_F(Piece_Door, ADraftedPieceHasEachPartTouchingAnotherAtOneCornerCheckedOnItsOwn) {
    // Square(Top) spans (0, 0)-(100000, 100000); the second part hangs from its corner (100000, 100000).
    const std::vector<Line> second_square{{{{100000, 100000}, {200000, 100000}}},
                                          {{{200000, 100000}, {200000, 200000}}},
                                          {{{200000, 200000}, {100000, 200000}}},
                                          {{{100000, 200000}, {100000, 100000}}}};
    const std::vector<Line> second_bow_tie{{{{100000, 100000}, {200000, 100000}}},
                                           {{{200000, 100000}, {100000, 200000}}},
                                           {{{100000, 200000}, {200000, 200000}}},
                                           {{{200000, 200000}, {100000, 100000}}}};
    const std::vector<Line> second_bow_tie_curved{{{{100000, 100000}, {200000, 100000}}},
                                                  {{{200000, 100000}, {150000, 160000}, {100000, 200000}}, true},
                                                  {{{100000, 200000}, {200000, 200000}}},
                                                  {{{200000, 200000}, {100000, 100000}}}};
    // A larger size over the square, sharing its left side and crossing its top.
    const std::vector<Line> larger_over{{{{0, 0}, {150000, 0}}}, {{{150000, 0}, {150000, 120000}}},
                                        {{{150000, 120000}, {0, 100000}}}};
    // A triangle from the square's corner lying across the square.
    const std::vector<Line> triangle_across{{{{100000, 100000}, {20000, 60000}}},
                                            {{{20000, 60000}, {60000, 140000}}},
                                            {{{60000, 140000}, {100000, 100000}}}};
    // `sound`: whether the piece is sound when handed over as drafted.
    const Piece_Case cases[] = {
        {"two squares touching at one corner", Square_And(second_square), true},
        {"a square and a bow-tie touching at one corner", Square_And(second_bow_tie), false},
        {"a square and a bow-tie with a curved side touching at one corner", Square_And(second_bow_tie_curved), false},
        {"a bow-tie and a square touching at one corner",
         [&] {
             std::vector<Line> lines = second_bow_tie;
             const std::vector<Line> square = Square(Top);
             lines.insert(lines.end(), square.begin(), square.end());
             return lines;
         }(),
         false},
        {"a larger size drawn over the square, sharing its side", Square_And(larger_over), true},
        {"a part touching the square's corner and lying across it", Square_And(triangle_across), true},
    };
    for (const Piece_Origin what : {Piece_Origin::Drafted, Piece_Origin::Drawn})
        for (const Piece_Case& c : cases) {
            const bool sound = what == Piece_Origin::Drawn || c.sound;
            SCOPED_TRACE(std::string(what == Piece_Origin::Drafted ? "drafted: " : "drawn: ") + c.what);
            SetUp();
            const Drawing before = Hand_Over_And_Drop(c.lines, Mode_Place_Piece, what);
            Expect_Placed_Or_Refused(before, c.lines.size(), sound);
        }
}

// The road of a window that writes its piece into layer 1 itself (the finishing window's seam
// allowance, grading and lining): what it wrote stays only when it passes the door.
TEST_F(Piece_Door, LinesWrittenIntoTheDrawingStayOnlyAsASoundPiece) {
    for (const Piece_Case& c : Cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        Expect_Written(c);
    }
}

// A piece written to close along a line already in the drawing (a facing running into the neck
// line): it stays when its lines run end to end into that line's ends without crossing it or
// themselves; a part of it cut off from that line, or one crossing it, is refused and taken
// out, the line it closes along kept as it was.
TEST_F(Piece_Door, APieceClosingAlongALineOfTheDrawingReachesItWithoutCrossing) {
    // Line 2 of the drawing, the line the pieces close along: from (0, 0) down to (0, 100000).
    const Piece_Case cases[] = {
        {"three sides closing on its ends",
         {{{{0, 100000}, {80000, 100000}}}, {{{80000, 100000}, {80000, 0}}}, {{{80000, 0}, {0, 0}}}}, true},
        {"an open edge running into its end", {{{{60000, 100000}, {60000, 20000}}}, {{{60000, 20000}, {0, 0}}}}, true},
        {"an open edge with a gap half way",
         {{{{60000, 100000}, {60000, 20000}}}, {{{60000, 20000}, {30000, 20000}}}, {{{25000, 20000}, {0, 0}}}}, false},
        {"an open edge crossing itself",
         {{{{60000, 100000}, {60000, 20000}}}, {{{60000, 20000}, {20000, 60000}}}, {{{20000, 60000}, {70000, 40000}}},
          {{{70000, 40000}, {0, 0}}}},
         false},
        {"an open edge crossing it on its way",
         {{{{60000, 100000}, {60000, 20000}}}, {{{60000, 20000}, {-20000, 20000}}}, {{{-20000, 20000}, {0, 0}}}},
         false},
    };
    for (const Piece_Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        Put_Line(2, {{0, 0}, {0, 100000}});
        Expect_Written(c, {2});
    }
}

}  // namespace

// A drafted piece whose outline lacks a whole side looks like an open figure to the lines alone
// (three sides of a square are drawn so on purpose for an armhole); the outline the window names
// at its hand-over must close, and the door refuses it. Named outlines that close pass, lines
// left out of every named outline (a grain line, an open guide) stay open, and a piece drawn on
// purpose names none.
TEST_F(Piece_Door, ADraftedPieceHasEachOutlineItNamesClosed) {
    const std::vector<Line> square = Square(Top);
    const std::vector<Line> three_sides{square[0], square[1], Top};
    const Line grain{{{50000, 10000}, {50000, 90000}}};
    const Line guide{{{0, 100000}, {30000, 70000}}};
    // Two parts closing along the line they share (the top of the square, drawn once).
    const std::vector<Line> two_parts = Square_And(
        {{{{0, 100000}, {0, 140000}}}, {{{0, 140000}, {100000, 140000}}}, {{{100000, 140000}, {100000, 100000}}}});
    struct Named_Case {
        const char* what;
        std::vector<Line> lines;
        Named_Outlines outlines;
        bool sound;
    };
    const Named_Case cases[] = {
        {"a closed square named whole", square, {{1, 2, 3, 4}}, true},
        {"three sides of a square named as its outline", three_sides, {{1, 2, 3}}, false},
        {"the square named without its left side", square, {{1, 2, 3}}, false},
        {"the square with a grain line and a guide named in none",
         {square[0], square[1], square[2], square[3], grain, guide}, {{1, 2, 3, 4}}, true},
        {"the square naming its grain line with it", {square[0], square[1], square[2], square[3], grain},
         {{1, 2, 3, 4, 5}}, false},
        {"two parts each naming the line they share", two_parts, {{1, 2, 3, 4}, {3, 5, 6, 7}}, true},
        {"two parts, the second named without its top", two_parts, {{1, 2, 3, 4}, {3, 5, 7}}, false},
        {"three sides naming nothing, as an open figure", three_sides, {}, true},
    };
    for (const Named_Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        const Drawing before = Hand_Over_And_Drop(c.lines, Mode_Place_Piece, Piece_Origin::Drafted, c.outlines);
        Expect_Placed_Or_Refused(before, c.lines.size(), c.sound);
    }
}

// How near an outline's ends must come to close, measured against the piece: the 10 cm square
// spans a diagonal of 100000 * sqrt(2) = 141421.4 units. Ends meet within a thousandth of that,
// 141.4 units, in an outline a window names and among lines drawn by hand alike; a loop of drawn
// lines whose two free ends lie near each other closes where each lies along another line within
// a hundredth, 1414.2 units. The square's left side stops short of its corner by a gap just inside
// and just outside each. Two strokes drawn by hand across the same square, from corner to corner
// and back to 1 cm beside the first one's start, are one figure open 1 cm at its foot when their
// top ends meet (refused: a loop that fails to close) and two open lines when they do not. Both
// roads through the door: the hand-over's click and the lines a window writes.
TEST_F(Piece_Door, AnOutlineClosesOnlyWithinItsToleranceOfThePiecesSize) {
    const auto short_side = [](float gap) {
        std::vector<Line> lines = Square(Top);
        lines[3] = {{{0, 100000}, {0, gap}}};
        return lines;
    };
    const auto two_strokes = [](float gap) {
        return std::vector<Line>{{{{0, 0}, {100000, 100000}}}, {{{100000, 100000 - gap}, {10000, 0}}}};
    };
    struct Tolerance_Case {
        const char* what;
        float gap;
        Piece_Origin origin;
        Named_Outlines outlines;
        bool sound;
        std::function<std::vector<Line>(float)> shape;
    };
    const Tolerance_Case cases[] = {
        {"a named outline 141 units short", 141, Piece_Origin::Drafted, {{1, 2, 3, 4}}, true, short_side},
        {"a named outline 142 units short", 142, Piece_Origin::Drafted, {{1, 2, 3, 4}}, false, short_side},
        {"drawn lines 1414 units short", 1414, Piece_Origin::Drawn, {}, true, short_side},
        {"drawn lines 1415 units short", 1415, Piece_Origin::Drawn, {}, false, short_side},
        {"two strokes meeting 141 units apart", 141, Piece_Origin::Drawn, {}, false, two_strokes},
        {"two strokes 142 units apart", 142, Piece_Origin::Drawn, {}, true, two_strokes},
    };
    for (const Tolerance_Case& c : cases) {
        const std::vector<Line> lines = c.shape(c.gap);
        {
            SCOPED_TRACE(std::string("placed: ") + c.what);
            SetUp();
            const Drawing before = Hand_Over_And_Drop(lines, Mode_Place_Piece, c.origin, c.outlines);
            Expect_Placed_Or_Refused(before, lines.size(), c.sound);
        }
        SCOPED_TRACE(std::string("written: ") + c.what);
        SetUp();
        const Drawing before = Layer_1();
        Write(lines);
        platform::Dialog_Script::Answer_Message(platform::vbContinue);
        EXPECT_EQ(Piece_Door_Admits_Written(before.count + 1, {}, c.outlines), c.sound);
        if (c.sound)
            EXPECT_EQ(Line_Count[1], before.count + static_cast<int>(lines.size()));
        else
            EXPECT_EQ(Layer_1(), before);
        platform::Dialog_Script::Clear();
    }
}
