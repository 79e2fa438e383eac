// A tab control whose pages share the control's own frame: a control placed on a page at
// (x, y) lies at (x, y) from the control's top-left corner, tab row included, so the places of
// the window's layout apply unchanged. The tab row runs along the top; the current page's
// controls are shown, those of the other pages hidden.
#pragma once

#include <QWidget>

class QTabBar;

namespace halvex {

class Tab_Control : public QWidget {
    Q_OBJECT

public:
    explicit Tab_Control(QWidget* parent = nullptr);

    // Adds a tab and returns its page, a transparent widget covering the whole control.
    QWidget* Add_Tab(const QString& caption);

    int Tab_Count() const;
    QString Tab_Caption(int index) const;
    QWidget* Page(int index) const;
    int Current_Tab() const;
    void Set_Current_Tab(int index);
    QTabBar* Tab_Bar() const { return tab_bar_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Show_Page(int index);

    QTabBar* tab_bar_;
    std::vector<QWidget*> pages_;
};

}  // namespace halvex
