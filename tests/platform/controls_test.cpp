#include <filesystem>
#include <functional>
#include <fstream>
#include <QCursor>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include "core/basic/basic.h"
#include "demo_window.h"
#include "platform/cursor_file.h"
#include "platform/line.h"
#include "platform/seen.h"
#include "platform/simulate.h"
#include "platform_fixture.h"

namespace {

using namespace platform;

class Controls_Test : public Platform_Test {
protected:
    void SetUp() override {
        Platform_Test::SetUp();
        f = &Demo();
    }
    F_Demo* f = nullptr;
};

TEST_F(Controls_Test, KeyPressHandlerChangesOrCancelsTheTypedCharacter) {
    f->Show();
    f->Text1.SetFocus();
    f->events.clear();
    Simulate::Type(f->Text1, "1a.5");
    EXPECT_EQ(f->Text1.Text(), "105");
    EXPECT_EQ(f->events, (std::vector<std::string>{"Text1_Change 1", "Text1_Change 10", "Text1_Change 105"}));
    Simulate::Key(f->Text1, vbKeyBack);
    EXPECT_EQ(f->Text1.Text(), "10");
}

TEST_F(Controls_Test, TextSelectionReadsAndReplaces) {
    f->Text1.Text("寸法12.5");
    f->Text1.SelStart(2);
    f->Text1.SelLength(2);
    EXPECT_EQ(f->Text1.SelText(), "12");
    f->Text1.SelText("99");
    EXPECT_EQ(f->Text1.Text(), "寸法99.5");
    f->Text1.Locked(true);
    f->Text1.SelStart(0);
    f->Text1.SelLength(100);
    EXPECT_EQ(f->Text1.SelLength(), 6);
    f->Text1.MaxLength(3);
    EXPECT_EQ(f->Text1.MaxLength(), 3);
}

// A text the program sets shows its start in a box too narrow for it (the caret at the start),
// a Change handler may still move the caret, and typed characters keep the caret after them.
TEST_F(Controls_Test, ASetTextShowsItsStartAndTypingKeepsTheCaret) {
    f->Show();
    const std::string start = "WWWW";
    f->Text1.Text(start);
    const Picture short_face = Face_Picture(f->Text1);
    f->Text1.Text(start + std::string(200, 'i'));
    EXPECT_EQ(f->Text1.SelStart(), 0);
    const Picture long_face = Face_Picture(f->Text1);
    int differ = 0;
    for (int y = 0; y < short_face.Height_Pixels(); ++y)
        for (int x = 0; x < short_face.Width_Pixels() / 4; ++x) differ += short_face.Pixel(x, y) != long_face.Pixel(x, y);
    EXPECT_EQ(differ, 0) << "the box does not show the text's first characters";

    f->Text1.Change = [this] { f->Text1.SelStart(2); };
    f->Text1.Text("123456");
    EXPECT_EQ(f->Text1.SelStart(), 2);
    f->Text1.Change = std::function<void()>();

    f->Text1.Text("");
    f->Text1.SetFocus();
    Simulate::Type(f->Text1, "12");
    EXPECT_EQ(f->Text1.SelStart(), 2);
    Simulate::Type(f->Text1, "3");
    EXPECT_EQ(f->Text1.Text(), "123");
}

// Preparing a text leaves the box as it was: its text, caret and face, and no Change raised; a
// box gone before the event loop comes round leaves nothing behind to run.
TEST_F(Controls_Test, APreparedTextLeavesTheBoxAsItWas) {
    f->Show();
    f->Text1.Text("寸法12.5");
    f->Text1.SelStart(3);
    DoEvents();
    const Picture face = Face_Picture(f->Text1);
    f->events.clear();
    f->Text1.Prepare_Text("  Big =1     Zoom_x =2  /  Zoom_y =3    ホイールx = .5 :  ホイールy =.5");
    {
        TextBox gone{f};
        gone.Prepare_Text("消える箱");
    }
    DoEvents();
    EXPECT_EQ(f->Text1.Text(), "寸法12.5");
    EXPECT_EQ(f->Text1.SelStart(), 3);
    EXPECT_TRUE(f->events.empty());
    const Picture after = Face_Picture(f->Text1);
    ASSERT_EQ(after.Width_Pixels(), face.Width_Pixels());
    int differ = 0;
    for (int y = 0; y < face.Height_Pixels(); ++y)
        for (int x = 0; x < face.Width_Pixels(); ++x) differ += face.Pixel(x, y) != after.Pixel(x, y);
    EXPECT_EQ(differ, 0) << "the box's face changed";
}

// A guidance text written over several times by one handler, as a zoom writes its figures, its
// own note and the figures again, reads back at once as the text set last, raises Change for each
// text, and shows the text set last wherever it is looked at before the event loop comes round:
// its face is the face of a plain box given that text once, its caret at the start. Written back
// to the text it shows, it shows that text still; a caret put in the text set last stays where it
// was put; a guidance box gone with a text not yet shown leaves nothing behind to run.
TEST_F(Controls_Test, AGuidanceTextWrittenOverShowsTheTextSetLast) {
    TextBox guide{f}, plain{f};
    guide.Guidance();
    guide.Move(150, 2000, 5000, 400);
    plain.Move(150, 2600, 5000, 400);
    f->Show();
    guide.Text("  Big =.01");
    DoEvents();
    int changes = 0;
    guide.Change = [&] { ++changes; };
    const std::string figures = "  Big =.006272094     Zoom_x =1.940232  /  Zoom_y =3.99683    ホイールx = .522";
    auto same_face = [&](const char* when) {
        const Picture shown = Face_Picture(guide), expected = Face_Picture(plain);
        ASSERT_EQ(shown.Width_Pixels(), expected.Width_Pixels()) << when;
        int differ = 0;
        for (int y = 0; y < expected.Height_Pixels(); ++y)
            for (int x = 0; x < expected.Width_Pixels(); ++x) differ += shown.Pixel(x, y) != expected.Pixel(x, y);
        EXPECT_EQ(differ, 0) << when << ": the guidance does not show the text set last";
    };
    for (const std::string& text : {std::string("寸法12.5"), std::string("        < ズーム >"), figures}) {
        guide.Text(text);
        EXPECT_EQ(guide.Text(), text);
    }
    EXPECT_EQ(changes, 3);
    plain.Text(figures);
    same_face("written over");
    EXPECT_EQ(guide.SelStart(), 0);

    guide.Text("        < ズーム >");
    guide.Text(figures);
    EXPECT_EQ(changes, 5);
    EXPECT_EQ(guide.Text(), figures);
    same_face("written back");
    guide.Text("寸法12.5");
    guide.SelStart(2);
    DoEvents();
    EXPECT_EQ(guide.SelStart(), 2) << "a caret put in the text set last moved";
    guide.Text(figures);
    {
        TextBox gone{f};
        gone.Guidance();
        gone.Text("消える箱");
    }
    DoEvents();
    same_face("after the event loop");
}

// A combo too narrow for its text shows the text's first characters however the text came:
// set by the program, chosen from the list by the program or by the user.
TEST_F(Controls_Test, AComboShowsItsTextFromItsStart) {
    f->Show();
    ComboBox& c = f->Cmb単位;
    const std::string start = "WWWW", long_text = start + std::string(200, 'i');
    c.AddItem(long_text);
    const int last = c.ListCount() - 1;
    const struct {
        const char* way;
        std::function<void()> put;
    } ways[] = {
        {"Text", [&] { c.Text(long_text); }},
        {"ListIndex", [&] { c.ListIndex(last); }},
        {"the user's choice", [&] { Simulate::Choose(c, last); }},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        c.Text(start);
        const Picture short_face = Face_Picture(c);
        w.put();
        ASSERT_EQ(c.Text(), long_text);
        EXPECT_EQ(c.SelStart(), 0);
        const Picture long_face = Face_Picture(c);
        int differ = 0;
        for (int y = 0; y < short_face.Height_Pixels(); ++y)
            for (int x = 0; x < short_face.Width_Pixels() / 4; ++x)
                differ += short_face.Pixel(x, y) != long_face.Pixel(x, y);
        EXPECT_EQ(differ, 0) << "the combo does not show the text's first characters";
    }
}

// A left click on a text box raises its Click and still puts the caret where it was pressed.
TEST_F(Controls_Test, TextBoxRaisesClickFromALeftClick) {
    int clicks = 0;
    f->Text1.Click = [&clicks] { ++clicks; };
    f->Text1.Text("12345");
    Simulate::Click(f->Text1, 2, 5, 2);
    EXPECT_EQ(clicks, 0);
    Simulate::Click(f->Text1, 2, 5);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(f->Text1.SelStart(), 0);
}

TEST_F(Controls_Test, KeyCodesAreTheOriginalVirtualKeys) {
    std::vector<int> downs, ups;
    f->Text1.KeyDown = [&](int& KeyCode, int Shift) { downs.push_back(KeyCode * 10 + Shift); };
    f->Text1.KeyUp = [&](int& KeyCode, int) { ups.push_back(KeyCode); };
    for (int code : {vbKeyColon, vbKeySemicolon, vbKeyMinus, vbKeyReturn, vbKeyF1 + 4, vbKeyNumpad0 + 7, vbKeyA})
        Simulate::Key(f->Text1, code);
    Simulate::Key(f->Text1, vbKeyMinus, vbShiftMask);
    EXPECT_EQ(downs, (std::vector<int>{1860, 1870, 1890, 130, 1160, 1030, 650, 1891}));
    EXPECT_EQ(ups.size(), downs.size());
}

TEST_F(Controls_Test, KeyPreviewGivesTheWindowTheKeyFirst) {
    struct Preview : Form {
        TextBox box{this};
        int seen = 0;
        void Form_KeyDown(int& KeyCode, int) override {
            seen = KeyCode;
            if (KeyCode == vbKeyEscape) KeyCode = 0;
        }
    } w;
    int box_seen = 0;
    w.box.KeyDown = [&](int& KeyCode, int) { box_seen = KeyCode; };
    Simulate::Key(w.box, vbKeyEscape);
    EXPECT_EQ(box_seen, vbKeyEscape);   // no preview yet
    box_seen = 0;
    w.KeyPreview(true);
    Simulate::Key(w.box, vbKeyEscape);
    EXPECT_EQ(w.seen, vbKeyEscape);
    EXPECT_EQ(box_seen, 0);
    Simulate::Key(w.box, vbKeyF1);
    EXPECT_EQ(box_seen, vbKeyF1);
}

TEST_F(Controls_Test, CheckBoxClickFromCodeAndFromTheUser) {
    f->events.clear();
    f->Chec直交.Value(1);
    f->Chec直交.Value(1);
    f->Chec直交.Value(2);
    Simulate::Click(f->Chec直交, 5, 5);
    Simulate::Click(f->Chec直交, 5, 5);
    EXPECT_EQ(f->events, (std::vector<std::string>{"Chec直交_Click 1", "Chec直交_Click 2", "Chec直交_Click 1",
                                                  "Chec直交_Click 0"}));
}

TEST_F(Controls_Test, ListIndexRaisesClickAndFollowsTheList) {
    ComboBox& c = f->Cmb単位;
    f->events.clear();
    c.ListIndex(1);
    EXPECT_EQ(f->events, (std::vector<std::string>{"Cmb単位_Click Cm"}));
    EXPECT_EQ(c.Text(), "Cm");
    c.AddItem("pt", 0);
    EXPECT_EQ(c.NewIndex(), 0);
    EXPECT_EQ(c.ListIndex(), 2);
    EXPECT_EQ(c.List(2), "Cm");
    c.RemoveItem(2);
    EXPECT_EQ(c.ListIndex(), -1);
    c.Text("5.5");
    EXPECT_EQ(c.Text(), "5.5");
    EXPECT_EQ(c.ListIndex(), -1);
    c.Text("inc");
    EXPECT_EQ(c.ListIndex(), 2);
    c.Clear();
    EXPECT_EQ(c.ListCount(), 0);
    EXPECT_EQ(c.ListIndex(), -1);
    EXPECT_EQ(c.List(5), "");

    ListBox list(f);
    int clicks = 0;
    list.Click = [&] { ++clicks; };
    for (const char* s : {"1", "1.5", " 4"}) list.AddItem(s);
    list.ListIndex(2);
    EXPECT_EQ(list.Text(), " 4");
    list.ListIndex(2);
    list.ListIndex(-1);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(list.Text(), "");
}

// A press on an entry chooses it before MouseDown runs; a list longer than its box shows the
// scroll bar and scrolls a chosen entry to the top.
TEST_F(Controls_Test, ListBoxPressChoosesFirstAndScrolls) {
    f->Show();
    ListBox list(f);
    list.Move(0, 0, 100, 80);   // pixels
    for (int i = 0; i < 3; ++i) list.AddItem("entry " + std::to_string(i));
    EXPECT_FALSE(list.Vertical_Scroll_Bar());
    std::vector<int> seen;
    list.MouseDown = [&](int, int, float, float) { seen.push_back(list.ListIndex()); };
    const int row_height = 80 / 3;   // three rows of any usual font fit in 80 pixels
    Simulate::Mouse_Down(list, 5, 1);
    Simulate::Mouse_Down(list, 5, 1 + row_height + 2);
    Simulate::Mouse_Down(list, 5, 1, 2);   // the right button chooses nothing
    EXPECT_EQ(seen.front(), 0);
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_GE(seen[1], 1);
    EXPECT_EQ(seen[2], seen[1]);

    for (int i = 3; i < 40; ++i) list.AddItem("entry " + std::to_string(i));
    EXPECT_TRUE(list.Vertical_Scroll_Bar());
    EXPECT_EQ(list.TopIndex(), 0);
    list.TopIndex(20);
    EXPECT_EQ(list.TopIndex(), 20);
}

TEST_F(Controls_Test, OptionButtonsOfOneContainerExcludeEachOther) {
    OptionButton a(&f->Frm1), b(&f->Frm1), c(f);
    int clicks = 0;
    b.Click = [&] { ++clicks; };
    a.Value(true);
    c.Value(true);
    b.Value(true);
    EXPECT_FALSE(a.Value());
    EXPECT_TRUE(b.Value());
    EXPECT_TRUE(c.Value());
    EXPECT_EQ(clicks, 1);
}

// As the system's, a check box or option button takes a click anywhere in its area: in its
// corners and in the blank right of a short caption, not only on the box and the letters.
TEST_F(Controls_Test, CheckAndOptionButtonsAnswerAClickAnywhereInTheirArea) {
    CheckBox check(&f->Frm1);
    OptionButton option(&f->Frm1), other(&f->Frm1);
    for (Control* c : {static_cast<Control*>(&check), static_cast<Control*>(&option)}) c->Move(0, 0, 3000, 450);
    check.Caption("A");
    option.Caption("A");
    other.Move(0, 600, 3000, 450);
    f->Show();
    const QSize size = check.Widget()->size();
    const int right = size.width() - 1, bottom = size.height() - 1;
    const QPoint points[] = {{0, 0}, {right, 0}, {0, bottom}, {right, bottom}, {right / 2, bottom / 2}, {right - 5, 2}};
    for (const QPoint& p : points) {
        SCOPED_TRACE(testing::Message() << "at " << p.x() << ", " << p.y());
        const int before = check.Value();
        Simulate::Click(check, p.x(), p.y());
        EXPECT_EQ(check.Value(), 1 - before);
        other.Value(true);
        Simulate::Click(option, p.x(), p.y());
        EXPECT_TRUE(option.Value());
    }
}

TEST_F(Controls_Test, CheckAndOptionButtonsPaintTheirBackColour) {
    CheckBox check(&f->Frm1);
    OptionButton option(&f->Frm1);
    const std::pair<Control*, long> cases[] = {{&check, 0x0000FF}, {&option, 0xFFFF00}};
    for (const auto& [control, colour] : cases) {
        control->Move(0, 0, 1200, 300);
        control->BackColor(colour);
        const QImage shot = control->Widget()->grab().toImage();
        const QRgb corner = shot.pixel(shot.width() - 2, shot.height() - 2);
        EXPECT_EQ(qRed(corner), colour & 0xFF);
        EXPECT_EQ(qGreen(corner), (colour >> 8) & 0xFF);
        EXPECT_EQ(qBlue(corner), (colour >> 16) & 0xFF);
    }
}

TEST_F(Controls_Test, ANumericErrorEndsTheHandlerWithAMessageNotTheProgram) {
    const std::function<void()> failures[] = {[] { basic::CInt(40000.0); }, [] { basic::CDbl("abc"); }};
    for (const auto& fail : failures) {
        bool after = false;
        f->Com登録.Click = [&] {
            fail();
            after = true;
        };
        Dialog_Script::Answer_Message(vbOK);
        EXPECT_NO_THROW(Simulate::Click(f->Com登録));
        EXPECT_FALSE(after);
    }
    const auto& shown = Dialog_Script::Shown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].prompt, "     < 処理中にエラーが発生しました（overflow）。この操作は中止されました。 >");
    EXPECT_EQ(shown[0].style, vbExclamation);
    EXPECT_EQ(shown[1].prompt, "     < 処理中にエラーが発生しました（type mismatch）。この操作は中止されました。 >");
}

TEST_F(Controls_Test, FileListFiltersByPattern) {
    auto dir = std::filesystem::temp_directory_path() / ("drimosa_files_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "sub");
    for (const char* name : {"b.tca", "A.TCA", "c.jcc", "d.txt"}) std::ofstream(dir / name) << "x";
    FileListBox files(f);
    files.Pattern("*.tca;*.jcc");
    files.Path(dir.string());
    EXPECT_EQ(files.ListCount(), 3);
    EXPECT_EQ(files.List(0), "A.TCA");
    files.FileName("c.jcc");
    EXPECT_EQ(files.ListIndex(), 2);
    DirListBox folders(f);
    folders.Path(dir.string());
    EXPECT_EQ(folders.ListCount(), 1);
    EXPECT_EQ(folders.List(-1), dir.string());
    // The folders above the current one, up to the root, come before it: List(-2), List(-3) ...
    folders.Path((dir / "sub").string());
    EXPECT_EQ(folders.ListCount(), 0);
    EXPECT_EQ(folders.List(-1), (dir / "sub").string());
    EXPECT_EQ(folders.List(-2), dir.string());
    EXPECT_EQ(folders.List(-3), dir.parent_path().string());
    // The row above the current folder is its parent: choosing it goes there.
    Simulate::Key(folders, vbKeyUp);
    DoEvents();
    EXPECT_EQ(folders.Path(), dir.string());
    EXPECT_EQ(folders.ListCount(), 1);
    std::filesystem::remove_all(dir);
}

}  // namespace

namespace {

using namespace platform;

// A window that records drops, with a draggable button and a drop box.
class Drop_Window : public Form {
public:
    Drop_Window() {
        ScaleMode(vbPixels);
        Move(0, 0, 400 * 15.0f, 300 * 15.0f);
        Btn.Move(10, 10, 50, 20);
        Btn.DragMode(1);
        Box.Move(200, 100, 100, 100);
        Box.Scale(0, 0, 10, 10);
        Box.BorderStyle(0);
        Box.DragDrop = [this](Control& Source, float X, float Y) { Log("Box " + Source.Name(), X, Y); };
        Box.OLEDragDrop = [this](const std::vector<std::string>& Files, int, int, float X, float Y) {
            Log("files " + Files.front(), X, Y);
        };
        Btn.Name("Btn");
    }
    CommandButton Btn{this};
    PictureBox Box{this};
    std::vector<std::string> drops;

protected:
    void Form_DragDrop(Control& Source, float X, float Y) override {
        // The dropped control moves to the drop point.
        Source.Move(X, Y);
        Log("form " + Source.Name(), X, Y);
    }

private:
    void Log(const std::string& what, float X, float Y) {
        char xy[48];
        std::snprintf(xy, sizeof xy, " %.1f %.1f", X, Y);
        drops.push_back(what + xy);
    }
};

TEST_F(Controls_Test, DraggedControlsDropOnTheWindowOrOnAControl) {
    Drop_Window w;
    w.Show();
    int clicks = 0;
    w.Btn.Click = [&] { ++clicks; };
    Simulate::Mouse_Down(w.Btn, 5, 5);
    Simulate::Mouse_Move(w.Btn, 100, 5, vbLeftButton);
    Simulate::Mouse_Up(w.Btn, 240, 95);    // window point (250, 105) lies in Box
    Simulate::Mouse_Down(w.Btn, 5, 5);
    Simulate::Mouse_Up(w.Btn, 45, 205);    // window point (55, 215)
    EXPECT_EQ(w.drops, (std::vector<std::string>{"Box Btn 5.0 0.5", "form Btn 55.0 215.0"}));
    EXPECT_EQ(w.Btn.Left(), 55);
    EXPECT_EQ(clicks, 0);

    w.Box.OLEDropMode(1);
    Simulate::Drop_Files(w.Box, {"/tmp/画像.jpg", "/tmp/b.jpg"}, 50, 20);
    EXPECT_EQ(w.drops.back(), "files /tmp/画像.jpg 5.0 2.0");
}

TEST_F(Controls_Test, SendKeysTypesIntoTheFocusedControl) {
    f->Show();
    f->Text1.SetFocus();
    ASSERT_TRUE(f->Text1.Has_Focus());
    SendKeys("12.{BS}{BS}34");
    EXPECT_EQ(f->Text1.Text(), "134");
}

// Tab follows TabIndex, not the order in which the controls were made (Text1, Chec直交,
// Com登録), whatever order the indexes are given in. It raises no key events in the control
// it leaves: Text1's KeyPress handler, which cancels every key but digits, never sees it.
TEST_F(Controls_Test, TabFollowsTheTabIndex) {
    f->Text1.TabIndex(1);
    f->Chec直交.TabIndex(2);
    f->Com登録.TabIndex(0);
    EXPECT_EQ(f->Com登録.TabIndex(), 0);
    EXPECT_EQ(f->Cmb単位.TabIndex(), -1);
    f->Show();
    f->Com登録.SetFocus();
    SendKeys("{TAB}");
    EXPECT_TRUE(f->Text1.Has_Focus());
    SendKeys("{TAB}");
    EXPECT_TRUE(f->Chec直交.Has_Focus());
    SendKeys("+{TAB}");
    EXPECT_TRUE(f->Text1.Has_Focus());
}

TEST_F(Controls_Test, CursorFilesFallBackToTheArrow) {
    auto dir = std::filesystem::temp_directory_path() / ("drimosa_cursor_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // A 2 x 2 cursor with its hot spot at (1, 1): an icon directory of type 2 and a 32-bit DIB.
    std::string cur("\0\0\2\0\1\0", 6);
    std::string entry("\2\2\0\0\1\0\1\0", 8);
    std::string dib(40, '\0');
    dib[0] = 40;
    dib[4] = 2;
    dib[8] = 4;   // twice the height: colour rows then mask rows
    dib[12] = 1;
    dib[14] = 32;
    dib += std::string(16, '\x7f') + std::string(8, '\0');
    std::uint32_t size = static_cast<std::uint32_t>(dib.size()), offset = 22;
    entry += std::string(reinterpret_cast<const char*>(&size), 4) + std::string(reinterpret_cast<const char*>(&offset), 4);
    std::ofstream(dir / "moov.cur", std::ios::binary) << cur + entry + dib;
    std::ofstream(dir / "broken.cur", std::ios::binary) << "not a cursor";

    f->pic9.MouseIcon((dir / "moov.cur").string());
    f->pic9.MousePointer(vbCustom);
    EXPECT_EQ(f->pic9.Widget()->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(f->pic9.Widget()->cursor().hotSpot(), QPoint(1, 1));
    EXPECT_TRUE(Cursor_Readable((dir / "moov.cur").string()));
    f->pic9.MouseIcon((dir / "broken.cur").string());
    EXPECT_EQ(f->pic9.Widget()->cursor().shape(), Qt::ArrowCursor);
    EXPECT_FALSE(Cursor_Readable((dir / "broken.cur").string()));
    EXPECT_FALSE(Cursor_Readable((dir / "missing.cur").string()));
    f->pic9.MousePointer(vbCrosshair);
    EXPECT_EQ(f->pic9.Widget()->cursor().shape(), Qt::CrossCursor);
    std::filesystem::remove_all(dir);
}

}  // namespace

namespace {

TEST_F(Controls_Test, FocusMovesWithGotAndLostFocus) {
    std::vector<std::string> seen;
    f->Cmb単位.GotFocus = [&] { seen.push_back("Cmb got"); };
    f->Cmb単位.LostFocus = [&] { seen.push_back("Cmb lost"); };
    f->Text1.GotFocus = [&] { seen.push_back("Text1 got"); };
    f->pic9.GotFocus = [&] { seen.push_back("pic9 got"); };
    f->Show();   // the first control takes the focus, as on the desktop: the picture box
    EXPECT_EQ(seen, (std::vector<std::string>{"pic9 got"}));
    seen.clear();
    f->Cmb単位.SetFocus();
    f->Text1.SetFocus();
    EXPECT_EQ(seen, (std::vector<std::string>{"Cmb got", "Cmb lost", "Text1 got"}));
    int changes = 0;
    f->Cmb単位.Change = [&] { ++changes; };
    int presses = 0;
    f->Cmb単位.KeyPress = [&](int&) { ++presses; };
    f->Cmb単位.Style(vbComboDropdown);   // already a drop-down combo: nothing changes
    f->Cmb単位.ListIndex(0);
    f->Cmb単位.SetFocus();
    Simulate::Type(f->Cmb単位, "5");
    EXPECT_EQ(f->Cmb単位.Text(), "5mm");   // a chosen entry shows from its start, the caret there
    EXPECT_EQ(f->Cmb単位.ListIndex(), -1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(presses, 1);
}

}  // namespace

namespace {

// A frame with a level and a slanting line over a label.
class Line_Window : public platform::Form {
public:
    platform::Frame frame{this};
    platform::Label under{&frame};
    platform::Line level{&frame};
    platform::Line slant{&frame};
};

TEST_F(Controls_Test, ALineDrawsBetweenItsEndsAndLeavesPressesToWhatIsUnder) {
    Line_Window w;
    w.Show();
    w.frame.Move(0, 0, 3000, 3000);
    w.under.Move(0, 0, 3000, 3000);
    w.level.BorderColor(platform::RGB(0x80, 0x80, 0x80));
    w.level.Ends(150, 750, 1650, 750);          // pixels 10..110 on row 50
    w.slant.BorderColor(platform::RGB(0xFF, 0, 0));
    w.slant.Ends(150, 2250, 1650, 1500);        // rising from (10, 150) to (110, 100)
    for (platform::Line* l : {&w.level, &w.slant}) {
        const QImage shot = l->Widget()->grab().toImage();
        const QColor ink = l == &w.level ? QColor(0x80, 0x80, 0x80) : QColor(0xFF, 0, 0);
        const int last_x = shot.width() - 1, last_y = shot.height() - 1;
        EXPECT_GE(shot.width(), 100);
        // Ink near a corner: within two pixels of (x, y).
        const auto inked = [&](int x, int y) {
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx)
                    if (shot.valid(x + dx, y + dy) && shot.pixelColor(x + dx, y + dy) == ink) return true;
            return false;
        };
        // The first end's corner and the far end's corner carry the ink.
        EXPECT_TRUE(inked(0, l == &w.level ? 0 : last_y));
        EXPECT_TRUE(inked(last_x, 0));
        EXPECT_FALSE(l == &w.slant && inked(0, 0));
    }
    EXPECT_EQ(w.level.Widget()->geometry().left(), 10);
    EXPECT_EQ(w.slant.Y1(), 2250);
    // A press on the line finds the label under it.
    QWidget* host = w.level.Widget()->parentWidget();
    EXPECT_EQ(host->childAt(w.level.Widget()->geometry().center()), w.under.Widget());
}

}  // namespace
