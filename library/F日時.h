// The file browser F日時 of the dated saves ("日時で保管"), of any folder ("開くⅡ") and of the
// overwritten files ("上書き履歴"): a click previews a drawing as a thumbnail, a double click
// opens it in place of the drawing, the buttons import it, empty the folder or save
// the drawing under the date name. Shown modeless over the disabled drafting window; the
// mode comes from Cmd_Name at activation (any other name: the dated-save layout with its
// save button and the import frame).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/model/tables.h"
#include "platform/platform.h"

enum class Dated_Mode { Dated, Open2, Overwrite, Other };
Dated_Mode Dated_Mode_Of(const std::string& cmd_name);

// The preview picture's size keeping its proportions with the longer side at most 1210
// (twips): {width, height}.
std::pair<float, float> Picture_Preview_Size(float width, float height);

class F日時 : public platform::Form {
public:
    F日時();

    platform::DriveListBox Drive1{this};
    platform::DirListBox Dir1{this};
    platform::ComboBox Combo1{this};
    platform::FileListBox File1{this};
    platform::Label Lbl_Text1{this};   // the caption over Text1
    platform::TextBox Text1{this};
    platform::PictureBox Pic1{this};
    platform::Image Image1{this};
    platform::Frame Frm_日時{this};
    platform::CommandButton Com_日時保存{&Frm_日時};
    platform::CommandButton Com_日時履歴削除{&Frm_日時};
    platform::Frame Frm_他図取り込み{this};
    platform::CommandButton Com_他図取り込み{&Frm_他図取り込み};
    platform::Frame Frm_上書き{this};
    platform::CommandButton Com_上書き履歴削除{&Frm_上書き};

    std::string Browse_File;
    std::string Msg[10];
    Dated_Mode Mode = Dated_Mode::Dated;

    // Imports the drawing Browse_File below the drawing as layer 2 (an older import kept for
    // callers of the window).
    void 日時_他図();
    // Draws the lines of layer 0 into Pic1, the longer side scaled to the paper frame.
    void Disp_サムネイル();
    // Draws the work polyline into Pic1 in Draw_Colour.
    void Disp_lin();
    // Closes the window and enables the drafting window. Without an opening the drawing's
    // header, product number, layer count and boxes come back and its modified mark stays.
    void 終了();
    // Opens the file double-clicked in place of the drawing, as the road of the window's mode
    // (Drawing_Replace in app/drawing_replace.h), an undo snapshot before and after.
    void BrellinへGO();
    // Writes the drawing (cleaned up) as a version 5 file with a blank record 0, a kept copy named
    // Browse_File (a name of its own when that one is taken; Browse_File then names it). False
    // when it could not be written (the user has been told).
    bool System_Save_Me();

    void Drive1_Change();
    void Dir1_Change();
    void Combo1_Change();
    void File1_Click();
    void File1_DblClick();
    void Text1_Change();
    void Com_日時保存_Click();
    void Com_日時履歴削除_Click();
    void Com_上書き履歴削除_Click();
    void Com_他図取り込み_Click();

protected:
    void Form_Open() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;

private:
    // Gives every control its member name (the screen map names the controls by it).
    void Name_Controls();
    // Reads Browse_File into layer 0 and the header entries; false when refused or unreadable.
    bool Load_main();
    void Empty_Folder(const std::string& folder);
    std::string Folder_Path() const;
    void Keep_Drawing_State();
    void Restore_Drawing_State();

    bool opened_ = false;
    bool read_ok_ = true;
    bool leaving_ = false;
    // The edited drawing's state a preview overwrites.
    std::string kept_lib_number_;
    std::string kept_fields_[32];
};

class F日時& F日時();
// Shows the browser with Cmd_Name = `cmd_name`.
void Dated_Browser_Show(const std::string& cmd_name);
