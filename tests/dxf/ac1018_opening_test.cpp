// The AC1018 opening written into an open file: its size and ends, its telling values, and a
// file completed around it (with a polyline whose handles follow the seed) read back clean.
#include <gtest/gtest.h>

#include <algorithm>

#include "dxf/dxf_writer.h"
#include "writers_fixture.h"

namespace {

using namespace dxf_test;

using AC1018 = Writers_Test;

// The writer's first handle, 0x41, must reach two places: the opening's $HANDSEED and, since no
// handle is spent before it, the POLYLINE that follows. The opening ends inside the ENTITIES
// section, so the test adds the entity and the closing groups itself before the file can be read
// back.
TEST_F(AC1018, OpeningIsFixedAndCompletesIntoAReadableFile) {
    dxf::Writer file(0x41);
    w->Open_Writer = &file;
    w->CS5のヘッダー();
    const std::vector<std::string> l = Lines_Of(file.Text());
    ASSERT_EQ(l.size(), 1572u);
    EXPECT_EQ(l.front(), "0");
    EXPECT_EQ(l.back(), "ENTITIES");
    EXPECT_EQ(l[5], "$ACADVER");
    EXPECT_EQ(l[7], "AC1018");
    const auto count = [&](const std::string& value) { return std::count(l.begin(), l.end(), value); };
    EXPECT_EQ(count("\\U+30EC\\U+30A4\\U+30E4\\U+30FC 1"), 1);
    EXPECT_EQ(count("f"), 2);
    EXPECT_EQ(count("    -3"), 2);
    EXPECT_EQ(count("    -2"), 2);
    EXPECT_EQ(count("    -1"), 1);
    EXPECT_EQ(count(""), 21);
    EXPECT_EQ(*(std::find(l.begin(), l.end(), "$HANDSEED") + 2), "41");
    EXPECT_TRUE(std::all_of(file.Text().begin(), file.Text().end(), [](unsigned char c) { return c < 0x80; }))
        << "plain ASCII";

    // Path entries count from 1, so the two points sit at indices 1 and 2 of row 0, the row
    // Idx_Line selects.
    Idx_Line = 0;
    Ctrl_Count = 2;
    Path_X[0][1] = 0;
    Path_Y[0][1] = 0;
    Path_X[0][2] = 100;
    Path_Y[0][2] = 50;
    w->DXF_Out_折れ線();
    file.Lines({"0", "ENDSEC", "0", "EOF"});
    // Open_Writer holds the address of a local variable, so it is cleared before that variable
    // goes.
    w->Open_Writer = nullptr;
    EXPECT_EQ(Value_After(Lines_Of(file.Text()), "  5", 1572), "41");
    Write("out.dxf", file.Text());
    const std::string report = Check(Out());
    EXPECT_NE(report.find("version=AC1018\n"), std::string::npos) << report;
    EXPECT_NE(report.find("POLYLINE=1\n"), std::string::npos) << report;
    EXPECT_NE(report.find("|\\U+30EC\\U+30A4\\U+30E4\\U+30FC 1\n"), std::string::npos) << report;
    Expect_Clean(report, "dark");
}

}  // namespace
