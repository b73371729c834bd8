// SPDX-License-Identifier: MIT
// The program as it starts, with a watch on the launcher's first frame. With --open-all it then
// opens and closes each calculator window from the launcher before it reports, so that the peak
// memory covers every window.
#include "first_paint.h"
#include "forms.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>

#include <cstring>

using namespace gusset;

int main(int argc, char* argv[]) {
    const bool openAll = argc > 1 && std::strcmp(argv[1], "--open-all") == 0;
    QApplication app(argc, argv);

    QPointer<Window> launcher;
    std::int64_t launcherPainted = 0;
    int nextCalculator = 0;
    static const char16_t* const Openers[] = {u"Command17", u"Command19", u"Command20"};

    gusset::bench::FirstPaint* watch = nullptr;
    std::function<void()> openNext = [&] {
        if (nextCalculator == 3)
            gusset::bench::reportAndExit(launcherPainted);
        watch->rearm();
        // The click returns once the window has been painted and closed.
        launcher->button(Openers[nextCalculator++])->click();
        QTimer::singleShot(0, launcher, openNext);
    };
    gusset::bench::FirstPaint firstPaint(
        [&](QWidget* window) { return launcherPainted == 0 ? window == launcher : window != launcher; },
        [&](QWidget* window, std::int64_t at) {
            if (window == launcher) {
                launcherPainted = at;
                if (!openAll)
                    gusset::bench::reportAndExit(at);
                QTimer::singleShot(0, launcher, openNext);
            } else {
                window->close();
            }
        });
    watch = &firstPaint;

    launcher = loadWindow(Form_main);
    showWindow(launcher);
    return app.exec();
}
