// The DXF writers: the worked drawing byte for byte, the three openings, the choice of entities
// by line attributes and options, spline degrees and knots, handles that readers keep, the
// AC1032 template's sections and encoding, and the failures that write nothing. Every written
// file is read back by ezdxf and rendered by LibreCAD through the checker script.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/basic/paths.h"
#include "dxf/ac1032_template.h"
#include "dxf/dxf_export.h"
#include "dxf/dxf_fixture.h"
#include "output/out_line.h"

namespace {

using namespace dxf_test;
using dxf::Choices;
using dxf::Opening;

// Empty braces leave each option at its default, so tests using this constant depend on the
// defaults of Choices. The other option sets below start from the same defaults and switch single
// members.
const Choices As_Loaded{};   // curves as segments, texts as TEXT

// Gives the tests two routes to the same output. Export goes through the scripted dialogs to a
// real file and reads it back in the file's own encoding; Built stops at the text in memory, so it
// needs no dialog answers and its texts are not yet converted to a code page.
class Dxf_Export : public Dxf_Test {
protected:
    // A whole export to `name` in the test folder (replacing the file of an earlier export, as
    // the user answers the question); the file's lines.
    std::vector<std::string> Export(Opening opening, const Choices& choices, const std::string& name = "out.dxf") {
        // Answers are queued before the call because the dialogs take them while the export runs.
        // The Yes is queued only when the file is already there, as only then is the question
        // about replacing it asked; this lets a test export to the same name several times.
        platform::Dialog_Script::Answer_File(Out_Path(name));
        if (std::filesystem::exists(Path(name))) platform::Dialog_Script::Answer_Message(platform::vbYes);
        EXPECT_EQ(dxf::Export(opening, choices), dxf::Result::Written);
        return Lines_Of(Read(name));
    }
    // The entity lines alone, built as the export builds them.
    static std::vector<std::string> Built(Opening opening, const Choices& choices) {
        // Built calls File_Text directly, so it sets the command name and the current layer
        // itself; the tests put their lines in layer 1. The strokes must be collected first,
        // because File_Text takes their number. The result starts with the opening's lines, which
        // Entity_Types skips and the test of the short openings reads.
        Cmd_Name = "DXF";
        Cur_Layer = 1;
        const int strokes = choices.text_strokes ? dxf::Collect_Text_Strokes() : 0;
        return Lines_Of(dxf::File_Text(opening, choices, strokes));
    }
};

// The entity types of the ENTITIES section in file order (VERTEX and SEQEND included).
std::vector<std::string> Entity_Types(const std::vector<std::string>& lines) {
    // The loop steps by two, so k stays on group codes and a text whose content is "LINE" is not
    // taken for an entity. The flag is never cleared, which works because ENTITIES is the last
    // section of these files; its ENDSEC and the EOF are dropped by name.
    std::vector<std::string> types;
    bool inside = false;
    for (std::size_t k = 0; k + 1 < lines.size(); k += 2) {
        if (lines[k + 1] == "ENTITIES") inside = true;
        else if (inside && lines[k] == "  0" && lines[k + 1] != "ENDSEC" && lines[k + 1] != "EOF")
            types.push_back(lines[k + 1]);
    }
    return types;
}

// The cast makes the result unsigned like size(), so the two compare without a signed and unsigned
// mix.
std::size_t Count(const std::vector<std::string>& types, const std::string& type) {
    return static_cast<std::size_t>(std::count(types.begin(), types.end(), type));
}

// Follows one drawing of a line, a three-point line and a text through the whole export. The
// entities add 130 lines to the 70 of an empty file, which gives 200. The POLYLINE, its three
// VERTEX records, the SEQEND and the TEXT take handles 100 to 105 and the LINE takes none, so the
// seed is 106.
TEST_F(Dxf_Export, WorkedDrawingGivesThePinnedFile) {
    Worked_Drawing();
    Cmd_Name = "前";
    const std::vector<std::string> l = Export(Opening::Comment, As_Loaded);
    ASSERT_EQ(l.size(), 200u);
    EXPECT_EQ(Cmd_Name, "前") << "the command name comes back";
    EXPECT_EQ(Value_After(l, "  9") , "$ACADVER");
    EXPECT_EQ(Value_After(l, "  1"), "AC1015");
    EXPECT_EQ(Value_After(l, "  3"), "ANSI_932");
    EXPECT_EQ(Value_After(l, "  5"), "106") << "$HANDSEED: the first handle left over";

    // Compares whole lines, so "LINE" does not match "POLYLINE". The result is the index of the
    // value line, one past its group code, and l.size() when the value is absent.
    const auto at = [&](const std::string& value) {
        return static_cast<std::size_t>(std::find(l.begin(), l.end(), value) - l.begin());
    };
    // The coordinates begin five lines after the type name. They are millimetres with Y turned
    // upwards, 851 less the drawing's Y, so a written 351 stands for 500 mm down in the drawing.
    const std::size_t line = at("LINE");
    EXPECT_EQ(std::vector<std::string>(l.begin() + line + 5, l.begin() + line + 13),
              (std::vector<std::string>{" 10", " 0", " 20", " 351.001", " 11", " 100", " 21", " 351.001"}));

    // The POLYLINE 100, its vertices 101..103 and SEQEND 104 owned by it, the TEXT 105.
    const std::size_t poly = at("POLYLINE");
    EXPECT_EQ(l[poly + 2], "100");
    std::vector<std::string> handles, owners, xs, ys;
    // The walk starts on a value line, so it moves one line at a time and recognises a record by
    // its code and type together. From the record's "  0", the handle is three lines on and the
    // owner five.
    for (std::size_t k = poly; k + 1 < l.size(); ++k) {
        if (l[k] != "  0" || (l[k + 1] != "VERTEX" && l[k + 1] != "SEQEND")) continue;
        handles.push_back(l[k + 3]);
        owners.push_back(l[k + 5]);
        // A SEQEND has a handle and an owner but no coordinates. Without this the search for " 10"
        // would run on into the TEXT and add its position to the vertices.
        if (l[k + 1] != "VERTEX") continue;
        xs.push_back(Value_After(l, " 10", k));
        ys.push_back(Value_After(l, " 20", k));
    }
    EXPECT_EQ(handles, (std::vector<std::string>{"101", "102", "103", "104"}));
    EXPECT_EQ(owners, (std::vector<std::string>(4, "100")));
    EXPECT_EQ(xs, (std::vector<std::string>{" 0", " 50", " 100"}));
    EXPECT_EQ(ys, (std::vector<std::string>{" 351", " 401", " 351"}));

    const std::size_t text = at("TEXT");
    EXPECT_EQ(l[text + 2], "105");
    EXPECT_EQ(Value_After(l, " 10", text), " 10");
    EXPECT_EQ(Value_After(l, " 20", text), " 750.001");
    EXPECT_EQ(Value_After(l, " 40", text), " 10");
    // The file is in the system code page; the stored 50 characters lose their trailing blanks.
    EXPECT_EQ(Value_After(l, "  1", text), basic::To_CP932("前身頃"));
    // Group 50 is the rotation in degrees, and 360 is the same direction as 0.
    EXPECT_EQ(Value_After(l, " 50", text), " 360");

    const std::string report = Check(Out_Path("out.dxf"));
    EXPECT_NE(report.find("version=AC1015\n"), std::string::npos) << report;
    EXPECT_NE(report.find("LINE=1\nPOLYLINE=1\nTEXT=1\n"), std::string::npos) << report;
    EXPECT_NE(report.find("vertices=3\n"), std::string::npos) << report;
    EXPECT_NE(report.find("texts=前身頃"), std::string::npos) << report;
    Expect_Clean(report, "dark");
}

// With no entities, no handle is used, so each seed is the first handle that the opening would
// give out: 100 for the two short ones and 83 for AC1032.
TEST_F(Dxf_Export, EmptyDrawingGivesTheOpeningAndTheEnd) {
    struct Case {
        Opening opening;
        std::size_t lines;
        std::vector<std::string> head;
        std::string seed_code, seed, version;
    };
    // The comment opening is one pair longer than the plain one because of its 999 group, hence 70
    // lines against 68. The AC1032 count is the template's 963 pairs, 1926 lines, plus the eight
    // lines of the empty ENTITIES section and the end. The padding of the codes differs between
    // openings and is compared exactly.
    const Case cases[] = {
        {Opening::Comment, 70, {"0", "SECTION", "999", "Outputted By Brellin Ver.1.0", "  2", "HEADER", "  9", "$ACADVER"},
         "  5", "100", "AC1015"},
        {Opening::Plain, 68, {"0", "SECTION", "2", "HEADER", "9", "$ACADVER", "1", "AC1015"}, "5", "100", "AC1015"},
        {Opening::AC1032, 1934, {"0", "SECTION", "2", "HEADER", "9", "$ACADVER", "1", "AC1032"}, "5", "83", "AC1032"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        const std::vector<std::string> l = Export(c.opening, As_Loaded);
        ASSERT_EQ(l.size(), c.lines);
        EXPECT_EQ(std::vector<std::string>(l.begin(), l.begin() + 8), c.head);
        EXPECT_EQ(std::vector<std::string>(l.end() - 8, l.end()),
                  (std::vector<std::string>{"0", "SECTION", "  2", "ENTITIES", "  0", "ENDSEC", "  0", "EOF"}));
        const auto seed = std::find(l.begin(), l.end(), "$HANDSEED");
        ASSERT_NE(seed, l.end());
        EXPECT_EQ(*(seed + 1), c.seed_code);
        EXPECT_EQ(*(seed + 2), c.seed);
        const std::string report = Check(Out_Path("out.dxf"));
        EXPECT_NE(report.find("version=" + c.version + "\n"), std::string::npos) << report;
        Expect_Clean(report, "blank");
    }
}

TEST_F(Dxf_Export, ShortOpeningsKeepTheirPaddedGroups) {
    const std::vector<std::string> l = Built(Opening::Comment, As_Loaded);
    const std::vector<std::string> layer(l.begin() + 36, l.begin() + 62);
    EXPECT_EQ(layer, (std::vector<std::string>{"  0", "LAYER", "  5", "10", "330", "2", "100", "AcDbSymbolTableRecord",
                                               "100", "AcDbLayerTableRecord", "  2", "0", " 70", "  0", " 62", "  7",
                                               "  6", "CONTINUOUS", "370", " -3", "390", "F", "  0", "ENDTAB", "  0",
                                               "ENDSEC"}));
    EXPECT_EQ(std::vector<std::string>(l.begin() + 32, l.begin() + 36),
              (std::vector<std::string>{"100", "AcDbSymbolTable", " 70", "  2"}));
    // The variant without comment differs only up to its HEADER's end.
    const std::vector<std::string> plain = Built(Opening::Plain, As_Loaded);
    // The offsets 18 and 20 differ by the two lines of the 999 pair; from there on both openings
    // must agree line for line.
    EXPECT_EQ(std::vector<std::string>(plain.begin() + 18, plain.end()), std::vector<std::string>(l.begin() + 20, l.end()));
    EXPECT_EQ(std::vector<std::string>(plain.begin() + 4, plain.begin() + 18),
              (std::vector<std::string>{"9", "$ACADVER", "1", "AC1015", "9", "$DWGCODEPAGE", "3", "ANSI_932", "9",
                                        "$HANDSEED", "5", "100", "0", "ENDSEC"}));
}

// Each case puts one line in the layer and compares the entity types it produces, so the table
// shows how style, kind, curve flag, point count and options act together. Style 2 or 3 breaks a
// line into dashes, kinds 98 and 99 are texts, and curve is 0 for straight, 1 for smooth and 2 for
// an imported spline.
TEST_F(Dxf_Export, LineAttributesAndOptionsChooseTheEntities) {
    const Points five = {{0, 0}, {20000, 10000}, {40000, 0}, {60000, 10000}, {80000, 0}};
    // Segments are on by default, so both members are set to have curves written as splines alone.
    Choices splines;
    splines.curve_segments = false;
    splines.curve_splines = true;
    Choices strokes;
    strokes.text_strokes = true;
    strokes.text_entities = false;
    Choices no_text;
    no_text.text_entities = false;
    using Types = std::vector<std::string>;
    const Types poly3 = {"POLYLINE", "VERTEX", "VERTEX", "VERTEX", "SEQEND"};
    // An empty list without dashes means that nothing may be written for the line. As dashes comes
    // last and has a default, most rows can leave it out.
    struct Case {
        const char* name;
        Points points;
        int style, kind, curve;
        Choices choices;
        Types expected;   // empty with `dashes`: LINEs only, at least two
        bool dashes = false;
    };
    // An imported spline of two points also counts as a plain line: it gives a LINE under either
    // option and a SPLINE as well when splines are chosen. With more points it gives only the
    // SPLINE, and nothing at all when curves go out as segments.
    const Case cases[] = {
        {"one point", {{0, 0}}, 0, 0, 0, As_Loaded, {}},
        {"one point, spline flag", {{0, 0}}, 0, 0, 2, splines, {}},
        {"two points", {{0, 0}, {1000, 0}}, 0, 0, 0, As_Loaded, {"LINE"}},
        {"imported two points, splines", {{0, 0}, {1000, 0}}, 0, 0, 2, splines, {"LINE", "SPLINE"}},
        {"imported two points, segments", {{0, 0}, {1000, 0}}, 0, 0, 2, As_Loaded, {"LINE"}},
        {"imported five points, segments", five, 0, 0, 2, As_Loaded, {}},
        {"imported five points, splines", five, 0, 0, 2, splines, {"SPLINE"}},
        {"straight three points", {{0, 0}, {1000, 0}, {1000, 1000}}, 0, 0, 0, As_Loaded, poly3},
        {"curve as a spline under splines", {{0, 0}, {1000, 500}, {2000, 0}}, 0, 0, 1, splines, {"SPLINE"}},
        {"arrow kind written by its points", {{0, 0}, {1000, 0}, {1000, 1000}}, 1, 5, 0, As_Loaded, poly3},
        {"dashed line", {{0, 0}, {100000, 0}}, 2, 0, 0, As_Loaded, {}, true},
        {"dashed curve", five, 3, 0, 1, As_Loaded, {}, true},
        {"dashed text", {{0, 0}, {100000, 0}, {100000, -5000}, {0, -5000}}, 2, 98, 0, As_Loaded, {}, true},
        {"text without texts", {{0, 0}, {30000, 0}, {30000, -5000}, {0, -5000}}, 0, 98, 0, no_text, {}},
        {"digit text as TEXT", {{0, 0}, {30000, 0}, {30000, -5000}, {0, -5000}}, 0, 99, 0, As_Loaded, {"TEXT"}},
        // A point that is not a finite number has no place in a file: the line is left out.
        {"two points, one NaN", {{0, 0}, {NAN, 0}}, 0, 0, 0, As_Loaded, {}},
        {"curve with an infinite point", {{0, 0}, {1000, INFINITY}, {2000, 0}}, 0, 0, 1, As_Loaded, {}},
        {"dashed line to infinity", {{0, 0}, {-INFINITY, 0}}, 2, 0, 0, As_Loaded, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptying the layer first makes the added line the only one, so entities of an earlier
        // case cannot enter the comparison.
        Line_Count[1] = 0;
        Add_Line(c.points, c.style, c.kind, c.curve, "AB");
        const Types types = Entity_Types(Built(Opening::Comment, c.choices));
        // The number of dashes follows from the dash pattern and the length, so it is not fixed
        // here. Two or more entities, all of them LINEs, show that the line was broken up and that
        // no POLYLINE or TEXT was written beside the dashes.
        if (c.dashes) {
            EXPECT_GE(types.size(), 2u);
            EXPECT_EQ(Count(types, "LINE"), types.size());
        } else {
            EXPECT_EQ(types, c.expected);
        }
    }
}

TEST_F(Dxf_Export, SmoothCurveIsWrittenThroughItsEvaluatedCurve) {
    Add_Line({{0, 0}, {20000, 10000}, {40000, 0}, {60000, 10000}}, 0, 0, 1);
    const auto types = Entity_Types(Built(Opening::Comment, As_Loaded));
    EXPECT_EQ(Count(types, "VERTEX"), 30u) << "three spans of ten points";
}

// With curves as splines a smooth curve goes out as one cubic SPLINE: the B-spline its knots and
// control points give passes through every point of the curve the program draws (millimetres,
// Y turned upwards), and never strays far from it between them.
TEST_F(Dxf_Export, SmoothCurveAsSplineFollowsTheDrawnCurve) {
    // The step from 45000 to 50000 is short beside its neighbours and makes the tight bend where
    // spline and drawn curve differ most.
    const Points points = {{0, 0}, {20000, 30000}, {45000, 0}, {50000, 10000}, {90000, -20000}};
    Add_Line(points, 0, 0, 1);
    Choices splines;
    splines.curve_segments = false;
    splines.curve_splines = true;
    const std::vector<std::string> l = Built(Opening::Comment, splines);
    EXPECT_EQ(Entity_Types(l), std::vector<std::string>{"SPLINE"});
    // Group lines from the SPLINE's "  0" on.
    const std::size_t at = std::find(l.begin(), l.end(), "SPLINE") - l.begin() - 1;
    std::vector<double> knots, cx, cy;
    int degree = 0;
    // The drawing gives a single SPLINE, so reading to the end of the file collects only its
    // values. Starting on its group code keeps k on codes, and a coordinate equal to a code number
    // is not misread.
    for (std::size_t k = at; k + 1 < l.size(); k += 2) {
        if (l[k] == " 71") degree = std::stoi(l[k + 1]);
        if (l[k] == " 40") knots.push_back(std::stod(l[k + 1]));
        if (l[k] == " 10") cx.push_back(std::stod(l[k + 1]));
        if (l[k] == " 20") cy.push_back(std::stod(l[k + 1]));
    }
    ASSERT_EQ(degree, 3);
    // A B-spline has as many knots as control points plus its degree plus one, here four more. The
    // evaluation below indexes the knots on the strength of this.
    ASSERT_EQ(knots.size(), cx.size() + 4);
    // de Boor's evaluation at t in [0, 1].
    const auto spline_at = [&](double t) {
        // Finds the last span that starts at or before t, but stops at the last control point so
        // that t = 1 still has a span. With five control points and knots 0, 0, 0, 0, .5, 1, 1, 1,
        // 1, t = 0.75 moves span from 3 to 4, and control points 1 to 4 are blended.
        std::size_t span = 3;
        while (span + 1 < cx.size() && knots[span + 1] <= t) ++span;
        double dx[4], dy[4];
        for (int j = 0; j <= 3; ++j) dx[j] = cx[span - 3 + j], dy[j] = cy[span - 3 + j];
        for (int r = 1; r <= 3; ++r)
            for (int j = 3; j >= r; --j) {
                // j runs downwards so that dx[j - 1] still holds the value of the previous round.
                // The knots i and i + 4 - r lie on either side of the span holding t, so the
                // divisor is at least that span's length.
                const std::size_t i = span - 3 + j;
                const double a = (t - knots[i]) / (knots[i + 4 - r] - knots[i]);
                dx[j] = (1 - a) * dx[j - 1] + a * dx[j];
                dy[j] = (1 - a) * dy[j - 1] + a * dy[j];
            }
        return std::pair{dx[3], dy[3]};
    };
    std::vector<std::pair<double, double>> spline;
    for (int k = 0; k <= 4000; ++k) spline.push_back(spline_at(k / 4000.0));
    dxf::Curve_Of_Line(1);
    std::vector<std::pair<double, double>> drawn;
    for (int k = 1; k <= Curve_Count; ++k) drawn.push_back({Curve_X[k] * 0.001, 851 - Curve_Y[k] * 0.001});
    ASSERT_GT(drawn.size(), 30u);
    // Gives the distance from a point to the nearest segment of a line. For (12, 0) and the
    // segment from (0, 0) to (10, 0), t comes to 1.2, is held at 1, and the distance is 2. The
    // 1e-30 avoids dividing zero by zero where two points coincide; t is then 0 and the distance
    // is taken to that point.
    const auto nearest = [](const std::pair<double, double>& p, const std::vector<std::pair<double, double>>& line) {
        double best = 1e30;
        for (std::size_t k = 1; k < line.size(); ++k) {
            const double ax = line[k - 1].first, ay = line[k - 1].second;
            const double bx = line[k].first - ax, by = line[k].second - ay;
            const double t = std::clamp(((p.first - ax) * bx + (p.second - ay) * by) / (bx * bx + by * by + 1e-30), 0.0, 1.0);
            best = std::min(best, std::hypot(p.first - ax - t * bx, p.second - ay - t * by));
        }
        return best;
    };
    // The two directions need separate limits. The drawn points must lie on the spline, within
    // 0.01 mm, while the spline may bulge past the chords between them by up to 0.5 mm.
    for (const auto& p : drawn) EXPECT_LT(nearest(p, spline), 0.01) << p.first << "," << p.second;
    // Between its points the drawn curve is a chord: at the tight bend it cuts 0.4 mm inside.
    for (std::size_t k = 0; k < spline.size(); k += 40) EXPECT_LT(nearest(spline[k], drawn), 0.5) << k;
    // Distances alone would also accept a spline that runs backwards or stops short, so the ends
    // are compared in order.
    EXPECT_NEAR(spline.front().first, drawn.front().first, 1e-3);
    EXPECT_NEAR(spline.back().first, drawn.back().first, 1e-3);
}

// The options keep text entities on, so the text goes out twice, as a TEXT and as strokes. The
// file then holds the TEXT, the two-point LINE and n stroke LINEs: n + 2 entities, of which n + 1
// are LINEs.
TEST_F(Dxf_Export, TextStrokesFollowAllOtherEntities) {
    Choices strokes;
    strokes.text_strokes = true;
    Add_Text("AB", 0, 100000, 30000, 10000);
    Add_Line({{0, 0}, {1000, 0}});
    Cmd_Name = "DXF";
    const int n = dxf::Collect_Text_Strokes();
    ASSERT_GT(n, 2);
    EXPECT_EQ(Dxf_X1.size(), static_cast<std::size_t>(n) + 1) << "entries 1..n";
    const auto types = Entity_Types(Lines_Of(dxf::File_Text(Opening::Comment, strokes, n)));
    ASSERT_EQ(types.size(), static_cast<std::size_t>(n) + 2);
    EXPECT_EQ(types[0], "TEXT");
    EXPECT_EQ(types[1], "LINE") << "the two-point line";
    EXPECT_EQ(Count(types, "LINE"), static_cast<std::size_t>(n) + 1);
    // Without text elements no stroke LINE follows.
    Line_Count[1] = 1;
    // Slot 2 is the line's kind. Setting it to 0 turns the one remaining line, the former text,
    // into a plain line, and no strokes are left to collect.
    Line_Attr[1][1][2] = 0;
    EXPECT_EQ(dxf::Collect_Text_Strokes(), 0);
}

// The degree is one less than the point count but at most 3, and the knot count is points plus
// degree plus one. Five points give degree 3 and 9 knots: four at each end and one in the middle
// at .5. End knots are written as "0.0" and "1.0", while the inner one has a leading blank and no
// zero.
TEST_F(Dxf_Export, SplineDegreeAndKnotsFollowThePointCount) {
    struct Case {
        int points;
        std::string degree, knot_count;
        std::vector<std::string> knots;
    };
    const Case cases[] = {
        {2, "     1", "     4", {"0.0", "0.0", "1.0", "1.0"}},
        {3, "     2", "     6", {"0.0", "0.0", "0.0", "1.0", "1.0", "1.0"}},
        {4, "     3", "     8", {"0.0", "0.0", "0.0", "0.0", "1.0", "1.0", "1.0", "1.0"}},
        {5, "     3", "     9", {"0.0", "0.0", "0.0", "0.0", " .5", "1.0", "1.0", "1.0", "1.0"}},
    };
    // Segments stay on here; imported splines are written as SPLINE all the same.
    Choices splines;
    splines.curve_splines = true;
    for (const Case& c : cases) {
        Points points;
        for (int k = 0; k < c.points; ++k) points.emplace_back(k * 20000.0f, (k % 2) * 10000.0f);
        Add_Line(points, 0, 0, 2);
    }
    const std::vector<std::string> l = Export(Opening::Comment, splines);
    std::size_t at = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        // Searching from just past the last match pairs each case with its own SPLINE, in the
        // order the lines were added. The LINE that the two-point case also gives is passed over.
        at = static_cast<std::size_t>(std::find(l.begin() + at + 1, l.end(), "SPLINE") - l.begin());
        ASSERT_LT(at, l.size());
        EXPECT_EQ(Value_After(l, " 71", at), c.degree);
        EXPECT_EQ(Value_After(l, " 72", at), c.knot_count);
        EXPECT_EQ(Value_After(l, " 73", at), " " + std::to_string(c.points));
        std::vector<std::string> knots;
        // Knots come before control points, so the scan ends at the first " 10". It goes line by
        // line, and a coordinate of 40 mm is also written " 40"; without the stop such values, and
        // the knots of later splines, would be collected too.
        for (std::size_t k = at; k + 1 < l.size() && l[k] != " 10"; ++k)
            if (l[k] == " 40") knots.push_back(l[k + 1]);
        EXPECT_EQ(knots, c.knots);
    }
    const std::string report = Check(Out_Path("out.dxf"));
    EXPECT_NE(report.find("splines=1/4/2,2/6/3,3/8/4,3/9/5\n"), std::string::npos) << report;
    Expect_Clean(report, "dark");
}

// A text drawn in the program holds 50 characters, blank-padded; read from a file it is trimmed.
// Both give the same TEXT entity, without the blanks, whichever writer and text option.
TEST_F(Dxf_Export, TextsGoOutTheSameDrawnOrReadBack) {
    const int drawn = Add_Text("前身頃 A", 10000, 100000, 36000, 12000);
    Choices texts;
    const std::string padded = dxf::File_Text(Opening::Comment, texts, 0);
    // The name has five characters, so padding to 50 adds 45 blanks of one byte each. The sizes
    // are in bytes and the kanji take several, which is why the expected size is built from the
    // string itself.
    EXPECT_EQ(Line_Name[1][drawn].size(), std::string("前身頃 A").size() + 45);
    Line_Name[1][drawn] = "前身頃 A";
    EXPECT_EQ(dxf::File_Text(Opening::Comment, texts, 0), padded);
    // Starting 20 lines before the end skips the header's own "  1" group, the version, and finds
    // the one in the TEXT.
    EXPECT_EQ(Value_After(Lines_Of(padded), "  1", Lines_Of(padded).size() - 20), "前身頃 A");
}

// One handle per record and a seed above them: the audit keeps every entity, also past the
// LINE count where ezdxf's own numbering would meet the records' handles.
TEST_F(Dxf_Export, EveryEntitySurvivesTheAudit) {
    // LINEs carry no handle in these files. The short openings number their records from 100,
    // hexadecimal for 256, so 300 LINEs are enough to reach that range if a reader numbers them
    // itself.
    for (int k = 0; k < 300; ++k) Add_Line({{k * 1000.0f, 0}, {k * 1000.0f, 50000}});
    for (int k = 0; k < 2; ++k) {
        Add_Line({{0, 100000.0f + k * 10000}, {50000, 110000.0f + k * 10000}, {100000, 100000.0f + k * 10000}});
        Add_Text(k == 0 ? "前" : "後", 0, 200000.0f + k * 20000, 30000, 10000);
    }
    Choices splines;
    splines.curve_splines = true;
    Add_Line({{0, 300000}, {20000, 310000}, {40000, 300000}, {60000, 310000}}, 0, 0, 2);
    Add_Line({{0, 400000}, {20000, 410000}, {40000, 400000}}, 0, 0, 2);
    for (Opening opening : {Opening::Comment, Opening::AC1032}) {
        SCOPED_TRACE(static_cast<int>(opening));
        Export(opening, splines);
        const std::string report = Check(Out_Path("out.dxf"), false);
        EXPECT_NE(report.find("LINE=300\nPOLYLINE=2\nSPLINE=2\nTEXT=2\n"), std::string::npos) << report;
        EXPECT_NE(report.find("texts=前|後\n"), std::string::npos) << "trailing blanks trimmed: " << report;
        Expect_Clean(report, "dark");
    }
}

TEST_F(Dxf_Export, AC1032TemplateHoldsItsSections) {
    const auto pairs = dxf::AC1032_Template();
    ASSERT_EQ(pairs.size(), 963u);
    // Each section closes where its pair count ends; the VPORT entry is 61 pairs.
    std::vector<std::size_t> closes;
    // Zero stands for "not found yet" in both indices, which works because pair 0 is the first
    // SECTION. The code is tested along with the value because a table also carries its name,
    // under another code; only code 0 marks the entry itself.
    std::size_t empty = 0, vport = 0, vport_end = 0;
    for (std::size_t k = 0; k < pairs.size(); ++k) {
        if (std::string(pairs[k].value) == "ENDSEC") closes.push_back(k + 1);
        if (std::string(pairs[k].value).empty()) ++empty;
        if (std::string(pairs[k].code) == "0" && std::string(pairs[k].value) == "VPORT") vport = k;
        if (vport && !vport_end && std::string(pairs[k].value) == "ENDTAB") vport_end = k;
    }
    // These are running totals of pairs, each counted just past its ENDSEC: 559, 642, 920 and 963,
    // so the last section has 43 pairs.
    EXPECT_EQ(closes, (std::vector<std::size_t>{559, 559 + 83, 559 + 83 + 278, 963}));
    EXPECT_EQ(empty, 24u);
    EXPECT_EQ(vport_end - vport, 61u);
    EXPECT_EQ(std::string(pairs[0].code) + pairs[0].value, "0SECTION");
    EXPECT_EQ(std::string(pairs[962].value), "ENDSEC");
}

TEST_F(Dxf_Export, AC1032FileIsUTF8WithItsOwnHandles) {
    Worked_Drawing();
    const std::vector<std::string> l = Export(Opening::AC1032, As_Loaded);
    ASSERT_EQ(l.size(), 1926u + 4 + 130u + 4);
    EXPECT_EQ(l[1925], "ENDSEC");
    EXPECT_EQ(Value_After(l, "$HANDSEED", 0).empty(), false);
    const auto seed = std::find(l.begin(), l.end(), "$HANDSEED");
    EXPECT_EQ(*(seed + 2), "89");
    std::vector<std::string> handles;
    // Starting after the template leaves out its own handles, and 1926 is even, so k stays on
    // group codes.
    for (std::size_t k = 1926; k + 1 < l.size(); k += 2)
        if (l[k] == "  5") handles.push_back(l[k + 1]);
    EXPECT_EQ(handles, (std::vector<std::string>{"83", "84", "85", "86", "87", "88"}));
    EXPECT_NE(Read("out.dxf").find("前身頃"), std::string::npos) << "UTF-8, not the system code page";
    const std::string report = Check(Out_Path("out.dxf"));
    EXPECT_NE(report.find("version=AC1032\n"), std::string::npos) << report;
    EXPECT_NE(report.find("layers=0|Defpoints|レイヤー 1\n"), std::string::npos) << report;
    EXPECT_NE(report.find("LINE=1\nPOLYLINE=1\nTEXT=1\n"), std::string::npos) << report;
    EXPECT_NE(report.find("texts=前身頃"), std::string::npos) << report;
    Expect_Clean(report, "dark");
}

TEST_F(Dxf_Export, AFileOfManyPiecesIsTheFileBuiltWhole) {
    // About 5 MB of entities, written a megabyte at a time, with texts in the code page among them.
    for (int f = 0; f < 120; ++f) {
        Points points;
        // The index f shifts each curve sideways and in phase, so no two curves give the same text
        // and a piece that is repeated or out of order shows up.
        for (int k = 0; k < 33; ++k) points.push_back({100000.0f + 6000.0f * k + f, 200000.0f + 40000.0f * std::sin(0.3f * k + f)});
        Add_Line(points, 0, 0, 1);
        if (f % 10 == 0) Add_Text("前身頃" + std::to_string(f), 50000.0f + f * 1000, 600000, 30000, 8000);
    }
    for (const Opening opening : {Opening::Comment, Opening::Plain, Opening::AC1032}) {
        SCOPED_TRACE(static_cast<int>(opening));
        Cmd_Name = "DXF";
        const std::string whole = dxf::File_Bytes(opening, dxf::File_Text(opening, As_Loaded, 0));
        // Makes sure that the file spans several pieces; a smaller drawing would pass without
        // testing the joins. A character cut in two where pieces meet would also show as a
        // difference.
        ASSERT_GT(whole.size(), 4u << 20);
        Export(opening, As_Loaded);
        // Compares inside EXPECT_TRUE so that a failure does not print megabytes of both strings.
        EXPECT_TRUE(Read("out.dxf") == whole) << "the file differs from the text built whole";
    }
}

// Takes the three ways an export can end without a file and checks for each that the command name
// is restored, as it is after a successful export.
TEST_F(Dxf_Export, FailuresWriteNothingAndSaySo) {
    Worked_Drawing();
    Cmd_Name = "前";
    // Cancelled: no file, no message.
    platform::Dialog_Script::Cancel_File();
    EXPECT_EQ(dxf::Export(Opening::Comment, As_Loaded), dxf::Result::Cancelled);
    EXPECT_EQ(Cmd_Name, "前");

    // A file that cannot be replaced stays as it was.
    Write("old.dxf", "old");
    // The read-only mode makes the write fail. This relies on the tests running under an account
    // bound by file modes, which root is not.
    std::filesystem::permissions(Path("old.dxf"), std::filesystem::perms::owner_read);
    // The answers are taken in this order: the file name, Yes to replacing the file, and OK to the
    // message that it was not written.
    platform::Dialog_Script::Answer_File(Out_Path("old.dxf"));
    platform::Dialog_Script::Answer_Message(platform::vbYes);
    platform::Dialog_Script::Answer_Message(platform::vbOK);
    EXPECT_EQ(dxf::Export(Opening::Comment, As_Loaded), dxf::Result::Not_Written);
    EXPECT_EQ(Read("old.dxf"), "old");
    EXPECT_EQ(platform::Dialog_Script::Shown().back().prompt,
              std::string(dxf::Not_Written_Text) + "\r\n" + Out_Path("old.dxf"));
    EXPECT_EQ(platform::Dialog_Script::Shown().back().style, platform::vbExclamation);
    EXPECT_EQ(Cmd_Name, "前");

    // More text strokes than the count holds: the message before any file dialog.
    Line_Count[1] = 0;
    std::string text;
    // Fifty characters fill a text to its full length, and 200 such texts give 10,000 characters
    // to turn into strokes.
    for (int k = 0; k < 50; ++k) text += "あ";
    for (int k = 0; k < 200; ++k) Add_Text(text, 0, 100000.0f + k * 10000, 500000, 8000);
    Choices strokes;
    strokes.text_strokes = true;
    // Clearing drops the messages recorded so far, so that a count of one below shows this message
    // alone was raised. No file name is queued, since the export must stop before asking for one.
    platform::Dialog_Script::Clear();
    platform::Dialog_Script::Answer_Message(platform::vbOK);
    EXPECT_EQ(dxf::Export(Opening::Comment, strokes), dxf::Result::Too_Many_Strokes);
    ASSERT_EQ(platform::Dialog_Script::Shown().size(), 1u);
    EXPECT_EQ(platform::Dialog_Script::Shown()[0].prompt, dxf::Too_Many_Strokes_Text);
    EXPECT_EQ(Cmd_Name, "前");
}

}  // namespace
