// SPDX-License-Identifier: MIT
#include "warm_up.h"

#include "forms.h"
#include "window_model.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>

namespace gusset {

namespace {

// Bands of a window painted in one piece each: a few labels and widgets, or a share of a picture.
constexpr int BandHeight = 64;

// A calculator window that nobody sees, painted a band at a time into an image of one band:
// everything its first opening would do but the showing.
struct Rehearsal {
    QPointer<Window> window;
    QImage band;
};

class WarmUp : public QObject {
public:
    explicit WarmUp(QWidget* window)
        : window_(window) {
        qApp->installEventFilter(this);
        timer_.setInterval(0);
        connect(&timer_, &QTimer::timeout, this, &WarmUp::step);
    }

    bool pending() const { return window_ && (!planned_ || !pieces_.empty()); }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Paint && object->isWidgetType() &&
            static_cast<QWidget*>(object)->window() == window_) {
            qApp->removeEventFilter(this);
            // Queued: runs once the paint pass that this event opens, flush included, is over.
            QTimer::singleShot(0, this, [this] { start(); });
        }
        return QObject::eventFilter(object, event);
    }

private:
    void start() {
        if (!window_)
            return;
        planned_ = true;
        const qreal ratio = window_->devicePixelRatioF();
        planIcon();
        const auto* shown = qobject_cast<const Window*>(window_.data());
        for (const ConnectionKind kind : ConnectionKinds) {
            const WindowDescription& description = calculatorWindow(kind);
            if (!shown || &shown->description() != &description)
                planWindow(description, ratio);
        }
        // A zero timer fires once per pass of the event loop, after the input of that pass.
        timer_.start();
    }

    void step() {
        // The program is ending, or the window that started it is gone.
        if (!window_)
            pieces_.clear();
        if (pieces_.empty()) {
            timer_.stop();
            return;
        }
        const std::function<void()> piece = std::move(pieces_.front());
        pieces_.pop_front();
        piece();
    }

    // Every size the build compiled in, "gusset-48.png", one file a piece. The files are read
    // as PNG: an icon file read by its contents would have every image plugin loaded to look.
    void planIcon() {
        if (!QGuiApplication::windowIcon().isNull())
            return;
        auto icon = std::make_shared<QIcon>();
        const QDir icons(QStringLiteral(":/icons"));
        for (const QString& name : icons.entryList(QDir::Files)) {
            if (name.startsWith(QLatin1String("gusset-")) && name.endsWith(QLatin1String(".png")))
                pieces_.push_back(
                    [icon, file = icons.filePath(name)] { icon->addPixmap(QPixmap(file, "PNG")); });
        }
        // The X11 platform hands every size to the window manager at once.
        pieces_.push_back([icon] {
            if (!icon->isNull() && QGuiApplication::windowIcon().isNull())
                QGuiApplication::setWindowIcon(*icon);
        });
    }

    // The window is made, painted band by band, and destroyed. Between the pieces it is a hidden
    // top-level window like any not yet shown, and whoever destroys every window may take it.
    void planWindow(const WindowDescription& description, qreal ratio) {
        auto rehearsal = std::make_shared<Rehearsal>();
        const QSize size = twipsToPixels(0, 0, description.width, description.height).size();
        pieces_.push_back([rehearsal, &description, size, ratio] {
            rehearsal->window = loadWindow(description);
            // The window's own backing store takes opaque pixels of this format.
            rehearsal->band = QImage(QSize(size.width(), BandHeight) * ratio, QImage::Format_RGB32);
            rehearsal->band.setDevicePixelRatio(ratio);
        });
        for (int top = 0; top < size.height(); top += BandHeight) {
            pieces_.push_back([rehearsal, band = QRect(0, top, size.width(), BandHeight)] {
                if (rehearsal->window)
                    rehearsal->window->render(&rehearsal->band, QPoint(), QRegion(band));
            });
        }
        pieces_.push_back([rehearsal] {
            delete rehearsal->window.data();
            rehearsal->band = QImage();
        });
    }

    QPointer<QWidget> window_;
    QTimer timer_;
    std::deque<std::function<void()>> pieces_;
    bool planned_ = false;
};

// Freed with the application, before Qt's own statics go.
WarmUp* warmUp = nullptr;

void freeWarmUp() {
    delete warmUp;
    warmUp = nullptr;
}

} // namespace

void warmUpAfterFirstFrame(QWidget* window) {
    static bool armed = false;
    if (armed || !window)
        return;
    armed = true;
    warmUp = new WarmUp(window);
    qAddPostRoutine(freeWarmUp);
}

bool warmingUp() {
    return warmUp && warmUp->pending();
}

} // namespace gusset
