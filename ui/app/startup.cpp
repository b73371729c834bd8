// SPDX-License-Identifier: MIT
#include "startup.h"

#include "units.h"
#include "version.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace gusset {

void nameApplication() {
    QCoreApplication::setOrganizationName(toQString(ProgramName));
    QCoreApplication::setApplicationName(toQString(ProgramName));
    QCoreApplication::setApplicationVersion(toQString(ProgramVersion));
}

void translateQt() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QLocale(QLocale::Persian, QLocale::Iran), QStringLiteral("qtbase"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

void setUpWindowedApplication() {
    nameApplication();
    translateQt();
#ifdef Q_OS_WIN
    // Fusion, as on Linux: the text boxes, the lists and the buttons keep the sizes and the looks
    // the windows were laid out with, in the desktop's colours.
    QApplication::setStyle(QStringLiteral("Fusion"));
#endif
    QGuiApplication::setDesktopFileName(toQString(AppId));
    // Each size is read when a window first asks for it; the X11 platform asks for all at once.
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 128, 256}) {
        const QString path = QStringLiteral(":/icons/gusset-%1.png").arg(size);
        if (QFile::exists(path))
            icon.addFile(path, QSize(size, size));
    }
    if (!icon.isNull())
        QGuiApplication::setWindowIcon(icon);
}

} // namespace gusset
