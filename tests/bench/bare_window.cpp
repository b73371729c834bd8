// SPDX-License-Identifier: MIT
// The first yardstick: a Qt Widgets program with one empty window of the launcher's size, and
// nothing of the program. The preloaded probe times it as it times the program.
#include "launcher_title.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(launcher_title::WindowWidth, launcher_title::WindowHeight);
    window.show();
    return app.exec();
}
