// The drafting window's controls as the drawing-file procedures use them: its two file
// dialogs, its pictures and check boxes and the texts of its boxes and labels (the clock of
// the dated names is core/files/file_clock.h). Like the drafting-window link, the procedures also run before the window
// is loaded (headless): the dialogs are then two held ones (scripted in tests like any
// dialog) and the pictures and check boxes are left alone.
#pragma once

#include <string>

#include "core/files/file_clock.h"

class Form2;
namespace platform {
class CommonDialog;
}

namespace file_ui {
// The drafting window when it is loaded, else null; never loads it.
class Form2* Drafting_Window();
platform::CommonDialog& CommonDialog1();              // Form2.CommonDialog1 (open and save)
platform::CommonDialog& CommonDialog2();              // Form2.CommonDialog2 (import)
// Form2.CommonDialog1 shown with `filter` (names up to 256 characters, no read-only box) to
// save (`save`) or open a file; the chosen path, empty when the dialog was cancelled.
std::string Ask_File_Name(const std::string& filter, bool save);
std::string File_Label();                             // Form2.Lbl_ファイル名
void Set_File_Label(const std::string& caption);
void Show_Prod_No(const std::string& text);           // Form2.Txt_No
void Show_Lib_Number(const std::string& text);        // Form2.Lbl_書庫No表示
void Show_Spec_Fields();  // File_Header entries 51..81 into Form2.txt1..txt31
// The picture file at `path` into Form2.Pic_書庫画 (the library picture of the drawing).
void Show_Library_Picture(const std::string& path);
// The picture file at `path` into the canvas Form2.pic9.
void Show_Canvas_Picture(const std::string& path);
// Ticks Form2.Chec直交 and Form2.Chec点捕 (their click handlers run: orthogonal step 15, point
// capture on).
void Import_Aids_On();
// The document kind Doc_Kind: "図面" (drawings, also before start-up has set it) or another
// kind (specification sheets).
std::string Doc_Kind();
}  // namespace file_ui
