/*
 * Carries the behaviour shared by the program's controls: a Control wraps a Qt widget, keeps its
 * own copy of position, font, colours and state in Impl, and pushes changes to the widget. A
 * property on the widget leads back from Qt to the Control, which is how focus, dragging and tab
 * order find it. Control_Filter stands in front of the watched widgets and turns Qt events into
 * calls such as MouseDown, KeyPress and Click. Handlers may destroy the control they run for,
 * which is why a QPointer is tested after many of these calls.
 */
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>
#include <QUrl>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/control_impl.h"
#include "platform/control_names.h"
#include "platform/form_impl.h"
#include "platform/cursor_shape.h"
#include "platform/form.h"
#include "platform/qt_internal.h"
#include "platform/screen.h"

namespace platform {

namespace {
// The control being dragged and the control it was last over.
Control* g_drag_source = nullptr;
// Both are raw pointers; the control's destructor clears them where they point to it.
Control* g_drag_over = nullptr;

// Focus changes made by a mouse press, raised after the pressed control's MouseDown.
struct Pending_Focus {
    QPointer<QWidget> widget;
    bool gained = false;
};
std::vector<Pending_Focus> g_pending_focus;

void Raise_Pending_Focus() {
    std::vector<Pending_Focus> pending;
    // The list is emptied before the handlers run, so a focus change they cause starts a new batch
    // instead of growing the vector under this loop.
    pending.swap(g_pending_focus);
    for (const Pending_Focus& p : pending) {
        if (!p.widget) continue;
        QVariant v = p.widget->property("drimosa_control");
        if (!v.isValid()) continue;
        auto* c = static_cast<Control*>(v.value<void*>());
        // The widget has to be the control's present one, and a form whose events are suppressed
        // gets no late focus events.
        if (c->Widget() != p.widget || c->Parent().Events_Suppressed()) continue;
        if (p.gained)
            c->GotFocus();
        else
            c->LostFocus();
    }
}

}  // namespace

// ---- Container ----

Container::~Container() = default;

void Container::Add_Child(Control* child) { children_.push_back(child); }

void Container::Remove_Child(Control* child) {
    children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
}

void Container::Relayout_Children() {
    for (Control* c : children_) c->Relayout();
}

// ---- Control ----

void Control::Impl::Apply_Font() {
    if (widget) widget->setFont(qt::Make_Font(font_name, font_size, font_bold, font_italic, font_underline));
}

void Control::Impl::Apply_Cursor() {
    if (!widget) return;
    if (mouse_pointer == vbDefault)
        widget->unsetCursor();
    else
        widget->setCursor(qt::Cursor_For(mouse_pointer, mouse_icon));
}

// The widget must not be null, and the container has to outlive this control because the
// destructor calls it again. The closing show is needed since Qt hides a widget when its parent
// changes.
Control::Control(Container* container, QWidget* widget) : impl_(std::make_unique<Impl>()) {
    impl_->self = this;
    impl_->container = container;
    impl_->widget = widget;
    widget->setParent(container->Child_Host());
    widget->setMouseTracking(true);
    widget->setProperty("drimosa_control", QVariant::fromValue(static_cast<void*>(this)));
    Watch_Widget(*this, widget);
    container->Add_Child(this);
    // A control that code never places keeps a small default size in its container's units.
    double px_w = container->Child_Width_To_Pixels(1.0);
    double px_h = container->Child_Height_To_Pixels(1.0);
    // A default of 81 by 25 pixels, turned into container units by the size of one unit: at 1/15
    // pixel a unit the width becomes 81 * 15 = 1215. A reversed scale gives a negative pixel size,
    // hence fabs, and a zero one falls back to the plain pixel number.
    impl_->width = px_w != 0 ? static_cast<float>(81.0 / std::fabs(px_w)) : 81.0f;
    impl_->height = px_h != 0 ? static_cast<float>(25.0 / std::fabs(px_h)) : 25.0f;
    impl_->Apply_Font();
    Relayout();
    widget->show();
}

Control::~Control() {
    if (g_drag_source == this) g_drag_source = nullptr;
    if (g_drag_over == this) g_drag_over = nullptr;
    impl_->container->Remove_Child(this);
    if (impl_->widget) {
        QWidget* w = impl_->widget;
        // Cleared before the deletion, so events Qt sends while the widget is torn down meet a
        // null widget in the filter and in the guarded methods and raise nothing.
        impl_->widget = nullptr;
        // The parts of the derived control are gone already: no signal of the widget or its
        // inner parts (an editable combo's edit and completer announce a choice when they lose
        // the focus) may reach the handlers connected to them.
        w->blockSignals(true);
        for (QObject* part : w->findChildren<QObject*>()) part->blockSignals(true);
        // Hiding or deleting the focused widget would hand the focus on to a sibling and raise
        // its GotFocus while the window is being torn down: drop the focus instead.
        QWidget* focus = QApplication::focusWidget();
        if (focus && (focus == w || w->isAncestorOf(focus))) focus->clearFocus();
        delete w;
    }
}

QWidget* Control::Widget() const { return impl_->widget; }

void Name_Controls(std::initializer_list<Named_Control> controls) {
    for (const Named_Control& c : controls) c.control->Name(c.name);
}

// Climbs from an inner widget, such as the edit inside a combo box, to the nearest one that
// carries a control. The climb ends at the window, so a control of a parent window is not found.
Control* Control::Of_Widget(QWidget* widget) {
    for (; widget; widget = widget->parentWidget()) {
        QVariant v = widget->property("drimosa_control");
        if (v.isValid()) return static_cast<Control*>(v.value<void*>());
        if (widget->isWindow()) break;
    }
    return nullptr;
}

// Turns the stored container units into pixels; the stored values stay as given, so rounding does
// not build up. The upper bound of 16000000 keeps sizes below Qt's own widget limit of 16777215,
// and fabs allows for a reversed scale.
void Control::Relayout() {
    QWidget* w = impl_->widget;
    if (!w) return;
    Container* c = impl_->container;
    int x = qt::Clamp_Pixels(c->Child_X_To_Pixels(impl_->left));
    int y = qt::Clamp_Pixels(c->Child_Y_To_Pixels(impl_->top));
    int width = std::clamp(qt::Clamp_Pixels(std::fabs(c->Child_Width_To_Pixels(impl_->width))), 0, 16000000);
    int height = std::clamp(qt::Clamp_Pixels(std::fabs(c->Child_Height_To_Pixels(impl_->height))), 0, 16000000);
    w->setGeometry(x, y, width, height);
    Geometry_Changed();
}

float Control::Left() const { return impl_->left; }
void Control::Left(float value) { impl_->left = value; Relayout(); }
float Control::Top() const { return impl_->top; }
void Control::Top(float value) { impl_->top = value; Relayout(); }
float Control::Width() const { return impl_->width; }
void Control::Width(float value) {
    impl_->width = value;
    impl_->width_given = true;
    Relayout();
}
float Control::Height() const { return impl_->height; }
void Control::Height(float value) {
    impl_->height = value;
    impl_->height_given = true;
    Relayout();
}

void Control::Move(float left) { Move(left, impl_->top); }
void Control::Move(float left, float top) {
    impl_->left = left;
    impl_->top = top;
    Relayout();
}
// The longer overloads store their extra value and hand on to the shorter one, so one call ends in
// a single Relayout with the whole geometry known.
void Control::Move(float left, float top, float width) {
    impl_->width = width;
    impl_->width_given = true;
    Move(left, top);
}
void Control::Move(float left, float top, float width, float height) {
    impl_->height = height;
    impl_->height_given = true;
    Move(left, top, width);
}

// Answers with the stored value, not with what Qt shows: a control set visible in a hidden
// container still reports true.
bool Control::Visible() const { return impl_->visible; }
void Control::Visible(bool value) {
    impl_->visible = value;
    if (impl_->widget) impl_->widget->setVisible(value);
}

bool Control::Enabled() const { return impl_->enabled; }
void Control::Enabled(bool value) {
    impl_->enabled = value;
    if (impl_->widget) impl_->widget->setEnabled(value);
}

std::string Control::ToolTipText() const { return impl_->tool_tip; }
void Control::ToolTipText(std::string_view value) {
    impl_->tool_tip = value;
    if (impl_->widget) impl_->widget->setToolTip(qt::Q(value));
}

std::string Control::Tag() const { return impl_->tag; }
void Control::Tag(std::string_view value) { impl_->tag = value; }

long Control::BackColor() const { return impl_->back_color; }
void Control::BackColor(long value) {
    impl_->back_color = value;
    if (impl_->apply_colors) impl_->apply_colors();
}
long Control::ForeColor() const { return impl_->fore_color; }
void Control::ForeColor(long value) {
    impl_->fore_color = value;
    if (impl_->apply_colors) impl_->apply_colors();
}

std::string Control::FontName() const { return impl_->font_name; }
void Control::FontName(std::string_view value) { impl_->font_name = value; impl_->Apply_Font(); }
float Control::FontSize() const { return impl_->font_size; }
// A size that is not positive is ignored: the control keeps its font.
void Control::FontSize(float value) {
    // Written as a negated test so that NaN is refused along with zero and negative sizes.
    if (!(value > 0)) return;
    impl_->font_size = value;
    impl_->Apply_Font();
}
bool Control::FontBold() const { return impl_->font_bold; }
void Control::FontBold(bool value) { impl_->font_bold = value; impl_->Apply_Font(); }
bool Control::FontItalic() const { return impl_->font_italic; }
void Control::FontItalic(bool value) { impl_->font_italic = value; impl_->Apply_Font(); }
bool Control::FontUnderline() const { return impl_->font_underline; }
void Control::FontUnderline(bool value) { impl_->font_underline = value; impl_->Apply_Font(); }

int Control::MousePointer() const { return impl_->mouse_pointer; }
void Control::MousePointer(int value) { impl_->mouse_pointer = value; impl_->Apply_Cursor(); }
void Control::MouseIcon(std::string_view cursor_file) {
    impl_->mouse_icon = cursor_file;
    impl_->Apply_Cursor();
}

int Control::Index() const { return impl_->index; }
void Control::Set_Index(int index) { impl_->index = index; }
std::string Control::Name() const { return impl_->name; }
void Control::Name(std::string_view value) { impl_->name = value; }

Form& Control::Parent() { return impl_->container->Owner_Form(); }
Container& Control::Container_Of() { return *impl_->container; }

void Control::SetFocus() {
    if (!impl_->widget) return;
    // The window is activated first, as a widget of an inactive window would not receive the
    // keyboard focus yet. The reason given below is not a mouse reason, so the filter raises the
    // focus events at once instead of queueing them.
    qt::Activate_Window(impl_->widget->window());
    impl_->widget->setFocus(Qt::OtherFocusReason);
}

bool Control::Has_Focus() const { return impl_->widget && impl_->widget->hasFocus(); }

int Control::TabIndex() const { return impl_->tab_index; }

// The ordered controls of the window are chained again, lowest TabIndex first, so that a
// control given its place after its successor still ends up in front of it.
void Control::TabIndex(int value) {
    impl_->tab_index = value;
    QWidget* self = impl_->widget;
    if (!self) return;
    // With A at 0 and B at 2, giving C the index 1 yields the links A to C and C to B. Controls
    // with a negative index are left out, and equal indexes keep the order in which Qt lists the
    // widgets.
    std::vector<Control*> ordered;
    for (QWidget* w : self->window()->findChildren<QWidget*>()) {
        QVariant v = w->property("drimosa_control");
        if (!v.isValid()) continue;
        auto* c = static_cast<Control*>(v.value<void*>());
        if (c->impl_->tab_index >= 0 && c->impl_->widget == w) ordered.push_back(c);
    }
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](Control* a, Control* b) { return a->impl_->tab_index < b->impl_->tab_index; });
    for (std::size_t k = 1; k < ordered.size(); ++k)
        QWidget::setTabOrder(ordered[k - 1]->impl_->widget, ordered[k]->impl_->widget);
}

void Control::Refresh() {
    if (impl_->widget) impl_->widget->repaint();
}

void Control::ZOrder(int position) {
    if (!impl_->widget) return;
    if (position == 0)
        impl_->widget->raise();
    else
        impl_->widget->lower();
}

int Control::Stack_Position() const {
    QWidget* widget = impl_->widget;
    if (!widget || !widget->parentWidget()) return -1;
    // Qt keeps sibling widgets in stacking order, so counting the widgets before this one gives
    // its place, 0 being the lowest. Children that are not widgets, such as layouts or timers, are
    // passed over.
    int position = 0;
    for (QObject* sibling : widget->parentWidget()->children()) {
        if (sibling == widget) return position;
        if (sibling->isWidgetType()) ++position;
    }
    return -1;
}

// Event positions are in twips here: at 15 twips a pixel, pixel 10 is reported as 150.
float Control::Pixel_To_Event_X(double px) const {
    return static_cast<float>(px * Screen::TwipsPerPixelX());
}
float Control::Pixel_To_Event_Y(double py) const {
    return static_cast<float>(py * Screen::TwipsPerPixelY());
}

// ---- dragging controls ----

namespace {

// What lies under a screen point in the source's window: a control, or the window itself.
struct Drop_Target {
    Control* control = nullptr;
    Form* form = nullptr;
    float x = 0, y = 0;
};

// The control nearest to the point wins; failing that, the form's client area is looked for and
// the form converts the position. Outside the window childAt finds nothing and both pointers stay
// null.
Drop_Target Target_At(QWidget* window, QPoint global) {
    Drop_Target t;
    QWidget* w = window->childAt(window->mapFromGlobal(global));
    if (Control* c = Control::Of_Widget(w)) {
        QPoint local = c->Widget()->mapFromGlobal(global);
        t.control = c;
        t.x = c->Pixel_To_Event_X(local.x());
        t.y = c->Pixel_To_Event_Y(local.y());
        return t;
    }
    for (; w; w = w->parentWidget()) {
        if (auto* client = dynamic_cast<Form_Client*>(w)) {
            QPoint local = client->mapFromGlobal(global);
            t.form = client->form();
            t.x = static_cast<float>(t.form->Pixels_To_X(local.x()));
            t.y = static_cast<float>(t.form->Pixels_To_Y(local.y()));
            return t;
        }
    }
    return t;
}

// The last argument of DragOver tells the stage of the drag: 1 leaving, 0 entering, 2 moving on
// within the same control. Going from A to B therefore raises it on A with 1 and then on B with 0;
// a bare form gets no DragOver.
void Drag_Move(Control& source, QPoint global) {
    Drop_Target t = Target_At(source.Widget()->window(), global);
    if (t.control != g_drag_over && g_drag_over) {
        QPoint local = g_drag_over->Widget()->mapFromGlobal(global);
        g_drag_over->DragOver(source, g_drag_over->Pixel_To_Event_X(local.x()),
                              g_drag_over->Pixel_To_Event_Y(local.y()), 1);
    }
    if (t.control) t.control->DragOver(source, t.x, t.y, t.control == g_drag_over ? 2 : 0);
    g_drag_over = t.control;
}

void Drop(Control& source, QPoint global) {
    Drop_Target t = Target_At(source.Widget()->window(), global);
    // The drag is ended before the handler runs, so a handler may begin a new drag without having
    // it wiped out afterwards.
    g_drag_source = nullptr;
    g_drag_over = nullptr;
    if (t.control)
        t.control->DragDrop(source, t.x, t.y);
    else if (t.form)
        t.form->Raise_DragDrop(source, t.x, t.y);
}

}  // namespace

int Control::DragMode() const { return impl_->drag_mode; }
void Control::DragMode(int value) { impl_->drag_mode = value; }

// 1 begins a drag, 2 drops at the pointer's present place, and any other action cancels without an
// event. Dropping or cancelling from a control that is not the source does nothing.
void Control::Drag(int action) {
    if (action == 1) {
        g_drag_source = this;
        g_drag_over = nullptr;
    } else if (action == 2 && g_drag_source == this && impl_->widget) {
        Drop(*this, QCursor::pos());
    } else if (g_drag_source == this) {
        g_drag_source = nullptr;
        g_drag_over = nullptr;
    }
}

int Control::OLEDropMode() const { return impl_->ole_drop_mode; }
void Control::OLEDropMode(int value) {
    impl_->ole_drop_mode = value;
    if (impl_->widget) impl_->widget->setAcceptDrops(value != 0);
}

double Control::Event_X_To_Pixel(float x) const { return x / Screen::TwipsPerPixelX(); }
double Control::Event_Y_To_Pixel(float y) const { return y / Screen::TwipsPerPixelY(); }

Cursor_Point Control::Screen_Position(float x, float y) const {
    if (!impl_->widget) return {};
    QPoint local(qt::Clamp_Pixels(Event_X_To_Pixel(x)), qt::Clamp_Pixels(Event_Y_To_Pixel(y)));
    QPoint global = impl_->widget->mapToGlobal(local);
    return {global.x(), global.y()};
}

// ---- input events ----

void Watch_Widget(Control& control, QWidget* widget) {
    // Once per widget: a second filter would raise every event twice.
    if (!widget || widget->property("drimosa_watched").toBool()) return;
    widget->setProperty("drimosa_watched", true);
    // The watched widget may be an inner part of the control, so the filter is tied to the control
    // and later maps positions from the part to the control's widget.
    auto* filter = new Control_Filter(&control, widget);
    widget->installEventFilter(filter);
}

namespace {

// A key event that a focused inner widget did not take travels on to its ancestors; only the
// control that holds the focus raises its key events.
// Tab and Shift+Tab move the focus through the tab order; like the original toolkit, they
// raise no key events in the control they leave.
bool Tab_Key(QEvent* event) {
    auto* e = static_cast<QKeyEvent*>(event);
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    return e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab;
}

bool Propagated_Key(QObject* watched) {
    QWidget* focus = QApplication::focusWidget();
    auto* w = static_cast<QWidget*>(watched);
    // True for an ancestor of the focused widget: with an edit inside a frame, the frame sees the
    // edit's unused keys but must not raise them as its own.
    return focus != nullptr && focus != w && w->isAncestorOf(focus);
}

// A wheel event a control left on its way to the parents: the control under the pointer is
// another one.
bool Propagated_Wheel(Control& c, QObject* watched, QEvent* event) {
    QWidget* window = static_cast<QWidget*>(watched)->window();
    const QPoint at = window->mapFromGlobal(static_cast<QWheelEvent*>(event)->globalPosition().toPoint());
    QWidget* under = window->childAt(at);
    return under != nullptr && Control::Of_Widget(under) != &c;
}

// A press, a double click, a key or a wheel event of the user passes the program's door before
// the control raises anything; a key only at the control that holds the focus, a wheel event
// only at the control under the pointer. False when the door took the control or its window
// away.
bool Pass_Door(Control& c, QObject* watched, QEvent* event) {
    Window_Input input{Window_Input::Press, &c};
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            input.button = qt::Button_Code(static_cast<QMouseEvent*>(event)->button());
            break;
        case QEvent::MouseButtonDblClick:
            input.kind = Window_Input::Double_Click;
            break;
        case QEvent::KeyPress:
            if (Propagated_Key(watched)) return true;
            input.kind = Window_Input::Key;
            break;
        case QEvent::Wheel:
            if (Propagated_Wheel(c, watched, event)) return true;
            input.kind = Window_Input::Wheel;
            break;
        default:
            return true;
    }
    // The door may delete the control, so its parent is asked for only once the QPointer shows
    // that the widget still exists.
    QPointer<QWidget> alive = c.Widget();
    c.Parent().Pass_Input_Door(input);
    return alive && !c.Parent().Events_Suppressed();
}

}  // namespace

std::vector<Control*> Controls_Of(Form& form) {
    std::vector<Control*> controls;
    for (QWidget* w : form.Window_Widget()->findChildren<QWidget*>()) {
        QVariant v = w->property("drimosa_control");
        if (!v.isValid()) continue;
        auto* c = static_cast<Control*>(v.value<void*>());
        if (c->Widget() == w) controls.push_back(c);
    }
    return controls;
}

// Works in stages, each of which may end the event: suppressed or disabled controls, the input
// door, key and focus routing, dragging and file drops, and at last the plain events. True keeps
// the event from the widget, false lets Qt deliver it as usual. With click_from_mouse the mouse
// events are kept from the widget and Click is made here on release.
bool Control_Filter::eventFilter(QObject* watched, QEvent* event) {
    Control& c = *control_;
    Control::Impl& d = *c.impl_;
    if (!d.widget || c.Parent().Events_Suppressed()) return false;
    // A disabled control, or a control of a disabled window, raises no input event.
    if (qt::Input_Of_Disabled(d.widget, event)) return false;
    // The door may have taken the control away, so the event is stopped and neither c nor d is
    // read again.
    if (!Pass_Door(c, watched, event)) return true;
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            if (Propagated_Key(watched) || Tab_Key(event)) return false;
            if (Key_Goes_Home(c.Parent(), &c, event)) return true;
            break;
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            // Focus moving to or from an inner part is not the control's own gain or loss.
            if (watched != d.widget) return false;
            // Qt moves the focus before it delivers the press: the focus events wait for the
            // pressed control's MouseDown (or, for a press that raises none, the next turn of
            // the event loop).
            if (static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason) {
                // One timer serves the whole batch; if a MouseDown has raised the batch earlier,
                // the timer finds the list empty and does nothing.
                if (g_pending_focus.empty()) QTimer::singleShot(0, &Raise_Pending_Focus);
                g_pending_focus.push_back({d.widget, event->type() == QEvent::FocusIn});
                return false;
            }
            break;
        default:
            break;
    }
    // A control being dragged follows the pointer; its own mouse events are not raised.
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* e = static_cast<QMouseEvent*>(event);
            // Automatic dragging takes over the left press: no MouseDown or Click follows, and
            // waiting focus events come from the timer instead.
            if (d.drag_mode == 1 && e->button() == Qt::LeftButton) {
                g_drag_source = &c;
                g_drag_over = nullptr;
                return true;
            }
            break;
        }
        case QEvent::MouseMove:
            if (g_drag_source == &c) {
                Drag_Move(c, static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
                return true;
            }
            break;
        case QEvent::MouseButtonRelease:
            if (g_drag_source == &c) {
                Drop(c, static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
                return true;
            }
            break;
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* e = static_cast<QDropEvent*>(event);
            if (d.ole_drop_mode == 0 || !e->mimeData()->hasUrls()) return false;
            e->acceptProposedAction();
            return true;
        }
        case QEvent::Drop: {
            auto* e = static_cast<QDropEvent*>(event);
            if (d.ole_drop_mode == 0 || !e->mimeData()->hasUrls()) return false;
            std::vector<std::string> files;
            // Only local files are passed on; a drop of nothing but web links still raises
            // OLEDragDrop, with an empty list.
            for (const QUrl& url : e->mimeData()->urls())
                if (url.isLocalFile()) files.push_back(qt::S(url.toLocalFile()));
            e->acceptProposedAction();
            QPointF p = static_cast<QWidget*>(watched)->mapTo(d.widget, e->position().toPoint());
            c.OLEDragDrop(files, qt::Buttons_Code(e->buttons()), qt::Shift_Code(e->modifiers()),
                          c.Pixel_To_Event_X(p.x()), c.Pixel_To_Event_Y(p.y()));
            return true;
        }
        default:
            break;
    }
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* e = static_cast<QMouseEvent*>(event);
            after_double_click_ = false;
            QPointF p = static_cast<QWidget*>(watched)->mapTo(d.widget, e->position().toPoint());
            QPointer<QWidget> alive = d.widget;
            c.MouseDown(qt::Button_Code(e->button()), qt::Shift_Code(e->modifiers()),
                        c.Pixel_To_Event_X(p.x()), c.Pixel_To_Event_Y(p.y()));
            Raise_Pending_Focus();
            // Checked after both calls, since MouseDown and the focus handlers can each destroy
            // the control.
            if (!alive) return true;
            return d.click_from_mouse;
        }
        case QEvent::MouseMove: {
            auto* e = static_cast<QMouseEvent*>(event);
            QPointF p = static_cast<QWidget*>(watched)->mapTo(d.widget, e->position().toPoint());
            c.MouseMove(qt::Buttons_Code(e->buttons()), qt::Shift_Code(e->modifiers()),
                        c.Pixel_To_Event_X(p.x()), c.Pixel_To_Event_Y(p.y()));
            return d.click_from_mouse;
        }
        case QEvent::MouseButtonRelease: {
            auto* e = static_cast<QMouseEvent*>(event);
            QPoint p = static_cast<QWidget*>(watched)->mapTo(d.widget, e->position().toPoint());
            QPointer<QWidget> alive = d.widget;
            // In this case the release is handed to the widget directly, through QObject because
            // QWidget::event is protected, and true is returned so that Qt does not deliver it a
            // second time.
            if (d.click_before_mouse_up && watched == d.widget) {
                // The button takes the release first: its value changes and Click is raised,
                // then MouseUp.
                static_cast<QObject*>(watched)->event(event);
                if (!alive) return true;
                c.MouseUp(qt::Button_Code(e->button()), qt::Shift_Code(e->modifiers()),
                          c.Pixel_To_Event_X(p.x()), c.Pixel_To_Event_Y(p.y()));
                return true;
            }
            c.MouseUp(qt::Button_Code(e->button()), qt::Shift_Code(e->modifiers()),
                      c.Pixel_To_Event_X(p.x()), c.Pixel_To_Event_Y(p.y()));
            if (!alive) return true;
            // Click needs the left button, released inside the control, and not the release that
            // ends a double click. With click_keeps_mouse alone Click is raised too, but the
            // widget still receives the release.
            if ((d.click_from_mouse || d.click_keeps_mouse) && e->button() == Qt::LeftButton && !after_double_click_ &&
                d.widget->rect().contains(p))
                c.Click();
            after_double_click_ = false;
            return d.click_from_mouse;
        }
        case QEvent::MouseButtonDblClick: {
            // Qt sends press, release, double click, release; the flag keeps that last release
            // from raising a second Click after DblClick.
            after_double_click_ = true;
            c.DblClick();
            return d.click_from_mouse;
        }
        case QEvent::KeyPress: {
            auto* e = static_cast<QKeyEvent*>(event);
            int shift = qt::Shift_Code(e->modifiers());
            int code = qt::Key_Code(*e);
            Form& form = c.Parent();
            // With KeyPreview the form sees the key before the control. The code is passed by
            // reference, and a form handler that sets it to 0 ends the key here.
            if (form.KeyPreview() && code != 0) {
                form.Raise_Key_Down(code, shift);
                if (code == 0) return true;
            }
            QPointer<QWidget> alive = d.widget;
            bool swallowed = false;
            if (code != 0) {
                c.KeyDown(code, shift);
                if (!alive) return true;
                // A code set to 0 by KeyDown stops a key without text, such as an arrow; a key
                // with text goes on to KeyPress, where the character decides.
                if (code == 0 && e->text().isEmpty()) swallowed = true;
            }
            QString text = e->text();
            if (!swallowed && !text.isEmpty() && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
                // Decoding to UCS-4 keeps a character outside the basic plane whole, where the
                // first QChar would be half a surrogate pair.
                char32_t ch = text.toUcs4().value(0);
                // A line feed becomes 13, so handlers see one code for Enter. It happens before
                // `original` is taken and so does not count as a change.
                if (ch == '\n') ch = '\r';
                int ascii = static_cast<int>(ch);
                int original = ascii;
                if (form.KeyPreview()) form.Raise_Key_Press(ascii);
                if (ascii != 0) {
                    c.KeyPress(ascii);
                    if (!alive) return true;
                }
                if (ascii == 0) return true;
                // A handler turning 'a' (97) into 'A' (65) leads here: 65 is inserted through the
                // hook and the typed key is held back. A control without insert_character just
                // drops the key.
                if (ascii != original) {
                    if (d.insert_character) d.insert_character(ascii);
                    return true;
                }
            }
            return swallowed;
        }
        case QEvent::KeyRelease: {
            auto* e = static_cast<QKeyEvent*>(event);
            // Qt can send a release for each repeat of a held key; skipping those leaves one KeyUp
            // when the key is really let go, while KeyDown does repeat.
            if (e->isAutoRepeat()) return false;
            int shift = qt::Shift_Code(e->modifiers());
            int code = qt::Key_Code(*e);
            if (code == 0) return false;
            Form& form = c.Parent();
            if (form.KeyPreview()) {
                form.Raise_Key_Up(code, shift);
                if (code == 0) return true;
            }
            c.KeyUp(code, shift);
            return false;
        }
        case QEvent::FocusIn:
            c.GotFocus();
            return false;
        case QEvent::FocusOut:
            c.LostFocus();
            return false;
        default:
            return false;
    }
}

}  // namespace platform
