// The DXF import from the DXF palette: its dialog and messages, the wait cursor, the undo
// snapshots, the line count box and the fit of the view around the scan.
#include "app/drafting_link.h"
#include "app/file_menu.h"
#include "app/file_ui.h"
#include "app/undo_steps.h"
#include "core/basic/paths.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "platform/dialogs.h"
#include "render/canvas.h"
#include "render/line_render.h"
#include "render/view.h"

void DXF_Import() {
    auto& dialog = file_ui::CommonDialog1();
    dialog.Filter("DXF (*.dxf)|*.dxf");
    dialog.Flags(platform::cdlOFNHideReadOnly);
    if (!dialog.ShowOpen()) return;
    const std::string path = dialog.FileName();
    if (path.empty()) return;
    int left_out = 0;
    switch (DXF_Import_File(path, &left_out)) {
    case DXF_Status::Done:
        break;
    case DXF_Status::Cut_Short:
        platform::MsgBox(path + "\n\nこのファイルは途中で終わっているか壊れているため、読み込めたところまでを取り込みました。",
                         platform::vbExclamation, "DXF読込");
        break;
    case DXF_Status::Not_Read:
        platform::MsgBox(path + "\n\nこのファイルを読み込むことができませんでした。", platform::vbExclamation, "DXF読込");
        break;
    case DXF_Status::No_Entity:
        platform::MsgBox(path + "\n\nこのファイルから読み込める図形がありませんでした。図面はそのままです。",
                         platform::vbExclamation, "DXF読込");
        break;
    }
    if (left_out > 0)
        platform::MsgBox(path + "\n\nこのファイルの図形は一層に入る " + std::to_string(Line_Capacity) + " 本を超えています。先頭の " +
                             std::to_string(Line_Capacity) + " 本を読み込み、残りの " + std::to_string(left_out) +
                             " 本は読み込んでいません。",
                         platform::vbExclamation, "DXF読込");
}

DXF_Status DXF_Import_File(const std::string& path, int* lines_left_out) {
    if (lines_left_out) *lines_left_out = 0;
    std::string bytes;
    if (!basic::Read_File(path, bytes)) return DXF_Status::Not_Read;
    Cursor_Wait();
    const DXF_Status status = DXF_Into_Layer1(
        bytes,
        [] {
            Cur_Layer = 1;
            Undo_Push();
        },
        lines_left_out);
    Cursor_Default();
    if (status == DXF_Status::No_Entity) return status;
    Drafting().Set_Text("Text1", std::to_string(Line_Count[1]));
    // A fit that keeps the old view (a drawing narrower than a zoom takes) redraws nothing:
    // the canvas is redrawn then, so that it never shows the lines the import replaced.
    if (!Zoom_All()) Redraw_All();
    Cur_Layer = 1;
    Undo_Push();
    return status;
}
