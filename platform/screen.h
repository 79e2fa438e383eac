// The screen, the mouse cursor and the cursor's shapes.
#pragma once

#include <string_view>

namespace platform {

class Screen {
public:
    // Size of the primary screen in pixels and in twips.
    static int Width_Pixels();
    static int Height_Pixels();
    static float Width();    // twips
    static float Height();   // twips
    static float TwipsPerPixelX();
    static float TwipsPerPixelY();
    // Tests lay windows out for a given screen: override the size (pixels) and the ratio.
    static void Set_Size_For_Test(int width_pixels, int height_pixels, float twips_per_pixel = 15.0f);
    static void Clear_Test_Size();
    // The program-wide pointer (Screen.MousePointer): overrides every window's pointer while
    // not vbDefault.
    static int MousePointer();
    static void MousePointer(int value);
};

// Screen position of the mouse cursor in pixels.
struct Cursor_Point {
    int x = 0;
    int y = 0;
};
Cursor_Point GetCursorPos();
// Moves the mouse cursor (a no-op where the window system forbids it; the position still
// reads back in tests).
void SetCursorPos(int x, int y);

}  // namespace platform
