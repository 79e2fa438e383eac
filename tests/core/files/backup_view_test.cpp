// The backup never takes a view for the user's drawing: while a view is in the tables (a reduced
// print, a preview), every write of the backup, a step's or a whole one, leaves the file holding
// the drawing of before the view; once the view has ended, the next write takes the tables again.
#include "core/files/backup_file.h"
#include "core/model/temporary_views.h"
#include "files_fixture.h"

namespace files_test {
namespace {

class Backup_View_Test : public Files_Test {
protected:
    void TearDown() override {
        Backup_Steps_Behind(false);
        Temporary_View_Closed("view");
        Files_Test::TearDown();
    }
    std::string Backup() { return Read_Bytes(dir / "User" / "BackUp"); }
};

TEST_F(Backup_View_Test, NoWriteTakesTheTablesWhileAViewIsInThem) {
    struct Road {
        const char* name;
        bool behind;  // written by the step writer's thread, as the running program does
        void (*write)();
    };
    const Road roads[] = {
        {"whole backup", false, [] { Backup_Save(); }},
        {"step at once", false, [] { Backup_Save_Step(); }},
        {"step behind", true, [] { Backup_Save_Step(); }},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        New_Drawing_Reset();
        Backup_Steps_Behind(road.behind);
        Add_Line(1, {{0, 0}, {100000, 0}});
        Add_Line(1, {{100000, 0}, {100000, 50000}});
        road.write();
        Backup_Writes_Wait();
        const std::string drawing = Backup();
        ASSERT_FALSE(drawing.empty());

        // The view halves the drawing in the tables, as the reduced print does, and adds a line.
        Temporary_View_Open("view", [] {}, View_Kind::In_Tables);
        for (int line = 1; line <= Line_Count[1]; ++line)
            for (int k = 1; k <= Line_Npts[1][line]; ++k) Line_X[1][line][k] /= 2, Line_Y[1][line][k] /= 2;
        Add_Line(1, {{0, 0}, {0, 30000}});
        road.write();
        Backup_Writes_Wait();
        EXPECT_EQ(Backup(), drawing);

        // The view's end: the same tables are written now.
        Temporary_View_Closed("view");
        road.write();
        Backup_Writes_Wait();
        EXPECT_NE(Backup(), drawing);
        Backup_Steps_Behind(false);
    }
}

}  // namespace
}  // namespace files_test
