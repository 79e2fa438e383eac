// The sewing-text table of the drafting window: the table Pic14 (two columns of 20 rows, one
// unit of its scale per column and row), its six action buttons Pic17 (one unit each), the
// entry box Txt_合印用テキスト and the reset button. The table itself is Sewing_Texts, kept in
// the settings file; every edit here changes only that memory copy.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/modes.h"
#include "app/options.h"
#include "app/run_state.h"
#include "app/sewing_texts.h"
#include "app/tool_state.h"
#include "commands/canvas_registers.h"
#include "core/basic/basic.h"
#include "core/model/registers.h"
#include "drafting/Form2.h"
#include "render/canvas.h"
#include "render/draw_state.h"

namespace {

constexpr int Rows = 20;
constexpr int Buttons = 6;

// What a click in the table does (Text_Column).
constexpr int Column_Stamp = 1;
constexpr int Column_Stamp_Along = 2;
constexpr int Column_Stamp_Turn = 3;
constexpr int Column_Write = 4;
constexpr int Column_Swap = 5;
constexpr int Column_Empty = 6;

// The commands of the three take-out buttons, by button index 0..2.
constexpr std::array<std::string_view, 3> Stamp_Commands = {"スタンプ", "スタンプ+傾斜", "text_回転"};

constexpr std::array<std::string_view, Buttons> Button_Tips = {
    "　　<  取り出し・スタンプ  >  当ボタン押下の後に希望項目をクリックし、マウスにて配置します。  ",
    "  <  取り出し・スタンプと傾斜  >　　  テキストを配置（線が選択された場合は、その傾きに沿って配置します）　",
    "  < 取り出し・回転 >　　当ボタン押下の後に希望項目を選択し、配置の後にマウスで傾けます。  ",
    "  < 編集 >　　文を入力の後に当ボタンを押し、希望項目をクリックします。  ",
    "　　<  入替え  >  当ボタン押下の後に入替え項目をクリックします。  ",
    "　　<  削除  >  当ボタン押下の後に削除項目をクリックします。  ",
};

// The cell of the table at (page, column, row), or null outside the table. The page register
// is shared with the picture library, which leaves entry offsets (100, 200 ...) in it.
std::string* Cell(int page, int column, int row) {
    if (page < 0 || page >= Sewing_Text_Pages || column < 0 || column > 1 || row < 1 || row > Rows)
        return nullptr;
    return &Sewing_Texts[page][column][row];
}

}  // namespace

void Form2::Wire_Sewing_Texts() {
    Pic14.MouseDown.Connect(this, &Form2::Pic14_MouseDown);
    Pic14.MouseUp.Connect(this, &Form2::Pic14_MouseUp);
    Pic17.MouseDown.Connect(this, &Form2::Pic17_MouseDown);
    Pic17.MouseMove.Connect(this, &Form2::Pic17_MouseMove);
    Pic17.MouseUp.Connect(this, &Form2::Pic17_MouseUp);
    Txt_合印用テキスト.MouseDown.Connect(this, &Form2::Txt_合印用テキスト_MouseDown);
    Btn_初期化_2.Click.Connect(this, &Form2::Btn_初期化_2_Click);
}

// The table is dark, for its white texts and rules. The buttons' picture is drawn by the build
// and loaded with the window.
void Form2::Design_Sewing_Texts() {
    Pic14.BackColor(Palette_Colour(0));
    Pic14.AutoRedraw(true);
    Btn_初期化_2.Caption("初期化");
}

void Form2::Disp_合印用テキスト表() {
    Pic14.DrawWidth(1);
    Pic14.Cls();
    for (int r = 1; r <= Rows; ++r) {
        const auto y = static_cast<float>(r);
        Pic14.Line(0, y, 2, y, Palette_Colour(7));
    }
    Draw_Colour = 8;
    // Every tenth row; the lines at 30 and 40 lie below the visible rows.
    for (float y : {10.0f, 20.0f, 30.0f, 40.0f}) Pic14.Line(0, y, 2, y, Palette_Colour(15));
    for (float x : {1.0f, 2.0f}) Pic14.Line(x, 0, x, Rows, Palette_Colour(8));
    Pic14.Line(0, 40, 2, 40, Palette_Colour(15));
    Pic14.FontSize(10);
    Pic14.ForeColor(Palette_Colour(15));
    for (int r = 1; r <= Rows; ++r)
        for (int c = 0; c <= 1; ++c) {
            const std::string* text = Cell(Page_Base, c, r);
            if (!text) continue;
            Pic14.CurrentX(static_cast<float>(c) + 0.03f);
            Pic14.CurrentY(static_cast<float>(r) - 1 + 0.15f);
            Pic14.Print(*text);
        }
}

void Form2::Disp_Box_合印() {
    Pic17.Cls();
    Pic17.DrawWidth(2);
    const auto x = static_cast<float>(Sewing_Button);
    Pic17.Line(x + 0.03f, 0.03f, x + 0.95f, 0.85f, Palette_Colour(12), platform::Box);
}

void Form2::Pic14_MouseDown(int, int, float X, float Y) {
    const float x = basic::Int(X), y = basic::Int(Y);
    Pic14.DrawWidth(3);
    Pic14.Line(x + 0.03f, y + 0.03f, x + 1, y + 1.1f, Palette_Colour(15), platform::Box);
}

void Form2::Pic14_MouseUp(int, int, float X, float Y) {
    const int page = Page_Base;
    const int column = static_cast<int>(basic::Int(X));
    const int row = static_cast<int>(basic::Int(Y)) + 1;
    Placing = 0;
    std::string* cell = Cell(page, column, row);
    if (cell) {
        switch (Text_Column) {
        case Column_Stamp:
        case Column_Stamp_Along:
        case Column_Stamp_Turn: {
            const int button = Text_Column - Column_Stamp;
            Sewing_Button = static_cast<std::int16_t>(button);
            Disp_Box_合印();
            Text3.Text(*cell);
            Txt_合印用テキスト.Text(*cell);
            Text_Pending = -1;
            Line_Colour = 7;
            Cmd_Name = std::string(Stamp_Commands[button]);
            Tool_Mode = Mode_Text_Stamp;
            break;
        }
        case Column_Write:
            *cell = Txt_合印用テキスト.Text();
            Txt_合印用テキスト.Text("");
            Text_Pending = 0;
            Tool_Mode = 0;
            break;
        case Column_Swap:
            ++Click_Step;
            // Until a cell is remembered the click is the first one, whatever count a canvas
            // tool left in the shared step counter: a stale count would swap a cell with an
            // old or unused one.
            if (!Cell(Table_Swap_Page, Table_Swap_Column, Table_Swap_Row)) Click_Step = 1;
            if (Click_Step == 1) {
                Table_Swap_Page = static_cast<std::int16_t>(page);
                Table_Swap_Column = static_cast<std::int16_t>(column);
                Table_Swap_Row = static_cast<std::int16_t>(row);
                Table_Swap_Text = *cell;
            } else if (Click_Step == 2) {
                *Cell(Table_Swap_Page, Table_Swap_Column, Table_Swap_Row) = *cell;
                *cell = Table_Swap_Text;
                Click_Step = 0;
                Table_Swap_Row = 0;
            }
            break;
        case Column_Empty:
            cell->clear();
            break;
        default:
            break;
        }
    }
    Disp_合印用テキスト表();
}

void Form2::Pic17_MouseDown(int, int, float X, float) {
    Sewing_Button = static_cast<std::int16_t>(basic::Int(X));
    Disp_Box_合印();
}

void Form2::Pic17_MouseMove(int, int, float X, float) {
    const int button = static_cast<int>(basic::Int(X)) + 1;
    if (button >= 1 && button <= Buttons) Pic17.ToolTipText(std::string(Button_Tips[button - 1]));
}

void Form2::Pic17_MouseUp(int, int, float X, float) {
    const int button = static_cast<int>(basic::Int(X)) + 1;
    info.Text("");
    switch (button) {
    case 1:
    case 2:
    case 3:
        Cmd_Name = std::string(Stamp_Commands[button - 1]);
        Stamp_Align = button == 3 ? 0 : -1;
        Text_Column = static_cast<std::int16_t>(button);
        break;
    case 5:
        // A swap left half done starts afresh.
        Click_Step = 0;
        Table_Swap_Row = 0;
        Text_Column = Column_Swap;
        break;
    case 4:
    case 6:
        Text_Column = static_cast<std::int16_t>(button);
        break;
    default:
        break;
    }
}

void Form2::Txt_合印用テキスト_MouseDown(int, int, float, float) {
    Txt_合印用テキスト.Text("");
    Text3.Text("");
}

void Form2::Btn_初期化_2_Click() {
    Factory_Sewing_Texts();
    Page_Base = 0;
    Disp_合印用テキスト表();
}
