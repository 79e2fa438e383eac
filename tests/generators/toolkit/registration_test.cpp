// Registration of generated lines into the piece buffer: the copies of the generator windows,
// what each leaves for the next line, and the refusal of a line the buffer cannot hold.
#include <gtest/gtest.h>

#include <string>

#include "core/basic/shared_state.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "generators/toolkit/test_generator.h"
#include "generators/toolkit/toolkit_registers.h"
#include "render/font.h"

namespace {

using C = Registration_Copy;

class Registration : public ::testing::Test {
protected:
    void SetUp() override {
        basic::Reset_Shared_State();
        for (int k = 0; k <= 40; ++k) {
            Ctrl_X[k] = Work_X[k] = static_cast<float>(k);
            Ctrl_Y[k] = Work_Y[k] = static_cast<float>(k) / 2;
        }
        // What an earlier piece left in the first buffer line.
        Piece_Group[1] = 777;
        Aux_Count[1] = 9;
    }
    void TearDown() override { platform::Forms::Unload_All(); }
};

enum class Routine { Line, Curve, Poly };

struct Registration_Case {
    const char* what;
    C copy;
    Routine routine;
    std::int16_t count;       // Ctrl_Count, or Work_Count / Work_Count2 for a polyline
    std::int16_t curve_flag;  // Gen_Attr slot 3 before the call
    std::int16_t colour;      // Gen_Attr slot 0 (Gen_Colour for the sleeve window)
    int points;               // points of the buffer line
    int first;                // buffer entry of its first point
    std::int16_t colour_out, flag_out;
    float group_out;
    const char* name_out;     // Str_Buf afterwards
    bool slots_cleared;       // Gen_Attr slots 1..6 afterwards all 0
};

template <C Copy>
bool Call(Routine routine) {
    auto& g = Generator<Copy>();
    switch (routine) {
        case Routine::Line: return g.線登録();
        case Routine::Curve: return g.Out_Add_Curve();
        case Routine::Poly: return g.Out_Add_Poly();
    }
    return false;
}

template <C Copy>
void Check(const Registration_Case& c) {
    auto& g = Generator<Copy>();
    g.Gen_Piece_Count = 0;
    for (auto& slot : g.Gen_Attr) slot = 5;
    g.Gen_Attr[3] = c.curve_flag;
    g.Gen_Attr[0] = Copy == C::F袖 ? 5 : c.colour;
    g.Gen_Colour = c.colour;
    g.Gen_Part_Name = "衿外周線・CB";
    Ctrl_Count = Work_Count = Work_Count2 = c.count;
    if (Copy == C::F袖) Work_Count = 1;  // the sleeve window reads the second counter
    Group_Id = "0112345";
    Str_Buf = "名前";

    ASSERT_TRUE(Call<Copy>(c.routine));
    EXPECT_EQ(g.Gen_Piece_Count, 1);
    ASSERT_EQ(Aux_Count[1], c.points);
    for (int j = 1; j <= c.points; ++j) {
        EXPECT_FLOAT_EQ(Piece_X[1][j], (c.first + j - 1) * 10000.0f) << j;
        EXPECT_FLOAT_EQ(Piece_Y[1][j], (c.first + j - 1) * 5000.0f) << j;
    }
    EXPECT_EQ(Piece_Attr[1][0], c.colour_out);
    EXPECT_EQ(Piece_Attr[1][3], c.flag_out);
    EXPECT_EQ(Piece_Attr[1][5], 5);
    EXPECT_EQ(Piece_Group[1], c.group_out);
    EXPECT_EQ(Piece_Name[1], "名前");
    EXPECT_EQ(Str_Buf, c.name_out);
    bool cleared = true;
    for (int s = 1; s < 7; ++s) cleared = cleared && g.Gen_Attr[s] == 0;
    EXPECT_EQ(cleared, c.slots_cleared);
    if (c.routine == Routine::Line) {
        EXPECT_EQ(g.Gen_Attr[0], 0);
        EXPECT_EQ(Ctrl_Count, 2);
        EXPECT_EQ(g.Gen_Part_Names[1], "衿外周線・CB");
    }
}

TEST_F(Registration, EachCopyTakesItsPointsColourFlagAndGroup) {
    const std::string blanks(8, ' ');
    const Registration_Case cases[] = {
        {"polyline", C::Form袖, Routine::Line, 5, 0, 0, 5, 1, 15, 0, 112345, "", true},
        {"curve", C::Form袖, Routine::Line, 5, 1, 0, 6, 0, 15, 1, 112345, "", true},
        {"collar-type window, colour of its own", C::F衿1, Routine::Line, 3, 0, 4, 3, 1, 4, 0, 112345, "", true},
        // The tool panel's curve keeps slot 3 as it is and every slot afterwards.
        {"panel curve", C::Form袖, Routine::Curve, 5, 0, 0, 6, 0, 15, 0, 0, blanks.c_str(), false},
        {"panel polyline", C::Form袖, Routine::Poly, 4, 1, 0, 4, 1, 15, 0, 0, blanks.c_str(), false},
        {"collar window polyline keeps the flag", C::F表衿, Routine::Poly, 4, 1, 0, 4, 1, 15, 1, 0, blanks.c_str(),
         false},
        // The sleeve window's colour is Gen_Colour; its slots 1..6 are cleared afterwards.
        {"sleeve curve", C::F袖, Routine::Curve, 3, 0, 0, 4, 0, 15, 1, 0, blanks.c_str(), true},
        {"sleeve curve, own colour", C::F袖, Routine::Curve, 3, 0, 6, 4, 0, 6, 1, 0, blanks.c_str(), true},
        {"sleeve polyline", C::F袖, Routine::Poly, 7, 0, 0, 7, 1, 15, 0, 0, blanks.c_str(), true},
    };
    for (const Registration_Case& c : cases) {
        SCOPED_TRACE(c.what);
        switch (c.copy) {
            case C::Form袖: Check<C::Form袖>(c); break;
            case C::F衿1: Check<C::F衿1>(c); break;
            case C::F袖: Check<C::F袖>(c); break;
            case C::F表衿: Check<C::F表衿>(c); break;
        }
    }
}

TEST_F(Registration, LinesFollowOneAnotherAndAnEmptyGroupIdIsZero) {
    auto& g = Generator<C::F衿1>();
    Group_Id = "";
    Ctrl_Count = 2;
    ASSERT_TRUE(g.線登録());
    Group_Id = "abc";
    ASSERT_TRUE(g.線登録());
    EXPECT_EQ(g.Gen_Piece_Count, 2);
    EXPECT_EQ(Piece_Group[1], 0);
    EXPECT_EQ(Piece_Group[2], 0);
    EXPECT_EQ(Aux_Count[2], 2);  // 線登録 left Ctrl_Count at 2
}

struct Refusal_Case {
    const char* what;
    Routine routine;
    std::int16_t count, curve_flag, piece_count;
    bool written;
};

TEST_F(Registration, ALineTheBufferCannotHoldIsRefusedAndNothingChanges) {
    const Refusal_Case cases[] = {
        {"33-point polyline", Routine::Line, 33, 0, 0, true},
        {"34-point polyline", Routine::Line, 34, 0, 0, false},
        {"33-point curve", Routine::Line, 32, 1, 0, true},
        {"34-point curve", Routine::Line, 33, 1, 0, false},
        {"panel curve of 34 points", Routine::Curve, 33, 0, 0, false},
        {"panel polyline of 34 points", Routine::Poly, 34, 0, 0, false},
        {"line 3,000", Routine::Line, 2, 0, 2999, true},
        {"line 3,001", Routine::Line, 2, 0, 3000, false},
        {"panel polyline as line 3,001", Routine::Poly, 2, 0, 3000, false},
    };
    auto& g = Generator<C::Form袖>();
    for (const Refusal_Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int n = c.piece_count + 1;
        g.Gen_Piece_Count = c.piece_count;
        for (auto& slot : g.Gen_Attr) slot = 0;
        g.Gen_Attr[3] = c.curve_flag;
        Ctrl_Count = Work_Count = c.count;
        Str_Buf = "text";
        // Marks in the slot the line would take; past the last slot there is nothing to mark
        // (a write there is the sanitizer build's to catch).
        const bool slot_exists = n < int(std::size(Aux_Count)) && n < int(std::size(Piece_Attr));
        if (slot_exists) {
            Aux_Count[n] = 9;
            Piece_Attr[n][0] = 3;
        }
        EXPECT_EQ(Call<C::Form袖>(c.routine), c.written);
        if (c.written) continue;
        EXPECT_EQ(g.Gen_Piece_Count, c.piece_count);
        if (slot_exists) {
            EXPECT_EQ(Aux_Count[n], 9);
            EXPECT_EQ(Piece_Attr[n][0], 3);
        }
        EXPECT_EQ(g.Gen_Attr[0], 0);
        EXPECT_EQ(Str_Buf, "text");
        EXPECT_EQ(Ctrl_Count, c.count);
    }
}

}  // namespace
