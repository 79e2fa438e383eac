// The DXF scan into the tables without the window: a hand-written file, and one that ends
// inside an entity. The generated files of every entity kind are read in tests/app/files.
#include <set>
#include <string>

#include "core/basic/basic.h"
#include "core/files/dxf_import.h"
#include "core/model/unique_id.h"
#include "files_fixture.h"

namespace files_test {
namespace {

using DXF_Scan_Test = Files_Test;

std::string Dxf(const std::string& body) { return basic::To_CP932(body); }

std::string Line_Entity(int x) {
    const std::string at = std::to_string(x);
    return "  0\nLINE\n 10\n" + at + "\n 20\n0\n 11\n" + at + "\n 21\n5\n";
}

TEST_F(DXF_Scan_Test, LineReplacesTheDrawingInModelUnits) {
    Add_Line(1, {{0, 0}, {5000, 0}});
    Add_Line(2, {{0, 0}, {5000, 0}});
    const std::string file = "  0\r\nSECTION\r\n  0\r\nLINE\r\n  8\r\n0\r\n 10\r\n0\r\n 20\r\n50\r\n 11\r\n"
                             "30\r\n 21\r\n50\r\n  0\r\nLINE\r\n 10\r\n1\r\n 20\r\n1\r\n 11\r\n1.5\r\n 21\r\n1\r\n"
                             "  0\r\nENDSEC\r\n  0\r\nEOF\r\n";
    ASSERT_EQ(DXF_Into_Layer1(Dxf(file)), DXF_Status::Done);
    // The second line is 0.5 DXF units long: dropped.
    ASSERT_EQ(Line_Count[1], 1);
    EXPECT_EQ(Line_Count[2], 0);
    EXPECT_EQ(Item_Count[2], 4);
    EXPECT_EQ(Line_Npts[1][1], 2);
    EXPECT_EQ(Line_X[1][1][1], 100000.0f);
    EXPECT_EQ(Line_Y[1][1][1], 1.0f);
    EXPECT_EQ(Line_X[1][1][2], 130000.0f);
    EXPECT_EQ(Line_Attr[1][1][0], 15);
    EXPECT_EQ(Line_Name[1][1], std::string(50, ' '));
}

TEST_F(DXF_Scan_Test, FileEndingInsideAnEntityKeepsWhatWasRead) {
    const std::string file = "  0\r\nLINE\r\n 10\r\n0\r\n 20\r\n0\r\n 11\r\n10\r\n 21\r\n0\r\n"
                             "  0\r\nLINE\r\n 10\r\n";
    EXPECT_EQ(DXF_Into_Layer1(Dxf(file)), DXF_Status::Cut_Short);
    EXPECT_EQ(Line_Count[1], 1);
}

// A file of sections must close its last section and end with EOF; one that stops short of
// either was cut (at an entity boundary, after a code whose value is not needed) and is
// reported as the other cut-short files are. A file without sections has no end to miss.
TEST_F(DXF_Scan_Test, FileWithoutItsEndIsCutShort) {
    const std::string entities = "  0\nSECTION\n  2\nENTITIES\n" + Line_Entity(0);
    struct Case {
        const char* name;
        std::string file;
        DXF_Status status;
    };
    const Case cases[] = {
        {"whole", entities + "  0\nENDSEC\n  0\nEOF\n", DXF_Status::Done},
        {"no sections", Line_Entity(0), DXF_Status::Done},
        {"cut at an entity boundary", entities + Line_Entity(7), DXF_Status::Cut_Short},
        {"cut after an unknown code", entities + " 62\n", DXF_Status::Cut_Short},
        {"ENDSEC without EOF", entities + "  0\nENDSEC\n", DXF_Status::Cut_Short},
        {"EOF inside a section", entities + "  0\nEOF\n", DXF_Status::Cut_Short},
        {"cut inside the next section",
         entities + "  0\nENDSEC\n  0\nSECTION\n  2\nOBJECTS\n  0\nDICTIONARY\n", DXF_Status::Cut_Short},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DXF_Into_Layer1(Dxf(c.file)), c.status);
        ASSERT_GE(Line_Count[1], 1);
        EXPECT_EQ(Line_X[1][1][1], 100000.0f);
    }
}

// Layer 1 takes 3,000 lines; the lines past them are counted, whatever entities they come
// from, and entities too short to become lines are not.
TEST_F(DXF_Scan_Test, LinesPastTheLayerAreCounted) {
    std::string lines = "  0\nSECTION\n  2\nENTITIES\n";
    for (int n = 0; n < Line_Capacity + 5; ++n) lines += Line_Entity(n % 100);
    lines += "  0\nLINE\n 10\n0\n 20\n0\n 11\n0.5\n 21\n0\n";   // too short
    lines += "  0\nENDSEC\n  0\nEOF\n";
    // One polyline of 33 + 32 x 3,004 vertices: 3,005 entities of 33 points sharing their ends.
    std::string polyline = "  0\nSECTION\n  2\nENTITIES\n  0\nPOLYLINE\n 66\n1\n";
    for (int n = 0; n < Point_Capacity + 32 * (Line_Capacity + 4); ++n)
        polyline += "  0\nVERTEX\n 10\n" + std::to_string(n) + "\n 20\n0\n";
    polyline += "  0\nSEQEND\n  0\nENDSEC\n  0\nEOF\n";
    struct Case {
        const char* name;
        std::string file;
        int left_out;
    };
    const Case cases[] = {{"lines", lines, 5}, {"polyline", polyline, 5}, {"fitting", Line_Entity(3), 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int left_out = -1;
        EXPECT_EQ(DXF_Into_Layer1(Dxf(c.file), {}, &left_out), DXF_Status::Done);
        EXPECT_EQ(left_out, c.left_out);
        EXPECT_EQ(Line_Count[1], c.left_out > 0 ? Line_Capacity : 1);
    }
}

// Every block starts a part of its own, even where the clock reads the same for each block
// (the group codes are drawn from it).
TEST_F(DXF_Scan_Test, BlocksKeepApartUnderAStillClock) {
    const auto clock = Unique_Id_Clock();
    Unique_Id_Clock() = [] { return std::int64_t{42}; };
    std::string file = "  0\nSECTION\n  2\nBLOCKS\n";
    for (int n = 0; n < 50; ++n) file += "  0\nBLOCK\n  2\nB" + std::to_string(n) + "\n" + Line_Entity(n);
    file += "  0\nENDSEC\n  0\nEOF\n";
    const DXF_Status status = DXF_Into_Layer1(Dxf(file));
    Unique_Id_Clock() = clock;
    ASSERT_EQ(status, DXF_Status::Done);
    ASSERT_EQ(Line_Count[1], 50);
    std::set<float> groups;
    for (int line = 1; line <= 50; ++line) {
        groups.insert(Line_Group[1][line]);
        EXPECT_EQ(static_cast<long>(Line_Group[1][line]) % 100, 1);
    }
    EXPECT_EQ(groups.size(), 50u);
    EXPECT_EQ(Group_Value, Line_Group[1][50]);
    EXPECT_EQ(Group_Id.size(), 7u);
}

// A direction that is one long run of digits and then no number is refused as malformed
// (its check must not recurse over the text).
TEST_F(DXF_Scan_Test, LongMalformedDirectionIsCutShort) {
    std::string file = Line_Entity(0) + "  0\nMTEXT\n 40\n2\n  1\n\\fMS Gothic|b0|i0|c128;AB\n 11\n";
    file += std::string(1 << 20, '1') + "x\n 21\n1\n";
    EXPECT_EQ(DXF_Into_Layer1(Dxf(file)), DXF_Status::Cut_Short);
    EXPECT_EQ(Line_Count[1], 2);
}

// An entity that cannot be read, first in the file, is passed over and counted, and the good
// LINE after it is read; a file of nothing but such entities leaves the drawing as it was.
TEST_F(DXF_Scan_Test, UnreadableEntitiesAreSkippedAndCounted) {
    const auto line_at = [](const std::string& x) {
        return "  0\nLINE\n 10\n" + x + "\n 20\n0\n 11\n5\n 21\n0\n";
    };
    struct Case {
        const char* name;
        std::string entity;
    };
    const Case cases[] = {
        {"1e308", line_at("1e308")},
        {"3.5e38", line_at("3.5e38")},
        {"1e400", line_at("1e400")},
        {"1e39", line_at("1e39")},
        {"nan", line_at("nan")},
        {"inf", line_at("inf")},
        {"-inf", line_at("-inf")},
        // Past the drawing's world once in model units (x 1000), though a Single holds it.
        {"1e30", line_at("1e30")},
        {"cut short: no end point", "  0\nLINE\n 10\n1\n 20\n0\n"},
        {"cut short: no value at all", "  0\nLINE\n  8\n0\n"},
        {"spline without points", "  0\nSPLINE\n 70\n8\n"},
        {"spline fit point not a number", "  0\nSPLINE\n 11\n0\n 21\nnan\n 11\n5\n 21\n0\n"},
    };
    const std::string good = "  0\nLINE\n 10\n0\n 20\n50\n 11\n30\n 21\n50\n";
    const std::string section = "  0\nSECTION\n  2\nENTITIES\n";
    const std::string end = "  0\nENDSEC\n  0\nEOF\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        New_Drawing_Reset();
        int skipped = -1;
        ASSERT_EQ(DXF_Into_Layer1(Dxf(section + c.entity + good + end), {}, nullptr, &skipped), DXF_Status::Done);
        EXPECT_EQ(skipped, 1);
        ASSERT_EQ(Line_Count[1], 1);
        EXPECT_EQ(Line_X[1][1][1], 100000.0f);
        EXPECT_EQ(Line_X[1][1][2], 130000.0f);

        // Nothing readable: the drawing stays, and the entity is still counted.
        New_Drawing_Reset();
        for (const float x : {5000.0f, 7000.0f, 9000.0f}) Add_Line(1, {{0, 0}, {x, 0}});
        bool changed = false;
        skipped = -1;
        EXPECT_EQ(DXF_Into_Layer1(Dxf(section + c.entity + end), [&] { changed = true; }, nullptr, &skipped),
                  DXF_Status::No_Entity);
        EXPECT_EQ(skipped, 1);
        EXPECT_FALSE(changed);
        ASSERT_EQ(Line_Count[1], 3);
        EXPECT_EQ(Line_X[1][3][2], 9000.0f);
    }
}

// A spline given by fit points alone is the curve through them: every fit point in order, in
// curve lines of at most 33 points that share their ends (a line holds no more).
TEST_F(DXF_Scan_Test, FitPointSplineIsTheCurveThroughItsFitPoints) {
    for (const int fit : {7, 33, 34, 50000}) {
        SCOPED_TRACE(fit);
        New_Drawing_Reset();
        std::string file = "  0\nSECTION\n  2\nENTITIES\n  0\nSPLINE\n 70\n8\n 71\n3\n 74\n" +
                           std::to_string(fit) + "\n";
        for (int k = 0; k < fit; ++k)
            file += " 11\n" + std::to_string(k) + "\n 21\n" + std::to_string(k % 7) + "\n 31\n0\n";
        file += Line_Entity(0) + "  0\nENDSEC\n  0\nEOF\n";
        int skipped = -1, left_out = -1;
        ASSERT_EQ(DXF_Into_Layer1(Dxf(file), {}, &left_out, &skipped), DXF_Status::Done);
        EXPECT_EQ(skipped, 0);
        EXPECT_EQ(left_out, 0);
        const int pieces = (fit - 1 + 31) / 32;   // 33 points each, the first of each the last of the one before
        ASSERT_EQ(Line_Count[1], pieces + 1);
        int k = 0;
        for (int line = 1; line <= pieces; ++line) {
            EXPECT_EQ(Line_Attr[1][line][3], 2);
            const int npts = Line_Npts[1][line];
            ASSERT_GE(npts, 2);
            ASSERT_LE(npts, Point_Capacity);
            if (line > 1) --k;   // the shared end
            for (int p = 1; p <= npts; ++p, ++k) {
                ASSERT_EQ(Line_X[1][line][p], (k + 100) * 1000.0f) << line << " " << p;
                ASSERT_EQ(Line_Y[1][line][p], 1 - ((k % 7) - 50) * 1000.0f) << line << " " << p;
            }
        }
        EXPECT_EQ(k, fit);
        EXPECT_EQ(Line_Attr[1][pieces + 1][3], 0);   // the LINE after it
    }
}

}  // namespace
}  // namespace files_test
