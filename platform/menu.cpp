/*
 * Puts a program's menu entries on Qt actions and menus and turns the user's choices into each
 * entry's Click. A triggered action or an opening submenu goes to Chosen, which passes the form's
 * input door and then raises Click. Entries given a shortcut also join a list shared by all
 * windows, which an application-wide event filter searches before the focused widget can claim the
 * key. PopupMenu shows an entry's submenu at the cursor, or takes the choice from the dialog
 * script when one is enabled.
 */
#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <vector>

#include "platform/dialogs.h"
#include "platform/form.h"
#include "platform/menu.h"
#include "platform/qt_internal.h"
#include "platform/screen.h"

namespace platform {

namespace {

// The entries that carry a shortcut key, in every window.
std::vector<Menu*>& Shortcut_Menus() {
    // Holds plain pointers and owns nothing: Menu::Shortcut adds an entry and the destructor takes
    // it out, or the key filter would follow a dead pointer.
    static std::vector<Menu*> menus;
    return menus;
}

// Qt first offers a shortcut key to the focused widget (a text box claims Ctrl+Z, Ctrl+V and
// the like for its own editing); this filter answers that offer for the keys of the focused
// widget's window's menu entries, so the entry is chosen instead.
class Menu_Keys_First : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride) return false;
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w || qt::Input_Of_Disabled(w, event)) return false;
        auto* e = static_cast<QKeyEvent*>(event);
        // The keypad flag is dropped because a shortcut read from text lacks it: Ctrl with the
        // keypad's 5 then compares equal to "Ctrl+5".
        const QKeySequence pressed(QKeyCombination(e->modifiers() & ~Qt::KeypadModifier, Qt::Key(e->key())));
        for (Menu* menu : Shortcut_Menus()) {
            QAction* action = menu->Action();
            if (action && action->isEnabled() && action->isVisible() && action->shortcut() == pressed &&
                menu->Owner_Form().Window_Widget() == w->window()) {
                // Ignored, the offer counts as declined and Qt goes on to its shortcuts, which
                // trigger the action; returning true keeps the focused widget from accepting it.
                event->ignore();
                return true;
            }
        }
        return false;
    }
};

// The user chose the entry or opened it: the choice passes the program's door before the
// entry's Click is raised.
void Chosen(Menu& menu) {
    // Program code run by the door may destroy the menu. The destructor deletes the action, so a
    // null pointer here means `menu` must not be touched again; the test below checks it first for
    // that reason.
    QPointer<QAction> alive = menu.Action();
    menu.Owner_Form().Pass_Input_Door({Window_Input::Press, nullptr, 1});
    if (alive && !menu.Owner_Form().Events_Suppressed()) menu.Click();
}

void Install_Menu_Keys_First() {
    static bool installed = false;
    if (installed) return;
    qApp->installEventFilter(new Menu_Keys_First(qApp));
    installed = true;
}

}  // namespace

struct Menu::Impl {
    Form* form = nullptr;
    Menu* parent = nullptr;
    // The window's widget is the Qt parent of both objects and may delete them first; the pointers
    // then turn null and the destructor's deletes do nothing.
    QPointer<QAction> action;
    QPointer<QMenu> submenu;
    std::vector<Menu*> children;
    std::string caption;
    int index = -1;
};

Menu::Menu(Form* form) : impl_(std::make_unique<Impl>()) {
    impl_->form = form;
    impl_->action = new QAction(form->Window_Widget());
    QObject::connect(impl_->action, &QAction::triggered, impl_->action, [this] { Chosen(*this); });
    form->Attach_Menu(this);
}

// Adding the first item creates the parent's submenu, so the parent's action opens a menu from
// then on. The order of construction is the order shown and the order of Items().
Menu::Menu(Menu* parent) : impl_(std::make_unique<Impl>()) {
    impl_->form = &parent->Owner_Form();
    impl_->parent = parent;
    impl_->action = new QAction(impl_->form->Window_Widget());
    QObject::connect(impl_->action, &QAction::triggered, impl_->action, [this] { Chosen(*this); });
    parent->Submenu()->addAction(impl_->action);
    parent->impl_->children.push_back(this);
}

// Items must be destroyed before their parent, since each one reaches through its parent pointer
// to leave the list of children. Members declared parent first are destroyed in that order.
Menu::~Menu() {
    auto& keyed = Shortcut_Menus();
    keyed.erase(std::remove(keyed.begin(), keyed.end(), this), keyed.end());
    if (impl_->parent) {
        auto& siblings = impl_->parent->impl_->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    delete impl_->submenu.data();
    delete impl_->action.data();
}

QMenu* Menu::Submenu() {
    if (!impl_->submenu) {
        impl_->submenu = new QMenu(impl_->form->Window_Widget());
        impl_->submenu->setTitle(qt::Q(impl_->caption));
        // Opening a menu raises its Click, as the original does before showing the items.
        QObject::connect(impl_->submenu, &QMenu::aboutToShow, impl_->submenu, [this] { Chosen(*this); });
        impl_->action->setMenu(impl_->submenu);
    }
    return impl_->submenu;
}

QAction* Menu::Action() const { return impl_->action; }
Form& Menu::Owner_Form() const { return *impl_->form; }

std::string Menu::Caption() const { return impl_->caption; }
void Menu::Caption(std::string_view value) {
    // Kept as given, so Caption() still returns "-" for a separator whose action has no text.
    impl_->caption = value;
    // A separator is a line: its "-" is no text to show (some styles print a separator's text).
    const bool separator = value == "-";
    impl_->action->setSeparator(separator);
    impl_->action->setText(separator ? QString() : qt::Q(value));
    if (impl_->submenu) impl_->submenu->setTitle(qt::Q(value));
}
bool Menu::Checked() const { return impl_->action->isChecked(); }
void Menu::Checked(bool value) {
    // Qt ignores setChecked(true) on an action that is not checkable, so this comes first.
    // Clearing an entry that was never checked leaves it uncheckable.
    impl_->action->setCheckable(value || impl_->action->isCheckable());
    impl_->action->setChecked(value);
}
bool Menu::Enabled() const { return impl_->action->isEnabled(); }
void Menu::Enabled(bool value) { impl_->action->setEnabled(value); }
bool Menu::Visible() const { return impl_->action->isVisible(); }
void Menu::Visible(bool value) { impl_->action->setVisible(value); }
int Menu::Index() const { return impl_->index; }

std::string Menu::Shortcut() const {
    return qt::S(impl_->action->shortcut().toString(QKeySequence::PortableText));
}
void Menu::Shortcut(std::string_view keys) {
    impl_->action->setShortcut(QKeySequence(qt::Q(keys), QKeySequence::PortableText));
    impl_->action->setShortcutContext(Qt::WindowShortcut);
    auto& keyed = Shortcut_Menus();
    // Setting a second key must not list the entry twice. An entry whose key is cleared with ""
    // stays listed with an empty sequence.
    if (std::find(keyed.begin(), keyed.end(), this) == keyed.end()) keyed.push_back(this);
    Install_Menu_Keys_First();
}
void Menu::Set_Index(int index) { impl_->index = index; }

const std::vector<Menu*>& Menu::Items() const { return impl_->children; }

void PopupMenu(Menu& menu, int dx, int dy) {
    if (Dialog_Script::Enabled()) {
        std::string choice = Dialog_Script::Next_Popup_Choice();
        if (choice.empty()) return;
        // Looks at the direct items alone and compares whole captions, "&" included. Click is
        // raised here without the input door, and the menu's own Click is not raised because
        // nothing opens.
        for (Menu* item : menu.Items()) {
            if (item->Caption() == choice && item->Enabled()) {
                item->Click();
                return;
            }
        }
        throw Unscripted_Dialog("popup menu has no enabled item \"" + choice + "\"");
    }
    Cursor_Point p = GetCursorPos();
    qt::Nested_Loop nested;
    // Blocks until the popup closes. The menu's own Click comes first, through aboutToShow, so its
    // handler can still change the items. With the cursor at (300, 200) and dx 10, dy 0 the popup
    // is placed at (310, 200).
    menu.Submenu()->exec(QPoint(p.x + dx, p.y + dy));
}

}  // namespace platform
