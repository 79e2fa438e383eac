// Canvas gestures for the tests of the drafting canvas: presses, moves and releases at model
// points on Form2.pic9, sent as real mouse events through the platform layer (button codes,
// Shift bits and the canvas scale travel the way a person's clicks do), and the XOR shapes a
// gesture left on the canvas.
//
// The fixture opens the drafting window on a canvas of 792 x 640 pixels, one canvas unit a
// pixel, under the view (View_Scale, View_OffX, View_OffY) it is given; the drawing log of
// the canvas is on. A model point lands on the nearest pixel; with the default view every
// multiple of 250 model units is a whole pixel and comes back from the conversion within
// single-precision rounding (compare with EXPECT_FLOAT_EQ).
#pragma once

#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "app/app_dir_fixture.h"
#include "platform/drawing.h"

class Form2;

class Canvas_Gestures {
public:
    static constexpr int Width_Pixels = 792;
    static constexpr int Height_Pixels = 640;
    static constexpr int Left = 1, Right = 2, Middle = 4;
    static constexpr int Shift = 1;

    explicit Canvas_Gestures(class Form2& form) : form_(form) {}

    // Sizes the canvas to one unit a pixel and sets the view; the canvas log starts empty.
    void Set_Up(float scale, float off_x, float off_y);
    // Model point -> canvas pixel under the current view.
    int Pixel_X(float x) const;
    int Pixel_Y(float y) const;

    void Press(float x, float y, int button = Left, int shift = 0);
    void Move(float x, float y, int buttons = Left, int shift = 0);
    void Release(float x, float y, int button = Left, int shift = 0);
    // Press and release at one point.
    void Click(float x, float y, int button = Left, int shift = 0);
    // Press at the first point, `moves` moves along the way to the second, release there.
    void Drag(float x1, float y1, float x2, float y2, int moves = 4, int button = Left, int shift = 0);
    // A press at a canvas point given in canvas units, bypassing the view.
    void Press_At_Canvas(float cx, float cy, int button = Left, int shift = 0);

    // XOR primitives drawn an odd number of times since Set_Up or Clear_Log: rubber bands and
    // moving copies still on the canvas.
    std::vector<platform::Draw_Record> Xor_Leftovers() const;
    void Clear_Log();

private:
    class Form2& form_;
};

// The shown drafting window made ready to print: the main menu up on layer 1, gestures on its
// canvas at 1000 model units a pixel, and the print's paper A4 with its printer's offsets.
void Ready_To_Print(class Form2& form, std::optional<Canvas_Gestures>& gestures);

// A test of the drafting canvas: a fresh program folder and shared state, the drafting window
// shown, the view 1 canvas unit per 250 model units with no offsets (override View() to
// change it), gestures ready.
class Canvas_Test : public App_Dir_Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Line `line` of layer 1 through the given points (colour 15, width code 1, not a curve);
    // Line_Count[1] grows to include it.
    static void Put_Line(int line, std::initializer_list<std::pair<float, float>> points, int kind = 0);

    class Form2* form = nullptr;
    std::optional<Canvas_Gestures> gestures;
};
