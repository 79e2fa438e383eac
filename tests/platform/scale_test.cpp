// A user scale keeps the size of its unit when its picture box or window is resized; setting
// the scale again defines the unit anew.
#include <QWidget>

#include "platform/platform.h"
#include "platform/simulate.h"
#include "platform_fixture.h"

namespace {

using namespace platform;

// A window in twips (15 a pixel) holding borderless picture boxes.
class Boxes : public Form {
public:
    Boxes() {
        Move(0, 0, 12000, 9000);
        pic.BorderStyle(0);
        pic.Move(0, 0, 1500, 1200);   // 100 x 80 pixels
        pic.MouseDown = [this](int, int, float x, float y) {
            down_x = x;
            down_y = y;
        };
    }
    PictureBox pic{this};
    PictureBox unsized{this};   // never placed by code
    float down_x = 0, down_y = 0;
};

class Scale_Test : public Platform_Test {
protected:
    Boxes form;
};

TEST_F(Scale_Test, ResizedBoxKeepsItsUnitAndOrigin) {
    struct Case {
        const char* name;
        float x1, y1, x2, y2;   // Scale (x1, y1)-(x2, y2) on 1500 x 1200 twips
        float width, height;    // the box resized to (twips)
    };
    const Case cases[] = {
        {"grown", 0, 0, 100, 80, 3000, 3600},
        {"shrunk, y up", 10, 800, 210, 0, 750, 600},
        {"canvas design unit", 0, 0, 792, 640, 1935 * 2, 1575 * 3},
        {"mirrored x", 1000, 0, 0, 50, 4500, 1200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PictureBox& pic = form.pic;
        pic.Move(0, 0, 1500, 1200);
        pic.Scale(c.x1, c.y1, c.x2, c.y2);
        const float probe_x = c.x1 + (c.x2 - c.x1) * 0.3f, probe_y = c.y1 + (c.y2 - c.y1) * 0.6f;
        const double px = pic.X_To_Pixels(probe_x), py = pic.Y_To_Pixels(probe_y);
        pic.Move(0, 0, c.width, c.height);
        EXPECT_EQ(pic.ScaleMode(), vbUser);
        EXPECT_EQ(pic.ScaleLeft(), c.x1);
        EXPECT_EQ(pic.ScaleTop(), c.y1);
        EXPECT_FLOAT_EQ(pic.ScaleWidth(), (c.x2 - c.x1) * c.width / 1500);
        EXPECT_FLOAT_EQ(pic.ScaleHeight(), (c.y2 - c.y1) * c.height / 1200);
        // A point still lands on the pixel it did before.
        EXPECT_NEAR(pic.X_To_Pixels(probe_x), px, 1e-3);
        EXPECT_NEAR(pic.Y_To_Pixels(probe_y), py, 1e-3);
        EXPECT_FLOAT_EQ(pic.ScaleX(1, vbUser, vbPixels), 100 / (c.x2 - c.x1));
    }
}

TEST_F(Scale_Test, DrawingAndMouseAfterGrowingUseTheSameUnit) {
    PictureBox& pic = form.pic;
    pic.Scale(0, 0, 10, 8);   // 10 pixels a unit
    pic.Move(0, 0, 4500, 3600);
    pic.BackColor(vbWhite);
    pic.Cls();
    pic.PSet(25, 20, vbRed);
    EXPECT_EQ(pic.Point(25, 20), vbRed);
    EXPECT_EQ(pic.Image().Pixel(250, 200), vbRed);
    Simulate::Mouse_Down(pic, 120, 70);
    EXPECT_FLOAT_EQ(form.down_x, 12);
    EXPECT_FLOAT_EQ(form.down_y, 7);
}

TEST_F(Scale_Test, SettingTheScaleAfterAResizeDefinesTheUnitAnew) {
    PictureBox& pic = form.pic;
    pic.Scale(0, 0, 100, 80);
    pic.Move(0, 0, 3000, 2400);
    pic.Scale(0, 0, 8, 1);
    EXPECT_FLOAT_EQ(pic.ScaleWidth(), 8);
    EXPECT_FLOAT_EQ(pic.X_To_Pixels(8), 200);
    EXPECT_FLOAT_EQ(pic.Y_To_Pixels(1), 160);

    // ScaleWidth alone redefines the horizontal unit only.
    pic.Move(0, 0, 1500, 1200);
    EXPECT_FLOAT_EQ(pic.ScaleWidth(), 4);
    EXPECT_FLOAT_EQ(pic.ScaleHeight(), 0.5f);
    pic.ScaleWidth(20);
    pic.Move(0, 0, 3000, 2400);
    EXPECT_FLOAT_EQ(pic.ScaleWidth(), 40);
    EXPECT_FLOAT_EQ(pic.ScaleHeight(), 1);

    // ScaleLeft moves the origin and keeps the unit.
    pic.ScaleLeft(-5);
    EXPECT_FLOAT_EQ(pic.ScaleWidth(), 40);
    EXPECT_FLOAT_EQ(pic.X_To_Pixels(-5), 0);

    // Back in twips or pixels nothing stays of the user unit.
    pic.ScaleMode(vbPixels);
    EXPECT_FLOAT_EQ(pic.ScaleWidth(), 200);
    pic.ScaleMode(vbUser);
    pic.Move(0, 0, 1500, 1200);
    EXPECT_FLOAT_EQ(pic.ScaleWidth(), 100);
}

TEST_F(Scale_Test, ScaleOfABoxNotSizedYetTakesItsUnitFromTheFirstSize) {
    PictureBox& pic = form.unsized;
    pic.Scale(0, 0, 3, 20);
    EXPECT_FLOAT_EQ(pic.ScaleWidth(), 3);
    pic.BorderStyle(0);
    pic.Move(80, 50, 4200, 8100);
    EXPECT_FLOAT_EQ(pic.ScaleWidth(), 3);
    EXPECT_FLOAT_EQ(pic.ScaleHeight(), 20);
    EXPECT_NEAR(pic.X_To_Pixels(3), 280, 1e-3);
    pic.Height(4050);
    EXPECT_FLOAT_EQ(pic.ScaleHeight(), 10);
}

TEST_F(Scale_Test, OneAxisGivenFixesThatAxisOnly) {
    PictureBox& pic = form.unsized;
    pic.BorderStyle(0);
    pic.Width(1500);
    pic.Scale(0, 0, 10, 10);
    pic.Height(600);
    pic.Width(3000);
    EXPECT_FLOAT_EQ(pic.ScaleWidth(), 20);
    EXPECT_FLOAT_EQ(pic.ScaleHeight(), 10);
}

TEST_F(Scale_Test, BorderChangeKeepsTheExtentsOverTheNewInside) {
    PictureBox& pic = form.pic;
    pic.BorderStyle(1);   // inside 96 x 76 pixels
    pic.Scale(0, 0, 8, 2);
    pic.BorderStyle(0);
    EXPECT_FLOAT_EQ(pic.ScaleWidth(), 8);
    EXPECT_FLOAT_EQ(pic.ScaleHeight(), 2);
    EXPECT_FLOAT_EQ(pic.X_To_Pixels(8), 100);
    pic.Move(0, 0, 3000, 1200);
    EXPECT_FLOAT_EQ(pic.ScaleWidth(), 16);
}

TEST_F(Scale_Test, CollapsedBoxGetsItsUnitBack) {
    PictureBox& pic = form.pic;
    pic.Scale(0, 0, 50, 40);
    pic.Move(0, 0, 0, 0);
    pic.Move(0, 0, 3000, 2400);
    EXPECT_FLOAT_EQ(pic.ScaleWidth(), 100);
    EXPECT_FLOAT_EQ(pic.ScaleHeight(), 80);

    // A scale set while the box has no size spans the first size it gets.
    pic.Move(0, 0, 0, 0);
    pic.Scale(0, 0, 6, 6);
    EXPECT_FLOAT_EQ(pic.ScaleWidth(), 6);
    pic.Move(0, 0, 900, 1800);
    EXPECT_FLOAT_EQ(pic.ScaleWidth(), 6);
    EXPECT_FLOAT_EQ(pic.ScaleHeight(), 6);
    EXPECT_FLOAT_EQ(pic.Y_To_Pixels(6), 120);
}

TEST_F(Scale_Test, ChildrenOfAResizedBoxStayOnTheirPixels) {
    PictureBox& pic = form.pic;
    PictureBox child{&pic};
    pic.Scale(0, 0, 10, 8);
    child.Move(2, 3, 4, 2);
    pic.Move(0, 0, 3000, 2400);
    EXPECT_EQ(child.Widget()->x(), 20);
    EXPECT_EQ(child.Widget()->y(), 30);
    EXPECT_EQ(child.Widget()->width(), 40);
    EXPECT_EQ(child.Widget()->height(), 20);
}

TEST_F(Scale_Test, WindowKeepsItsUnitWhenResized) {
    form.ScaleMode(vbPixels);
    const float client_w = form.ScaleWidth(), client_h = form.ScaleHeight();
    form.Scale(0, 0, client_w / 2, client_h / 2);   // 2 pixels a unit
    form.pic.Move(10, 10, 20, 20);
    form.Width(form.Width() + 1500);
    form.Height(form.Height() + 3000);
    EXPECT_FLOAT_EQ(form.ScaleWidth(), client_w / 2 + 50);
    EXPECT_FLOAT_EQ(form.ScaleHeight(), client_h / 2 + 100);
    EXPECT_EQ(form.pic.Widget()->x(), 20);
    EXPECT_EQ(form.pic.Widget()->width(), 40);
}

}  // namespace
