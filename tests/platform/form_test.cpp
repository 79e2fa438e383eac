#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "core/model/working_states.h"
#include "platform/simulate.h"
#include "platform/system.h"
#include "platform_fixture.h"
#include "demo_window.h"

namespace {

using namespace platform;

class Form_Test : public Platform_Test {
protected:
    bool Saw(const F_Demo& f, const std::string& event) {
        return std::find(f.events.begin(), f.events.end(), event) != f.events.end();
    }
};

TEST_F(Form_Test, MouseEventsArriveInTheBoxScaleWithTheOriginalButtonCodes) {
    F_Demo& f = Demo();
    f.Show();
    // The box is 404 x 304 pixels with a 2-pixel border: its drawing area is 400 x 300.
    f.pic9.Scale(0, 3000, 4000, 0);
    f.events.clear();
    Simulate::Mouse_Down(f.pic9, 102, 152, vbRightButton, vbShiftMask | vbCtrlMask);
    Simulate::Mouse_Up(f.pic9, 102, 152, vbRightButton);
    Simulate::Mouse_Down(f.pic9, 2, 302, vbLeftButton);
    Simulate::Mouse_Move(f.pic9, 52, 2, vbLeftButton, vbAltMask);
    Simulate::Mouse_Up(f.pic9, 52, 2, vbLeftButton);
    const std::vector<std::string> expected = {
        "pic9_MouseDown 2 3 1000.00 1500.00", "pic9_MouseUp 2 0 1000.00 1500.00",
        "pic9_MouseDown 1 0 0.00 0.00",       "pic9_MouseMove 1 4 500.00 3000.00",
        "pic9_MouseUp 1 0 500.00 3000.00",    "pic9_Click",
    };
    EXPECT_EQ(f.events, expected);
}

TEST_F(Form_Test, ActivateFiresOncePerActivationAmongOurWindows) {
    F_Demo& f = Demo();
    EXPECT_EQ(f.events.front(), "Load");
    f.Show();
    f.Show();
    EXPECT_EQ(f.activations, 1);
    // A message box of ours takes and gives back the focus: no new activation.
    Dialog_Script::Answer_Message(vbOK);
    MsgBox("確認");
    Simulate::Activate(f);
    EXPECT_EQ(f.activations, 1);

    Form other;
    other.Show();
    EXPECT_TRUE(other.Is_Active());
    EXPECT_EQ(f.events.back(), "Deactivate");
    Simulate::Activate(f);
    EXPECT_EQ(f.activations, 2);
    EXPECT_EQ(Forms::Active(), &f);
}

// The set-up of a window runs once per opening: activations after the first (the user back from
// another window) raise Activate alone; the program's Show of the window while it is hidden or
// not the active one opens it again.
TEST_F(Form_Test, OpenRunsOnceAtTheFirstActivationOfEachOpening) {
    F_Demo& f = Demo();
    EXPECT_EQ(f.openings, 0);
    f.Show();
    EXPECT_EQ(f.openings, 1);
    Form other;
    for (int round = 0; round < 2; ++round) {
        other.Show();
        Simulate::Activate(f);
    }
    f.Show();
    EXPECT_EQ(f.activations, 3);
    EXPECT_EQ(f.openings, 1);

    f.Hide();
    other.Show();
    f.Show();
    EXPECT_EQ(f.openings, 2);
    EXPECT_EQ(f.activations, 4);
    other.Show();
    f.Show();
    EXPECT_EQ(f.openings, 3);
    EXPECT_EQ(f.activations, 5);
}

// An activation the window system reports after the window was hidden (a message box closing
// gives the focus back while the next event already hid the window) raises no Activate: the
// window's Activate handler would work on a window the user has left.
TEST_F(Form_Test, ALateActivationOfAHiddenWindowRaisesNothing) {
    F_Demo& f = Demo();
    f.Show();
    Form other;
    other.Show();
    f.Hide();
    const int activations = f.activations;
    QApplication::setActiveWindow(f.Window_Widget());
    QEvent late(QEvent::ActivationChange);
    QApplication::sendEvent(f.Window_Widget(), &late);
    EXPECT_EQ(f.activations, activations);
    EXPECT_EQ(Forms::Active(), &other);
}

TEST_F(Form_Test, ControlsKeepTheirPropertiesExactlyAsSet) {
    F_Demo& f = Demo();
    f.Frm1.Left(-100000000);
    EXPECT_EQ(f.Frm1.Left(), -100000000);
    EXPECT_LT(f.Frm1.Widget()->x(), -1000000);
    f.Text1.Move(12.5f, 7.25f, 3000, 333);
    EXPECT_EQ(f.Text1.Left(), 12.5f);
    EXPECT_EQ(f.Text1.Top(), 7.25f);
    EXPECT_EQ(f.Text1.Height(), 333);
    // Frame children are in twips, window children in the window's pixels.
    EXPECT_EQ(f.Text1.Widget()->height(), 22);
    EXPECT_EQ(f.pic9.Widget()->width(), 404);
    f.Width(9615);
    EXPECT_EQ(f.Width(), 9615);
    EXPECT_EQ(f.ScaleWidth(), 641);
}

TEST_F(Form_Test, FontSizeOfNoneOrBelowKeepsTheFont) {
    F_Demo& f = Demo();
    f.FontSize(12);
    for (float size : {0.0f, -3.0f}) {
        f.FontSize(size);
        EXPECT_EQ(f.FontSize(), 12) << size;
    }
}

TEST_F(Form_Test, QueryUnloadCanCancelAndUnloadForgetsTheInstance) {
    F_Demo* f = &Demo();
    f->Show();
    f->query_cancel = 1;
    Simulate::Close(*f);
    EXPECT_TRUE(Forms::Loaded<F_Demo>());
    EXPECT_EQ(f->events.back(), "QueryUnload 0");
    EXPECT_FALSE(f->Unload());
    EXPECT_EQ(f->events.back(), "QueryUnload 1");
    f->query_cancel = 0;
    f->events.clear();
    EXPECT_TRUE(f->Unload());
    EXPECT_EQ(f->events, (std::vector<std::string>{"QueryUnload 1", "Unload"}));
    EXPECT_FALSE(Forms::Loaded<F_Demo>());
    F_Demo& fresh = Demo();
    EXPECT_EQ(fresh.events, (std::vector<std::string>{"Load"}));
    EXPECT_EQ(fresh.Cmb単位.ListCount(), 3);
}

TEST_F(Form_Test, ControlArrayPassesTheIndexToEachHandler) {
    F_Demo& f = Demo();
    f.events.clear();
    Simulate::Click(f.Img(2), 4, 6);
    EXPECT_EQ(f.Img(2).BorderStyle(), 1);
    EXPECT_EQ(f.Img(1).BorderStyle(), 0);
    f.Img.Load(7).Move(200, 330, 32, 32);
    Simulate::Click(f.Img(7), 1, 1, vbRightButton);
    const std::vector<std::string> expected = {
        "Img_MouseDown 2 1 0 60.00 90.00", "Img_Click 2", "Img_MouseDown 7 2 0 15.00 15.00"};
    EXPECT_EQ(f.events, expected);
    EXPECT_EQ(f.Img.UBound(), 7);
    EXPECT_EQ(f.Img(7).Index(), 7);
    EXPECT_THROW(f.Img(5), std::out_of_range);
}

TEST_F(Form_Test, WheelFilterTurnsDeltasIntoWholeNotches) {
    F_Demo& f = Demo();
    std::vector<int> notches;
    Install_Wheel_Filter(f, [&](int n) { notches.push_back(n); });
    Simulate::Wheel(f.pic9, 120);
    Simulate::Wheel(f.pic9, 40);
    Simulate::Wheel(f.pic9, 40);
    EXPECT_EQ(notches, (std::vector<int>{1}));
    Simulate::Wheel(f.pic9, 40);
    Simulate::Wheel(f.pic9, -360);
    EXPECT_EQ(notches, (std::vector<int>{1, 1, -1, -1, -1}));
    Remove_Wheel_Filter(f);
    Simulate::Wheel(f.pic9, 120);
    EXPECT_EQ(notches.size(), 5u);
}

// Every press, double click, key and wheel notch of a window passes the program's door before
// any handler of it: a view shown in the tables that owns none of what the input reaches ends
// first (its end is the first event), once; moves, releases and key releases pass no door. A
// view that owns the control, a frame around it or the window stays for that input only. No
// window installs anything: a window of the program is covered by being one.
TEST_F(Form_Test, EveryInputOfEveryWindowPassesTheProgramsDoorFirst) {
    F_Demo& f = Demo();
    f.Show();
    auto open_view = [&](std::vector<View_Control> own) {
        Working_State_Open(Template_View, [&] { f.events.push_back("view ended"); }, View_Kind::In_Tables, std::move(own));
    };
    struct Case {
        const char* name;
        std::function<void()> input;
    };
    const Case cases[] = {
        {"press, move and release",
         [&] {
             Simulate::Mouse_Down(f.pic9, 5, 5, vbRightButton);
             Simulate::Mouse_Move(f.pic9, 6, 6);
             Simulate::Mouse_Up(f.pic9, 6, 6, vbRightButton);
         }},
        {"double click", [&] { Simulate::Double_Click(f.pic9, 5, 5); }},
        {"key", [&] { Simulate::Key(f.Text1, vbKeyA); }},
        {"wheel on the canvas", [&] { Simulate::Wheel(f.pic9, 120); }},
        {"wheel on a drop-down list", [&] { Simulate::Wheel(f.Cmb単位, -120); }},
        {"menu", [&] { Simulate::Choose(f.Sub線); }},
        {"drop-down choice", [&] { Simulate::Choose(f.Cmb単位, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open_view({});
        f.events.clear();
        c.input();
        ASSERT_FALSE(f.events.empty());
        EXPECT_EQ(f.events.front(), "view ended");
        EXPECT_EQ(std::ranges::count(f.events, std::string("view ended")), 1);
        EXPECT_FALSE(Working_State_Standing(Template_View));
    }

    struct Own_Case {
        const char* name;
        std::vector<View_Control> own;
        std::function<void()> input;
        bool ends;
    };
    const Own_Case own_cases[] = {
        {"the canvas's own left press", {{&f.pic9, Input_Left_Press}}, [&] { Simulate::Click(f.pic9, 5, 5); }, false},
        {"the canvas's right press, not its own", {{&f.pic9, Input_Left_Press}},
         [&] { Simulate::Click(f.pic9, 5, 5, vbRightButton); }, true},
        {"the canvas's own wheel, also where the canvas leaves it to the window", {{&f.pic9, Input_Wheel}},
         [&] { Simulate::Wheel(f.pic9, 120); }, false},
        {"a key in a box inside an owned frame", {{&f.Frm1}}, [&] { Simulate::Key(f.Text1, vbKeyA); }, false},
        {"a key in the owned window", {{static_cast<Form*>(&f)}}, [&] { Simulate::Key(f.Text1, vbKeyA); }, false},
        {"the owned window's menu", {{static_cast<Form*>(&f)}}, [&] { Simulate::Choose(f.Sub線); }, false},
        {"a press in another window", {{static_cast<Form*>(&f)}},
         [&] {
             Form other;
             PictureBox box{&other};
             box.Move(0, 0, 300, 300);
             other.Show();
             Simulate::Click(box, 5, 5);
         },
         true},
    };
    for (const Own_Case& c : own_cases) {
        SCOPED_TRACE(c.name);
        open_view(c.own);
        f.events.clear();
        c.input();
        EXPECT_EQ(Working_State_Standing(Template_View), !c.ends);
        Working_State_Closed(Template_View);
    }
}

TEST_F(Form_Test, ScreenSizeForTestsAndMaximisedWindows) {
    Screen::Set_Size_For_Test(1280, 1024, 15);
    EXPECT_EQ(Screen::Width(), 19200);
    EXPECT_EQ(Screen::Height_Pixels(), 1024);
    F_Demo& f = Demo();
    f.WindowState(vbMaximized);
    EXPECT_EQ(f.Width(), 19200);
    EXPECT_EQ(f.WindowState(), vbMaximized);
    SetCursorPos(300, 200);
    EXPECT_EQ(GetCursorPos().x, 300);
    EXPECT_EQ(GetCursorPos().y, 200);
    // A canvas point on the screen: the box's position, its border and its scale.
    f.WindowState(vbNormal);
    f.Move(0, 0, 9600, 7200);
    f.pic9.Scale(0, 3000, 4000, 0);
    Cursor_Point p = f.pic9.Screen_Position(1000, 1500);
    Cursor_Point origin = f.pic9.Screen_Position(0, 3000);
    EXPECT_EQ(p.x - origin.x, 100);
    EXPECT_EQ(p.y - origin.y, 150);
}

TEST_F(Form_Test, MenusRaiseClickFromTheMenuBarAndAsPopup) {
    F_Demo& f = Demo();
    f.events.clear();
    Dialog_Script::Choose_Popup("線");
    PopupMenu(f.Sub設定, 18, 18);
    Dialog_Script::Choose_Popup("");
    PopupMenu(f.Sub設定);
    EXPECT_EQ(f.events, (std::vector<std::string>{"Sub線_Click"}));
    f.Sub線.Enabled(false);
    Dialog_Script::Choose_Popup("線");
    EXPECT_THROW(PopupMenu(f.Sub設定), Unscripted_Dialog);
}

}  // namespace

namespace {

TEST_F(Form_Test, AHandlerMayUnloadItsOwnWindowAndGoOn) {
    F_Demo& f = Demo();
    f.Show();
    f.Com登録.Click = [&f] {
        f.Unload();
        f.Text1.Text("after");   // the window lives on until the handler has returned
    };
    Simulate::Click(f.Com登録, 5, 5);
    EXPECT_FALSE(Forms::Loaded<F_Demo>());
    EXPECT_TRUE(Forms::Active() == nullptr);
    DoEvents();
    F_Demo& fresh = Demo();
    EXPECT_EQ(fresh.Text1.Text(), "");
}

}  // namespace

namespace {

TEST_F(Form_Test, KeysWithoutAFocusedControlGoToTheWindow) {
    struct Keys : Form {
        PictureBox pic{this};
        std::vector<int> seen;
        void Form_KeyDown(int& KeyCode, int Shift) override { seen.push_back(KeyCode * 10 + Shift); }
        void Form_KeyPress(int& KeyAscii) override { seen.push_back(-KeyAscii); }
    } w;
    w.Show();
    Simulate::Key(w, vbKeyF1 + 1, vbCtrlMask);
    Simulate::Key(w, vbKeyA);
    EXPECT_EQ(w.seen, (std::vector<int>{1132, 650, -'a'}));
}

}  // namespace

namespace {

// A main window whose close request ends the program by unloading every window.
class Quitting : public Form {
public:
    TextBox info{this};
    std::string seen;

protected:
    void Form_QueryUnload(int&, int) override {
        Forms::Unload_All();
        seen = info.Text();   // still safe: windows go only after the handler returned
    }
};

TEST_F(Form_Test, ClosingTheMainWindowMayUnloadEveryWindow) {
    Quitting& main = Forms::Get<Quitting>();
    F_Demo& other = Demo();
    main.Show();
    other.Show();
    main.info.Text("終了");
    Simulate::Close(main);
    EXPECT_EQ(main.seen, "終了");
    EXPECT_TRUE(Forms::All().empty());
    DoEvents();
}

}  // namespace

namespace {

// A window whose close handler unloads the window itself, as a tool window's 終了 does.
int Asked = 0, Unloads = 0;
class Self_Unloading : public Form {
protected:
    void Form_QueryUnload(int&, int) override {
        if (++Asked > 3) return;  // without the guard the handler would recurse
        Unload();
    }
    void Form_Unload(int&) override { ++Unloads; }
};

TEST_F(Form_Test, AnUnloadAskedForDuringItsOwnQueryUnloadIsNotStartedAgain) {
    for (const bool by_close_box : {true, false}) {
        SCOPED_TRACE(by_close_box);
        Asked = Unloads = 0;
        Self_Unloading& w = Forms::Get<Self_Unloading>();
        w.Show();
        if (by_close_box)
            Simulate::Close(w);
        else
            Forms::Unload<Self_Unloading>();
        EXPECT_EQ(Asked, 1);
        EXPECT_EQ(Unloads, 1);
        EXPECT_FALSE(Forms::Loaded<Self_Unloading>());
        DoEvents();
    }
}

}  // namespace
