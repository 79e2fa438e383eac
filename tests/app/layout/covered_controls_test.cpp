// At each screen size the program calibrates, in the layout that size takes and in each state a
// user reaches, every control that shows a result or takes input is seen whole: no other visible
// control is painted over it, and neither its frame's nor the window's edge cuts it off.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/layout/layout_fixture.h"
#include "app/layout_table.h"
#include "app/run_state.h"
#include "core/model/registers.h"
#include "generators/autopanel/Form袖.h"
#include "platform/dialogs.h"
#include "platform/seen.h"
#include "platform/simulate.h"

namespace {

// The screen sizes with a calibration of their own (the view anchors of drafting/layout_panels.cpp).
const Screen_Case Calibrated[] = {
    {"w1024x768", 1024, 768},   {"w1152x840", 1152, 840},   {"w1280x1024", 1280, 1024},
    {"w1280x800", 1280, 800},   {"w1280x768", 1280, 768},   {"w1280x840", 1280, 840},
    {"w1366x768", 1366, 768},   {"w1440x900", 1440, 900},   {"w1600x900", 1600, 900},
    {"w1600x1200", 1600, 1200}, {"w1680x1050", 1680, 1050}, {"w1920x1080", 1920, 1080},
    {"w1920x1200", 1920, 1200},
};

// A press at the middle of cell (column, row) of a gridded picture box.
void Press_Cell(platform::PictureBox& box, float column, float row) {
    const int x = static_cast<int>(box.X_To_Pixels(column + 0.5f));
    const int y = static_cast<int>(box.Y_To_Pixels(row + 0.5f));
    platform::Simulate::Mouse_Down(box, x, y);
    platform::Simulate::Mouse_Up(box, x, y);
}

// The controls every state shows: the guidance line, the entry boxes, the send box and the
// calculator's display.
const std::vector<std::string_view> Always = {"info", "Text1", "Text2", "Text度分秒", "Text送る", "電卓ラベル"};

// The keys, palettes and toggles of the panel column that a user works with a tool chosen.
const std::vector<std::string_view> Column_Keys = {
    "Pic1",  "Pic12", "Pic13", "Pic1_2", "Pic12_2", "Pic13_2", "Pic18", "Pic18_2", "Pic2", "Pic3", "Pic4",
    "Pic5",  "Pic7",  "Chec直交", "Chec点捕", "Pic_Moov", "Pic_Moov_2", "Pic_電卓Key1", "Pic_電卓Key2",
    "Pic_電卓Key11", "Pic_電卓Key22", "Lbl_ファイル名",
};

// A control that may lie over a watched one in a state, and why.
struct Allowed {
    std::string_view front, back;
    bool whole = false;   // the front covers the back whole, leaving no part of it to press
};

struct State {
    const char* name;
    std::function<void(class Form2&)> enter;
    std::vector<std::string_view> watched;   // besides Always
    std::vector<Allowed> allowed = {};
};

// The sewing-text table is a panel laid over the column's upper half while a user stamps its
// texts: what lies under it there is out of use until it closes.
const std::vector<Allowed> Table_Over_Column = {
    {"Frm合印テキストのBase", "Text1"}, {"Frm合印テキストのBase", "Text2"},
    {"Frm合印テキストのBase", "Text送る"}, {"Frm合印テキストのBase", "電卓ラベル"},
    {"Pic14", "Text1"}, {"Pic14", "Text2"}, {"Pic14", "Text送る"}, {"Pic14", "電卓ラベル"},
    {"Txt_合印用テキスト", "電卓ラベル"}, {"Txt_合印用テキスト", "Text送る"},
};

// The text panel is laid over the panel column while a user stamps texts, with its own close
// button: the entry boxes and the calculator's display under it are out of use until it closes.
std::vector<Allowed> Text_Panel_Over_Column() {
    std::vector<Allowed> allowed;
    for (std::string_view front : {"Frm_text", "L3", "L1"})
        for (std::string_view back : {"Text1", "Text2", "Text送る", "電卓ラベル"}) allowed.push_back({front, back});
    return allowed;
}

// The menu itself, every key of the column and the butting panel's buttons: with the menu up
// after a layout a user still reads and works them all.
std::vector<std::string_view> Menu_Keys_And_Butting_Panel() {
    std::vector<std::string_view> names = Column_Keys;
    names.insert(names.end(), {"PicMenu1", "Com現状復帰", "Com印刷へ進む"});
    return names;
}

std::vector<std::string_view> Batch_Menu_And_Keys() {
    std::vector<std::string_view> names = Column_Keys;
    names.push_back("Pic一括Menu");
    return names;
}

// After a layout the butting panel takes the place of the calculator (small layout) or of the
// move pad (large layout), covering it whole: what lies under it is out of use until it closes.
std::vector<Allowed> Butting_Panel_Over_Pads() {
    std::vector<Allowed> allowed;
    for (std::string_view front : {"Frm突合せ", "Com現状復帰", "Com印刷へ進む"})
        for (std::string_view back : {"電卓ラベル", "Pic_電卓Key1", "Pic_電卓Key2", "Pic_Moov_2"})
            allowed.push_back({front, back, front == "Frm突合せ"});
    return allowed;
}

// The main menu as the window's activation brings it up.
void Menu_Up(class Form2& form) {
    Menu_Kind = 1;
    form.Menu_main();
}

// The collar box's button strip lies over the last three pixel columns of the palette beside it.
const std::vector<Allowed> Collar_Strip_Over_Palette = {{"Pic_eri", "E_色パレット"}};

const State States[] = {
    {"main menu up after a fabric layout",
     [](class Form2& form) {
         Menu_Up(form);
         // What the layout's run leaves: the length in the upper box and the butting panel
         // with its restore and print buttons.
         form.Text1.Text(" 生地要尺 = 43");
         form.Frm突合せ.Visible(true);
         form.Com繋がり解除.Visible(false);
         form.Com線入替.Visible(false);
         form.Com現状復帰.Visible(true);
         form.Com印刷へ進む.Left(140);
     },
     Menu_Keys_And_Butting_Panel(), Butting_Panel_Over_Pads()},
    {"batch menu up for a selection",
     [](class Form2& form) {
         Menu_Kind = 2;
         form.Menu_main();
     },
     Batch_Menu_And_Keys()},
    {"a tool chosen from the main menu",
     [](class Form2& form) {
         Menu_Up(form);
         Press_Cell(form.PicMenu1, 0, 12);   // " 直　　線"
     },
     Column_Keys},
    {"calibration panel opened from the settings dialog",
     [](class Form2& form) {
         form.Frm_解像度.Visible(true);
         Menu_Up(form);
     },
     {"Pic_解像度", "T_Kai", "Text_画面比", "Label_K", "解像度_Save", "Command3", "Command4", "Command5",
      "Command6"}},
    {"marks palette open",
     [](class Form2& form) {
         Menu_Up(form);
         Press_Cell(form.Pic7, 1, 0);
     },
     {"Pic8"}},
    {"DXF palette open from the toolbar",
     [](class Form2& form) {
         Menu_Up(form);
         Press_Cell(form.Pic7, 3, 5);   // cell 24
     },
     {"Pic_DXF"},
     // It stands over the column's lower block (plot buttons, pan pad, calculator) while open.
     {{"Pic_DXF", "電卓ラベル"}}},
    {"collar box open from the toolbar",
     [](class Form2& form) {
         Menu_Up(form);
         Press_Cell(form.Pic7, 3, 0);   // cell 4
     },
     [] {
         std::vector<std::string_view> names = Column_Keys;
         names.insert(names.end(), {"Pic衿", "E_色パレット", "E_Info", "E_info2", "Pic_eri"});
         return names;
     }(),
     Collar_Strip_Over_Palette},
    {"navigator open from the toolbar",
     [](class Form2& form) {
         Menu_Up(form);
         Press_Cell(form.Pic7, 3, 3);   // cell 16
     },
     [] {
         std::vector<std::string_view> names = Column_Keys;
         names.push_back("Pic0");
         return names;
     }()},
    {"text panel open from the toolbar",
     [](class Form2& form) {
         Menu_Up(form);
         Press_Cell(form.Pic7, 2, 4);   // cell 19
     },
     {"Com_text閉じる", "Lbl_txt", "Pic11", "L3", "L1", "Text3", "Text5"},
     Text_Panel_Over_Column()},
    {"sewing-text table open",
     [](class Form2& form) {
         Menu_Up(form);
         Press_Cell(form.Pic7, 1, 0);
         Press_Cell(form.Pic8, 4, 0);   // a cell of the table's first page
     },
     {"Pic14", "Pic17", "Txt_合印用テキスト", "L1s"},
     Table_Over_Column},
};

std::string Describe(const platform::Pixel_Rect& r) {
    return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" + std::to_string(r.right) + "," +
           std::to_string(r.bottom) + ")";
}

bool Meet(const platform::Pixel_Rect& a, const platform::Pixel_Rect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

class Nothing_Hidden : public Layout_Fixture, public testing::WithParamInterface<Screen_Case> {
protected:
    // Each watched control that shows at all shows whole and uncovered.
    static void Expect_Seen_Whole(class Form2& form, std::string_view name, const std::vector<Allowed>& allowed) {
        const platform::Control* watched = form.Control_Named(name);
        ASSERT_NE(watched, nullptr) << name;
        const platform::Pixel_Rect seen = platform::Seen_Rect(*watched);
        if (seen.Empty()) return;   // hidden or parked off-screen
        platform::Pixel_Rect whole = platform::Screen_Rect(*watched);
        // The guidance line runs on past the window's right edge; its text starts at the left.
        if (name == "info") whole.right = seen.right;
        EXPECT_EQ(seen, whole) << name << " is cut off: seen " << Describe(seen) << " of " << Describe(whole);
        for (const platform::Control* other : platform::Window_Controls(*watched)) {
            if (other == watched || !platform::Drawn_Over(*other, *watched)) continue;
            const platform::Pixel_Rect over = platform::Seen_Rect(*other);
            if (over.Empty() || !Meet(over, seen)) continue;
            const auto a = std::find_if(allowed.begin(), allowed.end(), [&](const Allowed& a) {
                return a.front == other->Name() && a.back == name;
            });
            if (a != allowed.end()) {
                if (a->whole)
                    EXPECT_TRUE(over.left <= seen.left && over.top <= seen.top && over.right >= seen.right &&
                                over.bottom >= seen.bottom)
                        << other->Name() << " " << Describe(over) << " covers only part of " << name << " "
                        << Describe(seen);
                continue;
            }
            ADD_FAILURE() << other->Name() << " " << Describe(over) << " covers " << name << " " << Describe(seen);
        }
    }
};

TEST_P(Nothing_Hidden, In_Every_State) {
    const Screen_Case screen = GetParam();
    for (const State& state : States) {
        SCOPED_TRACE(state.name);
        class Form2& form = Lay_Out(screen.width, screen.height);
        state.enter(form);
        for (std::string_view name : Always) Expect_Seen_Whole(form, name, state.allowed);
        for (std::string_view name : state.watched) Expect_Seen_Whole(form, name, state.allowed);
        platform::Forms::Unload_All();
        basic::Reset_Shared_State();
    }
}

// Every cell of the toolbar, as its own grid divides it, pressed with the main menu up: the
// guidance line, the entry boxes and the column's keys stay seen whole, whatever the cell opens.
// Three cells open a panel that takes the column's place while it is in use (the automatic
// drafting panel, the text panel, the text change box): with those the guidance line stays whole.
// The DXF palette stands over the column's lower block (pan pad, calculator) while open.
TEST_P(Nothing_Hidden, Every_Toolbar_Cell) {
    const Screen_Case screen = GetParam();
    const std::set<int> in_the_columns_place = {3, 19, 20};
    constexpr int Dxf_Palette = 24, Dated_Save = 22;
    int columns = 0, rows = 0;
    {
        class Form2& form = Lay_Out(screen.width, screen.height);
        columns = static_cast<int>(form.Pic7.ScaleWidth());
        rows = static_cast<int>(form.Pic7.ScaleHeight());
        platform::Forms::Unload_All();
        basic::Reset_Shared_State();
    }
    ASSERT_EQ(columns * rows, 32) << "the toolbar's grid";
    for (int cell = 1; cell <= columns * rows; ++cell) {
        SCOPED_TRACE("cell " + std::to_string(cell));
        class Form2& form = Lay_Out(screen.width, screen.height);
        Menu_Up(form);
        // The dated save asks first; answered no, it leaves the window as it was.
        if (cell == Dated_Save) platform::Dialog_Script::Answer_Message(platform::vbNo);
        Press_Cell(form.Pic7, static_cast<float>((cell - 1) % columns), static_cast<float>((cell - 1) / columns));
        EXPECT_TRUE(platform::Dialog_Script::Empty());
        Expect_Seen_Whole(form, "info", {});
        if (cell == Dxf_Palette) {
            for (std::string_view name : Always) Expect_Seen_Whole(form, name, {{"Pic_DXF", "電卓ラベル"}});
        } else if (!in_the_columns_place.contains(cell)) {
            for (std::string_view name : Always) Expect_Seen_Whole(form, name, {});
            for (std::string_view name : Column_Keys) Expect_Seen_Whole(form, name, {});
        }
        platform::Forms::Unload_All();
        basic::Reset_Shared_State();
    }
}

// The dart page of the automatic tool panel (the sewing box's row 2) comes up whole: its help
// picture and its angle box lie inside the panel, and the panel inside the screen.
TEST_P(Nothing_Hidden, Dart_Page_Shows_Whole) {
    const Screen_Case screen = GetParam();
    class Form2& form = Lay_Out(screen.width, screen.height);
    Menu_Up(form);
    Press_Cell(form.PicMenu5, 0, 1);   // " ダーツ処理"
    class Form袖& panel = Form袖();
    ASSERT_TRUE(panel.Visible());
    for (const platform::Control* c : std::initializer_list<const platform::Control*>{&panel.Img_ダーツ山, &panel.Textダーツ角度}) {
        const platform::Pixel_Rect seen = platform::Seen_Rect(*c), whole = platform::Screen_Rect(*c);
        EXPECT_FALSE(seen.Empty()) << c->Name() << " is not on the screen";
        EXPECT_EQ(seen, whole) << c->Name() << " is cut off: seen " << Describe(seen) << " of " << Describe(whole);
        EXPECT_GE(whole.left, 0) << c->Name();
        EXPECT_LE(whole.right, screen.width) << c->Name();
        EXPECT_LE(whole.bottom, screen.height) << c->Name();
    }
}

// The storage box opened while the size table is open lies below the table wherever the screen
// has room for it there (1280x1024 among them): no cell or row name of the table lies under it.
TEST_P(Nothing_Hidden, StorageBoxClearOfTheSizeTable) {
    const Screen_Case screen = GetParam();
    class Form2& form = Lay_Out(screen.width, screen.height);
    Menu_Up(form);
    Press_Cell(form.Pic1.Visible() ? form.Pic1 : form.Pic1_2, 2, 3);   // the tool pad's size table
    Press_Cell(form.Pic7, 0, 0);                                        // the toolbar's storage box
    const platform::Pixel_Rect table = platform::Seen_Rect(form.Frm_DataBase);
    const platform::Pixel_Rect box = platform::Seen_Rect(form.Frmk_Box);
    ASSERT_FALSE(table.Empty());
    ASSERT_FALSE(box.Empty());
    EXPECT_EQ(box, platform::Screen_Rect(form.Frmk_Box)) << "the storage box is cut off";
    const int box_height = box.bottom - box.top;
    if (screen.height >= 1024 || table.bottom + 4 + box_height <= screen.height)
        EXPECT_FALSE(Meet(box, table)) << "the storage box " << Describe(box) << " covers the size table "
                                       << Describe(table);
}

// Each panel the toolbar opens at the window's left edge (cells 1, 2 and 4: the storage box, the
// stamp palette, the collar box), with the main and then the batch menu brought up beside the
// column while it is open, as the batch menu's " 格納1" brings the main menu back over the box it
// shows: every control inside the panel, as the window holds it, is seen whole and lies under no
// menu, and the menu is seen whole.
TEST_P(Nothing_Hidden, LeftPanelsLieUnderNoMenu) {
    const Screen_Case screen = GetParam();
    struct Panel {
        int cell;
        std::string_view frame;
    };
    // Neighbours laid out a few pixels over each other: the storage box's buttons butt (each one's
    // last column of pixels under its right neighbour), and the collar box's button strip lies
    // over the last three columns of the palette beside it.
    std::vector<Allowed> butting = {
        {"Img_記号入替", "Img_本取り出し"}, {"Img_記号削除", "Img_記号入替"}, {"Img_記号割込", "Img_k表示"}};
    butting.insert(butting.end(), Collar_Strip_Over_Palette.begin(), Collar_Strip_Over_Palette.end());
    for (const Panel& panel : {Panel{1, "Frmk_Box"}, Panel{2, "Frm_8"}, Panel{4, "Frm_衿1"}})
        for (const std::string_view menu : {"PicMenu1", "Pic一括Menu"}) {
            SCOPED_TRACE(std::string(panel.frame) + " with " + std::string(menu));
            class Form2& form = Lay_Out(screen.width, screen.height);
            Press_Cell(form.Pic7, static_cast<float>((panel.cell - 1) % 4), static_cast<float>((panel.cell - 1) / 4));
            Menu_Kind = menu == "PicMenu1" ? 1 : 2;
            form.Menu_main();
            platform::Control* frame = form.Control_Named(panel.frame);
            ASSERT_NE(frame, nullptr);
            ASSERT_FALSE(platform::Seen_Rect(*frame).Empty()) << "the panel does not open";
            ASSERT_FALSE(platform::Seen_Rect(*form.Control_Named(menu)).Empty()) << "the menu does not come up";
            // The panel's controls that hold no control of their own (a frame inside lies under
            // what it holds).
            std::vector<std::string> inside;
            std::set<const platform::Control*> holders;
            std::vector<platform::Control*> in_panel;
            for (platform::Control* own : platform::Window_Controls(*frame)) {
                bool within = false;
                for (auto* c = dynamic_cast<platform::Control*>(&own->Container_Of()); c;
                     c = dynamic_cast<platform::Control*>(&c->Container_Of())) {
                    within = within || c == frame;
                    holders.insert(c);
                }
                if (within && own->Visible()) in_panel.push_back(own);
            }
            for (const platform::Control* own : in_panel)
                if (!holders.count(own)) inside.push_back(own->Name());
            ASSERT_FALSE(inside.empty());
            for (const std::string& name : inside) Expect_Seen_Whole(form, name, butting);
            Expect_Seen_Whole(form, menu, butting);
            platform::Forms::Unload_All();
            basic::Reset_Shared_State();
        }
}

// The DXF palette shows its twelve rows, the last its close row, whole on the screen; a press
// there puts the palette away.
TEST_P(Nothing_Hidden, DxfPaletteShowsItsCloseRow) {
    const Screen_Case screen = GetParam();
    class Form2& form = Lay_Out(screen.width, screen.height);
    Menu_Up(form);
    Press_Cell(form.Pic7, 3, 5);   // cell 24
    platform::PictureBox& palette = form.Pic_DXF;
    ASSERT_EQ(palette.ScaleHeight(), 12) << "the palette has no close row";
    const platform::Pixel_Rect seen = platform::Seen_Rect(palette);
    ASSERT_FALSE(seen.Empty());
    EXPECT_EQ(seen, platform::Screen_Rect(palette)) << "the palette is cut off: " << Describe(seen);
    Press_Cell(palette, 0, 11);
    EXPECT_LT(palette.Left(), 0) << "the close row leaves the palette up";
}

// The text panel, laid over the whole panel column, shows its own close button whole on the
// screen; the button puts the panel away and brings the main menu back.
TEST_P(Nothing_Hidden, TextPanelShowsItsCloseButton) {
    const Screen_Case screen = GetParam();
    class Form2& form = Lay_Out(screen.width, screen.height);
    Menu_Up(form);
    Press_Cell(form.Pic7, 2, 4);   // cell 19
    ASSERT_GE(form.Frm_text.Left(), 0) << "the text panel does not come up";
    const platform::Pixel_Rect seen = platform::Seen_Rect(form.Com_text閉じる);
    ASSERT_FALSE(seen.Empty()) << "the text panel shows no close button";
    EXPECT_EQ(seen, platform::Screen_Rect(form.Com_text閉じる)) << "the close button is cut off: " << Describe(seen);
    EXPECT_EQ(form.Com_text閉じる.Caption(), "閉じる");
    platform::Simulate::Click(form.Com_text閉じる);
    EXPECT_LT(form.Frm_text.Left(), 0) << "the close button leaves the text panel up";
    EXPECT_GE(form.PicMenu1.Left(), 0) << "the main menu does not come back";
}

// The template library's page-swap frame lies at the foot of the page menu's bottom row: every
// page of that row keeps the top of its cell, where its number is drawn, free to press, and the
// frame's boxes and button are seen whole.
TEST_P(Nothing_Hidden, TemplatePageSwapLeavesThePagesOfItsRow) {
    const Screen_Case screen = GetParam();
    class Form2& form = Lay_Out(screen.width, screen.height);
    Menu_Up(form);
    Tool_Name = "temp";
    class Form袖& panel = Form袖();
    panel.Show(platform::vbModeless);
    const platform::Pixel_Rect pages = platform::Seen_Rect(panel.Pic_AutoMenu);
    const platform::Pixel_Rect swap = platform::Seen_Rect(panel.Frm入替え);
    ASSERT_FALSE(pages.Empty());
    ASSERT_FALSE(swap.Empty());
    const float cell_w = (pages.right - pages.left) / 4.0f, cell_h = (pages.bottom - pages.top) / 7.0f;
    for (int column = 0; column < 4; ++column) {
        // The number is drawn 14 pixels below the cell's top, 14 pixels high.
        const platform::Pixel_Rect number{static_cast<int>(pages.left + column * cell_w),
                                          static_cast<int>(pages.top + 6 * cell_h),
                                          static_cast<int>(pages.left + (column + 1) * cell_w),
                                          static_cast<int>(pages.top + 6 * cell_h + 24)};
        EXPECT_FALSE(Meet(swap, number)) << "the swap frame " << Describe(swap) << " covers page " << 25 + column
                                         << " " << Describe(number);
    }
    for (const platform::Control* c : std::initializer_list<const platform::Control*>{
             &panel.Text入替え1, &panel.Text入替え2, &panel.Com入替え実行}) {
        const platform::Pixel_Rect seen = platform::Seen_Rect(*c);
        EXPECT_FALSE(seen.Empty()) << c->Name();
        EXPECT_EQ(seen, platform::Screen_Rect(*c)) << c->Name() << " is cut off: seen " << Describe(seen);
    }
}

INSTANTIATE_TEST_SUITE_P(Calibrated_Screens, Nothing_Hidden, testing::ValuesIn(Calibrated), Case_Name);

// The guidance line after every cell of every grid and every row of every drawn menu the layout
// tables lay out, each pressed with the main menu up: whatever comes up, the line is seen whole.
// A press that brings up a dialog ends there (the dialog then stands in front of the window).
class Guidance_Line : public Nothing_Hidden {};

TEST_P(Guidance_Line, Whole_After_Every_Cell_And_Menu_Row) {
    const Screen_Case screen = GetParam();
    struct Press {
        std::string control;
        int column = 0, row = 0;
        bool menu_row = false;
        std::string Name() const {
            return control + (menu_row ? " row " + std::to_string(row)
                                       : " cell (" + std::to_string(column) + ", " + std::to_string(row) + ")");
        }
    };
    std::vector<Press> presses;
    {
        Lay_Out(screen.width, screen.height);
        const layout::Screen_Layout& own = Small_Screen() ? layout::Small_Layout : layout::Large_Layout;
        std::vector<layout::Grid> grids(layout::Common_Grids.begin(), layout::Common_Grids.end());
        grids.insert(grids.end(), own.grids.begin(), own.grids.end());
        for (const layout::Grid& g : grids)
            for (int r = 0; r < static_cast<int>(g.rows); ++r)
                for (int c = 0; c < static_cast<int>(g.columns); ++c)
                    // The input strip's quit cell ends the program.
                    if (!(g.control.starts_with("Pic18") && c == 3)) presses.push_back({std::string(g.control), c, r});
        for (const layout::Menu_Place& m : own.menus)
            for (int row = 1; row <= Menu_Items[m.menu]; ++row) presses.push_back({std::string(m.control), 0, row, true});
        platform::Forms::Unload_All();
        basic::Reset_Shared_State();
    }
    std::size_t dialogs = 0;
    for (const Press& press : presses) {
        SCOPED_TRACE(press.Name());
        class Form2& form = Lay_Out(screen.width, screen.height);
        Menu_Up(form);
        auto* box = dynamic_cast<platform::PictureBox*>(form.Control_Named(press.control));
        ASSERT_NE(box, nullptr);
        try {
            if (press.menu_row) {
                const int y = static_cast<int>(box->Event_Y_To_Pixel(static_cast<float>(press.row) - 0.5f));
                platform::Simulate::Mouse_Down(*box, 5, y);
                platform::Simulate::Mouse_Up(*box, 5, y);
            } else {
                Press_Cell(*box, static_cast<float>(press.column), static_cast<float>(press.row));
            }
            Expect_Seen_Whole(form, "info", {});
        } catch (const platform::Unscripted_Dialog&) {
            ++dialogs;
        }
        platform::Dialog_Script::Clear();
        platform::Forms::Unload_All();
        basic::Reset_Shared_State();
    }
    EXPECT_GT(presses.size(), 500u);
    EXPECT_LT(dialogs, presses.size() / 20) << "presses that ended in a dialog";
}

const Screen_Case Looked_At[] = {{"w1366x768", 1366, 768}, {"w1280x1024", 1280, 1024}, {"w1920x1080", 1920, 1080}};
INSTANTIATE_TEST_SUITE_P(Looked_At_Screens, Guidance_Line, testing::ValuesIn(Looked_At), Case_Name);

}  // namespace
