#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/basic/shared_state.h"
#include "core/model/group_id.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "core/model/unique_id.h"

namespace {

class Group_Id_Test : public ::testing::Test {
protected:
    void SetUp() override {
        basic::Reset_Shared_State();
        saved_clock = Unique_Id_Clock();
    }
    void TearDown() override { Unique_Id_Clock() = saved_clock; }
    std::function<std::int64_t()> saved_clock;
};

TEST_F(Group_Id_Test, DigitsAreAPermutationAndTheIdItsFirstFive) {
    for (std::int64_t reading : {0LL, 1LL, 123456789LL, -5LL, 1765500000123456789LL}) {
        Unique_Id_Clock() = [reading] { return reading; };
        New_Unique_Id();
        std::set<int> digits;
        for (int slot = 1; slot <= 9; ++slot) {
            EXPECT_GE(Id_Digits[slot], 1);
            EXPECT_LE(Id_Digits[slot], 9);
            digits.insert(Id_Digits[slot]);
        }
        EXPECT_EQ(digits.size(), 9u) << reading;
        ASSERT_EQ(Group_Id.size(), 5u);
        for (int slot = 1; slot <= 5; ++slot) EXPECT_EQ(Group_Id[slot - 1], '0' + Id_Digits[slot]);
    }
}

// From the start state the same reading gives the same digits, so that a run can be repeated;
// within a run, draws on one reading (several parts handed over at once, the clock reading
// alike) give codes apart, as many as a hand-over takes.
TEST_F(Group_Id_Test, SameClockReadingGivesTheSameDigits) {
    Unique_Id_Clock() = [] { return std::int64_t{42}; };
    New_Unique_Id();
    const std::string first = Group_Id;
    basic::Reset_Shared_State();
    Unique_Id_Clock() = [] { return std::int64_t{42}; };
    New_Unique_Id();
    EXPECT_EQ(Group_Id, first);
    std::set<std::string> handed{Group_Id};
    for (int part = 2; part <= 64; ++part) {
        New_Unique_Id();
        handed.insert(Group_Id);
    }
    EXPECT_EQ(handed.size(), 64u) << "parts of one hand-over share a code";

    std::set<std::string> ids;
    for (std::int64_t reading = 0; reading < 50; ++reading) {
        Unique_Id_Clock() = [reading] { return reading; };
        New_Unique_Id();
        ids.insert(Group_Id);
    }
    EXPECT_GT(ids.size(), 40u);
}

TEST_F(Group_Id_Test, PrefixedIdAppends01AndSetsItsValue) {
    Unique_Id_Clock() = [] { return std::int64_t{7}; };
    New_Id_Prefixed();
    ASSERT_EQ(Group_Id.size(), 7u);
    EXPECT_EQ(Group_Id.substr(5), "01");
    EXPECT_EQ(Group_Value, std::stof(Group_Id));
    EXPECT_EQ(static_cast<long>(Group_Value) % 100, 1);
}

}  // namespace

namespace {

// A drawn code that a part of layer 1 or 2 already carries is drawn again; the first draw of
// a clock reading stays as it was when no part carries it.
TEST_F(Group_Id_Test, ACodeInUseIsDrawnAgain) {
    // The shared reset puts the system clock back: the fixed reading goes in after each one.
    const auto fixed_clock = [] { Unique_Id_Clock() = [] { return std::int64_t{42}; }; };
    fixed_clock();
    New_Unique_Id();
    const std::string first = Group_Id;
    for (int layer : {1, 2}) {
        SCOPED_TRACE(layer);
        basic::Reset_Shared_State();
        fixed_clock();
        Line_Count[layer] = 1;
        Line_Group[layer][1] = std::stof(first + "03");
        New_Unique_Id();
        EXPECT_NE(Group_Id, first);
        EXPECT_EQ(Group_Id.size(), 5u);
    }
    basic::Reset_Shared_State();
    fixed_clock();
    Line_Count[1] = 1;
    Line_Group[1][1] = 1234501;   // another code
    New_Unique_Id();
    EXPECT_EQ(Group_Id, first);
}

}  // namespace
