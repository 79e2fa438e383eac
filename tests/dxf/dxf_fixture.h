// A temporary program folder with an empty drawing, the drawings the DXF tests write, and
// the checker script that reads a written file with ezdxf and LibreCAD.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "app/app_dir_fixture.h"
#include "app/menus.h"
#include "app/options.h"
#include "core/basic/basic.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "platform/dialogs.h"

namespace dxf_test {

using Points = std::vector<std::pair<float, float>>;

// A line appended to layer 1: its points, line style, kind code, curve flag and text.
inline int Add_Line(const Points& points, int style = 0, int kind = 0, int curve = 0, const std::string& text = "") {
    const int f = ++Line_Count[1];
    Line_Npts[1][f] = static_cast<std::int16_t>(points.size());
    for (std::size_t k = 0; k < points.size(); ++k) {
        Line_X[1][f][k + 1] = points[k].first;
        Line_Y[1][f][k + 1] = points[k].second;
    }
    for (int slot = 0; slot < 7; ++slot) Line_Attr[1][f][slot] = 0;
    Line_Attr[1][f][1] = static_cast<std::int16_t>(style);
    Line_Attr[1][f][2] = static_cast<std::int16_t>(kind);
    Line_Attr[1][f][3] = static_cast<std::int16_t>(curve);
    // The tables keep 50 characters, blank-padded.
    std::string name = text;
    int characters = 0;
    for (unsigned char c : name) characters += (c & 0xC0) != 0x80;
    name += std::string(Line_Name_Width - characters, ' ');
    Line_Name[1][f] = name;
    return f;
}

// A text element: point 1 inserts, point 2 the baseline, point 4 the box height.
inline int Add_Text(const std::string& text, float x, float y, float width, float height, int style = 0) {
    return Add_Line({{x, y}, {x + width, y}, {x + width, y - height}, {x, y - height}}, style, 98, 0, text);
}

// A: a two-point line at y 500,000; B: three straight points; T: "前身頃".
inline void Worked_Drawing() {
    Add_Line({{0, 500000}, {100000, 500000}});
    Add_Line({{0, 500000}, {50000, 450000}, {100000, 500000}});
    Add_Text("前身頃", 10000, 100000, 36000, 12000);
}

// The lines of a file's text (CR LF ends every line).
inline std::vector<std::string> Lines_Of(const std::string& bytes) { return basic::Text_Lines(bytes); }

// The value line after the group line `code` following line `from`, or "" when none.
inline std::string Value_After(const std::vector<std::string>& lines, const std::string& code, std::size_t from = 0) {
    for (std::size_t k = from; k + 1 < lines.size(); k += 1)
        if (lines[k] == code) return lines[k + 1];
    return "";
}

// What the checker script printed for `path` (key=value lines).
inline std::string Check(const std::string& path, bool with_pdf = true) {
    const std::string command = std::string("/usr/bin/python3 \"") + DRIMOSA_TEST_SOURCE_DIR +
                                "/tests/fixtures/dxf/check_dxf.py\" \"" + path + "\"" + (with_pdf ? "" : " --no-pdf");
    std::string out;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        std::array<char, 4096> buffer;
        while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) out.append(buffer.data(), n);
        ::pclose(pipe);
    }
    return out;
}

// The checker's verdict that every reader took the file: audit clean, no entity touched, and
// LibreCAD's page `pdf` ("dark" or "blank"; skipped where LibreCAD is missing).
inline void Expect_Clean(const std::string& report, const std::string& pdf) {
    EXPECT_NE(report.find("audit_errors=0\n"), std::string::npos) << report;
    EXPECT_NE(report.find("entity_fixes=0\n"), std::string::npos) << report;
    const bool skipped = report.find("pdf=skipped\n") != std::string::npos;
    if (!skipped) EXPECT_NE(report.find("pdf=" + pdf + "\n"), std::string::npos) << report;
}

class Dxf_Test : public App_Dir_Test {
protected:
    void SetUp() override {
        App_Dir_Test::SetUp();
        platform::Dialog_Script::Clear();
        Layer_Count = 1;
        Line_Count[1] = 0;
        Lattice_Build();   // the stroke font's lattice (no font file: every glyph is the default)
        Dash_Step1 = Dash_Step2 = 2000;
    }
    void TearDown() override {
        EXPECT_TRUE(platform::Dialog_Script::Empty());
        platform::Dialog_Script::Clear();
        App_Dir_Test::TearDown();
    }
    std::string Out_Path(const std::string& name) const { return Path(name).string(); }
};

}  // namespace dxf_test
