/*
 * Plays a user's input by building Qt events and sending them synchronously, so the handlers have
 * run when a call returns. A handler may destroy the widget it serves, so gestures of several
 * events watch it through a QPointer and stop once it is gone. Keys from all the entry points end
 * in Send_Key, which sends the press and the release; the callers differ in how they choose the
 * receiving widget. SendKeys parses its own small notation and looks up the focus anew for each
 * key.
 */
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>
#include <QDropEvent>
#include <QPointer>
#include <QWheelEvent>
#include <QWidget>

#include "platform/control.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/keys.h"
#include "platform/menu.h"
#include "platform/qt_internal.h"
#include "platform/simulate.h"
#include "platform/system.h"
#include "platform/timer.h"

namespace platform {

namespace {

// `button` is the one that changed and `buttons` those held after the event: a press names its
// button in both, a move only in `buttons`, a release only in `button`.
void Send_Mouse(QWidget* w, QEvent::Type type, int x, int y, Qt::MouseButton button,
                Qt::MouseButtons buttons, int shift) {
    if (!w) return;
    QPointF local(x, y);
    QPointF global = w->mapToGlobal(local);
    QMouseEvent e(type, local, local, global, button, buttons, qt::To_Qt_Modifiers(shift));
    QApplication::sendEvent(w, &e);
}

// A real press gives the focus before it is delivered, to the first widget from the pressed
// one up to its window that takes the focus on a click.
void Give_Click_Focus(QWidget* w) {
    // Disabled widgets and those that refuse click focus are passed over. The climb ends at the
    // window, so a click in a dialog cannot give the focus to the window that owns it.
    for (QWidget* f = w; f; f = f->parentWidget()) {
        if (f->isEnabled() && (f->focusPolicy() & Qt::ClickFocus)) {
            f->setFocus(Qt::MouseFocusReason);
            return;
        }
        if (f->isWindow()) return;
    }
}

// The widget that receives keys for a control: the focused part of it, else the control.
QWidget* Key_Target(QWidget* w) {
    // Focus already inside the control wins over its proxy, so keys reach the inner part the user
    // is in, such as the edit field of a composite control.
    QWidget* focus = QApplication::focusWidget();
    if (focus && (focus == w || w->isAncestorOf(focus))) return focus;
    if (QWidget* proxy = w->focusProxy()) return proxy;
    return w;
}

void Send_Key(QWidget* target, int key_code, int shift, const QString& text) {
    QPointer<QWidget> alive(target);
    bool keypad = false;
    // Code 0 stands for a character without a key code here: the event then carries its text
    // alone.
    int key = key_code != 0 ? qt::Qt_Key(key_code, &keypad) : 0;
    Qt::KeyboardModifiers mods = qt::To_Qt_Modifiers(shift);
    if (keypad) mods |= Qt::KeypadModifier;
    // A modifier key's own events carry the state before them, as the window system sends
    // them (Qt adds the key's bit to the press and takes it from the release).
    Qt::KeyboardModifiers own = key == Qt::Key_Control ? Qt::ControlModifier
                                : key == Qt::Key_Shift ? Qt::ShiftModifier
                                : key == Qt::Key_Alt   ? Qt::AltModifier
                                                       : Qt::NoModifier;
    QKeyEvent press(QEvent::KeyPress, key, mods & ~own, text);
    QApplication::sendEvent(target, &press);
    // The press may have closed the window or deleted the target; the release is then dropped.
    if (!alive) return;
    QKeyEvent release(QEvent::KeyRelease, key, mods | own, text);
    QApplication::sendEvent(target, &release);
}

}  // namespace

namespace Simulate {

void Mouse_Down(Control& control, int x, int y, int button, int shift) {
    // The focus moves first, so the handlers of the control losing it run before the press
    // arrives. The widget is asked for again afterwards for the same reason.
    if (QWidget* w = control.Widget()) Give_Click_Focus(w);
    Send_Mouse(control.Widget(), QEvent::MouseButtonPress, x, y, qt::To_Qt_Button(button),
               qt::To_Qt_Buttons(button), shift);
}

void Mouse_Move(Control& control, int x, int y, int buttons, int shift) {
    Send_Mouse(control.Widget(), QEvent::MouseMove, x, y, Qt::NoButton, qt::To_Qt_Buttons(buttons), shift);
}

void Mouse_Up(Control& control, int x, int y, int button, int shift) {
    Send_Mouse(control.Widget(), QEvent::MouseButtonRelease, x, y, qt::To_Qt_Button(button), Qt::NoButton, shift);
}

void Click(Control& control, int x, int y, int button, int shift) {
    // If the press destroys the widget, `control` is not touched again.
    QPointer<QWidget> alive(control.Widget());
    Mouse_Down(control, x, y, button, shift);
    if (alive) Mouse_Up(control, x, y, button, shift);
}

void Double_Click(Control& control, int x, int y) {
    QPointer<QWidget> w(control.Widget());
    Mouse_Down(control, x, y);
    if (w) Mouse_Up(control, x, y);
    // Qt reports the second press of a double click as this event instead of a plain press, so the
    // sequence is press, release, double click, release.
    if (w) Send_Mouse(w, QEvent::MouseButtonDblClick, x, y, Qt::LeftButton, Qt::LeftButton, 0);
    if (w) Mouse_Up(control, x, y);
}

void Key(Control& control, int key_code, int shift) {
    QWidget* w = control.Widget();
    if (!w) return;
    Send_Key(Key_Target(w), key_code, shift, qt::Key_Text(key_code, shift));
}

void Key(Form& form, int key_code, int shift) {
    QWidget* window = form.Window_Widget();
    QWidget* focus = QApplication::focusWidget();
    // Focus in another window is ignored, and the key then goes to this form's window itself.
    QWidget* target = focus && window->isAncestorOf(focus) ? focus : window;
    Send_Key(target, key_code, shift, qt::Key_Text(key_code, shift));
}

bool Key_Typed(int key_code, int shift) {
    QWidget* window = QApplication::activeWindow();
    // Unlike Key, no form is named: the active window decides, and without a visible one nothing
    // is sent.
    if (!window || !window->isVisible()) return false;
    QWidget* focus = QApplication::focusWidget();
    Send_Key(focus && window->isAncestorOf(focus) ? focus : window, key_code, shift, qt::Key_Text(key_code, shift));
    return true;
}

void Choose(Menu& menu) {
    QAction* action = menu.Action();
    if (action && action->isEnabled()) action->trigger();
}

void Choose(ComboBox& combo, int index) {
    auto* box = static_cast<QComboBox*>(combo.Widget());
    if (index < 0 || index >= box->count()) return;
    // As the drop-down list does: the entry becomes current, then the choice is announced.
    box->setCurrentIndex(index);
    // setCurrentIndex never emits `activated`, and emits nothing at all when the index is already
    // current, so the signal is sent by hand to announce a repeated choice too.
    emit box->activated(index);
}

void Type(Control& control, std::string_view text) {
    QWidget* w = control.Widget();
    if (!w) return;
    // Going by whole code points keeps a character outside the basic plane in one key event
    // instead of two surrogate halves.
    for (char32_t ch : qt::Q(text).toUcs4()) {
        QString one = QString::fromUcs4(&ch, 1);
        int code = 0;
        int shift = 0;
        // Letters of both cases share one key code and differ in Shift: 'c' gives vbKeyA + 2 with
        // shift 0, 'C' the same code with vbShiftMask. Characters not listed keep code 0 and
        // arrive as text only.
        if (ch >= 'a' && ch <= 'z') code = vbKeyA + static_cast<int>(ch - 'a');
        else if (ch >= 'A' && ch <= 'Z') { code = vbKeyA + static_cast<int>(ch - 'A'); shift = vbShiftMask; }
        else if (ch >= '0' && ch <= '9') code = vbKey0 + static_cast<int>(ch - '0');
        else if (ch == ' ') code = vbKeySpace;
        else if (ch == '.') code = vbKeyPeriod;
        else if (ch == '-') code = vbKeyMinus;
        QPointer<QWidget> alive(w);
        // The target is found anew for each character, as a handler may move the focus within the
        // control.
        Send_Key(Key_Target(w), code, shift, one);
        if (!alive) return;
    }
}

void Wheel(Control& control, int delta) {
    QWidget* w = control.Widget();
    if (!w) return;
    // Qt passes a synthesised wheel event to no parent, so the chain a real one travels is
    // walked here: the widget, then each parent that the one before left the event to.
    QPointF local(w->width() / 2.0, w->height() / 2.0);
    // The screen position stays fixed along the chain; each target gets it in its own coordinates.
    QPointF global = w->mapToGlobal(local);
    for (QWidget* target = w; target; target = target->parentWidget()) {
        QPointF at = target->mapFromGlobal(global);
        // A new event starts out accepted and a widget passes it on by ignoring it, so each target
        // needs a fresh one. The loop ends at the first that keeps it, or at the window.
        QWheelEvent e(at, global, QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
        QApplication::sendEvent(target, &e);
        if (e.isAccepted() || target->isWindow()) break;
    }
}

void Drop_Files(Control& control, const std::vector<std::string>& files, int x, int y) {
    QWidget* w = control.Widget();
    if (!w) return;
    // The drag and drop events hold only a pointer to this data, so it must outlive both.
    QMimeData data;
    QList<QUrl> urls;
    for (const auto& f : files) urls << QUrl::fromLocalFile(QString::fromStdString(f));
    data.setUrls(urls);
    QDragEnterEvent enter(QPoint(x, y), Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &enter);
    // A widget that refuses the drag as it enters gets no drop, as with a real one.
    if (!enter.isAccepted()) return;
    QDropEvent drop(QPointF(x, y), Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &drop);
}

void Activate(Form& form) {
    qt::Activate_Window(form.Window_Widget());
    qt::Note_Activated(&form);
}

// Goes through Qt's close event, so the form's handling of it can still refuse.
void Close(Form& form) { form.Window_Widget()->close(); }

bool Tick(Timer_Control& timer) { return timer.Fire(); }

}  // namespace Simulate

// ---- SendKeys ----

namespace {

struct Named_Key {
    const char* name;
    int code;
};

// Several spellings share a code, and the function keys count up from vbKeyF1, so F5 is vbKeyF1 +
// 4. Names are compared without regard to case.
constexpr Named_Key kNamed[] = {
    {"ENTER", vbKeyReturn}, {"TAB", vbKeyTab},      {"ESC", vbKeyEscape},     {"ESCAPE", vbKeyEscape},
    {"BS", vbKeyBack},      {"BACKSPACE", vbKeyBack}, {"BKSP", vbKeyBack},    {"DEL", vbKeyDelete},
    {"DELETE", vbKeyDelete}, {"INS", vbKeyInsert},  {"INSERT", vbKeyInsert},  {"HOME", vbKeyHome},
    {"END", vbKeyEnd},      {"PGUP", vbKeyPageUp},  {"PGDN", vbKeyPageDown},  {"UP", vbKeyUp},
    {"DOWN", vbKeyDown},    {"LEFT", vbKeyLeft},    {"RIGHT", vbKeyRight},    {"F1", vbKeyF1},
    {"F2", vbKeyF1 + 1},    {"F3", vbKeyF1 + 2},    {"F4", vbKeyF1 + 3},      {"F5", vbKeyF1 + 4},
    {"F6", vbKeyF1 + 5},    {"F7", vbKeyF1 + 6},    {"F8", vbKeyF1 + 7},      {"F9", vbKeyF1 + 8},
    {"F10", vbKeyF1 + 9},   {"F11", vbKeyF1 + 10},  {"F12", vbKeyF1 + 11},
};

}  // namespace

void SendKeys(std::string_view keys) {
    qt::Ensure_App();
    QString text = qt::Q(keys);
    // Modifiers gather here until the next key uses them and clears them: "^+a" sends A once with
    // Ctrl and Shift, and a letter after it is plain again.
    int shift = 0;
    for (int i = 0; i < text.size(); ++i) {
        // Asked for at each character because an earlier key may have moved the focus: in "{TAB}x"
        // the x goes to the control that Tab reached. With no target left, the rest of the text is
        // dropped.
        QWidget* target = QApplication::focusWidget();
        if (!target) target = QApplication::activeWindow();
        if (!target) return;
        QChar c = text[i];
        if (c == '+') { shift |= vbShiftMask; continue; }
        if (c == '^') { shift |= vbCtrlMask; continue; }
        if (c == '%') { shift |= vbAltMask; continue; }
        int code = 0;
        QString typed;
        if (c == '~') {
            code = vbKeyReturn;
        } else if (c == '{') {
            // The search starts two places on so that the name has at least one character: in
            // "{}}" the first closing brace is the name and the second ends it.
            int close = static_cast<int>(text.indexOf('}', i + 2));
            // Without a closing brace the rest of the text is taken as the name, and the loop ends
            // after it.
            if (close < 0) close = static_cast<int>(text.size());
            QString name = text.mid(i + 1, close - i - 1);
            i = close;
            int repeat = 1;
            int blank = static_cast<int>(name.indexOf(' '));
            if (blank > 0) {
                // "{LEFT 3}" has its blank at 4, giving the name LEFT sent 3 times. A count that
                // is not a number reads as 0 and is raised to 1.
                repeat = std::max(1, name.mid(blank + 1).toInt());
                name = name.left(blank);
            }
            for (const auto& k : kNamed)
                if (name.compare(QLatin1String(k.name), Qt::CaseInsensitive) == 0) code = k.code;
            if (code == 0) typed = name;   // {+}, {^}, {%}, {~}, {{}, {}}
            for (int r = 0; r < repeat; ++r)
                Send_Key(target, code, shift, code ? qt::Key_Text(code, shift) : typed);
            shift = 0;
            continue;
        } else {
            typed = c;
            char32_t u = c.unicode();
            // A capital does not add Shift: "A" sends the code vbKeyA with the text "A" and shift
            // 0, while "+a" sends the same code with vbShiftMask.
            if (u >= 'a' && u <= 'z') code = vbKeyA + static_cast<int>(u - 'a');
            else if (u >= 'A' && u <= 'Z') code = vbKeyA + static_cast<int>(u - 'A');
            else if (u >= '0' && u <= '9') code = vbKey0 + static_cast<int>(u - '0');
        }
        // A key with Ctrl or Alt is a command, so it carries no text that an entry box might
        // insert.
        if (shift & (vbCtrlMask | vbAltMask)) typed.clear();
        else if ((shift & vbShiftMask) && code) typed = qt::Key_Text(code, shift);
        // Set after the clearing above, so Return carries its "\r" with Ctrl or Alt as well.
        if (code == vbKeyReturn) typed = QStringLiteral("\r");
        Send_Key(target, code, shift, typed);
        shift = 0;
    }
}

}  // namespace platform
