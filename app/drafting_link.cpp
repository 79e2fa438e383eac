#include "app/drafting_link.h"

#include "core/basic/shared_state.h"

namespace {

// Built on first call, so it is ready even when another file's static initialiser asks for it.
Recorded_Drafting_Link& Stand_In() {
    static Recorded_Drafting_Link stand_in;
    return stand_in;
}

// Not owned: nothing here deletes it, so the window must detach with nullptr before it is
// destroyed.
Drafting_Link* attached = nullptr;

// The attached window stays attached (it is wiring, not state); what the stand-in recorded
// is forgotten.
void Reset_Link() { Stand_In() = Recorded_Drafting_Link{}; }

const basic::Shared_State_Reset link_reset{&Reset_Link};

}  // namespace

std::string Recorded_Drafting_Link::Text(std::string_view control) {
    // Looking up with find leaves the map unchanged: a control never written reads as an empty
    // text and gains no entry.
    auto found = texts.find(control);
    return found == texts.end() ? std::string() : found->second;
}

void Recorded_Drafting_Link::Set_Text(std::string_view control, std::string_view text) {
    texts.insert_or_assign(std::string(control), std::string(text));
}

void Recorded_Drafting_Link::Set_BackColor(std::string_view control, Rgb colour) {
    back_colours.insert_or_assign(std::string(control), colour);
}

void Recorded_Drafting_Link::Set_ForeColor(std::string_view control, Rgb colour) {
    fore_colours.insert_or_assign(std::string(control), colour);
}

void Recorded_Drafting_Link::Set_Visible(std::string_view control, bool shown) {
    visible.insert_or_assign(std::string(control), shown);
}

void Recorded_Drafting_Link::Set_Left(std::string_view control, double value) {
    left.insert_or_assign(std::string(control), value);
}

void Recorded_Drafting_Link::Print(std::string_view control, float x, float y,
                                   std::string_view text) {
    printed.push_back({std::string(control), x, y, std::string(text)});
}

// Only the name is noted: earlier entries in printed stay, and the two lists do not show which
// came first.
void Recorded_Drafting_Link::Clear(std::string_view control) { cleared.emplace_back(control); }

void Recorded_Drafting_Link::Set_List(std::string_view control, const std::vector<std::string>& items) {
    lists.insert_or_assign(std::string(control), items);
}

void Recorded_Drafting_Link::Set_Focus(std::string_view control) { focused = control; }

void Recorded_Drafting_Link::Botton_2() { ++botton_2_calls; }

void Recorded_Drafting_Link::Menu_Panel_Top() { ++menu_panel_top_calls; }

void Recorded_Drafting_Link::Menus_Hide() { ++menus_hide_calls; }

// Chosen anew at each call, so a reference kept across Set_Drafting_Link may still point at the
// former target.
Drafting_Link& Drafting() { return attached ? *attached : Stand_In(); }

void Set_Drafting_Link(Drafting_Link* link) {
    attached = link;
    if (!link) Stand_In() = Recorded_Drafting_Link{};
}

Recorded_Drafting_Link& Headless_Drafting() { return Stand_In(); }
