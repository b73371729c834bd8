// SPDX-License-Identifier: MIT
#include "forms.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    gusset::showWindow(gusset::loadWindow(gusset::Form_main));
    return app.exec();
}
