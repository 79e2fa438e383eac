// The program's end waits for a box file being written: a store made just before the quit (the
// parts box written behind the event loop) is whole on disk when the program ends.
#include <gtest/gtest.h>

#include <string>

#include "app/run_state.h"
#include "app/startup/startup_fixture.h"
#include "library/store_file.h"

namespace {

// The parts box full: 75 figures of 500 lines of 33 points, a file of tens of megabytes whose
// write lasts far longer than the rest of the quit.
void Fill_Parts_Box() {
    Store_Count = Store_Entry_Capacity;
    for (int e = 1; e <= Store_Count; ++e) {
        Store_Name[e] = Store_Name_Fit("figure " + std::to_string(e));
        Store_Lines[e] = Store_Line_Capacity;
        for (int l = 1; l <= Store_Line_Capacity; ++l) {
            Store_Npts[e][l] = Store_Point_Capacity;
            for (int p = 1; p <= Store_Point_Capacity; ++p) {
                Store_X[e][l][p] = static_cast<float>(e * 1000 + l) + p / 8.0f;
                Store_Y[e][l][p] = static_cast<float>(-l * 1000 - p) - e / 4.0f;
            }
            Store_Attr[e][l][0] = 15;
            Store_Group[e][l] = static_cast<float>(e);
        }
    }
}

TEST_F(Startup_Test, The_Quit_Waits_For_A_Box_File_Being_Written) {
    Write_Option({});
    Main("");
    Fill_Parts_Box();
    const std::string asked = Store_File_Bytes();
    std::string at_end = "(the program did not end)";
    Program_End() = [&] { at_end = Read("User/k.txt"); };
    Box_Writes_Behind(true);
    Store_File_Write_Behind();
    Quit_Program();
    Box_Writes_Behind(false);
    EXPECT_EQ(at_end.size(), asked.size());
    EXPECT_TRUE(at_end == asked) << "the program ended before the parts box's file was written";
}

}  // namespace
