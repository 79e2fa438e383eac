// The drafting window laid out for a small or a large screen and shown, so that its entry
// boxes, calculator and keypads are driven through the platform's synthetic presses and keys
// as a person drives them. Each screen layout shows its own copy of every pad.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "shown_form2.h"

struct Layout_Case {
    const char* name;
    int width, height;
    bool large;
};

inline const Layout_Case Both_Layouts[] = {
    {"small", 1024, 768, false},
    {"large", 1920, 1080, true},
};

inline void PrintTo(const Layout_Case& c, std::ostream* os) { *os << c.name; }

inline std::string Layout_Name(const testing::TestParamInfo<Layout_Case>& info) {
    return info.param.name;
}

class Input_Strip_Test : public Shown_Form2_Test, public testing::WithParamInterface<Layout_Case> {
protected:
    void SetUp() override {
        App_Dir_Test::SetUp();
        const Layout_Case& screen = GetParam();
        Show_Form2(screen.width, screen.height, screen.large);
        f->info.Text("");
    }

    bool Large() const { return GetParam().large; }
    platform::PictureBox& Digit_Pad() const { return Large() ? f->Pic_電卓Key11 : f->Pic_電卓Key1; }
    platform::PictureBox& Operator_Pad() const { return Large() ? f->Pic_電卓Key22 : f->Pic_電卓Key2; }
    platform::PictureBox& Fraction_Pad() const { return Large() ? f->Pic12_2 : f->Pic12; }
    platform::PictureBox& Numeric_Pad() const { return Large() ? f->Pic13_2 : f->Pic13; }
    platform::PictureBox& Strip() const { return Large() ? f->Pic18_2 : f->Pic18; }

    // A left press on the middle of the key in column c, row r of the pad.
    static void Press_Down(platform::PictureBox& pad, int c, int r) {
        platform::Simulate::Mouse_Down(pad, Pixel_X(pad, c), Pixel_Y(pad, r));
    }
    static void Release(platform::PictureBox& pad, int c, int r) {
        platform::Simulate::Mouse_Up(pad, Pixel_X(pad, c), Pixel_Y(pad, r));
    }
    static void Press(platform::PictureBox& pad, int c, int r) {
        Press_Down(pad, c, r);
        Release(pad, c, r);
    }
    // A key of `columns` columns numbered n = c + 1 + columns * r.
    static void Press_Cell(platform::PictureBox& pad, int columns, int n) {
        Press(pad, (n - 1) % columns, (n - 1) / columns);
    }

private:
    static int Pixel_X(platform::PictureBox& pad, int c) {
        return static_cast<int>(pad.Event_X_To_Pixel(static_cast<float>(c) + 0.5f));
    }
    static int Pixel_Y(platform::PictureBox& pad, int r) {
        return static_cast<int>(pad.Event_Y_To_Pixel(static_cast<float>(r) + 0.5f));
    }
};
