// SPDX-License-Identifier: MIT
// The yardstick: a Qt Widgets program with one empty window of the launcher's size.
#include "first_paint.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    gusset::bench::FirstPaint firstPaint([](QWidget*) { return true; },
                                         [](QWidget*, std::int64_t at) {
                                             gusset::bench::reportAndExit(at);
                                         });
    QWidget window;
    window.setFixedSize(896, 637);
    window.show();
    return app.exec();
}
