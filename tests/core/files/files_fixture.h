// A temporary program folder, a fixed clock and helpers that build drawing files byte by byte
// from the record layout, independently of the program's writer.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/basic/basic.h"
#include "core/basic/paths.h"
#include "core/basic/shared_state.h"
#include "core/files/file_clock.h"
#include "core/model/registers.h"
#include "core/model/tables.h"

namespace files_test {

// Binary mode keeps line ends as stored; a file that cannot be opened gives an empty string.
inline std::string Read_Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void Write_Bytes(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Little-endian fields and blank-padded CP932 texts, packed by hand.
struct Packer {
    std::string bytes;
    // Shifting sends the low byte first whatever the host's byte order: 2 becomes 02 00 and -1
    // becomes FF FF.
    void I16(std::int16_t v) {
        bytes += static_cast<char>(v & 0xFF);
        bytes += static_cast<char>((v >> 8) & 0xFF);
    }
    void F32(float v) {
        std::uint32_t u;
        // The float's bits are copied, not converted, so infinities and NaN reach the file
        // unchanged; 1.0 is stored as 00 00 80 3F.
        std::memcpy(&u, &v, 4);
        for (int i = 0; i < 4; ++i) bytes += static_cast<char>((u >> (8 * i)) & 0xFF);
    }
    void Text(const std::string& utf8, std::size_t width) {
        std::string cp = basic::To_CP932(utf8);
        // The width counts CP932 bytes, not characters: a short text gets blanks, a longer one is
        // cut at that byte.
        cp.resize(width, ' ');
        bytes += cp;
    }
};

struct Test_Line {
    std::vector<std::pair<float, float>> points;
    std::int16_t kind = 0;
    float group = 1001.0f;
    std::string text;
    std::int16_t attr4 = 0;
    std::int16_t colour = 15;
};

// A drawing file as another writer would produce it.
struct Tca_Spec {
    // This is only the text of record 1. It does not steer the layout, so last_record, item_attrs
    // and group_values must be set to match it; version 3, for one, goes with 100, 3 and true.
    std::string version = "5";
    int last_record = 500;      // header records 0..last_record
    int item_attrs = 4;
    bool group_values = true;
    std::string record0 = "C:\\work\\test.tca";
    std::string prod_no = "P-1";
    int layer_count = 1;
    int items = 4;              // frame-like two-point items
    std::int16_t item_points = 2;
    std::vector<Test_Line> lines;
    // Lets the file claim a count that differs from the lines written, such as -2 with none.
    std::optional<int> stored_line_count;  // lines.size() when unset
    std::int16_t trailer = -1;
};

// With the defaults and no lines this gives 501 records of 100 bytes, 2 for the layer count, 2 for
// the item count, 4 items of 26, 2 for the line count and 2 for the trailer: 50,212 bytes.
inline std::string Build_Tca(const Tca_Spec& spec) {
    Packer p;
    for (int r = 0; r <= spec.last_record; ++r) {
        std::string text;
        if (r == 0) text = spec.record0;
        if (r == 1) text = spec.version;
        if (r == 2) text = spec.prod_no;
        if (r >= 51) text = "H" + std::to_string(r);
        p.Text(text, 100);
    }
    p.I16(static_cast<std::int16_t>(spec.layer_count));
    for (int layer = 0; layer < spec.layer_count; ++layer) {
        p.I16(static_cast<std::int16_t>(spec.items));
        for (int i = 1; i <= spec.items; ++i) {
            for (int a = 0; a < spec.item_attrs; ++a) p.I16(static_cast<std::int16_t>(a + 1));
            p.I16(spec.item_points);
            // The stored point count may be anything, but at most 40 points are written, which
            // bounds the file's size.
            for (int k = 1; k <= spec.item_points && k <= 40; ++k) {
                p.F32(100.0f * i);
                p.F32(10.0f * k);
            }
        }
        p.I16(static_cast<std::int16_t>(spec.stored_line_count.value_or(static_cast<int>(spec.lines.size()))));
        // Every layer repeats the same items and lines.
        for (const auto& line : spec.lines) {
            // The order is that of Line_Attr: colour in slot 0, kind in slot 2, attr4 in slot 4.
            const std::int16_t attrs[7] = {line.colour, 0, line.kind, 0, line.attr4, 1, 0};
            for (auto a : attrs) p.I16(a);
            p.I16(static_cast<std::int16_t>(line.points.size()));
            for (auto [x, y] : line.points) {
                p.F32(x);
                p.F32(y);
            }
            // Without group values the four bytes are absent, not zero, so the text follows the
            // points directly.
            if (spec.group_values) p.F32(line.group);
            p.Text(line.text, 50);
        }
    }
    p.I16(spec.trailer);
    return p.bytes;
}

// Fields not set here, seconds and weekday among them, stay zero.
inline std::tm Fixed_Clock() {
    std::tm when{};
    when.tm_year = 124;  // 2024
    when.tm_mon = 2;     // March
    when.tm_mday = 5;
    when.tm_hour = 14;
    when.tm_min = 7;
    return when;
}

// Appends a line to a layer of the tables.
inline int Add_Line(int layer, std::initializer_list<std::pair<float, float>> points, std::int16_t kind = 0,
                    float group = 0.0f, const std::string& text = "") {
    // Lines and points count from 1, so the count is raised first and is then the new line's
    // index. Nothing checks the capacities; callers must stay within them.
    const int line = ++Line_Count[layer];
    int n = 0;
    for (auto [x, y] : points) {
        ++n;
        Line_X[layer][line][n] = x;
        Line_Y[layer][line][n] = y;
    }
    Line_Npts[layer][line] = static_cast<std::int16_t>(n);
    // The slot may still hold values of an earlier line, so all attributes are cleared before two
    // are set.
    for (auto& a : Line_Attr[layer][line]) a = 0;
    Line_Attr[layer][line][0] = 15;
    Line_Attr[layer][line][2] = kind;
    Line_Group[layer][line] = group;
    Line_Name[layer][line] = text;
    return line;
}

class Files_Test : public ::testing::Test {
protected:
    void SetUp() override {
        basic::Reset_Shared_State();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Suite, test and process id make the folder unique, so tests running in parallel
        // processes do not share files.
        dir = std::filesystem::temp_directory_path() /
              ("drimosa-files-" + std::string(info->test_suite_name()) + "-" + info->name() + "-" +
               std::to_string(::getpid()));
        // A run that ended before TearDown may have left a folder of the same name.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "User");
        basic::Set_App_Dir(dir);
        // The hooks are reset first, since assigning a new File_UI afterwards would drop the fixed
        // clock.
        File_UI_Hooks() = File_UI{};
        File_UI_Hooks().Now = &Fixed_Clock;
        New_Drawing_Reset();
    }
    void TearDown() override {
        // The hooks outlive the fixture, so they are reset here to keep one test's settings out of
        // the next.
        File_UI_Hooks() = File_UI{};
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
};

}  // namespace files_test
