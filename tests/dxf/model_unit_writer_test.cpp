// The model-unit dialect: coordinates shifted and not mirrored (dashes too), imported splines as
// SPLINEs with their knots only under the spline option, texts always as TEXT, handles counted;
// and the single polyline written into an open file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "dxf/dxf_writer.h"
#include "writers_fixture.h"

namespace {

using namespace dxf_test;

using Model_Unit = Writers_Test;

// Collects the value of each group with this code, stepping two lines at a time so that a value
// which happens to read like a code is not matched. The lines must therefore start at a group code
// line: index 0 of a whole file, or the line right after the "ENTITIES" value.
std::vector<std::string> Values_Of(const std::vector<std::string>& l, const std::string& code) {
    std::vector<std::string> out;
    for (std::size_t k = 0; k + 1 < l.size(); k += 2)
        if (l[k] == code) out.push_back(l[k + 1]);
    return out;
}

// The shift adds 5 to x and takes 628 from y, without turning y round: (10000, 0) becomes (10005,
// -628). Positive numbers carry a leading blank where a minus sign would stand.
TEST_F(Model_Unit, WritesModelUnitsShiftedAndCountsItsHandles) {
    Add_Line({{0, 0}, {10000, 0}});
    Add_Line({{0, 0}, {10000, 0}, {10000, 10000}}, 0, 0, 1);           // a curve: through its own points
    Add_Text("前", 0, 0, 12000, 12000);
    Add_Line({{0, 100000}, {100000, 100000}}, 2);                       // dashed
    Cmd_Name = "";
    platform::Dialog_Script::Answer_File(Out());
    w->JW_DXF();
    EXPECT_EQ(Cmd_Name, "");
    const std::vector<std::string> l = Lines_Of(Read("out.dxf"));
    const auto line = std::find(l.begin(), l.end(), "LINE");
    ASSERT_NE(line, l.end());
    // "LINE" is itself a value line, so two whole groups lie between it and line + 5, where the "
    // 10" code starts. The eight lines from there are the two end points.
    EXPECT_EQ(std::vector<std::string>(line + 5, line + 13),
              (std::vector<std::string>{" 10", " 5", " 20", "-628", " 11", " 10005", " 21", "-628"}));
    // POLYLINE 100 with vertices 101..103 and SEQEND 104; TEXT 105.
    const std::vector<std::string> entities(std::find(l.begin(), l.end(), "ENTITIES") + 1, l.end());
    // Searching from "ENTITIES" on keeps the header's seed out of the list. The LINE records add
    // no handle of their own here.
    EXPECT_EQ(Values_Of(entities, "  5"), (std::vector<std::string>{"100", "101", "102", "103", "104", "105"}));
    // The header comes before the entities, so the first handle group of the whole file is the
    // seed, one past the last handle used, 105.
    EXPECT_EQ(Value_After(l, "  5"), "106") << "the handle seed";
    const auto text = std::find(l.begin(), l.end(), "TEXT");
    ASSERT_NE(text, l.end());
    EXPECT_EQ(Value_After(l, " 20", static_cast<std::size_t>(text - l.begin())), "-628");
    // The dashes: the first starts at (0, 100000) in model units, shifted.
    const auto dash = std::find(text, l.end(), "LINE");
    // The search starts at the TEXT because the dashed line was added last; from the start of the
    // file it would find the solid line again. 100000 - 628 gives 99372.
    ASSERT_NE(dash, l.end());
    EXPECT_EQ(*(dash + 6), " 5");
    EXPECT_EQ(*(dash + 8), " 99372");
    const std::string report = Check(Out());
    EXPECT_NE(report.find("POLYLINE=1\nTEXT=1\n"), std::string::npos) << report;
    EXPECT_NE(report.find("vertices=3\n"), std::string::npos) << report;
    Expect_Clean(report, "dark");
}

TEST_F(Model_Unit, ImportedSplinesOnlyUnderTheSplineOption) {
    const Points five = {{0, 0}, {20000, 10000}, {40000, 0}, {60000, 10000}, {80000, 0}};
    Add_Line(five, 0, 0, 9999);
    // The order matters: the first pass creates the file, so only the second meets the replace
    // question and needs an answer queued for it.
    for (bool splines : {true, false}) {
        SCOPED_TRACE(splines);
        w->Op曲線2.Value(splines);
        w->Op曲線1.Value(!splines);
        platform::Dialog_Script::Answer_File(Out());
        // The second export replaces the first one's file, after the question.
        if (!splines) platform::Dialog_Script::Answer_Message(platform::vbYes);
        w->JW_DXF();
        const std::vector<std::string> l = Lines_Of(Read("out.dxf"));
        EXPECT_EQ(std::count(l.begin(), l.end(), "SPLINE"), splines ? 1 : 0);
        // With the option off, the imported spline is left out altogether and not replaced by
        // lines or a polyline.
        EXPECT_EQ(std::count(l.begin(), l.end(), "LINE") + std::count(l.begin(), l.end(), "POLYLINE"), 0);
        if (!splines) continue;
        EXPECT_EQ(Value_After(l, " 72"), "  9");
        // Degree 3 with 5 control points needs 5 + 3 + 1 = 9 knots: four equal ones at each end
        // and one at the middle, .5.
        EXPECT_EQ(Values_Of(l, " 40"), (std::vector<std::string>{"0.0", "0.0", "0.0", "0.0", " .5", "1.0", "1.0", "1.0", "1.0"}));
        EXPECT_EQ(Values_Of(l, " 10"), (std::vector<std::string>{" 5", " 20005", " 40005", " 60005", " 80005"}));
        const std::string report = Check(Out());
        EXPECT_NE(report.find("splines=3/9/5\n"), std::string::npos) << report;
        Expect_Clean(report, "dark");
    }
}

TEST_F(Model_Unit, EmptyDrawingAndCancel) {
    platform::Dialog_Script::Cancel_File();
    w->JW_DXF();
    EXPECT_FALSE(std::filesystem::exists(Out()));
    platform::Dialog_Script::Answer_File(Out());
    w->JW_DXF();
    // An empty drawing still writes a file, the same bytes as an empty entity list gives.
    EXPECT_EQ(Read("out.dxf"), dxf::File_Bytes(dxf::Opening::Comment, dxf::File_Text(dxf::Opening::Comment, {}, 0)));
}

TEST_F(Model_Unit, SinglePolylineIntoTheOpenFile) {
    dxf::Writer file;
    w->Open_Writer = &file;
    Idx_Line = 2;
    // Point 0 is a marker that must not show up in the output: the vertices are points 1 to
    // Ctrl_Count.
    Path_X[2][0] = 777;
    Path_X[2][1] = 12;
    Path_Y[2][1] = -1500;
    Path_X[2][2] = 0.5f;
    Path_Y[2][2] = 0;
    for (int n : {0, 2}) {
        SCOPED_TRACE(n);
        // The writer appends, so the text of the previous pass must go before its lines are
        // counted.
        file.Text().clear();
        Ctrl_Count = static_cast<std::int16_t>(n);
        w->DXF_Out_折れ線();
        const std::vector<std::string> l = Lines_Of(file.Text());
        // The POLYLINE and its end take 30 lines and each vertex 20, so two points give 70, and no
        // points still give the 30.
        EXPECT_EQ(l.size(), 30u + 20u * n);
        EXPECT_EQ(Idx_Point, n + 1);
        if (n == 0) continue;
        // The leading "0.0" is the POLYLINE's own point; the vertices follow with their
        // coordinates unshifted.
        EXPECT_EQ(Values_Of(l, " 10"), (std::vector<std::string>{"0.0", " 12", " .5"}));
        EXPECT_EQ(Values_Of(l, " 20"), (std::vector<std::string>{"0.0", "-1500", " 0"}));
    }
    // A whole file around it, its handles from the counter, read back clean.
    dxf::Writer whole;
    w->Open_Writer = &whole;
    whole.Lines({"0", "SECTION", "  2", "ENTITIES"});
    Path_X[2][2] = 500000;
    w->DXF_Out_折れ線();
    w->DXF_Out_折れ線();
    whole.Lines({"  0", "ENDSEC", "  0", "EOF"});
    // The fixture outlives this local writer, so the pointer is cleared before the writer goes
    // away.
    w->Open_Writer = nullptr;
    // The opening is built last because its seed is the next free handle, known only once both
    // polylines are written. Each took four: the POLYLINE, two vertices and the SEQEND.
    const std::string text = dxf::Opening_Text(dxf::Opening::Comment, whole.Next_Free()) + whole.Text();
    Write("out.dxf", text);
    EXPECT_EQ(Values_Of(Lines_Of(whole.Text()), "  5"),
              (std::vector<std::string>{"100", "101", "102", "103", "104", "105", "106", "107"}));
    const std::string report = Check(Out());
    EXPECT_NE(report.find("POLYLINE=2\n"), std::string::npos) << report;
    Expect_Clean(report, "dark");
}

}  // namespace
