// The tabs of hyouji that hold texts: the explanation and the three runtime tabs, and the check
// that fills the runtime tabs' result labels.
#include "checker/hyouji.h"
#include "checker/layout.h"
#include "checker/tab_control.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

namespace halvex {

namespace {

// A one-line title wider than its place at the set size (the fonts standing in for the design
// font run wider) is drawn at the largest quarter-point size that fits.
void Fit_Title(QLabel* label) {
    QFont font = label->font();
    const int room = label->contentsRect().width();
    while (font.pointSizeF() > 6 && QFontMetrics(font).horizontalAdvance(label->text()) > room)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    label->setFont(font);
}

QLabel* Explanation_Label(QWidget* page, const char* name, const char* text, bool centred) {
    auto* label = new QLabel(QString::fromUtf8(text), page);
    label->setObjectName(QString::fromUtf8(name));
    label->setGeometry(To_Pixels(Place_Of(Explanation_Places, name)));
    QFont font(QStringLiteral("ＭＳ Ｐゴシック"));
    font.setPointSizeF(11.25);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::blue);
    label->setPalette(palette);
    if (centred) {
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        Fit_Title(label);
    } else {
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setWordWrap(true);
    }
    return label;
}

}  // namespace

void hyouji::Build_Explanation_Tab(QWidget* page) {
    Label46 = Explanation_Label(page, "Label46",
                                "Visual Basic 6.0(SP6)ランタイム インストール・テストプログラム", true);
    Label47 = Explanation_Label(page, "Label47", "95/98/Me/2000/XP/Vista/7 対応", true);

    // A light-yellow rule 3 pixels wide.
    Line1 = new QFrame(page);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setGeometry(To_Pixels(Place_Of(Explanation_Places, "Line1")));
    Line1->setAutoFillBackground(true);
    QPalette palette = Line1->palette();
    palette.setColor(QPalette::Window, QColor(255, 255, 128));
    Line1->setPalette(palette);

    Label44 = Explanation_Label(
        page, "Label44",
        "VB6.0ランタイムファイルが正常にインストールされている場合は、「ランタイム１」～「ランタイム３」"
        "タブのファイル名の右横に「サイズは○○バイトです。」というメッセージが表示されます。"
        "インストールされていない場合は、エラーメッセージが表示されます。",
        false);
    Label41 = Explanation_Label(
        page, "Label41",
        "正常にインストールされたことが確認できましたら、このソフト自体をアンインストールして構いません。"
        "アンインストールは、コントロールパネルで行って下さい。",
        false);
}

void hyouji::Build_Runtime_Tabs() {
    std::array<int, 3> rows_in_tab{};
    for (std::size_t i = 0; i < Checked_Files.size(); ++i) {
        const Checked_File& file = Checked_Files[i];
        QWidget* page = SSTab1->Page(First_Runtime_Tab + file.tab - 1);
        const int slot = rows_in_tab[static_cast<std::size_t>(file.tab - 1)]++;
        const QString number = QString::number(i + 1);

        auto* box = new QLineEdit(QString::fromUtf8(file.name), page);
        box->setObjectName(QStringLiteral("Text") + number);
        box->setGeometry(To_Pixels(Row_Box_Rect(slot)));
        box->setReadOnly(file.locked);
        // A name longer than the box shows its end, the file's own name.
        box->setCursorPosition(static_cast<int>(box->text().size()));
        Text.push_back(box);

        auto* result = new QLabel(page);
        result->setObjectName(QStringLiteral("Label") + number);
        result->setGeometry(To_Pixels(Row_Label_Rect(slot)));
        result->setFrameStyle(QFrame::Box | QFrame::Plain);
        result->setLineWidth(1);
        result->setAutoFillBackground(true);
        result->setBackgroundRole(QPalette::Base);
        Label.push_back(result);
    }
}

// Runs once, before the window is first shown: each row's file name is looked up in the
// library folders and the result goes to the row's label. Later edits of a box change nothing.
void hyouji::Form_Load() {
    for (std::size_t i = 0; i < Text.size(); ++i) {
        const std::string name = Text[i]->text().toStdString();
        Label[i]->setText(QString::fromStdString(Check_File(name, folders_)));
    }
}

}  // namespace halvex
