// SPDX-License-Identifier: MIT
// Preloaded into a program (LD_PRELOAD) to time it as it is, from its own main(): the moment of
// the first window's first frame, the peak memory, and with GUSSET_BENCH_OPEN the opening of
// windows from buttons of that first window.
//
//   GUSSET_BENCH_OPEN=Command17,Command19,Command20  clicks each button of the first window in
//       turn, as soon as the window before has painted; each new window is closed once painted.
//   GUSSET_BENCH_IDLE_MS=300  after the first frame (and the openings), watches the event loop
//       for that long: how long it was kept from input at a stretch, and how long in all.
//
// Prints key=value lines and ends the process at once: tearing the program down is not part of
// any figure. On the way to the first frame it notes when the application object was made, when
// the first window was shown, and when its first paint began.
#include "first_paint.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

using gusset::bench::monotonicNanoseconds;

class Probe : public QObject {
public:
    Probe()
        : firstPaint_([this](QWidget* window) { return watches(window); },
                      [this](QWidget* window, std::int64_t at) { painted(window, at); }) {
        if (const char* open = std::getenv("GUSSET_BENCH_OPEN"))
            openers_ = QString::fromLocal8Bit(open).split(u',', Qt::SkipEmptyParts);
        if (const char* idle = std::getenv("GUSSET_BENCH_IDLE_MS"))
            idleMs_ = std::atoi(idle);
        // Made from within the application object's constructor, at its end.
        std::printf("application_ns=%lld\n", static_cast<long long>(monotonicNanoseconds()));
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (!object->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(object);
        if (event->type() == QEvent::Show && widget->isWindow() && !shown_) {
            shown_ = true;
            std::printf("shown_ns=%lld\n", static_cast<long long>(monotonicNanoseconds()));
        } else if (event->type() == QEvent::Paint && !paintBegun_ &&
                   widget->window()->isVisible()) {
            paintBegun_ = true;
            std::printf("paint_ns=%lld\n", static_cast<long long>(monotonicNanoseconds()));
        }
        if (shown_ && paintBegun_)
            qApp->removeEventFilter(this);
        return false;
    }

private:
    bool watches(QWidget* window) const { return !first_ || window != first_; }

    void painted(QWidget* window, std::int64_t at) {
        if (!first_) {
            first_ = window;
            firstPaint_.rearm();
            std::printf("first_paint_ns=%lld\n", static_cast<long long>(at));
            QTimer::singleShot(0, this, [this] { next(); });
            return;
        }
        std::printf("open_%s_ms=%.3f\n", qPrintable(openers_.at(opened_ - 1)),
                    double(at - clicked_) / 1e6);
        window->close();
    }

    // Opens the next window; the click returns once that window has been painted and closed.
    void next() {
        if (opened_ == openers_.size()) {
            watchIdle();
            return;
        }
        QAbstractButton* button =
            first_ ? first_->findChild<QAbstractButton*>(openers_.at(opened_)) : nullptr;
        if (!button) {
            std::fprintf(stderr, "no button %s\n", qPrintable(openers_.at(opened_)));
            std::fflush(stderr);
            _exit(1);
        }
        ++opened_;
        firstPaint_.rearm();
        clicked_ = monotonicNanoseconds();
        button->click();
        QTimer::singleShot(0, this, [this] { next(); });
    }

    // A zero timer runs once per pass of the event loop, after the input that the pass delivers:
    // the time between two of its runs is what the loop did in between.
    void watchIdle() {
        if (idleMs_ <= 0)
            report();
        idle_.start();
        last_ = idle_.nsecsElapsed();
        auto* ticks = new QTimer(this);
        ticks->setInterval(0);
        connect(ticks, &QTimer::timeout, this, [this] {
            const qint64 now = idle_.nsecsElapsed();
            const qint64 gap = now - last_;
            last_ = now;
            longestGap_ = std::max(longestGap_, gap);
            // Passes that did nothing take microseconds; the rest were busy.
            if (gap > 200'000)
                busy_ += gap;
            if (now >= qint64(idleMs_) * 1'000'000) {
                std::printf("idle_longest_ms=%.3f\nidle_busy_ms=%.3f\n", double(longestGap_) / 1e6,
                            double(busy_) / 1e6);
                report();
            }
        });
        ticks->start();
    }

    [[noreturn]] void report() { gusset::bench::reportAndExit(); }

    gusset::bench::FirstPaint firstPaint_;
    QPointer<QWidget> first_;
    QStringList openers_;
    qsizetype opened_ = 0;
    std::int64_t clicked_ = 0;
    int idleMs_ = 0;
    QElapsedTimer idle_;
    qint64 last_ = 0;
    qint64 longestGap_ = 0;
    qint64 busy_ = 0;
    bool shown_ = false;
    bool paintBegun_ = false;
};

// The program's children, such as the D-Bus launcher that Qt's accessibility may start, run
// without the probe and the Qt libraries it would load into them.
[[maybe_unused]] const bool unpreloaded = [] {
    ::unsetenv("LD_PRELOAD");
    return true;
}();

void installProbe() {
    // Programs that make no windows are left alone.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        new Probe;
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
