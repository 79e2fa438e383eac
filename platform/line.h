// The line control: a straight line drawn on its container.
//     platform::Line Line1{&Frm_配置};
//     Line1.Ends(180, 500, 2000, 500);
#pragma once

#include "platform/control.h"

namespace platform {

// A straight line drawn on its container, from (X1, Y1) to (X2, Y2) in the container's units.
// It takes no mouse input: presses go to what lies under it.
class Line : public Control {
public:
    explicit Line(Container* container);
    float X1() const { return x1_; }
    void X1(float value);
    float Y1() const { return y1_; }
    void Y1(float value);
    float X2() const { return x2_; }
    void X2(float value);
    float Y2() const { return y2_; }
    void Y2(float value);
    // Sets both ends at once.
    void Ends(float x1, float y1, float x2, float y2);
    long BorderColor() const;
    void BorderColor(long value);
    // Pen width in pixels.
    int BorderWidth() const;
    void BorderWidth(int value);

private:
    void Place();
    float x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
};

}  // namespace platform
