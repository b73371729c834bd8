// SPDX-License-Identifier: MIT
// Opens and closes every calculator window from the launcher many times, pressing its run button
// once each time: each opening must find the window freshly loaded, and resident memory must stay
// flat once the caches have warmed up.
#include "calculators.h"
#include "controls.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <cstdio>
#ifdef Q_OS_WIN
#include <windows.h>

#include <psapi.h>
#else
#include <unistd.h>
#endif

using namespace gusset;
using namespace gusset::testing;

namespace {

constexpr int Rounds = 1000;
constexpr int WarmUpRounds = 100;

long residentBytes() {
#ifdef Q_OS_WIN
    // The working set: the pages of the process that are in memory.
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    if (!::GetProcessMemoryInfo(::GetCurrentProcess(), &counters, sizeof counters))
        return -1;
    return long(counters.WorkingSetSize);
#else
    long pages = 0, resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = -1;
        std::fclose(statm);
    }
    return resident * sysconf(_SC_PAGESIZE);
#endif
}

} // namespace

class SoakTest : public QObject {
    Q_OBJECT

private slots:
    void openCloseAndRun();
};

void SoakTest::openCloseAndRun() {
    QPointer<Window> launcher = loadWindow(Form_main);
    showWindow(launcher);
    QVERIFY(QTest::qWaitForWindowExposed(launcher));

    QStringList failures;
    long openings = 0;
    long residentAfterWarmUp = 0;
    for (int round = 0; round < Rounds; ++round) {
        if (round == WarmUpRounds)
            residentAfterWarmUp = residentBytes();
        for (const ConnectionKind kind : ConnectionKinds) {
            const QString name = nameOf(kind);
            QAbstractButton* opener = launcher->button(launcherButtonOf(kind));
            QVERIFY(opener);
            const auto section = BracingSection((round * 7 + int(kind)) % 18);
            bool seen = false;
            // Runs inside the modal loop of the window the click opens; it always closes the
            // window so that the click returns.
            QTimer::singleShot(0, launcher, [&, section] {
                Window* window = modalCalculator();
                if (!window) {
                    failures
                        << QStringLiteral("%1, round %2: no modal window").arg(name).arg(round);
                    return;
                }
                seen = true;
                const QString problem = loadedStateProblem(*window, kind);
                if (!problem.isEmpty())
                    failures
                        << QStringLiteral("%1, round %2: %3").arg(name).arg(round).arg(problem);
                if (ListBox* list = window->listBox(u"List1"))
                    list->setCurrentRow(section);
                if (QAbstractButton* run = window->button(runButtonOf(kind)))
                    QTest::mouseClick(run, Qt::LeftButton);
                const QStringList expected = expectedTexts(kind, section, AngleBand::UpTo30);
                const QStringList shown = texts(*window, resultFieldNames(kind));
                if (shown != expected)
                    failures << QStringLiteral("%1, round %2, section %3: shows %4, expected %5")
                                    .arg(name)
                                    .arg(round)
                                    .arg(section)
                                    .arg(shown.join('|'), expected.join('|'));
                window->close();
            });
            QTest::mouseClick(opener, Qt::LeftButton);
            if (!seen)
                failures << QStringLiteral("%1, round %2: the click opened no window")
                                .arg(name)
                                .arg(round);
            ++openings;
            // One failing round says enough; a thousand copies of it would bury the first.
            if (failures.size() > 20)
                QFAIL(qPrintable(failures.join('\n')));
        }
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const long residentAtEnd = residentBytes();
    const long growth = residentAtEnd - residentAfterWarmUp;
    std::printf("soak: %ld openings; resident memory after %d warm-up rounds %.1f MB, at the end "
                "%.1f MB, growth %+.1f kB\n",
                openings, WarmUpRounds, double(residentAfterWarmUp) / 1048576.0,
                double(residentAtEnd) / 1048576.0, double(growth) / 1024.0);

    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
    // Only the launcher is left: every calculator window was destroyed on closing.
    int windows = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        windows += qobject_cast<Window*>(widget) != nullptr;
    QCOMPARE(windows, 1);
#ifndef GUSSET_SANITIZE
    // Under the sanitizers freed memory waits in quarantine, so only the leak check speaks there.
    QVERIFY2(growth < 1024 * 1024, qPrintable(QStringLiteral("grew by %1 kB").arg(growth / 1024)));
#endif
    delete launcher;
}

QTEST_MAIN(SoakTest)
#include "soak_test.moc"
