// The grading-table dialog's background: the table grid in white on dark grey under the boxes
// the dialog lays over it (finishing/FormGR_table.h, pixels of 15 twips), the base column and the
// base-point line in red, the note on unwanted sizes, the frames of the button and of the
// individual input, and the help panel with small pattern pieces and their base points.
#include <array>

#include "finishing/FormGR_table.h"
#include "tools/panel_pictures/pictures.h"

namespace pictures {

namespace {

using namespace grading_dialog;

// Column edges: the ratio column, then 2S, 1S, base, 1L, 2L, 3L.
constexpr std::array<float, 8> Column_Edge = {4, 70, 135, 200, 264, 330, 396, 460};
// Row edges: the column heads, size names, percentages, then the factor rows 横, 上, 下横, 下.
constexpr std::array<float, 8> Row_Edge = {26, 44, 70, 103, 140, 180, 213, 246};
constexpr int Base_Column = 3;
constexpr int Base_Point_Edge = 5;   // between the rows 上 and 下横
constexpr float Help_Left = 468, Help_Top = 4, Help_Right = 792, Help_Bottom = 342;
constexpr long Yellow = sketch::Yellow, Pale = 0xE0E0E0, Dim = sketch::Dim;

float Centre(const std::array<float, 8>& edges, int i) { return (edges[i] + edges[i + 1]) / 2; }

void Grid(platform::PictureBox& pic) {
    for (float x : Column_Edge) pic.Line(x, Row_Edge.front(), x, Row_Edge.back(), sketch::White);
    for (float y : Row_Edge) pic.Line(Column_Edge.front(), y, Column_Edge.back(), y, sketch::White);
    const char* const heads[] = {"比率", "2S", "1S", "基準", "1L", "2L", "3L"};
    for (int c = 0; c < 7; ++c) sketch::Label(pic, Centre(Column_Edge, c), Centre(Row_Edge, 0), heads[c], 9, Yellow, true);
    sketch::Label(pic, Centre(Column_Edge, 0), Centre(Row_Edge, 1), "サイズ", 9, Pale);
    sketch::Label(pic, Centre(Column_Edge, 0), Centre(Row_Edge, 2), "寸法 %", 9, Pale);
    sketch::Label(pic, Centre(Column_Edge, 0), Centre(Row_Edge, 3), "横", 9, Pale);
    // The ratio rows carry their combo in the ratio column: the row's name stands upright at
    // its left edge.
    const char* const ratio_rows[][2] = {{"上", ""}, {"下", "横"}, {"下", ""}};
    for (int r = 0; r < 3; ++r) {
        const float cy = Centre(Row_Edge, 4 + r);
        if (*ratio_rows[r][1] == '\0') {
            sketch::Label(pic, 11, cy, ratio_rows[r][0], 8, Pale);
        } else {
            sketch::Label(pic, 11, cy - 6, ratio_rows[r][0], 8, Pale);
            sketch::Label(pic, 11, cy + 6, ratio_rows[r][1], 8, Pale);
        }
    }
    // The base size has no factors: it stays as drawn.
    const char* const base_rows[] = {"横", "上", "下横", "下"};
    for (int r = 0; r < 4; ++r)
        sketch::Label(pic, Centre(Column_Edge, Base_Column), Centre(Row_Edge, 3 + r), std::string("1  ") + base_rows[r],
                      8, Dim);
    pic.DrawWidth(2);
    pic.Line(Column_Edge[Base_Column], Row_Edge.front(), Column_Edge[Base_Column + 1], Row_Edge.back(), sketch::Red,
             platform::Box);
    pic.Line(Column_Edge.front(), Row_Edge[Base_Point_Edge], Column_Edge.back(), Row_Edge[Base_Point_Edge], sketch::Red);
    pic.DrawWidth(1);
}

void Lower_Part(platform::PictureBox& pic) {
    sketch::Text_At(pic, 10, 252, "※ 不要なサイズは「0」にしてください。", 9, Yellow);
    sketch::Text_At(pic, 10, 272, "赤線：基点の高さ（上と下の境）", 8, Pale);
    // The button's outline, a little outside the button.
    const float bl = Button_Left / 15 - 4, bt = Button_Top / 15 - 4;
    const float br = (Button_Left + grading_dialog::Button_Width) / 15 + 3, bb = (Button_Top + grading_dialog::Button_Height) / 15 + 3;
    pic.Line(bl, bt, br, bb, sketch::White, platform::Box);
    // The individual input: a labelled frame with the box at its right.
    const float il = Input_Left / 15, it = Input_Top / 15, ir = (Input_Left + Input_Width) / 15,
                ib = (Input_Top + Input_Height) / 15;
    pic.Line(il - 66, it - 16, ir + 6, ib + 8, sketch::White, platform::Box);
    sketch::Text_At(pic, il - 62, it - 14, "個別入力", 8, Yellow);
    sketch::Text_At(pic, il - 62, it + 2, "→ 欄へ", 8, Pale);
}

// A bodice: shoulder, armhole, side seam and hem, with the red line across and its end point.
void Bodice(platform::PictureBox& pic, float x, float y) {
    pic.Line(x + 10, y, x + 40, y + 8, sketch::White);
    sketch::Curve(pic, x + 40, y + 8, x + 38, y + 38, x + 56, y + 42, sketch::White);
    pic.Line(x + 56, y + 42, x + 56, y + 95, sketch::White);
    pic.Line(x + 56, y + 95, x + 4, y + 95, sketch::White);
    pic.Line(x + 4, y + 95, x + 4, y + 12, sketch::White);
    sketch::Curve(pic, x + 4, y + 12, x + 10, y + 12, x + 10, y, sketch::White);
    pic.DrawWidth(2);
    pic.Line(x + 4, y + 42, x + 56, y + 42, sketch::Red);
    pic.DrawWidth(1);
    sketch::Click_Mark(pic, x + 56, y + 42, "", x + 56, y + 42);
}

// A sleeve: the cap, the under-arm seams and the hem, with the red line across the cap's foot.
void Sleeve(platform::PictureBox& pic, float x, float y) {
    sketch::Curve(pic, x + 4, y + 30, x + 34, y - 18, x + 64, y + 30, sketch::White);
    pic.Line(x + 4, y + 30, x + 12, y + 95, sketch::White);
    pic.Line(x + 64, y + 30, x + 56, y + 95, sketch::White);
    pic.Line(x + 12, y + 95, x + 56, y + 95, sketch::White);
    pic.DrawWidth(2);
    pic.Line(x + 4, y + 30, x + 64, y + 30, sketch::Red);
    pic.DrawWidth(1);
    sketch::Click_Mark(pic, x + 64, y + 30, "", x + 64, y + 30);
}

// A part without a red line (a pocket): its lowest point is the base point.
void Pocket(platform::PictureBox& pic, float x, float y) {
    const float xs[] = {x + 4, x + 56, x + 56, x + 30, x + 4, x + 4};
    const float ys[] = {y + 20, y + 20, y + 70, y + 90, y + 70, y + 20};
    pic.Polyline(xs, ys, 6, sketch::White);
    sketch::Click_Mark(pic, x + 30, y + 90, "", x + 30, y + 90);
}

void Help_Panel(platform::PictureBox& pic) {
    pic.Line(Help_Left, Help_Top, Help_Right, Help_Bottom, sketch::Black, platform::Box_Filled);
    pic.Line(Help_Left, Help_Top, Help_Right, Help_Bottom, sketch::Shadow, platform::Box);
    const struct {
        const char* text;
        long colour;
        bool bold;
    } lines[] = {
        {"＜ 相似グレーディング ＞", Yellow, true},
        {"拡大・縮小によってグレーディングします。", Pale, false},
        {"【基本】", sketch::Cyan, true},
        {"① 必要なサイズを選ぶ（不要は 0）", Pale, false},
        {"② 「次  へ」を押す", Pale, false},
        {"③ 基点にする端点をクリックする", Pale, false},
        {"【応用】", sketch::Cyan, true},
        {"基点より上と下、横と縦の拡大率を", Pale, false},
        {"別々に設定できます。", Pale, false},
        {"【おすすめの基点】", sketch::Cyan, true},
        {"身頃・袖：横に引いた赤線の端点", Pale, false},
        {"赤線のないパーツ：最下点か最上点", Pale, false},
    };
    float y = Help_Top + 8;
    for (const auto& line : lines) {
        sketch::Text_At(pic, Help_Left + 10, y, line.text, 9, line.colour, line.bold);
        y += 16;
    }
    const float figures_top = Help_Bottom - 108;
    Bodice(pic, Help_Left + 20, figures_top);
    Sleeve(pic, Help_Left + 120, figures_top);
    Pocket(pic, Help_Left + 230, figures_top);
}

}  // namespace

void Draw_Grading_Table(platform::PictureBox& pic) {
    sketch::Text_At(pic, 10, 4, "相似グレーディング表", 11, sketch::White, true);
    Grid(pic);
    Lower_Part(pic);
    Help_Panel(pic);
}

}  // namespace pictures
