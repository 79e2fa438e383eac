// Private to the platform layer: the Qt side of a window.
#pragma once

#include <QEventLoop>
#include <QMenuBar>
#include <QPointer>
#include <QWidget>
#include <string>

#include "platform/form.h"

namespace platform {

// The drawing and control area of a window, below its menu bar.
class Form_Client : public QWidget {
public:
    Form_Client(Form* form, QWidget* parent);
    Form* form() const { return form_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    Form* form_;
    bool after_double_click_ = false;
};

class Form_Window : public QWidget {
public:
    explicit Form_Window(Form* form);
    Form_Client* client = nullptr;
    QMenuBar* menu_bar = nullptr;
    QMenuBar* Menu_Bar();
    // Set while code moves or sizes the window, so the window's own size events do not
    // overwrite the values code set.
    bool placing = false;
    // The control that had the keyboard when code disabled the window (Qt forgets it).
    QPointer<QWidget> focus_before_disabled;
    // The widget of the window's key home (platform/key_home.h), or null.
    QPointer<QWidget> key_home;
    // Places the menu bar and the client area in the window's present size.
    void Layout_Client();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    Form* form_;
};

struct Form::Form_Impl {
    QPointer<Form_Window> window;
    float left = 0, top = 0, width = 0, height = 0;   // twips
    std::string caption;
    bool visible = false;
    bool enabled = true;
    int window_state = vbNormal;
    int border_style = 2;
    std::string font_name = "MS UI Gothic";
    float font_size = 9.0f;
    bool font_bold = false;
    bool key_preview = false;
    int mouse_pointer = 0;
    std::string mouse_icon;
    std::string tag;
    bool loaded = false;
    bool unloaded = false;
    bool closing = false;  // QueryUnload / Unload are running
    bool open = false;     // Form_Open has run since the window was loaded or last hidden
    // Set once the window is being closed for good: its controls raise no more events.
    bool quiet = false;
    QEventLoop* modal_loop = nullptr;
};

// The key rule of a window with a key home (platform/key_home.h), for a key event that reached the
// control `focused` (null: the window itself) as the control holding the focus. True when the
// key is not that control's: it was sent to the key home now, or it is on its way there and
// passes `focused` only as the home's container. The caller then raises nothing for it.
bool Key_Goes_Home(Form& form, const Control* focused, QEvent* event);

}  // namespace platform
