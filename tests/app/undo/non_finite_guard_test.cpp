// The guard where every change of the drawing is committed (Undo_Push): a line with a point
// that is not a finite number never stays in the drawing nor reaches the backup, whichever road
// brought it in, and the user is told.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "app/files/window_files_fixture.h"
#include "app/messages.h"
#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "commands/line_append.h"
#include "commands/line_edit.h"
#include "commands/placing.h"
#include "core/files/backup_file.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "finishing/seam_window.h"
#include "generators/toolkit/piece_door.h"
#include "output/out_line.h"
#include "garment/seam_allowance.h"
#include "pleats/pleat_data.h"
#include "pleats/pleat_decide.h"
#include "platform/dialogs.h"

namespace {

constexpr int Start_Lines = 3;

using files_test::Add_Line;

class Non_Finite_Guard : public files_test::Window_Files_Test {
protected:
    void SetUp() override {
        Window_Files_Test::SetUp();
        Msg_Table_Build();
        Cur_Layer = 1;
        for (int i = 1; i <= Start_Lines; ++i) Add_Line(1, {{0, 1000.0f * i}, {5000, 1000.0f * i}}, 0, 7.0f, "線");
    }
    // Every line of the start drawing, as it was.
    void Expect_Start_Drawing() {
        ASSERT_EQ(Line_Count[1], Start_Lines);
        for (int i = 1; i <= Start_Lines; ++i) {
            ASSERT_EQ(Line_Npts[1][i], 2) << i;
            EXPECT_EQ(Line_X[1][i][1], 0.0f) << i;
            EXPECT_EQ(Line_Y[1][i][1], 1000.0f * i) << i;
            EXPECT_EQ(Line_X[1][i][2], 5000.0f) << i;
            EXPECT_EQ(Line_Y[1][i][2], 1000.0f * i) << i;
        }
    }
};

// The public roads by which lines enter or change in layer 1, each given the bad value.
struct Road {
    const char* name;
    std::function<void(float bad)> change;
    // The guidance of a window that refuses a point that is not finite before the step's guard
    // sees it (the pleat window hands its pleated part to the door first); empty where the
    // guard's dialog is the refusal.
    const char* window_refusal = "";
};

const Road Roads[] = {
    {"a command's new line",
     [](float bad) {
         Undo_Push();
         const float xs[] = {0, 10, bad}, ys[] = {0, 20, 30};
         Line_Append(1, xs, ys, 2);
         Undo_Push();
     }},
    {"a point of a line moved in place",
     [](float bad) {
         Undo_Push();
         Line_Y[1][2][2] = bad;
         Undo_Push();
     }},
    {"a selection turned about a point",
     [](float bad) {
         Sel_Count = 2;
         Sel_List[1] = 1;
         Sel_List[2] = 3;
         Angle_Arg = 0.5;
         Box_X3 = bad;
         Box_Y3 = 0;
         Sel_Rotate();
     }},
    {"a piece placed from layer 2, as a generator hands it over",
     [](float bad) {
         Line_Count[2] = 0;
         Add_Line(2, {{0, 0}, {3000, 0}}, 0, 5.0f, "衿");
         Sel_Count = 1;
         Sel_List[1] = 1;
         Src_Layer = 2;
         Dst_Layer = 1;
         Copy_Mode = 1;
         Delta_X = bad;
         Delta_Y = 0;
         Parts_Paste();
         Delta_X = 0;
     }},
    {"the finishing window's seam lines",
     [](float bad) {
         Undo_Push();
         SA_Npts[0][1] = 3;
         SA_X[0][1][1] = 0;
         SA_Y[0][1][1] = 0;
         SA_X[0][1][2] = 100;
         SA_Y[0][1][2] = bad;
         SA_X[0][1][3] = 200;
         SA_Y[0][1][3] = 0;
         Seam_Count = 0;
         Append_Seam_Lines(1);
         Undo_Push();
     }},
    {"the pleats' result",
     [](float bad) {
         auto d = std::make_unique<Pleat_Data>();
         d->Pleat_Count = 1;
         d->Pleat_Npts[1] = 2;
         d->Pleat_X[1][1] = bad;
         d->Pleat_Y[1][1] = 0;
         d->Pleat_X[1][2] = 100;
         d->Pleat_Y[1][2] = 0;
         Sel_Count = 0;
         Line_Count[0] = 0;
         Pleat_Decide(*d);
     },
     Piece_Door_Refusal},
};

TEST_F(Non_Finite_Guard, EveryRoadInIsRefusedAndTheDrawingStaysAsItWas) {
    const float bads[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                          -std::numeric_limits<float>::infinity()};
    for (const Road& road : Roads)
        for (const float bad : bads) {
            SCOPED_TRACE(std::string(road.name) + ", " + std::to_string(bad));
            platform::Dialog_Script::Clear();
            platform::Dialog_Script::Answer_Message(platform::vbOK);
            Msg_Text.clear();
            road.change(bad);
            if (*road.window_refusal) {
                EXPECT_TRUE(platform::Dialog_Script::Shown().empty());
                EXPECT_EQ(Msg_Text, road.window_refusal);
                platform::Dialog_Script::Clear();   // the answer nobody asked for
            } else {
                ASSERT_EQ(platform::Dialog_Script::Shown().size(), 1u);
                EXPECT_EQ(platform::Dialog_Script::Shown().front().prompt, Non_Finite_Refusal);
            }
            Expect_Start_Drawing();
            // The backup mirrors the drawing as it was and reads back whole.
            EXPECT_EQ(Backup_Whole_Lines(""), Start_Lines);
        }
}

// A point outside the drawing's world, finite though it is, is refused on every road the same
// way, with its own message: the clean-up at the close would otherwise drop the line unsaid.
TEST_F(Non_Finite_Guard, EveryRoadInRefusesAPointOutsideTheWorld) {
    for (const Road& road : Roads)
        for (const float bad : {1e34f, -1e34f, 1e9f, -5e8f}) {
            SCOPED_TRACE(std::string(road.name) + ", " + std::to_string(bad));
            platform::Dialog_Script::Clear();
            platform::Dialog_Script::Answer_Message(platform::vbOK);
            road.change(bad);
            ASSERT_EQ(platform::Dialog_Script::Shown().size(), 1u);
            EXPECT_EQ(platform::Dialog_Script::Shown().front().prompt, World_Refusal);
            Expect_Start_Drawing();
            EXPECT_EQ(Backup_Whole_Lines(""), Start_Lines);
        }
}

// A line the guard never saw (x = 3e38, a line of 20 m) is taken out at the close with a word,
// and the lines after it keep their order: none moves into its slot.
TEST_F(Non_Finite_Guard, CleanupSaysWhatLiesOutsideTheWorldAndKeepsTheOrder) {
    Add_Line(1, {{3e38f, 0}, {3e38f, 5000}}, 0, 1.0f, "遠");
    Add_Line(1, {{0, 0}, {20000000, 0}}, 0, 2.0f, "長");
    Add_Line(1, {{0, 9000}, {5000, 9000}}, 0, 3.0f, "後1");
    Add_Line(1, {{0, 9500}, {5000, 9500}}, 0, 4.0f, "後2");
    platform::Dialog_Script::Clear();
    platform::Dialog_Script::Answer_Message(platform::vbOK);
    EXPECT_EQ(Lines_Cleanup(), 2);
    ASSERT_EQ(platform::Dialog_Script::Shown().size(), 1u);
    EXPECT_EQ(platform::Dialog_Script::Shown().front().prompt, World_Cleanup_Text(2));
    ASSERT_EQ(Line_Count[1], Start_Lines + 2);
    EXPECT_EQ(Line_Group[1][Start_Lines + 1], 3.0f);
    EXPECT_EQ(Line_Group[1][Start_Lines + 2], 4.0f);
}

// Before the first snapshot there is no drawing to go back to: the bad line alone goes.
TEST_F(Non_Finite_Guard, WithoutASnapshotOnlyTheBadLineGoes) {
    const float xs[] = {0, 10, 20}, ys[] = {0, std::numeric_limits<float>::quiet_NaN(), 30};
    ASSERT_TRUE(Line_Append(1, xs, ys, 2));
    platform::Dialog_Script::Answer_Message(platform::vbOK);
    Undo_Push();
    Expect_Start_Drawing();
    EXPECT_EQ(Backup_Whole_Lines(""), Start_Lines);
}

// The writers leave such a line out rather than write a number the reader stops at.
TEST_F(Non_Finite_Guard, TheBackupWriterLeavesANonFiniteLineOut) {
    const float xs[] = {0, 10, std::numeric_limits<float>::infinity()}, ys[] = {0, 20, 30};
    ASSERT_TRUE(Line_Append(1, xs, ys, 2));
    Add_Line(1, {{1, 2}, {3, 4}}, 0, 1.0f, "後");
    ASSERT_TRUE(Backup_Save());
    EXPECT_EQ(Backup_Whole_Lines(""), Start_Lines + 1);
}

// The clean-up at the close drops a line with a NaN point as it drops one of infinite length.
TEST_F(Non_Finite_Guard, CleanupDropsNaNLines) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float xs[] = {0, nan, 5000}, ys[] = {0, 0, 0};
    ASSERT_TRUE(Line_Append(1, xs, ys, 2));
    platform::Dialog_Script::Answer_Message(platform::vbOK);
    Lines_Cleanup();
    EXPECT_EQ(Line_Count[1], Start_Lines);
    EXPECT_TRUE(Layer_Finite(1));
}

}  // namespace
