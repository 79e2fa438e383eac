#include <algorithm>
#include <cmath>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QStringList>
#include <QTextLayout>
#include <QTimer>
#include <QRadioButton>
#include <QSignalBlocker>

#include "platform/control_impl.h"
#include "platform/controls.h"
#include "platform/line.h"
#include "platform/form.h"
#include "platform/idle_work.h"
#include "platform/qt_internal.h"
#include "platform/screen.h"
#include "platform/text_edit.h"

namespace platform {

namespace {

// Colours of a control through its palette: background roles take BackColor, text roles
// ForeColor.
void Apply_Palette(QWidget* w, long back, long fore, bool fill) {
    if (!w) return;
    QPalette pal = w->palette();
    QColor b = qt::To_QColor(back), f = qt::To_QColor(fore);
    pal.setColor(QPalette::Window, b);
    pal.setColor(QPalette::Base, b);
    pal.setColor(QPalette::Button, b);
    pal.setColor(QPalette::WindowText, f);
    pal.setColor(QPalette::Text, f);
    pal.setColor(QPalette::ButtonText, f);
    w->setPalette(pal);
    w->setAutoFillBackground(fill);
}

// A control that fills its whole area with BackColor and writes in ForeColor, now and whenever
// either changes.
void Fill_With_Colours(Control& control, Control::Impl& impl) {
    impl.apply_colors = [&control, &impl] { Apply_Palette(control.Widget(), impl.back_color, impl.fore_color, true); };
    impl.apply_colors();
}

// A check box or option button: its area and caption take BackColor and ForeColor, but its
// indicator (the box or circle and its mark) keeps the system's window colours, as the original
// draws it, so that it shows its state on any back colour.
void Fill_Around_Indicator(Control& control, Control::Impl& impl) {
    impl.apply_colors = [&control, &impl] {
        QWidget* w = control.Widget();
        Apply_Palette(w, impl.back_color, impl.fore_color, true);
        QPalette pal = w->palette();
        pal.setColor(QPalette::Base, qt::To_QColor(vbWindowBackground));
        pal.setColor(QPalette::Text, qt::To_QColor(vbWindowText));
        w->setPalette(pal);
    };
    impl.apply_colors();
}

Qt::Alignment To_Alignment(int alignment) {
    switch (alignment) {
        case 1: return Qt::AlignRight | Qt::AlignTop;
        case 2: return Qt::AlignHCenter | Qt::AlignTop;
        default: return Qt::AlignLeft | Qt::AlignTop;
    }
}

// Check boxes and option buttons answer a click anywhere in their area, as the system's do,
// not only on the box and the caption's letters: the blank right of a short caption is theirs.
class Check_Widget : public QCheckBox {
protected:
    // A click toggles between unchecked and checked; grayed is set only by code.
    void nextCheckState() override {
        setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos) || QCheckBox::hitButton(pos); }
};

class Option_Widget : public QRadioButton {
protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos) || QRadioButton::hitButton(pos); }
};

// A button whose caption, like the system's buttons, breaks into lines when it is wider than
// the button: at the last blank that fits (the blank is dropped), else between characters.
// The caption itself is kept as it was given.
class Caption_Button : public QPushButton {
public:
    void Set_Caption(const QString& caption) {
        caption_ = caption;
        Layout_Caption();
    }
    const QString& Full_Caption() const { return caption_; }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QPushButton::resizeEvent(event);
        Layout_Caption();
    }
    void changeEvent(QEvent* event) override {
        QPushButton::changeEvent(event);
        if (event->type() == QEvent::FontChange) Layout_Caption();
    }

private:
    void Layout_Caption() {
        const QFontMetrics metrics = fontMetrics();
        const int room = width() - 8;
        if (room <= 0 || metrics.horizontalAdvance(caption_) <= room) {
            setText(caption_);
            return;
        }
        QStringList lines;
        QString rest = caption_;
        while (!rest.isEmpty()) {
            int fit = 1;
            while (fit < rest.size() && metrics.horizontalAdvance(rest.left(fit + 1)) <= room) ++fit;
            if (fit == rest.size()) {
                lines << rest;
                break;
            }
            int blank = 0;
            for (int k = fit; k > 1 && blank == 0; --k)
                if (rest[k] == u' ' || rest[k] == QChar(0x3000)) blank = k;
            lines << rest.left(blank ? blank : fit);
            rest = rest.mid(blank ? blank + 1 : fit);
        }
        setText(lines.join(u'\n'));
    }
    QString caption_;
};

class Image_Widget : public QWidget {
public:
    Picture picture;
    bool stretch = false;
    int border = 0;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (!picture.Empty()) {
            const QImage& img = picture.data()->image;
            if (stretch)
                p.drawImage(rect(), img);
            else
                p.drawImage(0, 0, img);
        }
        if (border) {
            p.setPen(Qt::black);
            p.drawRect(rect().adjusted(0, 0, -1, -1));
        }
    }
};

}  // namespace

// ---- Label ----

Label::Label(Container* container) : Control(container, new QLabel) {
    auto* w = static_cast<QLabel*>(Widget());
    w->setAlignment(To_Alignment(0));
    impl().click_from_mouse = true;
    impl().back_color = vbButtonFace;
    impl().fore_color = vbButtonText;
    impl().apply_colors = [this] {
        Apply_Palette(Widget(), impl().back_color, impl().fore_color, back_style_opaque_);
    };
    impl().apply_colors();
}

std::string Label::Caption() const { return qt::S(static_cast<QLabel*>(Widget())->text()); }
void Label::Caption(std::string_view value) {
    auto* w = static_cast<QLabel*>(Widget());
    w->setText(qt::Q(value));
    if (auto_size_) {
        w->adjustSize();
        Container& c = Container_Of();
        double unit_w = c.Child_Width_To_Pixels(1.0), unit_h = c.Child_Height_To_Pixels(1.0);
        if (unit_w != 0 && unit_h != 0) {
            Width(static_cast<float>(w->width() / std::abs(unit_w)));
            Height(static_cast<float>(w->height() / std::abs(unit_h)));
        }
    }
}
int Label::Alignment() const { return alignment_; }
void Label::Alignment(int value) {
    alignment_ = value;
    static_cast<QLabel*>(Widget())->setAlignment(To_Alignment(value));
}
bool Label::AutoSize() const { return auto_size_; }
void Label::AutoSize(bool value) {
    auto_size_ = value;
    if (value) Caption(Caption());
}
bool Label::WordWrap() const { return static_cast<QLabel*>(Widget())->wordWrap(); }
void Label::WordWrap(bool value) { static_cast<QLabel*>(Widget())->setWordWrap(value); }
int Label::BackStyle() const { return back_style_opaque_ ? 1 : 0; }
void Label::BackStyle(int value) {
    back_style_opaque_ = value != 0;
    impl().apply_colors();
}
int Label::BorderStyle() const { return static_cast<QLabel*>(Widget())->frameShape() == QFrame::NoFrame ? 0 : 1; }
void Label::BorderStyle(int value) {
    auto* w = static_cast<QLabel*>(Widget());
    w->setFrameShape(value ? QFrame::Panel : QFrame::NoFrame);
    w->setFrameShadow(QFrame::Sunken);
}

// ---- TextBox ----

void Text_Edit::Set(const QString& text) {
    pending_ = text;
    if (!guide_) {
        Settle();
        return;
    }
    if (posted_) return;
    posted_ = true;
    // Once the handler is done; dropped with the line edit.
    QMetaObject::invokeMethod(
        this,
        [this] {
            posted_ = false;
            Settle();
        },
        Qt::QueuedConnection);
}

void Text_Edit::Settle() {
    if (!pending_) return;
    const QString text = std::move(*pending_);
    pending_.reset();
    QSignalBlocker quiet(this);
    if (QLineEdit::text() != text) {
        for (const char32_t c : text.toUcs4())
            if (!known_.contains(c)) {
                known_.insert(c);
                ++firsts_;
            }
        setText(text);
    }
    setCursorPosition(0);
}

void Text_Edit::Make_Glyphs(const QString& text) {
    for (const char32_t c : text.toUcs4()) known_.insert(c);
    QTextLayout layout(text, font());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QRectF box = layout.boundingRect();
    if (box.isEmpty()) return;
    // Qt draws text on an image with an alpha channel in glyphs of one coverage a pixel, as
    // it draws a widget's text in the usual grey smoothing: the glyphs the box uses.
    QImage image(static_cast<int>(std::ceil(box.width())), static_cast<int>(std::ceil(box.height())),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    // A glyph is made for each quarter of a pixel its place may start at: the text the box
    // comes to show may have other figures before a glyph than these.
    for (const double start : {0.0, 0.25, 0.5, 0.75}) layout.draw(&p, QPointF(start, 0));
}

bool Text_Edit::event(QEvent* e) {
    if (pending_) Settle();
    return QLineEdit::event(e);
}

namespace {
// The line edit of a text box, its text laid out: what every reader of the box but its text sees.
Text_Edit* Edit(const Control* c) {
    auto* e = static_cast<Text_Edit*>(c->Widget());
    e->Settle();
    return e;
}
Text_Edit* Unsettled_Edit(const Control* c) { return static_cast<Text_Edit*>(c->Widget()); }
}  // namespace

TextBox::TextBox(Container* container) : Control(container, new Text_Edit) {
    QLineEdit* e = Edit(this);
    e->setMaxLength(32767);
    impl().click_keeps_mouse = true;
    impl().back_color = vbWindowBackground;
    impl().fore_color = vbWindowText;
    Fill_With_Colours(*this, impl());
    impl().insert_character = [e](int key_ascii) {
        if (key_ascii == 8)
            e->backspace();
        else if (key_ascii >= 32 || key_ascii < 0)
            e->insert(QString::fromUcs4(reinterpret_cast<const char32_t*>(&key_ascii), 1));
    };
    QObject::connect(e, &QLineEdit::textChanged, e, [this] { Change(); });
}

std::string TextBox::Text() const { return qt::S(Unsettled_Edit(this)->Current()); }
// A text the program sets is read from its first character: the caret goes to the start before
// Change runs (where a handler may move it), as a box too narrow for the text shows the caret's end.
void TextBox::Text(std::string_view value) {
    Text_Edit* e = Unsettled_Edit(this);
    QString q = qt::Q(value);
    if (e->Current() == q) return;
    e->Set(q);
    Change();
}
void TextBox::Prepare_Text(std::string_view value) {
    prepared_ = value;
    Text_Edit* e = Unsettled_Edit(this);
    QTimer::singleShot(0, e, [e, text = qt::Q(value)] { e->Make_Glyphs(text); });
}
void TextBox::Prepare_Text_When_Idle(std::string_view value) {
    Idle_Work_Add([e = QPointer<Text_Edit>(Unsettled_Edit(this)), text = qt::Q(value)] {
        if (e) e->Make_Glyphs(text);
    });
}
int TextBox::Glyph_Firsts() const { return Unsettled_Edit(this)->Glyph_Firsts(); }
int TextBox::SelStart() const {
    QLineEdit* e = Edit(this);
    return e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
}
void TextBox::SelStart(int value) {
    QLineEdit* e = Edit(this);
    e->deselect();
    e->setCursorPosition(std::clamp(value, 0, static_cast<int>(e->text().size())));
}
int TextBox::SelLength() const { return static_cast<int>(Edit(this)->selectedText().size()); }
void TextBox::SelLength(int value) {
    QLineEdit* e = Edit(this);
    int start = SelStart();
    int length = std::clamp(value, 0, static_cast<int>(e->text().size()) - start);
    if (length == 0) {
        e->deselect();
        e->setCursorPosition(start);
    } else {
        e->setSelection(start, length);
    }
}
std::string TextBox::SelText() const { return qt::S(Edit(this)->selectedText()); }
void TextBox::SelText(std::string_view value) {
    QLineEdit* e = Edit(this);
    bool read_only = e->isReadOnly();
    e->setReadOnly(false);
    e->insert(qt::Q(value));
    e->setReadOnly(read_only);
}
bool TextBox::Locked() const { return Edit(this)->isReadOnly(); }
void TextBox::Locked(bool value) { Edit(this)->setReadOnly(value); }
int TextBox::MaxLength() const { return max_length_; }
void TextBox::MaxLength(int value) {
    max_length_ = std::max(value, 0);
    Edit(this)->setMaxLength(max_length_ == 0 ? 32767 : max_length_);
}
bool TextBox::MultiLine() const { return multi_line_; }
void TextBox::MultiLine(bool value) { multi_line_ = value; }
int TextBox::Alignment() const { return alignment_; }
void TextBox::Alignment(int value) {
    alignment_ = value;
    Edit(this)->setAlignment(value == 1 ? Qt::AlignRight : value == 2 ? Qt::AlignHCenter : Qt::AlignLeft);
}
int TextBox::BorderStyle() const { return Edit(this)->hasFrame() ? 1 : 0; }
void TextBox::BorderStyle(int value) { Edit(this)->setFrame(value != 0); }
void TextBox::Guidance() {
    Text_Edit* e = Edit(this);
    e->setFocusPolicy(Qt::NoFocus);
    e->Guide();
}

// ---- CommandButton ----

CommandButton::CommandButton(Container* container) : Control(container, new Caption_Button) {
    auto* b = static_cast<QPushButton*>(Widget());
    b->setAutoDefault(false);
    impl().click_before_mouse_up = true;
    QObject::connect(b, &QPushButton::clicked, b, [this] { Click(); });
}
std::string CommandButton::Caption() const { return qt::S(static_cast<Caption_Button*>(Widget())->Full_Caption()); }
void CommandButton::Caption(std::string_view value) { static_cast<Caption_Button*>(Widget())->Set_Caption(qt::Q(value)); }
void CommandButton::Picture(const platform::Picture& value) {
    auto* b = static_cast<QPushButton*>(Widget());
    if (value.Empty()) {
        b->setIcon(QIcon());
        return;
    }
    QPixmap pm = QPixmap::fromImage(value.data()->image);
    b->setIcon(QIcon(pm));
    b->setIconSize(pm.size());
}
void CommandButton::Value(bool value) {
    if (value) Click();
}
bool CommandButton::Default() const { return static_cast<QPushButton*>(Widget())->isDefault(); }
void CommandButton::Default(bool value) { static_cast<QPushButton*>(Widget())->setDefault(value); }
bool CommandButton::Cancel() const { return cancel_; }
void CommandButton::Cancel(bool value) { cancel_ = value; }

// ---- CheckBox ----

// Check boxes and option buttons fill their area with BackColor, as labels with an opaque back
// style do (fabric options, for one, are told apart by their colours).
CheckBox::CheckBox(Container* container) : Control(container, new Check_Widget) {
    impl().click_before_mouse_up = true;
    Fill_Around_Indicator(*this, impl());
    auto* b = static_cast<QCheckBox*>(Widget());
    QObject::connect(b, &QCheckBox::clicked, b, [this, b] {
        value_ = b->checkState() == Qt::Checked ? 1 : 0;
        Click();
    });
}
std::string CheckBox::Caption() const { return qt::S(static_cast<QCheckBox*>(Widget())->text()); }
void CheckBox::Caption(std::string_view value) { static_cast<QCheckBox*>(Widget())->setText(qt::Q(value)); }
int CheckBox::Value() const { return value_; }
void CheckBox::Value(int value) {
    value = std::clamp(value, 0, 2);
    if (value == value_) return;
    value_ = value;
    auto* b = static_cast<QCheckBox*>(Widget());
    {
        QSignalBlocker block(b);
        b->setCheckState(value == 1 ? Qt::Checked : value == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
    }
    Click();
}

// ---- OptionButton ----

OptionButton::OptionButton(Container* container) : Control(container, new Option_Widget) {
    impl().click_before_mouse_up = true;
    Fill_Around_Indicator(*this, impl());
    auto* b = static_cast<QRadioButton*>(Widget());
    QObject::connect(b, &QRadioButton::toggled, b, [this](bool on) {
        if (on) Click();
    });
}
std::string OptionButton::Caption() const { return qt::S(static_cast<QRadioButton*>(Widget())->text()); }
void OptionButton::Caption(std::string_view value) { static_cast<QRadioButton*>(Widget())->setText(qt::Q(value)); }
bool OptionButton::Value() const { return static_cast<QRadioButton*>(Widget())->isChecked(); }
void OptionButton::Value(bool value) {
    auto* b = static_cast<QRadioButton*>(Widget());
    if (value) {
        b->setChecked(true);
    } else {
        b->setAutoExclusive(false);
        b->setChecked(false);
        b->setAutoExclusive(true);
    }
}

// ---- Frame ----

Frame::Frame(Container* container) : Control(container, new QGroupBox) {
    impl().click_from_mouse = true;
    Fill_With_Colours(*this, impl());
}
std::string Frame::Caption() const { return caption_; }
void Frame::Caption(std::string_view value) {
    caption_ = value;
    if (border_style_ != 0) static_cast<QGroupBox*>(Widget())->setTitle(qt::Q(value));
}
int Frame::BorderStyle() const { return border_style_; }
void Frame::BorderStyle(int value) {
    border_style_ = value;
    auto* g = static_cast<QGroupBox*>(Widget());
    g->setTitle(value ? qt::Q(caption_) : QString());
    g->setFlat(value == 0);
    g->setStyleSheet(value ? QString() : QStringLiteral("QGroupBox { border: none; margin: 0; padding: 0; }"));
}
QWidget* Frame::Child_Host() { return Widget(); }
Form& Frame::Owner_Form() { return Parent(); }
double Frame::Child_X_To_Pixels(double x) const { return x / Screen::TwipsPerPixelX(); }
double Frame::Child_Y_To_Pixels(double y) const { return y / Screen::TwipsPerPixelY(); }
double Frame::Child_Width_To_Pixels(double w) const { return w / Screen::TwipsPerPixelX(); }
double Frame::Child_Height_To_Pixels(double h) const { return h / Screen::TwipsPerPixelY(); }

// ---- Image ----

Image::Image(Container* container) : Control(container, new Image_Widget) { impl().click_from_mouse = true; }
platform::Picture Image::Picture() const { return static_cast<Image_Widget*>(Widget())->picture; }
void Image::Picture(const platform::Picture& value) {
    auto* w = static_cast<Image_Widget*>(Widget());
    w->picture = value;
    if (!w->stretch && !value.Empty()) {
        // An image that does not stretch takes its picture's size.
        Container& c = Container_Of();
        double unit_w = c.Child_Width_To_Pixels(1.0), unit_h = c.Child_Height_To_Pixels(1.0);
        int b = w->border ? 2 : 0;
        if (unit_w != 0 && unit_h != 0) {
            Width(static_cast<float>((value.Width_Pixels() + b) / std::abs(unit_w)));
            Height(static_cast<float>((value.Height_Pixels() + b) / std::abs(unit_h)));
        }
    }
    w->update();
}
bool Image::Stretch() const { return static_cast<Image_Widget*>(Widget())->stretch; }
void Image::Stretch(bool value) {
    static_cast<Image_Widget*>(Widget())->stretch = value;
    Widget()->update();
}
int Image::BorderStyle() const { return static_cast<Image_Widget*>(Widget())->border; }
void Image::BorderStyle(int value) {
    static_cast<Image_Widget*>(Widget())->border = value ? 1 : 0;
    Widget()->update();
}

// ---- Line ----

namespace {

// Paints the line across its box: from the corner of the first end to the opposite one.
class Line_Widget : public QWidget {
public:
    Line_Widget() { setAttribute(Qt::WA_TransparentForMouseEvents); }
    long color = 0;
    int pen = 1;
    bool rising = false;  // the ends lie bottom left and top right

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(QPen(qt::To_QColor(color), pen, Qt::SolidLine, Qt::FlatCap));
        const double half = pen / 2.0;
        const double left = half, right = width() - half, top = half, bottom = height() - half;
        if (rising)
            p.drawLine(QPointF(left, bottom), QPointF(right, top));
        else
            p.drawLine(QPointF(left, top), QPointF(right, bottom));
    }
};

}  // namespace

Line::Line(Container* container) : Control(container, new Line_Widget) {}
void Line::X1(float value) { Ends(value, y1_, x2_, y2_); }
void Line::Y1(float value) { Ends(x1_, value, x2_, y2_); }
void Line::X2(float value) { Ends(x1_, y1_, value, y2_); }
void Line::Y2(float value) { Ends(x1_, y1_, x2_, value); }
void Line::Ends(float x1, float y1, float x2, float y2) {
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    Place();
}
long Line::BorderColor() const { return static_cast<Line_Widget*>(Widget())->color; }
void Line::BorderColor(long value) {
    static_cast<Line_Widget*>(Widget())->color = value;
    Widget()->update();
}
int Line::BorderWidth() const { return static_cast<Line_Widget*>(Widget())->pen; }
void Line::BorderWidth(int value) {
    static_cast<Line_Widget*>(Widget())->pen = std::max(1, value);
    Place();
}
void Line::Place() {
    // The box spans both ends and is at least the pen wide each way, so that a level or
    // upright line has room to show.
    auto* w = static_cast<Line_Widget*>(Widget());
    Container& c = Container_Of();
    const double unit_w = std::abs(c.Child_Width_To_Pixels(1.0)), unit_h = std::abs(c.Child_Height_To_Pixels(1.0));
    const float pen_w = unit_w > 0 ? static_cast<float>(w->pen / unit_w) : 0;
    const float pen_h = unit_h > 0 ? static_cast<float>(w->pen / unit_h) : 0;
    const float left = std::min(x1_, x2_), top = std::min(y1_, y2_);
    w->rising = (x1_ < x2_) != (y1_ < y2_) && x1_ != x2_ && y1_ != y2_;
    Move(left - pen_w / 2, top - pen_h / 2, std::abs(x2_ - x1_) + pen_w, std::abs(y2_ - y1_) + pen_h);
    w->update();
}

}  // namespace platform
