// The program-wide instances of the windows and the active window among them.
#include <QApplication>
#include <QGuiApplication>
#include <QTimer>
#include <algorithm>

#include "core/basic/shared_state.h"
#include "platform/form.h"
#include "platform/qt_internal.h"

namespace platform {

// ---- the active window among ours ----

namespace {

Form* g_active = nullptr;
// Our windows in the order they were last activated, the latest last.
std::vector<Form*> g_activated;

void Forget_Activation(Form* form) { std::erase(g_activated, form); }

// The window system normally hands the activation on when the active window goes or hides
// (Windows activates the next window; a window manager does the same on X). Without a window manager
// nobody does, and a window waiting for its activation (the drafting window brings its main
// menu back there) would never get it: when no window of ours has become active once the
// closing is through, the one active before is activated.
void Hand_On_Activation() {
    if (QGuiApplication::platformName() == QStringLiteral("offscreen")) return;
    QTimer::singleShot(0, qApp, [] {
        if (g_active) return;
        for (auto it = g_activated.rbegin(); it != g_activated.rend(); ++it) {
            Form* f = *it;
            if (!f->Is_Loaded() || !f->Visible() || !f->Enabled()) continue;
            qt::Activate_Window(f->Window_Widget());
            qt::Note_Activated(f);
            return;
        }
    });
}

struct Registry_Entry {
    std::type_index type;
    std::unique_ptr<Form> form;
};

// Kept for the whole run and never destroyed: windows left at exit must not be torn down
// after Qt's own program-wide objects are gone.
std::vector<Registry_Entry>& Registry() {
    static auto* registry = new std::vector<Registry_Entry>;
    return *registry;
}

// Unloaded windows wait here until no handler of theirs can still be running.
std::vector<std::unique_ptr<Form>>& Graveyard() {
    static auto* graveyard = new std::vector<std::unique_ptr<Form>>;
    return *graveyard;
}

void Bury_Later() {
    QTimer::singleShot(0, qApp, [] {
        if (qt::Nested_Loop::Depth() > 0)
            Bury_Later();
        else
            Graveyard().clear();
    });
}

// Tests start from no window at all: every window is destroyed at once.
void Reset_Forms() {
    if (!QApplication::instance()) return;
    Forms::Unload_All();
    Graveyard().clear();
}

const basic::Shared_State_Reset reset_forms{&Reset_Forms};

}  // namespace

namespace qt {

void Note_Activated(Form* form) {
    // A window that closed for good while it was being shown (its set-up refused what it was
    // opened with) is not activated: it would stay the active window after it is gone.
    if (g_active == form || form->Events_Suppressed()) return;
    Forget_Activation(form);
    g_activated.push_back(form);
    Form* previous = g_active;
    g_active = form;
    if (previous) previous->Raise_Deactivate();
    if (g_active == form) form->Raise_Activate();
}

void Note_Unloaded(Form* form) {
    Forget_Activation(form);
    if (g_active != form) return;
    g_active = nullptr;
    Hand_On_Activation();
}

void Note_Hidden(Form* form) {
    if (g_active != form) return;
    g_active = nullptr;
    form->Raise_Deactivate();
    Hand_On_Activation();
}

}  // namespace qt

// ---- Forms ----

Form* Forms::Find(std::type_index type) {
    for (auto& e : Registry())
        if (e.type == type) return e.form.get();
    return nullptr;
}

void Forms::Adopt(std::type_index type, std::unique_ptr<Form> form) {
    Form* f = form.get();
    Registry().push_back({type, std::move(form)});
    f->Raise_Load();
}

void Forms::Forget(Form* form) {
    auto& reg = Registry();
    auto it = std::find_if(reg.begin(), reg.end(), [&](const Registry_Entry& e) { return e.form.get() == form; });
    if (it == reg.end()) return;
    Graveyard().push_back(std::move(it->form));
    reg.erase(it);
    Bury_Later();
}

std::vector<Form*> Forms::All() {
    std::vector<Form*> all;
    for (auto& e : Registry()) all.push_back(e.form.get());
    return all;
}

void Forms::Unload_All() {
    // The caller may be a handler of one of these windows: they are destroyed later, like a
    // window unloaded on its own.
    auto& reg = Registry();
    while (!reg.empty()) {
        Form* f = reg.back().form.get();
        f->Finish_Unload();
        if (!reg.empty() && reg.back().form.get() == f) Forget(f);
    }
    g_active = nullptr;
    g_activated.clear();
}

Form* Forms::Active() { return g_active; }

}  // namespace platform
