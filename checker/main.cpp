// Halvex: tells whether the files the pattern program needs at run time are installed.
#include "checker/hyouji.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Halvex"));
    QApplication::setApplicationVersion(QStringLiteral("340.00"));
    halvex::hyouji window;
    window.show();
    return QApplication::exec();
}
