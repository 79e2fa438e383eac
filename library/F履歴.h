// The history browser F履歴: the 200 newest history copies of the drawing as thumbnails in a
// 25 × 8 grid. Hovering a cell tells why and when the copy was made and previews it; a click
// puts that version on the canvas in place of the drawing (the road "履歴" of Drawing_Replace,
// one undo step; a copy that does not read is told and changes nothing) and closes the browser.
// Shown modeless over the disabled drafting window.
#pragma once

#include <cstdint>
#include <string>

#include "core/files/drawing_layout.h"
#include "platform/platform.h"

// Thumbnail palette colour of a history copy from its header record 0 (reason, then
// "yy年mm月dd  hh時mm分"): red for saves and opens, else by the last digit of the day.
int Snapshot_Colour(const std::string& record0);

// History copy n as read: its header records 0..500, the stored layer count and its layer.
struct History_Snapshot {
    std::string Header[Header_Capacity + 1];
    std::int16_t Layer_Count = 0;
    Body_Layer Layer;
    bool Whole = true;   // false: damaged, Layer holds the lines that read whole
};
// Reads history copy n (1..200). False for a missing or empty file, one cut in its header and
// a damaged one of which no line reads whole; a damaged copy otherwise gives the lines that do
// (Whole false, Layer.Lines_Skipped passed over). Nothing is ever created.
bool History_Snapshot_Read(int n, History_Snapshot& snapshot);
// The same from a copy's bytes.
bool History_Snapshot_Parse(const std::string& bytes, History_Snapshot& snapshot);

// The copy under a grid point (0..25 across, 0..8 down): (row − 1) × 25 + column.
int History_Cell_At(float X, float Y);

class F履歴 : public platform::Form {
public:
    F履歴();

    platform::PictureBox PicM{this};
    platform::TextBox info{this};
    platform::Frame Frmk_Box{this};
    platform::PictureBox PicK{&Frmk_Box};

    // Draws the grid and the thumbnails of copies 1..200.
    void DISP_K_Box();
    void PicK_MouseMove(int Button, int Shift, float X, float Y);
    void PicK_MouseDown(int Button, int Shift, float X, float Y);

protected:
    void Form_Open() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;

private:
    // Gives every control its member name (the screen map names the controls by it).
    void Name_Controls();
    void Leave();
    std::int16_t layer_count_ = 1;   // the drawing's Layer_Count when the browser opened
    int hovered_ = 0;
};

class F履歴& F履歴();
// Disables the drafting window and shows the browser.
void History_Browser_Show();
