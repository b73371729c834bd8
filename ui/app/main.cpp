// SPDX-License-Identifier: MIT
#include "command_line.h"
#ifndef _WIN32
#include "display_check.h"
#endif
#include "program_windows.h"
#include "single_instance.h"
#include "startup.h"
#include "version.h"

#include <QApplication>

#include <cstdio>
#include <optional>
#include <string>

int main(int argc, char* argv[]) {
    if (!gusset::opensWindows(argc))
        return gusset::runCommandLine(argc, argv);
#ifdef _WIN32
    // A Windows program always has its desktop to open on: there is no display to look for.
    // FreeType draws the fonts the program carries as on Linux, each face as it is; Windows' own
    // engine would embolden a bold face once more.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "windows:fontengine=freetype");
    QApplication app(argc, argv);
#else
    gusset::DisplayCheck display;
    if (const std::optional<std::string>& problem = display.problem()) {
        std::fprintf(stderr,
                     "%s: cannot open the windows: %s; the subcommands need no display, "
                     "see '%s --help'\n",
                     gusset::ProgramName.data(), problem->c_str(), gusset::ProgramName.data());
        return gusset::ExitBadValue;
    }
    QApplication app(argc, argv);
    display.release();
#endif
    if (const std::optional<int> status = gusset::raiseRunningInstance())
        return *status;
    gusset::setUpWindowedApplication();
    gusset::showWindow(gusset::loadWindow(gusset::Form_main));
    return app.exec();
}
