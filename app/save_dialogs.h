// The program's file dialogs: every save dialog, in which the user names a file the program
// writes, and every open dialog, in which the user chooses a file the program reads, with the
// filter it shows. Each of them takes its filter from here, so these lists are the whole of
// them; the platform's save dialog adds the chosen filter's suffix to a name without one and
// asks before it replaces an existing file.
#pragma once

#include <string_view>

namespace save_dialogs {

inline constexpr std::string_view Drawing_First = "Drimosa(*.tca)|*.tca|仕様書(*.jcc)|*.jcc";  // 保存, Ctrl+S
inline constexpr std::string_view Sheet_First = "仕様書(*.jcc)|*.jcc|Drimosa(*.tca)|*.tca";    // the same for a sheet
inline constexpr std::string_view Dxf = "DXF (*.DXF)|*.dxf";                 // every DXF export
inline constexpr std::string_view Net_Text = "TXT (*.TXT)|*.txt";            // the text exchange file
inline constexpr std::string_view Phrases = "TXT (*.TXT)|*.txt";             // the stamp phrases
inline constexpr std::string_view Statements = "TXT (*.txt)|*.txt";          // statements taken from a DXF
inline constexpr std::string_view Sleeve_Templates = "TXT (*.txt)|*.txt";    // the sleeve templates
inline constexpr std::string_view Grading = "グレーディング (*.TXT)|*.txt";  // the grading table

struct Entry {
    std::string_view road;    // where the dialog is shown
    std::string_view filter;
};

inline constexpr Entry All[] = {
    {"File_Save (図面)", Drawing_First},
    {"File_Save (仕様書)", Sheet_First},
    {"dxf::Export", Dxf},
    {"FormDXF_Out::R12_DXF", Dxf},
    {"FormDXF_Out::JW_DXF", Dxf},
    {"FormDXF_Out::AutoCad2000_DXF", Dxf},
    {"Net_Save_Text", Net_Text},
    {"TextData_Export", Phrases},
    {"dxf::Extract_Statements", Statements},
    {"Form袖::Com_Export_Click", Sleeve_Templates},
    {"FormGR::保存", Grading},
};

// The open dialogs' own filters; the others show the filter of their save dialog.
inline constexpr std::string_view Drawing_Open = "Drimosa(*.tca)|*.tca|仕様書(*.jcc)|*.jcc|JPEG & BMP|*.jpg;*.bmp";  // 開くⅠ
inline constexpr std::string_view Drawing_Import = "Drimosa (*.tca)|*.tca";  // another drawing into layer 2
inline constexpr std::string_view Dxf_Open = "DXF (*.dxf)|*.dxf";            // DXF開く, the statements' source
inline constexpr std::string_view Picture = "画像(*.jpg)|*.jpg";            // the library's registration picture

inline constexpr Entry Open_All[] = {
    {"File_Open_Dialog", Drawing_Open},
    {"Import_Other_Drawing", Drawing_Import},
    {"DXF_Import", Dxf_Open},
    {"dxf::Extract_Statements", Dxf_Open},
    {"Net_Open_Text", Net_Text},
    {"TextData_Import", Phrases},
    {"Form袖::Com_InPort_Click", Sleeve_Templates},
    {"FormGR::開く", Grading},
    {"Form1::Picture_Dialog", Picture},
};

}  // namespace save_dialogs
