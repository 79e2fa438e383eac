// The undo ring's table work alone: what a snapshot keeps and which slot each step restores.
// The steps as the window runs them (backup, redraw, guidance) are tested in tests/app/undo.
#include <gtest/gtest.h>

#include "core/basic/shared_state.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "core/model/undo.h"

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
        Cur_File = "/d/" + std::to_string(count) + ".tca";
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

}  // namespace
