// What the drawing-file procedures need of the drafting window beyond the texts of its boxes
// and labels (which go through the drafting-window link): its two file dialogs, its pictures and
// check boxes. The drafting window sets these when it loads; until then the dialogs are stand-in
// instances held here (scripted in tests like any dialog) and the picture calls go nowhere.
#pragma once

#include <ctime>
#include <functional>
#include <string>

namespace platform {
class CommonDialog;
}

struct File_UI {
    // Form2.CommonDialog1 (open and save) and Form2.CommonDialog2 (import).
    platform::CommonDialog* CommonDialog1 = nullptr;
    platform::CommonDialog* CommonDialog2 = nullptr;

    // Form2.Pic_書庫画: the library thumbnail picture file.
    std::function<void(const std::string&)> Load_Lib_Thumbnail;

    // Form2.pic9: a JPEG or BMP file as the canvas background.
    std::function<void(const std::string&)> Load_Background;
    // Ticks Form2.Chec直交 and Form2.Chec点捕 (running their click handlers).
    std::function<void()> Tick_Ortho_And_Snap;

    // The document kind ("図面" for drawings, otherwise specification sheets); "図面" when unset.
    std::function<std::string()> Doc_Kind;
    // The process command line (one quoted path).
    std::function<std::string()> Command_Line;
    // The local clock; the system clock when unset.
    std::function<std::tm()> Now;
};

// The one program-wide set.
File_UI& File_UI_Hooks();

// Guarded calls of the hooks and the texts of the drafting window's boxes and labels.
namespace file_ui {
platform::CommonDialog& CommonDialog1();
platform::CommonDialog& CommonDialog2();
std::string File_Label();                             // Form2.Lbl_ファイル名
void Set_File_Label(const std::string& caption);
void Show_Prod_No(const std::string& text);           // Form2.Txt_No
void Show_Lib_Number(const std::string& text);        // Form2.Lbl_書庫No表示
void Show_Spec_Fields();  // File_Header entries 51..81 into Form2.txt1..txt31
std::string Doc_Kind();
void Window_Title();  // the window title of the renderer, for callers of this namespace
std::tm Now();
}  // namespace file_ui
