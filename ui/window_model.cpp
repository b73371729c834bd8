// SPDX-License-Identifier: MIT
// The life of a window: made from its description, shown centred (modally or not), closed, and
// the end of the program.
#include "window_model.h"

#include "controls.h"
#include "drawing.h"
#include "properties.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFile>
#include <QIcon>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace gusset {

namespace {

void setApplicationIcon() {
    if (!QGuiApplication::windowIcon().isNull())
        return;
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 128, 256}) {
        const QString path = QStringLiteral(":/icons/gusset-%1.png").arg(size);
        if (QFile::exists(path))
            icon.addFile(path, QSize(size, size));
    }
    if (!icon.isNull())
        QGuiApplication::setWindowIcon(icon);
}

void initialiseOnce() {
    static bool done = false;
    if (done)
        return;
    done = true;
    installFontSubstitutions();
    setApplicationIcon();
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.gusset.Gusset"));
    // The program ends through endProgram only, never because a calculator window was the last
    // one counted as a main window.
    QGuiApplication::setQuitOnLastWindowClosed(false);
}

bool programEnding = false;

// The outline that follows the pointer while an image is dragged; it stands in front of every
// child widget and lets the mouse through.
class DragOutline : public QWidget {
public:
    explicit DragOutline(QWidget* window)
        : QWidget(window) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(window->rect());
        hide();
    }
    void showAt(const QRectF& rect) {
        outline_ = rect;
        raise();
        show();
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QRectF r = outline_.adjusted(1, 1, -1, -1);
        painter.setPen(QPen(Qt::black, 2.0));
        painter.drawRect(r);
        QPen dashes(Qt::white, 2.0, Qt::DashLine);
        dashes.setDashPattern({2.0, 2.0});
        painter.setPen(dashes);
        painter.drawRect(r);
    }

private:
    QRectF outline_;
};

} // namespace

// Paints the window's drawing and lets an image with drag mode 1 be dragged as an outline; all
// child widgets stand in front of it.
class Canvas : public QWidget {
public:
    explicit Canvas(Window& window)
        : QWidget(&window)
        , window_(window)
        , drawing_(window.description(), window.font()) {
        setGeometry(window.rect());
        setAttribute(Qt::WA_OpaquePaintEvent);
        outline_ = new DragOutline(&window);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        // A button's or field's repaint asks for its own rectangle only.
        QPainter painter(this);
        drawing_.paint(painter, window_.palette(), event->region());
    }

    void mousePressEvent(QMouseEvent* event) override {
        dragged_ = nullptr;
        if (event->button() != Qt::LeftButton)
            return;
        const QPoint pos = event->position().toPoint();
        // The frontmost label or image under the pointer takes the press.
        const ControlDescription* pressed = drawing_.pressableAt(pos);
        if (pressed && pressed->kind == ControlKind::Image && pressed->dragMode == 1) {
            dragged_ = pressed;
            pressPos_ = pos;
        }
    }

    void mouseMoveEvent(QMouseEvent* event) override {
        if (!dragged_)
            return;
        const QPoint offset = event->position().toPoint() - pressPos_;
        if (!outline_->isVisible() && offset.manhattanLength() < QApplication::startDragDistance())
            return;
        if (!outline_->isVisible())
            setCursor(Qt::ForbiddenCursor);
        outline_->showAt(QRectF(controlRect(*dragged_)).translated(offset));
    }

    void mouseReleaseEvent(QMouseEvent*) override {
        if (dragged_ && outline_->isVisible()) {
            outline_->hide();
            unsetCursor();
        }
        dragged_ = nullptr;
    }

private:
    Window& window_;
    Drawing drawing_;
    DragOutline* outline_ = nullptr;
    const ControlDescription* dragged_ = nullptr;
    QPoint pressPos_;
};

namespace {

Qt::WindowFlags windowFlagsOf(const WindowDescription& d) {
    Qt::WindowFlags flags = d.showInTaskbar ? Qt::Window : Qt::Tool;
    if (d.borderStyle == 0)
        return flags | Qt::FramelessWindowHint;
    return flags | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
           Qt::WindowCloseButtonHint;
}

QWidget* firstFocusWidget(const Window& window) {
    const ControlDescription* first = nullptr;
    for (const ControlDescription& c : window.description().controls) {
        if (takesFocus(c.kind) && (!first || c.tabIndex < first->tabIndex))
            first = &c;
    }
    return first ? window.control(controlName(*first)) : nullptr;
}

void centre(Window* window) {
    QScreen* screen = nullptr;
    if (QWidget* active = QApplication::activeWindow())
        screen = active->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame(QPoint(), window->frameGeometry().size());
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

} // namespace

Window::Window(const WindowDescription& description, QWidget* parent)
    : QWidget(parent, windowFlagsOf(description))
    , description_(description) {
    initialiseOnce();
    setObjectName(toQString(description.name));
    setWindowTitle(toQString(description.caption));
    setAttribute(Qt::WA_DeleteOnClose);
    // Persian is ordered by the bidi algorithm inside left-to-right controls, whatever the locale.
    setLayoutDirection(Qt::LeftToRight);
    setFont(makeFont(description.font));
    setFixedSize(twipsToPixels(0, 0, description.width, description.height).size());

    canvas_ = new Canvas(*this);
    canvas_->lower();
    // Created back to front: a later sibling stands in front of an earlier one.
    const auto& controls = description.controls;
    for (auto it = controls.rbegin(); it != controls.rend(); ++it)
        createWidget(*it, *this);

    std::vector<const ControlDescription*> order;
    for (const ControlDescription& c : controls) {
        if (takesFocus(c.kind))
            order.push_back(&c);
    }
    std::stable_sort(order.begin(), order.end(),
                     [](auto* a, auto* b) { return a->tabIndex < b->tabIndex; });
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(control(controlName(*order[i - 1])), control(controlName(*order[i])));
    if (QWidget* first = firstFocusWidget(*this))
        first->setFocus(Qt::OtherFocusReason);
}

Window::~Window() = default;

QWidget* Window::control(QStringView name) const {
    return findChild<QWidget*>(name.toString(), Qt::FindDirectChildrenOnly);
}

QLineEdit* Window::textBox(QStringView name) const {
    return qobject_cast<QLineEdit*>(control(name));
}

ListBox* Window::listBox(QStringView name) const {
    return qobject_cast<ListBox*>(control(name));
}

QAbstractButton* Window::button(QStringView name) const {
    return qobject_cast<QAbstractButton*>(control(name));
}

bool Window::event(QEvent* event) {
    if (event->type() == QEvent::UpdateRequest && windowDeferringRepaint == this) {
        // What was marked stays marked and is painted with whatever the click changes.
        QCoreApplication::postEvent(this, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
        return true;
    }
    return QWidget::event(event);
}

void Window::closeEvent(QCloseEvent* event) {
    // A window without a title bar is the program's main window: closing it ends the program.
    if (description_.borderStyle == 0 && !programEnding) {
        event->ignore();
        endProgram();
        return;
    }
    QWidget::closeEvent(event);
}

Window* loadWindow(const WindowDescription& description, QWidget* parent) {
    auto* window = new Window(description, parent);
    if (description.load)
        description.load(*window);
    return window;
}

void showWindow(Window* window) {
    centre(window);
    window->show();
    // Again now that the frame is known, where the platform knows it this early.
    centre(window);
    window->activateWindow();
    if (QWidget* first = firstFocusWidget(*window))
        first->setFocus(Qt::ActiveWindowFocusReason);
}

void showModal(Window* window) {
    const QPointer<QWidget> opener = QApplication::focusWidget();
    window->setWindowModality(Qt::ApplicationModal);
    if (QWidget* active = QApplication::activeWindow(); active && active != window) {
        window->winId();
        if (QWindow* handle = window->windowHandle())
            handle->setTransientParent(active->windowHandle());
    }
    QEventLoop loop;
    QObject::connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
    showWindow(window);
    loop.exec(QEventLoop::DialogExec);
    if (opener && !programEnding) {
        if (QApplication::activeWindow() != opener->window())
            opener->activateWindow();
        opener->setFocus(Qt::OtherFocusReason);
    }
}

void endProgram() {
    programEnding = true;
    // Hidden at once; deleting them here would pull the clicked button from under its own click.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<Window*>(widget)) {
            window->hide();
            window->deleteLater();
        }
    }
    // Leaves every nested event loop too: showModal returns, then exec() with 0.
    QCoreApplication::exit(0);
}

QImage renderWindow(Window& window) {
    if (!window.isVisible()) {
        // A window never shown has not yet laid out its lists and their scroll bars.
        for (ListBox* list : window.findChildren<ListBox*>())
            list->doItemsLayout();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
    return window.grab().toImage();
}

} // namespace gusset