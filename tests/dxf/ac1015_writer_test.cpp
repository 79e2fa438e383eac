// The AC1015 template writer: the fixed file and its sections, its number layouts and code page,
// the segments' millimetres as they stand; and both LINE-only writers run on the dialog the file
// menu opened, on a drawing of an arrowed line and a plain line.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "core/basic/basic.h"
#include "writers_fixture.h"

namespace {

using namespace dxf_test;

using AC1015 = Writers_Test;

// The pairs of each section, by its name; "EOF" counts the last pair.
std::map<std::string, int> Section_Pairs(const std::vector<std::string>& l) {
    std::map<std::string, int> pairs;
    std::string section;
    for (std::size_t k = 0; k + 1 < l.size(); k += 2) {
        if (l[k + 1] == "SECTION") section = l[k + 3];
        if (l[k + 1] == "EOF") section = "EOF";
        ++pairs[section];
    }
    return pairs;
}

std::vector<std::size_t> Line_Records(const std::vector<std::string>& l) {
    std::vector<std::size_t> at;
    for (std::size_t k = 0; k + 1 < l.size(); k += 2)
        if (l[k] == "  0" && l[k + 1] == "LINE") at.push_back(k);
    return at;
}

TEST_F(AC1015, EmptyDrawingGivesTheFixedFile) {
    platform::Dialog_Script::Answer_File(Out());
    w->AutoCad2000_DXF();
    const std::string bytes = Read("out.dxf");
    const std::vector<std::string> l = Lines_Of(bytes);
    ASSERT_EQ(l.size(), 2434u);
    EXPECT_EQ(Section_Pairs(l), (std::map<std::string, int>{{"HEADER", 449}, {"CLASSES", 171}, {"TABLES", 317},
                                                            {"BLOCKS", 39}, {"ENTITIES", 3}, {"OBJECTS", 237}, {"EOF", 1}}));
    for (std::size_t k = 0; k < l.size(); k += 2) {
        ASSERT_EQ(l[k].size(), 3u) << k;
        const int code = std::stoi(l[k]);
        const bool integer = code == 62 || code == 65 || code == 67 || (code >= 70 && code <= 79) ||
                             (code >= 170 && code <= 179) || (code >= 271 && code <= 290) || (code >= 370 && code <= 380);
        if (integer) EXPECT_EQ(l[k + 1].size(), 6u) << l[k] << " " << l[k + 1];
        if (code == 90) EXPECT_EQ(l[k + 1].size(), 9u) << l[k + 1];
    }
    EXPECT_EQ(Value_After(l, "  1"), "AC1015");
    EXPECT_EQ(*(std::find(l.begin(), l.end(), "$HANDSEED") + 2), "2A");
    EXPECT_EQ(*(std::find(l.begin(), l.end(), "$DWGCODEPAGE") + 2), "ANSI_932");
    const auto layer = std::find(l.begin(), l.end(), basic::To_CP932("レイヤー_1"));
    ASSERT_NE(layer, l.end());
    EXPECT_EQ(*(layer + 4), "   160");
    const std::string report = Check(Out());
    EXPECT_NE(report.find("version=AC1015\n"), std::string::npos) << report;
    EXPECT_NE(report.find("layers=0|Defpoints|レイヤー_1\n"), std::string::npos) << report;
    Expect_Clean(report, "blank");
}

// The list's millimetres as they stand, whatever the view's pan.
TEST_F(AC1015, SegmentsAreWrittenAsTheyStand) {
    Dxf_Count = 1;
    Dxf_X1.assign({0, 500});
    Dxf_Y1.assign({0, 320});
    Dxf_X2.assign({0, 5000});
    Dxf_Y2.assign({0, 320});
    View_OffX = 20000;
    platform::Dialog_Script::Answer_File(Out());
    w->AutoCad2000_DXF();
    const std::vector<std::string> l = Lines_Of(Read("out.dxf"));
    ASSERT_EQ(l.size(), 2434u + 14u);
    const std::vector<std::size_t> at = Line_Records(l);
    ASSERT_EQ(at.size(), 1u);
    EXPECT_EQ(std::vector<std::string>(l.begin() + at[0], l.begin() + at[0] + 14),
              (std::vector<std::string>{"  0", "LINE", "  8", "0", "  6", "CONTINUOUS", " 10", " 500", " 20", " 320",
                                        " 11", " 5000", " 21", " 320"}));
    Expect_Clean(Check(Out()), "dark");
}

// File row 14 opens the dialog; both writers order an arrowed line and a plain line, write their
// four LINE records in that order, and the redraw draws the ordered copy.
TEST_F(AC1015, BothWritersOnTheOpenedDialog) {
    Item_X[1][1][2] = 100000;
    Item_Y[1][1][2] = 0;
    Add_Line({{0, 50000}, {40000, 50000}});             // reversed: its end is nearer
    Add_Line({{90000, 10000}, {50000, 50000}}, 0, 1);   // first: its start is nearest the corner
    const auto check = [&](const std::string& name, float first_x, const std::string& last_x2) {
        SCOPED_TRACE(name);
        ASSERT_EQ(Line_Count[0], 2);
        EXPECT_EQ(Line_Attr[0][1][2], 1);
        EXPECT_EQ(Line_X[0][1][1], 90000);
        EXPECT_EQ(Line_X[0][2][1], 40000);
        const std::vector<std::string> l = Lines_Of(Read(name));
        const std::vector<std::size_t> at = Line_Records(l);
        ASSERT_EQ(at.size(), 4u);
        EXPECT_EQ(l[at[0] + 7], basic::Str(first_x));
        EXPECT_EQ(l[at[3] + 11], last_x2);
        const std::string report = Check(Path(name).string());
        EXPECT_NE(report.find("LINE=4\n"), std::string::npos) << report;
        Expect_Clean(report, "dark");
    };
    platform::Dialog_Script::Answer_File(Path("r12.dxf").string());
    w->R12_DXF();
    check("r12.dxf", static_cast<float>((90.0L + 5) / 17.492f), " .285845");
    Gather_Count = 0;
    Dxf_Count = 0;
    platform::Dialog_Script::Answer_File(Path("ac1015.dxf").string());
    w->AutoCad2000_DXF();
    check("ac1015.dxf", 90, " 0");

    f->pic9.Log_Drawing(true);
    f->pic9.Clear_Drawing_Log();
    w->DISP2_DXF();
    const auto& log = f->pic9.Drawing_Log();
    EXPECT_GE(std::count_if(log.begin(), log.end(), [](const auto& r) { return r.kind == platform::Draw_Record::Line; }), 4);
}

// Every writer of the dialog writes a file that ezdxf's audit leaves as it is (no error, no fix
// anywhere in the file), with curves as segments and as splines: a straight line, a smooth
// curve, an imported spline, a dashed line and a text.
TEST_F(AC1015, EveryWriterAuditsClean) {
    Add_Line({{0, 50000}, {40000, 50000}});
    Add_Line({{0, 100000}, {20000, 120000}, {40000, 100000}, {60000, 120000}}, 0, 0, 1);
    Add_Line({{0, 200000}, {20000, 210000}, {40000, 200000}, {60000, 210000}, {80000, 200000}}, 0, 0, 2);
    Add_Line({{0, 300000}, {100000, 300000}}, 2);
    Add_Text("前身頃", 10000, 400000, 36000, 12000);
    const struct {
        const char* name;
        void (*write)(class FormDXF_Out&);
    } writers[] = {
        {"CS用のDXF", [](class FormDXF_Out& d) { d.CAD_DXF(); }},
        {"CS5用", [](class FormDXF_Out& d) { d.Command2_Click(); }},
        {"AC1032", [](class FormDXF_Out& d) { dxf::Export(dxf::Opening::AC1032, d.Choices()); }},
        {"AC1015", [](class FormDXF_Out& d) { d.AutoCad2000_DXF(); }},
        {"R12", [](class FormDXF_Out& d) { d.R12_DXF(); }},
        {"model units", [](class FormDXF_Out& d) { d.JW_DXF(); }},
    };
    for (platform::OptionButton* curves : {&w->Op曲線1, &w->Op曲線2}) {
        curves->Value(true);
        for (const auto& writer : writers) {
            SCOPED_TRACE(std::string(writer.name) + (curves == &w->Op曲線2 ? " splines" : " segments"));
            Gather_Count = 0;
            Dxf_Count = 0;
            platform::Dialog_Script::Answer_File(Out());
            writer.write(*w);
            const std::string report = Check(Out(), false);
            EXPECT_NE(report.find("audit_errors=0\n"), std::string::npos) << report;
            EXPECT_NE(report.find("audit_fixes=0\n"), std::string::npos) << report;
            std::filesystem::remove(Out());
        }
    }
}

}  // namespace
