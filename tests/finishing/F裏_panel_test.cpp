// The finishing window's grading panel driven through its own events: the size combos and the
// range they leave, the two increment keypads, the grading menu's rows and guidance, and the
// menu bar's entries with the pan pointer.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/basic/box_refused.h"
#include "core/basic/paths.h"
#include "core/model/box_number.h"
#include "finishing/finish_window_fixture.h"

namespace {

using Row = std::array<const char*, 10>;

class F裏_Panel : public F裏_Test {
protected:
    class F裏& Open_Rectangle() {
        Rectangle();
        return Open_Grading();
    }
    static void Expect_Row(class F裏& w, const Row& expected) {
        const Size_Texts texts = w.Sizes();
        for (int k = 0; k < 10; ++k) EXPECT_EQ(texts[k], expected[k]) << "c" << k;
    }
    static std::array<std::string, 4> Boxes(class F裏& w) {
        return {w.Text右.Text(), w.Text上.Text(), w.Text左.Text(), w.Text下.Text()};
    }
    static void Fill_Boxes(class F裏& w, const char* text) {
        for (platform::TextBox* box : {&w.Text右, &w.Text上, &w.Text左, &w.Text下}) box->Text(text);
    }
    // The key of `text` on a keypad of `columns` columns, pressed at its cell's middle.
    static void Key(platform::PictureBox& keys, const char* const* texts, int count, int columns,
                    const std::string& text, int button = 1) {
        for (int n = 0; n < count; ++n)
            if (texts[n] == text) {
                Press(keys, n % columns + 0.5f, n / columns + 0.5f, button);
                return;
            }
        FAIL() << "no key " << text;
    }
    static void Key1(class F裏& w, const std::string& keys, int button = 1) {
        for (char c : keys)
            Key(w.Key1, finish_window::Key1_Texts, 12, finish_window::Key1_Columns, std::string(1, c), button);
    }
    static void Key2(class F裏& w, const std::string& text, int button = 1) {
        Key(w.Key2, finish_window::Key2_Texts, 10, finish_window::Key2_Columns, text, button);
    }
    static void Menu_Row(class F裏& w, int row, int button = 1) { Press(w.Pic_GR_Menu, 0.5f, row - 0.5f, button); }
};

// Each step chooses an entry of one combo; the row and the range in use follow at once.
TEST_F(F裏_Panel, SizeCombosRewriteTheRowAndTheRangeFollows) {
    class F裏& w = Open_Rectangle();
    struct Step {
        const char* what;
        int combo;
        int entry;   // list index chosen (-1: the base handler on a typed text)
        Row row;
        int first, last;
    };
    const Step steps[] = {
        {"x in c4", 4, 0, {"3S", "2S", "S", "M", "x", "x", "x", "x", "x", "x"}, 0, 3},
        {"17 in c7", 7, 1, {"3S", "2S", "S", "M", "L", "LL", "3L", "4L", "x", "x"}, 0, 7},
        {"base L", 3, 2, {"2S", "S", "M", "L", "2L", "3L", "4L", "5L", "6L", "7L"}, 0, 9},
        {"15 in c6 under L", 6, 1, {"2S", "S", "M", "L", "2L", "3L", "15", "5L", "6L", "7L"}, 0, 9},
        {"x in c1", 1, 0, {"x", "x", "M", "L", "2L", "3L", "15", "5L", "6L", "7L"}, 2, 9},
        {"base 9", 3, 0, {"3", "5", "7", "9", "11", "13", "15", "17", "19", "21"}, 0, 9},
        {"2S in c1 under 9", 1, 2, {"3", "5", "7", "9", "11", "13", "15", "17", "19", "21"}, 0, 9},
        {"base M", 3, 1, {"3S", "2S", "S", "M", "L", "2L", "3L", "4L", "5L", "6L"}, 0, 9},
        {"21 in c9 under M", 9, 1, {"3S", "2S", "S", "M", "L", "LL", "3L", "4L", "5L", "6L"}, 0, 9},
        {"x in c0", 0, 0, {"x", "2S", "S", "M", "L", "LL", "3L", "4L", "5L", "6L"}, 1, 9},
        {"3 in c0 under M", 0, 1, {"3S", "2S", "S", "M", "L", "LL", "3L", "4L", "5L", "6L"}, 0, 9},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        w.Size_First = w.Size_Last = -1;
        w.Combos()[s.combo]->ListIndex(s.entry);
        Expect_Row(w, s.row);
        // Every change grades the range anew.
        EXPECT_EQ(w.Size_First, s.first);
        EXPECT_EQ(w.Size_Last, s.last);
    }
    // Any other base text leaves the row as it is (and grades all the same).
    w.c3.Text("XL");
    w.Size_First = -1;
    w.c3_Click();
    Expect_Row(w, {"3S", "2S", "S", "XL", "L", "LL", "3L", "4L", "5L", "6L"});
    EXPECT_EQ(w.Size_First, 0);

    w.Fin_Size_View = 2;
    w.c_Size.ListIndex(5);
    EXPECT_EQ(w.Fin_Size_View, 1);
}

// An increment box's refusal names it by the label over it or ending at its left.
TEST_F(F裏_Panel, AnIncrementBoxIsRefusedByItsLabel) {
    class F裏& w = Open_Rectangle();
    const auto label_of = [&w](const platform::TextBox& box) -> std::string {
        for (const platform::Label* l : {&w.Lbl_上, &w.Lbl_左, &w.Lbl_右, &w.Lbl_下}) {
            const bool over = l->Left() == box.Left() && l->Top() + l->Height() == box.Top();
            const bool before = std::abs(l->Left() + l->Width() - box.Left()) <= 30 && l->Top() > box.Top() &&
                                l->Top() < box.Top() + box.Height();
            if (over || before) return l->Caption();
        }
        return "(no label)";
    };
    for (platform::TextBox* box : {&w.Text右, &w.Text上, &w.Text左, &w.Text下}) {
        const std::string label = label_of(*box);
        SCOPED_TRACE(label);
        box->Text("1e30");
        try {
            Box_Value(*box);  // as the grading reads its increments
            ADD_FAILURE() << "read";
        } catch (const basic::Box_Refused& refused) {
            EXPECT_EQ(std::string(refused.what()), "        " + label + " は [ -1000～1000 ] の範囲内でお使い下さい。");
        }
    }
}

TEST_F(F裏_Panel, DigitKeypadTypesIntoTheChosenBoxUnchecked) {
    class F裏& w = Open_Rectangle();
    struct Case {
        const char* what;
        int field;
        const char* start;   // every box's text before
        std::string keys;
        std::array<std::string, 4> boxes;   // right, up, left, down
        int button;
    };
    const Case cases[] = {
        {"leading zero kept", 2, "0", "1.5", {"0", "01.5", "0", "0"}, 1},
        {"two points", 1, "", "..", {"..", "", "", ""}, 1},
        {"right button", 4, "", "37", {"", "", "", "37"}, 2},
        {"no box named", 0, "1", "79", {"1", "1", "1", "1"}, 1},
        {"C empties all four", 3, "2", "5C", {"", "", "", ""}, 1},
        {"C with no box named", 7, "2", "C", {"", "", "", ""}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fill_Boxes(w, c.start);
        Input_Field = static_cast<std::int16_t>(c.field);
        Key1(w, c.keys, c.button);
        EXPECT_EQ(Boxes(w), c.boxes);
        EXPECT_EQ(Input_Field, c.field);
    }

    // The pressed key is outlined until the release repaints the keypad.
    w.Key1.Log_Drawing(true);
    platform::Simulate::Mouse_Down(w.Key1, Px(w.Key1, 1.5f), Py(w.Key1, 2.5f));
    const platform::Draw_Record& mark = w.Key1.Drawing_Log().back();
    EXPECT_EQ(mark.kind, platform::Draw_Record::Box);
    EXPECT_EQ(mark.color, Palette_Colour(12));
    EXPECT_EQ(mark.draw_width, 2);
    const std::vector<float> at = {1.03f, 2.03f, 1.95f, 2.95f};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(mark.coords[i], at[i], 1e-4) << i;
    platform::Simulate::Mouse_Up(w.Key1, Px(w.Key1, 1.5f), Py(w.Key1, 2.5f));
    EXPECT_EQ(w.Key1.Drawing_Log().back().kind, platform::Draw_Record::Clear);
}

TEST_F(F裏_Panel, PresetKeypadReplacesTheBoxAndSlashGradingTakesTheLeftBox) {
    class F裏& w = Open_Rectangle();
    // End-point grading: the named box is replaced, the key's number is shown.
    w.Fin_GR_Kind = "端点グレーディング";
    Input_Field = 4;
    w.Text下.Text("1.2");
    Key2(w, "0.35");
    EXPECT_EQ(w.Text下.Text(), "0.35");
    EXPECT_EQ(w.n_info.Text(), "10");
    EXPECT_EQ(Input_Field, 4);
    Input_Field = 9;
    Key2(w, "0.6", 2);
    EXPECT_EQ(w.n_info.Text(), "2");
    EXPECT_EQ(Boxes(w), (std::array<std::string, 4>{"", "", "", "0.35"}));

    // Slash grading: after a click on the right box the key still goes to the left one, and the
    // digit keypad follows it there, also once end-point grading is back.
    w.Fin_GR_Kind = "切開グレーディング";
    platform::Simulate::Click(w.Text右);
    ASSERT_EQ(Input_Field, 1);
    Key2(w, "0.25");
    EXPECT_EQ(w.Text左.Text(), "0.25");
    EXPECT_EQ(w.Text右.Text(), "");
    EXPECT_EQ(w.n_info.Text(), "8");
    Key1(w, "5");
    EXPECT_EQ(w.Text左.Text(), "0.255");
    w.Fin_GR_Kind = "端点グレーディング";
    Key2(w, "0.1");
    EXPECT_EQ(w.Text左.Text(), "0.1");
    EXPECT_EQ(Input_Field, 3);
}

TEST_F(F裏_Panel, GradingMenuRowsArmTheCanvasAndSetThePanel) {
    class F裏& w = Open_Rectangle();
    struct Case {
        int row;
        Tool_Mode_Id mode;
    };
    const Case tools[] = {{1, Finish_Mode_Measure},   {2, Finish_Mode_Symbolize}, {3, Finish_Mode_Base_Point},
                          {4, Finish_Mode_Size_Label_Pos}, {7, Finish_Mode_Slash_Delete}};
    for (const Case& c : tools) {
        SCOPED_TRACE(c.row);
        Tool_Mode = 999;
        w.Pic_L1.Visible(true);
        w.c_Size.Visible(true);
        Menu_Row(w, c.row, c.row == 3 ? 2 : 1);
        EXPECT_EQ(Tool_Mode, c.mode);
        EXPECT_FALSE(w.Pic_L1.Visible());
        EXPECT_FALSE(w.c_Size.Visible());
    }

    // Slash grading: the left box takes 0.25, the others are blacked out with their texts.
    w.Text右.Text("0.8");
    w.Text上.Text("1");
    Menu_Row(w, 6);
    EXPECT_EQ(w.Fin_GR_Kind, "切開グレーディング");
    EXPECT_EQ(Tool_Mode, Finish_Mode_Slash_Grade);
    EXPECT_EQ(Boxes(w), (std::array<std::string, 4>{"0.8", "1", "0.25", ""}));
    for (platform::TextBox* box : {&w.Text右, &w.Text上, &w.Text下}) EXPECT_EQ(box->BackColor(), Palette_Colour(0));
    EXPECT_NE(w.Text左.BackColor(), Palette_Colour(0));
    // End-point grading again: white boxes, all empty, the preset palette in view.
    Menu_Row(w, 5);
    EXPECT_EQ(w.Fin_GR_Kind, "端点グレーディング");
    EXPECT_EQ(Tool_Mode, Finish_Mode_End_Grade);
    EXPECT_EQ(Boxes(w), (std::array<std::string, 4>{"", "", "", ""}));
    for (platform::TextBox* box : {&w.Text右, &w.Text上, &w.Text下}) EXPECT_EQ(box->BackColor(), Palette_Colour(15));
    EXPECT_TRUE(w.Pic_L1.Visible());

    // One size, shown in the chooser; then all sizes.
    w.c_Size.Text("3S");
    Menu_Row(w, 8);
    EXPECT_EQ(w.c_Size.Text(), "L");
    EXPECT_TRUE(w.c_Size.Visible());
    EXPECT_EQ(w.Fin_Size_View, 1);
    Menu_Row(w, 9);
    EXPECT_EQ(w.Fin_Size_View, 2);
    EXPECT_FALSE(w.c_Size.Visible());

    // The chosen row is outlined until the next click, which clears it first.
    w.Pic_GR_Menu.Log_Drawing(true);
    Menu_Row(w, 4);
    Menu_Row(w, 4);
    const auto& log = w.Pic_GR_Menu.Drawing_Log();
    ASSERT_GE(log.size(), 4u);
    EXPECT_EQ(log[log.size() - 2].kind, platform::Draw_Record::Clear);
    const platform::Draw_Record& mark = log.back();
    EXPECT_EQ(mark.kind, platform::Draw_Record::Box);
    EXPECT_EQ(mark.color, Palette_Colour(12));
    EXPECT_EQ(mark.draw_width, 4);
    const std::vector<float> at = {0.001f, 2.98f, 0.99f, 3.92f};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(mark.coords[i], at[i], 1e-4) << i;
}

// The slash row arms slash grading with 0.25 cm a size; an upright drag across the part draws the
// slash, which spreads the side away from the base point in every size.
TEST_F(F裏_Panel, SlashRowThenADragSpreadsThePart) {
    class F裏& w = Open_Rectangle();
    Menu_Row(w, 6);
    w.Pu.Log_Drawing(true);
    Pu_Press(w, 350, 200);
    Pu_Move(w, 350, 300);
    Pu_Move(w, 350, 500);
    Pu_Release(w, 350, 500);
    ASSERT_EQ(w.Slash_Count, 1);
    EXPECT_FLOAT_EQ(w.Slash_X[1][11], 100000);
    EXPECT_FLOAT_EQ(w.Slash_Y[1][11], -20000);
    EXPECT_FLOAT_EQ(w.Slash_X[1][12], 100000);
    EXPECT_FLOAT_EQ(w.Slash_Y[1][12], 120000);
    const std::pair<int, float> spreads[] = {{0, 7500}, {2, 2500}, {3, 0}, {4, -2500}, {5, -5000}};
    for (const auto& [slot, dx] : spreads)
        for (int k = 1; k <= 4; ++k)
            for (int p = 1; p <= 2; ++p) {
                SCOPED_TRACE(testing::Message() << "slot " << slot << " line " << k << " point " << p);
                EXPECT_FLOAT_EQ(w.GR_X[slot][k][p], Sub_X[k][p] + (Sub_X[k][p] < 100000 ? dx : 0));
                EXPECT_FLOAT_EQ(w.GR_Y[slot][k][p], Sub_Y[k][p]);
            }
    bool label = false;
    for (const platform::Draw_Record& r : w.Pu.Drawing_Log())
        label = label || (r.kind == platform::Draw_Record::Text && r.text == " .25" &&
                          std::fabs(r.coords[0] - w.Canvas_X_Of(110000)) < 0.01f &&
                          std::fabs(r.coords[1] - w.Canvas_Y_Of(114000)) < 0.01f);
    EXPECT_TRUE(label);
}

TEST_F(F裏_Panel, GradingMenuExplainsTheRowUnderTheMouse) {
    class F裏& w = Open_Rectangle();
    const std::vector<std::pair<float, std::string>> cases = {
        {0.5f, " < 線長測定 >"},
        {1.2f, " < 記号化 >　内部線をクリックしてください。記号化すると位置の変更が出来ます。"},
        {2.9f, " < 基点位置変更 >　水色の長方形がサイズ表示位置です。クリックした位置にそれを移動します。"},
        {3.5f, " < サイズ記入位置の変更 >　水色の長方形がサイズ表示位置です。クリックした位置にそれを移動します。"},
        {4.5f, " < 端点グレーディング >"},
        {5.5f, " < 切開グレーディング >"},
        {6.5f, " < 切開線削除 >"},
        {7.5f, " < ワンサイズ表示 >"},
        {8.5f, " < 全サイズ表示 >"},
        {9.5f, " < 縫い代処理へ進む >"},
        {10.5f, ""},
        {-0.5f, ""},
    };
    for (const auto& [y, text] : cases) {
        w.n_info.Text("?");
        w.Pic_GR_Menu_MouseMove(0, 0, 0.5f, y);
        EXPECT_EQ(w.n_info.Text(), text) << y;
    }
    platform::Simulate::Mouse_Move(w.Pic_GR_Menu, Px(w.Pic_GR_Menu, 0.5f), Py(w.Pic_GR_Menu, 4.5f));
    EXPECT_EQ(w.n_info.Text(), " < 端点グレーディング >");
}

TEST_F(F裏_Panel, MenuBarEmptiesTheBoxesThenArmsItsTool) {
    class F裏& w = Open_Rectangle();
    struct Case {
        int index;
        const char* method;
        Tool_Mode_Id mode;
        const char* left;   // Text左 afterwards; the other boxes are empty
    };
    const char* end = "端点グレーディング";
    const char* slash = "切開グレーディング";
    const Case cases[] = {
        {2, end, Finish_Mode_Measure, ""},          {4, slash, Finish_Mode_Base_Point, ""},
        {6, end, Finish_Mode_Symbolize, ""},        {7, end, Finish_Mode_Size_Label_Pos, ""},
        {10, slash, Finish_Mode_End_Grade, ""},     {12, end, Finish_Mode_Slash_Grade, "0.25"},
        {14, end, Finish_Mode_Slash_Delete, ""},    {18, slash, Finish_Mode_Slash_Grade, ""},
        {20, end, Finish_Mode_End_Grade, ""},       {24, end, Finish_Mode_End_Grade, ""},
        {25, slash, Finish_Mode_Slash_Grade, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        w.Fin_GR_Kind = c.method;
        Fill_Boxes(w, "1");
        Menu_State = "Menu出てます";
        Tool_Mode = 999;
        platform::Simulate::Choose(w.m1(c.index));
        EXPECT_EQ(Menu_State, "Menu出てません");
        EXPECT_EQ(Tool_Mode, c.mode);
        EXPECT_EQ(Boxes(w), (std::array<std::string, 4>{"", "", c.left, ""}));
        // The menu bar leaves the grading method and the boxes' colours to the canvas.
        EXPECT_EQ(w.Fin_GR_Kind, c.method);
    }
    // One size shown, the chooser set to L but left hidden; all sizes again.
    w.c_Size.Text("S");
    platform::Simulate::Choose(w.m1(18));
    EXPECT_EQ(w.c_Size.Text(), "L");
    EXPECT_FALSE(w.c_Size.Visible());
    EXPECT_EQ(w.Fin_Size_View, 1);
    platform::Simulate::Choose(w.m1(20));
    EXPECT_EQ(w.Fin_Size_View, 2);
    // The handler's individual adjustment branch, which no entry carries.
    w.m1_Click(26);
    EXPECT_EQ(w.Fin_Point_Adjust, -1);
    EXPECT_EQ(Tool_Mode, Finish_Mode_Move_Point);
    EXPECT_FALSE(w.m1.Exists(26));
}

// The pan entry arms the pan whether or not temp\moov.cur gives the canvas its pointer.
TEST_F(F裏_Panel, PanEntryTakesThePointerOnlyFromAReadableFile) {
    class F裏& w = Open_Rectangle();
    const std::filesystem::path cursor = Path("temp/moov.cur");
    const char* built = std::getenv("DRIMOSA_APP_DIR");
    ASSERT_NE(built, nullptr);
    struct Case {
        const char* what;
        int file;   // 0 missing, 1 unreadable, 2 the built pointer
        int pointer;
    };
    const Case cases[] = {{"missing", 0, platform::vbDefault},
                          {"not a picture", 1, platform::vbDefault},
                          {"the built pointer", 2, platform::vbCustom}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(cursor);
        if (c.file == 1) std::ofstream(cursor, std::ios::binary) << "not a pointer";
        if (c.file == 2) std::filesystem::copy_file(std::filesystem::path(built) / "temp" / "moov.cur", cursor);
        w.Pu.MousePointer(platform::vbDefault);
        Tool_Mode = 0;
        platform::Simulate::Choose(w.m1(3));
        EXPECT_EQ(Tool_Mode, Finish_Mode_Pan);
        EXPECT_EQ(w.Pu.MousePointer(), c.pointer);
    }
}

// The pictures the build draws for the keypads and the grading menu: the size of their boxes and
// a caption in every cell where the handlers read a press.
TEST_F(F裏_Panel, KeypadAndMenuPicturesCaptionEveryCell) {
    const char* built = std::getenv("DRIMOSA_APP_DIR");
    ASSERT_NE(built, nullptr);
    using namespace finish_window;
    const struct {
        const char* file;
        int width, height, columns, rows;
    } pictures[] = {
        {Key1_Picture, Key1_Width, Key1_Height, Key1_Columns, Key1_Rows},
        {Key2_Picture, Key2_Width, Key2_Height, Key2_Columns, Key2_Rows},
        {Menu_Picture, Menu_Width, Menu_Height, 1, Menu_Rows},
    };
    for (const auto& p : pictures) {
        SCOPED_TRACE(p.file);
        std::string name = p.file;
        name.replace(name.find('\\'), 1, "/");
        const platform::Picture picture = platform::LoadPicture((std::filesystem::path(built) / name).string());
        ASSERT_FALSE(picture.Empty());
        EXPECT_EQ(picture.Width_Pixels(), p.width);
        EXPECT_EQ(picture.Height_Pixels(), p.height);
        for (int row = 0; row < p.rows; ++row)
            for (int column = 0; column < p.columns; ++column) {
                // The middle half of the cell, clear of its raised edges.
                const float w = static_cast<float>(p.width) / p.columns, h = static_cast<float>(p.height) / p.rows;
                int ink = 0;
                for (int y = static_cast<int>((row + 0.25f) * h); y < static_cast<int>((row + 0.75f) * h); ++y)
                    for (int x = static_cast<int>((column + 0.25f) * w); x < static_cast<int>((column + 0.75f) * w); ++x) {
                        const long c = picture.Pixel(x, y);
                        ink += ((c & 0xFF) + ((c >> 8) & 0xFF) + ((c >> 16) & 0xFF)) / 3 < 100;
                    }
                EXPECT_GT(ink, 3) << "cell " << column << ", " << row;
            }
    }
}

}  // namespace
