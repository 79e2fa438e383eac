// The storage-box files: the exact text layout, what the reader takes, where it stops, and
// the parts-box thumbnails.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <new>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/basic/basic.h"
#include "core/basic/paths.h"
#include "core/basic/shared_state.h"
#include "drafting/Form2.h"
#include "library/collar_box.h"
#include "library/ordered_chunks.h"
#include "library/parts_box.h"
#include "library/store_box.h"
#include "library/store_file.h"
#include "platform/platform.h"
#include "core/geometry/spline.h"
#include "render/canvas.h"
#include "support/c_library_number.h"
#include "support/temp_dir.h"

// Every allocation of this test program goes through here, arrays and the forms that return
// null included (so that the address sanitizer, whose own forms would otherwise free what
// these allocate, sees one allocator): a test may have those made by any thread but its own
// fail, as when the memory runs out under a helper thread, or the next one of one thread.
namespace {
std::atomic<bool> fail_other_threads{false};
std::atomic<int> failed_allocations{0};
std::thread::id allocating_test_thread;
thread_local bool fail_next_allocation = false;

void* Allocate(std::size_t size) noexcept {
    if (fail_next_allocation ||
        (fail_other_threads.load(std::memory_order_relaxed) && std::this_thread::get_id() != allocating_test_thread)) {
        fail_next_allocation = false;
        ++failed_allocations;
        return nullptr;
    }
    return std::malloc(size == 0 ? 1 : size);
}
void* Allocate_Or_Throw(std::size_t size) {
    if (void* p = Allocate(size)) return p;
    throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) { return Allocate_Or_Throw(size); }
void* operator new[](std::size_t size) { return Allocate_Or_Throw(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

class Store_File_Test : public testing::Test {
protected:
    void SetUp() override {
        basic::Reset_Shared_State();
        dir_ = Test_Temp_Dir("drimosa_store_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_ / "User");
        basic::Set_App_Dir(dir_);
    }
    void TearDown() override {
        Ordered_Chunks_Cores = 0;
        platform::Forms::Unload_All();
        std::filesystem::remove_all(dir_);
    }
    void Write(const std::string& relative, const std::string& bytes) {
        std::ofstream(dir_ / relative, std::ios::binary) << bytes;
    }
    std::filesystem::path dir_;
};

std::string Lines(std::initializer_list<const char*> lines) {
    std::string out;
    for (const char* line : lines) out += std::string(line) + "\r\n";
    return out;
}

// A parts-box entry of one line with two points.
void Fill_Entry(int e) {
    Store_Count = static_cast<std::int16_t>(e);
    Store_Lines[e] = 1;
    Store_Colour[e] = 7;
    Store_Name[e] = "前身頃";
    Store_Npts[e][1] = 2;
    Store_X[e][1][1] = -1000.5f;
    Store_Y[e][1][1] = 0.5f;
    Store_X[e][1][2] = 1234567.0f;
    Store_Y[e][1][2] = 2.0f;
    // Attributes the program draws with: colour 15, style 2, kind 98, curve, no markers, pen 4, role 3.
    const float attr[7] = {15, 2, 98, 1, 2, 4, 3};
    for (int slot = 0; slot < 7; ++slot) Store_Attr[e][1][slot] = attr[slot];
    Store_Group[e][1] = 1234515.0f;
    Store_Text[e][1] = "袖  ";
}

TEST_F(Store_File_Test, Writes_The_Layout_Line_For_Line) {
    Fill_Entry(1);
    std::string name_line = basic::To_CP932("前身頃") + std::string(27, ' ');
    std::string want = "----------\r\n 1 \r\n 7 \r\n" + name_line + "\r\n" +
                       Lines({" 2 ", "-1000.5 ", " .5 ", " 1234567 ", " 2 ", " 15 ", " 2 ", " 98 ", " 1 ",
                              " 2 ", " 4 ", " 3 ", " 1234515 "}) +
                       basic::To_CP932("袖  ") + "\r\nEOF\r\n";
    EXPECT_EQ(Store_File_Bytes(), want);
}

TEST_F(Store_File_Test, Empty_Box_Is_Only_The_End_Mark) { EXPECT_EQ(Store_File_Bytes(), "EOF\r\n"); }

TEST_F(Store_File_Test, Written_Box_Reads_Back_The_Same) {
    Fill_Entry(1);
    Fill_Entry(2);
    Store_Colour[2] = 15;
    Store_Name[2] = "a name that is longer than thirty characters";
    Store_File_Write();
    const std::string written = Store_File_Bytes();
    basic::Reset_Shared_State();
    basic::Set_App_Dir(dir_);
    Store_File_Read();
    ASSERT_EQ(Store_Count, 2);
    EXPECT_EQ(Store_Name[1], "前身頃" + std::string(27, ' '));
    EXPECT_EQ(Store_Name[2], "a name that is longer than thi");
    EXPECT_EQ(Store_Colour[2], 15);
    EXPECT_EQ(Store_Text[1][1], "袖  ");
    EXPECT_FLOAT_EQ(Store_X[1][1][1], -1000.5f);
    EXPECT_FLOAT_EQ(Store_X[1][1][2], 1234567.0f);
    EXPECT_FLOAT_EQ(Store_Attr[1][1][6], 3.0f);
    EXPECT_FLOAT_EQ(Store_Group[1][1], 1234515.0f);
    EXPECT_EQ(Store_File_Bytes(), written);
}

// A box of several megabytes goes to the file in pieces: the file holds every byte of the
// layout, in order, and the pieces' seams fall inside it unseen; a text longer than a piece
// is written whole too.
TEST_F(Store_File_Test, A_Big_Box_Is_Written_Whole) {
    const std::string long_text(3 << 19, 'x');
    std::string want;
    auto number = [&want](float value) { want += basic::Str(value) + " \r\n"; };
    for (int e = 1; e <= 12; ++e) {
        Fill_Entry(e);
        Store_Lines[e] = Store_Line_Capacity;
        want += "----------\r\n";
        number(Store_Line_Capacity);
        number(7);
        want += basic::To_CP932("前身頃") + std::string(27, ' ') + "\r\n";
        for (int l = 1; l <= Store_Line_Capacity; ++l) {
            Store_Npts[e][l] = Store_Point_Capacity;
            Store_Text[e][l] = e == 5 && l == 250 ? long_text : std::to_string(e * 1000 + l);
            number(Store_Point_Capacity);
            for (int p = 1; p <= Store_Point_Capacity; ++p) {
                Store_X[e][l][p] = static_cast<float>(e * 100000 + l * 7 + p) * 0.25f;
                Store_Y[e][l][p] = -static_cast<float>(l * 33 + p) / 3.0f;
                number(Store_X[e][l][p]);
                number(Store_Y[e][l][p]);
            }
            for (float attr : Store_Attr[e][l]) number(attr);
            number(Store_Group[e][l]);
            want += Store_Text[e][l] + "\r\n";
        }
    }
    want += "EOF\r\n";
    ASSERT_TRUE(Store_File_Write());
    std::string file;
    ASSERT_TRUE(basic::Read_File("User\\k.txt", file));
    EXPECT_GT(file.size(), 4u << 20);
    EXPECT_TRUE(file == want) << "the file differs from the box's layout";
    EXPECT_TRUE(Store_File_Bytes() == want) << "the bytes differ from the box's layout";
}

// Every kind of single the box may hold goes to the file as the C library's "%.7G" gives it,
// with the sign place and no 0 before the point: whole numbers, halves, negatives, values of
// seven digits, tiny and subnormal ones, the largest, both zeros and random bit patterns.
TEST_F(Store_File_Test, Every_Kind_Of_Number_Is_Written_As_The_C_Library_Writes_It) {
    std::vector<float> values = {0.0f, -0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 7.0f, 1234567.0f, -9999999.0f, 1e7f,
                                 12345.67f, -1234.567f, 0.0001f, 0.00001f, -1.23e-5f, 1e-30f, 1.4e-45f,
                                 3.4028235e38f, -123456712.0f, 9999999.5f, 0.3333333f, 65536.5f};
    std::uint32_t bits = 0x9E3779B9u;
    for (int k = 0; k < 20000; ++k) {
        bits ^= bits << 13, bits ^= bits >> 17, bits ^= bits << 5;
        float random;
        std::memcpy(&random, &bits, sizeof random);
        if (std::isfinite(random)) values.push_back(random);
        values.push_back(static_cast<float>(static_cast<int>(bits % 20000001u) - 10000000));   // whole
        values.push_back(static_cast<float>(static_cast<int>(bits % 200001u) - 100000) / 2.0f);   // halves
        values.push_back(static_cast<float>(bits % 100000000u) / 100.0f);   // seven digits and more
    }
    auto text = [](float value) {
        const std::string s = C_Library_Number(value, 7);
        return (s[0] == '-' ? s : " " + s) + " \r\n";
    };
    std::string want;
    std::size_t next = 0;
    for (int e = 1; next < values.size(); ++e) {
        Store_Count = static_cast<std::int16_t>(e);
        Store_Colour[e] = 3;
        Store_Name[e] = Store_Name_Fit("");
        want += "----------\r\n";
        const std::size_t lines_at = want.size();
        want += text(3) + Store_Name[e] + "\r\n";
        int l = 0;
        while (next < values.size() && l < Store_Line_Capacity) {
            ++l;
            Store_Npts[e][l] = Store_Point_Capacity;
            want += text(Store_Point_Capacity);
            auto take = [&](float& slot) {
                slot = next < values.size() ? values[next++] : 2.5f;
                want += text(slot);
            };
            for (int p = 1; p <= Store_Point_Capacity; ++p) {
                take(Store_X[e][l][p]);
                take(Store_Y[e][l][p]);
            }
            for (float& attr : Store_Attr[e][l]) take(attr);
            take(Store_Group[e][l]);
            want += "\r\n";
        }
        Store_Lines[e] = static_cast<std::int16_t>(l);
        want.insert(lines_at, text(static_cast<float>(l)));
    }
    want += "EOF\r\n";
    ASSERT_TRUE(Store_File_Write());
    std::string file;
    ASSERT_TRUE(basic::Read_File("User\\k.txt", file));
    EXPECT_TRUE(file == want) << "the file differs from the C library's texts";
}

// Numbers are read as they stand on their line, blanks around them; a field that is not one
// number (empty, "1 0", a word, a fraction where a whole number belongs) is damage, never 0: that
// line is passed over and told, the entry's other lines read.
TEST_F(Store_File_Test, Reader_Takes_Plain_Numbers_And_A_Field_That_Is_No_Number_Is_Damage) {
    const auto line = [](const char* x, const char* y) {
        return Lines({"2", "10", "0", x, y, "0", "0", "0", "1", "0", "0", "0", "7.25", "text"});
    };
    EXPECT_TRUE(Store_File_Parse(Lines({"----------", "2", "4", "name"}) + line("0", "5") + line("-2.5", "  5  ") + "EOF\r\n"));
    ASSERT_EQ(Store_Count, 1);
    EXPECT_EQ(Store_Colour[1], 4);
    ASSERT_EQ(Store_Lines[1], 2);
    EXPECT_EQ(Store_Npts[1][1], 2);
    EXPECT_FLOAT_EQ(Store_X[1][1][1], 10.0f);
    EXPECT_FLOAT_EQ(Store_Y[1][2][2], 5.0f);
    EXPECT_FLOAT_EQ(Store_X[1][2][2], -2.5f);
    EXPECT_FLOAT_EQ(Store_Attr[1][1][3], 1.0f);
    EXPECT_FLOAT_EQ(Store_Group[1][1], 7.25f);
    EXPECT_EQ(Store_Text[1][1], "text");

    for (const char* bad : {"", "1 0", "x", " -inf ", "1e39", "NaN"}) {
        SCOPED_TRACE(std::string("\"") + bad + "\"");
        EXPECT_FALSE(Store_File_Parse(Lines({"----------", "2", "4", "name"}) + line(bad, "5") + line("3", "5") + "EOF\r\n"));
        ASSERT_EQ(Store_Lines[1], 1);
        EXPECT_FLOAT_EQ(Store_X[1][1][2], 3.0f);
        EXPECT_NE(Box_File_Damaged_Message(true).find("壊れていた線 1 本"), std::string::npos);
    }
    // A colour of no palette and a fraction where a count belongs are damage too.
    EXPECT_FALSE(Store_File_Parse(Lines({"----------", "2", " 3 .6", "name"}) + line("0", "5") + line("3", "5") + "EOF\r\n"));
    EXPECT_EQ(Store_Lines[1], 2);
    EXPECT_EQ(Store_Colour[1], 15);
}

TEST_F(Store_File_Test, Missing_File_Gives_An_Empty_Box) {
    Store_File_Read();
    Collar_File_Read();
    EXPECT_EQ(Store_Count, 0);
    EXPECT_EQ(Collar_Count, 0);
}

// The parts box has room for 38,577 texts: only the entries a file or a store filled hold memory
// for theirs. The start, a missing file, a write and a reset leave the others without any.
TEST_F(Store_File_Test, Only_The_Entries_Filled_Hold_Memory_For_Their_Texts) {
    auto made = [](const auto& table) {
        std::vector<int> rows;
        for (int e = 0; e < table.Row_Count; ++e)
            if (table.Made(e)) rows.push_back(e);
        return rows;
    };
    using Rows = std::vector<int>;
    Store_File_Read();
    Collar_File_Read();
    EXPECT_EQ(made(Store_Text), Rows{});
    EXPECT_EQ(made(Collar_Text), Rows{});

    // Entry 1 without lines, entry 2 of one line of two points.
    Write("User/k.txt", basic::To_CP932(Lines({"----------", "0", "7", "空", "----------", "1", "3", "ポケット",
                                               "2", "0", "0", "1000", "0", "15", "0", "0", "0", "0", "0", "0",
                                               "1234515", "ポケット", "EOF"})));
    EXPECT_TRUE(Store_File_Read());
    ASSERT_EQ(Store_Count, 2);
    EXPECT_EQ(Store_Text[2][1], "ポケット");
    EXPECT_EQ(made(Store_Text), Rows{2});
    EXPECT_TRUE(Store_File_Write());
    Box_Writes_Behind(true);
    EXPECT_TRUE(Store_File_Write());
    Box_Writes_Behind(false);
    EXPECT_EQ(made(Store_Text), Rows{2});
    // Deleting the last entry reads the spare entry past it into its place: read, not made.
    Box_Delete(Parts_Box(), 2);
    EXPECT_EQ(Store_Count, 1);
    EXPECT_EQ(made(Store_Text), Rows{2});

    basic::Reset_Shared_State();
    EXPECT_EQ(made(Store_Text), Rows{});
    EXPECT_EQ(std::as_const(Store_Text)[2][1], "");
}

// Damaged or oversized files: every whole line is kept, a line cut short or of more points than
// a line holds is not, and the counts never claim more than the tables hold.
TEST_F(Store_File_Test, Reading_Stops_Quietly_With_Counts_Matching_What_Is_Held) {
    struct Case {
        const char* name;
        std::string bytes;
        int count, lines, points;
    };
    std::string many_entries;
    for (int e = 0; e < 80; ++e) many_entries += Lines({"----------", "0", "1", "n"});
    std::string many_points = Lines({"----------", "1", "1", "n", "40"});
    for (int p = 0; p < 80; ++p) many_points += "1000\r\n";
    std::string many_lines = Lines({"----------", "600", "1", "n"});
    for (int l = 0; l < 600; ++l) many_lines += Lines({"0", "0", "0", "0", "0", "0", "0", "0", "0", "t"});
    const Case cases[] = {
        {"truncated in the second point", Lines({"----------", "1", "2", "n", "3", "1", "2", "3"}), 1, 0, 0},
        {"more than 75 entries", many_entries, 75, 0, 0},
        {"more than 33 points", many_points, 1, 0, 0},
        {"more than 500 lines", many_lines, 1, 500, 0},
        {"a number past the Integer range", Lines({"----------", "99999"}), 1, 0, 0},
        {"no end mark", Lines({"----------", "0", "3", "n"}), 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        basic::Reset_Shared_State();
        Store_File_Parse(c.bytes);
        EXPECT_EQ(Store_Count, c.count);
        EXPECT_EQ(Store_Lines[1], c.lines);
        EXPECT_EQ(Store_Npts[1][1], c.points);
    }
}

TEST_F(Store_File_Test, Collar_Box_Has_Its_Own_File_And_Bounds) {
    std::string bytes;
    for (int e = 0; e < 31; ++e) bytes += Lines({"----------", "0", "7", "衿"});
    bytes += "EOF\r\n";
    Write("Eri.txt", basic::To_CP932(bytes));
    Collar_File_Read();
    EXPECT_EQ(Collar_Count, 30);
    EXPECT_EQ(Collar_Name[30], "衿" + std::string(29, ' '));
    EXPECT_EQ(Store_Count, 0);

    std::string lines = Lines({"----------", "51", "1", "n"});
    for (int l = 0; l < 51; ++l) lines += Lines({"0", "0", "0", "0", "0", "0", "0", "0", "0", "t"});
    Collar_File_Parse(lines);
    EXPECT_EQ(Collar_Count, 1);
    EXPECT_EQ(Collar_Lines[1], 50);
    Collar_File_Write();
    std::ifstream in(dir_ / "Eri.txt", std::ios::binary);
    std::string written((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(written, Collar_File_Bytes());
}

// A box file that read damaged is rewritten from the entries read before the damage; the first
// write keeps the damaged file aside as "<file>.damaged", so the entries after it are not lost
// for good. A whole file leaves nothing aside, and later writes leave the copy alone.
TEST_F(Store_File_Test, A_Damaged_Box_File_Is_Kept_Aside_Before_The_Next_Write) {
    struct Case {
        const char* file;
        bool (*read)();
        bool (*write)();
    };
    const std::string whole = basic::To_CP932(Lines({"----------", "0", "3", "前", "----------", "0", "4", "後", "EOF"}));
    const std::string damaged = basic::To_CP932(Lines({"----------", "0", "99999", "前", "----------", "0", "4", "後", "EOF"}));
    for (const Case& c : {Case{"User/k.txt", &Store_File_Read, &Store_File_Write},
                          Case{"Eri.txt", &Collar_File_Read, &Collar_File_Write}}) {
        SCOPED_TRACE(c.file);
        basic::Reset_Shared_State();
        const std::filesystem::path aside = dir_ / (std::string(c.file) + ".damaged");
        Write(c.file, whole);
        EXPECT_TRUE(c.read());
        EXPECT_TRUE(c.write());
        EXPECT_FALSE(std::filesystem::exists(aside));

        Write(c.file, damaged);
        EXPECT_FALSE(c.read());
        EXPECT_TRUE(c.write());
        std::ifstream in(aside, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), damaged);
        std::ifstream now(dir_ / c.file, std::ios::binary);
        EXPECT_NE(std::string(std::istreambuf_iterator<char>(now), {}), damaged);

        EXPECT_TRUE(c.write());
        std::ifstream again(aside, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(again), {}), damaged);
    }
}

// Thumbnails: each entry fills 80 % of its cell by its larger extent, centred in the cell.
TEST_F(Store_File_Test, Thumbnails_Are_Scaled_Into_Their_Cells) {
    platform::PictureBox& grid = Form2().PicK;
    grid.Scale(0, 0, 25, 3);
    for (int e = 1; e <= 26; ++e) {
        Store_Count = static_cast<std::int16_t>(e);
        Store_Lines[e] = 1;
        Store_Colour[e] = 14;
        Store_Npts[e][1] = 2;
        Store_X[e][1][1] = -2000;
        Store_X[e][1][2] = 2000;
        Store_Y[e][1][1] = -500;
        Store_Y[e][1][2] = 500;
    }
    Store_Lines[2] = 2;  // a second line flagged as a curve with only two points: not drawn
    Store_Npts[2][2] = 2;
    Store_X[2][2][2] = 100;
    Store_Attr[2][2][3] = 1;
    grid.Log_Drawing(true);
    Store_Draw(grid);
    int yellow_lines = 0;
    platform::Draw_Record first, last;
    for (const platform::Draw_Record& r : grid.Drawing_Log())
        if (r.kind == platform::Draw_Record::Line && r.color == Palette_Colour(14)) {
            if (yellow_lines == 0) first = r;
            last = r;
            ++yellow_lines;
        }
    EXPECT_EQ(yellow_lines, 26);
    ASSERT_EQ(first.coords.size(), 4u);
    // Entry 1 is 4,000 wide: scale 0.8 / 4,000, centre (0.5, 0.5).
    EXPECT_FLOAT_EQ(first.coords[0], 0.1f);
    EXPECT_FLOAT_EQ(first.coords[2], 0.9f);
    EXPECT_FLOAT_EQ(first.coords[1], 0.4f);
    // Entry 26 opens the second row.
    EXPECT_FLOAT_EQ(last.coords[0], 0.1f);
    EXPECT_FLOAT_EQ(last.coords[1], 1.4f);
}

// Fills the parts box with curves and lines of every kind: smooth, with coinciding points (no
// curve), too short to be a curve, so dense in places they overflow the curve buffer, beyond the
// single range; figures of one point (no extent) and of every size in their cell.
void Fill_Box_With_Every_Kind_Of_Line() {
    std::uint32_t bits = 0x1234567u;
    auto random = [&bits](int range) {
        bits ^= bits << 13, bits ^= bits >> 17, bits ^= bits << 5;
        return static_cast<int>(bits % static_cast<std::uint32_t>(range));
    };
    Store_Count = Store_Entry_Capacity;
    for (int e = 1; e <= Store_Count; ++e) {
        Store_Lines[e] = static_cast<std::int16_t>(e == 40 ? 1 : Store_Line_Capacity - random(3) * 100);
        Store_Colour[e] = static_cast<std::int16_t>(random(16));
        const float size = static_cast<float>(1 + random(1000)) * 10.0f;
        for (int l = 1; l <= Store_Lines[e]; ++l) {
            const int kind = random(10);
            Store_Npts[e][l] = static_cast<std::int16_t>(kind == 0 ? 2 : 3 + random(Store_Point_Capacity - 2));
            Store_Attr[e][l][3] = kind == 1 ? 0.0f : 1.0f;
            for (int p = 1; p <= Store_Npts[e][l]; ++p) {
                Store_X[e][l][p] = size * static_cast<float>(p - 17 + random(100) / 100.0f);
                Store_Y[e][l][p] = size * (static_cast<float>(l) / 50.0f + std::sin(static_cast<float>(p + l) * 0.4f));
                if (kind == 2 && p == 5) Store_X[e][l][p] = Store_X[e][l][p - 1], Store_Y[e][l][p] = Store_Y[e][l][p - 1];
                if (kind == 3 && p > 20 && p < 25)   // tiny spans: more points than the curve buffer holds
                    Store_X[e][l][p] = Store_X[e][l][p - 1] + 0.01f, Store_Y[e][l][p] = Store_Y[e][l][p - 1];
                if (kind == 4 && p == 2 && e == 7) Store_Y[e][l][p] = 3e38f;   // beyond: the entry is a dot
            }
            if (e == 40) Store_Npts[e][l] = 1;
        }
    }
}

// The parts box drawn into `reference` (in the pen, mode and background of `like`) one line
// after the other, through the spline registers, as the grid's draw must draw it.
void Draw_Box_Line_By_Line(platform::PictureBox& reference, platform::PictureBox& like) {
    reference.BackColor(like.BackColor());
    reference.DrawWidth(like.DrawWidth());
    reference.DrawMode(like.DrawMode());
    reference.Cls();
    for (int x = 1; x <= 25; ++x) reference.Line(static_cast<float>(x), 0, static_cast<float>(x), 3, Palette_Colour(8));
    for (int y = 1; y < 3; ++y) reference.Line(0, static_cast<float>(y), 25, static_cast<float>(y), Palette_Colour(8));
    for (int k = 1; k <= Store_Count; ++k) {
        float min_x = 1e30f, max_x = -1e30f, min_y = 1e30f, max_y = -1e30f;
        for (int l = 1; l <= Store_Lines[k]; ++l)
            for (int p = 1; p <= Store_Npts[k][l]; ++p) {
                min_x = std::min(min_x, Store_X[k][l][p]), max_x = std::max(max_x, Store_X[k][l][p]);
                min_y = std::min(min_y, Store_Y[k][l][p]), max_y = std::max(max_y, Store_Y[k][l][p]);
            }
        const float w = max_x - min_x, h = max_y - min_y;
        if (!(std::max(w, h) > 0)) continue;
        const float s = 0.8f / std::max(w, h);
        const float cx = static_cast<float>((k - 1) % 25 + 1) - 0.5f, cy = static_cast<float>((k - 1) / 25 + 1) - 0.5f;
        for (int l = 1; l <= Store_Lines[k]; ++l) {
            const int n = Store_Npts[k][l];
            const bool curve = Store_Attr[k][l][3] != 0;
            if (curve && n < 3) continue;
            const float* xs = Store_X[k][l];
            const float* ys = Store_Y[k][l];
            int last = n;
            if (curve) {
                Spline_Of_Points(xs, ys, n);
                xs = Curve_X, ys = Curve_Y, last = Curve_Count;
            }
            std::vector<float> tx, ty;
            for (int p = 1; p <= last; ++p) tx.push_back(s * xs[p] + cx), ty.push_back(s * ys[p] + cy);
            reference.Polyline(tx.data(), ty.data(), last, Palette_Colour(Store_Colour[k]));
        }
    }
}

// The pixels in which two pictures of the same size differ.
int Differing_Pixels(const platform::Picture& a, const platform::Picture& b) {
    int differing = 0;
    for (int y = 0; y < b.Height_Pixels(); ++y)
        for (int x = 0; x < b.Width_Pixels(); ++x) differing += a.Pixel(x, y) != b.Pixel(x, y);
    return differing;
}

// The full parts box drawn as one line after the other draws it, through the spline registers:
// the grid's pixels, its current point and the registers the last curve leaves.
TEST_F(Store_File_Test, The_Full_Box_Draws_The_Pixels_Of_Its_Lines_One_By_One) {
    Fill_Box_With_Every_Kind_Of_Line();
    platform::PictureBox& grid = Form2().PicK;
    platform::PictureBox& reference = Form2().Pic衿;
    for (platform::PictureBox* box : {&grid, &reference}) {
        box->Move(0, 0, 12000, 1350);
        box->Scale(0, 0, 25, 3);
    }
    Store_Draw(grid);
    const platform::Picture drawn = grid.Image();
    const float current_x = grid.CurrentX(), current_y = grid.CurrentY();
    const int curve_count = Curve_Count;
    const std::vector<float> curve_x(Curve_X + 1, Curve_X + 1 + curve_count);

    Draw_Box_Line_By_Line(reference, grid);
    const platform::Picture want = reference.Image();
    ASSERT_EQ(drawn.Width_Pixels(), want.Width_Pixels());
    ASSERT_EQ(drawn.Height_Pixels(), want.Height_Pixels());
    const int differing = Differing_Pixels(drawn, want);
    int coloured = 0;   // pixels of neither the background nor the grid's lines
    for (int y = 0; y < want.Height_Pixels(); ++y)
        for (int x = 0; x < want.Width_Pixels(); ++x)
            coloured += want.Pixel(x, y) != want.Pixel(0, 0) && want.Pixel(x, y) != Palette_Colour(8);
    EXPECT_GT(coloured, 10000);
    EXPECT_EQ(differing, 0) << "of " << want.Width_Pixels() * want.Height_Pixels() << " pixels";
    EXPECT_EQ(current_x, reference.CurrentX());
    EXPECT_EQ(current_y, reference.CurrentY());
    EXPECT_EQ(curve_count, Curve_Count);
    EXPECT_TRUE(curve_x == std::vector<float>(Curve_X + 1, Curve_X + 1 + Curve_Count));
}

// A redraw reuses the pixels an entry drew before only where they are still its pixels: after
// each change, one after the other, the grid shows what drawing its lines one by one shows.
TEST_F(Store_File_Test, A_Redraw_After_A_Change_Draws_The_Pixels_Of_Its_Lines_One_By_One) {
    Fill_Box_With_Every_Kind_Of_Line();
    // Entry 5 a zigzag curve between the ends of a straight line, that the changes below change
    // within its extent: the thumbnail's scale stays.
    Store_Lines[5] = 2;
    Store_Npts[5][1] = 9;
    Store_Attr[5][1][3] = 1;
    for (int p = 1; p <= 9; ++p) Store_X[5][1][p] = static_cast<float>(p - 5) * 1000, Store_Y[5][1][p] = (p % 2) * 1000.0f;
    Store_Npts[5][2] = 2;
    Store_Attr[5][2][3] = 0;
    Store_X[5][2][1] = -4000, Store_Y[5][2][1] = -3000, Store_X[5][2][2] = 4000, Store_Y[5][2][2] = 3000;
    platform::PictureBox& grid = Form2().PicK;
    platform::PictureBox& reference = Form2().Pic衿;
    for (platform::PictureBox* box : {&grid, &reference}) {
        box->Move(0, 0, 12000, 1350);
        box->Scale(0, 0, 25, 3);
    }
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    const Change changes[] = {
        {"nothing", [] {}},
        {"a point moved", [] { Store_Y[5][1][4] = 2500; }},
        {"the curve made a line", [] { Store_Attr[5][1][3] = 0; }},
        {"the line's last point dropped", [] { --Store_Npts[5][1]; }},
        {"recoloured", [] { Store_Colour[5] = static_cast<std::int16_t>((Store_Colour[5] + 5) % 16); }},
        {"the last line dropped", [] { --Store_Lines[5]; }},
        {"entries 1 and 3 swapped", [] { Box_Swap(Parts_Box(), 1, 3); }},
        {"entry 2 deleted", [] { Ref_Layer = 2, Store_Delete(); }},
        {"the last entry moved first", [] { Ref_Layer = 1, Store_Reorder(); }},
        {"the grid resized", [&] { grid.Move(0, 0, 9000, 1200), reference.Move(0, 0, 9000, 1200); }},
        {"the grid rescaled", [&] { grid.Scale(0, 0, 26, 3), reference.Scale(0, 0, 26, 3); }},
        {"a pen of two pixels", [&] { grid.DrawWidth(2); }},
        {"a pen of one pixel again", [&] { grid.DrawWidth(1); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        change.make();
        Store_Draw(grid);
        Draw_Box_Line_By_Line(reference, grid);
        const platform::Picture drawn = grid.Image(), want = reference.Image();
        ASSERT_EQ(drawn.Width_Pixels(), want.Width_Pixels());
        ASSERT_EQ(drawn.Height_Pixels(), want.Height_Pixels());
        EXPECT_EQ(Differing_Pixels(drawn, want), 0);
        EXPECT_EQ(grid.CurrentX(), reference.CurrentX());
        EXPECT_EQ(grid.CurrentY(), reference.CurrentY());
    }
}

// A figure without extent cannot be scaled: its cell stays empty, the later ones are drawn,
// in both grids.
TEST_F(Store_File_Test, A_Figure_Without_Extent_Leaves_Only_Its_Cell_Empty) {
    for (int box = 0; box < 2; ++box) {
        SCOPED_TRACE(box == 0 ? "parts" : "collars");
        basic::Reset_Shared_State();
        platform::PictureBox& grid = box == 0 ? Form2().PicK : Form2().Pic衿;
        grid.Scale(0, 0, box == 0 ? 25.0f : 15.0f, box == 0 ? 3.0f : 2.0f);
        for (int e = 1; e <= 3; ++e) {
            const float right = e == 2 ? 0.0f : 100.0f;
            if (box == 0) {
                Store_Count = static_cast<std::int16_t>(e);
                Store_Lines[e] = 1;
                Store_Colour[e] = 14;
                Store_Npts[e][1] = 2;
                Store_X[e][1][2] = right;
            } else {
                Collar_Count = static_cast<std::int16_t>(e);
                Collar_Lines[e] = 1;
                Collar_Colour[e] = 14;
                Collar_Npts[e][1] = 2;
                Collar_X[e][1][2] = right;
            }
        }
        grid.Log_Drawing(true);
        if (box == 0)
            Store_Draw(grid);
        else
            Collar_Store_Draw(grid);
        std::vector<float> lefts;
        for (const platform::Draw_Record& r : grid.Drawing_Log())
            if (r.kind == platform::Draw_Record::Line && r.color == Palette_Colour(14)) lefts.push_back(r.coords[0]);
        ASSERT_EQ(lefts.size(), 2u);
        EXPECT_FLOAT_EQ(lefts[0], 0.5f);   // entry 1 starts at the centre of cell 1
        EXPECT_FLOAT_EQ(lefts[1], 2.5f);   // entry 3 at the centre of cell 3
    }
}

// A write that fails keeps the old file and says so in the guidance box.
TEST_F(Store_File_Test, A_Failed_Write_Keeps_The_Old_File_And_Says_So) {
    struct Case {
        const char* file;
        bool (*write)();
    };
    class Form2& form = Form2();
    for (const Case& c : {Case{"k.txt", &Store_File_Write}, Case{"Eri.txt", &Collar_File_Write}}) {
        SCOPED_TRACE(c.file);
        const std::filesystem::path path = std::string(c.file) == "k.txt" ? dir_ / "User" / c.file : dir_ / c.file;
        // A folder in the file's place cannot be replaced by a file.
        std::filesystem::create_directories(path / "keep");
        Fill_Entry(1);
        Collar_Count = 1;
        EXPECT_FALSE(c.write());
        EXPECT_TRUE(std::filesystem::is_directory(path / "keep"));
        EXPECT_EQ(form.info.Text(), std::string("        < 保管庫 >    ") + c.file + " を書き込めませんでした。");
        std::filesystem::remove_all(path);
        EXPECT_TRUE(c.write());
        EXPECT_TRUE(std::filesystem::is_regular_file(path));
    }
}

// Boxes of every kind of entry and line, both boxes: entries of no line, of one, of lines
// around the multiples of a hundred and full; lines of no point, one point and 33; numbers of
// every kind (random bit patterns among them); empty, blank, Japanese and very long texts.
void Fill_Every_Kind(std::uint32_t seed) {
    std::uint32_t bits = seed;
    auto random = [&bits] {
        bits ^= bits << 13, bits ^= bits >> 17, bits ^= bits << 5;
        return bits;
    };
    auto number = [&random] {
        const std::uint32_t r = random();
        float value;
        switch (r % 4) {
            case 0: std::memcpy(&value, &r, sizeof value); return std::isfinite(value) ? value : 0.5f;
            case 1: return static_cast<float>(static_cast<int>(r % 2000001u) - 1000000);
            case 2: return static_cast<float>(static_cast<int>(r % 200001u) - 100000) / 8.0f;
            default: return static_cast<float>(r % 100000000u) / 1000.0f;
        }
    };
    const std::string texts[] = {"", "  ", "袖　山", std::string(50, ' '), "a line's text", std::string(300000, 'x')};
    const int line_counts[] = {0, 1, 99, 100, 101, 199, 200, 201, 499, 500};
    auto fill = [&](auto box) {
        using B = decltype(box);
        box.Count = B::Entry_Capacity;
        for (int e = 1; e <= box.Count; ++e) {
            box.Line_Total[e] = static_cast<std::int16_t>(
                std::min(line_counts[static_cast<std::size_t>(e) % std::size(line_counts)], B::Line_Capacity - e % 3));
            box.Colour[e] = static_cast<std::int16_t>(random() % 16);
            box.Name[e] = e % 4 == 0 ? "前身頃" : std::string(e % 40, 'n');
            for (int l = 1; l <= box.Line_Total[e]; ++l) {
                const std::uint32_t kind = random() % 8;
                box.Npts[e][l] = static_cast<std::int16_t>(kind == 0 ? 0 : kind == 1 ? 1 : Store_Point_Capacity);
                for (int p = 1; p <= box.Npts[e][l]; ++p) box.X[e][l][p] = number(), box.Y[e][l][p] = number();
                // Attributes are whole numbers the program draws with (0..2 is one in every slot).
                for (float& attr : box.Attr[e][l]) attr = static_cast<float>(random() % 3);
                box.Group[e][l] = number();
                box.Text[e][l] = random() % 500 == 0 ? texts[5] : texts[random() % 5];
            }
        }
    };
    fill(Parts_Box());
    fill(Collar_Box());
}

// The calling thread held to `cores` of the cores it may use (all of them for 0), and given
// them all back at the end: the write starts as many helpers as its cores allow.
class Held_To_Cores {
public:
    explicit Held_To_Cores(int cores) {
        sched_getaffinity(0, sizeof kept_, &kept_);
        if (cores == 0) return;
        cpu_set_t held;
        CPU_ZERO(&held);
        for (int c = 0, n = 0; c < CPU_SETSIZE && n < cores; ++c)
            if (CPU_ISSET(c, &kept_)) CPU_SET(c, &held), ++n;
        sched_setaffinity(0, sizeof held, &held);
    }
    ~Held_To_Cores() { sched_setaffinity(0, sizeof kept_, &kept_); }
    Held_To_Cores(const Held_To_Cores&) = delete;
    Held_To_Cores& operator=(const Held_To_Cores&) = delete;

private:
    cpu_set_t kept_;
};

std::string File_Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The file written holds exactly the bytes of the box's lines made one after the other
// (Store_File_Bytes, whose layout the tests above check line for line), with helper threads
// and without: on one core, two and all the program may use; twice over, the second write
// replacing the first file.
TEST_F(Store_File_Test, The_Files_Hold_The_Bytes_Of_The_Lines_Made_One_By_One) {
    struct Case {
        const char* name;
        int cores;
    };
    for (const Case& c : {Case{"one core", 1}, Case{"two cores", 2}, Case{"every core", 0}}) {
        SCOPED_TRACE(c.name);
        basic::Reset_Shared_State();
        Fill_Every_Kind(0x2545F491u + static_cast<std::uint32_t>(c.cores));
        const std::string parts = Store_File_Bytes(), collars = Collar_File_Bytes();
        ASSERT_GT(parts.size(), 10u << 20);
        for (int round = 1; round <= 2; ++round) {
            SCOPED_TRACE(round);
            const Held_To_Cores held(c.cores);
            ASSERT_TRUE(Store_File_Write());
            ASSERT_TRUE(Collar_File_Write());
            EXPECT_TRUE(File_Bytes(dir_ / "User" / "k.txt") == parts) << "the parts box's file differs";
            EXPECT_TRUE(File_Bytes(dir_ / "Eri.txt") == collars) << "the collar box's file differs";
        }
    }
}

// Files may grow to 2 MB at most, for every thread of the process, as on a full disk; and back.
rlimit kept_size_limit{};
void (*kept_size_handler)(int) = SIG_DFL;
void Hold_File_Size() {
    getrlimit(RLIMIT_FSIZE, &kept_size_limit);
    kept_size_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = kept_size_limit;
    small.rlim_cur = 2 << 20;
    setrlimit(RLIMIT_FSIZE, &small);
}
void Free_File_Size() {
    setrlimit(RLIMIT_FSIZE, &kept_size_limit);
    std::signal(SIGXFSZ, kept_size_handler);
}

// A helper thread's memory runs out: every allocation of a thread other than the test's fails,
// and the writing thread, whenever it is about to make a run's text itself, waits until a helper
// has failed one (on a busy machine the writing thread may otherwise make every run before a
// helper gets a core). Three helpers on any machine, one core included.
namespace helper_out_of_memory {
void Hook(int) {
    if (std::this_thread::get_id() != allocating_test_thread) return;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (failed_allocations.load() == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::microseconds(100));
}
void Start() {
    Ordered_Chunks_Cores = 4;
    allocating_test_thread = std::this_thread::get_id();
    failed_allocations = 0;
    Store_Run_Hook = &Hook;
    fail_other_threads = true;
}
void End() {
    fail_other_threads = false;
    Store_Run_Hook = nullptr;
    Ordered_Chunks_Cores = 0;
    EXPECT_GT(failed_allocations.load(), 0) << "no helper thread made a text";
}
}  // namespace helper_out_of_memory

// A write that fails part of the way through a full box (the file may grow no further, as on a
// full disk; a helper thread's memory runs out) reports the failure and keeps the old file,
// byte for byte, with nothing left beside it.
TEST_F(Store_File_Test, A_Write_That_Fails_On_The_Way_Keeps_The_Old_File_And_Says_So) {
    struct Case {
        const char* name;
        void (*start)();
        void (*end)();
    };
    const Case cases[] = {
        {"the file may grow no further", &Hold_File_Size, &Free_File_Size},
        {"a helper thread's memory runs out", &helper_out_of_memory::Start, &helper_out_of_memory::End},
    };
    const std::filesystem::path file = dir_ / "User" / "k.txt";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        basic::Reset_Shared_State();
        class Form2& form = Form2();
        Fill_Every_Kind(0x9E3779B9u);
        ASSERT_TRUE(Store_File_Write());
        const std::string old = File_Bytes(file);
        Store_Colour[Store_Count] = static_cast<std::int16_t>((Store_Colour[Store_Count] + 1) % 16);
        c.start();
        const bool written = Store_File_Write();
        c.end();
        EXPECT_FALSE(written);
        EXPECT_EQ(form.info.Text(), "        < 保管庫 >    k.txt を書き込めませんでした。");
        EXPECT_TRUE(File_Bytes(file) == old) << "the old file was changed";
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_ / "User"), {}), 1)
            << "a part file was left behind";
    }
}

// A helper thread whose memory runs out while it makes a run's text that the writing thread
// stopped waiting for and made itself: the write goes on, and the next run made into that
// helper's slot finds the slot empty, not claiming room it has no buffer for. The first run a
// helper takes (after the first) is held until the writing thread has made it itself; the
// helper's first allocation for it then fails. The file is whole and exactly the box's bytes.
namespace abandoned {
std::atomic<int> held_run{-1};
std::atomic<int> phase{0};   // 1: a helper holds its run; 2: the writing thread has made it; 3: none held
bool Wait_For(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
    return true;
}
void Hook(int run) {
    if (std::this_thread::get_id() != allocating_test_thread) {
        int none = -1;
        if (run == 0 || !held_run.compare_exchange_strong(none, run)) return;
        phase = 1;
        Wait_For([] { return phase.load() == 2; });
        fail_next_allocation = true;
        return;
    }
    if (phase.load() == 0 && !Wait_For([] { return phase.load() != 0; })) phase = 3;
    if (run != held_run.load()) return;
    phase = 2;
    Wait_For([] { return failed_allocations.load() > 0; });
}
}  // namespace abandoned

TEST_F(Store_File_Test, A_Helper_That_Runs_Out_Of_Memory_On_A_Run_Made_Without_It_Leaves_Its_Slot_Empty) {
    Ordered_Chunks_Cores = 4;   // helpers on a machine of one core too
    Fill_Every_Kind(0x85EBCA6Bu);
    const std::string bytes = Store_File_Bytes();
    allocating_test_thread = std::this_thread::get_id();
    failed_allocations = 0;
    abandoned::held_run = -1;
    abandoned::phase = 0;
    Store_Run_Hook = &abandoned::Hook;
    const bool written = Store_File_Write();
    Store_Run_Hook = nullptr;
    Ordered_Chunks_Cores = 0;
    EXPECT_EQ(abandoned::phase.load(), 2) << "no run was held on a helper and made by the writing thread";
    EXPECT_EQ(failed_allocations.load(), 1);
    EXPECT_TRUE(written);
    EXPECT_TRUE(File_Bytes(dir_ / "User" / "k.txt") == bytes) << "the file is not the box's bytes";
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_ / "User"), {}), 1) << "a part file was left";
}

// The tests below write behind the event loop, and end as the program does: waiting for the
// write under way.
class Writing_Behind {
public:
    Writing_Behind() { Box_Writes_Behind(true); }
    ~Writing_Behind() { Box_Writes_Behind(false); }
    Writing_Behind(const Writing_Behind&) = delete;
    Writing_Behind& operator=(const Writing_Behind&) = delete;
};

// A write behind the event loop writes the box as it was asked for, though the box changes at
// once; a read of the file while the write is under way finds the whole new file, and the
// program's end, after two writes asked for one after the other, leaves the second one whole,
// with nothing beside it. Both boxes, full (a write of many milliseconds).
TEST_F(Store_File_Test, A_Write_Behind_Is_Waited_For_By_A_Read_And_By_The_End) {
    struct Case {
        const char* name;
        const char* file;
        void (*write)();
        bool (*read)();
        std::string (*bytes)();
    };
    const Case cases[] = {
        {"parts box", "User/k.txt", &Store_File_Write_Behind, &Store_File_Read, &Store_File_Bytes},
        {"collar box", "Eri.txt", &Collar_File_Write_Behind, &Collar_File_Read, &Collar_File_Bytes},
    };
    auto rename_first = [](const char* name) {
        Store_Name[1] = Store_Name_Fit(name);
        Collar_Name[1] = Store_Name_Fit(name);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        basic::Reset_Shared_State();
        Fill_Every_Kind(0x6C8E9CF5u);
        const std::string asked = c.bytes();
        std::string last;
        {
            const Writing_Behind behind;
            c.write();
            rename_first("changed at once");
            c.read();
            EXPECT_TRUE(c.bytes() == asked) << "the read did not find the box as the write was asked for";
            rename_first("first");
            c.write();
            rename_first("second");
            last = c.bytes();
            c.write();
            rename_first("after the last write");
        }
        EXPECT_TRUE(File_Bytes(dir_ / c.file) == last) << "the end left another file";
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_ / "User"), {}), 1) << "a part file was left";
}

// A write behind the event loop that fails (at once: a folder in the file's place; part of the
// way: the file may grow no further, as on a full disk) keeps the old file, and the guidance
// box says so from the event loop once the write has ended.
TEST_F(Store_File_Test, A_Write_Behind_That_Fails_Keeps_The_Old_File_And_Says_So_From_The_Event_Loop) {
    const std::filesystem::path file = dir_ / "User" / "k.txt";
    struct Case {
        const char* name;
        std::function<void()> start, end;
    };
    const Case cases[] = {
        {"a folder in the file's place",
         [&file] {
             std::filesystem::remove(file);
             std::filesystem::create_directories(file / "keep");
         },
         [] {}},
        {"the file may grow no further", &Hold_File_Size, &Free_File_Size},
    };
    const std::string said = "        < 保管庫 >    k.txt を書き込めませんでした。";
    auto held = [&file] { return std::filesystem::is_directory(file) ? std::string("a folder") : File_Bytes(file); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        basic::Reset_Shared_State();
        std::filesystem::remove_all(file);
        class Form2& form = Form2();
        Fill_Every_Kind(0x9E3779B9u);
        ASSERT_TRUE(Store_File_Write());
        c.start();
        const std::string old = held();
        {
            const Writing_Behind behind;
            Store_File_Write_Behind();
            const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
            while (form.info.Text() != said && std::chrono::steady_clock::now() < give_up) {
                platform::DoEvents();
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            c.end();
            EXPECT_EQ(form.info.Text(), said);
        }
        EXPECT_TRUE(held() == old) << "the old file was changed";
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_ / "User"), {}), 1)
            << "a part file was left behind";
    }
}

}  // namespace
