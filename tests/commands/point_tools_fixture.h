// The commands' small drawing with the guidance messages built, for the point tools.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "app/drafting_link.h"
#include "app/messages.h"
#include "commands_fixture.h"

class Point_Tools_Test : public Commands_Test {
protected:
    void SetUp() override {
        Commands_Test::SetUp();
        Msg_Table_Build();
    }
    using Point_List = std::vector<std::pair<float, float>>;
    static std::string Info() { return Drafting().Text("info"); }
    // Appends a line of layer 1 through the points; returns its index.
    static int Add_Points(const Point_List& points, int curve = 0) {
        const int line = ++Line_Count[1];
        Line_Npts[1][line] = static_cast<std::int16_t>(points.size());
        for (std::size_t k = 0; k < points.size(); ++k) {
            Line_X[1][line][k + 1] = points[k].first;
            Line_Y[1][line][k + 1] = points[k].second;
        }
        Line_Attr[1][line][3] = static_cast<std::int16_t>(curve);
        return line;
    }
};
