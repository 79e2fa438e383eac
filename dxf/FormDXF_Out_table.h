// Design of the DXF export dialog FormDXF_Out: its size, the places of its controls (twips;
// buttons and options inside their frames), their captions and its pictures.
#pragma once

#include <string_view>
#include <vector>

#include "platform/platform.h"

class FormDXF_Out;

namespace dxf_window {

constexpr std::string_view Caption = "DXF保存";
constexpr float Width = 4660, Height = 6400;
constexpr float Wide_Width = 7965;          // the width that uncovers the help picture
constexpr float Wide_Threshold = 5000;      // from this width on the help button narrows again

struct Place {
    platform::Control* control;
    float left, top, width, height;
};
// The frames and the pictures, placed by every activation.
std::vector<Place> Outer_Places(class FormDXF_Out& window);
// The buttons and options inside the frames, placed once.
std::vector<Place> Inner_Places(class FormDXF_Out& window);

template <class Control>
struct Caption_Of {
    Control* control;
    std::string_view caption;
};
std::vector<Caption_Of<platform::CommandButton>> Button_Captions(class FormDXF_Out& window);
std::vector<Caption_Of<platform::OptionButton>> Option_Captions(class FormDXF_Out& window);

struct Picture_File {
    platform::Image* image;
    std::string_view file;   // program path of the picture the build draws
};
std::vector<Picture_File> Pictures(class FormDXF_Out& window);

}  // namespace dxf_window
