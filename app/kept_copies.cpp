// The copies the drafting window keeps for the user (the dated copy, the old version of a file a
// save replaces) and what the user is told, road by road, of any copy kept for the user that
// could not be written (core/files/kept_copy.h). The program's start-up state includes this
// teller: it is installed with the shared state, at the start and in every test.
#include <filesystem>
#include <string>

#include "app/file_menu.h"
#include "app/file_ui.h"
#include "app/settings_holder.h"
#include "core/basic/shared_state.h"
#include "core/files/history_file.h"
#include "core/files/kept_copy.h"
#include "core/model/working_states.h"
#include "platform/dialogs.h"

namespace {

bool Tell_Copy_Not_Kept(const Copy_Failure& failure) {
    switch (failure.road) {
    case Copy_Road::Dated:
    case Copy_Road::Dated_Named:
        Save_Failed_Message(failure.copy);
        return false;
    case Copy_Road::History:
        platform::MsgBox(std::filesystem::path(failure.copy).parent_path().string() + "\n\n" + History_Not_Kept_Text,
                         platform::vbExclamation, "書込エラー");
        return false;
    case Copy_Road::Overwrite_History:
        // No is the default: the file stays as it is unless the user chooses to lose it.
        return platform::MsgBox(failure.protects + "\n\n" + Overwrite_Not_Kept_Text,
                                platform::vbYesNo + platform::vbExclamation + platform::vbDefaultButton2,
                                "上書き履歴") == platform::vbYes;
    case Copy_Road::Damaged_Aside:
        platform::MsgBox(failure.protects + "\n\n" + Damaged_Not_Kept_Text + "\n" + failure.copy, platform::vbExclamation,
                         "書込エラー");
        return false;
    }
    return false;
}

const basic::Shared_State_Reset teller_install{[] { Kept_Copy_Teller(&Tell_Copy_Not_Kept); }};

}  // namespace

bool Dated_Save() {
    Working_States_End();
    std::string label = file_ui::File_Label();
    if (label.empty()) {
        label = "○○";
        file_ui::Set_File_Label(label);
    }
    return Dated_Copy(label);
}

bool Overwrite_History() {
    if (Settings_Holder().cehc_03 != 1) return true;
    return Overwrite_Copy();
}
