// The drawing file layout: sizes of the empty drawing, golden bytes of a small drawing written
// by an independent writer, and how each version is read.
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
#include <memory>
#include <random>

#include "core/files/drawing_file.h"
#include "files_fixture.h"

namespace files_test {
namespace {

std::filesystem::path Fixture(const char* name) { return std::filesystem::path(FILES_FIXTURE_DIR) / name; }

using Drawing_File_Test = Files_Test;

TEST_F(Drawing_File_Test, EmptyDrawingHasThePinnedSizesAndRecords) {
    const std::string v5 = Drawing_File_Bytes("C:\\a.tca", 5);
    const std::string v2 = Drawing_File_Bytes("C:\\a.tca", 2);
    EXPECT_EQ(v5.size(), 50212u);
    EXPECT_EQ(v2.size(), 5204u);
    EXPECT_EQ(v5.substr(100, 100), "5" + std::string(99, ' '));
    EXPECT_EQ(v2.substr(100, 100), "2" + std::string(99, ' '));
    EXPECT_EQ(v5.substr(v5.size() - 2), std::string("\xFF\xFF", 2));

    // The frame items: 4 of them, two points each, read back as written.
    auto data = std::make_unique<Drawing_File>();
    ASSERT_EQ(Parse_Drawing_File(v5, *data), Read_Status::Done);
    ASSERT_EQ(data->Body.Layer_Count, 1);
    const auto& items = data->Body.Layers[0].Items;
    ASSERT_EQ(items.size(), 4u);
    const float corners[5][2] = {{0, 0}, {0, 821000}, {1169000, 821000}, {1169000, 0}, {0, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(items[i].Npts, 2);
        EXPECT_EQ(items[i].X[1], corners[i][0]);
        EXPECT_EQ(items[i].Y[1], corners[i][1]);
        EXPECT_EQ(items[i].X[2], corners[i + 1][0]);
        EXPECT_EQ(items[i].Y[2], corners[i + 1][1]);
    }
    EXPECT_TRUE(data->Body.Layers[0].Lines.empty());
    EXPECT_EQ(data->Tail, -1);
}

TEST_F(Drawing_File_Test, VersionTwoLeavesOutSpecificationFieldsAndItemSlotThree) {
    File_Header[51] = "前身頃";
    Item_Attr[1][1][3] = 7;
    const std::string v2 = Drawing_File_Bytes("x", 2);
    EXPECT_EQ(v2.find(basic::To_CP932("前身頃")), std::string::npos);
    // First item right after 51 records, the layer count and the item count: 3 attributes.
    EXPECT_EQ(v2.substr(5104 + 6, 2), std::string("\x02\x00", 2));
}

// How each version text is read: header records, item attributes, group values.
TEST_F(Drawing_File_Test, VersionsAreReadByTheirLayout) {
    struct Case {
        const char* name;
        std::string version;
        int last_record;
        int item_attrs;
        bool group_values;
        int expect_last;
    };
    const Case cases[] = {
        {"v0_empty_text", "", 50, 3, false, 50},       {"v1", "1", 50, 3, false, 50},
        {"v2", "2", 50, 3, true, 50},                   {"v3", "3", 100, 3, true, 100},
        {"v4", "4", 100, 4, true, 100},                 {"v4_5", "4.5", 50, 4, true, 50},
        {"v3_5", "3.5", 50, 3, true, 50},               {"v5", "5", 500, 4, true, 500},
        {"v5_with_blanks", " 5 ", 500, 4, true, 500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Tca_Spec spec;
        spec.version = c.version;
        spec.last_record = c.last_record;
        spec.item_attrs = c.item_attrs;
        spec.group_values = c.group_values;
        spec.lines = {{{{0, 0}, {500, 0}}, 0, 4242.0f, "線", 7}};
        spec.trailer = 77;
        auto data = std::make_unique<Drawing_File>();
        ASSERT_EQ(Parse_Drawing_File(Build_Tca(spec), *data), Read_Status::Done);
        EXPECT_EQ(data->Last_Record, c.expect_last);
        EXPECT_EQ(data->Format.Item_Attrs, c.item_attrs);
        ASSERT_EQ(data->Body.Layers[0].Lines.size(), 1u);
        EXPECT_EQ(data->Body.Layers[0].Lines[0].Group, c.group_values ? 4242.0f : 7.0f);
        EXPECT_EQ(data->Body.Layers[0].Lines[0].Name, "線");
        EXPECT_EQ(data->Body.Layers[0].Items[3].Attr[c.item_attrs - 1], c.item_attrs);
        EXPECT_EQ(data->Tail, 77);
    }
}

// A damaged file gives the line that reads whole behind the damage (Partial); one whose line is
// itself damaged or cut gives nothing (Damaged).
TEST_F(Drawing_File_Test, DamagedFilesAreReported) {
    struct Case {
        const char* name;
        Tca_Spec spec;
        std::size_t cut;  // bytes removed from the end
        Read_Status status;
    };
    Tca_Spec base;
    base.lines = {{{{0, 0}, {500, 0}}}};
    constexpr Read_Status partial = Read_Status::Partial, damaged = Read_Status::Damaged;
    Case cases[] = {{"layer_count_3", base, 0, partial},   {"items_501", base, 0, partial},
                    {"points_34", base, 0, partial},       {"negative_line_count", base, 0, damaged},
                    {"truncated_body", base, 30, damaged}, {"half_a_trailer", base, 1, damaged},
                    {"infinite_x", base, 0, damaged},      {"nan_y", base, 0, damaged},
                    {"minus_infinite_x", base, 0, damaged}};
    cases[0].spec.layer_count = 3;
    cases[1].spec.items = 501;
    cases[2].spec.item_points = 34;
    cases[3].spec.lines.clear();
    cases[3].spec.stored_line_count = -2;
    cases[6].spec.lines[0].points[1].first = std::numeric_limits<float>::infinity();
    cases[7].spec.lines[0].points[0].second = std::numeric_limits<float>::quiet_NaN();
    cases[8].spec.lines[0].points[0].first = -std::numeric_limits<float>::infinity();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string bytes = Build_Tca(c.spec);
        bytes.resize(bytes.size() - c.cut);
        auto data = std::make_unique<Drawing_File>();
        EXPECT_EQ(Parse_Drawing_File(bytes, *data), c.status);
        EXPECT_EQ(data->Body.Lines_Read(), c.status == partial ? 1 : 0);
        if (c.status == partial) EXPECT_EQ(data->Body.Layers[0].Lines[0].X[2], 500.0f);
    }
}

// The hand-over file ends right after its last line: it reads whole, with the trailer -1.
TEST_F(Drawing_File_Test, FileWithoutTrailerReadsWithTailMinusOne) {
    Tca_Spec spec;
    spec.version = "3";
    spec.last_record = 100;
    spec.item_attrs = 3;
    spec.lines = {{{{0, 0}, {500, 0}}}};
    spec.trailer = 77;
    std::string bytes = Build_Tca(spec);
    bytes.resize(bytes.size() - 2);
    auto data = std::make_unique<Drawing_File>();
    ASSERT_EQ(Parse_Drawing_File(bytes, *data), Read_Status::Done);
    EXPECT_EQ(data->Tail, -1);
    ASSERT_EQ(data->Body.Layers[0].Lines.size(), 1u);
    EXPECT_EQ(data->Body.Layers[0].Lines[0].X[2], 500.0f);
}

// A drawing of two layers reads whole; the import reads its first layer alone, the second
// layer's bytes after it being no damage.
TEST_F(Drawing_File_Test, TwoLayersReadWholeAndTheImportTakesTheFirst) {
    Tca_Spec spec;
    spec.layer_count = 2;
    spec.lines = {{{{0, 0}, {500, 0}}}, {{{0, 100}, {700, 100}}}};
    const std::string bytes = Build_Tca(spec);
    for (const bool first_layer_only : {false, true}) {
        SCOPED_TRACE(first_layer_only ? "the import" : "an open");
        auto data = std::make_unique<Drawing_File>();
        ASSERT_EQ(Parse_Drawing_File(bytes, *data, first_layer_only), Read_Status::Done);
        EXPECT_EQ(data->Body.Layer_Count, first_layer_only ? 1 : 2);
        EXPECT_EQ(data->Body.Lines_Left_Out(), 0);
        ASSERT_EQ(data->Body.Layers[0].Lines.size(), 2u);
        EXPECT_EQ(data->Body.Layers[0].Lines[1].X[2], 700.0f);
    }
}

// A file larger than any drawing is refused before it is read; the largest one is not.
TEST_F(Drawing_File_Test, FileLargerThanAnyDrawingIsDamagedUnread) {
    const auto file = dir / "huge.tca";
    Write_Bytes(file, Drawing_File_Bytes("x", 5));
    std::filesystem::resize_file(file, Drawing_File_Most + 1);
    auto data = std::make_unique<Drawing_File>();
    EXPECT_EQ(Read_Drawing_File(file.string(), *data), Read_Status::Damaged);
    std::filesystem::resize_file(file, Drawing_File_Most);
    EXPECT_EQ(Read_Drawing_File(file.string(), *data), Read_Status::Done);
    EXPECT_LT(Drawing_File_Most, 25'000'000);
}

TEST_F(Drawing_File_Test, TextsAreCutWithoutSplittingADoubleByteCharacter) {
    std::string name;
    for (int i = 0; i < 26; ++i) name += "あ";  // 52 bytes in CP932
    std::string record = "x";
    for (int i = 0; i < 50; ++i) record += "い";  // 101 bytes
    File_Header[51] = record;
    Add_Line(1, {{0, 0}, {500, 0}}, 0, 1.0f, name);
    const std::string bytes = Drawing_File_Bytes("r", 5);
    EXPECT_EQ(bytes.size(), 50212u + 14 + 2 + 16 + 4 + 50);
    const std::string field51 = bytes.substr(51 * 100, 100);
    EXPECT_EQ(field51.back(), ' ');  // 99 bytes of text and a blank, not half a character
    EXPECT_EQ(basic::Read_Field(field51), "x" + record.substr(1, 49 * 3));
    const std::string text = bytes.substr(bytes.size() - 2 - 50, 50);
    EXPECT_EQ(basic::Read_Field(text), name.substr(0, 25 * 3));
}

// Corrupted copies of a valid file never crash the reader, and whatever it accepts stays
// within the capacities of the tables.
TEST_F(Drawing_File_Test, CorruptedFilesNeverBreakTheReader) {
    Tca_Spec spec;
    spec.lines = {{{{0, 0}, {500, 0}, {900, 90}}, 0, 3.0f, "前"}, {{{1, 1}, {2, 2}}, 8, 0.0f, ""}};
    const std::string valid = Build_Tca(spec);
    std::mt19937 random(12345);
    const float special[] = {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                             std::numeric_limits<float>::quiet_NaN(), 1e13f, -3.4e38f, 3.4e38f};
    auto data = std::make_unique<Drawing_File>();
    for (int round = 0; round < 2000; ++round) {
        std::string bytes = valid;
        const int flips = 1 + static_cast<int>(random() % 8);
        for (int f = 0; f < flips; ++f) {
            // Mostly the body, where the counts live.
            const std::size_t at = random() % 4 == 0 ? random() % bytes.size() : 50100 + random() % (bytes.size() - 50100);
            bytes[at] = static_cast<char>(random());
        }
        if (random() % 3 == 0) {
            // A coordinate that is not finite, or one far beyond any paper, over any 4 bytes.
            const float value = special[random() % std::size(special)];
            const std::size_t at = 50100 + random() % (bytes.size() - 50104);
            std::memcpy(&bytes[at], &value, 4);
        }
        if (random() % 5 == 0) bytes.resize(random() % bytes.size());
        if (Parse_Drawing_File(bytes, *data) != Read_Status::Done) continue;
        ASSERT_LE(data->Body.Layer_Count, 2);
        for (const auto& layer : data->Body.Layers) {
            ASSERT_LE(layer.Items.size(), static_cast<std::size_t>(Item_Capacity));
            ASSERT_LE(layer.Lines.size(), static_cast<std::size_t>(Line_Capacity));
            for (const auto& item : layer.Items)
                for (int p = 1; p <= item.Npts; ++p) ASSERT_TRUE(std::isfinite(item.X[p]) && std::isfinite(item.Y[p]));
            for (const auto& line : layer.Lines) {
                ASSERT_LE(line.Npts, Point_Capacity);
                for (int p = 1; p <= line.Npts; ++p) ASSERT_TRUE(std::isfinite(line.X[p]) && std::isfinite(line.Y[p]));
            }
        }
    }
}

}  // namespace
}  // namespace files_test
