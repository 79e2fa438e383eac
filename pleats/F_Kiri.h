// The pleat window F_Kiri: opened on a part picked in tool mode 52 ("プリーツ"), it shows the
// part on its canvas Pu, takes a pleat type and amounts for all slash lines (ALL) or for one
// picked on the canvas, shows the settings (編集) and the built result (チェック), and hands the
// pleated part to the drawing (決定). The drafting window stays usable while it is open.
// F開 is a second window with the same controls and work: its controls sit lower in a smaller
// frame, its type options in a picture box with captions, and its 表示 builds at once.
#pragma once

#include "app/tool_state.h"
#include "platform/platform.h"
#include "pleats/pleat_data.h"
#include "pleats/F_Kiri_table.h"
#include "pleats/pleat_display.h"

// Canvas mode of the pleat window: a press on Pu picks a slash line.
constexpr Tool_Mode_Id Pleat_Mode_Pick = 1500;

class F_Kiri : public platform::Form {
protected:
    enum class Variant { Pleat, Twin };
    explicit F_Kiri(Variant variant);

private:
    // Set before the controls are made: the twin puts its type options into Pic_P1.
    const Variant variant_;

public:
    F_Kiri();

    platform::PictureBox Pu{this};
    platform::TextBox n_info{this};
    platform::Frame Frm基地{this};
    platform::Image Img_p0{&Frm基地};   // named Image1 in F開
    // The twin's holder of the type options (hidden in F_Kiri).
    platform::PictureBox Pic_P1{&Frm基地};
    platform::OptionButton Option1{Option_Holder()};
    platform::OptionButton Option2{Option_Holder()};
    platform::OptionButton Option3{Option_Holder()};
    platform::OptionButton Option4{Option_Holder()};
    platform::OptionButton Option5{Option_Holder()};
    platform::ComboBox cプリーツ量_上{&Frm基地};
    platform::ComboBox cプリーツ量_下{&Frm基地};
    platform::ComboBox c上伸ばし量{&Frm基地};
    platform::ComboBox c折り山長{&Frm基地};
    platform::CommandButton Com_ALL{&Frm基地};
    platform::CommandButton Com1{&Frm基地};
    platform::CommandButton Com2{&Frm基地};
    platform::CommandButton Com3{&Frm基地};

    // The window's copy of the part and the result, and its canvas.
    Pleat_Data Pleat;
    Pleat_Display Display{Pu};

    void Com_ALL_Click();
    void Com1_Click();
    void Com2_Click();
    void Com3_Click();
    void Pu_MouseDown(int Button, int Shift, float X, float Y);

    // The build, then the view fitted to the result and the result screen.
    void プリーツ_実行画面();
    void プリーツ_設定画面();

protected:
    void Form_Load() override;
    void Form_Open() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;

private:
    // Gives every control its member name (the screen map names the controls by it).
    void Name_Controls();
    const std::vector<pleat_window::Place>& Places() const;
    platform::Container* Option_Holder() {
        if (variant_ == Variant::Twin) return &Pic_P1;
        return &Frm基地;
    }
    // The number of the chosen type option, 0 when none is chosen.
    int Chosen_Type() const;
    // Settings of slash line i from the boxes, with type t.
    void Take_Setting(int i, int t);
};

// The second pleat window. Nothing in the program opens it.
class F開 : public F_Kiri {
public:
    F開() : F_Kiri(Variant::Twin) {}
};

// The part the drafting window selected (Sel_List of layer 1), copied into the working copy:
// points, attributes, group and text; the part is kept for the decision (Pleat_Part_Keep).
// Reads Sel_Count, Sel_List, layer 1; writes the Sub_* copy.
void Copy_Selection_To_Sub();

// The window, created (and loaded) on first use.
class F_Kiri& F_Kiri();
class F開& F開();

// The message shown when a part does not fit the pleat tables.
inline constexpr const char* Pleat_Too_Many_Lines_Text =
    "        < プリーツ >    線の数が多すぎます。（ パーツの線と切り開き線の合計が500本、または切り開き線が100本を超えています ）";
