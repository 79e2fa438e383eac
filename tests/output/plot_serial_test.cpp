// The serial plotter's command texts: a pen polyline, a cut with bridges, the port settings.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "output/plot_serial.h"

namespace {

std::string Joined(const std::vector<std::string>& commands) {
    std::string all;
    for (const std::string& c : commands) all += c;
    return all;
}

// The first point is floored after the scaling, the later ones before it, so only those carry
// decimals; coordinates are shifted by the sheet's corner (30000, -10000) and the origin.
TEST(Serial_Polyline, CommandsOfAPolyline) {
    struct Case {
        const char* name;
        std::vector<std::pair<float, float>> points;
        float dx, dy, scale;
        std::string expected;
    };
    const Case cases[] = {
        {"one point: the pen-up only", {{130000, 0}}, 0, 0, 0.01f, "PU, 1000, 100;"},
        {"decimals only after the first point", {{153456.7f, -10000}, {153456.7f, -10000}}, 0, 0, 0.01f,
         "PU, 1234, 0;PD, 1234, 0, 1234.56, 0;"},
        {"a half: zero first, no zero before the point later", {{30050, -9950}, {30050, -9950}}, 0, 0, 0.01f,
         "PU, 0, 0;PD, 0, 0, .5, .5;"},
        {"the origin shift and negative values", {{70000, 160000}, {69000, 150000}}, 70000, 170000, 0.01f,
         "PU,-300, 0;PD,-300, 0,-310,-100;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<float> xs{0}, ys{0};
        for (const auto& [x, y] : c.points) {
            xs.push_back(x);
            ys.push_back(y);
        }
        const auto commands =
            Serial_Polyline_Commands(xs.data(), ys.data(), static_cast<int>(c.points.size()), c.dx, c.dy, c.scale);
        EXPECT_EQ(commands.size(), c.points.size()) << "one pen-up, then one pen-down a segment";
        EXPECT_EQ(Joined(commands), c.expected);
    }
}

// A plotter sent a point that is not a finite number moves to garbage: such a line gives no
// command at all, wherever the point lies.
TEST(Serial_Polyline, NoCommandForAPointThatIsNotFinite) {
    const float bad[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                         -std::numeric_limits<float>::infinity()};
    for (const float v : bad)
        for (int at = 1; at <= 3; ++at) {
            SCOPED_TRACE(std::to_string(v) + " at point " + std::to_string(at));
            float xs[] = {0, 40000, 50000, 60000}, ys[] = {0, 0, 1000, 2000};
            ys[at] = v;
            EXPECT_TRUE(Serial_Polyline_Commands(xs, ys, 3, 0, 0, 0.01f).empty());
            std::vector<std::pair<double, double>> points{{0, 0}, {1008, 0}, {2000, 10}};
            points[at - 1].first = v;
            EXPECT_TRUE(Serial_Cut_Commands(points).empty());
        }
}

// A segment up to 500 units is cut whole; a longer one in pieces of 500 with 4-unit bridges,
// the rest cut on to its end; slanted pieces keep their length along the segment.
TEST(Serial_Cut, PiecesAndBridges) {
    struct Case {
        const char* name;
        std::vector<std::pair<double, double>> points;
        std::string expected;
    };
    const Case cases[] = {
        {"exactly 500", {{0, 0}, {500, 0}}, "PU, 0, 0;PD, 0, 0, 500, 0;"},
        {"1,008 across", {{0, 0}, {1008, 0}},
         "PU, 0, 0;PU, 0, 0;PD, 0, 0, 500, 0;PU, 504, 0;PD, 504, 0, 1004, 0;PD, 1004, 0, 1008, 0;"},
        {"1,008 backwards", {{1008, 0}, {0, 0}},
         "PU, 1008, 0;PU, 1008, 0;PD, 1008, 0, 508, 0;PU, 504, 0;PD, 504, 0, 4, 0;PD, 4, 0, 0, 0;"},
        {"1,008 down", {{0, 1008}, {0, 0}},
         "PU, 0, 1008;PU, 0, 1008;PD, 0, 1008, 0, 508;PU, 0, 504;PD, 0, 504, 0, 4;PD, 0, 4, 0, 0;"},
        {"slanted 3-4-5", {{0, 0}, {1200, 1600}},
         "PU, 0, 0;PU, 0, 0;PD, 0, 0, 300, 400;PU, 302, 403;PD, 302, 403, 602, 803;PU, 604, 806;"
         "PD, 604, 806, 904, 1206;PD, 904, 1206, 1200, 1600;"},
        {"fractions floored", {{-2.5, 10.7}, {100.2, 10.7}}, "PU,-3, 10;PD,-3, 10, 100, 10;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Joined(Serial_Cut_Commands(c.points)), c.expected);
    }
}

TEST(Serial_Settings, TextFromTheTicks) {
    struct Case {
        Plot_Ticks ticks;
        const char* expected;
    };
    const Case cases[] = {
        {{false, true, true, false, false, true, true, false}, "9600,e,8,1"},   // the factory ticks
        {{true, false, false, true, true, false, false, true}, "19200,n,7,2"},
        {{true, true, true, true, true, true, true, true}, "9600,n,8,2"},       // the second of a pair wins
        {{false, true, false, false, false, true, true, false}, "9600,8,1"},     // an empty pair adds nothing
        {{}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Serial_Settings_Text(c.ticks), c.expected);
}

}  // namespace
