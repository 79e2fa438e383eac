// Halvex's about box: the program name, its version and an OK button that closes it.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace halvex {

class copy : public QDialog {
    Q_OBJECT

public:
    explicit copy(QWidget* parent = nullptr);

    void Command1_Click();

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* Command1 = nullptr;
};

}  // namespace halvex
