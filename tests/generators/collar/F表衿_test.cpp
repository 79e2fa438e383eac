// The collar drafting window with the real drafting window: its loading, its activation on a
// picked line, the canvas fit and drawing, the frill frame's buttons, the hand-over placed
// with the mouse, and the close box.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>
#include <string>

#include "app/messages.h"
#include "app/modes.h"
#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "core/basic/box_refused.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "drafting/canvas/hand_drafting_fixture.h"
#include "garment/sub_line_table.h"
#include "generators/collar/F表衿.h"
#include "generators/collar/F表衿_table.h"
#include "platform/simulate.h"
#include "render/canvas.h"
#include "render/sheet.h"
#include "support/unnamed_controls.h"

namespace {

using platform::Simulate::Click;

// Drives the collar window through simulated presses, activations and picked lines, then checks
// the shared tables it leaves: the working copy in Sub_X and Sub_Y, the piece handed over, and the
// drawing's own lines in Line_X and Line_Y. The fixture sets up the drafting window first and
// gives it one horizontal line, which the frill tests open the collar window on. The collar window
// is a single shared object reached through F表衿(), so it is unloaded after each test, before the
// drafting window's own teardown. Tests that need no picked line fill the selection or the working
// copy directly.
class Collar_Window : public Hand_Drafting_Test {
protected:
    void SetUp() override {
        Hand_Drafting_Test::SetUp();
        gestures->Set_Up(0.002f, -100000, -50000);
        // The line is 200000 units long and the window reads it as 20 cm, so 10000 units make 1 cm
        // in the numbers below.
        Put_Line(1, {{100000, 200000}, {300000, 200000}});
    }
    void TearDown() override {
        // The word class is needed because the function F表衿() hides the type of the same name. A
        // window left loaded would carry its typed texts and frame positions into the next test.
        platform::Forms::Unload<class F表衿>();
        Hand_Drafting_Test::TearDown();
    }
    // Sewing-box row 17 and a click on the line open the window in its frill mode.
    void Open_Frill() {
        Menu_Row(form->PicMenu5, 17);
        ASSERT_EQ(Tool_Mode, Mode_Frill);
        gestures->Click(200000, 200000);
        ASSERT_TRUE(platform::Forms::Loaded<class F表衿>());
    }
};

// The five-line collar's boxes stand in the six-line collar's columns, under the names the
// picture writes once for both: each is refused by the name of the six-line box in its column.
TEST_F(Collar_Window, AFiveLineBoxIsRefusedByTheNameOverItsColumn) {
    class F表衿& w = F表衿();
    w.Show(platform::vbModeless);
    platform::Simulate::Activate(w);
    // Puts a text that is no number into one box, runs the given command and returns the message
    // of the refusal, or an empty string when nothing was refused.
    const auto refusal = [&w](platform::ComboBox& box, void (F表衿::*run)()) {
        const std::string own = box.Text();
        box.Text("abc");
        std::string what;
        try {
            (w.*run)();
        } catch (const basic::Box_Refused& refused) {
            what = refused.what();
        }
        // The old text goes back before the next box is tried; a leftover "abc" could be refused
        // first and give another box's name.
        box.Text(own);
        return what;
    };
    for (const char* five : {"c返り線2", "c控え分2", "c切り開き3", "c切り開き4"}) {
        SCOPED_TRACE(five);
        platform::ComboBox* box = Collar_Combo(w, five);
        ASSERT_NE(box, nullptr);
        platform::ComboBox* above = nullptr;
        // The matching six-line box has the same Left and a smaller Top; above stays null if no
        // column matches.
        for (const char* six : {"c返り線", "c控え分", "c切り開き1", "c切り開き2"})
            if (Collar_Combo(w, six)->Left() == box->Left() && Collar_Combo(w, six)->Top() < box->Top())
                above = Collar_Combo(w, six);
        ASSERT_NE(above, nullptr);
        const std::string expected = refusal(*above, &F表衿::実行1);
        // Without this check two empty results, meaning that neither box was refused, would
        // compare as equal.
        EXPECT_FALSE(expected.empty());
        EXPECT_EQ(refusal(*box, &F表衿::実行2), expected);
    }
}

TEST_F(Collar_Window, LoadingFillsTheTwentyListsAndShowsTheirLoadTexts) {
    class F表衿& w = F表衿();
    const struct {
        const char* box;
        int count;
        const char* first;
        const char* last;
        const char* text;
    } cases[] = {
        {"c衿腰", 10, "2.0", "5.0", "3"},          {"c明き止まり", 30, " 16", " 45", "32"},
        {"cラペル巾", 16, "5.0", "12.5", "7.5"},   {"cラペル下がり", 22, "5.0", "15.5", "9"},
        {"c上ノッチ", 20, "2.5", "5.0", "3"},      {"c下ノッチ", 20, "2.5", "5.0", "3.5"},
        {"cかぶり分", 23, "0.5", "3.0", "1.0"},    {"c前衿みつ", 18, "2.0", "10.5", "3"},
        {"c外回り増量分", 18, "0.15", "1.0", "0.35"}, {"cフリル高さ", 97, " 2", " 50", ""},
        {"c切り開き1", 8, "0.15", "0.5", "0.1"},   {"c控え分量", 8, "0.15", "0.5", "0.25"},
        {"c返り線", 8, "0.3", "1.0", "0.5"},       {"c折り返り線切り開き量", 10, "0.1", "1.0", "0.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        platform::ComboBox* box = Collar_Combo(w, c.box);
        ASSERT_NE(box, nullptr);
        // The count is asserted before the entries are read, since the last one is looked up at
        // count - 1.
        ASSERT_EQ(box->ListCount(), c.count);
        EXPECT_EQ(box->List(0), c.first);
        EXPECT_EQ(box->List(c.count - 1), c.last);
        // The loaded text need not be a list entry: c切り開き1 starts at "0.1" although its list
        // begins at "0.15", and cフリル高さ starts empty.
        EXPECT_EQ(box->Text(), c.text);
    }
    // The value 3.5 stands in this list twice, at indexes 6 and 7, so an index cannot be worked
    // out from a value by a fixed step.
    EXPECT_EQ(w.c衿腰.List(6), "3.5");
    EXPECT_EQ(w.c衿腰.List(7), "3.5");
    EXPECT_EQ(w.cフリル高さ.List(1), " 2.5");
    EXPECT_EQ(w.cかぶり分.List(2), "1.0");
    EXPECT_EQ(w.c外回り増量分.List(7), "0.50");
    EXPECT_EQ(w.Text上.Text(), "20");
    EXPECT_EQ(w.Lbl下.Caption(), "20");
    EXPECT_EQ(Collar_Lists().size(), 20u);
}

TEST_F(Collar_Window, TheFrillIsDraftedPlacedAndUndoneAsOneStep) {
    const std::string message5 = Msg_Table[5];
    Open_Frill();
    class F表衿& w = F表衿();
    EXPECT_TRUE(w.Visible());
    // Mode frames are switched by position: the one in use is moved into view and the others are
    // parked far off to the left.
    EXPECT_EQ(w.Frmフリル.Left(), 9300);
    EXPECT_EQ(w.Frm表衿.Left(), -100000000);
    // Loading writes "20" and the activation writes " 20" with a leading space, so the space shows
    // that the activation has run.
    EXPECT_EQ(w.Text上.Text(), " 20");
    EXPECT_EQ(w.Lbl下.Caption(), " 20");
    EXPECT_EQ(Msg_Table[5], message5);
    // The unfrilled band, 20 by 5 cm, fitted: 500 canvas units across the length.
    EXPECT_EQ(w.values.Col_Line_Count, 4);
    EXPECT_FLOAT_EQ(Sub_X[2][2], 200000);
    EXPECT_FLOAT_EQ(Sub_Y[2][2], 50000);
    EXPECT_FLOAT_EQ(Sub_Scale, 0.0025f);
    EXPECT_FLOAT_EQ(w.values.Col_Scr_X, 54.5f);

    // The heights start at 2 and rise by 0.5, so index 6 is 2 + 6 × 0.5 = 5 cm.
    w.cフリル高さ.ListIndex(6);
    ASSERT_EQ(w.cフリル高さ.Text(), " 5");
    // Each press adds 2 cm to the lower length: 20 + 5 × 2 = 30, and the frill amount is the
    // difference, 10.
    for (int k = 0; k < 5; ++k) Click(w.Com2Cm);
    EXPECT_EQ(w.Lbl下.Caption(), " 30");
    EXPECT_EQ(w.Lblフリル量.Caption(), " 10");
    EXPECT_EQ(Aux_Count[2], 17);

    const int undo_before = Snapshots();
    Click(w.Command1);
    EXPECT_FALSE(w.Visible());
    EXPECT_EQ(Tool_Mode, Mode_Place_Piece);
    EXPECT_EQ(Sel_Count, 4);
    Snap_On = 0;
    for (int k = 0; k < 4; ++k) gestures->Move(500000, 500000, 0, 0);
    gestures->Click(500000, 500000);
    ASSERT_EQ(Line_Count[1], 5);
    // The piece's first corner lands on the clicked point, and its first edge runs 50000 units,
    // the 5 cm height, down from there.
    Expect_Points(2, {{500000, 500000}, {500000, 550000}}, 1);
    ASSERT_EQ(Line_Npts[1][3], 17);
    // The fan is a ring sector. Its angle is (30 - 20) / 5 = 2 radians, so the radii are 20 / 2 =
    // 10 cm and 30 / 2 = 15 cm about (500000, 400000). The outer arc ends at x = 500000 + 150000 ×
    // sin 2 = 636394.6 and y = 400000 + 150000 × cos 2 = 337578.
    EXPECT_NEAR(Line_X[1][3][17], 636394.6f, 1);
    EXPECT_NEAR(Line_Y[1][3][17], 337578.0f, 1);
    ASSERT_EQ(Line_Npts[1][4], 17);
    // The inner arc starts at the same angle on the 100000 radius: x = 500000 + 100000 × sin 2 =
    // 590929.7.
    EXPECT_NEAR(Line_X[1][4][1], 590929.7f, 1);
    EXPECT_NEAR(Line_Y[1][4][1], 358385.3f, 1);
    // The last edge joins the ends of the two arcs and closes the outline; its length is again
    // 50000, the height.
    Expect_Points(5, {{636394.6f, 337578.0f}, {590929.7f, 358385.3f}}, 1);
    const float group = Line_Group[1][2];
    for (int k = 2; k <= 5; ++k) {
        EXPECT_EQ(Line_Attr[1][k][0], 15);
        // Slot 3 is 1 on the two seventeen-point arcs and 0 on the two straight edges.
        EXPECT_EQ(Line_Attr[1][k][3], k == 3 || k == 4 ? 1 : 0);
        EXPECT_EQ(Line_Group[1][k], group);
        // This holds for an empty name as well as for one of spaces only.
        EXPECT_EQ(Line_Name[1][k].find_first_not_of(' '), std::string::npos);
    }
    EXPECT_EQ(static_cast<long>(group) % 100, 1);
    EXPECT_EQ(Tool_Mode, 0);
    EXPECT_GT(Snapshots(), undo_before);
    // A single step back must remove all four placed lines and leave the picked one.
    Undo_Back();
    EXPECT_EQ(Line_Count[1], 1);
}

TEST_F(Collar_Window, AnOpeningAfterTheHandOverActivatesTheWindowAgain) {
    Open_Frill();
    class F表衿& w = F表衿();
    Click(w.Com2Cm);
    Click(w.Command1);
    ASSERT_FALSE(w.Visible());
    // The window is only hidden here, so this text would survive unless the next opening runs the
    // activation again.
    w.Text上.Text("33");
    Tool_Mode = Mode_Frill;
    gestures->Click(200000, 200000);
    EXPECT_TRUE(w.Visible());
    EXPECT_EQ(w.Text上.Text(), " 20");
    EXPECT_EQ(w.Lbl下.Caption(), " 20");
    EXPECT_EQ(w.values.Col_Line_Count, 4);
}

// A height chosen from the list after a fan was drafted shows the band of the top length: 決定
// hands over that band, not the fan no longer shown.
TEST_F(Collar_Window, AHeightChosenAfterAFanHandsOverTheBandItShows) {
    Open_Frill();
    class F表衿& w = F表衿();
    Click(w.Com2Cm);
    ASSERT_EQ(Aux_Count[2], 8);
    w.cフリル高さ.ListIndex(2);
    ASSERT_EQ(Sub_Npts[2], 2);
    Click(w.Command1);
    ASSERT_EQ(Sel_Count, 4);
    // A stale fan would show here as 8 points against 2. The coordinates are compared exactly,
    // because the piece must hold the very values on display.
    for (int k = 1; k <= 4; ++k) {
        ASSERT_EQ(Aux_Count[k], Sub_Npts[k]) << k;
        EXPECT_EQ(Piece_X[k][2], Sub_X[k][2]) << k;
        EXPECT_EQ(Piece_Y[k][2], Sub_Y[k][2]) << k;
    }
}

TEST_F(Collar_Window, TheCloseBoxDropsTheSelectionAndTheNextOpeningLoadsAfresh) {
    Open_Frill();
    class F表衿& w = F表衿();
    w.Text上.Text("33");
    // Unlike Command1, which hides the window, the close box unloads it.
    platform::Simulate::Close(w);
    EXPECT_FALSE(platform::Forms::Loaded<class F表衿>());
    EXPECT_EQ(Sel_Count, 0);
    EXPECT_EQ(Line_Count[1], 1);
    EXPECT_TRUE(form->Enabled());
    // This call loads a new window. The text has neither the typed 33 nor the activation's leading
    // space.
    EXPECT_EQ(F表衿().Text上.Text(), "20");
}

TEST_F(Collar_Window, AnActivationCopiesTheSelectionShiftedOrMirroredAndFitsIt) {
    struct Case {
        const char* mode;
        float x1, x2;             // the first picked line, horizontal at y 0
        float min_x;              // smallest X of the copy
        std::int16_t mirrored;
    };
    // The shift adds 50000000: -10000 becomes 49990000. Mirroring about x 400000 sends 350000 to 2
    // × 400000 - 350000 = 450000 and 150000 to 650000, so 450000 is the smallest.
    const Case cases[] = {
        {"見返し", -10000, 190000, 49990000, 0},   // below 0: the copy moves right
        {"表衿", 150000, 350000, 450000, -1},      // far left of the vertical axis at 400000: mirrored
        {"表衿", 350000, 390000, 350000, 0},       // within 100000 of it: kept
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + std::to_string(c.x1));
        // Each case starts from a newly loaded window, so no mirroring or frame position is
        // carried over from the case before.
        platform::Forms::Unload<class F表衿>();
        Put_Line(1, {{c.x1, 0}, {c.x2, 0}});
        Put_Line(2, {{400000, 0}, {400100, 100000}});
        Sel_Count = 2;
        Sel_List[1] = 1;
        Sel_List[2] = 2;
        Cmd_Name = c.mode;
        class F表衿& w = F表衿();
        w.Show(platform::vbModeless);
        platform::Simulate::Activate(w);
        EXPECT_EQ(w.values.Col_Line_Count, 2);
        // The top collar's outline may come in another order: the picked line is the one that
        // is not the vertical axis.
        const int line = std::fabs(Sub_X[1][1] - Sub_X[1][2]) < 200 ? 2 : 1;
        EXPECT_FLOAT_EQ(std::min(Sub_X[line][1], Sub_X[line][2]), c.min_x);
        EXPECT_EQ(w.values.Col_Mirrored, c.mirrored);
        EXPECT_EQ(Line_X[1][1][1], c.x1);  // the drawing is untouched
        EXPECT_EQ(w.Frmフリル.Left(), -100000000);
    }
}

TEST_F(Collar_Window, ASelectionPastTheWorkingCopyGivesItsFirst500Lines) {
    Sel_Count = 600;
    for (int i = 1; i <= 600; ++i) Sel_List[i] = 1;
    Cmd_Name = "見返し";
    class F表衿& w = F表衿();
    w.Show(platform::vbModeless);
    platform::Simulate::Activate(w);
    EXPECT_EQ(w.values.Col_Line_Count, 500);
    EXPECT_EQ(Sub_Npts[500], 2);   // a copy past the table's end is the sanitizer build's to catch
}

TEST_F(Collar_Window, AViewIsFittedOnlyToACopyWithExtent) {
    class F表衿& w = F表衿();
    Collar_Values& v = w.values;
    v.Col_Line_Count = 1;
    Sub_Npts[1] = 2;
    Sub_X[1][1] = 0, Sub_Y[1][1] = 0, Sub_X[1][2] = 200000, Sub_Y[1][2] = 100000;
    w.Disp_初期画面();
    EXPECT_FLOAT_EQ(Sub_Scale, 0.0025f);
    EXPECT_FLOAT_EQ(v.Col_Scr_X, 54.5f);
    // At 0.0025 the copy measures 500 by 250 canvas units. Its middle is 54.5 + 250 = 304.5 across
    // and 179.5 + 125 = 304.5 down, so it is centred on both axes.
    EXPECT_FLOAT_EQ(v.Col_Scr_Y, 179.5f);
    // With no lines, or with both points in one place, there is no extent to scale by, so the view
    // of the first fit must stay.
    for (int lines : {0, 1}) {
        v.Col_Line_Count = std::int16_t(lines);
        Sub_X[1][2] = 0, Sub_Y[1][2] = 0;  // one point: no extent
        w.Disp_初期画面();
        EXPECT_FLOAT_EQ(Sub_Scale, 0.0025f) << lines;
        EXPECT_FLOAT_EQ(v.Col_Scr_Y, 179.5f) << lines;
    }
}

TEST_F(Collar_Window, HelpImagesShowThePressAndMoveTheHelpPage) {
    class F表衿& w = F表衿();
    platform::Simulate::Mouse_Down(w.Img_Help1, 1, 1);
    EXPECT_EQ(w.Img_Help1.BorderStyle(), 1);
    platform::Simulate::Mouse_Up(w.Img_Help1, 1, 1);
    EXPECT_EQ(w.Img_Help1.BorderStyle(), 0);
    // The release, not the press, brings the help page into view; the return image parks it again
    // in the same way.
    EXPECT_EQ(w.Frm3.Left(), 60);
    platform::Simulate::Mouse_Down(w.Img_Help戻る, 1, 1);
    EXPECT_EQ(w.Img_Help戻る.BorderStyle(), 1);
    platform::Simulate::Mouse_Up(w.Img_Help戻る, 1, 1);
    EXPECT_EQ(w.Img_Help戻る.BorderStyle(), 0);
    EXPECT_EQ(w.Frm3.Left(), -100000000);
}

// Each picture the build drew fills its image as the activation lays it out and has something
// drawn on it; inside each mode frame no box or button covers another, nor the picture's names
// (the picture itself lies under them).
TEST_F(Collar_Window, PicturesFillTheirImagesAndNoControlCoversAnother) {
    const char* app_dir = std::getenv("DRIMOSA_APP_DIR");
    ASSERT_NE(app_dir, nullptr);
    // The command name and a length of 200000, or 20 cm, stand in for a picked line, so the frill
    // layout is reached without the drafting window.
    Cmd_Name = "フリル";
    Len_Result = 200000;
    class F表衿& w = F表衿();
    w.Show();
    for (const Collar_Picture& c : Collar_Pictures) {
        SCOPED_TRACE(std::string(c.control));
        std::string file(c.file);
        // The table's paths may use backslashes, which are not separators on every platform.
        std::replace(file.begin(), file.end(), '\\', '/');
        const platform::Picture pic = platform::LoadPicture(std::string(app_dir) + "/" + file);
        ASSERT_FALSE(pic.Empty());
        const platform::Image* image = Collar_Image(w, c.control);
        ASSERT_NE(image, nullptr);
        // Control sizes are in twips, 15 to a pixel, while the picture is measured in pixels.
        EXPECT_EQ(pic.Width_Pixels(), int(image->Width()) / 15);
        EXPECT_EQ(pic.Height_Pixels(), int(image->Height()) / 15);
        // Counts the pixels that differ from the grey background 0xC0C0C0, so a picture left blank
        // fails.
        int ink = 0;
        for (int y = 0; y < pic.Height_Pixels(); ++y)
            for (int x = 0; x < pic.Width_Pixels(); ++x) ink += pic.Pixel(x, y) != 0xC0C0C0 ? 1 : 0;
        EXPECT_GE(ink, 40);
    }
    using Controls = std::vector<const platform::Control*>;
    // Controls are compared only within their own row. The six-line and five-line boxes of Frm2
    // therefore have separate rows, each with its own run button and the shared help image.
    const struct {
        const char* frame;
        Controls controls;
    } frames[] = {
        {"Frm2", {&w.c返り線, &w.c控え分, &w.c切り開き1, &w.c切り開き2, &w.Img実行1, &w.Img_Help1}},
        {"Frm2", {&w.c返り線2, &w.c控え分2, &w.c切り開き3, &w.c切り開き4, &w.Img実行2, &w.Img_Help1}},
        {"Frmテーラー衿", {&w.c衿腰, &w.cかぶり分, &w.c明き止まり, &w.c上ノッチ, &w.c下ノッチ, &w.cラペル巾, &w.cラペル下がり,
                          &w.c前衿みつ, &w.c外回り増量分, &w.Command2, &w.Lbl倒し角度, &w.Lbl厚み調整量,
                          &w.Lbl脇かぶり率, &w.Lblラペル長}},
        {"Frm見返し", {&w.c控え分量, &w.c折り返り線切り開き量, &w.OptionA, &w.OptionB, &w.見返し元線を残す, &w.Img見返し実行}},
        {"Frmフリル", {&w.Text上, &w.Lbl下, &w.Lblフリル量, &w.cフリル高さ, &w.Com2Cm, &w.Com1Cm, &w.Com5mm, &w.Com1mm,
                       &w.ComTri2Cm, &w.ComTri1Cm, &w.ComTri5mm, &w.ComTri1mm, &w.Command5, &w.Command4,
                       &w.Command6, &w.Command7, &w.Command1}},
        {"the window", {&w.Pu, &w.n_info, &w.Img移動, &w.Img初期, &w.Img拡大}},
    };
    for (const auto& f : frames)
        for (std::size_t i = 0; i < f.controls.size(); ++i)
            for (std::size_t j = i + 1; j < f.controls.size(); ++j) {
                const platform::Control& a = *f.controls[i];
                const platform::Control& b = *f.controls[j];
                // Two controls are apart when one ends at or before the start of the other on
                // either axis, so touching edges pass.
                const bool apart = a.Left() + a.Width() <= b.Left() || b.Left() + b.Width() <= a.Left() ||
                                   a.Top() + a.Height() <= b.Top() || b.Top() + b.Height() <= a.Top();
                EXPECT_TRUE(apart) << f.frame << ": controls " << i << " and " << j;
            }
}

// Every control a user can reach is in the screen map by its member name.
TEST_F(Collar_Window, EveryReachableControlIsInTheScreenMapByName) {
    // The window is loaded but not shown, so the names are checked on the controls as loading
    // leaves them.
    Expect_Every_Control_Named(F表衿());
}

}  // namespace
