// The control table of the automatic tool panel's pages (Form袖_table.cpp).
#pragma once

#include <string>
#include <vector>

#include "generators/autopanel/Form袖.h"

// One control of the button-hole, waistband or flare page: its caption (labels, check and
// option boxes, frames), load text (combo and text boxes; null for none), background and text
// colours (-1 keeps the kind's own), font size and place in twips inside its frame.
struct Panel_Control {
    platform::Control* control;
    const char* caption;
    const char* load_text;
    long back, fore;
    float font_size;
    float left, top, width, height;
};
std::vector<Panel_Control> Panel_Controls(class Form袖& f);

// The value list of a combo box; the panel's loading fills them in this order.
struct Panel_List {
    platform::ComboBox* box;
    std::vector<std::string> entries;
};
std::vector<Panel_List> Panel_Lists(class Form袖& f);

// A control of the slot menu, placed in cell units: an option button or a button.
struct Slot_Menu_Control {
    platform::OptionButton Form袖::*option;
    platform::CommandButton Form袖::*button;
    const char* caption;
    float left, top, width, height;
};
const std::vector<Slot_Menu_Control>& Slot_Menu_Controls();
