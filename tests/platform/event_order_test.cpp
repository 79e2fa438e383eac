// The events the controls raise and their order (platform/event_order.h): one click per kind of
// control, focus on a click, combo boxes, disabled controls and windows, controls being destroyed,
// the first focus of a window, indicators on any back colour.
#include <QApplication>
#include <QColor>
#include <QImage>
#include <QWidget>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/event_order.h"
#include "platform/key_home.h"
#include "platform/platform.h"
#include "platform/simulate.h"
#include "platform_fixture.h"

namespace {

using namespace platform;

// Every event of a control written down as "<name> <event>".
void Watch_Events(Control& c, const std::string& name, std::vector<std::string>& log) {
    auto note = [&log, name](const char* event) { log.push_back(name + " " + event); };
    c.Click = [note] { note("Click"); };
    c.DblClick = [note] { note("DblClick"); };
    c.GotFocus = [note] { note("GotFocus"); };
    c.LostFocus = [note] { note("LostFocus"); };
    c.KeyDown = [note](int&, int) { note("KeyDown"); };
    c.KeyPress = [note](int&) { note("KeyPress"); };
    c.KeyUp = [note](int&, int) { note("KeyUp"); };
    c.MouseDown = [note](int, int, float, float) { note("MouseDown"); };
    c.MouseUp = [note](int, int, float, float) { note("MouseUp"); };
    c.MouseMove = [note](int, int, float, float) { note("MouseMove"); };
    if (auto* t = dynamic_cast<TextBox*>(&c)) t->Change = [note] { note("Change"); };
    if (auto* b = dynamic_cast<ComboBox*>(&c)) b->Change = [note] { note("Change"); };
}

// One control of each kind a user can press, in a window of pixels.
class Kinds : public Form {
public:
    Kinds() {
        ScaleMode(vbPixels);
        Move(0, 0, 640 * 15.0f, 480 * 15.0f);
        int top = 0;
        for (auto& [name, c] : All()) {
            c->Move(10, static_cast<float>(top), 150, 24);
            top += 30;
            Watch_Events(*c, name, log);
        }
        button.Caption("登録");
        check.Caption("縦順");
        option.Caption("A");
        combo.AddItem("50");
        combo.AddItem("60");
        list.AddItem("50");
        list.AddItem("60");
    }
    std::vector<std::pair<std::string, Control*>> All() {
        return {{"CommandButton", &button}, {"CheckBox", &check}, {"OptionButton", &option},
                {"Label", &label},          {"TextBox", &text},   {"PictureBox", &picture},
                {"Image", &image},          {"Frame", &frame},    {"ComboBox", &combo},
                {"ListBox", &list}};
    }
    Control* Named(std::string_view name) {
        for (auto& [n, c] : All())
            if (n == name) return c;
        return nullptr;
    }
    CommandButton button{this};
    CheckBox check{this};
    OptionButton option{this};
    Label label{this};
    TextBox text{this};
    PictureBox picture{this};
    platform::Image image{this};
    Frame frame{this};
    ComboBox combo{this};
    ListBox list{this};
    std::vector<std::string> log;
};

class Event_Order_Test : public Platform_Test {};

std::string Joined(const std::vector<std::string>& log) {
    std::string out;
    for (const std::string& e : log) out += (out.empty() ? "" : " ") + e.substr(e.find(' ') + 1);
    return out;
}

// Each kind raises one click's events in the original's order; a check box's Click and MouseUp
// both read the value the click has set.
TEST_F(Event_Order_Test, OneClickRaisesTheEventsOfItsKindInOrder) {
    Kinds w;
    w.Show();
    for (const Click_Events& row : Click_Order) {
        SCOPED_TRACE(std::string(row.kind));
        Control* c = w.Named(row.kind);
        ASSERT_NE(c, nullptr);
        c->SetFocus();
        w.log.clear();
        Simulate::Click(*c, 8, 8);
        std::vector<std::string> own;
        for (const std::string& e : w.log)
            if (e.rfind(std::string(row.kind) + " ", 0) == 0 && e.find("Focus") == std::string::npos) own.push_back(e);
        EXPECT_EQ(Joined(own), row.events);
    }
    std::vector<int> seen;
    w.check.MouseUp = [&](int, int, float, float) { seen.push_back(w.check.Value()); };
    w.check.Click = [&] { seen.push_back(w.check.Value()); };
    w.check.Value(0);
    seen.clear();
    Simulate::Click(w.check, 8, 8);
    EXPECT_EQ(seen, (std::vector<int>{1, 1}));
    std::vector<bool> chosen;
    w.option.MouseUp = [&](int, int, float, float) { chosen.push_back(w.option.Value()); };
    w.option.Value(false);
    Simulate::Click(w.option, 8, 8);
    EXPECT_EQ(chosen, (std::vector<bool>{true}));
}

// A press on a control other than the focused one: its MouseDown before the focus moves.
TEST_F(Event_Order_Test, APressRaisesMouseDownBeforeTheFocusMoves) {
    Kinds w;
    TextBox other(&w);
    other.Move(200, 10, 150, 24);
    Watch_Events(other, "Other", w.log);
    w.Show();
    other.SetFocus();
    w.log.clear();
    Simulate::Click(w.text, 8, 8);
    ASSERT_GE(w.log.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(w.log.begin(), w.log.begin() + 3),
              (std::vector<std::string>{"TextBox MouseDown", "Other LostFocus", "TextBox GotFocus"}));
}

// A choice from the list raises Click and no Change; typing raises Change and no Click, also
// when the typed text is an entry of the list and the box is left afterwards.
TEST_F(Event_Order_Test, AComboRaisesClickForAChoiceAndChangeForTyping) {
    Kinds w;
    w.Show();
    w.log.clear();
    Simulate::Choose(w.combo, 1);
    EXPECT_EQ(w.log, (std::vector<std::string>{"ComboBox Click"}));
    EXPECT_EQ(w.combo.Text(), "60");
    w.combo.Text("");
    w.combo.SetFocus();
    w.log.clear();
    Simulate::Type(w.combo, "50");
    EXPECT_EQ(w.combo.Text(), "50");
    w.text.SetFocus();
    QApplication::processEvents();
    std::vector<std::string> raised;
    for (const std::string& e : w.log)
        if (e.find("Key") == std::string::npos && e.find("Focus") == std::string::npos) raised.push_back(e);
    EXPECT_EQ(raised, (std::vector<std::string>{"ComboBox Change", "ComboBox Change"}));
    EXPECT_EQ(w.combo.ListIndex(), -1);
}

// A disabled control, and every control of a disabled window, raises no mouse, key or click
// event, and a list chooses no entry.
TEST_F(Event_Order_Test, ADisabledControlOrWindowRaisesNoInputEvent) {
    for (bool whole_window : {false, true}) {
        Kinds w;
        w.Show();
        // The list's entries laid out, so that a press lands on its first entry.
        QApplication::processEvents();
        for (auto& [name, c] : w.All()) {
            SCOPED_TRACE(name + (whole_window ? " in a disabled window" : " disabled"));
            c->SetFocus();
            if (whole_window)
                w.Enabled(false);
            else
                c->Enabled(false);
            // No entry chosen: a press on the first one would choose it.
            w.list.ListIndex(-1);
            w.log.clear();
            Simulate::Click(*c, 8, 8);
            Simulate::Double_Click(*c, 8, 8);
            Simulate::Click(*c, 8, 8, 2);
            Simulate::Mouse_Move(*c, 9, 9);
            Simulate::Key(*c, vbKeyA);
            std::vector<std::string> input;
            for (const std::string& e : w.log)
                if (e.find("Focus") == std::string::npos) input.push_back(e);
            EXPECT_EQ(input, std::vector<std::string>{});
            EXPECT_EQ(w.list.ListIndex(), -1);
            w.Enabled(true);
            c->Enabled(true);
        }
    }
}

// A list that takes the keyboard, from code, by Tab or from a box being disabled, chooses no
// entry and raises no Click.
TEST_F(Event_Order_Test, AListTakingTheKeyboardChoosesNothing) {
    Kinds w;
    w.Show();
    QApplication::processEvents();
    const std::vector<std::function<void()>> ways = {
        [&] { w.list.SetFocus(); },
        [&] {
            w.combo.SetFocus();
            Simulate::Key(w.combo, vbKeyTab);
        },
        [&] {
            w.combo.SetFocus();
            w.combo.Enabled(false);
        },
    };
    for (size_t k = 0; k < ways.size(); ++k) {
        SCOPED_TRACE(k);
        w.text.SetFocus();
        w.combo.Enabled(true);
        w.list.ListIndex(-1);
        w.log.clear();
        ways[k]();
        ASSERT_TRUE(w.list.Has_Focus());
        EXPECT_EQ(w.list.ListIndex(), -1);
        for (const std::string& e : w.log) EXPECT_NE(e, "ListBox Click");
    }
}

// A control destroyed while it has the focus and an edit under way raises nothing, whatever its
// kind.
TEST_F(Event_Order_Test, AControlBeingDestroyedRaisesNothing) {
    struct Case {
        std::string name;
        std::function<std::unique_ptr<Control>(Form&)> make;
        std::string typed;
    };
    const Case cases[] = {
        {"TextBox", [](Form& f) { return std::make_unique<TextBox>(&f); }, "12"},
        {"ComboBox", [](Form& f) {
             auto c = std::make_unique<ComboBox>(&f);
             c->AddItem("50");
             c->AddItem("60");
             return c;
         }, "60"},
        {"ListBox", [](Form& f) {
             auto c = std::make_unique<ListBox>(&f);
             c->AddItem("50");
             c->ListIndex(0);
             return c;
         }, ""},
        {"CommandButton", [](Form& f) { return std::make_unique<CommandButton>(&f); }, ""},
        {"CheckBox", [](Form& f) { return std::make_unique<CheckBox>(&f); }, ""},
        {"OptionButton", [](Form& f) { return std::make_unique<OptionButton>(&f); }, ""},
        {"PictureBox", [](Form& f) { return std::make_unique<PictureBox>(&f); }, ""},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        Form w;
        w.ScaleMode(vbPixels);
        TextBox next(&w);
        w.Show();
        std::unique_ptr<Control> c = row.make(w);
        c->Move(10, 40, 150, 24);
        c->SetFocus();
        ASSERT_TRUE(c->Has_Focus());
        if (!row.typed.empty()) Simulate::Type(*c, row.typed);
        std::vector<std::string> log;
        Watch_Events(*c, row.name, log);
        Watch_Events(next, "next", log);
        c.reset();
        QApplication::processEvents();
        EXPECT_EQ(log, std::vector<std::string>{});
    }
}

// A window shows with the focus in its first control in tab order that can take it (a picture
// box counts), never in a text box made after it.
TEST_F(Event_Order_Test, AWindowFirstFocusesItsFirstControlThatTakesTheFocus) {
    Form w;
    w.ScaleMode(vbPixels);
    Label caption(&w);
    PictureBox canvas(&w);
    TextBox guidance(&w);
    canvas.Move(0, 30, 100, 100);
    w.Show();
    EXPECT_EQ(w.Window_Widget()->focusWidget(), canvas.Widget());
    EXPECT_FALSE(guidance.Has_Focus());
}

// A window of pixels with a guidance text along its top, a canvas below it and an entry box
// below that, made in this order (their tab order).
struct Guided_Window {
    Form w;
    TextBox guidance{&w};
    PictureBox canvas{&w};
    TextBox entry{&w};
    Guided_Window() {
        w.ScaleMode(vbPixels);
        guidance.Guidance();
        guidance.Move(0, 0, 200, 20);
        canvas.Move(0, 30, 100, 100);
        entry.Move(0, 140, 100, 20);
        guidance.Text("guide");
    }
};

// A guidance text never takes the keyboard: not by a click, not by Tab, and not when its window
// is active again after another window closed or hid itself, also when the window was disabled
// meanwhile (Qt then forgets its focused control and would pick the first box that takes Tab).
// The first-focus rule gives the keyboard to the canvas, and a key typed lands in no box.
TEST_F(Event_Order_Test, AGuidanceTextNeverTakesTheKeyboard) {
    for (bool disabled : {false, true}) {
        for (bool unload : {false, true}) {
            SCOPED_TRACE(std::string(disabled ? "disabled meanwhile, " : "") + (unload ? "unloaded" : "hidden"));
            Guided_Window g;
            Form& w = g.w;
            TextBox& guidance = g.guidance;
            PictureBox& canvas = g.canvas;
            TextBox& entry = g.entry;
            w.Show();
            Simulate::Click(guidance, 5, 5);
            EXPECT_FALSE(guidance.Has_Focus()) << "a click";
            entry.SetFocus();
            Simulate::Key(w, vbKeyTab);
            Simulate::Key(w, vbKeyTab);
            EXPECT_FALSE(guidance.Has_Focus()) << "Tab";
            canvas.SetFocus();
            auto other = std::make_unique<Form>();
            if (disabled) w.Enabled(false);
            other->Show();
            w.Enabled(true);
            if (unload)
                other->Unload();
            else
                other->Hide();
            Simulate::Activate(w);
            EXPECT_TRUE(canvas.Has_Focus());
            Simulate::Key(w, vbKeyA + ('L' - 'A'));
            EXPECT_EQ(guidance.Text(), "guide");
            EXPECT_EQ(entry.Text(), "");
        }
    }
}

// A window active again, after another one closed, gives the keyboard back where keys do
// something. The control pressed last keeps it while it is in sight and takes keys (an entry
// box); a menu picture put away far off, or a pad without keys of its own (the pad that opened
// the window just closed), gives it to the canvas. So whether the window stayed enabled, was
// disabled while the other one was up, or is enabled only after its activation, as the drafting
// window is after a generator window closed.
TEST_F(Event_Order_Test, AWindowActiveAgainGivesTheKeyboardWhereKeysDoSomething) {
    enum class Last { Entry, Parked_Menu, Pad };
    struct Case {
        const char* name;
        Last last;
        bool keeps;   // the control pressed last keeps the keyboard
    };
    const Case cases[] = {
        {"an entry box", Last::Entry, true},
        {"a menu put away", Last::Parked_Menu, false},
        {"a pad without keys", Last::Pad, false},
    };
    for (const Case& c : cases) {
        struct Disabling {
            const char* name;
            bool disabled, enabled_late;
        };
        for (const Disabling& d : {Disabling{"never disabled", false, false},
                                   Disabling{"enabled again before the activation", true, false},
                                   Disabling{"enabled again after the activation", true, true}}) {
            SCOPED_TRACE(std::string(c.name) + ", " + d.name);
            Guided_Window g;
            Form& w = g.w;
            PictureBox menu(&w);
            PictureBox pad(&w);
            menu.Move(110, 30, 40, 100);
            pad.Move(160, 30, 40, 100);
            std::string canvas_keys;
            g.canvas.KeyDown = [&canvas_keys](int& code, int) { canvas_keys += static_cast<char>(code); };
            w.Show();
            Control& pressed = c.last == Last::Entry ? static_cast<Control&>(g.entry)
                               : c.last == Last::Pad ? static_cast<Control&>(pad)
                                                     : static_cast<Control&>(menu);
            Simulate::Click(pressed, 5, 5);
            ASSERT_TRUE(pressed.Has_Focus());
            if (c.last == Last::Parked_Menu) menu.Left(-20000);
            auto other = std::make_unique<Form>();
            if (d.disabled) w.Enabled(false);
            other->Show();
            if (!d.enabled_late) w.Enabled(true);
            other->Unload();
            Simulate::Activate(w);
            if (d.enabled_late) w.Enabled(true);
            EXPECT_EQ(pressed.Has_Focus(), c.keeps);
            Simulate::Key(w, vbKeyA + ('L' - 'A'));
            EXPECT_EQ(canvas_keys, c.keeps ? "" : "L");
            EXPECT_EQ(g.guidance.Text(), "guide");
        }
    }
}

// A window of pixels whose key home is a canvas, with a control of each kind that can hold the
// keyboard and a panel holding a box, a list and a pad. Every key event that reaches the canvas,
// or the window's own handlers with KeyPreview, is written down.
struct Key_Home_Window : Form {
    PictureBox canvas{this};
    PictureBox pad{this};
    PictureBox keyed_pad{this};   // a pad whose keys the program handles
    CommandButton button{this};
    CheckBox check{this};
    OptionButton option{this};
    TextBox text{this};
    ComboBox combo{this};
    ListBox list{this};
    TextBox guidance{this};
    Frame panel{this};
    TextBox panel_text{&panel};
    ListBox panel_list{&panel};
    PictureBox panel_pad{&panel};
    std::vector<std::string> keys;   // "<who> <event> <code or character>"
    Key_Home_Window() {
        ScaleMode(vbPixels);
        Move(0, 0, 640 * 15.0f, 480 * 15.0f);
        canvas.Move(0, 0, 300, 300);
        int top = 0;
        for (Control* c : std::initializer_list<Control*>{&pad, &keyed_pad, &button, &check, &option, &text, &combo,
                                                         &list, &guidance, &panel}) {
            c->Move(320, static_cast<float>(top), 150, 24);
            top += 30;
        }
        panel.Height(100);
        panel_text.Move(100, 300, 1500, 300);
        panel_list.Move(100, 700, 1500, 300);
        panel_pad.Move(100, 1100, 1500, 300);
        guidance.Guidance();
        list.AddItem("Lサイズ");
        panel_list.AddItem("Lサイズ");
        Note_Keys(canvas, "canvas");
        Note_Keys(keyed_pad, "pad");
        platform::Key_Home(*this, canvas);
    }
    void Note_Keys(Control& c, std::string who) {
        c.KeyDown = [this, who](int& code, int) { keys.push_back(who + " KeyDown " + std::to_string(code)); };
        c.KeyPress = [this, who](int& ascii) { keys.push_back(who + " KeyPress " + static_cast<char>(ascii)); };
        c.KeyUp = [this, who](int& code, int) { keys.push_back(who + " KeyUp " + std::to_string(code)); };
    }
    void Form_KeyDown(int& code, int) override { keys.push_back("form KeyDown " + std::to_string(code)); }
    void Form_KeyPress(int& ascii) override { keys.push_back(std::string("form KeyPress ") + static_cast<char>(ascii)); }
    void Form_KeyUp(int& code, int) override { keys.push_back("form KeyUp " + std::to_string(code)); }
};

// A key typed while the focus is on a control that does nothing with keys goes to the window's
// key home, which takes the focus: a pad or a button pressed last, a box or list of a panel put
// away out of sight or hidden, a disabled box, a guidance text, a list or a locked combo box (a
// letter moves no choice there). A control that uses keys keeps them: the home, a pad with key
// handlers (also put away), a text box, a combo box typed into. The key travels as it would at
// the home, KeyPreview first; its release follows it.
TEST_F(Event_Order_Test, AKeyAtAControlWithoutKeysGoesToTheKeyHome) {
    const std::string L = std::to_string(vbKeyA + ('L' - 'A'));
    const std::vector<std::string> at_canvas = {"canvas KeyDown " + L, "canvas KeyPress l", "canvas KeyUp " + L};
    struct Case {
        const char* name;
        std::function<Control*(Key_Home_Window&)> focus;   // the control focused
        std::function<void(Key_Home_Window&)> then;         // what happens before the key
        bool home;                                          // the key goes to the canvas
    };
    auto none = [](Key_Home_Window&) {};
    const Case cases[] = {
        {"a pad", [](Key_Home_Window& w) { return &w.pad; }, none, true},
        {"a button", [](Key_Home_Window& w) { return &w.button; }, none, true},
        {"a check box", [](Key_Home_Window& w) { return &w.check; }, none, true},
        {"an option button", [](Key_Home_Window& w) { return &w.option; }, none, true},
        {"a pad of a panel put away", [](Key_Home_Window& w) { return &w.panel_pad; },
         [](Key_Home_Window& w) { w.panel.Left(-20000); }, true},
        {"a text box of a panel put away", [](Key_Home_Window& w) { return &w.panel_text; },
         [](Key_Home_Window& w) { w.panel.Left(-20000); }, true},
        {"a list of a panel put away", [](Key_Home_Window& w) { return &w.panel_list; },
         [](Key_Home_Window& w) { w.panel.Left(-20000); }, true},
        {"a list of a hidden panel", [](Key_Home_Window& w) { return &w.panel_list; },
         [](Key_Home_Window& w) { w.panel.Visible(false); }, true},
        {"a text box of a hidden panel", [](Key_Home_Window& w) { return &w.panel_text; },
         [](Key_Home_Window& w) { w.panel.Visible(false); }, true},
        {"a text box disabled", [](Key_Home_Window& w) { return &w.text; },
         [](Key_Home_Window& w) { w.text.Enabled(false); }, true},
        {"a guidance text focused by code", [](Key_Home_Window& w) { return &w.guidance; }, none, true},
        {"the key home", [](Key_Home_Window& w) { return &w.canvas; }, none, true},
        {"a pad with key handlers", [](Key_Home_Window& w) { return &w.keyed_pad; }, none, false},
        {"a pad with key handlers put away", [](Key_Home_Window& w) { return &w.keyed_pad; },
         [](Key_Home_Window& w) { w.keyed_pad.Left(-20000); }, false},
        {"a text box", [](Key_Home_Window& w) { return &w.text; }, none, false},
        {"a combo box", [](Key_Home_Window& w) { return &w.combo; }, none, false},
        {"a list", [](Key_Home_Window& w) { return &w.list; }, none, true},
        {"a locked combo box", [](Key_Home_Window& w) { return &w.combo; },
         [](Key_Home_Window& w) { w.combo.Locked(true); }, true},
        {"a text box of a panel in sight", [](Key_Home_Window& w) { return &w.panel_text; }, none, false},
    };
    for (bool preview : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (preview ? ", KeyPreview" : ""));
            Key_Home_Window w;
            w.KeyPreview(preview);
            w.Show();
            c.focus(w)->SetFocus();
            ASSERT_TRUE(c.focus(w)->Has_Focus());
            c.then(w);
            Simulate::Key(w, vbKeyA + ('L' - 'A'));
            std::vector<std::string> canvas, form;
            for (const std::string& k : w.keys) (k.rfind("form ", 0) == 0 ? form : canvas).push_back(k);
            if (c.home) {
                EXPECT_EQ(canvas, at_canvas);
                EXPECT_TRUE(w.canvas.Has_Focus());
            } else {
                for (const std::string& k : canvas) EXPECT_NE(k.rfind("canvas ", 0), 0u) << k;
                EXPECT_TRUE(c.focus(w)->Has_Focus());
            }
            EXPECT_EQ(form.size(), preview ? 3u : 0u) << "the window sees each key once, and only with KeyPreview";
            if (preview && c.home) {
                const std::vector<std::string> order = {"form KeyDown " + L, at_canvas[0], "form KeyPress l",
                                                        at_canvas[1],        "form KeyUp " + L, at_canvas[2]};
                EXPECT_EQ(w.keys, order);
            }
            EXPECT_EQ(w.text.Text(), c.home ? "" : w.text.Has_Focus() ? "l" : "");
            EXPECT_EQ(w.panel_text.Text(), c.home ? "" : w.panel_text.Has_Focus() ? "l" : "");
            EXPECT_EQ(w.guidance.Text(), "");
        }
    }
}

// A list the user only chooses from keeps the keys that move or take its choice and no other:
// Down and Enter at a list box or a locked combo box choose the next entry there, Shift alone stays
// there too, Delete goes to the canvas.
TEST_F(Event_Order_Test, AListChosenFromKeepsTheArrowsAndSendsOtherKeysHome) {
    const std::string Delete = std::to_string(vbKeyDelete);
    Key_Home_Window w;
    w.list.AddItem("Mサイズ");
    w.combo.AddItem("1/1");
    w.combo.AddItem("1/2");
    w.combo.Locked(true);
    w.Show();
    for (List_Control* list : std::initializer_list<List_Control*>{&w.list, &w.combo}) {
        SCOPED_TRACE(list == &w.list ? "list box" : "locked combo box");
        w.keys.clear();
        list->ListIndex(0);
        list->SetFocus();
        Simulate::Key(w, vbKeyDown);
        Simulate::Key(w, vbKeyReturn);
        Simulate::Key(w, vbKeyShift);   // held for a Shift-click
        EXPECT_EQ(list->ListIndex(), 1);
        EXPECT_TRUE(list->Has_Focus());
        EXPECT_TRUE(w.keys.empty());
        Simulate::Key(w, vbKeyDelete);
        EXPECT_EQ(w.keys, (std::vector<std::string>{"canvas KeyDown " + Delete, "canvas KeyUp " + Delete}));
        EXPECT_EQ(list->ListIndex(), 1);
    }
}

// A key typed with no control focused goes home too (its release, as Qt sends it, then reaches
// the home that holds the focus). Tab still moves along the tab order, and a key home put away
// takes nothing: the key stays where it was typed.
TEST_F(Event_Order_Test, KeysWithNoFocusGoHomeTabMovesOnAndAHomePutAwayTakesNothing) {
    const std::string L = std::to_string(vbKeyA + ('L' - 'A'));
    Key_Home_Window w;
    w.Show();
    QApplication::focusWidget()->clearFocus();
    Simulate::Key(w, vbKeyA + ('L' - 'A'));
    EXPECT_EQ(w.keys, (std::vector<std::string>{"canvas KeyDown " + L, "canvas KeyPress l"}));
    EXPECT_TRUE(w.canvas.Has_Focus());

    w.keys.clear();
    w.text.SetFocus();
    Simulate::Key(w, vbKeyTab);
    EXPECT_TRUE(w.combo.Has_Focus()) << "Tab moves along the tab order";
    EXPECT_TRUE(w.keys.empty());

    Key_Home_Window away;
    platform::Key_Home(away, away.keyed_pad);
    away.keyed_pad.Left(-20000);
    away.Show();
    away.pad.SetFocus();
    Simulate::Key(away, vbKeyA + ('L' - 'A'));
    EXPECT_TRUE(away.pad.Has_Focus());
    EXPECT_TRUE(away.keys.empty());
}

// A check box or an option button shows its indicator and its state on any back colour: its
// indicator holds more than one colour, and a ticked one differs from an unticked one.
TEST_F(Event_Order_Test, IndicatorsShowOnAnyBackColour) {
    Form w;
    w.ScaleMode(vbPixels);
    CheckBox check(&w);
    OptionButton option(&w);
    w.Show();
    const long backs[] = {vbBlack, vbWhite, 0x00FF00};
    for (long back : backs) {
        for (Control* c : {static_cast<Control*>(&check), static_cast<Control*>(&option)}) {
            SCOPED_TRACE(std::string(c == &check ? "check" : "option") + " on " + std::to_string(back));
            c->Move(0, 0, 17, 17);
            c->BackColor(back);
            auto shot = [c] { return c->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32); };
            if (c == &check) check.Value(0); else option.Value(false);
            const QImage off = shot();
            if (c == &check) check.Value(1); else option.Value(true);
            const QImage on = shot();
            // Pixels of the indicator far from the back colour: its box or circle and its mark.
            const QColor b = QColor::fromRgb(static_cast<QRgb>(((back & 0xFF) << 16) | (back & 0xFF00) | ((back >> 16) & 0xFF)));
            auto standing_out = [&b](const QImage& image) {
                int count = 0;
                for (int y = 0; y < image.height(); ++y)
                    for (int x = 0; x < image.width(); ++x) {
                        const QColor p = QColor::fromRgb(image.pixel(x, y));
                        if (std::abs(p.red() - b.red()) + std::abs(p.green() - b.green()) + std::abs(p.blue() - b.blue()) > 150)
                            ++count;
                    }
                return count;
            };
            EXPECT_GT(standing_out(off), 20);
            EXPECT_GT(standing_out(on), 20);
            EXPECT_NE(on, off);
        }
    }
}

}  // namespace
