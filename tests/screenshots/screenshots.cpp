// SPDX-License-Identifier: MIT
// Renders each window to a PNG file: the launcher as it opens, each calculator window after one
// run with the first section of its list, and the beam-column window once more on a desktop with
// a dark palette.
//   gusset_screenshots OUTPUT_FOLDER
#include "calculator_driver.h"
#include "forms.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPalette>

#include <cstdio>

using namespace gusset;

namespace {

struct Screenshot {
    const char* file;
    const WindowDescription& window;
    bool run;          // pick the first section, keep the angle at 30 and press the run button
    bool dark = false; // under a dark desktop palette
};

const Screenshot Screenshots[] = {
    {"launcher", Form_main, false},
    {"column_face", Form_BADBAND, true},
    {"beam_column", Form_BADBAND2, true},
    {"middle", Form_BADBAND3, true},
    {"beam_column_dark", Form_BADBAND2, true, true},
};

// Light text on dark grey, as qt6ct's dark colours give it to Fusion.
QPalette darkPalette() {
    QPalette dark(QColor(0x35, 0x35, 0x35), QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    return dark;
}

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

// A window shot on a dark desktop stands on a margin of the desktop's own window colour.
QImage framed(const QImage& window, bool dark) {
    if (!dark)
        return window;
    constexpr int Margin = 16;
    QImage image(window.size() + QSize(2 * Margin, 2 * Margin), QImage::Format_RGB32);
    image.fill(darkPalette().color(QPalette::Window));
    QPainter painter(&image);
    painter.drawImage(Margin, Margin, window);
    return image;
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
    const QPalette desktop = QApplication::palette();
    for (const Screenshot& shot : Screenshots) {
        QApplication::setPalette(shot.dark ? darkPalette() : desktop);
        Window* window = loadWindow(shot.window);
        showWindow(window);
        if (!QTest::qWaitForWindowExposed(window) || window->size().isEmpty() ||
            (shot.run && !runOnce(*window))) {
            std::printf("skipped %s: the window is not complete yet\n", shot.file);
            delete window;
            continue;
        }
        const QString path = folder.filePath(QString::fromLatin1(shot.file) + ".png");
        if (framed(window->grab().toImage(), shot.dark).save(path)) {
            std::printf("wrote %s\n", qPrintable(QDir::cleanPath(path)));
        } else {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            status = 1;
        }
        delete window;
    }
    return status;
}
