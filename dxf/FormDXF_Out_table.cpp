/*
 * Supplies the export dialog's layout, captions and picture files as lists that pair a control's
 * address with its values, for the form to walk and apply. The addresses belong to the window
 * passed in, so a list must not be used after that window is gone.
 */
#include "dxf/FormDXF_Out_table.h"

#include "dxf/FormDXF_Out.h"
#include "dxf/FormDXF_Out_pictures.h"

namespace dxf_window {

// Image2 starts at 4680, just past the narrow width of 4660, and ends at 7605, inside the wide
// 7965.
std::vector<Place> Outer_Places(class FormDXF_Out& w) {
    return {
        {&w.Frm1, 240, 200, 4095, 2450},   {&w.Frm2, 240, 2800, 4095, 1100},
        {&w.Frm3, 240, 3960, 4095, 1400},  {&w.Image2, 4680, 240, 2925, 4155},
        {&w.Image3, 1760, 5500, 600, 300}, {&w.Image1, 2500, 5500, 600, 300},
    };
}

// Positions count from the enclosing frame: Op曲線1 at 360, 240 in Frm2 lies at 600, 3040 in the
// dialog.
std::vector<Place> Inner_Places(class FormDXF_Out& w) {
    return {
        {&w.Command5, 240, 240, 3495, 615},     {&w.Command2, 240, 960, 1695, 495},
        {&w.Command1, 2160, 960, 1575, 495},    {&w.Command3, 240, 1560, 1695, 735},
        {&w.Command4, 2160, 1560, 1575, 735},   {&w.Op曲線1, 360, 240, 3495, 255},
        {&w.Op曲線2, 360, 720, 3495, 255},      {&w.Opテキスト1, 360, 240, 3375, 255},
        {&w.Opテキスト2, 360, 600, 3615, 255},  {&w.Opテキスト3, 360, 960, 2655, 255},
    };
}

std::vector<Caption_Of<platform::CommandButton>> Button_Captions(class FormDXF_Out& w) {
    return {
        {&w.Command5, "　　ヘッダーとフッターを取り出す　　（dxfを読み込みテキストを出力）"},
        {&w.Command2, "CS5用"},
        {&w.Command1, "CS用のDXF"},
        {&w.Command3, "Orvaneさんのイラレヘッダーを使用"},
        {&w.Command4, "Orvaneさんのイラレヘッダーとフッターを使用"},
    };
}

std::vector<Caption_Of<platform::OptionButton>> Option_Captions(class FormDXF_Out& w) {
    return {
        {&w.Op曲線1, "曲線を短い線分として出力"},
        {&w.Op曲線2, "曲線をスプラインとして出力"},
        {&w.Opテキスト1, "文字を線データとして出力"},
        {&w.Opテキスト2, "文字をTEXTとして出力"},
        {&w.Opテキスト3, "文字は出力しない"},
    };
}

std::vector<Picture_File> Pictures(class FormDXF_Out& w) {
    return {{&w.Image3, Save_Picture.file}, {&w.Image1, Help_Book_Picture.file}, {&w.Image2, Help_Sheet_Picture.file}};
}

}  // namespace dxf_window
