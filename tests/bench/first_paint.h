// SPDX-License-Identifier: MIT
// Notices the first frame painted for a window and reports the moment on CLOCK_MONOTONIC, so
// that a parent that read the same clock before starting the process can subtract.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <unistd.h>

namespace gusset::bench {

inline std::int64_t monotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Peak resident memory of this process so far, in kB.
inline long peakResidentKilobytes() {
    long peak = -1;
    if (FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, status))
            if (std::sscanf(line, "VmHWM: %ld kB", &peak) == 1)
                break;
        std::fclose(status);
    }
    return peak;
}

// Calls `painted` once the first paint of a widget in a watched top-level window has been
// handled in full: the whole frame, flushed to the screen, lies behind the call.
class FirstPaint : public QObject {
public:
    using Watch = std::function<bool(QWidget* window)>;
    using Painted = std::function<void(QWidget* window, std::int64_t nanoseconds)>;

    FirstPaint(Watch watch, Painted painted)
        : watch_(std::move(watch))
        , painted_(std::move(painted)) {
        qApp->installEventFilter(this);
    }
    ~FirstPaint() override { qApp->removeEventFilter(this); }

    // Watches for the next window's first frame.
    void rearm() { pending_ = false; }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Paint && !pending_ && object->isWidgetType()) {
            QWidget* window = static_cast<QWidget*>(object)->window();
            // A hidden window painted into an image (the program rehearses its windows so) puts
            // no frame on the screen.
            if (window->isVisible() && watch_(window)) {
                pending_ = true;
                // Queued: runs when the paint pass that this event opens, flush included, is over.
                QTimer::singleShot(0, window,
                                   [this, window] { painted_(window, monotonicNanoseconds()); });
            }
        }
        return QObject::eventFilter(object, event);
    }

private:
    Watch watch_;
    Painted painted_;
    bool pending_ = false;
};

// Prints the peak memory and the platform, and leaves at once: tearing the program down is not
// part of any figure.
[[noreturn]] inline void reportAndExit() {
    std::printf("hwm_kb=%ld\nqt=%s\nplatform=%s\n", peakResidentKilobytes(), qVersion(),
                qPrintable(QGuiApplication::platformName()));
    std::fflush(stdout);
    // GUSSET_BENCH_SMAPS=file keeps the memory map behind the peak for attribution by mapping.
    if (const char* where = std::getenv("GUSSET_BENCH_SMAPS")) {
        if (FILE* in = std::fopen("/proc/self/smaps", "r")) {
            if (FILE* out = std::fopen(where, "w")) {
                char buffer[4096];
                for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, in)) > 0;)
                    std::fwrite(buffer, 1, n, out);
                std::fclose(out);
            }
            std::fclose(in);
        }
    }
    _exit(0);
}

} // namespace gusset::bench
