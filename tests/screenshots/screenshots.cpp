// SPDX-License-Identifier: MIT
// Renders each window to a PNG file: the launcher as it opens, each calculator window after one
// run with the first section of its list.
//   gusset_screenshots OUTPUT_FOLDER
#include "calculator_driver.h"
#include "forms.h"

#include <QApplication>
#include <QDir>
#include <QImage>

#include <cstdio>

using namespace gusset;

namespace {

struct Screenshot {
    const char* file;
    const WindowDescription& window;
    bool run; // pick the first section, keep the angle at 30 and press the run button
};

const Screenshot Screenshots[] = {
    {"launcher", Form_main, false},
    {"column_face", Form_BADBAND, true},
    {"beam_column", Form_BADBAND2, true},
    {"middle", Form_BADBAND3, true},
};

// Fills the window as a user would; false where the window lacks the controls for it.
bool runOnce(Window& window) {
    ListBox* list = window.listBox(u"List1");
    QAbstractButton* run = window.button(u"command1");
    if (!run)
        run = window.button(u"Command2");
    if (!list || !run || list->count() == 0)
        return false;
    if (QLineEdit* angle = window.textBox(u"Text1"))
        testing::typeInto(angle, QStringLiteral("30"));
    testing::clickEntry(list, 0);
    testing::press(run);
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }

    int status = 0;
    for (const Screenshot& shot : Screenshots) {
        Window* window = loadWindow(shot.window);
        showWindow(window);
        if (!QTest::qWaitForWindowExposed(window) || window->size().isEmpty() ||
            (shot.run && !runOnce(*window))) {
            std::printf("skipped %s: the window is not complete yet\n", shot.file);
            delete window;
            continue;
        }
        const QString path = folder.filePath(QString::fromLatin1(shot.file) + ".png");
        if (window->grab().toImage().save(path)) {
            std::printf("wrote %s\n", qPrintable(QDir::cleanPath(path)));
        } else {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            status = 1;
        }
        delete window;
    }
    return status;
}
