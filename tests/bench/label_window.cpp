// SPDX-License-Identifier: MIT
// The second yardstick: the bare window with one label that shows the launcher's title in its
// face and size, where the launcher shows it: what Qt itself costs for the first Persian text.
// Qt finds the face's stand-in through the program's substitutions, on every installed font.
#include "forms.h"
#include "properties.h"
#include "window_model.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <algorithm>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    using namespace gusset;
    const auto& controls = Form_main.controls;
    const auto title = std::find_if(controls.begin(), controls.end(), [](const auto& c) {
        return controlName(c) == QLatin1String("Label1(5)");
    });
    if (title == controls.end() || !title->font)
        return 1;
    installFontSubstitutions();
    QFont font(toQString(title->font->face));
    font.setPixelSize(pointsToPixels(title->font->points));
    font.setBold(title->font->bold);

    QWidget window;
    window.setFixedSize(twipsToPixels(0, 0, Form_main.width, Form_main.height).size());
    auto* label = new QLabel(toQString(title->caption), &window);
    label->setFont(font);
    label->setGeometry(controlRect(*title));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    window.show();
    return app.exec();
}
