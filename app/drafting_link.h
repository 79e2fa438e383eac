// The few controls of the drafting window that the shell routines (guidance box, entry
// boxes, main-menu rows, panels) write, reached by control name through one small link.
// Until a window is attached, a headless stand-in keeps what was written, so the routines
// run, and can be checked, without any window.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// An RGB colour as the window toolkit takes it.
struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

class Drafting_Link {
public:
    virtual ~Drafting_Link() = default;
    virtual std::string Text(std::string_view control) = 0;
    virtual void Set_Text(std::string_view control, std::string_view text) = 0;
    virtual void Set_BackColor(std::string_view control, Rgb colour) = 0;
    virtual void Set_ForeColor(std::string_view control, Rgb colour) = 0;
    virtual void Set_Visible(std::string_view control, bool visible) = 0;
    virtual void Set_Left(std::string_view control, double left) = 0;
    // Puts the keyboard focus into the control.
    virtual void Set_Focus(std::string_view control) = 0;
    // Prints a text at (x, y) in the picture box's own scale, without clearing it.
    virtual void Print(std::string_view control, float x, float y, std::string_view text) = 0;
    // Clears the picture box to its background (Cls).
    virtual void Clear(std::string_view control) = 0;
    // Empties the list box and fills it with `items`, in order.
    virtual void Set_List(std::string_view control, const std::vector<std::string>& items) = 0;
    // The window's right-click finisher Form2.Botton_2.
    virtual void Botton_2() = 0;
    // Lays out the text panel Form2.Frm_text (Menu_Panel_Top).
    virtual void Menu_Panel_Top() = 0;
    // Puts the drawn menus (the main menu, its submenus and the batch menu) out of sight
    // (Menu_Panels_Hide).
    virtual void Menus_Hide() = 0;
};

// The headless stand-in: records every write.
class Recorded_Drafting_Link final : public Drafting_Link {
public:
    struct Printed {
        std::string control;
        float x, y;
        std::string text;
    };
    std::map<std::string, std::string, std::less<>> texts;
    std::map<std::string, Rgb, std::less<>> back_colours;
    std::map<std::string, Rgb, std::less<>> fore_colours;
    std::map<std::string, bool, std::less<>> visible;
    std::map<std::string, double, std::less<>> left;
    std::vector<Printed> printed;
    std::map<std::string, std::vector<std::string>, std::less<>> lists;
    std::string focused;  // the control that last received the focus
    std::vector<std::string> cleared;  // the picture boxes cleared, in order
    int botton_2_calls = 0;
    int menu_panel_top_calls = 0;
    int menus_hide_calls = 0;

    std::string Text(std::string_view control) override;
    void Set_Text(std::string_view control, std::string_view text) override;
    void Set_BackColor(std::string_view control, Rgb colour) override;
    void Set_ForeColor(std::string_view control, Rgb colour) override;
    void Set_Visible(std::string_view control, bool shown) override;
    void Set_Left(std::string_view control, double value) override;
    void Set_Focus(std::string_view control) override;
    void Print(std::string_view control, float x, float y, std::string_view text) override;
    void Clear(std::string_view control) override;
    void Set_List(std::string_view control, const std::vector<std::string>& items) override;
    void Botton_2() override;
    void Menu_Panel_Top() override;
    void Menus_Hide() override;
};

// The link in use: the attached window, or the headless stand-in.
Drafting_Link& Drafting();
// Attaches a window (nullptr returns to a fresh headless stand-in).
void Set_Drafting_Link(Drafting_Link* link);
// The headless stand-in (what was written while no window was attached).
Recorded_Drafting_Link& Headless_Drafting();
