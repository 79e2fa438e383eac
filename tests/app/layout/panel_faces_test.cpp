// The panels the drafting window's toolbar and pads open, each opened by a press on its cell as a
// user opens it on each common screen: no shown control lies over the middle of another one
// without covering it whole (a panel may hide what lies under it, but never half a button with
// its middle under the panel, where a click meant for the button lands on the panel), and every
// shown control lies whole inside the screen.
#include <gtest/gtest.h>

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/layout/layout_fixture.h"
#include "app/layout_table.h"
#include "app/run_state.h"
#include "platform/dialogs.h"
#include "platform/seen.h"
#include "platform/simulate.h"
#include "support/window_face.h"

namespace {

// The screens a user meets most, in the two layouts.
const Screen_Case Common_Screens[] = {
    {"w1366x768", 1366, 768},
    {"w1280x1024", 1280, 1024},
    {"w1920x1080", 1920, 1080},
};

// The toolbar and the pads of the panel column whose cells open panels: the toolbar, the tool
// pad (image stores, size table, archives, history) in the layout's own copy, and the strip pad.
const std::string_view Pads[] = {"Pic7", "Pic1", "Pic1_2", "Pic18", "Pic18_2"};

// Pictures laid under other controls on purpose: the drawing canvas, over which the panels open.
const std::string_view Backgrounds[] = {"pic9"};

using window_face::Describe;

bool Holds(const platform::Pixel_Rect& outer, const platform::Pixel_Rect& inner) {
    return outer.left <= inner.left && outer.top <= inner.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// True when `inner` lies in the container `outer` (a frame or picture box holding it).
bool Inside(platform::Control& inner, const platform::Control& outer) {
    for (auto* c = dynamic_cast<platform::Control*>(&inner.Container_Of()); c;
         c = dynamic_cast<platform::Control*>(&c->Container_Of()))
        if (c == &outer) return true;
    return false;
}

// A grid of the layout tables by its control's name: columns and rows.
const layout::Grid* Grid_Of(std::string_view name) {
    const layout::Screen_Layout& l = Small_Screen() ? layout::Small_Layout : layout::Large_Layout;
    for (std::span<const layout::Grid> grids : {layout::Common_Grids, l.grids})
        for (const layout::Grid& g : grids)
            if (g.control == name) return &g;
    return nullptr;
}

// Every fault of the face as now shown, one line each.
std::vector<std::string> Faults(class Form2& form, const Screen_Case& screen) {
    std::vector<std::string> faults;
    const std::vector<platform::Control*> controls = platform::Window_Controls(form.info);
    auto background = [](const platform::Control* c) {
        for (std::string_view b : Backgrounds)
            if (c->Name() == b) return true;
        return false;
    };
    for (platform::Control* back : controls) {
        const platform::Pixel_Rect seen = platform::Seen_Rect(*back);
        if (seen.Empty() || background(back)) continue;   // hidden, parked out of sight, or the canvas
        // What lies over it: a control in front of it that holds it whole hides it (a panel over
        // it: out of use until the panel closes); one of its own frame that it holds whole
        // stands on it.
        std::vector<const platform::Control*> fronts;
        const platform::Container& back_in = back->Container_Of();
        bool hidden = false, holds_one = false;
        for (platform::Control* front : controls) {
            if (front == back || Inside(*front, *back) || !platform::Drawn_Over(*front, *back)) continue;
            const platform::Pixel_Rect over = platform::Seen_Rect(*front);
            if (over.Empty()) continue;
            hidden = hidden || Holds(over, seen);
            holds_one = holds_one || (&front->Container_Of() == &back_in && Holds(seen, over));
            fronts.push_back(front);
        }
        if (hidden) continue;
        const platform::Pixel_Rect whole = platform::Screen_Rect(*back);
        // A frame may reach past the screen's edge where nothing of it is used (the panel
        // column's lower end); what it holds is checked control by control. The guidance line
        // runs on past the window's right edge; its text starts at the left.
        const bool frame = dynamic_cast<const platform::Frame*>(back) != nullptr;
        if (!frame && back->Name() != "info" &&
            !(whole.left >= 0 && whole.top >= 0 && whole.right <= screen.width && whole.bottom <= screen.height))
            faults.push_back(back->Name() + " " + Describe(whole) + " is off the screen");
        // A frame's controls, and those standing on a backdrop (the boxes on the size table's
        // picture, the check boxes in their drawn rectangle), are checked for themselves.
        if (frame || holds_one) continue;
        const int middle_x = (seen.left + seen.right) / 2, middle_y = (seen.top + seen.bottom) / 2;
        for (const platform::Control* front : fronts) {
            const platform::Pixel_Rect over = platform::Seen_Rect(*front);
            if (over.left <= middle_x && middle_x < over.right && over.top <= middle_y && middle_y < over.bottom)
                faults.push_back(front->Name() + " " + Describe(over) + " covers the middle of " + back->Name() + " " +
                                 Describe(seen));
        }
    }
    return faults;
}

using Panel_Faces = Layout_Fixture;

TEST_F(Panel_Faces, EveryPanelOfTheToolbarAndPadsIsWholeAndInReach) {
    for (const Screen_Case& screen : Common_Screens) {
        SCOPED_TRACE(screen.name);
        // Each fault once, with the first cell that shows it.
        std::map<std::string, std::string> found;
        for (std::string_view pad_name : Pads) {
            Lay_Out(screen.width, screen.height);
            const layout::Grid* grid = Grid_Of(pad_name);
            platform::Control* shown = Form2().Control_Named(pad_name);
            const bool in_use = grid && shown && !platform::Seen_Rect(*shown).Empty();
            platform::Forms::Unload_All();
            basic::Reset_Shared_State();
            if (!in_use) continue;
            for (int row = 0; row < grid->rows; ++row)
                for (int column = 0; column < grid->columns; ++column) {
                    const std::string cell =
                        std::string(pad_name) + " cell " + std::to_string(column + 1 + row * static_cast<int>(grid->columns));
                    class Form2& form = Lay_Out(screen.width, screen.height);
                    Menu_Kind = 1;
                    form.Menu_main();
                    auto& pad = dynamic_cast<platform::PictureBox&>(*form.Control_Named(pad_name));
                    const int x = static_cast<int>(pad.X_To_Pixels(column + 0.5f));
                    const int y = static_cast<int>(pad.Y_To_Pixels(row + 0.5f));
                    try {
                        platform::Simulate::Mouse_Down(pad, x, y);
                        platform::Simulate::Mouse_Up(pad, x, y);
                    } catch (const platform::Unscripted_Dialog&) {
                        // A question or refusal in a message box of its own: no panel opens.
                    }
                    for (const std::string& fault : Faults(form, screen)) found.emplace(fault, cell);
                    platform::Forms::Unload_All();
                    platform::Dialog_Script::Clear();
                    basic::Reset_Shared_State();
                }
        }
        for (const auto& [fault, cell] : found) ADD_FAILURE() << fault << " (first after " << cell << ")";
    }
}

}  // namespace
