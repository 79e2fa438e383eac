// The DXF import from the DXF palette: its dialog and messages, the wait cursor, the undo
// snapshots, the line count box and the fit of the view around the scan.
#include <functional>
#include <string>

#include "app/drafting_link.h"
#include "app/drawing_replace.h"
#include "app/file_menu.h"
#include "app/file_ui.h"
#include "app/save_dialogs.h"
#include "app/undo_steps.h"
#include "core/basic/paths.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "platform/dialogs.h"
#include "render/canvas.h"
#include "render/line_render.h"
#include "render/view.h"

namespace {
// What the import says about the entities it passed over.
std::string Skipped_Text(int skipped) {
    if (skipped == 0) return "";
    return "\n読み込めない図形（数値でない座標、図面の範囲を超える座標、途中で切れた図形）" + std::to_string(skipped) +
           " 個は取り込まずに飛ばしました。";
}

// The import as the road that replaces the drawing: the question about unsaved work first, then
// `choose` gives the file ("" for none: nothing happens and `chosen` stays false), the file is
// read into layer 1 and the drawing named, and the import becomes one undo step.
DXF_Status Import_Road(const std::function<std::string()>& choose, bool* chosen, int* lines_left_out,
                       int* entities_skipped) {
    if (lines_left_out) *lines_left_out = 0;
    if (entities_skipped) *entities_skipped = 0;
    DXF_Status status = DXF_Status::Not_Read;
    Drawing_Replace(
        Replace_Road::DXF,
        [&](std::string& source) {
            source = choose();
            if (source.empty()) return false;
            *chosen = true;
            std::string bytes;
            if (!basic::Read_File(source, bytes)) return false;
            Cursor_Wait();
            status = DXF_Into_Layer1(
                bytes,
                [] {
                    Cur_Layer = 1;
                    Undo_Push();
                },
                lines_left_out, entities_skipped);
            Cursor_Default();
            if (status == DXF_Status::No_Entity) return false;
            Drafting().Set_Text("Text1", std::to_string(Line_Count[1]));
            // A fit that keeps the old view (a drawing narrower than a zoom takes) redraws nothing:
            // the canvas is redrawn then, so that it never shows the lines the import replaced.
            if (!Zoom_All()) Redraw_All();
            Cur_Layer = 1;
            return true;
        },
        true);
    return status;
}
}  // namespace

void DXF_Import() {
    std::string path;
    bool chosen = false;
    int left_out = 0, skipped = 0;
    const DXF_Status status = Import_Road(
        [&path] {
            auto& dialog = file_ui::CommonDialog1();
            dialog.Filter(save_dialogs::Dxf_Open);
            dialog.Flags(platform::cdlOFNHideReadOnly);
            path = dialog.ShowOpen() ? dialog.FileName() : std::string();
            return path;
        },
        &chosen, &left_out, &skipped);
    if (!chosen) return;
    const auto tell = [&path](const std::string& text) {
        platform::MsgBox(path + "\n\n" + text, platform::vbExclamation, "DXF読込");
    };
    const std::string read = "読み込めた線 " + std::to_string(Line_Count[1]) + " 本を取り込みました。";
    switch (status) {
    case DXF_Status::Done:
        if (skipped > 0) tell(read + Skipped_Text(skipped));
        break;
    case DXF_Status::Cut_Short:
        tell("このファイルは途中で終わっているか壊れているため、読み込めたところまでを取り込みました。\n" + read +
             Skipped_Text(skipped));
        break;
    case DXF_Status::Not_Read:
        tell("このファイルを読み込むことができませんでした。");
        break;
    case DXF_Status::No_Entity:
        tell("このファイルから読み込める図形がありませんでした。図面はそのままです。" + Skipped_Text(skipped));
        break;
    }
    if (left_out > 0)
        tell("このファイルの図形は一層に入る " + std::to_string(Line_Capacity) + " 本を超えています。先頭の " +
             std::to_string(Line_Capacity) + " 本を読み込み、残りの " + std::to_string(left_out) + " 本は読み込んでいません。");
    // The user goes on in the drafting window: the keyboard goes back to its canvas, so that a
    // step back (Ctrl+Z) right after the import takes it back.
    Drafting().Set_Focus("pic9");
}

DXF_Status DXF_Import_File(const std::string& path, int* lines_left_out, int* entities_skipped) {
    bool chosen = false;
    return Import_Road([&path] { return path; }, &chosen, lines_left_out, entities_skipped);
}
