// The phrase list's procedures: reading and writing the phrase file, filling the list box,
// and the text export and import through the drafting window's file dialog.
#include "render/phrases.h"

#include <algorithm>

#include "app/drafting_link.h"
#include "app/file_ui.h"
#include "app/modes.h"
#include "app/save_dialogs.h"
#include "app/tool_state.h"
#include "commands/canvas_registers.h"
#include "core/basic/basic.h"
#include "core/basic/paths.h"
#include "core/basic/shared_state.h"
#include "core/model/registers.h"
#include "platform/dialogs.h"

std::string Phrase_List[Phrase_Capacity + 1];
std::int16_t Phrase_Count;

namespace {

constexpr const char* Phrase_File_Path = "User\\TextData";
const std::string Phrase_Filter(save_dialogs::Phrases);
constexpr const char* Export_Error_Title =
    "     < System_テキスト出力でエラーが発生しました。当現象が繰り返される場合は製造元へお問い合わせ下さい。  >";

// Clears entry 0 too, although the phrases start at entry 1.
void Phrases_Reset() {
    for (auto& phrase : Phrase_List) phrase.clear();
    Phrase_Count = 0;
}
const basic::Shared_State_Reset reset_phrases{&Phrases_Reset};

std::vector<std::string> Phrases_In_Use() {
    // The clamp keeps the copy inside the array whatever Phrase_Count holds; a negative count
    // gives an empty list.
    const int count = std::clamp<int>(Phrase_Count, 0, Phrase_Capacity);
    return {Phrase_List + 1, Phrase_List + 1 + count};
}

// Needs at most Phrase_Capacity phrases, as there is no check here. Entries past the new count
// keep their old text, so readers must go by Phrase_Count.
void Phrases_Take(const std::vector<std::string>& phrases) {
    Phrase_Count = static_cast<std::int16_t>(phrases.size());
    for (std::size_t k = 0; k < phrases.size(); ++k) Phrase_List[k + 1] = phrases[k];
}

}  // namespace

bool TextData_Read() {
    // Runs first, so that what it resets cannot undo the stamp settings made below.
    Cmd_Reset();
    std::string bytes;
    const bool found = basic::Read_File(Phrase_File_Path, bytes);
    Phrases_Take(found ? Phrase_File_Parse(bytes) : std::vector<std::string>{});
    TextData_List();

    Tool_Mode = Mode_Text_Stamp;
    Click_Step = 0;
    Line_Colour = 7;
    Text_Pending = -1;
    Drafting_Link& window = Drafting();
    window.Set_Text("Text3", "");
    window.Set_Focus("Text3");
    window.Set_Text("info", " ");
    if (window.Text("Text5").empty()) window.Set_Text("Text5", "9");
    return found;
}

bool TextData_Write() {
    std::string bytes;
    // The old contents are loaded so that the bytes behind the new records survive the rewrite.
    // With 3 phrases the records take 2 + 3 * 50 = 152 bytes; in an old file of 502 bytes, offsets
    // 152 to 501 stay as they were. A shorter or absent file grows to the size of the records.
    basic::Read_File(Phrase_File_Path, bytes);
    const std::string records = Phrase_File_Bytes(Phrases_In_Use());
    if (bytes.size() < records.size()) bytes.resize(records.size());
    bytes.replace(0, records.size(), records);
    return basic::Write_File_Atomic(Phrase_File_Path, bytes);
}

void TextData_List() {
    std::vector<std::string> items;
    // Blanks are trimmed only on the copies for the list box; Phrase_List keeps its padding.
    for (const std::string& phrase : Phrases_In_Use()) items.push_back(basic::RTrim(phrase));
    Drafting().Set_List("L3", items);
}

void TextData_Export() {
    const std::string path = file_ui::Ask_File_Name(Phrase_Filter, true);
    if (path.empty()) return;
    if (basic::Write_File_Atomic(path, basic::To_CP932(Phrase_Text_Of(Phrases_In_Use())))) return;
    // The button pressed in the error box is kept in Work_Int.
    Work_Int = static_cast<std::int16_t>(
        platform::MsgBox(Msg_Text, platform::vbCancelTryContinue + platform::vbInformation, Export_Error_Title));
}

bool TextData_Import() {
    const std::string path = file_ui::Ask_File_Name(Phrase_Filter, false);
    if (path.empty()) return false;
    std::string bytes;
    if (!basic::Read_File(path, bytes)) return false;
    // Parsed into a local list first, so a file that fails to parse leaves the current phrases
    // untouched.
    std::vector<std::string> phrases;
    if (!Phrase_Text_Parse(basic::From_CP932(bytes), phrases)) return false;
    Phrases_Take(phrases);
    TextData_List();
    // The return value reports that the phrases were taken into the list, not whether this write
    // succeeded.
    TextData_Write();
    return true;
}
