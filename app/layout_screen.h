// The screen the program runs on, recorded once at start-up; the layouts of the drafting
// window and the view constants follow it.
#pragma once

#include <cstdint>
#include <string>

extern std::int16_t Screen_W;     // screen width in pixels
extern std::int16_t Screen_H;     // screen height in pixels
// "" or the screen size as a text with the sign place: " 1024x768".
extern std::string Screen_Res;
// The screen's twips per pixel divided by 15 (1.0 on a 96-dpi screen).
extern float Twip_Ratio;

// Screens up to this height in pixels get the small layout, higher ones the large layout.
constexpr int Small_Screen_Max_H = 800;
inline bool Small_Screen() { return Screen_H <= Small_Screen_Max_H; }
