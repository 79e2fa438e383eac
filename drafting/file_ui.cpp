// The drafting window's dialogs, boxes and labels as the drawing-file procedures use them.
#include "app/file_ui.h"

#include <filesystem>

#include "app/drafting_link.h"
#include "app/run_state.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "platform/dialogs.h"
#include "platform/picture.h"
#include "render/sheet.h"

namespace {
// The program's file dialogs that propose no folder of their own open in the drawing's folder
// (the program folder when the drawing has no file), never where the toolkit last left one.
const bool dialog_folder_set = [] {
    platform::File_Dialog_Folder([] {
        const std::filesystem::path file(Cur_File);
        return file.is_absolute() ? file.parent_path().string() : std::string();
    });
    return true;
}();
}  // namespace

namespace file_ui {
class Form2* Drafting_Window() {
    return platform::Forms::Loaded<class Form2>() ? &Form2() : nullptr;
}

platform::CommonDialog& CommonDialog1() {
    static platform::CommonDialog held;
    class Form2* form = Drafting_Window();
    return form != nullptr ? form->CommonDialog1 : held;
}

platform::CommonDialog& CommonDialog2() {
    static platform::CommonDialog held;
    class Form2* form = Drafting_Window();
    return form != nullptr ? form->CommonDialog2 : held;
}

std::string Ask_File_Name(const std::string& filter, bool save) {
    platform::CommonDialog& dialog = CommonDialog1();
    dialog.Filter(filter);
    dialog.Flags(platform::cdlOFNHideReadOnly);
    if (!(save ? dialog.ShowSave() : dialog.ShowOpen())) return {};
    return dialog.FileName();
}

std::string File_Label() { return Drafting().Text("Lbl_ファイル名"); }

void Set_File_Label(const std::string& caption) { Drafting().Set_Text("Lbl_ファイル名", caption); }

void Show_Prod_No(const std::string& text) { Drafting().Set_Text("Txt_No", text); }

void Show_Lib_Number(const std::string& text) { Drafting().Set_Text("Lbl_書庫No表示", text); }

void Show_Spec_Fields() {
    for (int i = 1; i <= 31; ++i) Drafting().Set_Text("txt" + std::to_string(i), File_Header[50 + i]);
}

void Show_Library_Picture(const std::string& path) {
    if (class Form2* form = Drafting_Window()) form->Pic_書庫画.Picture(platform::LoadPicture(path));
}

void Show_Canvas_Picture(const std::string& path) {
    if (class Form2* form = Drafting_Window()) form->pic9.Picture(platform::LoadPicture(path));
}

void Import_Aids_On() {
    if (class Form2* form = Drafting_Window()) {
        form->Chec直交.Value(1);
        form->Chec点捕.Value(1);
    }
}

std::string Doc_Kind() { return ::Doc_Kind.empty() ? std::string("図面") : ::Doc_Kind; }
}  // namespace file_ui
