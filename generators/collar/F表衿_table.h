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

// The window's other pictures, drawn by the build beside the frill's: the top-collar
// parameters with their help page, the tailored collar, the facing, and the faces of the image
// buttons (view buttons, run and help buttons). Each is drawn at the size in pixels that the
// window's layout gives its image.
struct Collar_Picture {
    std::string_view control;  // the image's name
    std::string_view file;     // in the program folder
    int width, height;         // pixels
};
inline constexpr Collar_Picture Collar_Pictures[] = {
    {"Img1", "temp\\collar_top.bmp", 4500 / 15, 7500 / 15},
    {"Img2", "temp\\collar_top_help.bmp", 5700 / 15, 7500 / 15},
    {"Imgテーラー衿", "temp\\collar_tailored.bmp", 5700 / 15, 9300 / 15},
    {"Img見返し", "temp\\collar_facing.bmp", 4900 / 15, 8400 / 15},
    {"Img移動", "temp\\collar_pan.bmp", 600 / 15, 330 / 15},
    {"Img初期", "temp\\collar_fit.bmp", 600 / 15, 330 / 15},
    {"Img拡大", "temp\\collar_zoom.bmp", 600 / 15, 330 / 15},
    {"Img実行1", "temp\\collar_run.bmp", 600 / 15, 300 / 15},
    {"Img実行2", "temp\\collar_run.bmp", 600 / 15, 300 / 15},
    {"Img見返し実行", "temp\\collar_run.bmp", 600 / 15, 300 / 15},
    {"Img_Help1", "temp\\collar_help.bmp", 600 / 15, 300 / 15},
    {"Img_Help戻る", "temp\\collar_back.bmp", 600 / 15, 300 / 15},
    {"img脇かぶり分調整_L", "temp\\collar_left.bmp", 300 / 15, 300 / 15},
    {"img脇かぶり分調整_R", "temp\\collar_right.bmp", 300 / 15, 300 / 15},
    {"Img前みつカーブ調整_L", "temp\\collar_left.bmp", 300 / 15, 300 / 15},
    {"Img前みつカーブ調整_R", "temp\\collar_right.bmp", 300 / 15, 300 / 15},
    {"Imgラペル調整_上L", "temp\\collar_left.bmp", 300 / 15, 300 / 15},
    {"Imgラペル調整_上R", "temp\\collar_right.bmp", 300 / 15, 300 / 15},
    {"Imgラペル調整_下L", "temp\\collar_left.bmp", 300 / 15, 300 / 15},
    {"Imgラペル調整_下R", "temp\\collar_right.bmp", 300 / 15, 300 / 15},
    {"Img衿上カーブ調整_L", "temp\\collar_left.bmp", 300 / 15, 300 / 15},
    {"Img衿上カーブ調整_R", "temp\\collar_right.bmp", 300 / 15, 300 / 15},
    {"Img衿先カーブ調整_L", "temp\\collar_left.bmp", 300 / 15, 300 / 15},
    {"Img衿先カーブ調整_R", "temp\\collar_right.bmp", 300 / 15, 300 / 15},
    {"Imgノッチ角度_下", "temp\\collar_down.bmp", 300 / 15, 300 / 15},
    {"Imgノッチ角度_上", "temp\\collar_up.bmp", 300 / 15, 300 / 15},
};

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
class Image;
}

// Names, captions and the design-time places of the window's controls.
void Collar_Design(class F表衿& form);
// The layout every activation sets: the four mode frames parked, the controls inside placed.
void Collar_Layout(class F表衿& form);
// The image of that name among Collar_Pictures, or nullptr.
platform::Image* Collar_Image(class F表衿& form, std::string_view name);
// The combo box of that name, or nullptr.
platform::ComboBox* Collar_Combo(class F表衿& form, std::string_view name);
