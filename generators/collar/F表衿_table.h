// The value lists the collar drafting window loads into its parameter boxes, in load order,
// with the text each box shows at load.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The frill frame's picture, drawn by the build (tools/panel_pictures): the frill with its edges
// named and the names of the frame's boxes; its size in pixels.
inline constexpr std::string_view Frill_Picture = "temp\\frill_help.bmp";
constexpr int Frill_Picture_Width = 5600 / 15, Frill_Picture_Height = 6200 / 15;

struct Collar_List {
    const char* box;                 // the combo box's name
    std::vector<std::string> items;  // in list order
    const char* load_text;           // the text shown at load, not necessarily an item
};

// The twenty lists, in the order the window's loading fills them.
const std::vector<Collar_List>& Collar_Lists();

class F表衿;
namespace platform {
class ComboBox;
}

// Names, captions and the design-time places of the window's controls.
void Collar_Design(class F表衿& form);
// The layout every activation sets: the four mode frames parked, the controls inside placed.
void Collar_Layout(class F表衿& form);
// The combo box of that name, or nullptr.
platform::ComboBox* Collar_Combo(class F表衿& form, std::string_view name);
