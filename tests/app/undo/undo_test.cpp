#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

#include "app/drafting_link.h"
#include "app/files/dxf_fixture.h"
#include "app/messages.h"
#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "core/basic/basic.h"
#include "core/basic/paths.h"
#include "core/basic/shared_state.h"
#include "core/files/backup_file.h"
#include "core/files/drawing_layout.h"
#include "core/files/line_record.h"
#include "core/model/undo.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "render/cmd_state.h"
#include "render/view.h"
#include "support/drawing_name.h"

namespace {

class Undo_Test : public dxf_test::Program_Folder_Test {
protected:
    void SetUp() override {
        Program_Folder_Test::SetUp();
        Cur_Layer = 1;
    }

    // A drawing state told apart by its file name and its line count.
    void Draw_State(const std::string& name, int lines, int layer = 1) {
        Name_Drawing(name);
        Line_Count[layer] = static_cast<std::int16_t>(lines);
        for (int i = 1; i <= lines; ++i) {
            Line_Npts[layer][i] = 2;
            Line_X[layer][i][1] = 100.0f * i;
            Line_Y[layer][i][2] = 7.0f * lines;
            Line_Attr[layer][i][0] = static_cast<std::int16_t>(i % 16);
            Line_Group[layer][i] = 1000.0f + lines;
            Line_Name[layer][i] = name;
        }
    }
    std::string Info() { return Headless_Drafting().texts["info"]; }
    std::string Backup_Record0() {
        std::ifstream in(dir / "User" / "BackUp", std::ios::binary);
        std::string record(100, '\0');
        in.read(record.data(), 100);
        return basic::Trim(record);
    }

};

TEST_F(Undo_Test, RingFillsFromTheTopAndDropsTheOldest) {
    for (int k = 1; k <= 121; ++k) {
        Draw_State("f" + std::to_string(k), k % 5);
        Undo_Push();
        EXPECT_EQ(Undo_Pos, 121);
    }
    for (int slot = 1; slot <= 121; ++slot) EXPECT_EQ(Undo_Slot_File(slot), "f" + std::to_string(slot));
    EXPECT_FALSE(Undo_Slot_Filled(0));

    Draw_State("f122", 1);
    Undo_Push();
    EXPECT_EQ(Undo_Slot_File(1), "f2");
    EXPECT_EQ(Undo_Slot_File(120), "f121");
    EXPECT_EQ(Undo_Slot_File(121), "f122");
}

TEST_F(Undo_Test, FirstSnapshotLeavesTheLowerSlotsEmpty) {
    Draw_State("a", 1);
    Undo_Push();
    EXPECT_TRUE(Undo_Slot_Filled(121));
    for (int slot = 0; slot <= 120; ++slot) EXPECT_FALSE(Undo_Slot_Filled(slot)) << slot;
}

// Two edits, each with a snapshot before and after; back, back, forward, forward.
TEST_F(Undo_Test, StepsGoOneThenTwoSlotsAndShowWhatIsLeft) {
    const std::string states[] = {"s0", "s1", "s1", "s2"};
    for (int k = 0; k < 4; ++k) {
        Draw_State(states[k], k + 1);
        Undo_Push();
    }
    struct Step {
        void (*step)();
        int pos;
        std::string file;
        int lines;
        std::string info;
    };
    const Step steps[] = {
        {&Undo_Back, 120, "s1", 3, "        < 戻る >      あと 59" + Msg_Table[104]},
        {&Undo_Back, 118, "s0", 1, "        < 戻る >      あと 58" + Msg_Table[104]},
        {&Undo_Forward, 119, "s1", 2, "        < 進む >      あと 1" + Msg_Table[105]},
        {&Undo_Forward, 121, "s2", 4, "        < 進む >" + Msg_Table[102]},
    };
    for (const Step& s : steps) {
        s.step();
        EXPECT_EQ(Undo_Pos, s.pos);
        EXPECT_EQ(Cur_File, s.file);
        EXPECT_EQ(Line_Count[1], s.lines);
        EXPECT_EQ(Line_Name[1][1], s.file);
        EXPECT_EQ(Line_Y[1][s.lines][2], 7.0f * s.lines);
        EXPECT_EQ(Info(), s.info);
        EXPECT_EQ(Backup_Record0(), s.file);   // every step rewrites the backup
    }
    EXPECT_EQ(Msg_Table[104], "回 戻ることができます。");
}

TEST_F(Undo_Test, HalfStepsShowAsPointFive) {
    for (int k = 1; k <= 121; ++k) {
        Draw_State("f" + std::to_string(k), 1);
        Undo_Push();
    }
    Undo_Pos = 4;   // as another part may leave it
    Undo_Back();
    EXPECT_EQ(Undo_Pos, 3);
    EXPECT_EQ(Info(), "        < 戻る >      あと .5" + Msg_Table[104]);
    EXPECT_EQ(Cur_File, "f3");
}

TEST_F(Undo_Test, SnapshotAfterAStepBackDropsTheRedoPart) {
    for (const char* name : {"a", "b", "c"}) {
        Draw_State(name, 1);
        Undo_Push();
    }
    Undo_Back();   // to slot 120, "b"
    ASSERT_EQ(Cur_File, "b");
    Draw_State("d", 2);
    Undo_Push();
    EXPECT_EQ(Undo_Slot_File(121), "d");
    EXPECT_EQ(Undo_Slot_File(120), "a");
    EXPECT_FALSE(Undo_Slot_Filled(119));
    Undo_Back();
    EXPECT_EQ(Cur_File, "a");
}

TEST_F(Undo_Test, SnapshotFarBackMovesTheOlderSlotsUpAndKeepsTheLowest) {
    for (int k = 1; k <= 121; ++k) {
        Draw_State("f" + std::to_string(k), 1);
        Undo_Push();
    }
    Undo_Back();
    Undo_Back();
    ASSERT_EQ(Undo_Pos, 118);
    Draw_State("new", 2);
    Undo_Push();
    EXPECT_EQ(Undo_Slot_File(121), "new");
    EXPECT_EQ(Undo_Slot_File(120), "f117");
    EXPECT_EQ(Undo_Slot_File(4), "f1");
    for (int slot = 1; slot <= 3; ++slot) EXPECT_EQ(Undo_Slot_File(slot), "f" + std::to_string(slot));
    // The duplicated slots restore independently of each other.
    Undo_Pos = 5;
    Undo_Back_Count = 0;
    Undo_Back();
    EXPECT_EQ(Cur_File, "f1");
    EXPECT_EQ(Line_Count[1], 1);
}

TEST_F(Undo_Test, StepsAreRefusedWithoutAFilledSlot) {
    // Start-up: nothing to go back or forward to; the drawing and its name stay.
    Draw_State("kept", 3);
    Undo_Forward();
    EXPECT_EQ(Undo_Pos, 0);
    EXPECT_EQ(Cur_File, "kept");
    EXPECT_EQ(Line_Count[1], 3);
    EXPECT_EQ(Info(), "        < 進む >" + Msg_Table[102]);
    Undo_Back();
    EXPECT_EQ(Info(), "        < 戻る >" + Msg_Table[101]);

    // One snapshot: the slot below it is empty.
    Undo_Push();
    EXPECT_FALSE(Undo_Can_Back());
    Undo_Back();
    EXPECT_EQ(Undo_Pos, 121);
    EXPECT_EQ(Cur_File, "kept");
    EXPECT_EQ(Line_Count[1], 3);
    EXPECT_EQ(Info(), "        < 戻る >" + Msg_Table[101]);

    // At the newest snapshot there is nothing to go forward to.
    EXPECT_FALSE(Undo_Can_Forward());
    Undo_Forward();
    EXPECT_EQ(Undo_Pos, 121);

    // Below position 4 stepping back is refused even over filled slots.
    for (int k = 0; k < 130; ++k) Undo_Push();
    Undo_Pos = 3;
    EXPECT_FALSE(Undo_Can_Back());
}

TEST_F(Undo_Test, SnapshotOfLayerTwoRestoresIntoLayerTwo) {
    Draw_State("two", 2, 2);
    Item_Count[2] = 6;
    for (int i = 1; i <= 6; ++i) {
        Item_Npts[2][i] = 2;
        Item_X[2][i][2] = 1000.0f * i;
    }
    Cur_Layer = 2;
    Undo_Push();
    Undo_Push();
    Cur_Layer = 1;
    Draw_State("changed", 5, 2);
    Undo_Back();
    EXPECT_EQ(Undo_Slot_Layer(120), 2);
    EXPECT_EQ(Line_Count[2], 2);
    EXPECT_EQ(Item_Count[2], 6);
    // The outline-item curves of the restored layer are rebuilt; the current layer stays.
    EXPECT_EQ(Item_Curve_Npts[2][6], 2);
    EXPECT_EQ(Item_Curve_Npts[1][1], 0);
    EXPECT_EQ(Cur_Layer, 1);
}

TEST_F(Undo_Test, SnapshotKeepsItemsAndEveryLineField) {
    Draw_State("items", 3);
    Item_Count[1] = 5;
    Item_Npts[1][5] = 3;
    Item_X[1][5][3] = 42.0f;
    Item_Attr[1][5][3] = 1;
    Line_Attr[1][2][6] = 2;
    Undo_Push();
    Undo_Push();
    Item_Count[1] = 4;
    Item_X[1][5][3] = 0;
    Line_Attr[1][2][6] = 0;
    Line_Group[1][3] = 0;
    Undo_Back();
    EXPECT_EQ(Item_Count[1], 5);
    EXPECT_EQ(Item_Npts[1][5], 3);
    EXPECT_EQ(Item_X[1][5][3], 42.0f);
    EXPECT_EQ(Item_Attr[1][5][3], 1);
    EXPECT_EQ(Line_Attr[1][2][6], 2);
    EXPECT_EQ(Line_Group[1][3], 1003.0f);
}

TEST_F(Undo_Test, PushWritesTheBackupAndMarksTheDrawingChanged) {
    Draw_State("/tmp/x.tca", 2);
    Modified = 0;
    Undo_Push();
    EXPECT_EQ(Modified, -1);
    EXPECT_EQ(Backup_Record0(), "/tmp/x.tca");
}

TEST_F(Undo_Test, PushRecordsAChangedViewOnly) {
    View_Scale = 0.5f;
    View_OffX = 10;
    View_OffY = 20;
    Undo_Push();
    EXPECT_EQ(View_Hist_Scale[25], 0.5f);
    EXPECT_EQ(View_Hist_OffY[25], 20.0f);
    Undo_Push();
    EXPECT_EQ(View_Hist_Scale[24], 0.0f);   // unchanged view: nothing shifted
    View_OffX = 11;
    Undo_Push();
    EXPECT_EQ(View_Hist_OffX[24], 10.0f);
    EXPECT_EQ(View_Hist_OffX[25], 11.0f);
}

TEST_F(Undo_Test, StepBackParksAndBringsBackTheRunningCommand) {
    for (const char* name : {"a", "b"}) {
        Draw_State(name, 1);
        Undo_Push();
    }
    Tool_Mode = 4;
    Cmd_Name = "直 線";
    Click_Step = 1;
    Undo_Back();
    EXPECT_EQ(Cur_File, "a");
    EXPECT_EQ(Tool_Mode, 4);
    EXPECT_EQ(Cmd_Name, "直 線");
    EXPECT_EQ(Click_Step, 1);
    EXPECT_EQ(Cmd_State_Name(), Cmd_State_Free);
    // The step's own guidance stays visible.
    EXPECT_EQ(Info(), "        < 戻る >      あと 59" + Msg_Table[104]);
}

// A drawing told apart by k, with what a body writer must get right: items and lines of every
// point count from 0 to 33, names empty, ASCII, Japanese and longer than their field, and with
// `non_finite` a line and an item holding a point that is no number (the writers leave them out).
void Generated_Drawing(int k, bool non_finite = false) {
    const std::string names[] = {"", "abc", "前身頃", std::string(60, 'x'), "後ろ身頃の見返し線と前端線の交点から下へ"};
    Name_Drawing("/tmp/step" + std::to_string(k) + ".tca");
    Item_Count[1] = static_cast<std::int16_t>(2 + k % 3);
    for (int i = 1; i <= Item_Count[1]; ++i) {
        Item_Npts[1][i] = static_cast<std::int16_t>((i * 5 + k) % (Point_Capacity + 1));
        for (int s = 0; s < 4; ++s) Item_Attr[1][i][s] = static_cast<std::int16_t>(i + s + k);
        for (int p = 1; p <= Item_Npts[1][i]; ++p) {
            Item_X[1][i][p] = 10.5f * p + static_cast<float>(i);
            Item_Y[1][i][p] = -3.25f * p + static_cast<float>(k);
        }
    }
    Line_Count[1] = static_cast<std::int16_t>(40 + k);
    for (int i = 1; i <= Line_Count[1]; ++i) {
        Line_Npts[1][i] = static_cast<std::int16_t>((i * 7 + k) % (Point_Capacity + 1));
        // Attributes spread over the values a line is drawn with, as a reader takes them back.
        for (int s = 0; s < 7; ++s) {
            const int spread = s == 2 ? 12 : std::min(17, Line_Attr_Ranges[s].high + 1);
            Line_Attr[1][i][s] = static_cast<std::int16_t>((i * 3 + s + k) % spread);
        }
        Line_Group[1][i] = 1000.5f * static_cast<float>(i % 4);
        Line_Name[1][i] = names[(i + k) % 5];
        for (int p = 1; p <= Line_Npts[1][i]; ++p) {
            Line_X[1][i][p] = 100.0f * static_cast<float>(p) + 0.125f * static_cast<float>(i);
            Line_Y[1][i][p] = 50.0f * static_cast<float>(i) - static_cast<float>(p * k);
        }
    }
    if (non_finite) {
        Line_Npts[1][5] = 3;
        Line_Y[1][5][2] = std::numeric_limits<float>::quiet_NaN();
        Item_Npts[1][1] = 2;
        Item_X[1][1][1] = std::numeric_limits<float>::infinity();
    }
}

// The body made from a snapshot of layer 1 is the body the writer makes from the tables.
TEST_F(Undo_Test, SnapshotBodyIsTheTablesBody) {
    for (int k = 0; k < 4; ++k)
        for (bool non_finite : {false, true}) {
            SCOPED_TRACE("drawing " + std::to_string(k) + (non_finite ? " with a point that is no number" : ""));
            Generated_Drawing(k, non_finite);
            Undo_Snapshot_Take();
            basic::Binary_Writer from_tables, from_snapshot;
            Write_Layer1_Body(from_tables, Body_Format{});
            Write_Snapshot_Body(from_snapshot, Body_Format{}, *Undo_Slot_Snapshot(Undo_Slots));
            EXPECT_EQ(from_snapshot.Bytes(), from_tables.Bytes());
        }
}

// While the program runs its event loop, a step's backup is written behind the step: after each
// push, step back and step forward the file holds the bytes a backup written at once holds, a
// reader of the file waits for the write, a snapshot of another layer still backs layer 1 up, and
// a missing folder is made.
TEST_F(Undo_Test, StepsWrittenBehindLeaveTheBackupOfTheLastStep) {
    struct Behind {
        Behind() { Backup_Steps_Behind(true); }
        ~Behind() { Backup_Steps_Behind(false); }
    } behind;
    const auto file_bytes = [] {
        std::string bytes;
        EXPECT_TRUE(basic::Read_File("user\\BackUp", bytes));
        return bytes;
    };
    // The first write makes the folder a user removed.
    std::filesystem::remove_all(dir / "User");
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE("step " + std::to_string(k));
        Generated_Drawing(k);
        Cur_Layer = static_cast<std::int16_t>(k == 3 ? 2 : 1);
        Undo_Push();
        EXPECT_EQ(Backup_Whole_Lines(""), Line_Count[1]);
        const std::string at_once = Backup_Bytes();
        Backup_Writes_Wait();
        EXPECT_EQ(file_bytes(), at_once);
    }
    Cur_Layer = 1;
    Undo_Back();
    Backup_Writes_Wait();
    EXPECT_EQ(file_bytes(), Backup_Bytes());
    Undo_Forward();
    Backup_Writes_Wait();
    EXPECT_EQ(file_bytes(), Backup_Bytes());
}

// A backup's body goes to its file in pieces: for a drawing of many pieces' size, each road that
// writes the main backup (a whole write as an open makes it, a step at once, a step behind) leaves
// the body the record layout gives, written here field by field: the line count before the lines,
// the lines with a point that is no number left out wherever they lie, every line after them whole.
TEST_F(Undo_Test, ALargeDrawingsBackupHoldsEveryRecordWrittenInPieces) {
    const auto put16 = [](std::string& out, int v) {
        out += static_cast<char>(v & 0xFF);
        out += static_cast<char>((v >> 8) & 0xFF);
    };
    const auto put32 = [](std::string& out, float v) {
        std::uint32_t bits;
        std::memcpy(&bits, &v, 4);
        for (int b = 0; b < 4; ++b) out += static_cast<char>((bits >> (8 * b)) & 0xFF);
    };
    const auto drawing = [&](int step) {
        Name_Drawing("/tmp/large.tca");
        Item_Count[1] = 0;
        Line_Count[1] = 2500;
        for (int i = 1; i <= 2500; ++i) {
            Line_Npts[1][i] = static_cast<std::int16_t>(2 + (i + step) % 32);
            for (int a = 0; a < 7; ++a) Line_Attr[1][i][a] = static_cast<std::int16_t>((i + a) % 5);
            Line_Group[1][i] = static_cast<float>(i % 9);
            Line_Name[1][i] = i % 3 == 0 ? "front" : "";
            for (int p = 1; p <= Line_Npts[1][i]; ++p) {
                Line_X[1][i][p] = 0.5f * static_cast<float>(i * p + step);
                Line_Y[1][i][p] = -0.25f * static_cast<float>(i + p);
            }
        }
        // No number in the first line, and in one past the third piece of 128 KB.
        Line_X[1][1][2] = std::numeric_limits<float>::quiet_NaN();
        Line_Y[1][2200][1] = std::numeric_limits<float>::infinity();
    };
    const auto expected_body = [&] {
        std::string body;
        put16(body, 1);
        put16(body, 0);
        put16(body, 2498);
        for (int i = 1; i <= 2500; ++i) {
            if (i == 1 || i == 2200) continue;
            for (int a = 0; a < 7; ++a) put16(body, Line_Attr[1][i][a]);
            put16(body, Line_Npts[1][i]);
            for (int p = 1; p <= Line_Npts[1][i]; ++p) {
                put32(body, Line_X[1][i][p]);
                put32(body, Line_Y[1][i][p]);
            }
            put32(body, Line_Group[1][i]);
            body += Line_Name[1][i] + std::string(50 - Line_Name[1][i].size(), ' ');
        }
        return body;
    };
    struct Road {
        const char* what;
        bool behind;
        bool (*write)();
    };
    const Road roads[] = {
        {"a whole write", false, [] { return Backup_Save(); }},
        {"a step at once", false, [] { Backup_Save_Step(Undo_Layer1_Now()); return true; }},
        {"a step behind", true, [] { Backup_Save_Step(Undo_Layer1_Now()); return true; }},
    };
    // Steps written behind while it lives; its end waits for the write under way.
    struct Behind {
        explicit Behind(bool on) { Backup_Steps_Behind(on); }
        ~Behind() { Backup_Steps_Behind(false); }
    };
    int step = 0;
    for (const Road& road : roads) {
        SCOPED_TRACE(road.what);
        drawing(++step);
        const std::string body = expected_body();
        ASSERT_GT(body.size(), 3u * 128 * 1024);
        {
            const Behind behind(road.behind);
            EXPECT_TRUE(road.write());
        }
        EXPECT_TRUE(Backup_Steps_Kept());
        std::string bytes;
        ASSERT_TRUE(basic::Read_File("user\\BackUp", bytes));
        ASSERT_GT(bytes.size(), body.size());
        EXPECT_TRUE(bytes.substr(bytes.size() - body.size()) == body) << "the body differs from the record layout";
        EXPECT_TRUE(bytes == Backup_Bytes()) << "the file differs from the backup made whole";
    }
}

// The first push after a whole write of the backup (an open) finds the drawing that write wrote
// and leaves the file alone; a drawing changed in any field the body holds between the write and
// the push, without a push of its own, is written. So whether the program waited after the write
// (the look at layer 1 made ahead) before the change, after it, or not at all.
TEST_F(Undo_Test, TheFirstPushAfterAWholeWriteWritesOnlyAChangedDrawing) {
    struct Behind {
        Behind() { Backup_Steps_Behind(true); }
        ~Behind() { Backup_Steps_Behind(false); }
    } behind;
    struct Change {
        const char* what;
        void (*make)();
    };
    const Change changes[] = {
        {"nothing", [] {}},
        {"a line's first x", [] { Line_X[1][3][1] += 0.5f; }},
        {"a line's last y", [] { Line_Y[1][3][Line_Npts[1][3]] -= 0.25f; }},
        {"a line's seventh attribute", [] { ++Line_Attr[1][7][6]; }},
        {"a line's group", [] { Line_Group[1][9] += 1.0f; }},
        {"a line's name", [] { Line_Name[1][11] += "x"; }},
        {"a line's point count", [] { Line_Npts[1][3] = static_cast<std::int16_t>(Line_Npts[1][3] - 1); }},
        {"the line count", [] { --Line_Count[1]; }},
        {"an item's fourth attribute", [] { ++Item_Attr[1][2][3]; }},
        {"an item's point", [] { Item_Y[1][2][1] += 1.0f; }},
        {"the item count", [] { --Item_Count[1]; }},
    };
    const auto file_id = [this] {
        struct stat status {};
        EXPECT_EQ(::stat((dir / "User" / "BackUp").c_str(), &status), 0);
        return status.st_ino;
    };
    const auto file_bytes = [] {
        std::string bytes;
        EXPECT_TRUE(basic::Read_File("user\\BackUp", bytes));
        return bytes;
    };
    enum class Wait { None, Before_Change, After_Change };
    for (const Wait wait : {Wait::None, Wait::Before_Change, Wait::After_Change})
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        SCOPED_TRACE(static_cast<int>(wait));
        Generated_Drawing(2);
        ASSERT_GE(Line_Npts[1][3], 2);
        ASSERT_TRUE(Backup_Save());
        const auto written = file_id();
        if (wait == Wait::Before_Change) Backup_First_Push_Prepare();
        change.make();
        if (wait == Wait::After_Change) Backup_First_Push_Prepare();
        Undo_Push();
        Backup_Writes_Wait();
        EXPECT_TRUE(file_bytes() == Backup_Bytes()) << "the backup does not hold the drawing as it stands";
        const bool left = file_id() == written;
        EXPECT_EQ(left, std::string(change.what) == "nothing") << (left ? "the file was left as it was" : "the file was written anew");
    }
}

}  // namespace
