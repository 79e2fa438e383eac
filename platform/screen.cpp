/*
 * Answers queries for screen size, twips per pixel, mouse pointer and cursor position from one
 * shared state record or from Qt. While a size override is set, size and scale come from that
 * record alone; otherwise each query makes sure the application exists and asks the primary screen
 * anew, with fixed fallbacks when there is none. Sizes in twips are the pixel sizes times the
 * scale, so they follow the same override.
 */
#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

#include "core/basic/shared_state.h"
#include "platform/cursor_shape.h"
#include "platform/dialogs.h"
#include "platform/qt_internal.h"
#include "platform/screen.h"

namespace platform {

namespace {

struct Screen_State {
    bool overridden = false;
    int width = 0, height = 0;
    float twips_per_pixel = 15.0f;
    int mouse_pointer = 0;
    bool cursor_known = false;
    Cursor_Point cursor;
};

Screen_State& State() {
    static Screen_State state;
    return state;
}

void Reset_Screen() {
    Screen_State& s = State();
    // Must come before the state is replaced: a nonzero pointer is the record that one override
    // cursor is on Qt's stack.
    if (s.mouse_pointer != 0 && QApplication::instance()) QApplication::restoreOverrideCursor();
    s = Screen_State();
}

const basic::Shared_State_Reset reset_screen{&Reset_Screen};

QScreen* Primary() {
    qt::Ensure_App();
    return QGuiApplication::primaryScreen();
}

}  // namespace

int Screen::Width_Pixels() {
    if (State().overridden) return State().width;
    QScreen* s = Primary();
    return s ? s->size().width() : 1024;
}

int Screen::Height_Pixels() {
    if (State().overridden) return State().height;
    QScreen* s = Primary();
    return s ? s->size().height() : 768;
}

float Screen::Width() { return Width_Pixels() * TwipsPerPixelX(); }
float Screen::Height() { return Height_Pixels() * TwipsPerPixelY(); }

float Screen::TwipsPerPixelX() {
    if (State().overridden) return State().twips_per_pixel;
    QScreen* s = Primary();
    double dpi = s ? s->logicalDotsPerInchX() : 96.0;
    // 1440 twips make an inch, so 96 dpi gives 15 twips per pixel and 120 dpi gives 12.
    return dpi > 0 ? static_cast<float>(1440.0 / dpi) : 15.0f;
}

float Screen::TwipsPerPixelY() {
    if (State().overridden) return State().twips_per_pixel;
    QScreen* s = Primary();
    double dpi = s ? s->logicalDotsPerInchY() : 96.0;
    return dpi > 0 ? static_cast<float>(1440.0 / dpi) : 15.0f;
}

void Screen::Set_Size_For_Test(int width_pixels, int height_pixels, float twips_per_pixel) {
    Screen_State& s = State();
    s.overridden = true;
    s.width = width_pixels;
    s.height = height_pixels;
    s.twips_per_pixel = twips_per_pixel > 0 ? twips_per_pixel : 15.0f;
}

// The stored size and scale stay but are not read while the flag is off.
void Screen::Clear_Test_Size() { State().overridden = false; }

int Screen::MousePointer() { return State().mouse_pointer; }

void Screen::MousePointer(int value) {
    Screen_State& s = State();
    qt::Ensure_App();
    // Qt stacks override cursors, so the previous one is popped first; at most one of ours
    // remains, and 0 leaves none.
    if (s.mouse_pointer != 0) QApplication::restoreOverrideCursor();
    s.mouse_pointer = value;
    if (value != 0) QApplication::setOverrideCursor(qt::Cursor_For(value, {}));
}

Cursor_Point GetCursorPos() {
    Screen_State& s = State();
    // Tests (and window systems that refuse to move the pointer) read back the last position set.
    if (s.cursor_known && Dialog_Script::Enabled()) return s.cursor;
    qt::Ensure_App();
    QPoint p = QCursor::pos();
    return {p.x(), p.y()};
}

void SetCursorPos(int x, int y) {
    Screen_State& s = State();
    s.cursor_known = true;
    s.cursor = {x, y};
    qt::Ensure_App();
    QCursor::setPos(x, y);
}

}  // namespace platform
