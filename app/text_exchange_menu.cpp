// The text exchange file from the file menu: its dialogs, the error box of the export, and the
// undo snapshots, history copy and redraw around the read.
#include <functional>
#include <string>

#include "app/drawing_replace.h"
#include "app/file_menu.h"
#include "app/file_ui.h"
#include "app/save_dialogs.h"
#include "app/undo_steps.h"
#include "core/basic/paths.h"
#include "core/files/history_file.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "platform/dialogs.h"
#include "render/line_render.h"
#include "render/view.h"

namespace {

const std::string Net_Filter(save_dialogs::Net_Text);
constexpr const char* Net_Error_Title =
    "     < System_テキスト出力でエラーが発生しました。当現象が繰り返される場合は製造元へお問い合わせ下さい。  >";

void Zoom_All_And_Redraw() {
    Zoom_All();
    Redraw_All();
}

}  // namespace

Net_Text_Status Net_Save_Text_File(const std::string& path) {
    const Net_Text_Status status = Net_Write_Text_File(path);
    if (status != Net_Text_Status::Done)
        platform::MsgBox(Msg_Text, platform::vbCancelTryContinue + platform::vbInformation, Net_Error_Title);
    return status;
}

void Net_Save_Text() {
    const std::string path = file_ui::Ask_File_Name(Net_Filter, true);
    if (!path.empty()) Net_Save_Text_File(path);
}

namespace {
// The read as the road that replaces the drawing: the question about unsaved work first, then
// `choose` gives the file ("" for none: nothing happens), its records replace the first lines of
// layer 1 and the drawing is named, and the read becomes one undo step.
Net_Text_Status Text_Road(const std::function<std::string()>& choose) {
    Net_Text_Status status = Net_Text_Status::Not_Read;
    Drawing_Replace(
        Replace_Road::Text_Exchange,
        [&](std::string& source) {
            source = choose();
            if (source.empty()) return false;
            std::string bytes;
            if (!basic::Read_File(source, bytes)) {
                Zoom_All_And_Redraw();
                return false;
            }
            Cur_Layer = 1;
            Undo_Push();
            int skipped = 0, left_out = 0;
            status = Net_Read_Layer1(bytes, &skipped, &left_out);
            if (status == Net_Text_Status::Cut_Short)
                platform::MsgBox(source + "\n\n" + Damaged_Lines_Text(Line_Count[1], skipped), platform::vbExclamation,
                                 "テキスト読込");
            if (left_out > 0)
                platform::MsgBox(source + "\n\nこのファイルの線は一層に入る " + std::to_string(Line_Capacity) + " 本を超えています。先頭の " +
                                     std::to_string(Line_Capacity) + " 本を読み込み、残りの " + std::to_string(left_out) +
                                     " 本は読み込んでいません。",
                                 platform::vbExclamation, "テキスト読込");
            if (status == Net_Text_Status::No_EOF) {
                History_Reason = "読込";
                History_Save();
                Autosave_Count = 0;
            } else {
                Zoom_All_And_Redraw();
            }
            Cur_Layer = 1;
            return true;
        },
        true);
    return status;
}
}  // namespace

Net_Text_Status Net_Open_Text_File(const std::string& path) {
    return Text_Road([&path] { return path; });
}

void Net_Open_Text() {
    Text_Road([] { return file_ui::Ask_File_Name(Net_Filter, false); });
}
