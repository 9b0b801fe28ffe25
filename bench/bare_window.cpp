// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of bench/startup.sh: an empty main window of the same size and caption.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Ploverly"));
    window.resize(220, 283);
    window.show();
    return QApplication::exec();
}
