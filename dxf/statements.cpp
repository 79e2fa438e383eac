#include "dxf/statements.h"

#include "app/file_ui.h"
#include "app/save_dialogs.h"
#include "core/basic/basic.h"
#include "core/basic/paths.h"
#include "core/model/registers.h"
#include "platform/dialogs.h"

namespace dxf {
namespace {

// Blanks are plain spaces; a space byte is never the second byte of a double-byte character.
std::string_view Trim_Blanks(std::string_view line) {
    const auto first = line.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return line.substr(first, line.find_last_not_of(' ') - first + 1);
}

// The prompt in Msg_Text, in a box whose answer does not matter.
void Prompt(const char* text) {
    Msg_Text = text;
    platform::MsgBox(Msg_Text, platform::vbCancelTryContinue, "");
}

}  // namespace

std::string Statement_Text(std::string_view dxf_bytes) {
    std::string text;
    for (const std::string& line : basic::Text_Lines(dxf_bytes)) {
        text += "Print #intFileNum,\"";
        text += Trim_Blanks(line);
        text += "\"\r\n";
    }
    return text;
}

void Extract_Statements() {
    Prompt(Read_Prompt);
    const std::string from = file_ui::Ask_File_Name(std::string(save_dialogs::Dxf_Open), false);
    if (from.empty()) return;
    std::string bytes;
    if (!basic::Read_File(from, bytes)) {
        platform::MsgBox(std::string(Not_Read_Text) + "\r\n" + from, platform::vbExclamation, "");
        return;
    }
    Prompt(Save_Prompt);
    const std::string to = file_ui::Ask_File_Name(std::string(save_dialogs::Statements), true);
    if (to.empty()) return;
    if (!basic::Write_File_Atomic(to, Statement_Text(bytes)))
        platform::MsgBox(std::string(Text_Not_Written_Text) + "\r\n" + to, platform::vbExclamation, "");
}

}  // namespace dxf
