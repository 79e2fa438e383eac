// Attributes of a new line and of the pen, deleting the selection or a clicked line, the
// drawing order, the extents of a selection, dropping coincident points and the clean-up
// before a save.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include "app/tool_state.h"
#include "commands/line_edit.h"
#include "core/basic/shared_state.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "core/model/undo.h"
#include "platform/dialogs.h"
#include "render/clip.h"
#include "render/font/font_fixture.h"
#include "render/text_elements.h"

namespace {

// Exercises the commands that change lines in the shared tables: deleting, reordering, restyling,
// measuring extents, thinning points and cleaning up. The tests write points, counts and
// attributes straight into the tables, name the target through Cur_Layer, Cur_Line or Sel_List,
// run a command without arguments and read the same tables back. Points and selection entries
// count from 1, as lines normally do. Since all of this is global, a case must reset or overwrite
// whatever the one before it left behind.
class Line_Edit_Test : public ::testing::Test {
protected:
    // The tables outlive the test object, so without the reset the lines and selection of one test
    // would reach the next.
    void SetUp() override { basic::Reset_Shared_State(); }

    // Fills the slots from 1 and sets the point count, but leaves Line_Count alone. A caller whose
    // command walks the whole layer has to set that itself.
    static void Set_Points(int layer, int line, std::initializer_list<std::pair<float, float>> points) {
        int n = 0;
        for (auto [x, y] : points) {
            ++n;
            Line_X[layer][line][n] = x;
            Line_Y[layer][line][n] = y;
        }
        Line_Npts[layer][line] = static_cast<std::int16_t>(n);
    }
    // Layer `layer` with lines 1..count, line i tagged by group value i and text "Li".
    static void Lines(int layer, int count) {
        Line_Count[layer] = static_cast<std::int16_t>(count);
        for (int i = 1; i <= count; ++i) {
            // Line i stands upright at X = i from Y 0 to 500, so its position gives away which
            // line a result was computed from.
            Set_Points(layer, i, {{static_cast<float>(i), 0}, {static_cast<float>(i), 500}});
            Line_Group[layer][i] = static_cast<float>(i);
            Line_Name[layer][i] = "L" + std::to_string(i);
            Line_Attr[layer][i][0] = static_cast<std::int16_t>(i);
        }
    }
    static std::vector<int> Order(int layer) {
        std::vector<int> order;
        for (int i = 1; i <= Line_Count[layer]; ++i) order.push_back(static_cast<int>(Line_Group[layer][i]));
        return order;
    }
};

TEST_F(Line_Edit_Test, SelDeleteFillsHolesFromTheEnd) {
    struct Case {
        const char* name;
        std::vector<std::int16_t> selected;
        std::vector<int> order;
    };
    const Case cases[] = {
        {"two_and_six", {2, 6}, {1, 5, 3, 4}},
        {"five_and_six", {6, 5}, {1, 2, 3, 4}},
        {"ascending_list", {1, 2, 3}, {4, 5, 6}},
        {"all", {3, 1, 6, 2, 5, 4}, {}},
        {"none", {}, {1, 2, 3, 4, 5, 6}},
        // Entries that name no line of the layer, or a line twice, delete nothing more.
        {"slots_past_the_layer", {7, 8, 9, 10}, {1, 2, 3, 4, 5, 6}},
        {"zero_and_past_with_two", {0, 2, 12}, {1, 6, 3, 4, 5}},
        {"four_twice", {4, 4}, {1, 2, 3, 6, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        basic::Reset_Shared_State();
        Lines(2, 6);
        Cur_Layer = 2;
        Sel_Count = static_cast<std::int16_t>(c.selected.size());
        // The selection list starts at index 1, the vector at 0.
        for (std::size_t i = 0; i < c.selected.size(); ++i) Sel_List[i + 1] = c.selected[i];
        Sel_Delete();
        EXPECT_EQ(Order(2), c.order);
        EXPECT_EQ(Sel_Count, 0);
        // Layer 1 was empty and must stay so, as the deletion belongs to the current layer 2.
        EXPECT_EQ(Line_Count[1], 0);
    }
    // Whole lines move: points, attributes, text.
    basic::Reset_Shared_State();
    Lines(1, 3);
    // The line that will be moved gets three points where the deleted one has two, so a move that
    // left the point count or the third point behind would show.
    Set_Points(1, 3, {{7, 7}, {8, 8}, {9, 9}});
    Cur_Layer = 1;
    Sel_Count = 1;
    Sel_List[1] = 1;
    Sel_Delete();
    EXPECT_EQ(Line_Npts[1][1], 3);
    EXPECT_EQ(Line_X[1][1][3], 9.0f);
    EXPECT_EQ(Line_Attr[1][1][0], 3);
    EXPECT_EQ(Line_Name[1][1], "L3");
    EXPECT_EQ(New_Line, 3);
}

// The repair rectangle is taken from the selected lines while they still exist; an empty
// selection takes none.
TEST_F(Line_Edit_Test, SelDeleteRepaintsAroundTheDeletionOnly) {
    Lines(1, 3);
    Cur_Layer = 1;
    // An arbitrary mark: it must survive the call with an empty selection, which shows that the
    // rectangle was not touched.
    Clip_X1 = 123;
    Sel_Count = 0;
    Sel_Delete();
    EXPECT_EQ(Clip_X1, 123.0f);
    Sel_Count = 1;
    Sel_List[1] = 2;
    Sel_Delete();
    EXPECT_EQ(Clip_X1, 2.0f - 5000);
    EXPECT_EQ(Clip_Y1, -5000.0f);
    EXPECT_EQ(Clip_X2, 2.0f + 5000);
    EXPECT_EQ(Clip_Y2, 5000.0f);  // the second point lies within the first one's margin
    EXPECT_EQ(Region_Count, 0);
}

// The cut-and-extend finisher selects its circle, line 0 of the current layer.
TEST_F(Line_Edit_Test, SelectionBBoxTakesLineZero) {
    // Line_Count of the layer stays 0 here: the extents go by the selection entries alone, without
    // checking them against the number of lines.
    Set_Points(2, 0, {{1000, 2000}});
    Cur_Layer = 2;
    Sel_Count = 1;
    // Entry 0 counts as a real line for the extents, whereas Sel_Delete passes over it.
    Sel_List[1] = 0;
    Selection_BBox();
    // The margin is 5000 on each side: 1000 - 5000 = -4000, and 2000 + 5000 = 7000 for the far Y
    // edge.
    EXPECT_EQ(Clip_X1, -4000.0f);
    EXPECT_EQ(Clip_Y2, 7000.0f);
}

TEST_F(Line_Edit_Test, SelectionBBox2ReadsLayerOneWithoutMargin) {
    Set_Points(1, 1, {{100, 200}, {300, -50}});
    Set_Points(1, 2, {{9000, 9000}});
    Set_Points(1, 3, {{-20, 40}});
    Set_Points(2, 1, {{-7000, -7000}});
    // The current layer is deliberately not the one that is read: unlike Selection_BBox, this
    // command stays on layer 1.
    Cur_Layer = 2;
    Sel_Count = 2;
    Sel_List[1] = 1;
    Sel_List[2] = 3;
    Selection_BBox2();
    EXPECT_EQ(Box_X1, -20.0f);
    EXPECT_EQ(Box_Y1, -50.0f);
    EXPECT_EQ(Box_X2, 300.0f);
    EXPECT_EQ(Box_Y2, 200.0f);
    // The centre of the box: (-20 + 300) / 2 = 140 and (-50 + 200) / 2 = 75.
    EXPECT_EQ(Pt_X0, 140.0f);
    EXPECT_EQ(Pt_Y0, 75.0f);
}

TEST_F(Line_Edit_Test, LineColourApplyGivesThePenSettings) {
    struct Case {
        const char* name;
        std::int16_t colour, colour_after;
    };
    const Case cases[] = {{"colour 7", 7, 7}, {"colour 0 becomes 15 for good", 0, 15}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Lines(2, 4);
        // Every slot starts at 9, so the zeros expected in slots 2, 3 and 6 can only come from the
        // command.
        for (auto& slot : Line_Attr[2][4]) slot = 9;
        Cur_Layer = 2;
        Cur_Line = 4;
        Line_Colour = c.colour;
        Cur_Style = 2;
        Point_Disp = 1;
        Pen_Code = 3;
        Group_Value = 4242;
        Line_Colour_Apply();
        // Colour, style, point display and pen go to slots 0, 1, 4 and 5; the other three are
        // cleared, so an earlier kind or curve flag does not survive. Apply_Attrs_To_Selection
        // differs on both counts: it keeps those three slots and writes colour 0 unchanged.
        const std::int16_t expected[7] = {c.colour_after, 2, 0, 0, 1, 3, 0};
        for (int slot = 0; slot < 7; ++slot) EXPECT_EQ(Line_Attr[2][4][slot], expected[slot]) << slot;
        EXPECT_EQ(Line_Group[2][4], 4242.0f);
        // The old text is replaced by 50 blanks, not by an empty string.
        EXPECT_EQ(Line_Name[2][4], std::string(50, ' '));
        EXPECT_EQ(Line_X[2][4][1], 4.0f);
        // The replacement of 0 also reaches the pen register, so lines drawn later get 15 as well.
        EXPECT_EQ(Line_Colour, c.colour_after);
    }
}

TEST_F(Line_Edit_Test, SelectionBBoxKeepsEveryPointInsideWithItsMargin) {
    struct Case {
        const char* name;
        std::vector<std::pair<float, float>> points;
        float x1, y1, x2, y2;
    };
    // In the second case the first point gives X edges of -4900 and 5100. The point at -4000
    // already lies inside, so the edge stays where it is, only 900 away from that point. The
    // rectangle therefore holds every point, but does not promise the full 5000 around each of
    // them.
    const Case cases[] = {
        {"single point", {{1000, 2000}}, -4000, -3000, 6000, 7000},
        {"a later point within the margin moves no edge", {{100, 0}, {-4000, 0}}, -4900, -5000, 5100, 5000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Line_Count[1] = 1;
        Line_Npts[1][1] = static_cast<std::int16_t>(c.points.size());
        for (std::size_t k = 0; k < c.points.size(); ++k) {
            Line_X[1][1][k + 1] = c.points[k].first;
            Line_Y[1][1][k + 1] = c.points[k].second;
        }
        Cur_Layer = 1;
        Sel_Count = 1;
        Sel_List[1] = 1;
        Selection_BBox();
        EXPECT_EQ(Clip_X1, c.x1);
        EXPECT_EQ(Clip_Y1, c.y1);
        EXPECT_EQ(Clip_X2, c.x2);
        EXPECT_EQ(Clip_Y2, c.y2);
    }
    // An empty selection gives an inverted rectangle, its left edge past its right one, and not
    // the extents left by the case before.
    Sel_Count = 0;
    Selection_BBox();
    EXPECT_GT(Clip_X1, Clip_X2);
}

// Lines with a segment in the rectangle are found; a line outside or with one point is not.
TEST_F(Line_Edit_Test, LinesInRegionFindsTheLinesMeetingTheRectangle) {
    Line_Count[1] = 4;
    Set_Points(1, 1, {{0, 0}, {1000, 0}});
    // Both ends lie outside the rectangle of -100 to 100, but the segment passes through (0, 0).
    // Testing the end points alone would miss this line.
    Set_Points(1, 2, {{-500, 500}, {500, -500}});
    Set_Points(1, 3, {{5000, 5000}, {6000, 5000}});
    // The point lies inside the rectangle, yet a line of one point has no segment that could meet
    // it.
    Set_Points(1, 4, {{10, 10}});
    Cur_Layer = 1;
    Clip_X1 = -100;
    Clip_Y1 = -100;
    Clip_X2 = 100;
    Clip_Y2 = 100;
    Lines_In_Region();
    ASSERT_EQ(Region_Count, 2);
    EXPECT_EQ(Region_List[1], 1);
    EXPECT_EQ(Region_List[2], 2);
}

TEST_F(Line_Edit_Test, ResampleDropsCoincidentPoints) {
    struct Case {
        const char* name;
        std::vector<std::pair<float, float>> in;
        std::vector<std::pair<float, float>> out;
        std::int16_t curve_after;
    };
    const Case cases[] = {
        {"short_middle_segment", {{0, 0}, {5, 0}, {100, 0}}, {{0, 0}, {100, 0}}, 0},
        {"short_last_segment", {{0, 0}, {100, 0}, {105, 0}}, {{0, 0}, {105, 0}}, 0},
        {"exactly_10_is_dropped", {{0, 0}, {10, 0}, {100, 0}}, {{0, 0}, {100, 0}}, 0},
        {"two_points_unchanged", {{0, 0}, {300, 400}}, {{0, 0}, {300, 400}}, 0},
        {"curve_kept", {{0, 0}, {100, 0}, {200, 50}, {300, 0}}, {{0, 0}, {100, 0}, {200, 50}, {300, 0}}, 1},
        {"tiny_line_moves_first_point", {{0, 0}, {3, 0}, {6, 0}}, {{200, 0}, {3, 0}, {6, 0}}, 0},
        {"all_close_but_long", {{0, 0}, {8, 0}, {16, 0}}, {{0, 0}, {16, 0}}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        basic::Reset_Shared_State();
        Cur_Layer = 2;
        Cur_Line = 1;
        int n = 0;
        for (auto [x, y] : c.in) {
            ++n;
            Line_X[2][1][n] = x;
            Line_Y[2][1][n] = y;
        }
        Line_Npts[2][1] = static_cast<std::int16_t>(n);
        // Each case starts as a curve, so a 0 afterwards shows that the command cleared the flag.
        // Of these lines only the one left with four points keeps it; those with two or three
        // become polylines.
        Line_Attr[2][1][3] = 1;
        Line_Resample();
        // The loop below compares as many points as expected, so a wrong count has to stop the
        // test here.
        ASSERT_EQ(Line_Npts[2][1], static_cast<std::int16_t>(c.out.size()));
        for (std::size_t i = 0; i < c.out.size(); ++i) {
            EXPECT_EQ(Line_X[2][1][i + 1], c.out[i].first) << i;
            EXPECT_EQ(Line_Y[2][1][i + 1], c.out[i].second) << i;
        }
        EXPECT_EQ(Line_Attr[2][1][3], c.curve_after);
    }
}

// The clean-up before a save, on layer 1's lines told apart by their group values.
class Tables_Test : public Line_Edit_Test {
protected:
    // Takes the next free slot by raising the count first, so the lines are numbered 1, 2, 3 in
    // the order of the calls, and the group value records that number before any line moves.
    static int Add(std::initializer_list<std::pair<float, float>> points, std::int16_t kind = 0) {
        const int line = ++Line_Count[1];
        Set_Points(1, line, points);
        Line_Attr[1][line][2] = kind;
        Line_Group[1][line] = static_cast<float>(line);  // tells the lines apart
        return line;
    }
};

TEST_F(Tables_Test, CleanupKeepsLinesFrom200To10MillionUnits) {
    struct Case {
        const char* name;
        float length;
        std::int16_t kind;
        bool stays;
    };
    // Both limits are inclusive, 200 and 10000000. Kind 8 has its own upper limit of 60000, which
    // the 90000 line of kind 9 shows to be no general rule. Kind 11 is kept even at 20000000, but
    // the lower limit holds for it too.
    const Case cases[] = {
        {"exactly_200", 200.0f, 0, true},        {"just_below_200", 199.9f, 0, false},
        {"exactly_10M", 10000000.0f, 0, true},   {"just_above_10M", 10000001.0f, 0, false},
        {"kind8_60000", 60000.0f, 8, true},      {"kind8_60001", 60001.0f, 8, false},
        {"kind8_short", 150.0f, 8, false},       {"kind9_long", 90000.0f, 9, true},
        // A fabric frame round a 4 m x 1.5 m marker is 11 m long, and longer ones are normal.
        {"kind11_frame_20M", 20000000.0f, 11, true}, {"kind11_short", 150.0f, 11, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        basic::Reset_Shared_State();
        Add({{0, 0}, {c.length, 0}}, c.kind);
        // A line past the longest a drawing keeps is taken out with a word.
        const bool outside = c.length > 10000000.0f && c.kind != 11;
        // The answer has to be queued before the call, because the message appears while
        // Lines_Cleanup runs. Clearing first makes the number of messages shown below count this
        // case alone.
        platform::Dialog_Script::Clear();
        if (outside) platform::Dialog_Script::Answer_Message(platform::vbOK);
        // The result counts only the lines reported as too long. Short lines and a kind 8 line of
        // 60001 are removed without a message and return 0.
        EXPECT_EQ(Lines_Cleanup(), outside ? 1 : 0);
        EXPECT_EQ(platform::Dialog_Script::Shown().size(), outside ? 1u : 0u);
        EXPECT_EQ(Line_Count[1], c.stays ? 1 : 0);
        EXPECT_EQ(Cur_Layer, 1);
        EXPECT_EQ(Sel_Count, 0);
    }
    // Lengths run over all segments: two segments of 100 make 200.
    basic::Reset_Shared_State();
    // The ends are only about 141 apart, so the line would go if the distance between them were
    // measured instead of the path.
    Add({{0, 0}, {100, 0}, {100, 100}});
    Add({{5, 5}});  // one point: always removed
    Lines_Cleanup();
    EXPECT_EQ(Line_Count[1], 1);
    EXPECT_EQ(Line_Npts[1][1], 3);
}

TEST_F(Tables_Test, CleanupFillsHolesWithTheLastLinesAndThinsTheRest) {
    Add({{0, 0}, {1000, 0}});                 // 1 stays
    Add({{0, 0}, {10, 0}});                   // 2 goes
    // Its length of 1005 keeps the line; the last segment of 5 is then too short, so the point at
    // 1000 is dropped and the end at 1005 stays, as in Line_Resample.
    Add({{0, 0}, {1000, 0}, {1005, 0}});      // 3 stays, thinned to 2 points
    Add({{0, 0}, {50, 0}});                   // 4 goes
    Add({{0, 0}, {2000, 0}});                 // 5 stays
    Lines_Cleanup();
    ASSERT_EQ(Line_Count[1], 3);
    EXPECT_EQ(Line_Group[1][1], 1.0f);
    EXPECT_EQ(Line_Group[1][2], 5.0f);  // line 5 moved into the hole of line 2
    EXPECT_EQ(Line_Group[1][3], 3.0f);
    EXPECT_EQ(Line_Npts[1][3], 2);
    EXPECT_EQ(Line_X[1][3][2], 1005.0f);
    EXPECT_EQ(Cur_Line, 3);
    EXPECT_EQ(Sel_Count, 0);
}

// The canvas with its drawing log, a program folder for the undo backups and the stroke font.
class Line_Edit_Canvas : public Font_Test {
protected:
    // The base set-up comes first, because the backup folder is created under its directory.
    void SetUp() override {
        Font_Test::SetUp();
        std::filesystem::create_directories(dir_ / "User");
    }
    // Layer `layer` with lines 1..5, line g tagged in every field: g + 1 points, colour g, pen
    // width g % 3, slot 6 = 10 g + 6, group g, text "Lg".
    static void Tagged_Lines(int layer) {
        Line_Count[layer] = 5;
        for (int g = 1; g <= 5; ++g) {
            Line_Npts[layer][g] = static_cast<std::int16_t>(g + 1);
            for (int p = 1; p <= g + 1; ++p) {
                Line_X[layer][g][p] = static_cast<float>(g * 1000 + p);
                Line_Y[layer][g][p] = static_cast<float>(p * 1000);
            }
            const std::int16_t attr[7] = {static_cast<std::int16_t>(g), 0, 0, 0, 2,
                                          static_cast<std::int16_t>(g % 3), static_cast<std::int16_t>(10 * g + 6)};
            std::copy(attr, attr + 7, Line_Attr[layer][g]);
            Line_Group[layer][g] = static_cast<float>(g);
            Line_Name[layer][g] = "L" + std::to_string(g);
        }
    }
    // The tags of the lines of a layer in slot order; each line must be whole.
    static std::vector<int> Tags(int layer) {
        std::vector<int> tags;
        for (int i = 1; i <= Line_Count[layer]; ++i) tags.push_back(Whole_Tag(layer, i));
        return tags;
    }
    // The tag of a line slot, or -1 when its fields belong to different lines.
    static int Whole_Tag(int layer, int slot) {
        // The group value is taken as the tag, and the point count, text, attributes and X values
        // must then agree with it. A move that forgot one of those fields gives -1 in the list
        // instead of a line number.
        const int g = static_cast<int>(Line_Group[layer][slot]);
        bool whole = Line_Npts[layer][slot] == g + 1 && Line_Name[layer][slot] == "L" + std::to_string(g) &&
                     Line_Attr[layer][slot][0] == g && Line_Attr[layer][slot][5] == g % 3 &&
                     Line_Attr[layer][slot][6] == 10 * g + 6;
        for (int p = 1; p <= g + 1; ++p) whole = whole && Line_X[layer][slot][p] == static_cast<float>(g * 1000 + p);
        return whole ? g : -1;
    }
};

TEST_F(Line_Edit_Canvas, FrontAndBackMoveWholeLines) {
    struct Case {
        const char* name;
        void (*move)();
        std::int16_t cur_layer, line;
        std::vector<int> layer1, layer2;
        std::int16_t line_after;
        bool draws;
    };
    const std::vector<int> same = {1, 2, 3, 4, 5};
    const Case cases[] = {
        {"front, 3 of 5", Line_To_Front, 1, 3, {1, 2, 4, 5, 3}, same, 5, true},
        {"front on the current layer", Line_To_Front, 2, 3, same, {1, 2, 4, 5, 3}, 5, true},
        {"front of the front line", Line_To_Front, 1, 5, same, same, 5, true},
        {"back, 3 of 5", Line_To_Back, 1, 3, {3, 1, 2, 4, 5}, same, 3, false},
        {"back always on layer 1", Line_To_Back, 2, 4, {4, 1, 2, 3, 5}, same, 4, false},
        {"back of the back line", Line_To_Back, 1, 1, same, same, 1, false},
        {"no line", Line_To_Front, 1, 0, same, same, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both layers are rebuilt for each case, since nothing else undoes the previous move, and
        // the layer that is not meant must come out in its old order.
        Tagged_Lines(1);
        Tagged_Lines(2);
        Clear_Log();
        Cur_Layer = c.cur_layer;
        Cur_Line = c.line;
        c.move();
        EXPECT_EQ(Tags(1), c.layer1);
        EXPECT_EQ(Tags(2), c.layer2);
        EXPECT_EQ(Cur_Line, c.line_after);
        // The moved line is still held whole in the scratch slot after the others have shifted.
        // Without a line nothing is moved, so the check is left out.
        if (c.line > 0) EXPECT_EQ(Whole_Tag(Scratch_Line.layer, Scratch_Line.slot), c.line);
        EXPECT_EQ(!Log().empty(), c.draws);
        // The front line is drawn in its own colour.
        if (c.draws) EXPECT_EQ(Segments(c.line).size(), static_cast<std::size_t>(c.line));
    }
}

// A clicked text is first drawn in the background colour, exactly as the text routines draw
// it, and only then does its line leave the table; one undo snapshot follows.
TEST_F(Line_Edit_Canvas, DeletingAClickedLineTakesItsTextOffFirst) {
    // Gives the stroke font a record for the letter that the vector text case draws; without any
    // strokes there would be no drawing to compare.
    Write_Record(Code("L"), "65,1,2081:S");
    struct Case {
        const char* name;
        int kind;
        const char* text;
        void (*render)();
    };
    const Case cases[] = {
        {"vector text", 98, "L", VText_Render},
        {"text element", 99, "12", Draw_Text_Elem},
        {"plain line", 0, "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        basic::Reset_Shared_State();
        Layer_Count = 1;
        // The reset at the top of the loop also covers the view, so scale and offset are set again
        // before anything is drawn.
        View_Scale = 0.0006f;
        View_OffX = View_OffY = 20000;
        Add_Line(1, {{0, 0}, {5000, 0}});
        const int line = Add_Text({{100000, 200000}, {300000, 200000}, {300000, 210000}, {100000, 210000}},
                                  c.kind, c.text);
        Add_Line(1, {{0, 9000}, {5000, 9000}});
        std::vector<platform::Draw_Record> text_alone;
        Clear_Log();
        if (c.render) {
            // Colour 0 is the background. The text is drawn alone in it first, and that log serves
            // as the pattern which the start of the deletion's log must match.
            Draw_Colour = 0;
            c.render();
            text_alone = Log();
            ASSERT_FALSE(text_alone.empty());
        }
        Clear_Log();
        // 9 and 0 are marks to tell the two paths apart: a text leaves Draw_Colour at 0 and
        // Ref_Line at its own line, while a plain line leaves both as they were.
        Draw_Colour = 9;
        Ref_Line = 0;
        Cur_Layer = 1;
        Cur_Line = static_cast<std::int16_t>(line);
        Line_Delete_Single();
        // Must stop the test when it fails: std::equal below reads as many records from the log as
        // the pattern holds.
        ASSERT_GE(Log().size(), text_alone.size());
        EXPECT_TRUE(std::equal(text_alone.begin(), text_alone.end(), Log().begin()));
        EXPECT_GT(Log().size(), text_alone.size());  // then the line itself is erased
        EXPECT_EQ(Draw_Colour, c.render ? 0 : 9);
        EXPECT_EQ(Ref_Line, c.render ? line : 0);
        EXPECT_EQ(Line_Count[1], 2);
        EXPECT_EQ(Line_Y[1][line][1], 9000.0f);  // the last line filled the hole
        EXPECT_EQ(Sel_Count, 0);
        // Slot 121 holds the drawing with two lines, after the deletion, and slot 120 is still
        // empty, so no snapshot of the state before it was taken here.
        EXPECT_EQ(Undo_Pos, 121);
        EXPECT_EQ(Undo_Slot_Line_Count(121), 2);
        EXPECT_FALSE(Undo_Slot_Filled(120));
    }
}

TEST_F(Line_Edit_Canvas, PenSettingsGoToSlots0145OfTheSelection) {
    struct Case {
        const char* name;
        std::int16_t colour;
    };
    for (const Case& c : {Case{"colour 6", 6}, Case{"colour 0 is written as it is", 0}}) {
        SCOPED_TRACE(c.name);
        basic::Reset_Shared_State();
        View_Scale = 0.0006f;
        Tagged_Lines(2);
        Line_Attr[2][3][3] = 1;
        Cur_Layer = 2;
        Sel_Count = 2;
        Sel_List[1] = 3;
        Sel_List[2] = 1;
        Line_Colour = c.colour;
        Cur_Style = 1;
        Point_Disp = 1;
        Pen_Code = 4;
        Clear_Log();
        Apply_Attrs_To_Selection();
        for (int line : {1, 3}) {
            SCOPED_TRACE(line);
            const auto& a = Line_Attr[2][line];
            const std::int16_t expected[7] = {c.colour, 1, 0, static_cast<std::int16_t>(line == 3),
                                              1, 4, static_cast<std::int16_t>(10 * line + 6)};
            for (int k = 0; k < 7; ++k) EXPECT_EQ(a[k], expected[k]) << k;
            EXPECT_EQ(Line_Group[2][line], static_cast<float>(line));
            EXPECT_EQ(Line_Name[2][line], "L" + std::to_string(line));
        }
        EXPECT_EQ(Line_Attr[2][2][0], 2);  // not selected
        EXPECT_EQ(Line_Attr[2][2][4], 2);
        EXPECT_EQ(Sel_Count, 2);
        // Unlike the single deletion, this command leaves two filled undo slots, 120 and 121.
        EXPECT_TRUE(Undo_Slot_Filled(120));
        EXPECT_TRUE(Undo_Slot_Filled(121));
        EXPECT_EQ(Undo_Slot_Layer(121), 2);
        // Erased in the background colour first, then drawn in the new colour.
        ASSERT_FALSE(Log().empty());
        EXPECT_EQ(Log().front().color, Palette_Colour(0));
        // In colour 0 the new drawing cannot be told from the erasing, so only the other case is
        // looked up by colour.
        if (c.colour != 0) EXPECT_FALSE(Segments(c.colour).empty());
    }
}

}  // namespace
