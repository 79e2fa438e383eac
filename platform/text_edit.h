// Private to the platform layer: the line edit behind a text box.
#pragma once

#include <QLineEdit>
#include <QString>
#include <optional>

namespace platform {

// The line edit of a text box. A guidance text (Guide) takes a text the program sets at once for
// everything that reads it, and lays it out (the costly part of a line edit's new text) when the
// handler that set it is done, or sooner when anything else asks the line edit: an event reaching
// it (its paint among them) or a read of its own through Settle. A step that writes a guidance
// text over two or three times, as a zoom does while it parks the running command and brings it
// back, then lays out only the text that shows.
class Text_Edit : public QLineEdit {
public:
    void Guide() { guide_ = true; }
    // The text the box holds: the one set last.
    QString Current() const { return pending_ ? *pending_ : text(); }
    // Sets the text, read from its first character.
    void Set(const QString& text);
    // Lays out a text set and not yet laid out.
    void Settle();

protected:
    bool event(QEvent* e) override;

private:
    bool guide_ = false;
    std::optional<QString> pending_;
    bool posted_ = false;
};

}  // namespace platform
