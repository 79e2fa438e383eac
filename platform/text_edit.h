// Private to the platform layer: the line edit behind a text box.
#pragma once

#include <QLineEdit>
#include <QSet>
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
    // Lays `text` out and draws it off the screen in the line edit's font, the line edit left as
    // it is: the glyphs it needs are made.
    void Make_Glyphs(const QString& text);
    // The characters a text laid out to be shown held for the first time: neither made ahead by
    // Make_Glyphs nor shown before (their glyphs made by the step that showed them).
    int Glyph_Firsts() const { return firsts_; }

protected:
    bool event(QEvent* e) override;

private:
    bool guide_ = false;
    std::optional<QString> pending_;
    bool posted_ = false;
    QSet<char32_t> known_;   // the characters laid out in this line edit's font so far
    int firsts_ = 0;
};

}  // namespace platform
