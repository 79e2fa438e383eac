// The fabric marking window F生地 (caption "生地設定"): the user picks one fabric kind, the
// fabric width and the layout options; a run lays the parts of that kind out on the roll
// (garment/F生地_layout.cpp), adds the fabric frame and shows the fabric length. The window is
// modeless; while it is shown the drafting window is disabled. A run or a cancel hides it (its
// settings stay for the next show); the close box unloads it.
#pragma once

#include <string>

#include "platform/platform.h"

class F生地 : public platform::Form {
public:
    F生地();

    platform::Image Img生地設定{this};   // background picture
    // The fabric kinds, each choosing a fabric class code (garment/F生地_table.cpp).
    platform::OptionButton Op表地{this};
    platform::OptionButton Op裏地{this};
    platform::OptionButton Op芯地{this};
    platform::OptionButton Opスレキ{this};
    platform::OptionButton Op別布A{this};
    platform::OptionButton Op別布B{this};
    platform::OptionButton Opその他{this};
    // Fabric width buttons (cm) and the width box.
    platform::Image Img_145{this};
    platform::Image Img_110{this};
    platform::Image Img_90{this};
    platform::Image Img_80{this};    // enters 86, unfolded
    platform::TextBox Text_幅{this};
    platform::Image Img_上矢印{this};  // width + 1
    platform::Image Img_下矢印{this};  // width - 1
    platform::CheckBox Check二つ折り{this};  // "二つ折り": folded fabric, half the width
    platform::CheckBox Check大きい順{this};  // "大きい順": tallest parts first
    platform::CheckBox Check縫い代{this};    // "縫代のみ": only the cutting lines (colour 14) remain
    // Run buttons at the same place, one shown (Layout_Kind), and the cancel button.
    platform::Image Img_実行Velk{this};   // runs on release
    platform::Image Img_実行Zarn{this};   // runs on press
    platform::Image Img_中止{this};

    // The automatic marker layout on layer 1: backs the drawing up into user\BackUp2, keeps
    // only the parts of fabric class Fabric_Code and lays them out in rows 1 cm apart.
    // マーキング_縦: fabric width along X from Fabric_Left, rows going down ("Velk").
    // マーキング_横: the same from the origin, then turned a quarter turn ("Zarn").
    // Reads Fabric_Width, Fabric_Code, Fabric_Left, Check縫い代, Check大きい順; writes
    // user\BackUp2, layer 1, Cur_Layer (1), Fabric_Left (horizontal: 0), Angle_Arg, Grip_X/
    // Grip_Y (horizontal also Box_X3/Box_Y3 and three undo snapshots), Sel_List/Sel_Count (0),
    // Fabric_Mode (0), Cmd_Name, Copy_Mode, Tool_Mode (22), the butting panel, the guidance box
    // and what Fabric_Marking_Orient writes. When user\BackUp2 cannot be written the drawing is
    // left untouched and the result is false.
    bool マーキング_縦();
    bool マーキング_横();

    // Handlers. The image buttons act on any mouse button and ignore the position; a press
    // sinks the button (BorderStyle 1), a release flattens it again.
    void Img_145_MouseDown(int Button, int Shift, float X, float Y);
    void Img_145_MouseUp(int Button, int Shift, float X, float Y);
    void Img_110_MouseDown(int Button, int Shift, float X, float Y);
    void Img_110_MouseUp(int Button, int Shift, float X, float Y);
    void Img_90_MouseDown(int Button, int Shift, float X, float Y);
    void Img_90_MouseUp(int Button, int Shift, float X, float Y);
    void Img_80_MouseDown(int Button, int Shift, float X, float Y);
    void Img_80_MouseUp(int Button, int Shift, float X, float Y);
    void Img_上矢印_MouseDown(int Button, int Shift, float X, float Y);
    void Img_上矢印_MouseUp(int Button, int Shift, float X, float Y);
    void Img_下矢印_MouseDown(int Button, int Shift, float X, float Y);
    void Img_下矢印_MouseUp(int Button, int Shift, float X, float Y);
    void Img_実行Velk_MouseDown(int Button, int Shift, float X, float Y);
    void Img_実行Velk_MouseUp(int Button, int Shift, float X, float Y);
    void Img_実行Zarn_MouseDown(int Button, int Shift, float X, float Y);
    void Img_実行Zarn_MouseUp(int Button, int Shift, float X, float Y);
    void Img_中止_MouseDown(int Button, int Shift, float X, float Y);
    void Img_中止_MouseUp(int Button, int Shift, float X, float Y);
    void Text_幅_MouseDown(int Button, int Shift, float X, float Y);

protected:
    void Form_Load() override;
    void Form_Open() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;

private:
    // Gives every control its member name (the screen map names the controls by it).
    void Name_Controls();
    // A width button or arrow sinks and puts `width` (cm) into the width box.
    void Width_Pressed(platform::Image& button, const std::string& width);
    // The run of either direction: width, fabric code, layout, frame, fabric length, and the
    // hand-over to the drafting window.
    void Run(bool horizontal);
    // The layout left nothing to frame, or no room for the frame: the drawing comes back from
    // user\BackUp2 and `entry` of the guidance table is shown; the window stays open.
    void Run_Refused(int entry);
    // A refused run: the text in the guidance line and in a message box.
    void Refuse(const std::string& text);
    void Cancel();
};

// The window, created (and loaded) on first use.
class F生地& F生地();

// Starts roll printing in the direction `layout_kind` ("Velk" or "Zarn"): roll printing on,
// fabric-class colours, point capture off, the layout starting at X 2,000,000, F生地 shown
// modeless over the disabled drafting window and the proceed-to-print button at Left 140.
// Writes Roll_Print (-1), Fabric_Mode (1), Parts_View (0), Colour_Mode ("生地区分"), Cmd_Name
// ("Grup移動"), Layout_Kind, Fabric_Left, the guidance box.
void Roll_Print_Start(const std::string& layout_kind);

// The marker layout stands in place of the drawing from 実行 on as a working state
// (Marker_Layout_View): the main backup, the keepers and the close keep the drawing it was made
// from. This puts that drawing back into the tables and shows it, and ends the state; false,
// nothing changed, when no layout stands. Writes the layer tables and the drawing's names.
bool Marker_Layout_Put_Back();
