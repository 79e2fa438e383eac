// The template library's copies and page swap, and its two file layouts: the binary store
// against fixtures written from the record layout, and the exchange text.
#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "core/basic/basic.h"
#include "generators/autopanel/template_library.h"
#include "generators/autopanel/template_store.h"

namespace {

std::string Fixture(const char* name) {
    const char* src = std::getenv("DRIMOSA_SOURCE_DIR");
    std::ifstream in(std::filesystem::path(src ? src : ".") / "tests/fixtures/templates" / name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void Put(Template_Library& lib, int page, int slot, std::initializer_list<std::pair<float, float>> points,
         float group = 1234501, const char* name = "ポケット") {
    Template_Slot& s = lib.Slot(page, slot);
    Template_Line& l = s.At(++s.Lines);
    l.Npts = 0;
    for (auto [x, y] : points) {
        ++l.Npts;
        l.X[l.Npts] = x;
        l.Y[l.Npts] = y;
    }
    const std::int16_t attrs[7] = {15, 1, 0, 0, 0, 2, 0};
    std::memcpy(l.Attr, attrs, sizeof attrs);
    l.Group = group;
    l.Name = name;
}

template <typename T>
T At(const std::string& bytes, std::size_t offset) {
    T v;
    std::memcpy(&v, bytes.data() + offset, sizeof v);
    return v;
}

TEST(Template_Store, LayoutOfAnEmptyAndAOneLineStore) {
    auto lib = std::make_unique<Template_Library>();
    EXPECT_EQ(Template_Store_Bytes(*lib).size(), 1626u);
    Put(*lib, 0, 1, {{100000, 100000}, {300000, 100000}, {300000, 200000}, {100000, 200000}});
    const std::string bytes = Template_Store_Bytes(*lib);
    ASSERT_EQ(bytes.size(), 1728u);
    EXPECT_EQ(At<std::int16_t>(bytes, 0), 1);
    EXPECT_EQ(At<std::int16_t>(bytes, 2), 1);
    EXPECT_EQ(At<std::int16_t>(bytes, 4), 15);
    EXPECT_EQ(At<std::int16_t>(bytes, 14), 2);
    EXPECT_EQ(At<std::int16_t>(bytes, 18), 4);
    EXPECT_EQ(At<float>(bytes, 20), 100000.0f);
    EXPECT_EQ(At<float>(bytes, 44), 100000.0f);
    EXPECT_EQ(At<float>(bytes, 48), 200000.0f);
    EXPECT_EQ(At<float>(bytes, 52), 1234501.0f);
    EXPECT_EQ(bytes.substr(56, 50), basic::Fixed_Field("ポケット", 50));
    EXPECT_EQ(At<std::int16_t>(bytes, 106), 0);
    EXPECT_EQ(bytes, Fixture("auto_one_line.bin"));
}

TEST(Template_Store, FixturesReadAndWriteBackByteForByte) {
    for (const char* name : {"auto_one_line.bin", "auto_pages.bin"}) {
        SCOPED_TRACE(name);
        const std::string golden = Fixture(name);
        ASSERT_FALSE(golden.empty());
        auto lib = std::make_unique<Template_Library>();
        ASSERT_TRUE(Template_Store_Read(golden, *lib));
        EXPECT_EQ(lib->Slot(0, 1).Lines, 1);
        EXPECT_EQ(Template_Store_Bytes(*lib), golden);
    }
}

// A damaged store: the slots read whole are taken, and so are the whole lines of a damaged slot;
// the slots after the damage are read where they read whole to the store's end. A slot that
// gives nothing keeps what it held, and is listed unread.
TEST(Template_Store, DamagedStoresKeepEverySlotThatReadsWhole) {
    const std::string golden = Fixture("auto_pages.bin");
    ASSERT_FALSE(golden.empty());
    struct Case {
        const char* name;
        std::string bytes;
        bool first_whole;   // page 0 slot 1 is read
        bool rest_read;     // the slots after the damage are read
    };
    std::string over_lines = golden, over_points = golden;
    const std::int16_t big = 1101, many = 34;
    // page 0 slot 2's count follows page 0 slot 1 (2 + 2 + 102 bytes); page 3 slot 28 is later.
    std::memcpy(over_lines.data() + 106, &big, 2);
    std::memcpy(over_points.data() + 2 + 2 + 14, &many, 2);
    // A point that is no finite number: a drawing that took it in could not be opened again.
    std::string not_finite = golden;
    const float nan = NAN;
    std::memcpy(not_finite.data() + 2 + 2 + 14 + 2, &nan, 4);
    const Case cases[] = {
        {"point not finite", not_finite, false, true},
        {"cut in page 0 slot 1", golden.substr(0, 60), false, false},
        {"slot count past capacity", over_lines, true, true},
        {"point count past capacity", over_points, false, true},
        {"header only", golden.substr(0, 1), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto lib = std::make_unique<Template_Library>();
        Put(*lib, 0, 1, {{1, 2}}, 7, "old");
        Put(*lib, 3, 28, {{5, 6}}, 8, "old");
        std::vector<int> unread;
        EXPECT_FALSE(Template_Store_Read(c.bytes, *lib, &unread));
        EXPECT_EQ(lib->Slot(3, 28).Lines, c.rest_read ? 2 : 1);
        EXPECT_EQ(lib->Slot(3, 28).At(1).Group, c.rest_read ? 0.0f : 8.0f);
        EXPECT_EQ(lib->Slot(0, 1).At(1).Group, c.first_whole ? 1234501.0f : 7.0f);
        EXPECT_EQ(std::find(unread.begin(), unread.end(), 0) != unread.end(), !c.first_whole);
        EXPECT_EQ(std::find(unread.begin(), unread.end(), 3 * 28 + 27) != unread.end(), !c.rest_read);
    }
}

TEST(Template_Text, EmptyLibraryIsSevenHundredEightyFourZeroLinesAndEof) {
    auto lib = std::make_unique<Template_Library>();
    Put(*lib, 0, 1, {{1, 2}});  // page 0 is not exported
    std::string expected;
    for (int k = 0; k < 784; ++k) expected += " 0\r\n";
    expected += "EOF\r\n";
    EXPECT_EQ(Template_Text_Bytes(*lib), expected);
}

TEST(Template_Text, ExportThenImportRestoresPagesOneToTwentyEight) {
    auto from = std::make_unique<Template_Library>();
    Put(*from, 1, 1, {{100000, 100000}, {300000.25f, -0.0001234567f}}, 1234501, "ポケット");
    Put(*from, 1, 1, {{1.5f, 2.5f}}, 0, "");
    Put(*from, 27, 28, {{123456789.0f, 7}}, -42, " 前 ");
    Put(*from, 28, 3, {{9, 9}});
    const std::string text = Template_Text_Bytes(*from);
    EXPECT_NE(text.find("\r\n 2\r\n"), std::string::npos);

    auto to = std::make_unique<Template_Library>();
    Put(*to, 0, 1, {{5, 5}}, 3, "keep");
    ASSERT_TRUE(Template_Text_Read(text, *to));
    EXPECT_EQ(to->Slot(0, 1).At(1).Group, 3);
    for (auto [p, s] : {std::pair{1, 1}, {27, 28}, {28, 3}}) {
        const Template_Slot& a = from->Slot(p, s);
        const Template_Slot& b = to->Slot(p, s);
        ASSERT_EQ(a.Lines, b.Lines);
        for (int i = 1; i <= a.Lines; ++i) {
            ASSERT_EQ(a.At(i).Npts, b.At(i).Npts);
            for (int k = 1; k <= a.At(i).Npts; ++k) {
                EXPECT_FLOAT_EQ(a.At(i).X[k], b.At(i).X[k]);
                EXPECT_FLOAT_EQ(a.At(i).Y[k], b.At(i).Y[k]);
            }
            EXPECT_FLOAT_EQ(a.At(i).Group, b.At(i).Group);
            EXPECT_EQ(std::memcmp(a.At(i).Attr, b.At(i).Attr, sizeof a.At(i).Attr), 0);
            EXPECT_EQ(basic::Fixed_Field(a.At(i).Name, 50), basic::Fixed_Field(b.At(i).Name, 50));
        }
    }
}

// An import that ends early keeps every slot read before; the slot being read keeps its content.
TEST(Template_Text, ImportEndingEarlyKeepsWhatWasRead) {
    auto from = std::make_unique<Template_Library>();
    Put(*from, 1, 1, {{1, 1}}, 11);
    Put(*from, 1, 2, {{2, 2}, {3, 3}}, 22);
    const std::string text = Template_Text_Bytes(*from);
    const std::size_t cut = text.find(" 22\r\n");  // inside slot 2, before its group
    ASSERT_NE(cut, std::string::npos);
    auto to = std::make_unique<Template_Library>();
    Put(*to, 1, 2, {{9, 9}}, 99);
    EXPECT_FALSE(Template_Text_Read(text.substr(0, cut), *to));
    EXPECT_EQ(to->Slot(1, 1).At(1).Group, 11);
    EXPECT_EQ(to->Slot(1, 2).Lines, 1);
    EXPECT_EQ(to->Slot(1, 2).At(1).Group, 99);
    EXPECT_FALSE(Template_Text_Read(" 1101\r\n", *to));
    EXPECT_EQ(to->Slot(1, 1).At(1).Group, 11);

    // A coordinate past the range of a single ends the import like a damaged count.
    for (const char* number : {"1E+39", "-1E+300"}) {
        SCOPED_TRACE(number);
        auto far = std::make_unique<Template_Library>();
        Put(*far, 1, 1, {{5, 6}}, 33);
        std::string damaged = Template_Text_Bytes(*far);
        damaged.replace(damaged.find(" 5\r\n"), 4, std::string(number) + "\r\n");
        EXPECT_FALSE(Template_Text_Read(damaged, *to));
        EXPECT_EQ(to->Slot(1, 1).At(1).Group, 11);
    }
}

TEST(Template_Library_Test, PageSwapGoesThroughPageTwentyEight) {
    struct Case {
        int p1, p2;
        float page0, page1, page28;  // group of slot 1's line afterwards (0 = empty)
    };
    const Case cases[] = {
        {0, 1, 2, 1, 1},
        {1, 1, 1, 2, 2},      // equal: unchanged, page 28 a copy
        {28, 1, 1, 2, 2},     // naming 28: it becomes a copy of the other page
        {-1, 1, 1, 2, 3},     // out of range: nothing
        {0, 29, 1, 2, 3},
        {0, 40000, 1, 2, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.p1) + " " + std::to_string(c.p2));
        auto lib = std::make_unique<Template_Library>();
        Put(*lib, 0, 1, {{0, 0}}, 1);
        Put(*lib, 1, 1, {{0, 0}}, 2);
        Put(*lib, 28, 1, {{0, 0}}, 3);
        lib->Swap_Pages(c.p1, c.p2);
        EXPECT_EQ(lib->Slot(0, 1).At(1).Group, c.page0);
        EXPECT_EQ(lib->Slot(1, 1).At(1).Group, c.page1);
        EXPECT_EQ(lib->Slot(28, 1).At(1).Group, c.page28);
    }
}

}  // namespace
