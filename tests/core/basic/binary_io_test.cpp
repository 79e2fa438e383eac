#include <gtest/gtest.h>

#include "core/basic/binary_io.h"

namespace {

TEST(BinaryIo, LittleEndianFieldsRoundTrip) {
    basic::Binary_Writer w;
    w.I16(-2);
    w.I32(0x01020304);
    w.F32(1.5f);
    w.F64(-0.25);
    w.Text("前a", 5);
    w.Raw("EOF");
    const std::string& b = w.Bytes();
    ASSERT_EQ(b.size(), 2u + 4 + 4 + 8 + 5 + 3);
    EXPECT_EQ(b.substr(0, 2), std::string("\xfe\xff", 2));
    EXPECT_EQ(b.substr(2, 4), std::string("\x04\x03\x02\x01", 4));
    EXPECT_EQ(b.substr(6, 4), std::string("\x00\x00\xc0\x3f", 4));
    EXPECT_EQ(b.substr(10, 8), std::string("\x00\x00\x00\x00\x00\x00\xd0\xbf", 8));
    EXPECT_EQ(b.substr(18, 5), "\x91\x4f" "a  ");

    basic::Binary_Reader r(b);
    EXPECT_EQ(r.I16(), -2);
    EXPECT_EQ(r.I32(), 0x01020304);
    EXPECT_EQ(r.F32(), 1.5f);
    EXPECT_EQ(r.F64(), -0.25);
    EXPECT_EQ(r.Text(5), "前a");
    EXPECT_EQ(r.Raw(3), "EOF");
    EXPECT_TRUE(r.At_End());
    EXPECT_FALSE(r.Failed());
}

TEST(BinaryIo, PointPairsAreTheFieldsOneByOne) {
    const float xs[] = {1.5f, -0.0f, 3e38f};
    const float ys[] = {-2.25f, 1e-40f, 7.0f};
    basic::Binary_Writer pairs, one_by_one;
    pairs.I16(3);
    one_by_one.I16(3);
    pairs.F32_Pairs(xs, ys, 3);
    for (int k = 0; k < 3; ++k) {
        one_by_one.F32(xs[k]);
        one_by_one.F32(ys[k]);
    }
    pairs.F32_Pairs(xs, ys, 0);
    EXPECT_EQ(pairs.Bytes(), one_by_one.Bytes());
}

TEST(BinaryIo, ReadingPastTheEndFailsAndYieldsZero) {
    const std::string bytes("\x01\x00\x02", 3);
    basic::Binary_Reader r(bytes);
    EXPECT_EQ(r.I16(), 1);
    EXPECT_EQ(r.I32(), 0);  // only one byte left
    EXPECT_TRUE(r.Failed());
    EXPECT_EQ(r.Pos(), 2u);
    // Once failed, every later read fails too, even one that would fit.
    EXPECT_EQ(r.Raw(1), "");
    EXPECT_EQ(r.Text(1), "");
    EXPECT_EQ(r.F32(), 0.0f);
    EXPECT_EQ(r.F64(), 0.0);
    EXPECT_EQ(r.Remaining(), 1u);
}

}  // namespace
