// The header and footer extractor: any DXF file becomes a text of output statements, one per
// line of the file, each writing that line again (the form in which a fixed template is held).
#pragma once

#include <string>
#include <string_view>

namespace dxf {

// The statement text of a DXF file's bytes: per line (ended by CR LF, LF or CR; a last line
// without an end counts) "Print #intFileNum," and the line without its leading and trailing
// blanks between double quotes, ended by CR LF. The bytes pass through unconverted.
std::string Statement_Text(std::string_view dxf_bytes);

// The whole extractor: two prompts, the open dialog, the file read, the save dialog, the text
// written. A cancelled dialog ends it; a file that cannot be read or written is told in a message
// box and nothing is written. Writes Msg_Text.
void Extract_Statements();

inline constexpr const char* Read_Prompt = "     < DXFファイルを読み込んで下さい >";
inline constexpr const char* Save_Prompt = "     < TXT形式で保存します >";
inline constexpr const char* Not_Read_Text = "ファイルを読み込めませんでした。";
inline constexpr const char* Text_Not_Written_Text = "ファイルを書き込めませんでした。";

}  // namespace dxf
