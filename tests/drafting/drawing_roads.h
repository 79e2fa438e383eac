// What the road tests of the drafting window share: the user's whole drawing as values, to
// compare before and after a road, and the four palettes whose cells act on the selection.
#pragma once

#include <string>
#include <vector>

#include "core/basic/basic.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"

namespace drawing_roads {

struct Line {
    std::vector<float> x, y;
    std::vector<int> attr;
    float group;
    std::string name;
    bool operator==(const Line&) const = default;
};
struct Item {
    std::vector<float> x, y;
    std::vector<int> attr;
    bool operator==(const Item&) const = default;
};
struct Layer {
    std::vector<Line> lines;
    std::vector<Item> items;
    bool operator==(const Layer&) const = default;
};
using Drawing = std::vector<Layer>;

// Every field of the lines and outline items of `layer`; a name without its trailing blanks,
// as the backup keeps it.
inline Layer Layer_Of(int layer) {
    Layer l;
    for (int k = 1; k <= Line_Count[layer]; ++k) {
        Line line{{}, {}, {Line_Attr[layer][k], Line_Attr[layer][k] + 7}, Line_Group[layer][k],
                  basic::RTrim(Line_Name[layer][k])};
        for (int p = 1; p <= Line_Npts[layer][k]; ++p) {
            line.x.push_back(Line_X[layer][k][p]);
            line.y.push_back(Line_Y[layer][k][p]);
        }
        l.lines.push_back(line);
    }
    for (int k = 1; k <= Item_Count[layer]; ++k) {
        Item item{{}, {}, {Item_Attr[layer][k], Item_Attr[layer][k] + 4}};
        for (int p = 1; p <= Item_Npts[layer][k]; ++p) {
            item.x.push_back(Item_X[layer][k][p]);
            item.y.push_back(Item_Y[layer][k][p]);
        }
        l.items.push_back(item);
    }
    return l;
}

// Every layer the drawing may have.
inline Drawing Whole_Drawing() {
    Drawing d;
    for (int layer = 1; layer < Layer_Capacity; ++layer) d.push_back(Layer_Of(layer));
    return d;
}

// A layer's lines by name, group, point count and attributes, for a failure's message.
inline std::string Names(const Layer& l) {
    std::string s = std::to_string(l.lines.size()) + " lines:";
    for (const Line& line : l.lines) {
        s += " [" + basic::Trim(line.name) + " g" + std::to_string(line.group) + " n" + std::to_string(line.x.size());
        for (int a : line.attr) s += " " + std::to_string(a);
        s += "]";
    }
    return s;
}

// The colour, line-type, point and width palettes, as columns x rows of cells.
struct Palette {
    const char* name;
    platform::PictureBox Form2::*box;
    int columns, rows;
};
inline constexpr Palette Palettes[] = {{"colour", &Form2::Pic2, 8, 2},
                                       {"line-type", &Form2::Pic3, 1, 4},
                                       {"point", &Form2::Pic4, 1, 3},
                                       {"width", &Form2::Pic5, 1, 4}};

}  // namespace drawing_roads
