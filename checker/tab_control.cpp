/*
 * Pairs a QTabBar with a list of equally sized pages, where tab i belongs to pages_[i]. A change
 * of the current tab, by click or by Set_Current_Tab, reaches Show_Page through the currentChanged
 * signal, which shows one page and hides the others. Resizing refits the bar and the pages, and
 * the frame is painted by the control itself.
 */
#include "checker/tab_control.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

namespace halvex {

Tab_Control::Tab_Control(QWidget* parent) : QWidget(parent), tab_bar_(new QTabBar(this)) {
    // paintEvent draws the frame, so the bar must not draw a base line of its own.
    tab_bar_->setDrawBase(false);
    tab_bar_->setExpanding(false);
    connect(tab_bar_, &QTabBar::currentChanged, this, &Tab_Control::Show_Page);
}

QWidget* Tab_Control::Add_Tab(const QString& caption) {
    auto* page = new QWidget(this);
    page->setGeometry(rect());
    pages_.push_back(page);
    // The first addTab emits currentChanged at once, so the page must already be in pages_.
    tab_bar_->addTab(caption);
    // The tab row stays above the pages, which cover the whole control.
    tab_bar_->raise();
    // Later tabs leave the current index unchanged and send no signal; this call hides their new
    // page.
    Show_Page(tab_bar_->currentIndex());
    return page;
}

int Tab_Control::Tab_Count() const {
    return static_cast<int>(pages_.size());
}

QString Tab_Control::Tab_Caption(int index) const {
    return tab_bar_->tabText(index);
}

QWidget* Tab_Control::Page(int index) const {
    // at() throws for an index out of range, negative ones included.
    return pages_.at(static_cast<std::size_t>(index));
}

int Tab_Control::Current_Tab() const {
    return tab_bar_->currentIndex();
}

void Tab_Control::Set_Current_Tab(int index) {
    tab_bar_->setCurrentIndex(index);
}

void Tab_Control::Show_Page(int index) {
    for (std::size_t i = 0; i < pages_.size(); ++i)
        pages_[i]->setVisible(static_cast<int>(i) == index);
}

void Tab_Control::resizeEvent(QResizeEvent* event) {
    tab_bar_->setGeometry(0, 0, width(), tab_bar_->sizeHint().height());
    for (QWidget* page : pages_)
        page->setGeometry(rect());
    QWidget::resizeEvent(event);
}

void Tab_Control::paintEvent(QPaintEvent* event) {
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    const int overlap = style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, nullptr, this);
    // The frame starts `overlap` pixels above the bar's lower edge, so the tabs join it.
    frame.rect = rect().adjusted(0, tab_bar_->sizeHint().height() - overlap, 0, 0);
    frame.shape = QTabBar::RoundedNorth;
    frame.tabBarSize = tab_bar_->sizeHint();
    frame.tabBarRect = tab_bar_->geometry();
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &painter, this);
}

}  // namespace halvex
