// The drafting window as the shell routines see it: their writes to the guidance box, the
// entry boxes, the drawn menus and the panels, reached by control name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/drafting_link.h"

class Form2;

namespace platform {
class Control;
}

class Form2_Link final : public Drafting_Link {
public:
    explicit Form2_Link(class Form2& form) : form_(form) {}

    std::string Text(std::string_view control) override;
    void Set_Text(std::string_view control, std::string_view text) override;
    void Set_BackColor(std::string_view control, Rgb colour) override;
    void Set_ForeColor(std::string_view control, Rgb colour) override;
    void Set_Visible(std::string_view control, bool visible) override;
    void Set_Left(std::string_view control, double left) override;
    void Set_Focus(std::string_view control) override;
    void Print(std::string_view control, float x, float y, std::string_view text) override;
    void Clear(std::string_view control) override;
    void Set_List(std::string_view control, const std::vector<std::string>& items) override;
    void Botton_2() override;
    void Menu_Panel_Top() override;
    void Menus_Hide() override;

private:
    platform::Control& Named(std::string_view control) const;
    class Form2& form_;
};
