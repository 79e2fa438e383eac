// Facings: the worked front drafted with each join, with and without its base lines, with and
// without opening the lapel; refused chains and failures part-way leave the drawing as the
// facing tool left it; the real drafting and collar windows from the sewing box to the undo.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/basic/box_refused.h"
#include "app/messages.h"
#include "app/modes.h"
#include "app/undo_steps.h"
#include "core/geometry/geometry_fixture.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "core/model/undo.h"
#include "drafting/Form2.h"
#include "drafting/canvas/hand_drafting_fixture.h"
#include "garment/facing.h"
#include "generators/collar/F表衿.h"
#include "generators/collar/F表衿_table.h"
#include "generators/collar/facing.h"
#include "generators/drawn_outline_check.h"
#include "generators/toolkit/piece_door.h"
#include "platform/dialogs.h"
#include "platform/simulate.h"
#include "support/window_face.h"

namespace {

using Line_Pts = std::vector<std::pair<float, float>>;

constexpr float Group = 3456701;

// The worked front: roll line 1 down to the break point (0, 200000), the front edge below it
// (2), the lapel edge (3), the line after it (4) and the one after that (5).
const Line_Pts Worked[5] = {
    {{0, 0}, {0, 200000}},
    {{0, 450000}, {0, 200000}},
    {{0, 200000}, {50000, 60000}},
    {{50000, 60000}, {10000, 30000}},
    {{10000, 30000}, {-40000, 10000}},
};

// Layer 1 after the worked facing with option A and the base lines deleted, in any slots.
const Line_Pts Worked_Facing[6] = {
    {{15000, 30000}, {-40000, 10000}},
    {{57974.1f, 59105.6f}, {19126.1f, 167879.9f}, {2500, 200000}},
    {{57974.1f, 59105.6f}, {15000, 30000}},
    {{-2500, 450000}, {-2500, 235000}},
    {{-2500, 235000}, {-2000, 215000}, {0, 200000}},
    {{0, 200000}, {2500, 200000}},
};

void Put(int line, const Line_Pts& pts, std::int16_t curve = 0) {
    Line_Count[1] = std::max<std::int16_t>(Line_Count[1], std::int16_t(line));
    Line_Npts[1][line] = std::int16_t(pts.size());
    for (std::size_t k = 0; k < pts.size(); ++k) {
        Line_X[1][line][k + 1] = pts[k].first;
        Line_Y[1][line][k + 1] = pts[k].second;
    }
    for (std::int16_t& slot : Line_Attr[1][line]) slot = 0;
    Line_Attr[1][line][0] = 15;
    Line_Attr[1][line][3] = curve;
    Line_Group[1][line] = Group;
    Line_Name[1][line] = "base";
}

Line_Pts Points_Of(int line) {
    Line_Pts pts;
    for (int k = 1; k <= Line_Npts[1][line]; ++k) pts.emplace_back(Line_X[1][line][k], Line_Y[1][line][k]);
    return pts;
}

bool Same(const Line_Pts& a, const Line_Pts& b, float tolerance) {
    if (a.size() != b.size()) return false;
    for (std::size_t k = 0; k < a.size(); ++k)
        if (std::fabs(a[k].first - b[k].first) > tolerance || std::fabs(a[k].second - b[k].second) > tolerance)
            return false;
    return true;
}

std::string Text_Of(const Line_Pts& pts) {
    std::string s;
    for (const auto& [x, y] : pts) s += "(" + std::to_string(x) + ", " + std::to_string(y) + ") ";
    return s;
}

// Layer 1 holds exactly these lines, each in one slot of its own, whatever the slots.
void Expect_Layer(const std::vector<Line_Pts>& expected, float tolerance) {
    ASSERT_EQ(Line_Count[1], int(expected.size()));
    std::vector<bool> used(expected.size() + 1, false);
    for (const Line_Pts& line : expected) {
        int found = 0;
        for (int l = 1; l <= Line_Count[1] && found == 0; ++l)
            if (!used[l] && Same(Points_Of(l), line, tolerance)) found = l;
        EXPECT_NE(found, 0) << "missing " << Text_Of(line);
        used[found] = true;
    }
}

// The whole of layer 1, to compare before and after.
struct Layer_Copy {
    int count = 0;
    std::vector<Line_Pts> lines;
    std::vector<std::vector<std::int16_t>> attrs;
    std::vector<float> groups;
    void Take() {
        count = Line_Count[1];
        lines.clear(), attrs.clear(), groups.clear();
        for (int l = 1; l <= count; ++l) {
            lines.push_back(Points_Of(l));
            attrs.emplace_back(std::begin(Line_Attr[1][l]), std::end(Line_Attr[1][l]));
            groups.push_back(Line_Group[1][l]);
        }
    }
    bool operator==(const Layer_Copy&) const = default;
};

std::vector<Line_Pts> Worked_Lines() { return {std::begin(Worked), std::end(Worked)}; }

class Facing_Run : public Geometry_Test {
protected:
    void SetUp() override {
        Geometry_Test::SetUp();
        Line_Count[1] = 0;
        for (int k = 0; k < 5; ++k) Put(k + 1, Worked[k]);
    }
    // The facing tool started on the roll line after a command's snapshot.
    static void Start() {
        Cur_Layer = 1;
        Undo_Push();
        Cur_Line = 1;
        ASSERT_TRUE(Facing_Tool());
    }
};

TEST_F(Facing_Run, TheWorkedFrontGivesThePinnedFacing) {
    Start();
    EXPECT_EQ(Sel_List[2], 3);  // the facing tool exchanged lines 2 and 3
    ASSERT_EQ(Facing_Draft({"0.25", "0.5", true, false}), Facing_Drafted::Done);
    Expect_Layer({std::begin(Worked_Facing), std::end(Worked_Facing)}, 1);
    for (int l = 1; l <= Line_Count[1]; ++l) {
        const Line_Pts pts = Points_Of(l);
        if (Same(pts, Worked_Facing[0], 1)) continue;  // the fifth chain line keeps its own
        SCOPED_TRACE(Text_Of(pts));
        EXPECT_EQ(Line_Attr[1][l][0], 15);
        EXPECT_EQ(Line_Attr[1][l][3], Same(pts, Worked_Facing[4], 1) ? 1 : 0);
        for (int slot : {1, 2, 4, 5, 6}) EXPECT_EQ(Line_Attr[1][l][slot], 0);
        EXPECT_EQ(Line_Group[1][l], Group);
        EXPECT_EQ(Line_Name[1][l], std::string(50, ' '));
    }
}

TEST_F(Facing_Run, OptionsBoxAndOpeningShapeTheFacing) {
    struct Case {
        const char* name;
        const char* opening;
        bool option_a, keep_base;
        bool three_point_roll;  // a roll line with a point half way
        Line_Pts roll;          // the roll line after the run (kept lines only)
        Line_Pts join;          // the join curve
        int lines;
    };
    const Case cases[] = {
        {"A kept", "0.5", true, true, false, {{5000, 0}, {5000, 200000}},
         {{-2500, 235000}, {-2000, 215000}, {0, 200000}}, 10},
        {"B deleted", "0.5", false, false, false, {}, {{-2500, 235000}, {-1250, 215000}, {2500, 200000}}, 5},
        {"B kept, no opening", "0", false, true, false, {{0, 0}, {0, 200000}},
         {{-2500, 235000}, {-1250, 215000}, {2500, 200000}}, 9},
        {"A kept, roll line of three points", "0.5", true, true, true, {{5000, 0}, {5000, 100000}, {0, 200000}},
         {{-2500, 235000}, {-2000, 215000}, {0, 200000}}, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        if (c.three_point_roll) Put(1, {{0, 0}, {0, 100000}, {0, 200000}});
        Start();
        // The roll line's lower end moves the lapel edge and the line after it.
        const float dx = c.roll.empty() ? 5000 : c.roll.back().first;
        ASSERT_EQ(Facing_Draft({"0.25", c.opening, c.option_a, c.keep_base}), Facing_Drafted::Done);
        EXPECT_EQ(Line_Count[1], c.lines);
        const int first_new = c.keep_base ? 6 : 0;
        bool join_found = false, step_found = false;
        for (int l = 1; l <= Line_Count[1]; ++l) {
            join_found = join_found || Same(Points_Of(l), c.join, 1);
            step_found = step_found || Same(Points_Of(l), {{0, 200000}, {2500, 200000}}, 1);
        }
        EXPECT_TRUE(join_found);
        EXPECT_EQ(step_found, c.option_a);
        if (!c.keep_base) continue;
        // Base lines in their slots: 1 to 4 grey without markers, 5 as it was drawn.
        for (int l = 1; l <= 4; ++l) {
            EXPECT_EQ(Line_Attr[1][l][0], 8) << l;
            EXPECT_EQ(Line_Attr[1][l][4], 2) << l;
        }
        EXPECT_EQ(Line_Attr[1][5][0], 15);
        EXPECT_TRUE(Same(Points_Of(1), c.roll, 1)) << Text_Of(Points_Of(1));
        EXPECT_TRUE(Same(Points_Of(3), {{0, 450000}, {0, 200000}}, 0));  // the front edge stays
        EXPECT_TRUE(Same(Points_Of(2), {{dx, 200000}, {50000 + dx, 60000}}, 1)) << Text_Of(Points_Of(2));
        EXPECT_TRUE(Same(Points_Of(5), {{10000 + dx, 30000}, {-40000, 10000}}, 1)) << Text_Of(Points_Of(5));
        // N1 from the corner to the set-back break point, N2 on to the fifth line's start,
        // N3 cut 3.5 cm short of the break level.
        const Line_Pts n1 = Points_Of(first_new), n2 = Points_Of(first_new + 1), n3 = Points_Of(first_new + 2);
        EXPECT_TRUE(Same({n1.back()}, {{2500, 200000}}, 0.5f));
        EXPECT_TRUE(Same({n1.front()}, {n2.front()}, 0));
        EXPECT_TRUE(Same({n2.back()}, {{10000 + dx, 30000}}, 0.5f));
        EXPECT_TRUE(Same(n3, {{-2500, 450000}, {-2500, 235000}}, 1)) << Text_Of(n3);
    }
}

// A curved lapel edge is cut along its curve at the break end, not at the corner.
TEST_F(Facing_Run, ACurvedLapelEdgeIsCutAlongItsCurveAtTheBreakEnd) {
    Put(3, {{0, 200000}, {30000, 120000}, {50000, 60000}}, 1);
    Start();
    ASSERT_EQ(Facing_Draft({"0.25", "0.5", true, true}), Facing_Drafted::Done);
    const Line_Pts n1 = Points_Of(6), n2 = Points_Of(7);
    EXPECT_EQ(Line_Attr[1][6][3], 1);
    ASSERT_EQ(n1.size(), 4u);
    EXPECT_TRUE(Same({n1.front()}, {n2.front()}, 0));
    EXPECT_TRUE(Same({n1.back()}, {{2500, 200000}}, 0.5f));
    // The lapel edge's offset break end: its first point moved by the opening, then set back
    // 0.25 cm square to its first span. The cut leaves 3.5 cm of curve, a little more than the
    // chord, between them.
    const double ux = 30000 / std::hypot(30000.0, 80000.0), uy = -80000 / std::hypot(30000.0, 80000.0);
    const double bx = 5000 - 2500 * uy, by = 200000 + 2500 * ux;
    const double chord = std::hypot(n1[2].first - bx, n1[2].second - by);
    EXPECT_GT(chord, 33000);
    EXPECT_LE(chord, 35020);
}

// What the facing refuses, and the failures part-way: the drawing as the facing tool left it,
// one step back to before the facing.
TEST_F(Facing_Run, ARefusedOrFailedRunLeavesTheDrawingAsTheToolLeftIt) {
    struct Case {
        const char* name;
        std::function<void()> before_tool;  // changes to the worked front
        std::function<void()> after_tool;   // changes between the tool and the run
        const char* set_back;
    };
    // A lapel edge of 33 points whose first span is longer than the cut: the lapel's facing
    // edge would need a 34th point.
    const auto lapel_of_33 = [] {
        Line_Pts pts{{0, 200000}, {10000, 150000}};
        for (int k = 1; k <= 31; ++k) pts.emplace_back(10000 + 40000 * k / 31.0f, 150000 - 90000 * k / 31.0f);
        Put(3, pts);
    };
    const Case cases[] = {
        {"a second press", nullptr, [] { Sel_Count = 0; }, "0.25"},
        {"a chain line deleted", nullptr, [] { Line_Count[1] = 4; }, "0.25"},
        {"an argument left from before", nullptr, [] { Sel_List[5] = Sel_List[4]; }, "0.25"},
        {"a chain line moved", nullptr, [] { Line_X[1][4][1] += 2000; }, "0.25"},
        {"a line of one point", nullptr, [] { Line_Npts[1][4] = 1; }, "0.25"},
        {"no room for five lines", nullptr, [] { Line_Count[1] = Line_Capacity - 4; }, "0.25"},
        {"a lapel edge of 2.5 cm",
         [] {
             Put(3, {{0, 200000}, {8000, 176000}});
             Put(4, {{8000, 176000}, {-30000, 150000}});
             Put(5, {{-30000, 150000}, {-60000, 140000}});
         },
         nullptr, "0.25"},
        {"a front edge of 3 cm", [] { Put(2, {{0, 230000}, {0, 200000}}); }, nullptr, "0.25"},
        {"a lapel edge of 33 points", lapel_of_33, nullptr, "0.25"},
        {"a set-back past the single range", nullptr, nullptr, "1E+39"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        if (c.before_tool) c.before_tool();
        Layer_Copy original;
        original.Take();
        Start();
        if (c.after_tool) c.after_tool();
        Layer_Copy left;
        left.Take();
        // A set-back no drawing holds is refused by its box before anything is drafted.
        try {
            EXPECT_EQ(Facing_Draft({c.set_back, "0.5", true, false}), Facing_Drafted::Unfit);
        } catch (const basic::Box_Refused& refused) {
            EXPECT_NE(std::string(refused.what()).find("控え分量"), std::string::npos) << refused.what();
        }
        Layer_Copy after;
        after.Take();
        EXPECT_TRUE(after == left);
        if (Line_Count[1] == 5) {
            ASSERT_GE(Undo_Restore_Back(), 0);
            after.Take();
            EXPECT_TRUE(after == original);
        }
    }
}

// What is wrong with the facing lines first..Line_Count(1) and the chain's fifth line `fifth`,
// which they run into (empty when nothing), by the test's own check: a point not finite, a
// line folding back or two lines crossing as drawn, or a chain that does not run end to end
// from the front edge's facing to the fifth line's far end (more than those two ends meet no
// other end).
std::string Facing_Fault(int first, int fifth) {
    std::vector<int> lines, numbers;
    for (int l = first; l <= Line_Count[1]; ++l) lines.push_back(l);
    lines.push_back(fifth);
    for (std::size_t i = 1; i <= lines.size(); ++i) {
        const int l = lines[i - 1];
        Aux_Count[i] = Line_Npts[1][l];
        for (int k = 1; k <= Line_Npts[1][l]; ++k) {
            Piece_X[i][k] = Line_X[1][l][k];
            Piece_Y[i][k] = Line_Y[1][l][k];
        }
        std::copy(std::begin(Line_Attr[1][l]), std::end(Line_Attr[1][l]), Piece_Attr[i]);
        numbers.push_back(int(i));
    }
    constexpr double Half_Mm = 500, Half_Cm = 5000;
    const std::string fault = drawn_outline::Outline_Fault(numbers, Half_Mm, Half_Cm, false);
    if (!fault.empty()) return fault;
    int free_ends = 0;
    for (int i : numbers)
        for (int p : {1, int(Aux_Count[i])}) {
            bool met = false;
            for (int j : numbers)
                for (int q : {1, int(Aux_Count[j])})
                    met = met || (j != i && std::hypot(Piece_X[i][p] - Piece_X[j][q],
                                                       Piece_Y[i][p] - Piece_Y[j][q]) <= Half_Mm);
            free_ends += !met;
        }
    return free_ends == 2 ? "" : std::to_string(free_ends) + " ends meet no other end";
}

const std::vector<std::string>& List_Of(const char* box) {
    for (const Collar_List& list : Collar_Lists())
        if (std::string(list.box) == box) return list.items;
    throw std::logic_error(box);
}

// Every set-back with every opening of the window's lists, with either join, on the worked
// front and on one with a curved lapel edge: each facing is drafted and sound by the test's
// own check.
TEST_F(Facing_Run, EveryPairOfListValuesDraftsASoundFacing) {
    const std::function<void()> fronts[] = {[] {}, [] { Put(3, {{0, 200000}, {30000, 120000}, {50000, 60000}}, 1); }};
    for (const auto& front : fronts)
        for (const std::string& set_back : List_Of("c控え分量"))
            for (const std::string& opening : List_Of("c折り返り線切り開き量"))
                for (bool option_a : {true, false}) {
                    SCOPED_TRACE(set_back + " " + opening + (option_a ? " A" : " B"));
                    SetUp();
                    front();
                    Start();
                    const int first = Line_Count[1] + 1, fifth = Sel_List[5];
                    ASSERT_EQ(Facing_Draft({set_back, opening, option_a, true}), Facing_Drafted::Done);
                    EXPECT_EQ(Line_Count[1], first + (option_a ? 4 : 3));
                    EXPECT_EQ(Facing_Fault(first, fifth), "");
                }
}

// Fronts whose facing would cross itself or the fifth line: the door refuses it with the range
// message and the drawing is as the facing tool left it.
TEST_F(Facing_Run, AFacingCrossingItselfOrTheLineItRunsIntoIsRefusedAtTheDoor) {
    struct Case {
        const char* name;
        std::function<void()> front;
        const char* set_back;
        const char* opening;
    };
    const Case cases[] = {
        {"the fifth line running back under the lapel", [] { Put(5, {{10000, 30000}, {40000, 120000}}); }, "0.25",
         "0.1"},
        {"the fifth line running back across the lapel", [] { Put(5, {{10000, 30000}, {60000, 150000}}); }, "0.25",
         "0.5"},
        {"the line after the lapel turning down across it",
         [] {
             Put(4, {{50000, 60000}, {20000, 150000}});
             Put(5, {{20000, 150000}, {-40000, 10000}});
         },
         "0.5", "0.5"},
        {"a lapel edge leaning back over the body, a set-back of 3 cm",
         [] {
             Put(3, {{0, 200000}, {-20000, 60000}});
             Put(4, {{-20000, 60000}, {10000, 30000}});
         },
         "3", "1.0"},
    };
    for (const Case& c : cases)
        for (bool option_a : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (option_a ? ", A" : ", B"));
            SetUp();
            c.front();
            Start();
            Layer_Copy left;
            left.Take();
            platform::Dialog_Script::Clear();
            platform::Dialog_Script::Answer_Message(platform::vbContinue);
            const int first = Line_Count[1] + 1, fifth = Sel_List[5];
            const Facing_Drafted drafted = Facing_Draft({c.set_back, c.opening, option_a, true});
            EXPECT_EQ(drafted, Facing_Drafted::Refused)
                << "written, by the test's check: " << Facing_Fault(first, fifth);
            const auto& shown = platform::Dialog_Script::Shown();
            EXPECT_TRUE(shown.size() == 1 && shown[0].prompt == Piece_Door_Refusal);
            Layer_Copy after;
            after.Take();
            EXPECT_TRUE(after == left);
            platform::Dialog_Script::Clear();
        }
}

// ---- the real windows ----

class Facing_Window : public Hand_Drafting_Test {
protected:
    void SetUp() override {
        Hand_Drafting_Test::SetUp();
        gestures->Set_Up(0.001f, -100000, -100000);
        for (int k = 0; k < 5; ++k) Put(k + 1, Worked[k]);
        platform::Dialog_Script::Clear();
    }
    void TearDown() override {
        platform::Forms::Unload<class F表衿>();
        platform::Dialog_Script::Clear();
        Hand_Drafting_Test::TearDown();
    }
    // Sewing-box row 18, a click on the roll line: the collar window in its facing layout.
    class F表衿& Open() {
        Cur_Layer = 1;
        Undo_Push();
        Menu_Row(form->PicMenu5, 18);
        EXPECT_EQ(Tool_Mode, Mode_Facing);
        EXPECT_EQ(form->info.Text(), Msg_Table[214]);
        gestures->Click(0, 100000);
        EXPECT_TRUE(platform::Forms::Loaded<class F表衿>());
        class F表衿& w = F表衿();
        EXPECT_TRUE(w.Visible());
        EXPECT_EQ(w.Frm見返し.Left(), 9300);
        EXPECT_EQ(w.values.Col_Line_Count, 5);
        return w;
    }
    static void Run(class F表衿& w, bool keep_base) {
        w.OptionA.Value(true);
        w.見返し元線を残す.Value(keep_base ? platform::vbChecked : platform::vbUnchecked);
        platform::Simulate::Mouse_Down(w.Img見返し実行, 1, 1);
        EXPECT_EQ(w.Img見返し実行.BorderStyle(), 1);
        platform::Simulate::Mouse_Up(w.Img見返し実行, 1, 1);
        EXPECT_EQ(w.Img見返し実行.BorderStyle(), 0);
    }
};

TEST_F(Facing_Window, TheSewingBoxRowDraftsTheFacingAsOneUndoStep) {
    for (bool keep_base : {false, true}) {
        SCOPED_TRACE(keep_base ? "kept" : "deleted");
        class F表衿& w = Open();
        EXPECT_EQ(w.c控え分量.Text(), "0.25");
        EXPECT_EQ(w.c折り返り線切り開き量.Text(), "0.5");
        form->pic9.Log_Drawing(true);
        form->pic9.Clear_Drawing_Log();
        Run(w, keep_base);
        // The redraw after the run shows no line highlighted as picked (the roll line was).
        const auto& log = form->pic9.Drawing_Log();
        std::size_t from = 0;
        for (std::size_t k = 0; k < log.size(); ++k)
            if (log[k].kind == platform::Draw_Record::Clear) from = k;
        ASSERT_GT(log.size(), from + 1);
        for (std::size_t k = from; k < log.size(); ++k)
            EXPECT_NE(log[k].color, platform::QBColor(12)) << "record " << k;
        form->pic9.Log_Drawing(false);
        EXPECT_EQ(Line_Count[1], keep_base ? 10 : 6);
        if (!keep_base) Expect_Layer({std::begin(Worked_Facing), std::end(Worked_Facing)}, 1);
        for (int l = 1; keep_base && l <= 4; ++l) {
            EXPECT_EQ(Line_Attr[1][l][0], 8);
            EXPECT_EQ(Line_Attr[1][l][4], 2);
        }
        // The collar window stays open for the next facing: it is the window in front.
        EXPECT_TRUE(w.Is_Active());
        EXPECT_TRUE(w.Visible());
        EXPECT_EQ(Sel_Count, 0);
        EXPECT_EQ(Tool_Mode, 0);
        EXPECT_TRUE(platform::Dialog_Script::Shown().empty());
        Undo_Back();
        ASSERT_EQ(Line_Count[1], 5);
        for (int k = 0; k < 5; ++k) EXPECT_TRUE(Same(Points_Of(k + 1), Worked[k], 0)) << k + 1;
        w.Hide();
        platform::Simulate::Activate(*form);   // the user goes back to the drafting window
    }
}

TEST_F(Facing_Window, ASecondPressIsRefusedWithTheMessageAndChangesNothing) {
    class F表衿& w = Open();
    Run(w, false);
    Layer_Copy drafted;
    drafted.Take();
    const std::int16_t undo_pos = Undo_Pos;
    const bool could_back = Undo_Can_Back(), could_forward = Undo_Can_Forward();
    platform::Dialog_Script::Answer_Message(platform::vbTryAgain);
    Run(w, false);
    ASSERT_EQ(platform::Dialog_Script::Shown().size(), 1u);
    const platform::Shown_Dialog& box = platform::Dialog_Script::Shown()[0];
    EXPECT_EQ(box.prompt, "        見返しの形状が不適切なため処理は中断されました。");
    EXPECT_EQ(box.style, platform::vbCancelTryContinue + platform::vbInformation);
    Layer_Copy after;
    after.Take();
    EXPECT_TRUE(after == drafted);
    EXPECT_EQ(Undo_Pos, undo_pos);
    EXPECT_EQ(Undo_Can_Back(), could_back);
    EXPECT_EQ(Undo_Can_Forward(), could_forward);
    EXPECT_TRUE(w.Is_Active());
    EXPECT_EQ(Sel_Count, 0);
}

// A facing that would cross the line it runs into, with the amounts the window loads: the
// door's range message alone, the drawing and its undo steps as the facing tool left them, the
// window in front for another try.
TEST_F(Facing_Window, ABrokenFacingIsRefusedWithTheRangeMessageAndChangesNothing) {
    Put(5, {{10000, 30000}, {60000, 150000}});
    class F表衿& w = Open();
    Layer_Copy left;
    left.Take();
    const std::int16_t undo_pos = Undo_Pos;
    platform::Dialog_Script::Answer_Message(platform::vbContinue);
    Run(w, false);
    ASSERT_EQ(platform::Dialog_Script::Shown().size(), 1u);
    EXPECT_EQ(platform::Dialog_Script::Shown()[0].prompt, Piece_Door_Refusal);
    Layer_Copy after;
    after.Take();
    EXPECT_TRUE(after == left);
    EXPECT_EQ(Undo_Pos, undo_pos);
    EXPECT_TRUE(w.Is_Active());
    EXPECT_EQ(Sel_Count, 0);
}

// The facing frame as a user sees it: both amounts named beside their boxes in the picture,
// the joins of both options named on them and drawn above them, nothing cut off or covered.
TEST_F(Facing_Window, TheFacingFrameNamesItsAmountsAndJoins) {
    window_face::Copy_Built_Pictures({"collar_facing.bmp"});
    window_face::On_Each_Screen([&](const window_face::Screen_Size& s) {
        class F表衿& w = Open();
        EXPECT_NE(w.OptionA.Caption(), "A");
        EXPECT_NE(w.OptionB.Caption(), "B");
        const window_face::Rules rules{{},
                                       {&w.c控え分量, &w.c折り返り線切り開き量},
                                       &w.Img見返し,
                                       {&w.Img見返し},
                                       {&w.n_info}};
        window_face::Expect_Face(w.Img見返し, rules, s.width, s.height);
        platform::Forms::Unload<class F表衿>();
    });
}

}  // namespace
