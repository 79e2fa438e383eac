// The pictures of the DXF export dialog, drawn by the build into the program folder
// (tools/dxf_pictures), each at the size of its control on a 96-dpi screen (pixels = twips / 15).
#pragma once

namespace dxf_window {

struct Picture_Design {
    const char* file;   // program path
    int width, height;  // pixels
};

constexpr Picture_Design Save_Picture{"temp\\dxf_save.bmp", 40, 20};        // reads 実行
constexpr Picture_Design Help_Book_Picture{"temp\\dxf_help_book.bmp", 40, 20};
constexpr Picture_Design Help_Sheet_Picture{"temp\\dxf_help.bmp", 195, 277};

}  // namespace dxf_window
