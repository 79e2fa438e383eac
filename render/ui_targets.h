// The controls of the drafting window, besides the canvas, that the render routines draw on or
// write: the palette pictures, the navigator, the 25 view-history thumbnails, the caption and
// file-name label, the entry boxes that take the focus and the thumbnail frame. The drafting
// window fills them in when it loads; tests fill in their own. A null control is skipped.
#pragma once

namespace platform {
class PictureBox;
class Form;
class Label;
class TextBox;
class Frame;
}  // namespace platform

constexpr int View_Thumb_Count = 25;

struct Render_Controls {
    platform::Form* Window = nullptr;            // Form2: caption, custom mouse pointer
    platform::PictureBox* Pic0 = nullptr;        // navigator
    platform::PictureBox* Pic2 = nullptr;        // colours
    platform::PictureBox* Pic3 = nullptr;        // line styles
    platform::PictureBox* Pic4 = nullptr;        // point-marker modes
    platform::PictureBox* Pic5 = nullptr;        // pen widths
    platform::PictureBox* Pic19 = nullptr;       // second pen-width display
    platform::PictureBox* Pic_B[View_Thumb_Count] = {};  // view-history thumbnails
    platform::Label* Lbl_ファイル名 = nullptr;
    platform::TextBox* Text1 = nullptr;          // length entry box
    platform::TextBox* Text2 = nullptr;          // angle entry box
    platform::Frame* Frm画面戻る = nullptr;       // holder of the thumbnails
};

Render_Controls& Render_Targets();
