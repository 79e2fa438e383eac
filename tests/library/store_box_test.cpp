// The routines both storage boxes share: moving entries about, naming them, the cells a click
// finds and the selection stored as an entry.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/basic/paths.h"
#include "core/basic/shared_state.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "library/collar_box.h"
#include "library/parts_box.h"
#include "library/store_box.h"
#include "library/store_file.h"
#include "support/temp_dir.h"

namespace {

// Gives each test cleared shared tables and an empty program folder. Fill and Names work as a
// pair: Fill ties an entry's line count and texts to its name, and Names checks that tie after an
// operation, so an entry moved only in part is caught.
class Store_Box_Test : public testing::Test {
protected:
    void SetUp() override {
        basic::Reset_Shared_State();
        dir_ = Test_Temp_Dir("drimosa_store_box");
        // Removed before it is made again, so files left by an interrupted run cannot reach the
        // test.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        basic::Set_App_Dir(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::filesystem::path dir_;
    // The parts box holding entries named by `names`, entry e with e lines.
    static void Fill(const std::string& names) {
        Store_Count = static_cast<std::int16_t>(names.size());
        for (int e = 1; e <= Store_Count; ++e) {
            Store_Name[e] = std::string(1, names[static_cast<std::size_t>(e - 1)]);
            // The count comes from the letter, A giving 1 line and D giving 4, so it can be
            // checked wherever the entry ends up.
            Store_Lines[e] = static_cast<std::int16_t>(names[static_cast<std::size_t>(e - 1)] - 'A' + 1);
            for (int l = 1; l <= Store_Lines[e]; ++l) {
                Store_Npts[e][l] = 2;
                Store_X[e][l][2] = static_cast<float>(100 * e + l);
                Store_Text[e][l] = Store_Name[e];
            }
        }
    }
    // The box's names in order; every line must still carry its entry's text and point.
    static std::string Names() {
        std::string out;
        for (int e = 1; e <= Store_Count; ++e) {
            out += Store_Name[e];
            // Worked out from the name and not from the cell: after an insert at 1, cell 1 holds D
            // and must have 4 lines.
            const int expected_lines = Store_Name[e][0] - 'A' + 1;
            EXPECT_EQ(Store_Lines[e], expected_lines) << Store_Name[e];
            for (int l = 1; l <= Store_Lines[e]; ++l) EXPECT_EQ(Store_Text[e][l], Store_Name[e]);
        }
        return out;
    }
};

TEST_F(Store_Box_Test, Insert_Delete_And_Swap_Move_Whole_Entries) {
    struct Case {
        const char* name;
        // Lambdas without captures convert to a plain function pointer. The cell therefore reaches
        // the operation through Ref_Layer, which the loop sets before the call.
        void (*op)();
        int k;
        const char* after;
    };
    const Case cases[] = {
        {"insert at 1: the last comes first", [] { Store_Reorder(); }, 1, "DABC"},
        {"insert at 2", [] { Store_Reorder(); }, 2, "ADBC"},
        {"insert at the last cell: unchanged", [] { Store_Reorder(); }, 4, "ABCD"},
        {"delete 2", [] { Store_Delete(); }, 2, "ACD"},
        {"delete the last: only the count drops", [] { Store_Delete(); }, 4, "ABC"},
        {"swap 1 and 3", [] { Box_Swap(Parts_Box(), 1, Ref_Layer); }, 3, "CBAD"},
        {"swap a cell with itself: unchanged", [] { Box_Swap(Parts_Box(), 1, Ref_Layer); }, 1, "ABCD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each operation changes the box in place, so every case starts again from four fresh
        // entries.
        Fill("ABCD");
        Ref_Layer = static_cast<std::int16_t>(c.k);
        c.op();
        EXPECT_EQ(Names(), c.after);
    }
}

TEST_F(Store_Box_Test, Deleting_From_A_Full_Box_Reads_The_Spare_Entry) {
    Store_Count = Store_Entry_Capacity;
    Store_Name[75] = "last";
    Store_Name[76] = "spare";
    // With all 75 cells in use, closing the gap at 75 reads entry 76, so the tables need that one
    // row beyond the capacity. The spare entry has no lines to bring along.
    Store_Lines[76] = 0;
    Ref_Layer = 75;
    Store_Delete();
    EXPECT_EQ(Store_Count, 74);
    EXPECT_EQ(Store_Name[75], "spare");
}

TEST_F(Store_Box_Test, Names_Are_Trimmed_And_Fitted_To_Thirty_Characters) {
    const std::string thirty_one = "123456789012345678901234567890X";
    struct Case {
        std::string typed, stored;
    };
    // The length counts characters, not bytes: the three Japanese characters take 27 blanks to
    // reach 30. Blanks around the typed name go before the padding, a 31st character is cut off,
    // and an empty name becomes 30 blanks.
    for (const Case& c : {Case{"  前身頃  ", "前身頃" + std::string(27, ' ')}, Case{thirty_one, thirty_one.substr(0, 30)},
                          Case{"", std::string(30, ' ')}}) {
        SCOPED_TRACE(c.typed);
        Box_Name(Collar_Box(), 1, c.typed);
        EXPECT_EQ(Collar_Name[1], c.stored);
    }
}

TEST_F(Store_Box_Test, A_Click_Finds_The_Entry_Of_Its_Cell) {
    struct Case {
        const char* name;
        // One pointer type serves both boxes, whose grids differ: 25 cells by 3 rows for parts, 15
        // by 2 for collars. The last parts cell is 2 * 25 + 25 = 75. A click exactly on y = 1
        // belongs to the second row in the parts box but to the first in the collar box.
        int (*at)(float, float);
        float x, y;
        int entry;
    };
    const Case cases[] = {
        {"parts, first cell", Store_Entry_At, 0.2f, 0.2f, 1},
        {"parts, second row opens with 26", Store_Entry_At, 0.5f, 1.5f, 26},
        {"parts, last cell", Store_Entry_At, 24.3f, 2.9f, 75},
        {"parts, y = 1 is the second row", Store_Entry_At, 0.5f, 1.0f, 26},
        {"collars, 16 opens the second row", Collar_Entry_At, 0.5f, 1.5f, 16},
        {"collars, y = 1 is still the first row", Collar_Entry_At, 3.5f, 1.0f, 4},
        {"collars, last cell", Collar_Entry_At, 14.9f, 1.9f, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.at(c.x, c.y), c.entry);
    }
}

// The stored text is the line's 50-character text: an empty one is kept as 50 blanks, and the
// file gives it back unchanged.
TEST_F(Store_Box_Test, A_Stored_Line_Keeps_Its_Fifty_Character_Text) {
    Line_Count[1] = 2;
    for (int line = 1; line <= 2; ++line) {
        Line_Npts[1][line] = 2;
        Line_X[1][line][1] = 1000;
        Line_X[1][line][2] = 5000;
        Line_Y[1][line][2] = 2000.0f * line;
    }
    Line_Name[1][1] = "";
    Line_Name[1][2] = "袖";
    Sel_Count = 2;
    Sel_List[1] = 2;
    Sel_List[2] = 1;
    Collar_Store_Add();
    ASSERT_EQ(Collar_Count, 1);
    EXPECT_EQ(Collar_Colour[1], 7);
    EXPECT_EQ(Collar_Text[1][1], "袖" + std::string(49, ' '));
    EXPECT_EQ(Collar_Text[1][2], std::string(50, ' '));
    // Centred on the selection's extent (1000, 0)-(5000, 4000).
    EXPECT_FLOAT_EQ(Collar_X[1][1][1], -2000);
    EXPECT_FLOAT_EQ(Collar_Y[1][1][2], 2000);
    const std::string bytes = Collar_File_Bytes();
    // Parsing fills the same tables the bytes were made from; the string is a separate copy, so it
    // can still be compared with a second writing.
    Collar_File_Parse(bytes);
    EXPECT_EQ(Collar_Text[1][2], std::string(50, ' '));
    EXPECT_EQ(Collar_File_Bytes(), bytes);
}

}  // namespace
