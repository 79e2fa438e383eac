// The block window g ("Form1"): fourteen measurement boxes laid over a diagram of the block,
// and a preview of the bodice and sleeve drafted from them. Every choice from a box's list
// redrafts the whole block; a typed text counts at the next choice. The drafting window stays
// usable while it is open.
#pragma once

#include "generators/autopanel/block_drafting.h"
#include "platform/platform.h"

class g : public platform::Form {
public:
    g();

    platform::Frame Frame1{this};
    platform::Image Image1{&Frame1};  // the block diagram
    platform::PictureBox Pic1{this};  // the preview, scaled (0, 0)-(3200, 3200)
    platform::ComboBox c_基寸_01{&Frame1};
    platform::ComboBox cB天巾_01{&Frame1};
    platform::ComboBox cB衿下_01{&Frame1};
    platform::ComboBox cF衿下_01{&Frame1};
    platform::ComboBox cB肩角_01{&Frame1};
    platform::ComboBox c肩巾_01{&Frame1};
    platform::ComboBox cAH基準線_01{&Frame1};
    platform::ComboBox c着丈_01{&Frame1};
    platform::ComboBox c_Bイセ_01{&Frame1};
    platform::ComboBox c_Fイセ_01{&Frame1};
    platform::ComboBox c山高_01{&Frame1};
    platform::ComboBox c袖丈_01{&Frame1};
    platform::ComboBox c袖口囲_01{&Frame1};
    platform::ComboBox c脇調整_01{&Frame1};
    platform::CommandButton Command5{&Frame1};         // "保存": no action
    platform::CommandButton Com_袖実行{&Frame1};       // no action: hidden
    platform::CommandButton Com_BrellinへGO{&Frame1};
    platform::CommandButton Command1{&Frame1};         // "Brellinへ"
    platform::CommandButton Com_End{&Frame1};          // "END"
    platform::Image Img_B肘の調整Left{&Frame1};
    platform::Image Img_B肘の調整Right{&Frame1};
    platform::Image Img_F肘の調整_Left{&Frame1};
    platform::Image Img_F肘の調整_Right{&Frame1};
    platform::Label Lbl_袖巾_01{&Frame1};
    // The names beside the boxes, the sleeve-width value and the elbow arrows (block_window::Names).
    platform::Control_Array<platform::Label> Lbl_名{&Frame1};

    // The block as last drafted.
    Block_Drafting Block;
    // The preview's own view of Pic1: picture = (cm + offset) x scale. The drafting canvas's
    // view stays as it is.
    float Block_View_Scale = 0, Block_View_OffX = 0, Block_View_OffY = 0;

    // Drafts the block from the texts of the boxes and draws it. A draft the measures do not
    // allow keeps the block shown, puts the boxes back to its texts and says so.
    void Draft_Bodice();
    // Clears Pic1 and draws the guides and the lines of parts 1..50 fitted into it (a square
    // box about the block filling 0.9 of the width when taller than wide, else 0.8, centred
    // across, its top a fifteenth of its height above picture row 300). Curve lines of three
    // and more points are drawn along their curve, those of fewer not at all. A block with no
    // extent draws nothing. Writes the window's view, Ctrl, the curve buffer, Draw_Colour (15).
    void Block_Preview();
    // The same for the given parts and guides.
    void Block_Preview(const Block_Parts& t, const Guide_List& guides);

    // Hands the block to the drafting canvas as a piece placed by the next click: the lines of
    // parts 0..50 in order (cm to model units), each with its part number as group value; the
    // window is hidden. Writes the piece buffer, Sel_Count, Sel_List, Grip_X/Y, Drag_Count,
    // Cmd_Name, Placing, Curve_Len_Req, Tool_Mode (101) and the drafting view.
    void Command1_Click();
    // Asks first; on yes writes the block after layer 1's outline items into the hand-over file
    // (version 3, replaced whole) and ends the program without its shut-down; a failed write
    // says so and the program goes on.
    void Com_BrellinへGO_Click();
    // Asks first; on yes ends the program at once: nothing is written.
    void Com_End_Click();

protected:
    void Form_Load() override;
    void Form_Open() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;

private:
    // Gives every control its member name (the screen map names the controls by it).
    void Name_Controls();
    platform::ComboBox& Box(std::string_view name);
    // Asks the question of a button that ends the program: true on yes.
    static bool Ending_Confirmed(std::string_view question);
    Block_Texts Texts();
    void Show_Texts(const Block_Texts& texts);
    bool lists_filled_ = false;
    Block_Texts shown_;  // the texts of the block shown
};

// The window, created (and loaded) on first use.
class g& g();
