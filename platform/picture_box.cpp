#include <QPainter>
#include <QPaintEvent>
#include <QResizeEvent>
#include <QWidget>
#include <cmath>

#include "platform/control_impl.h"
#include "platform/form.h"
#include "platform/picture_box.h"
#include "platform/qt_internal.h"
#include "platform/surface_impl.h"

namespace platform {

namespace {

// The widget of a picture box: its border and the backing image inside it.
class Picture_Widget : public QWidget {
public:
    PictureBox* box = nullptr;
    Drawing_Surface::Surface_Impl* surface = nullptr;
    int border = 2;

    // The paint covers every pixel of the widget (the image inside, two lines of border
    // around it), so nothing under it is painted first: neither the window's background nor
    // a frame's is filled in behind a canvas each time a part of it is shown anew.
    Picture_Widget() { setAttribute(Qt::WA_OpaquePaintEvent); }

    // Asks for a repaint of the drawn area (pixels of the image). The areas drawn until the
    // event loop comes round are united into a few requests, kept apart where they lie apart (a
    // step that changed two places far from each other shows those alone): a request per
    // primitive would make the widget's dirty region, and with it every further drawing call,
    // grow with the number of primitives (an XOR preview of thousands of segments per mouse
    // move).
    void Drawn(const QRect& area) {
        const bool first = !repaint_pending_;
        Add_Apart(pending_areas_, area.translated(border, border));
        repaint_pending_ = true;
        if (!first) return;
        QMetaObject::invokeMethod(
            this,
            [this] {
                for (const QRect& pending : pending_areas_) update(pending);
                pending_areas_.clear();
                repaint_pending_ = false;
            },
            Qt::QueuedConnection);
    }

private:
    std::vector<QRect> pending_areas_;
    bool repaint_pending_ = false;

protected:
    void paintEvent(QPaintEvent* event) override {
        if (!box) return;
        if (!surface->auto_redraw) {
            surface->in_paint = true;
            box->Paint();
            surface->in_paint = false;
        }
        QPainter p(this);
        surface->Show(p, QPoint(border, border), event->region());
        if (border > 0) {
            QRect r = rect();
            p.setPen(QColor(0x80, 0x80, 0x80));
            p.drawLine(r.topLeft(), r.topRight());
            p.drawLine(r.topLeft(), r.bottomLeft());
            p.setPen(QColor(0x40, 0x40, 0x40));
            p.drawLine(r.left() + 1, r.top() + 1, r.right() - 1, r.top() + 1);
            p.drawLine(r.left() + 1, r.top() + 1, r.left() + 1, r.bottom() - 1);
            p.setPen(QColor(0xFF, 0xFF, 0xFF));
            p.drawLine(r.bottomLeft(), r.bottomRight());
            p.drawLine(r.topRight(), r.bottomRight());
            p.setPen(QColor(0xD4, 0xD0, 0xC8));
            p.drawLine(r.left() + 1, r.bottom() - 1, r.right() - 1, r.bottom() - 1);
            p.drawLine(r.right() - 1, r.top() + 1, r.right() - 1, r.bottom() - 1);
        }
    }
    void resizeEvent(QResizeEvent*) override {
        if (box) box->Area_Resized();
    }
};

Picture_Widget* Widget_Of(const PictureBox* box) { return static_cast<Picture_Widget*>(box->Widget()); }

}  // namespace

PictureBox::PictureBox(Container* container) : Control(container, new Picture_Widget) {
    auto* w = Widget_Of(this);
    w->surface = &surface();
    w->box = this;
    impl().click_from_mouse = true;
    w->setFocusPolicy(Qt::ClickFocus);
    surface().back_color = vbButtonFace;
    surface().fore_color = vbButtonText;
    surface().changed = [w](const QRect& area) { w->Drawn(area); };
    Area_Resized();
}

PictureBox::~PictureBox() {
    if (auto* w = Widget_Of(this)) w->box = nullptr;
}

void PictureBox::Area_Resized(bool keep_unit) {
    auto* w = Widget_Of(this);
    if (!w || !w->box) return;
    int width = std::max(0, w->width() - 2 * w->border), height = std::max(0, w->height() - 2 * w->border);
    bool same = width == surface().Width_Px() && height == surface().Height_Px() && !surface().image.isNull();
    Surface_Resized(width, height, keep_unit);
    if (same) return;
    if (ScaleMode() == vbUser) Relayout_Children();
    Resize();
}

void PictureBox::Scale_Changed() { Relayout_Children(); }

bool PictureBox::Area_Width_Given() const { return impl().width_given; }
bool PictureBox::Area_Height_Given() const { return impl().height_given; }

long PictureBox::BackColor() const { return Surface_BackColor(); }
void PictureBox::BackColor(long value) { Surface_BackColor(value); }
long PictureBox::ForeColor() const { return Surface_ForeColor(); }
void PictureBox::ForeColor(long value) { Surface_ForeColor(value); }

int PictureBox::BorderStyle() const { return Widget_Of(this)->border > 0 ? 1 : 0; }
void PictureBox::BorderStyle(int value) {
    auto* w = Widget_Of(this);
    w->border = value != 0 ? 2 : 0;
    // The box keeps its size: the scale set on it still spans the inside, border or not.
    Area_Resized(false);
    w->update();
}

bool PictureBox::AutoSize() const { return auto_size_; }
void PictureBox::AutoSize(bool value) {
    auto_size_ = value;
    Fit_Picture();
}

void PictureBox::Picture(const platform::Picture& value) {
    Drawing_Surface::Picture(value);
    Fit_Picture();
}

void PictureBox::Fit_Picture() {
    platform::Picture pic = Drawing_Surface::Picture();
    if (!auto_size_ || pic.Empty()) return;
    Container& c = Container_Of();
    int b = 2 * Widget_Of(this)->border;
    double unit_w = c.Child_Width_To_Pixels(1.0), unit_h = c.Child_Height_To_Pixels(1.0);
    if (unit_w == 0 || unit_h == 0) return;
    Width(static_cast<float>((pic.Width_Pixels() + b) / std::fabs(unit_w)));
    Height(static_cast<float>((pic.Height_Pixels() + b) / std::fabs(unit_h)));
}

QWidget* PictureBox::Child_Host() { return Widget(); }
Form& PictureBox::Owner_Form() { return Parent(); }

double PictureBox::Child_X_To_Pixels(double x) const { return Widget_Of(this)->border + X_To_Pixels(x); }
double PictureBox::Child_Y_To_Pixels(double y) const { return Widget_Of(this)->border + Y_To_Pixels(y); }
double PictureBox::Child_Width_To_Pixels(double w) const { return X_To_Pixels(w) - X_To_Pixels(0); }
double PictureBox::Child_Height_To_Pixels(double h) const { return Y_To_Pixels(h) - Y_To_Pixels(0); }

float PictureBox::Pixel_To_Event_X(double px) const {
    return static_cast<float>(Pixels_To_X(px - Widget_Of(this)->border));
}
float PictureBox::Pixel_To_Event_Y(double py) const {
    return static_cast<float>(Pixels_To_Y(py - Widget_Of(this)->border));
}

double PictureBox::Event_X_To_Pixel(float x) const { return Widget_Of(this)->border + X_To_Pixels(x); }
double PictureBox::Event_Y_To_Pixel(float y) const { return Widget_Of(this)->border + Y_To_Pixels(y); }

void PictureBox::Surface_Font(std::string& name, float& size, bool& bold, bool& italic, bool& underline) const {
    name = FontName();
    size = FontSize();
    bold = FontBold();
    italic = FontItalic();
    underline = FontUnderline();
}

}  // namespace platform
