// The alignment of the text elements of the selection.
#include "drafting/menus/text_align.h"

#include <utility>

#include "core/model/registers.h"
#include "core/model/tables.h"

namespace {

constexpr std::int16_t Kind_Vector_Text = 98;
constexpr std::int16_t Kind_Text = 99;
constexpr float Stack_Step = 1.4f;

float& X(int line, int point) { return Line_X[Cur_Layer][line][point]; }
float& Y(int line, int point) { return Line_Y[Cur_Layer][line][point]; }

// The text's left edge to `x`, its width kept.
void Place_X(int line, float x) {
    // Taken before point 1 is overwritten, as the width depends on it. A text from 10 to 30 placed
    // at 50 gets points 2 and 3 at 70 and the rest at 50.
    const float w = X(line, 2) - X(line, 1);
    X(line, 1) = x;
    X(line, 2) = x + w;
    X(line, 3) = x + w;
    X(line, 4) = x;
    X(line, 5) = x;
    X(line, 6) = x;
}

// The text's top to `y`, its height kept.
void Place_Y(int line, float y) {
    const float h = Y(line, 2) - Y(line, 3);
    Y(line, 1) = y;
    Y(line, 2) = y;
    Y(line, 3) = y - h;
    Y(line, 4) = y - h;
    Y(line, 5) = y;
    Y(line, 6) = y;
}

}  // namespace

std::vector<std::int16_t> Texts_Collect() {
    std::vector<std::int16_t> texts;
    std::vector<float> ys;
    for (int i = 1; i <= Sel_Count; ++i) {
        const std::int16_t line = Sel_List[i];
        const std::int16_t kind = Line_Attr[1][line][2];
        if (kind != Kind_Vector_Text && kind != Kind_Text) continue;
        texts.push_back(line);
        ys.push_back(Line_Y[1][line][1]);
    }
    // ys and texts are swapped together to stay paired. Testing m + 1 < n rather than m < n - 1
    // keeps an empty list from wrapping the unsigned size. Texts of equal Y may change their
    // order.
    const std::size_t n = texts.size();
    for (std::size_t m = 0; m + 1 < n; ++m)
        for (std::size_t f = m + 1; f < n; ++f)
            if (ys[m] > ys[f]) {
                std::swap(ys[m], ys[f]);
                std::swap(texts[m], texts[f]);
            }
    return texts;
}

void Texts_Align_Left(const std::vector<std::int16_t>& texts) {
    if (texts.empty()) return;
    const float x0 = X(texts[0], 1);
    for (const std::int16_t line : texts) Place_X(line, x0);
}

void Texts_Align_Height(const std::vector<std::int16_t>& texts) {
    if (texts.empty()) return;
    const float y0 = Y(texts[0], 1);
    for (const std::int16_t line : texts) Place_Y(line, y0);
}

void Texts_Centre(const std::vector<std::int16_t>& texts) {
    if (texts.empty()) return;
    const float c = (X(texts[0], 2) + X(texts[0], 1)) / 2;
    // Starts at 1 because the reference stays put. If it spans 0 to 40, c is 20 and a text of
    // width 10 goes to 15.
    for (std::size_t i = 1; i < texts.size(); ++i) {
        const float w = X(texts[i], 2) - X(texts[i], 1);
        Place_X(texts[i], c - w / 2);
    }
}

void Texts_Stack(const std::vector<std::int16_t>& texts) {
    if (texts.empty()) return;
    // The loop places the reference too. With its top at 100 and height 10, y goes from 90 to 104;
    // a next text of height 20 gets its top at 132 and bottom at 112, a gap of 8.
    float y = Y(texts[0], 3);
    for (const std::int16_t line : texts) {
        y += Stack_Step * (Y(line, 2) - Y(line, 3));
        Place_Y(line, y);
    }
}
