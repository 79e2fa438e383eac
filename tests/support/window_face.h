// A window's face as a user reads it, checked control by control on the shown window:
// - every check and option box shows its indicator (its square holds more than one colour), and
//   every picture a user presses (an arrow, a picker) shows more than one colour;
// - every button has a caption;
// - every combo and text box and every label that shows a value has its name within reach:
//   a caption label just left of it or just above it, or, where the window writes its names
//   into the picture behind its boxes, ink in that picture just above or left of it;
// - every control lies whole inside its frame, its window and the screen;
// - no control is covered by another (a page that hides another whole aside).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/basic/paths.h"
#include "platform/platform.h"
#include "platform/screen.h"
#include "platform/seen.h"

namespace window_face {

struct Rules {
    // Labels that show a value and so need a name.
    std::vector<const platform::Control*> values;
    // Controls named in the picture behind them (`backdrop`) rather than by a label.
    std::vector<const platform::Control*> picture_named;
    const platform::Control* backdrop = nullptr;
    // Pictures laid under other controls on purpose (backgrounds, canvases with their own
    // entry boxes): neither watched for being covered nor for a pixel cut at their frame.
    std::vector<const platform::Control*> backgrounds;
    // Boxes that say what they are themselves (a guidance line, an entry on the canvas).
    std::vector<const platform::Control*> unnamed;
    // Pictures a user presses that are no value and need no name of their own (the other
    // arrows of a named group): still checked for showing more than one colour.
    std::vector<const platform::Control*> pressed;
};

// The screens every face is checked on.
struct Screen_Size {
    int width, height;
};
inline constexpr Screen_Size Screens[] = {{1366, 768}, {1920, 1080}, {1280, 1024}};

// Runs `check(size)` once on each of the Screens, the program's screen set to it.
template <class Check>
void On_Each_Screen(Check check) {
    for (const Screen_Size& s : Screens) {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        platform::Screen::Set_Size_For_Test(s.width, s.height);
        check(s);
    }
    platform::Screen::Clear_Test_Size();
}

// Copies pictures the build drew (names in temp/) from the built program folder into the test's
// program folder, for a window that loads them.
inline void Copy_Built_Pictures(std::initializer_list<const char*> names) {
    const char* built = std::getenv("DRIMOSA_APP_DIR");
    ASSERT_NE(built, nullptr);
    std::filesystem::create_directories(basic::App_Dir() / "temp");
    for (const char* name : names)
        std::filesystem::copy_file(std::filesystem::path(built) / "temp" / name, basic::App_Dir() / "temp" / name,
                                   std::filesystem::copy_options::overwrite_existing);
}

// Pixels between a control and its caption that still count as beside it.
inline constexpr int Reach = 24;

inline std::string Describe(const platform::Pixel_Rect& r) {
    return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" + std::to_string(r.right) + "," +
           std::to_string(r.bottom) + ")";
}

inline bool Meet(const platform::Pixel_Rect& a, const platform::Pixel_Rect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

inline std::string Name_Of(const platform::Control& c) {
    return c.Name().empty() ? std::string("(unnamed ") + typeid(c).name() + ")" : c.Name();
}

// Distinct colours in the rectangle (x, y, w, h) of a picture.
inline int Colours(const platform::Picture& p, int x, int y, int w, int h) {
    std::set<long> seen;
    for (int j = std::max(0, y); j < std::min(p.Height_Pixels(), y + h); ++j)
        for (int i = std::max(0, x); i < std::min(p.Width_Pixels(), x + w); ++i) seen.insert(p.Pixel(i, j));
    return static_cast<int>(seen.size());
}

// A label with a caption just left of `r` (overlapping it in height) or just above it
// (overlapping it in width).
inline bool Label_Beside(const std::vector<platform::Control*>& controls, const platform::Control& c,
                         const std::set<const platform::Control*>& values) {
    const platform::Pixel_Rect r = platform::Seen_Rect(c);
    for (const platform::Control* o : controls) {
        const auto* label = dynamic_cast<const platform::Label*>(o);
        if (!label || o == &c || values.count(o) || label->Caption().find_first_not_of(' ') == std::string::npos)
            continue;
        const platform::Pixel_Rect l = platform::Seen_Rect(*o);
        if (l.Empty()) continue;
        const bool rows_meet = l.top < r.bottom && r.top < l.bottom;
        const bool columns_meet = l.left < r.right && r.left < l.right;
        if (rows_meet && l.right <= r.left + 4 && r.left - l.right <= Reach) return true;
        if (columns_meet && l.bottom <= r.top + 4 && r.top - l.bottom <= Reach) return true;
    }
    return false;
}

// Ink of the backdrop's picture in the band of Reach pixels above `c` or left of it.
inline bool Picture_Beside(const platform::Control& backdrop, const platform::Control& c) {
    const platform::Picture face = platform::Face_Picture(backdrop);
    const platform::Pixel_Rect b = platform::Screen_Rect(backdrop), r = platform::Screen_Rect(c);
    const int x = r.left - b.left, y = r.top - b.top;
    return Colours(face, x, y - Reach, std::min(r.right - r.left, 60), Reach) > 1 ||
           Colours(face, x - 2 * Reach, y, 2 * Reach, r.bottom - r.top) > 1;
}

// A page laid over another hides it whole: what lies under it is out of use.
inline bool Under_A_Page(const std::vector<platform::Control*>& controls, const platform::Control& c) {
    const platform::Pixel_Rect seen = platform::Seen_Rect(c);
    for (const platform::Control* o : controls) {
        if (!dynamic_cast<const platform::Frame*>(o) || !platform::Drawn_Over(*o, c)) continue;
        const platform::Pixel_Rect page = platform::Seen_Rect(*o);
        if (page.left <= seen.left && page.top <= seen.top && page.right >= seen.right && page.bottom >= seen.bottom)
            return true;
    }
    return false;
}

// Checks the face of the window that holds `any`, as shown now, on a screen of the given size.
inline void Expect_Face(const platform::Control& any, const Rules& rules, int screen_width, int screen_height) {
    const std::vector<platform::Control*> controls = platform::Window_Controls(any);
    const std::set<const platform::Control*> values(rules.values.begin(), rules.values.end());
    const std::set<const platform::Control*> named(rules.picture_named.begin(), rules.picture_named.end());
    const std::set<const platform::Control*> backgrounds(rules.backgrounds.begin(), rules.backgrounds.end());
    const std::set<const platform::Control*> unnamed(rules.unnamed.begin(), rules.unnamed.end());
    const std::set<const platform::Control*> pressed(rules.pressed.begin(), rules.pressed.end());
    for (const platform::Control* c : controls) {
        const platform::Pixel_Rect seen = platform::Seen_Rect(*c), whole = platform::Screen_Rect(*c);
        if (seen.Empty()) continue;   // hidden, or a page parked out of sight
        const std::string name = Name_Of(*c);
        const bool container = dynamic_cast<const platform::Frame*>(c) != nullptr;
        if (!container && !backgrounds.count(c)) {
            EXPECT_EQ(seen, whole) << name << " is cut off: seen " << Describe(seen) << " of " << Describe(whole);
            EXPECT_TRUE(whole.left >= 0 && whole.top >= 0 && whole.right <= screen_width &&
                        whole.bottom <= screen_height)
                << name << " " << Describe(whole) << " is off the screen";
        }
        if (dynamic_cast<const platform::CheckBox*>(c) || dynamic_cast<const platform::OptionButton*>(c)) {
            const platform::Picture face = platform::Face_Picture(*c);
            const int side = std::min(face.Height_Pixels(), 20);
            EXPECT_GT(Colours(face, 0, 0, side, face.Height_Pixels()), 1) << name << " shows no indicator";
        }
        if (const auto* button = dynamic_cast<const platform::CommandButton*>(c))
            EXPECT_NE(button->Caption().find_first_not_of(' '), std::string::npos) << name << " is a blank button";
        if (values.count(c) || pressed.count(c) || named.count(c)) {
            if (dynamic_cast<const platform::Image*>(c) || dynamic_cast<const platform::PictureBox*>(c)) {
                const platform::Picture face = platform::Face_Picture(*c);
                EXPECT_GT(Colours(face, 0, 0, face.Width_Pixels(), face.Height_Pixels()), 1)
                    << name << " shows a single colour";
            }
        }
        const bool box = dynamic_cast<const platform::ComboBox*>(c) || dynamic_cast<const platform::TextBox*>(c);
        if ((box || values.count(c) || named.count(c)) && !unnamed.count(c)) {
            if (named.count(c))
                EXPECT_TRUE(rules.backdrop && Picture_Beside(*rules.backdrop, *c)) << name << " has no name beside it";
            else
                EXPECT_TRUE(Label_Beside(controls, *c, values)) << name << " " << Describe(seen)
                                                               << " has no caption beside it";
        }
        if (container || backgrounds.count(c) || Under_A_Page(controls, *c)) continue;
        for (const platform::Control* o : controls) {
            if (o == c || backgrounds.count(o) || !platform::Drawn_Over(*o, *c)) continue;
            const platform::Pixel_Rect over = platform::Seen_Rect(*o);
            if (!over.Empty() && Meet(over, seen))
                ADD_FAILURE() << Name_Of(*o) << " " << Describe(over) << " covers " << name << " " << Describe(seen);
        }
    }
}

}  // namespace window_face
