#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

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

// A writer that spills hands its bytes on in pieces at the ends of records: together they are the
// bytes written, each but the last reaches the piece's size, and none is held back. Once the sink
// refuses a piece the write has failed: what follows is dropped, not gathered in memory.
TEST(BinaryIo, SpilledPiecesAreTheBytesWritten) {
    std::string whole;
    for (int k = 0; k < 100; ++k) whole += std::string(1 + k % 7, static_cast<char>('a' + k % 26));
    for (const std::size_t refused_at : {std::size_t{0}, std::size_t{3}}) {
        SCOPED_TRACE(refused_at == 0 ? "every piece taken" : "the third piece refused");
        std::vector<std::string> pieces;
        basic::Binary_Writer w;
        w.Spill_To(
            [&](std::string_view piece) {
                pieces.emplace_back(piece);
                return pieces.size() != refused_at;
            },
            16);
        std::size_t most_held = 0;
        for (int k = 0; k < 100; ++k) {
            w.Raw(std::string(1 + k % 7, static_cast<char>('a' + k % 26)));
            w.Piece_Ended();
            most_held = std::max(most_held, w.Bytes().size());
        }
        EXPECT_LT(most_held, 16u);
        EXPECT_EQ(w.Spill_Rest(), refused_at == 0);
        if (refused_at != 0) continue;
        std::string joined;
        for (std::size_t k = 0; k < pieces.size(); ++k) {
            if (k + 1 < pieces.size()) EXPECT_GE(pieces[k].size(), 16u) << "piece " << k;
            joined += pieces[k];
        }
        EXPECT_EQ(joined, whole);
        EXPECT_TRUE(w.Bytes().empty());
    }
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
