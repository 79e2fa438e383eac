// The storage-box panels' pictures: the parts box's six buttons (insert, take out and delete,
// swap, delete, close, name), its 13-colour palette, the collar box's strip of six buttons
// (take out, swap, insert, name, delete, close) and its six-colour palette.
#include <algorithm>
#include <array>
#include <string_view>

#include "tools/panel_pictures/pictures.h"

namespace {

using namespace sketch;

constexpr float Word_Size = 7;   // points: a word fits a button of 40 x 20 pixels
constexpr std::string_view Close = "";

// The word on each parts-box button; the close button shows a cross.
struct Button_Word {
    std::string_view control, word;
};
constexpr std::array<Button_Word, 6> Store_Words = {{
    {"Img_記号割込", "割込み"},
    {"Img_本取り出し", "取出し"},
    {"Img_記号入替", "入替え"},
    {"Img_記号削除", "削除"},
    {"Img_k表示", Close},
    {"Img_コメント", "コメント"},
}};

constexpr std::array<std::string_view, 6> Collar_Words = {"取出し", "入替え", "割込み", "コメント", "削除", Close};

// The colours the palette cells give, as the panels' handlers read them.
constexpr std::array<int, 6> Collar_Palette = {10, 11, 15, 13, 14, 7};

// A raised button with its word, or a red cross for the close button.
void Word_Button(platform::PictureBox& pic, const Rect& r, std::string_view word) {
    Button_Cell(pic, r);
    if (!word.empty()) {
        Label(pic, r.Centre_X(), r.Centre_Y(), word, Word_Size, Black);
        return;
    }
    const float w = static_cast<float>(r.right - r.left), h = static_cast<float>(r.bottom - r.top);
    const float side = std::min(w, h) * 0.3f;
    pic.DrawWidth(2);
    pic.Line(r.Centre_X() - side, r.Centre_Y() - side, r.Centre_X() + side, r.Centre_Y() + side, Red);
    pic.Line(r.Centre_X() - side, r.Centre_Y() + side, r.Centre_X() + side, r.Centre_Y() - side, Red);
    pic.DrawWidth(1);
}

template <std::size_t N>
void Colour_Cells(platform::PictureBox& pic, int width, int height, int columns, int rows,
                  const std::array<int, N>& colours) {
    for (std::size_t i = 0; i < N; ++i) {
        const Rect r = Cell(static_cast<int>(i) % columns, static_cast<int>(i) / columns, columns, rows, width, height);
        pic.Line(static_cast<float>(r.left), static_cast<float>(r.top), static_cast<float>(r.right),
                 static_cast<float>(r.bottom), platform::QBColor(colours[i]), platform::Box_Filled);
        pic.Line(static_cast<float>(r.left), static_cast<float>(r.top), static_cast<float>(r.right),
                 static_cast<float>(r.bottom), Shadow, platform::Box);
    }
}

}  // namespace

namespace pictures {

bool Draw_Store_Button(platform::PictureBox& pic, std::string_view control, int width, int height) {
    for (const Button_Word& b : Store_Words) {
        if (b.control != control) continue;
        Word_Button(pic, {0, 0, width - 1, height - 1}, b.word);
        return true;
    }
    return false;
}

void Draw_Collar_Buttons(platform::PictureBox& pic, int width, int height) {
    const int buttons = static_cast<int>(Collar_Words.size());
    for (int b = 0; b < buttons; ++b)
        Word_Button(pic, Cell(b, 0, buttons, 1, width, height), Collar_Words[static_cast<std::size_t>(b)]);
}

void Draw_Collar_Palette(platform::PictureBox& pic, int width, int height) {
    Colour_Cells(pic, width, height, 3, 2, Collar_Palette);
}

}  // namespace pictures
