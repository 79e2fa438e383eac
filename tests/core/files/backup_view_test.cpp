// The backup never takes a view for the user's drawing: while a view is in the tables (a reduced
// print, a preview), every write of the backup, a step's or a whole one, leaves the file holding
// the drawing of before the view; once the view has ended, the next write takes the tables again.
// Nor does the main backup take a window's steps on a copy before the user commits.
#include "core/files/backup_file.h"
#include "core/model/working_states.h"
#include "files_fixture.h"

namespace files_test {
namespace {

// The writes of the backup: a whole one, and a step's, at once or by the step writer's thread as
// the running program writes it.
struct Write_Road {
    const char* name;
    bool behind;
    void (*write)();
};
const Write_Road Write_Roads[] = {
    {"whole backup", false, [] { Backup_Save(); }},
    {"step at once", false, [] { Backup_Save_Step(); }},
    {"step behind", true, [] { Backup_Save_Step(); }},
};

class Backup_View_Test : public Files_Test {
protected:
    void TearDown() override {
        Backup_Steps_Behind(false);
        Working_State_Closed(Finishing_View);
        Files_Test::TearDown();
    }
    std::string Backup() { return Read_Bytes(dir / "User" / "BackUp"); }
    // A new drawing of two lines written by `road`; the bytes of the main backup then.
    std::string Two_Lines_Written(const Write_Road& road) {
        New_Drawing_Reset();
        Backup_Steps_Behind(road.behind);
        Add_Line(1, {{0, 0}, {100000, 0}});
        Add_Line(1, {{100000, 0}, {100000, 50000}});
        return Written(road);
    }
    std::string Written(const Write_Road& road) {
        road.write();
        Backup_Writes_Wait();
        return Backup();
    }
};

TEST_F(Backup_View_Test, NoWriteTakesTheTablesWhileAViewIsInThem) {
    for (const Write_Road& road : Write_Roads) {
        SCOPED_TRACE(road.name);
        const std::string drawing = Two_Lines_Written(road);
        ASSERT_FALSE(drawing.empty());

        // The view halves the drawing in the tables, as the reduced print does, and adds a line.
        Working_State_Open(Finishing_View, [] {}, View_Kind::In_Tables);
        for (int line = 1; line <= Line_Count[1]; ++line)
            for (int k = 1; k <= Line_Npts[1][line]; ++k) Line_X[1][line][k] /= 2, Line_Y[1][line][k] /= 2;
        Add_Line(1, {{0, 0}, {0, 30000}});
        EXPECT_EQ(Written(road), drawing);

        // The view's end: the same tables are written now.
        Working_State_Closed(Finishing_View);
        EXPECT_NE(Written(road), drawing);
        Backup_Steps_Behind(false);
    }
}

// A window working on a copy takes steps in the tables (the finishing window takes the part's old
// seam lines out): the main backup, the file a start restores, keeps the drawing as last committed
// through every write until the window's view has gone, while a file that parks a drawing for a
// tool is written as asked.
TEST_F(Backup_View_Test, AWindowsStepsOnACopyStayOutOfTheMainBackupOnly) {
    for (const Write_Road& road : Write_Roads) {
        SCOPED_TRACE(road.name);
        const std::string committed = Two_Lines_Written(road);
        ASSERT_FALSE(committed.empty());

        Working_State_Open(Finishing_View, [] {}, View_Kind::Window_Copy);
        Line_Count[1] = 1;
        EXPECT_EQ(Written(road), committed);
        Backup_Name = "BackUp2";
        EXPECT_TRUE(Backup_Save());
        EXPECT_EQ(Read_Bytes(dir / "User" / "BackUp2"), Backup_Bytes());

        // The user's commit: the window's view gone, the drawing of one line is written.
        Working_State_Closed(Finishing_View);
        EXPECT_EQ(Written(road), Backup_Bytes());
        EXPECT_NE(Backup(), committed);
        Backup_Steps_Behind(false);
    }
}

}  // namespace
}  // namespace files_test
