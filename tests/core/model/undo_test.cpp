// The undo ring's table work alone: what a snapshot keeps and which slot each step restores.
// The steps as the window runs them (backup, redraw, guidance) are tested in tests/app/undo.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/basic/shared_state.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "core/model/undo.h"
#include "support/drawing_name.h"

namespace {

class Undo_Ring_Test : public ::testing::Test {
protected:
    void SetUp() override {
        basic::Reset_Shared_State();
        New_Drawing_Reset();
    }
    // Layer `layer` holds `count` lines; the file name tells the snapshots apart.
    static void Drawing(int layer, int count) {
        Line_Count[layer] = static_cast<std::int16_t>(count);
        for (int i = 1; i <= count; ++i) {
            Line_Npts[layer][i] = 2;
            Line_X[layer][i][2] = 100.0f * i;
            Line_Name[layer][i] = "L" + std::to_string(i);
        }
        Name_Drawing("/d/" + std::to_string(count) + ".tca");
    }
};

TEST_F(Undo_Ring_Test, StepsRestoreTheTablesOfTheSnapshotLayer) {
    EXPECT_EQ(Undo_Restore_Back(), -1);
    EXPECT_EQ(Undo_Restore_Forward(), -1);
    Cur_Layer = 2;
    for (int count = 1; count <= 3; ++count) {
        Drawing(2, count);
        Undo_Snapshot_Take();
        EXPECT_EQ(Undo_Pos, Undo_Slots);
    }
    Cur_Layer = 1;
    // The first step back goes one slot: the snapshot before the last change.
    ASSERT_EQ(Undo_Restore_Back(), 2);
    EXPECT_EQ(Undo_Pos, Undo_Slots - 1);
    EXPECT_EQ(Line_Count[2], 2);
    EXPECT_EQ(Cur_File, "/d/2.tca");
    EXPECT_EQ(Cur_Layer, 1);
    ASSERT_EQ(Undo_Restore_Forward(), 2);
    EXPECT_EQ(Line_Count[2], 3);
    EXPECT_EQ(Line_X[2][3][2], 300.0f);
    EXPECT_EQ(Line_Name[2][3], "L3");
    EXPECT_EQ(Cur_File, "/d/3.tca");
    // Nothing above the newest slot.
    EXPECT_EQ(Undo_Restore_Forward(), -1);
    EXPECT_EQ(Undo_Pos, Undo_Slots);
}

// The lines of a layer as the tables hold them, for comparing what a step restores.
struct Layer_Lines {
    struct Line {
        std::vector<float> xs, ys;
        std::vector<std::int16_t> attr;
        float group;
        std::string name;
        bool operator==(const Line& o) const {
            // Byte for byte: a zero's sign is part of what was drawn.
            auto same = [](const std::vector<float>& a, const std::vector<float>& b) {
                if (a.size() != b.size()) return false;
                for (std::size_t k = 0; k < a.size(); ++k)
                    if (std::signbit(a[k]) != std::signbit(b[k]) || a[k] != b[k]) return false;
                return true;
            };
            return same(xs, o.xs) && same(ys, o.ys) && attr == o.attr && group == o.group && name == o.name;
        }
    };
    std::vector<Line> lines;
    static Layer_Lines Of(int layer) {
        Layer_Lines l;
        for (int i = 1; i <= Line_Count[layer]; ++i)
            l.lines.push_back({{&Line_X[layer][i][1], &Line_X[layer][i][1] + Line_Npts[layer][i]},
                               {&Line_Y[layer][i][1], &Line_Y[layer][i][1] + Line_Npts[layer][i]},
                               {Line_Attr[layer][i], Line_Attr[layer][i] + 7},
                               Line_Group[layer][i],
                               Line_Name[layer][i]});
        return l;
    }
    bool operator==(const Layer_Lines& o) const { return lines == o.lines; }
};

// A step shares with the snapshot before it the blocks of 64 lines it did not change, and
// takes new ones for those it did; each step back and forward then restores the tables exactly.
TEST_F(Undo_Ring_Test, AStepSharesTheUnchangedBlocksAndRestoresEveryChange) {
    struct Case {
        const char* what;
        std::function<void()> change;
        std::set<std::size_t> changed;   // blocks 0..3 of the 200 lines: 1-64, 65-128, 129-192, 193-200
    };
    const Case cases[] = {
        {"nothing", [] {}, {}},
        {"a point one unit in the last place", [] { Line_X[1][70][1] = std::nextafter(Line_X[1][70][1], 1e9f); }, {1}},
        {"a zero's sign",
         [] {
             // Line 66 starts at +0.0 (its number is a multiple of 3): the same value, the other sign.
             EXPECT_TRUE(Line_X[1][66][1] == 0.0f && !std::signbit(Line_X[1][66][1]));
             Line_X[1][66][1] = -0.0f;
         },
         {1}},
        {"the last attribute", [] { Line_Attr[1][1][6] = 5; }, {0}},
        {"a group", [] { Line_Group[1][130] = 7.0f; }, {2}},
        {"a name of the same length", [] { Line_Name[1][199] = "M199"; }, {3}},
        {"names running on across lines", [] { Line_Name[1][2] = "L2L"; Line_Name[1][3] = "3"; }, {0}},
        {"a point more on the last line of a block", [] { Line_Npts[1][64] = 3; }, {0}},
        {"a line added", [] { Line_Count[1] = 201; Line_Npts[1][201] = 2; }, {3}},
        {"a line taken out of the first block", [] {
             for (int i = 10; i < 200; ++i) {
                 Line_Npts[1][i] = Line_Npts[1][i + 1];
                 std::copy_n(Line_X[1][i + 1], Point_Capacity + 1, Line_X[1][i]);
                 std::copy_n(Line_Y[1][i + 1], Point_Capacity + 1, Line_Y[1][i]);
                 std::copy_n(Line_Attr[1][i + 1], 7, Line_Attr[1][i]);
                 Line_Group[1][i] = Line_Group[1][i + 1];
                 Line_Name[1][i] = Line_Name[1][i + 1];
             }
             Line_Count[1] = 199;
         }, {0, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        basic::Reset_Shared_State();
        New_Drawing_Reset();
        Cur_Layer = 1;
        Line_Count[1] = 200;
        for (int i = 1; i <= 201; ++i) {
            Line_Npts[1][i] = 2;
            for (int p = 1; p <= 3; ++p) {
                Line_X[1][i][p] = (i % 3 == 0) ? 0.0f : 10.0f * i + p;
                Line_Y[1][i][p] = 0.5f * i - p;
            }
            Line_Attr[1][i][0] = static_cast<std::int16_t>(i % 15 + 1);
            Line_Group[1][i] = static_cast<float>(i / 10);
            Line_Name[1][i] = "L" + std::to_string(i);
        }
        Undo_Snapshot_Take();
        const Layer_Lines before = Layer_Lines::Of(1);
        c.change();
        const Layer_Lines after = Layer_Lines::Of(1);
        Undo_Snapshot_Take();

        const auto older = Undo_Slot_Snapshot(Undo_Slots - 1);
        const auto newer = Undo_Slot_Snapshot(Undo_Slots);
        ASSERT_TRUE(older && newer);
        for (std::size_t k = 0; k < newer->line_blocks.size(); ++k)
            EXPECT_EQ(newer->line_blocks[k] == older->line_blocks[k], !c.changed.count(k)) << "block " << k;

        ASSERT_EQ(Undo_Restore_Back(), 1);
        EXPECT_TRUE(Layer_Lines::Of(1) == before);
        ASSERT_EQ(Undo_Restore_Forward(), 1);
        EXPECT_TRUE(Layer_Lines::Of(1) == after);
    }
}

}  // namespace
