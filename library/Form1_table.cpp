// Design of the picture library window Form1.
#include "library/Form1_table.h"

namespace library_window {

// Cells count from 1, row by row: cell 7 gives r 1, c 1 and so 760, 1200.
Spot Cell_Spot(int cell) {
    if (cell <= 40) {
        const int r = (cell - 1) / 5, c = (cell - 1) % 5;
        return {760.0f * c, 300.0f + 900.0f * r};
    }
    // Row and column restart at cell 41: cell 62 gives r 1, c 1 and so 760, 8700.
    const int r = (cell - 41) / 20, c = (cell - 41) % 20;
    return {760.0f * c, 7800.0f + 900.0f * r};
}

// The limits lie well between the three box widths (204.8, 2048, 8458.24), so a width slightly
// changed by rounding still finds its step.
Box Preview_Step(float width) {
    if (width < 1024) return Preview_Shelf;
    if (width <= 8192) return Preview_Large;
    return Preview_Tiny;
}

Box Size_Label_Place(int i) {
    constexpr float Pitch = 240;
    // Row 31 starts at 7410 and ends at 7650, within the caption's height of 7680.
    const float top = 210.0f + Pitch * (i - 1);
    if (i == 7 || i == 17 || i == 22) return {380, top, 2000, Pitch};
    return {1260, top, Size_Caption_Place.width - 1260, Pitch};
}

std::string_view Bar2_Tip(int button) {
    static constexpr std::string_view tips[] = {
        "　　サイズ表の表示と非表示",
        "　　これらのボタン群を非表示にします　",
        "　　< 削除 >  当ボタン押下の後、希望する欄をクリックして下さい。",
        " <サムネイル登録>   画像を読込んだ後、希望する欄をクリックして下さい。  ",
        "  <詳細画像の登録>   画像を読込んだ後、希望する欄をクリックして下さい。  ",
        "  < 画像や作図データをClipBoxへエクスポート >　当ボタン押下の後、希望する欄をクリックして下さい。",
        " < ClipBoxから画像や作図データをインポート >　当ボタン押下の後、希望する欄をクリックして下さい。",
        " 当ページを閉じる",
    };
    // Buttons count from 1 but the array from 0; a number outside the bar gives an empty view.
    return button >= 1 && button <= 8 ? tips[button - 1] : std::string_view();
}

std::string_view Bar3_Tip(int button) {
    static constexpr std::string_view tips[] = {
        "　　< 削除 >  当ボタン押下の後に一欄をクリックして下さい。",
        "　　<  >",
        "　＜画像登録＞  当ボタン押下の後、画像を読み込み一欄をクリックして下さい。",
        "　　< 削除や入替えを停止します >",
    };
    return button >= 1 && button <= 4 ? tips[button - 1] : std::string_view();
}

}  // namespace library_window
