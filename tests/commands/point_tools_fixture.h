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
        Put_Points(1, line, points);
        Line_Attr[1][line][3] = static_cast<std::int16_t>(curve);
        return line;
    }
};
