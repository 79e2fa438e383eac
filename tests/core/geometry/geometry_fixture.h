// A small drawing for the geometry tests: empty tables, view scale 1 (capture radius 64.0625,
// line radii 170.83 and 427.08 model units), capture on, one layer in use.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "core/basic/shared_state.h"
#include "core/model/registers.h"
#include "core/model/tables.h"

using Pts = std::initializer_list<std::pair<float, float>>;

class Geometry_Test : public ::testing::Test {
protected:
    void SetUp() override {
        basic::Reset_Shared_State();
        View_Scale = 1.0f;
        Pick_Base = 5125.0f;
        Layer_Count = 1;
        Snap_On = 1;
    }

    // Writes the points to xs[first..], ys[first..]; returns how many there are.
    static int Fill(float* xs, float* ys, Pts points, int first = 1) {
        int k = first;
        for (const auto& [x, y] : points) {
            xs[k] = x;
            ys[k] = y;
            ++k;
        }
        return k - first;
    }

    // Appends a line to a layer; returns its index.
    static int Add_Line(int layer, Pts points, int kind = 0, int curve = 0) {
        const int i = ++Line_Count[layer];
        const int k = Fill(Line_X[layer][i], Line_Y[layer][i], points);
        Line_Npts[layer][i] = static_cast<std::int16_t>(k);
        Line_Attr[layer][i][2] = static_cast<std::int16_t>(kind);
        Line_Attr[layer][i][3] = static_cast<std::int16_t>(curve);
        return i;
    }

    // Appends an outline item to a layer; returns its index.
    static int Add_Item(int layer, Pts points, int curve = 0) {
        const int i = ++Item_Count[layer];
        const int k = Fill(Item_X[layer][i], Item_Y[layer][i], points);
        Item_Npts[layer][i] = static_cast<std::int16_t>(k);
        Item_Attr[layer][i][3] = static_cast<std::int16_t>(curve);
        return i;
    }

    static void Set_Trace0(Pts points) {
        Off_Count[0] = static_cast<std::int16_t>(Fill(Off_X[0], Off_Y[0], points));
    }

    static void Set_Ctrl(Pts points) {
        Ctrl_Count = static_cast<std::int16_t>(Fill(Ctrl_X, Ctrl_Y, points, 0) - 1);
    }

    static void Mouse(float x, float y) {
        Mouse_X = x;
        Mouse_Y = y;
    }
};
