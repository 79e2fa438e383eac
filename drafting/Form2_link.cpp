/*
 * Turns calls that name a control by text into calls on the drafting window's own controls. Calls
 * that take a name first go through one lookup, which throws on an unknown name, so the code after
 * it works on a control that exists. Operations that suit only some kinds of control then test the
 * kind with a pointer cast and throw invalid_argument on a mismatch, before anything is changed.
 * The last three calls take no name and pass straight on.
 */
#include "drafting/Form2_link.h"

#include <stdexcept>
#include <string>

#include "drafting/Form2.h"
#include "drafting/layout.h"

namespace {

long To_Colour(Rgb c) { return platform::RGB(c.r, c.g, c.b); }

}  // namespace

platform::Control& Form2_Link::Named(std::string_view control) const {
    platform::Control* c = form_.Control_Named(control);
    if (!c) throw std::out_of_range("Form2 has no control " + std::string(control));
    return *c;
}

std::string Form2_Link::Text(std::string_view control) {
    platform::Control& c = Named(control);
    if (auto* box = dynamic_cast<platform::TextBox*>(&c)) return box->Text();
    if (auto* combo = dynamic_cast<platform::ComboBox*>(&c)) return combo->Text();
    if (auto* list = dynamic_cast<platform::ListBox*>(&c)) return list->Text();
    if (auto* label = dynamic_cast<platform::Label*>(&c)) return label->Caption();
    throw std::invalid_argument(std::string(control) + " holds no text");
}

// Accepts fewer kinds than Text: a list box can be read there but throws here. Each return ends
// the chain at the first kind that matches.
void Form2_Link::Set_Text(std::string_view control, std::string_view text) {
    platform::Control& c = Named(control);
    if (auto* box = dynamic_cast<platform::TextBox*>(&c)) return box->Text(text);
    if (auto* combo = dynamic_cast<platform::ComboBox*>(&c)) return combo->Text(text);
    if (auto* label = dynamic_cast<platform::Label*>(&c)) return label->Caption(text);
    throw std::invalid_argument(std::string(control) + " holds no text");
}

void Form2_Link::Set_BackColor(std::string_view control, Rgb colour) {
    Named(control).BackColor(To_Colour(colour));
}

void Form2_Link::Set_ForeColor(std::string_view control, Rgb colour) {
    Named(control).ForeColor(To_Colour(colour));
}

void Form2_Link::Set_Visible(std::string_view control, bool visible) {
    Named(control).Visible(visible);
}

void Form2_Link::Set_Left(std::string_view control, double left) {
    Named(control).Left(static_cast<float>(left));
}

void Form2_Link::Print(std::string_view control, float x, float y, std::string_view text) {
    auto* box = dynamic_cast<platform::PictureBox*>(&Named(control));
    if (!box) throw std::invalid_argument(std::string(control) + " is not a picture box");
    // The position is set first because Print starts writing at the box's current point.
    box->CurrentX(x);
    box->CurrentY(y);
    box->Print(text);
}

void Form2_Link::Clear(std::string_view control) {
    auto* box = dynamic_cast<platform::PictureBox*>(&Named(control));
    if (!box) throw std::invalid_argument(std::string(control) + " is not a picture box");
    box->Cls();
}

void Form2_Link::Set_List(std::string_view control, const std::vector<std::string>& items) {
    auto* list = dynamic_cast<platform::ListBox*>(&Named(control));
    if (!list) throw std::invalid_argument(std::string(control) + " is not a list box");
    // Emptied first, so the items replace the old list; an empty vector leaves it blank.
    list->Clear();
    for (const std::string& item : items) list->AddItem(item);
}

void Form2_Link::Set_Focus(std::string_view control) { Named(control).SetFocus(); }

void Form2_Link::Botton_2() { form_.Botton_2(); }

// The leading :: is needed: without it the name would find this method and call itself without
// end.
void Form2_Link::Menu_Panel_Top() { ::Menu_Panel_Top(); }

void Form2_Link::Menus_Hide() { ::Menu_Panels_Hide(); }
