// Outline items of layer 2 for the seam-allowance tests, and the rectangle of the worked example:
// (200000, 300000)-(300000, 350000), its items running counter-clockwise on the canvas.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/geometry/geometry_fixture.h"
#include "garment/seam_allowance.h"

struct Pt {
    float x, y;
};

class Seam_Test : public Geometry_Test {
protected:
    void SetUp() override {
        Geometry_Test::SetUp();
        Layer_Count = 2;
    }

    // Appends an item of layer 2: width in mm, corner kind, curve flag.
    static int Item(std::vector<Pt> points, int width = 10, int kind = 0, int curve = 0) {
        const int i = ++Item_Count[2];
        Item_Npts[2][i] = static_cast<std::int16_t>(points.size());
        for (std::size_t k = 0; k < points.size(); ++k) {
            Item_X[2][i][k + 1] = points[k].x;
            Item_Y[2][i][k + 1] = points[k].y;
        }
        Item_Attr[2][i][1] = static_cast<std::int16_t>(width);
        Item_Attr[2][i][2] = static_cast<std::int16_t>(kind);
        Item_Attr[2][i][3] = static_cast<std::int16_t>(curve);
        return i;
    }

    // The rectangle's four items: right edge up, top edge left, left edge down, bottom edge right.
    static void Rectangle(int kind1 = 0) {
        Item({{300000, 350000}, {300000, 300000}}, 10, kind1);
        Item({{300000, 300000}, {200000, 300000}});
        Item({{200000, 300000}, {200000, 350000}});
        Item({{200000, 350000}, {300000, 350000}});
    }

    // A regular polygon of n items round (c, c) at radius r, counter-clockwise on the canvas;
    // even items `even_width`, odd ones `odd_width` mm, all of corner kind `kind`.
    static void Polygon(int n, float c, float r, int kind = 0, int even_width = 10, int odd_width = 10) {
        const double step = -2.0 * 3.14159265358979 / n;
        for (int i = 0; i < n; ++i) {
            const double a0 = step * i, a1 = step * (i + 1);
            Item({{static_cast<float>(c + r * std::cos(a0)), static_cast<float>(c + r * std::sin(a0))},
                  {static_cast<float>(c + r * std::cos(a1)), static_cast<float>(c + r * std::sin(a1))}},
                 i % 2 == 0 ? even_width : odd_width, kind);
        }
    }

    static void Expect_Points(const float* xs, const float* ys, int n, std::vector<Pt> want, float tol = 1.0f) {
        ASSERT_EQ(n, static_cast<int>(want.size()));
        for (int k = 1; k <= n; ++k) {
            EXPECT_NEAR(xs[k], want[k - 1].x, tol) << "point " << k;
            EXPECT_NEAR(ys[k], want[k - 1].y, tol) << "point " << k;
        }
    }
    static void Expect_Outline(int j, std::vector<Pt> want, float tol = 1.0f) {
        SCOPED_TRACE(testing::Message() << "seam outline " << j);
        Expect_Points(SA_X[0][j], SA_Y[0][j], SA_Npts[0][j], want, tol);
    }
    static void Expect_Seam_Line(int m, std::vector<Pt> want, int colour, int kind) {
        SCOPED_TRACE(testing::Message() << "seam line " << m);
        Expect_Points(Seam_X[m], Seam_Y[m], Seam_Npts[m], want);
        EXPECT_EQ(Seam_Attr[m][0], colour);
        EXPECT_EQ(Seam_Attr[m][1], 0);
        EXPECT_EQ(Seam_Attr[m][2], kind);
    }
};
