#include "checker/copy.h"

#include "checker/hyouji.h"
#include "checker/layout.h"

#include <QLabel>
#include <QPushButton>

namespace halvex {

namespace {

QLabel* Centred_Label(QWidget* parent, const char* name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromUtf8(name));
    label->setGeometry(To_Pixels(Place_Of(Copy_Places, name)));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

}  // namespace

copy::copy(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報"));
    // A fixed dialog border without minimize and maximize buttons. As a dialog owned by the
    // main window it gets no task bar entry of its own.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(To_Pixels(Copy_Width), To_Pixels(Copy_Height));

    Label1 = Centred_Label(this, "Label1", QStringLiteral("Halvex"));
    Label2 = Centred_Label(this, "Label2", QStringLiteral("Ver.3.40"));
    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(To_Pixels(Place_Of(Copy_Places, "Command1")));
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });

    Center_On_Screen(this);
}

void copy::Command1_Click() {
    accept();
}

}  // namespace halvex
