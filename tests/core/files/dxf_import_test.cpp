// The DXF scan into the tables without the window: a hand-written file, and one that ends
// inside an entity. The generated files of every entity kind are read in tests/app/files.
#include <string>

#include "core/basic/basic.h"
#include "core/files/dxf_import.h"
#include "files_fixture.h"

namespace files_test {
namespace {

using DXF_Scan_Test = Files_Test;

std::string Dxf(const std::string& body) { return basic::To_CP932(body); }

TEST_F(DXF_Scan_Test, LineReplacesTheDrawingInModelUnits) {
    Add_Line(1, {{0, 0}, {5000, 0}});
    Add_Line(2, {{0, 0}, {5000, 0}});
    const std::string file = "  0\r\nSECTION\r\n  0\r\nLINE\r\n  8\r\n0\r\n 10\r\n0\r\n 20\r\n50\r\n 11\r\n"
                             "30\r\n 21\r\n50\r\n  0\r\nLINE\r\n 10\r\n1\r\n 20\r\n1\r\n 11\r\n1.5\r\n 21\r\n1\r\n"
                             "  0\r\nENDSEC\r\n  0\r\nEOF\r\n";
    ASSERT_EQ(DXF_Into_Layer1(Dxf(file)), DXF_Status::Done);
    // The second line is 0.5 DXF units long: dropped.
    ASSERT_EQ(Line_Count[1], 1);
    EXPECT_EQ(Line_Count[2], 0);
    EXPECT_EQ(Item_Count[2], 4);
    EXPECT_EQ(Line_Npts[1][1], 2);
    EXPECT_EQ(Line_X[1][1][1], 100000.0f);
    EXPECT_EQ(Line_Y[1][1][1], 1.0f);
    EXPECT_EQ(Line_X[1][1][2], 130000.0f);
    EXPECT_EQ(Line_Attr[1][1][0], 15);
    EXPECT_EQ(Line_Name[1][1], std::string(50, ' '));
}

TEST_F(DXF_Scan_Test, FileEndingInsideAnEntityKeepsWhatWasRead) {
    const std::string file = "  0\r\nLINE\r\n 10\r\n0\r\n 20\r\n0\r\n 11\r\n10\r\n 21\r\n0\r\n"
                             "  0\r\nLINE\r\n 10\r\n";
    EXPECT_EQ(DXF_Into_Layer1(Dxf(file)), DXF_Status::Cut_Short);
    EXPECT_EQ(Line_Count[1], 1);
}

}  // namespace
}  // namespace files_test
