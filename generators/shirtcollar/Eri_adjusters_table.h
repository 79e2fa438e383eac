// The arrow and preset images of the automatic collar window: what one press changes, by how
// much, which value box shows it and which drafting runs after it.
#pragma once

#include <cstdint>
#include <span>

#include "platform/platform.h"

class Eri;

struct Eri_Adjuster {
    enum Kind {
        Offset,  // adds `step` to `value`
        Angle,   // adds `step` to `angle` and writes it into `box` as plain text
        Preset,  // the next point-angle preset into c衿先角度 and c付け根角度
    };
    platform::Image Eri::*image;
    const char* name;  // the image's name with its arrow (↑ ↓ ← →)
    Kind kind;
    float Eri::*value;
    double Eri::*angle;
    float step;
    float small_step;  // the step when the neck measure is below 28 cm; 0: `step` at every size
    platform::ComboBox Eri::*box;
    void (Eri::*redraft)();
};

// The 58 images that act on a press, collar 1's 26 first.
std::span<const Eri_Adjuster> Eri_Adjusters();

// Neck measures below this take an arrow's small step (cm).
inline constexpr float Eri_Small_Neck = 28;

// The point-angle presets: the preset after `current`, and the texts it writes.
struct Eri_Tip_Preset {
    const char* point_angle;
    const char* root_angle;
};
std::int16_t Eri_Next_Tip_Preset(std::int16_t current);
const Eri_Tip_Preset& Eri_Tip_Preset_Of(std::int16_t preset);
