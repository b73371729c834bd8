// SPDX-License-Identifier: MIT
#include "forms.h"
#include "single_instance.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (gusset::raiseRunningInstance())
        return 0;
    gusset::showWindow(gusset::loadWindow(gusset::Form_main));
    return app.exec();
}
