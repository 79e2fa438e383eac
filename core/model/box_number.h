// The one reader of a number typed into a window's box: every window reads its boxes through it,
// so that no box hands the drafting a value the drawing cannot hold (infinity, 1e30 cm, a
// letter read as 0). A box's value is its leading number ("12.5cm" -> 12.5), an empty box's 0;
// a text without a number ("abc", "-") or a value outside the box's range is refused with
// basic::Box_Refused, whose text names the box.
#pragma once

#include <string>
#include <string_view>

#include "core/basic/box_refused.h"
#include "core/model/registers.h"
#include "core/model/tables.h"

// The drawing's world in a box's terms: no line is longer than Longest_Line (10 m) but a
// marker's fabric frame, so a box refuses a length that would draw a longer one.
constexpr float World_Units = static_cast<float>(Longest_Line);

// The values a box takes, inclusive, in the box's own unit; `message` is the window's own
// refusal, where it has one ("" for the reader's, which names the box and its range).
struct Box_Range {
    float low = 0, high = 0;
    std::string_view message = {};
};

// A box in centimetres with no range of its own holds what a line of the drawing can:
// +-1000 cm, the drawing's world (World_Units) in centimetres.
inline constexpr float World_Cm = World_Units / Units_Per_Cm;
inline constexpr Box_Range World_Range{-World_Cm, World_Cm};
// The same for a value kept in model units.
inline constexpr Box_Range World_Units_Range{-World_Units, World_Units};

// The name a box goes by in a refusal, from its member name: the type prefix ("c", "c_", "C_"
// before a capital, a digit or a Japanese character; "Text", "Txt", "Cmb", "Combo", with or
// without "_", before a Japanese character) and a page suffix ("_01", "_paf") dropped:
// "c_Bイセ_01" -> "Bイセ", "cB縫合線下移動量" -> "B縫合線下移動量", "Cmb羽巾" -> "羽巾",
// "Text_幅" -> "幅"; "Text1" stays.
std::string Box_Caption(std::string_view member_name);

// The value of `text` typed into the box named `member_name`, within `range`; raises
// basic::Box_Refused otherwise.
float Box_Value(std::string_view text, std::string_view member_name, const Box_Range& range = World_Range);

// The same value as the text's Double, for a caller that scales it before it keeps it as a
// Single (a seam width in millimetres, a plotter's magnification).
double Box_Double(std::string_view text, std::string_view member_name, const Box_Range& range = World_Range);

// The refusal of a text that holds no number, for the box named `member_name`.
std::string Box_Not_A_Number(std::string_view member_name);

// The same for a box control (a text or combo box of the platform layer), the one place a
// refusal gets a box's name (Box_Refusal_Name, whose caption Box_Caption takes). A window whose
// label beside a box is not its member name's caption keeps the label in the box's Tag, and the
// refusal names the box by it (a label has no type prefix or page suffix to drop).
template <class Box>
std::string Box_Refusal_Name(const Box& box) {
    const std::string label = box.Tag();
    return label.empty() ? box.Name() : label;
}
template <class Box>
float Box_Value(const Box& box, const Box_Range& range = World_Range) {
    return Box_Value(box.Text(), Box_Refusal_Name(box), range);
}

// A number the program stored for a box (a settings entry): its value within `range`, 0 where
// the text holds none or one outside it, so that a damaged settings file restores no value a
// box would refuse.
float Stored_Value(std::string_view text, const Box_Range& range = World_Range);
