// The settings dialog F_設定 (caption "設  定"): paper, display unit, decimals, number size,
// arrow length, dash factors, radius or diameter, four options, and the real-size calibration
// strip. Opened modeless from the drafting window's menus, which disable the drafting window;
// 登録 stores, applies and closes; the close box closes it like a cancel (the stored settings
// stay as they were) and also gives the drafting window back.
//
// The rest of the program reads the settings from the holder (app/settings_holder.h), which
// stands for this dialog's controls while the dialog is not open: the dialog fills its controls
// from the holder and writes every change of a control back into it.
#pragma once

#include "platform/platform.h"

class F_設定 : public platform::Form {
public:
    F_設定();

    platform::Image Img設定{this};                // background picture of the dialog
    platform::ComboBox Cmb用紙{this};
    platform::ComboBox Cmb用紙方向{this};
    platform::ComboBox Cmb単位{this};
    platform::ComboBox Cmb桁{this};
    platform::ComboBox Cmb数大{this};
    platform::ComboBox Cmb矢長{this};
    platform::ComboBox Cmb点線{this};
    platform::ComboBox Cmb鎖線{this};
    platform::ComboBox Cmb径{this};
    platform::ComboBox c図の向き{this};
    platform::CheckBox cehc_01{this};
    platform::CheckBox cehc_02{this};
    platform::CheckBox cehc_03{this};
    platform::CheckBox cehc_04{this};
    platform::CheckBox cehc_解像度{this};
    platform::CommandButton Com登録{this};
    platform::PictureBox Pic_実寸調整{this};     // eight cells, scaled 0..8 x 0..1

    void Com登録_Click();
    void Cmb用紙_Click();
    void Pic_実寸調整_MouseDown(int Button, int Shift, float X, float Y);
    void Pic_実寸調整_MouseMove(int Button, int Shift, float X, float Y);

protected:
    void Form_Load() override;
    void Form_Open() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;

private:
    void Place_Controls();
    void Show_Holder();
    void Take_Controls();
    void Draw_Strip();
    bool showing_ = false;   // controls are being filled: their changes are not written back
};

// The dialog, created (and loaded) on first use.
class F_設定& F_設定();

// Steps of the real-size scale by calibration cell 1..8 (cells 3..6 change nothing).
float Real_Scale_Step(int cell);
