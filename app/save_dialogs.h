// The program's save dialogs: every dialog in which the user names a file the program writes,
// with the filter it shows. Each of them takes its filter from here, so this list is the whole
// of them; the platform's save dialog adds the chosen filter's suffix to a name without one and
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

}  // namespace save_dialogs
