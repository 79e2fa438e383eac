// Gives each control its member name, by which the screen map names it:
//     platform::Name_Controls({{"Pu", &Pu}, {"n_info", &n_info}});
#pragma once

#include <initializer_list>
#include <string_view>

namespace platform {

class Control;

struct Named_Control {
    std::string_view name;
    Control* control;
};
void Name_Controls(std::initializer_list<Named_Control> controls);

}  // namespace platform
