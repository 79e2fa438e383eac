// The render fixture's canvas and drawing tables, plus a temporary program folder with a font
// file written record by record, the symbol lattice, the display unit Cm, and helpers that put
// text elements into layer 1.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/drafting_link.h"
#include "app/menus.h"
#include "app/settings_holder.h"
#include "core/basic/basic.h"
#include "core/basic/paths.h"
#include "render/font.h"
#include "render/font_file.h"
#include "render/render_fixture.h"
#include "support/temp_dir.h"

class Font_Test : public Render_Test {
protected:
    void SetUp() override {
        Render_Test::SetUp();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = Test_Temp_Dir("drimosa_font_" + std::string(info->test_suite_name()) + "_" + info->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_ / "temp");
        basic::Set_App_Dir(dir_);
        Lattice_Build();
        Unit_Factor = 1;
        Unit_Name = "Cm";
        Unit_Label = "Cm  ";
        Cur_Layer = 1;
    }
    void TearDown() override {
        Render_Test::TearDown();
        std::filesystem::remove_all(dir_);
    }

    std::filesystem::path Font_Path() const { return dir_ / "temp" / "mf-08"; }

    // Writes the stroke text of one character code into the font file (made as long as needed).
    void Write_Record(std::int16_t code, const std::string& strokes) const {
        if (!std::filesystem::exists(Font_Path())) std::ofstream(Font_Path(), std::ios::binary).flush();
        std::fstream f(Font_Path(), std::ios::binary | std::ios::in | std::ios::out);
        f.seekp(font_file::Offset_Of(code));
        const auto n = static_cast<std::uint16_t>(strokes.size());
        const char head[2] = {static_cast<char>(n & 0xFF), static_cast<char>(n >> 8)};
        f.write(head, 2);
        f.write(strokes.data(), static_cast<std::streamsize>(strokes.size()));
        const std::string rest(static_cast<std::size_t>(font_file::Record_Size) - 2 - strokes.size(), '\0');
        f.write(rest.data(), static_cast<std::streamsize>(rest.size()));
    }

    // The code of the first character of a UTF-8 text.
    static std::int16_t Code(const std::string& character) { return Text_To_Codes(character, 1).at(0); }

    // Appends a text element (or a plain line, kind 0) to layer 1 and makes it the element the
    // text routines draw.
    static int Add_Text(std::vector<Pt> pts, int kind, const std::string& text, int colour = 15, int pen = 1) {
        const int line = Add_Line(1, std::move(pts), colour, kind);
        Line_Attr[1][line][5] = static_cast<std::int16_t>(pen);
        Line_Name[1][line] = text;
        Cur_Layer = 1;
        Ref_Line = static_cast<std::int16_t>(line);
        return line;
    }
    // A stamp box (X1, Y1)-(X2, Y2) as the stamp tool stores it: P1 (X1, Y1), P2 (X2, Y1),
    // P3 (X2, Y2), P4 (X1, Y2), P5 = P1; the text hangs from P4, cells |Y2 - Y1| high.
    static int Add_Stamp(float x1, float y1, float x2, float y2, const std::string& text, int pen = 1) {
        return Add_Text({{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}, {x1, y1}}, 98, text, 15, pen);
    }

    static std::string Shown(const std::string& box) { return Headless_Drafting().Text(box); }

    std::filesystem::path dir_;
};
