#include <QApplication>
#include <QCoreApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "core/model/working_states.h"
#include "platform/controls.h"
#include "platform/cursor_shape.h"
#include "platform/dialogs.h"
#include "platform/form_impl.h"
#include "platform/key_home.h"
#include "platform/menu.h"
#include "platform/picture_box.h"
#include "platform/qt_internal.h"
#include "platform/screen.h"
#include "platform/surface_impl.h"

namespace platform {

// ---- Qt widgets of a window ----

Form_Client::Form_Client(Form* form, QWidget* parent) : QWidget(parent), form_(form) {
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
}

void Form_Client::paintEvent(QPaintEvent* event) {
    auto& s = form_->Surface_State();
    if (!s.auto_redraw) {
        s.in_paint = true;
        form_->Raise_Paint();
        s.in_paint = false;
    }
    QPainter p(this);
    s.Show(p, QPoint(0, 0), event->region());
}

void Form_Client::resizeEvent(QResizeEvent*) { form_->Client_Resized(width(), height()); }

void Form_Client::mousePressEvent(QMouseEvent* e) {
    after_double_click_ = false;
    QPointer<Form_Client> alive(this);
    form_->Pass_Input_Door({Window_Input::Press, nullptr, qt::Button_Code(e->button())});
    if (!alive || form_->Events_Suppressed()) return;
    form_->Raise_Mouse(0, qt::Button_Code(e->button()), qt::Shift_Code(e->modifiers()),
                       static_cast<float>(form_->Pixels_To_X(e->position().x())),
                       static_cast<float>(form_->Pixels_To_Y(e->position().y())));
}

void Form_Client::mouseMoveEvent(QMouseEvent* e) {
    form_->Raise_Mouse(1, qt::Buttons_Code(e->buttons()), qt::Shift_Code(e->modifiers()),
                       static_cast<float>(form_->Pixels_To_X(e->position().x())),
                       static_cast<float>(form_->Pixels_To_Y(e->position().y())));
}

void Form_Client::mouseReleaseEvent(QMouseEvent* e) {
    QPointer<Form_Client> alive(this);
    form_->Raise_Mouse(2, qt::Button_Code(e->button()), qt::Shift_Code(e->modifiers()),
                       static_cast<float>(form_->Pixels_To_X(e->position().x())),
                       static_cast<float>(form_->Pixels_To_Y(e->position().y())));
    if (alive && e->button() == Qt::LeftButton && !after_double_click_ && rect().contains(e->position().toPoint()))
        form_->Raise_Click();
    after_double_click_ = false;
}

void Form_Client::mouseDoubleClickEvent(QMouseEvent*) {
    after_double_click_ = true;
    QPointer<Form_Client> alive(this);
    form_->Pass_Input_Door({Window_Input::Double_Click});
    if (!alive || form_->Events_Suppressed()) return;
    form_->Raise_DblClick();
}

Form_Window::Form_Window(Form* form) : QWidget(nullptr), form_(form) {
    client = new Form_Client(form, this);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFocusPolicy(Qt::StrongFocus);
}

QMenuBar* Form_Window::Menu_Bar() {
    if (!menu_bar) {
        menu_bar = new QMenuBar(this);
        menu_bar->setNativeMenuBar(false);
        menu_bar->show();
        Layout_Client();
    }
    return menu_bar;
}

void Form_Window::Layout_Client() {
    int top = 0;
    if (menu_bar) {
        top = menu_bar->sizeHint().height();
        menu_bar->setGeometry(0, 0, width(), top);
    }
    client->setGeometry(0, top, width(), std::max(0, height() - top));
}

namespace {
// A control a user sees in its window: shown, and not parked out of sight of its containers or
// of the window (the program puts menus and panels away by moving them far off).
bool In_Sight(const QWidget* w, const QWidget* window) {
    if (!w->isVisibleTo(window)) return false;
    QRect seen(w->mapTo(window, QPoint(0, 0)), w->size());
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        seen &= QRect(p->mapTo(window, QPoint(0, 0)), p->size());
        if (p == window) break;
    }
    return !seen.isEmpty();
}

// A control of the window that takes the keyboard now: one of the program's own, in sight,
// enabled and taking the focus.
bool Takes_Keys(QWidget* w, QWidget* window) {
    const Control* control = Control::Of_Widget(w);
    return control && control->Widget() == w && w->focusPolicy() != Qt::NoFocus && w->isEnabled() &&
           In_Sight(w, window);
}

// A window shown for the first time gives the keyboard focus to its first control in tab order
// that can take it, as the original does: picture boxes count (they take the focus there), labels,
// frames and images do not. Qt would pass over the picture boxes to the first box that takes Tab,
// such as the drafting window's guidance box. A window without any box, list or button keeps the
// focus itself, so that its keys reach its own handlers.
void Give_First_Focus(QWidget* window) {
    QWidget* first = nullptr;
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        if (!Takes_Keys(w, window)) continue;
        if (!first) first = w;
        if (w->focusPolicy() & Qt::TabFocus) {
            first->setFocus(Qt::ActiveWindowFocusReason);
            return;
        }
    }
    window->setFocus(Qt::ActiveWindowFocusReason);
}

// A focused control still takes the keyboard: in sight and enabled, and a picture
// box only where its keys do something (its own key handlers, or the window's with KeyPreview).
// One hidden, disabled, put away out of sight (a menu pressed last and parked off the window) or a
// pad without keys (the tool pad that opened the window just closed) gives it up: keys typed
// there would vanish, and Qt would hand them to the first box that takes Tab.
bool Takes_Keyboard(QWidget* focus, QWidget* window, bool key_preview) {
    if (!focus || !focus->isEnabled() || !In_Sight(focus, window)) return false;
    // A part of one of the program's controls (the edit of a combo box) keeps it as the control.
    for (QWidget* w = focus; w && w != window; w = w->parentWidget()) {
        const Control* control = Control::Of_Widget(w);
        if (!control) continue;
        if (key_preview || !dynamic_cast<const PictureBox*>(control)) return true;
        return control->KeyDown.Connected() || control->KeyPress.Connected() || control->KeyUp.Connected();
    }
    return false;
}

// Key events reach the window itself when no control took them: only then are they the
// window's own (with KeyPreview the controls' filter already raised them).
bool Own_Key(QWidget* window) {
    QWidget* focus = QApplication::focusWidget();
    return focus == nullptr || focus == window || focus->parentWidget() == window;
}

// A list the user chooses from and never types into: a list box, or a combo box locked or
// showing only entries of its list.
bool Chosen_Only(const Control& control) {
    if (dynamic_cast<const ListBox*>(&control)) return true;
    const auto* combo = dynamic_cast<const ComboBox*>(&control);
    return combo && (combo->Locked() || combo->Style() == vbComboDropdownList);
}

// A key that moves or takes the choice of such a list: the arrows up and down, the page keys,
// Home, End, F4, which drops the list down, and Enter, which a user presses after a choice.
bool Moves_Choice(const QEvent* event) {
    switch (static_cast<const QKeyEvent*>(event)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_F4:
            return true;
        default:
            return false;
    }
}

// A control that does something with the key `event` typed at it (the criterion
// platform/key_home.h gives): enabled, and a control whose keys the program handles (wherever code
// put it: the degrees box the Enter key moves to lies out of sight), or shown in sight and the key
// home itself, a box the user types into, or a list the user only chooses from when the key moves
// or takes its choice (a letter or Delete typed there after a choice by the mouse is the
// window's). A box no click or Tab gives the keyboard (a guidance text) is the program's to write,
// whatever code focused it. Without an event: whether it uses any key.
bool Uses_Keys(const Control& control, const Control& home, QWidget* window, const QEvent* event = nullptr) {
    QWidget* w = control.Widget();
    if (!w || !w->isEnabled()) return false;
    const bool in_sight = In_Sight(w, window);
    if (&control == &home) return in_sight;
    if (control.KeyDown.Connected() || control.KeyPress.Connected() || control.KeyUp.Connected()) return true;
    if (!in_sight || w->focusPolicy() == Qt::NoFocus) return false;
    if (dynamic_cast<const TextBox*>(&control)) return true;
    if (!dynamic_cast<const List_Control*>(&control)) return false;
    return !Chosen_Only(control) || event == nullptr || Moves_Choice(event);
}

// The key event being sent to a key home, while it travels there.
const QEvent* g_key_going_home = nullptr;
// The widget whose last key press went home: its release follows the press there.
QPointer<QWidget> g_press_sent_home;

// The window's key home, or null.
const Control* Key_Home_Of(const Form_Window* window) {
    return window && window->key_home ? Control::Of_Widget(window->key_home) : nullptr;
}

// The widget of the window's key home where it can take keys now (enabled and in sight), else
// null.
QWidget* Usable_Key_Home(Form_Window* window) {
    const Control* home = Key_Home_Of(window);
    return home && Uses_Keys(*home, *home, window) ? home->Widget() : nullptr;
}
}  // namespace

void Key_Home(Form& form, Control& home) {
    if (auto* window = static_cast<Form_Window*>(form.Window_Widget())) window->key_home = home.Widget();
}

bool Key_Goes_Home(Form& form, const Control* focused, QEvent* event) {
    // A modifier pressed alone (Shift held for a Shift-click) types nothing: it stays where it was
    // typed, and ends no view at the home.
    switch (static_cast<const QKeyEvent*>(event)->key()) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_Meta:
            return false;
        default:
            break;
    }
    auto* window = static_cast<Form_Window*>(form.Window_Widget());
    const Control* home = Key_Home_Of(window);
    if (!home || focused == home) return false;
    // The key sent home travels on through the home's containers: none of them raises it.
    if (g_key_going_home == event) return true;
    QWidget* target = Usable_Key_Home(window);
    if (!target) return false;
    if (focused) {
        // Only a key typed at the control holding the focus: a key passed on to a container by
        // the control that took it, whose handler may have moved the focus meanwhile, is
        // neither's to send on.
        const bool own = Control::Of_Widget(QApplication::focusWidget()) == focused ||
                         (event->type() == QEvent::KeyRelease && g_press_sent_home &&
                          g_press_sent_home == focused->Widget());
        if (!own || Uses_Keys(*focused, *home, window, event)) return false;
    }
    g_press_sent_home = event->type() == QEvent::KeyPress && focused ? focused->Widget() : nullptr;
    // The home takes the focus first, as a click on it would give it: the key's release and the
    // next keys go to it directly.
    if (!target->hasFocus()) target->setFocus(Qt::OtherFocusReason);
    const QEvent* before = std::exchange(g_key_going_home, event);
    QCoreApplication::sendEvent(target, event);
    g_key_going_home = before;
    return true;
}

void Form_Window::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (form_->Events_Suppressed()) return;
    // A window active again, or enabled again while active (a generator window enables the
    // drafting window only after it closed), whose focused control no longer takes the keyboard
    // gives it back to the control that had it when the window was disabled (Qt forgets that
    // one), or else by the first-focus rule, before Qt would give it to the first box that takes
    // Tab.
    const bool regained = event->type() == QEvent::ActivationChange || event->type() == QEvent::EnabledChange;
    if (regained && isActiveWindow() && isEnabled()) {
        const bool key_preview = form_->KeyPreview();
        QWidget* before = focus_before_disabled;
        focus_before_disabled = nullptr;
        if (!Takes_Keyboard(focusWidget(), this, key_preview)) {
            if (Takes_Keyboard(before, this, key_preview))
                before->setFocus(Qt::ActiveWindowFocusReason);
            else
                Give_First_Focus(this);
        }
    }
    // The window system may report an activation late: a message box that closes gives the focus
    // back to its window after events queued behind it have hidden that window (a generator
    // window that handed its piece over). A hidden form is never activated, nor a disabled one
    // (the window below a closing window, disabled under the window shown next, would run its
    // activation after that window's); one the window system holds active is activated when it
    // is enabled.
    if (regained && isActiveWindow() && isEnabled() && form_->Visible()) qt::Note_Activated(form_);
    if (event->type() == QEvent::WindowStateChange) form_->Window_State_Changed();
}

// The control holding the focus is being hidden or disabled (a panel closes with its list or
// pad focused): Qt hands the focus on to the next box that takes Tab, where a key would land
// unseen. A window with a key home gives it to the home instead. Tab itself, typed at a shown
// control, moves along the tab order as ever.
bool Form_Window::focusNextPrevChild(bool next) {
    QWidget* focus = focusWidget();
    QWidget* home = focus && (!focus->isVisible() || !focus->isEnabled()) ? Usable_Key_Home(this) : nullptr;
    if (!home) return QWidget::focusNextPrevChild(next);
    home->setFocus(Qt::OtherFocusReason);
    return true;
}

void Form_Window::closeEvent(QCloseEvent* event) {
    if (form_->Raise_Closing(vbFormControlMenu)) {
        event->accept();
        form_->Finish_Unload();
    } else {
        event->ignore();
    }
}

void Form_Window::resizeEvent(QResizeEvent*) {
    Layout_Client();
    if (form_->Events_Suppressed()) return;
    if (!placing) form_->Window_Geometry_Changed();
    form_->Raise_Resize();
}

void Form_Window::moveEvent(QMoveEvent*) {
    if (!placing) form_->Window_Geometry_Changed();
}


void Form_Window::keyPressEvent(QKeyEvent* e) {
    // A key sent home passes the door at the home control.
    if (form_->Events_Suppressed() || !Own_Key(this) || Key_Goes_Home(*form_, nullptr, e)) return;
    QPointer<Form_Window> alive(this);
    form_->Pass_Input_Door({Window_Input::Key});
    if (!alive || form_->Events_Suppressed()) return;
    int code = qt::Key_Code(*e);
    int shift = qt::Shift_Code(e->modifiers());
    if (code != 0) form_->Raise_Key_Down(code, shift);
    QString text = e->text();
    if (!text.isEmpty() && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        int ascii = static_cast<int>(text.toUcs4().value(0));
        if (ascii == '\n') ascii = '\r';
        form_->Raise_Key_Press(ascii);
    }
}

void Form_Window::keyReleaseEvent(QKeyEvent* e) {
    if (e->isAutoRepeat() || form_->Events_Suppressed() || !Own_Key(this) || Key_Goes_Home(*form_, nullptr, e)) return;
    int code = qt::Key_Code(*e);
    if (code != 0) form_->Raise_Key_Up(code, qt::Shift_Code(e->modifiers()));
}

// ---- Form ----

Form::Form() : form_(std::make_unique<Form_Impl>()) {
    qt::Ensure_App();
    form_->window = new Form_Window(this);
    Form_Window* w = form_->window;
    Surface_State().changed = [w](const QRect& area) { w->client->update(area); };
    Surface_State().back_color = vbButtonFace;
    Surface_State().fore_color = vbButtonText;
    // A new window has the original's default size of 4800 x 3600 twips.
    form_->width = 4800;
    form_->height = 3600;
    Place();
    w->client->setFont(qt::Make_Font(form_->font_name, form_->font_size, false, false, false));
}

Form::~Form() {
    form_->quiet = true;
    qt::Note_Unloaded(this);
    if (form_->modal_loop) form_->modal_loop->quit();
    delete form_->window.data();
}

Drawing_Surface::Surface_Impl& Form::Surface_State() { return surface(); }

void Form::Pass_Input_Door(const Window_Input& input) {
    if (form_->quiet) return;
    // What the input reaches, as the views registered their own: the control, each frame or
    // picture box around it, innermost first, and the window.
    std::vector<const void*> reached;
    for (Control* c = input.control; c != nullptr; c = dynamic_cast<Control*>(&c->Container_Of()))
        reached.push_back(c);
    reached.push_back(static_cast<const Form*>(this));
    View_Input kind = Input_Key;
    switch (input.kind) {
        case Window_Input::Press:
            kind = input.button == 2 ? Input_Right_Press : input.button == 4 ? Input_Middle_Press : Input_Left_Press;
            break;
        case Window_Input::Double_Click:
            kind = Input_Double_Click;
            break;
        case Window_Input::Key:
            kind = Input_Key;
            break;
        case Window_Input::Wheel:
            kind = Input_Wheel;
            break;
    }
    Input_Gate(reached, kind);
}

QWidget* Form::Child_Host() { return form_->window->client; }
QWidget* Form::Window_Widget() const { return form_->window; }

double Form::Child_X_To_Pixels(double x) const { return X_To_Pixels(x); }
double Form::Child_Y_To_Pixels(double y) const { return Y_To_Pixels(y); }
double Form::Child_Width_To_Pixels(double w) const { return X_To_Pixels(w) - X_To_Pixels(0); }
double Form::Child_Height_To_Pixels(double h) const { return Y_To_Pixels(h) - Y_To_Pixels(0); }

void Form::Scale_Changed() { Relayout_Children(); }

void Form::Client_Resized(int width, int height) {
    Surface_Resized(width, height);
    if (ScaleMode() == vbUser) Relayout_Children();
}

void Form::Place() {
    Form_Window* w = form_->window;
    if (!w) return;
    float tx = Screen::TwipsPerPixelX(), ty = Screen::TwipsPerPixelY();
    w->placing = true;
    w->setGeometry(qt::Clamp_Pixels(form_->left / tx), qt::Clamp_Pixels(form_->top / ty),
                   std::clamp(qt::Clamp_Pixels(form_->width / tx), 1, 16000000),
                   std::clamp(qt::Clamp_Pixels(form_->height / ty), 1, 16000000));
    w->placing = false;
    // A hidden window gets no resize event: its client area follows at once.
    w->Layout_Client();
    Client_Resized(w->client->width(), w->client->height());
}

void Form::Window_Geometry_Changed() {
    Form_Window* w = form_->window;
    float tx = Screen::TwipsPerPixelX(), ty = Screen::TwipsPerPixelY();
    QRect g = w->geometry();
    form_->left = g.x() * tx;
    form_->top = g.y() * ty;
    form_->width = g.width() * tx;
    form_->height = g.height() * ty;
}

void Form::Window_State_Changed() {
    Form_Window* w = form_->window;
    if (w->isMaximized())
        form_->window_state = vbMaximized;
    else if (w->isMinimized())
        form_->window_state = vbMinimized;
    else
        form_->window_state = vbNormal;
}

float Form::Left() const { return form_->left; }
void Form::Left(float value) { form_->left = value; Place(); }
float Form::Top() const { return form_->top; }
void Form::Top(float value) { form_->top = value; Place(); }
float Form::Width() const { return form_->width; }
void Form::Width(float value) { form_->width = value; Place(); }
float Form::Height() const { return form_->height; }
void Form::Height(float value) { form_->height = value; Place(); }
void Form::Move(float left) { Move(left, form_->top, form_->width, form_->height); }
void Form::Move(float left, float top) { Move(left, top, form_->width, form_->height); }
void Form::Move(float left, float top, float width) { Move(left, top, width, form_->height); }
void Form::Move(float left, float top, float width, float height) {
    form_->left = left;
    form_->top = top;
    form_->width = width;
    form_->height = height;
    Place();
}

std::string Form::Caption() const { return form_->caption; }
void Form::Caption(std::string_view value) {
    form_->caption = value;
    form_->window->setWindowTitle(qt::Window_Title(value));
}

bool Form::Visible() const { return form_->visible; }
void Form::Visible(bool value) {
    if (value)
        Show();
    else
        Hide();
}

bool Form::Enabled() const { return form_->enabled; }
void Form::Enabled(bool value) {
    form_->enabled = value;
    if (!value && form_->window->isEnabled()) form_->window->focus_before_disabled = form_->window->focusWidget();
    form_->window->setEnabled(value);
}

int Form::WindowState() const { return form_->window_state; }
void Form::WindowState(int value) {
    form_->window_state = value;
    Form_Window* w = form_->window;
    Qt::WindowStates state = value == vbMaximized ? Qt::WindowMaximized
                             : value == vbMinimized ? Qt::WindowMinimized
                                                    : Qt::WindowNoState;
    w->setWindowState(state);
    if (value == vbMaximized && !w->isVisible()) {
        // A hidden window takes the screen's size now, so layouts read it before showing.
        float tx = Screen::TwipsPerPixelX(), ty = Screen::TwipsPerPixelY();
        form_->left = 0;
        form_->top = 0;
        form_->width = Screen::Width_Pixels() * tx;
        form_->height = Screen::Height_Pixels() * ty;
        Place();
    }
}

int Form::BorderStyle() const { return form_->border_style; }
void Form::BorderStyle(int value) {
    form_->border_style = value;
    Form_Window* w = form_->window;
    Qt::WindowFlags flags = Qt::Window;
    if (value == 0) flags |= Qt::FramelessWindowHint;
    if (value == 1 || value == 3) flags |= Qt::MSWindowsFixedSizeDialogHint;
    if (value == 4 || value == 5) flags |= Qt::Tool;
    bool shown = w->isVisible();
    w->setWindowFlags(flags);
    if (shown) w->show();
}

long Form::BackColor() const { return Surface_BackColor(); }
void Form::BackColor(long value) { Surface_BackColor(value); }
long Form::ForeColor() const { return Surface_ForeColor(); }
void Form::ForeColor(long value) { Surface_ForeColor(value); }

std::string Form::FontName() const { return form_->font_name; }
void Form::FontName(std::string_view value) { form_->font_name = value; }
float Form::FontSize() const { return form_->font_size; }
// A size that is not positive is ignored, as for controls: text would print a pixel high.
void Form::FontSize(float value) {
    if (!(value > 0)) return;
    form_->font_size = value;
}
bool Form::FontBold() const { return form_->font_bold; }
void Form::FontBold(bool value) { form_->font_bold = value; }

void Form::Surface_Font(std::string& name, float& size, bool& bold, bool& italic, bool& underline) const {
    name = form_->font_name;
    size = form_->font_size;
    bold = form_->font_bold;
    italic = false;
    underline = false;
}

bool Form::KeyPreview() const { return form_->key_preview; }
void Form::KeyPreview(bool value) { form_->key_preview = value; }

int Form::MousePointer() const { return form_->mouse_pointer; }
void Form::MousePointer(int value) {
    form_->mouse_pointer = value;
    if (value == vbDefault)
        form_->window->unsetCursor();
    else
        form_->window->setCursor(qt::Cursor_For(value, form_->mouse_icon));
}
void Form::MouseIcon(std::string_view cursor_file) {
    form_->mouse_icon = cursor_file;
    if (form_->mouse_pointer == vbCustom) MousePointer(vbCustom);
}

std::string Form::Tag() const { return form_->tag; }
void Form::Tag(std::string_view value) { form_->tag = value; }

void Form::Show(int modal) {
    // A window shown modal is a dialog: its loop hands the activation back to the window that
    // was active before it showed (qt::Nested_Loop).
    std::optional<qt::Nested_Loop> nested;
    if (modal == vbModal) nested.emplace();
    Raise_Load();
    if (form_->unloaded) return;
    Form_Window* w = form_->window;
    if (modal == vbModal) w->setWindowModality(Qt::ApplicationModal);
    if (!w->isVisible()) {
        form_->visible = true;
        if (form_->window_state == vbMaximized)
            w->showMaximized();
        else
            w->show();
        Client_Resized(w->client->width(), w->client->height());
        if (!w->focusWidget()) Give_First_Focus(w);
    }
    form_->visible = true;
    // The program shows a window to open it on what its registers now hold (a library shelf, a
    // panel's tool): unless it is the active window already, it opens anew.
    if (Forms::Active() != this) form_->open = false;
    if (QGuiApplication::platformName() != QStringLiteral("offscreen")) w->raise();
    qt::Activate_Window(w);
    qt::Note_Activated(this);
    if (modal != vbModal) return;
    if (Dialog_Script::Enabled()) {
        Dialog_Script::Run_Modal(*this);
        return;
    }
    QEventLoop loop;
    form_->modal_loop = &loop;
    loop.exec();
    form_->modal_loop = nullptr;
    if (form_->window) form_->window->setWindowModality(Qt::NonModal);
}

void Form::Hide() {
    form_->visible = false;
    form_->open = false;
    if (form_->window) form_->window->hide();
    if (form_->modal_loop) form_->modal_loop->quit();
    qt::Note_Hidden(this);
}

bool Form::Raise_Closing(int unload_mode) {
    // An unload asked for again while its own QueryUnload or Unload runs (a close handler
    // that unloads its window) is the same unload: it is not asked twice.
    if (form_->closing) return true;
    form_->closing = true;
    int cancel = 0;
    Form_QueryUnload(cancel, unload_mode);
    if (cancel == 0) Form_Unload(cancel);
    form_->closing = false;
    return cancel == 0;
}

bool Form::Unload() {
    if (form_->unloaded) return true;
    if (form_->closing) return true;  // the unload under way finishes the window
    if (form_->loaded && !Raise_Closing(vbFormCode)) return false;
    Finish_Unload();
    return true;
}

void Form::Finish_Unload() {
    if (form_->unloaded) return;
    form_->unloaded = true;
    form_->quiet = true;
    form_->visible = false;
    if (form_->window) form_->window->hide();
    if (form_->modal_loop) form_->modal_loop->quit();
    qt::Note_Unloaded(this);
    Forms::Forget(this);
}

bool Form::Is_Loaded() const { return form_->loaded && !form_->unloaded; }
bool Form::Events_Suppressed() const { return form_->quiet; }

void Form::SetFocus() {
    if (!form_->window) return;
    // The window comes to the front as Show brings it: activation alone leaves it where it lies
    // in the stack where no window manager raises it.
    if (form_->window->isVisible() && QGuiApplication::platformName() != QStringLiteral("offscreen"))
        form_->window->raise();
    qt::Activate_Window(form_->window);
    form_->window->setFocus();
    if (form_->visible) qt::Note_Activated(this);
}

void Form::Refresh() {
    if (form_->window) form_->window->repaint();
}

bool Form::Is_Active() const { return Forms::Active() == this; }

void Form::Raise_Load() {
    if (form_->loaded) return;
    form_->loaded = true;
    Form_Load();
}
void Form::Raise_Activate() {
    if (!form_->open) {
        form_->open = true;
        Form_Open();
        // A set-up that refuses what the window was opened with unloads it again.
        if (form_->unloaded) return;
    }
    Form_Activate();
}
void Form::Raise_Deactivate() { Form_Deactivate(); }
void Form::Raise_Resize() { Form_Resize(); }
void Form::Raise_Paint() { Form_Paint(); }
void Form::Raise_Key_Down(int& key_code, int shift) { Form_KeyDown(key_code, shift); }
void Form::Raise_Key_Press(int& key_ascii) { Form_KeyPress(key_ascii); }
void Form::Raise_Key_Up(int& key_code, int shift) { Form_KeyUp(key_code, shift); }
void Form::Raise_Mouse(int kind, int button, int shift, float x, float y) {
    if (kind == 0)
        Form_MouseDown(button, shift, x, y);
    else if (kind == 1)
        Form_MouseMove(button, shift, x, y);
    else
        Form_MouseUp(button, shift, x, y);
}
void Form::Raise_Click() { Form_Click(); }
void Form::Raise_DblClick() { Form_DblClick(); }
void Form::Raise_DragDrop(Control& source, float x, float y) { Form_DragDrop(source, x, y); }

void Form::Attach_Menu(Menu* menu) { form_->window->Menu_Bar()->addAction(menu->Action()); }

Picture Form_Picture(Form& form) {
    auto data = std::make_shared<Picture::Data>();
    data->image = form.Window_Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    return Picture(data);
}

}  // namespace platform
