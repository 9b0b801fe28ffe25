// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of bench/startup.sh: a bare main window with the same caption that shows a menu
// bar and one text label, about as large as the trainer opens: a window that draws text
// loads the same fonts, and one of the same size needs as much memory to be drawn.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Ploverly"));
    window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("E&xit"));
    window.setCentralWidget(new QLabel(QStringLiteral("A chess-puzzle trainer")));
    // The trainer's board takes six tenths of the screen's height, its panel half as much
    // again beside it.
    const QRect available = window.screen()->availableGeometry();
    const int side = available.height() * 6 / 10;
    window.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter,
                                           QSize(side * 3 / 2, side), available));
    window.show();
    return QApplication::exec();
}
