// Reset and restore of the finishing window (the zoom strip's last two cells) and its snapshot
// files.
#include <array>
#include <string>

#include "app/tool_state.h"
#include "core/basic/basic.h"
#include "core/basic/paths.h"
#include "core/model/undo.h"
#include "core/model/tables.h"
#include "finishing/F裏.h"
#include "garment/seam_allowance.h"

// Saves and brings back the window's state: undo_S3 cleans up the seam allowance before it keeps
// the settings and grades again, undo_L3 restores those settings, and Undo reloads the box texts
// from a numbered snapshot file.
void F裏::undo_S3() {
    縫い代_清掃();
    Line_End_Links();
    if (Mode_Name == "グレーディング" || Mode_Name == "縫い代_Zarn" || Mode_Name == "裏地作成" ||
        Mode_Name == "プリーツ") {
        Layer_Count = 2;
        Working_Copy();
    }
    Keep_Settings();
    グレーデイング_端点();
}

void F裏::undo_L3() { Restore_Settings(); }

void F裏::Undo() {
    Msg_Text = "temp\\" + std::to_string(Undo_Back_Count) + ".und";
    n_info.Text(basic::Str(Undo_Back_Count));
    std::array<std::string, 15> texts;
    const std::string file = (basic::App_Dir() / "temp" / (std::to_string(Undo_Back_Count) + ".und")).string();
    const bool whole = Undo_File_Read(file, texts);
    if (!whole) return;
    if (Fin_Sub_Tool == "グレーディング") グレーデイング_端点();
    // The order must match the fifteen stored texts: 0 to 9 are the size combos, 10 the chosen
    // size, 11 to 14 left, down, right and up.
    platform::Control* boxes[15] = {&c0, &c1, &c2, &c3, &c4, &c5, &c6, &c7, &c8, &c9,
                                    &c_Size, &Text左, &Text下, &Text右, &Text上};
    for (int i = 0; i < 15; ++i) {
        if (auto* combo = dynamic_cast<platform::ComboBox*>(boxes[i]))
            combo->Text(texts[i]);
        else
            static_cast<platform::TextBox*>(boxes[i])->Text(texts[i]);
    }
}

void F裏::Undo_A() { Finish_Undo_Rotate(); }
