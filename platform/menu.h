// Menus: a window's menu bar entries and their items, also shown as popup menus.
//     platform::Menu Subシステム{this};                 // a top-level menu of the window
//     platform::Menu Sub設定{&Subシステム};              // an item of it
//     Sub設定.Click.Connect(this, &Form2::Sub設定_Click);
//     Sub設定.Shortcut("Ctrl+S");                        // F1 .. F12, Ctrl+letter
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/event.h"

class QAction;
class QMenu;

namespace platform {

class Form;

class Menu {
public:
    explicit Menu(Form* form);
    explicit Menu(Menu* parent);
    ~Menu();
    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;

    // "-" makes a separator; "&" marks the access key.
    std::string Caption() const;
    void Caption(std::string_view value);
    bool Checked() const;
    void Checked(bool value);
    bool Enabled() const;
    void Enabled(bool value);
    bool Visible() const;
    void Visible(bool value);
    int Index() const;
    // The entry's shortcut key ("F1", "Ctrl+Z"; "" none). While the window is active the key
    // chooses the entry (raises Click) wherever the focus is: it wins over a focused text
    // box's own editing keys, as the original toolkit's menus do. A hidden or disabled entry
    // leaves the key to the focused control.
    std::string Shortcut() const;
    void Shortcut(std::string_view keys);

    Event<> Click;

    // The layer's own.
    void Set_Index(int index);
    QAction* Action() const;
    QMenu* Submenu();
    Form& Owner_Form() const;
    // The items below this menu, in order.
    const std::vector<Menu*>& Items() const;
    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

// Shows the menu's items as a popup at the mouse cursor, offset by (dx, dy) pixels, and
// returns after the user chose (its Click is raised) or dismissed it.
void PopupMenu(Menu& menu, int dx = 0, int dy = 0);

}  // namespace platform
