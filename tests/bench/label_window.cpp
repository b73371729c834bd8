// SPDX-License-Identifier: MIT
// The second yardstick: the bare window with one label that shows the launcher's title in its
// face and size, where the launcher shows it: what Qt itself costs for the first Persian text.
// Qt finds the face's stand-in by its own substitution, on every installed font. Built from the
// data that bench_title_of_launcher takes from the program, and on Qt alone.
#include "launcher_title.h"

#include <QApplication>
#include <QLabel>
#include <QStringList>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    using namespace launcher_title;
    QStringList standIns;
    for (const char* const* standIn = StandIns; *standIn; ++standIn)
        standIns << QString::fromUtf8(*standIn);
    QFont::insertSubstitutions(QString::fromUtf8(Face), standIns);
    QFont font(QString::fromUtf8(Face));
    font.setPixelSize(PixelSize);
    font.setBold(Bold);

    QWidget window;
    window.setFixedSize(WindowWidth, WindowHeight);
    auto* label = new QLabel(QString::fromUtf8(Text), &window);
    label->setFont(font);
    label->setGeometry(Left, Top, Width, Height);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    window.show();
    return app.exec();
}
