// The ruler, toolbox, sewing-box and parts menus: what each row arms, what every click does
// first, and the hover highlight.
#include "app/menu_registers.h"
#include "app/modes.h"
#include "commands/line_edit.h"
#include "commands/preview_registers.h"
#include "core/model/tables.h"
#include "finishing/F裏.h"
#include "render/draw_state.h"
#include "submenu_fixture.h"

namespace {

// The four drawn menus these tests click. Box turns each value into its picture box, PicMenu3 for
// Ruler through PicMenu6 for Parts, so a new value needs a case there as well.
enum Menu { Ruler, Toolbox, Sewing, Parts };

// Marks a Tool_Mode that the click left alone. It must differ from 0 and from each mode the table
// expects, or a row that arms nothing could pass for one that arms its tool.
constexpr Tool_Mode_Id Before_Mode = 7777;
// Text put into the command, mode and tool names and into the guidance before each click, so a
// register that still holds it was not written.
const char* const Before = "前";

// One click and what it must leave behind. The three name fields hold null where the table expects
// nothing special; an empty string is not null and demands an empty name, as "parts 8" does for
// the mode name.
struct Row_Case {
    const char* name;
    Menu menu;
    int row;
    Tool_Mode_Id mode;      // Before_Mode: left alone; 0: ended by the click
    const char* cmd_name;   // null: as before the click
    const char* mode_name;  // null: as before
    const char* tool_name;  // null: as before
    const char* prefix;     // guidance: prefix + Msg_Table(entry)
    // Above 0 the guidance must be the prefix followed by that message; 0 means the prefix alone,
    // as in "parts 26"; -1 means the row writes no guidance of its own.
    int entry;
    // A plain function pointer, so the lambdas in the table cannot capture: they reach the window
    // through Form2() and the registers as globals, not through the fixture's f.
    void (*check)();        // the row's own registers, or null
};

// Shared by the toolbox rows that work by colour. Running_Command sets Draw_Colour to 3 and
// Saved_Colour to 6, so a 6 here shows that the click took the saved colour over; Copy_Mode
// likewise has to leave its starting 5.
void Expect_Colour_Set(std::int16_t copy) {
    EXPECT_EQ(Copy_Mode, copy);
    EXPECT_EQ(Draw_Colour, 6);  // Saved_Colour
}

// The row number is passed to the click as it stands, so gaps and the order of entries do not
// matter. Several rows arm the same mode and differ only in their names or registers: toolbox 10,
// 12 and 23 all arm Mode_Slit under different mode names. Keep those columns filled, since the
// mode alone would not show that the wrong one of them ran.
const Row_Case Row_Cases[] = {
    {"ruler 1 keeps the mode", Ruler, 1, Before_Mode, "測定グループ", nullptr, nullptr, "", -1, nullptr},
    {"ruler 2 continuous", Ruler, 2, Before_Mode, "Tallimo", nullptr, nullptr, "", 251,
     [] {
         // Running_Command leaves 9 here, so 0 proves that the click cleared it.
         EXPECT_EQ(Arg_Line2, 0);
         EXPECT_TRUE(Form2().Pic2.Has_Focus());
     }},
    {"ruler 3", Ruler, 3, Mode_Measure_2Pt, "測定グループ", nullptr, nullptr, "", 252, nullptr},
    {"ruler 4", Ruler, 4, Mode_Measure_On_Line, "測定グループ", nullptr, nullptr, "", 253, nullptr},
    {"ruler 5", Ruler, 5, Mode_Measure_Angle2, "測定グループ", nullptr, nullptr, "", 254, nullptr},
    {"ruler 6", Ruler, 6, Mode_Measure_Angle3, "測定グループ", nullptr, nullptr, "", 255, nullptr},
    {"ruler 7", Ruler, 7, Mode_Measure_Pt_Line, "測定グループ", nullptr, nullptr, "", 256, nullptr},
    {"ruler 8 separator", Ruler, 8, Before_Mode, "測定グループ", nullptr, nullptr, "", -1, nullptr},
    {"ruler 9", Ruler, 9, Mode_Measure_XY, "測定グループ", nullptr, nullptr, "", 250,
     [] { EXPECT_TRUE(Form2().Pic2.Has_Focus()); }},
    {"ruler 10", Ruler, 10, Mode_Measure_Diff, "測定グループ", nullptr, nullptr, "", 257, nullptr},
    {"ruler 11", Ruler, 11, Mode_Measure_Ratio, "測定グループ", nullptr, nullptr, "", 258, nullptr},
    {"ruler 13 length note", Ruler, 13, Mode_Length_Note, "測定グループ", nullptr, nullptr, "", 259,
     [] {
         EXPECT_GE(Form2().Frm_text.Left(), 0);
         EXPECT_FALSE(Form2().Pic6.Visible());
     }},
    {"ruler 14", Ruler, 14, Mode_Angle_Note, "測定グループ", nullptr, nullptr, "", 260,
     [] { EXPECT_GE(Form2().Frm_text.Left(), 0); }},
    {"ruler 15", Ruler, 15, Mode_Leader1, "測定グループ", nullptr, nullptr, "", 261, nullptr},
    {"ruler 16", Ruler, 16, Mode_Leader2, "測定グループ", nullptr, nullptr, "", 262, nullptr},

    {"toolbox 1 blank", Toolbox, 1, 0, nullptr, nullptr, nullptr, "", -1, nullptr},
    {"toolbox 2 pick", Toolbox, 2, Mode_Pick, nullptr, nullptr, nullptr, "", 315,
     [] {
         EXPECT_EQ(Sel_Method, 3);
         EXPECT_EQ(Copy_Mode, 0);
     }},
    {"toolbox 3 separator", Toolbox, 3, 0, nullptr, nullptr, nullptr, "", -1, nullptr},
    {"toolbox 4", Toolbox, 4, Mode_Delete, "色削除", nullptr, nullptr, "", 301, [] { Expect_Colour_Set(0); }},
    {"toolbox 5", Toolbox, 5, Mode_Group_Move, "色移動", nullptr, nullptr, "", 302, [] { Expect_Colour_Set(0); }},
    {"toolbox 6 copies", Toolbox, 6, Mode_Group_Move, "色移動", nullptr, nullptr, "", 303, [] { Expect_Colour_Set(1); }},
    {"toolbox 8", Toolbox, 8, Mode_Smooth1, nullptr, nullptr, nullptr, "", 40, nullptr},
    {"toolbox 9", Toolbox, 9, Mode_Smooth2, nullptr, nullptr, nullptr, "", 41, nullptr},
    {"toolbox 10", Toolbox, 10, Mode_Slit, "角まるめ", "角まるめ", nullptr, "", 304, nullptr},
    {"toolbox 11", Toolbox, 11, Mode_Corner_Mark, "角まるめ", "角まるめ", nullptr, "", 178, nullptr},
    {"toolbox 12", Toolbox, 12, Mode_Slit, "面取り", "面取り", nullptr, "", 305, nullptr},
    {"toolbox 13", Toolbox, 13, Mode_Arrow_Ease, "矢印", nullptr, nullptr, "", 307, nullptr},
    {"toolbox 14", Toolbox, 14, Mode_Arrow_Ease, "イセ", nullptr, nullptr, "", 310, nullptr},
    {"toolbox 15", Toolbox, 15, Mode_Circle, "円", nullptr, nullptr, "", 309,
     [] {
         // Rows 15 and 17 both arm Mode_Circle; this text tells them apart.
         EXPECT_EQ(Shape_Kind, "円");
         EXPECT_EQ(Val_B, 0);
     }},
    {"toolbox 16", Toolbox, 16, Mode_Arc3, "三点円弧", nullptr, nullptr, "", 308, nullptr},
    {"toolbox 17", Toolbox, 17, Mode_Circle, "円周指定円", nullptr, nullptr, "", 311,
     [] {
         EXPECT_EQ(Shape_Kind, "円周指定円");
         EXPECT_EQ(Val_B, 0);
     }},
    {"toolbox 18", Toolbox, 18, Mode_Rectangle, "四角形", nullptr, nullptr, "", 312,
     [] {
         // The comparison is exact, which works because 100000000 has an exact float value.
         EXPECT_EQ(Box_X3, 100000000.0f);
         EXPECT_EQ(Box_X4, 100000000.0f);
     }},
    {"toolbox 19", Toolbox, 19, Mode_Similar_Line, nullptr, nullptr, nullptr, "", 298, nullptr},
    {"toolbox 20", Toolbox, 20, Mode_To_Front, "上へ表示", nullptr, nullptr, "", 314, nullptr},
    {"toolbox 22", Toolbox, 22, Mode_Cross_Ellipse, nullptr, nullptr, nullptr, "", 95, nullptr},
    {"toolbox 23", Toolbox, 23, Mode_Slit, "切り込み", "切り込み", nullptr, "", 295,
     [] { EXPECT_EQ(Form2().Text1.Text(), "0.05"); }},

    {"sewing 3 collar type", Sewing, 3, Mode_Auto_Generator, nullptr, nullptr, "シャツ衿1", "", 220, nullptr},
    {"sewing 4 sleeve", Sewing, 4, Mode_Auto_Generator, nullptr, nullptr, "New袖メニュー", "", 190, nullptr},
    {"sewing 5 waistband", Sewing, 5, Mode_Auto_Generator, nullptr, nullptr, "ベルト", "", 209, nullptr},
    {"sewing 12", Sewing, 12, Mode_Seam_Allowance_Outline, "縫い代1", nullptr, nullptr, "", 270, nullptr},
    {"sewing 13", Sewing, 13, Mode_Delete, "縫い代削除", nullptr, nullptr, "", 273, nullptr},
    {"sewing 14", Sewing, 14, Mode_SA_Line_Move, nullptr, nullptr, nullptr, "", 272, nullptr},
    {"sewing 17 frill", Sewing, 17, Mode_Frill, nullptr, nullptr, nullptr, "", 224, nullptr},
    {"sewing 18 facing", Sewing, 18, Mode_Facing, nullptr, nullptr, nullptr, "", 214, nullptr},
    {"sewing 6 star", Sewing, 6, 0, nullptr, nullptr, nullptr, "", -1, nullptr},

    {"parts 2", Parts, 2, Mode_Part_Box, nullptr, nullptr, nullptr, "", 322, nullptr},
    {"parts 3", Parts, 3, Mode_Batch_Capture, nullptr, nullptr, nullptr, "", 323, nullptr},
    {"parts 4", Parts, 4, Mode_Part_Delete, nullptr, nullptr, nullptr, "", 30, [] { EXPECT_EQ(Parts_View, -1); }},
    {"parts 5", Parts, 5, Mode_Group_Rotate, "Grup回転", nullptr, nullptr, " < 回転 > ", 6,
     [] {
         // Starts at 0, so -1 is the click's work; Input_Field below likewise goes from 1 to 2.
         EXPECT_EQ(Parts_View, -1);
         EXPECT_EQ(Input_Field, 2);
     }},
    {"parts 6", Parts, 6, Mode_Group_Move, "Grup移動", nullptr, nullptr, " < 移　動 > ", 6,
     [] {
         EXPECT_EQ(Parts_View, -1);
         EXPECT_EQ(Fabric_Mode, 2);
         // Rows 6, 8 and 9 all arm Mode_Group_Move. Copy_Mode separates the move, 0, from the two
         // copies, 1, and the starting 5 matches neither.
         EXPECT_EQ(Copy_Mode, 0);
     }},
    {"parts 7", Parts, 7, Mode_Part_Fold, "パーツわ", nullptr, nullptr, "", -1, [] { EXPECT_EQ(Parts_View, -1); }},
    {"parts 8", Parts, 8, Mode_Group_Move, "Grup移動", "", nullptr, "    < パーツをコピー > ", 72,
     [] {
         EXPECT_EQ(Parts_View, -1);
         EXPECT_EQ(Copy_Mode, 1);
     }},
    {"parts 9", Parts, 9, Mode_Group_Move, "Grup移動", "パーツ反転コピー", nullptr, "    < パーツを反転してコピー > ", 72,
     [] { EXPECT_EQ(Copy_Mode, 1); }},
    {"parts 10", Parts, 10, Mode_Group_Slant, "Grup傾き修正", nullptr, nullptr, "", 90,
     [] { EXPECT_EQ(Form2().Text1.Text(), ""); }},
    {"parts 11", Parts, 11, Mode_Part_Flip, "左右反転", nullptr, nullptr, "", 76, nullptr},
    {"parts 12", Parts, 12, Mode_Part_Flip, "上下反転", nullptr, nullptr, "", 77, nullptr},
    {"parts 13", Parts, 13, Mode_Group_Line_Type, nullptr, nullptr, nullptr, "", 78, nullptr},
    {"parts 14", Parts, 14, Mode_Butt, "Grup突き合せ", nullptr, nullptr, "", 165,
     [] {
         EXPECT_EQ(Fabric_Mode, 2);
         // The entry box held "12" before the click, so an empty text shows that it was wiped.
         EXPECT_EQ(Form2().Text1.Text(), "");
     }},
    {"parts 15", Parts, 15, Mode_Join_Fix, "Grup繋がり修正", nullptr, nullptr, "", 165,
     [] { EXPECT_EQ(Fabric_Mode, 2); }},
    {"parts 16", Parts, 16, Mode_Part_Separate, "一括処理_分割", nullptr, nullptr, "", 168, nullptr},
    {"parts 17", Parts, 17, Mode_Height_Align_Group, nullptr, nullptr, nullptr, "", 151, nullptr},
    {"parts 19", Parts, 19, Mode_Fabric_Class, nullptr, nullptr, nullptr, "", 330, nullptr},
    {"parts 22 separator", Parts, 22, 0, nullptr, nullptr, nullptr, "", -1, nullptr},
    {"parts 24 seam allowance", Parts, 24, Mode_Part_For_Finish, nullptr, "縫い代_Zarn", nullptr, "", 271, nullptr},
    {"parts 25 grading", Parts, 25, Mode_Part_For_Finish, nullptr, "グレーディング", nullptr, Grading_Part_Guidance, 0, nullptr},
    {"parts 26 size take-out", Parts, 26, Mode_Grade_End, nullptr, nullptr, nullptr, "        < サイズ取り出し >", 0, nullptr},
    {"parts 27 lining", Parts, 27, Mode_Part_For_Finish, nullptr, "裏地作成", nullptr, "", 281, nullptr},
    {"parts 28 slash and spread", Parts, 28, Mode_Part_For_Finish, nullptr, "プリーツ", nullptr, "", 283, nullptr},
};

// Adds to the submenu fixture the choice of a menu's picture box and a known state to click from.
class Tool_Menus : public Submenu_Test {
protected:
    platform::PictureBox& Box(Menu m) {
        switch (m) {
            case Ruler: return f->PicMenu3;
            case Toolbox: return f->PicMenu4;
            case Sewing: return f->PicMenu5;
            case Parts: return f->PicMenu6;
        }
        // Reached only by a value outside the four; without it such a call would run off the end
        // of a function that must return a reference.
        return f->PicMenu3;
    }
    // Registers as a running command leaves them: a mode, names, a selection, typed text.
    void Running_Command() {
        // The values from here on are picked to differ from what the rows expect a click to write,
        // so that an unchanged register cannot pass as a written one. Check a new table row
        // against them before relying on its result.
        Tool_Mode = Before_Mode;
        Cmd_Name = Mode_Name = Tool_Name = Before;
        Sel_Count = 2;
        Saved_Colour = 6;
        Draw_Colour = 3;
        Copy_Mode = 5;
        Arg_Line2 = 9;
        Parts_View = 0;
        Fabric_Mode = 0;
        Input_Field = 1;
        f->Text1.Text("12");
        f->info.Text(Before);
    }
};

// Runs the whole table, setting the registers afresh before each click so that one row's mode,
// names and selection do not carry into the next.
TEST_F(Tool_Menus, EachRowArmsItsTool) {
    for (const Row_Case& c : Row_Cases) {
        SCOPED_TRACE(c.name);
        Running_Command();
        Click_Row(Box(c.menu), c.row);
        // The ruler keeps the running command and its selection; the others end it, which
        // empties the mode and tool names but keeps the command name.
        const bool ruler = c.menu == Ruler;
        EXPECT_EQ(Tool_Mode, c.mode);
        EXPECT_EQ(Cmd_Name, c.cmd_name ? c.cmd_name : Before);
        // The table's own name comes first; without one, the ruler must keep the old name and the
        // other menus must leave it empty. So "toolbox 10" expects 角まるめ, "toolbox 4" an empty name
        // and "ruler 3" the text in Before.
        EXPECT_EQ(Mode_Name, c.mode_name ? c.mode_name : ruler ? Before : "");
        EXPECT_EQ(Tool_Name, c.tool_name ? c.tool_name : ruler ? Before : "");
        EXPECT_EQ(Menu_State, "Menu出てません");
        EXPECT_EQ(Sel_Count, ruler ? 2 : 0);
        // For "parts 5" this expects " < 回転 > " followed by Msg_Table[6]. With -1 the ruler must
        // keep the earlier guidance, while the other menus must have emptied it.
        if (c.entry >= 0)
            EXPECT_EQ(f->info.Text(), std::string(c.prefix) + (c.entry > 0 ? Msg_Table[c.entry] : ""));
        else
            EXPECT_EQ(f->info.Text(), ruler ? Before : "");
        if (c.check) c.check();
    }
}

// Uses row 1 of each menu, which arms no tool, so what is seen here comes from the part of the
// click that the rows share.
TEST_F(Tool_Menus, EveryClickHidesTheMenusAndMayReturnThePointer) {
    for (Menu m : {Ruler, Toolbox, Sewing, Parts}) {
        SCOPED_TRACE(m);
        // The register itself is the loop variable, so the click sees 0 in the first pass and -1
        // in the second; the next menu starts again from 0.
        for (Opt_Flags = 0; Opt_Flags >= -1; --Opt_Flags) {
            f->Menu_main();
            // Puts the submenu to the right of the main menu, at a positive Left, so that a
            // negative Left afterwards can only come from the click.
            Box(m).Left(f->PicMenu1.Width());
            Geo_X0 = Geo_Y0 = 1;
            Click_Row(Box(m), 1);
            // The main menu's right edge must lie left of the left edge of Frm基地, not merely touch
            // it.
            EXPECT_LT(f->PicMenu1.Left(), f->Frm基地.Left() - f->PicMenu1.Width());
            EXPECT_LT(Box(m).Left(), 0);
            // The product is a double, and the cast rounds it to float before the exact
            // comparison. With Opt_Flags at 0 the 1 set above must survive, which shows that the
            // pointer position was not touched.
            EXPECT_EQ(Geo_X0, Opt_Flags ? static_cast<float>(Screen_Width * 0.52) : 1.0f);
            EXPECT_EQ(Geo_Y0, Opt_Flags ? static_cast<float>(Screen_Height * 0.56) : 1.0f);
        }
    }
}

// Width is read between points 1 and 4 of the frame and height between points 1 and 2. Only a
// height greater than the width gives "Velk"; a square falls to "Zarn", and without a frame
// Layout_Kind keeps its old value.
TEST_F(Tool_Menus, PartsMoveTakesTheFabricDirectionFromTheLastFabricFrame) {
    struct Case {
        const char* name;
        float width, height;   // of the last kind-11 line; 0: no frame
        const char* kind;
    };
    const Case cases[] = {{"higher than wide", 1000, 3000, "Velk"},
                          {"wider than high", 3000, 1000, "Zarn"},
                          {"square", 2000, 2000, "Zarn"},
                          {"no frame", 0, 0, "before"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Layout_Kind = "before";
        Line_Count[1] = 2;
        for (int line = 1; line <= 2; ++line) {
            Line_Npts[1][line] = 5;
            // Clears the kind on both lines, so a frame from the case before cannot count in this
            // one.
            Line_Attr[1][line][2] = 0;
        }
        // An earlier frame the other way round is not the one that counts.
        Line_Attr[1][1][2] = 11;
        // This frame is 10 wide and 20 high and would give "Velk". The wider and the square case
        // expect "Zarn", so they fail if the first frame is taken instead of the last.
        Line_X[1][1][1] = 0, Line_Y[1][1][1] = 0, Line_X[1][1][4] = 10, Line_Y[1][1][2] = 20;
        if (c.width > 0) {
            Line_Attr[1][2][2] = 11;
            Line_X[1][2][1] = 500, Line_Y[1][2][1] = 500;
            // For 1000 by 3000, point 4 lies at x 1500 and point 2 at y 3500; taking off the
            // corner at 500 gives the two sides back.
            Line_X[1][2][4] = 500 + c.width, Line_Y[1][2][2] = 500 + c.height;
        } else {
            Line_Attr[1][1][2] = 0;
        }
        Click_Row(f->PicMenu6, 6);
        EXPECT_EQ(Layout_Kind, c.kind);
    }
}

// Reads the menu's drawing log after one pointer move: the menu is cleared and its texts drawn,
// and the highlighted row comes last, on its band.
TEST_F(Tool_Menus, HoverHighlightsTheRowUnderThePointer) {
    platform::PictureBox& menu = f->PicMenu4;
    menu.Log_Drawing(true);
    // Drops what was logged before, so the first record checked below belongs to the hover.
    menu.Clear_Drawing_Log();
    Hover_Row(menu, 5);
    const auto& log = menu.Drawing_Log();
    // Stops the test here, since front() and back() on an empty log are undefined.
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front().kind, platform::Draw_Record::Clear);
    int texts = 0;
    // Points into the log's records, so it has to be read before the log is cleared again below.
    const platform::Draw_Record* band = nullptr;
    for (const auto& r : log) {
        if (r.kind == platform::Draw_Record::Text) ++texts;
        if (r.kind == platform::Draw_Record::Box_Filled) band = &r;
    }
    // One text more than the menu has items; the checks on the last record show the extra one to
    // be row 5 in the highlight colour.
    EXPECT_EQ(texts, Menu_Items[3] + 1);
    ASSERT_NE(band, nullptr);
    // Row n fills the height from n - 1 to n in the menu's own scale, so row 5 runs from 4 to 5
    // across the full width of 100.
    EXPECT_EQ(band->coords, (std::vector<float>{0, 4, 100, 5}));
    EXPECT_EQ(band->color, platform::QBColor(9));
    EXPECT_EQ(log.back().kind, platform::Draw_Record::Text);
    EXPECT_EQ(log.back().text, Menu_Toolbox[5]);
    EXPECT_EQ(log.back().color, platform::QBColor(15));
    EXPECT_EQ(menu.ForeColor(), platform::QBColor(15));

    // Below the last row nothing is highlighted.
    menu.Clear_Drawing_Log();
    // Half a row past the last row's lower edge: with 20 items that edge is at 20 and the pointer
    // at 20.5. The move is raised directly in pixels, converted from the menu's scale.
    platform::Simulate::Mouse_Move(menu, 5, static_cast<int>(menu.Event_Y_To_Pixel(Menu_Items[3] + 0.5f)));
    for (const auto& r : menu.Drawing_Log()) EXPECT_NE(r.kind, platform::Draw_Record::Box_Filled);
}

}  // namespace
