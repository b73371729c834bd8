// SPDX-License-Identifier: MIT
#include "modal.h"

#include "window_model.h"

#include <QAbstractButton>
#include <QAbstractNativeEventFilter>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>

#include <optional>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <xcb/xproto.h>
#endif

namespace gusset {

namespace {

// A control of a window as assistive technology sees it: Qt's own interfaces know nothing of
// modal windows, and would act on a control that neither the mouse nor the keys can reach.
// While a modal window blocks the window, the control is not enabled and offers no action; the
// screen still shows it as it was.
class BlockableAccessible : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        if (blocked())
            state.disabled = true;
        return state;
    }

    QStringList actionNames() const override {
        return takesInput() ? QAccessibleWidget::actionNames() : QStringList();
    }

    void doAction(const QString& action) override {
        if (takesInput())
            QAccessibleWidget::doAction(action);
    }

protected:
    bool blocked() const { return modalWindowOver(*widget()) != nullptr; }
    bool takesInput() const { return widget()->isEnabled() && !blocked(); }
};

class CommandButtonAccessible : public BlockableAccessible {
public:
    explicit CommandButtonAccessible(QAbstractButton* button)
        : BlockableAccessible(button, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override {
        QString text = BlockableAccessible::text(t);
        if (t == QAccessible::Name && text.isEmpty())
            text = button()->text();
        return text;
    }

    QAccessible::State state() const override {
        QAccessible::State state = BlockableAccessible::state();
        state.pressed = button()->isDown();
        return state;
    }

    QStringList actionNames() const override {
        if (!takesInput())
            return {};
        return QStringList{pressAction()} + BlockableAccessible::actionNames();
    }

    void doAction(const QString& action) override {
        if (takesInput() && action == pressAction())
            button()->animateClick();
        else
            BlockableAccessible::doAction(action);
    }

private:
    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
};

// The command buttons and the picture boxes of the windows; text boxes and lists keep Qt's own
// interfaces, since they take no input from assistive technology that changes anything outside
// their own window.
QAccessibleInterface* accessibleControl(const QString& className, QObject* object) {
    if (!object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (widget->isWindow() || !qobject_cast<Window*>(widget->window()))
        return nullptr;
    if (className == QLatin1String("QPushButton"))
        return new CommandButtonAccessible(static_cast<QAbstractButton*>(widget));
    if (className == QLatin1String("QFrame") && widget->parentWidget() == widget->window())
        return new BlockableAccessible(widget, QAccessible::Border);
    return nullptr;
}

// Qt drops the clicks on a window under a modal window, and passes its activation on to the
// modal window; neither brings back a modal window that was minimised, so both are caught here,
// before Qt sees them, in the events of X11 and the messages of Windows. Elsewhere (Wayland) the
// platform plugin passes neither.
class BlockedWindowWatch : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (const std::optional<WId> target = clickedOrActivated(type, message)) {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (top->internalWinId() != *target)
                    continue;
                if (QWidget* modal = modalWindowOver(*top))
                    QMetaObject::invokeMethod(modal, &bringToFront, Qt::QueuedConnection);
                break;
            }
        }
        return false;
    }

private:
    // The window that a click or the user's activation went to.
    static std::optional<WId> clickedOrActivated(const QByteArray& type, void* message) {
#ifdef Q_OS_WIN
        if (type != "windows_generic_MSG")
            return std::nullopt;
        const auto* msg = static_cast<const MSG*>(message);
        switch (msg->message) {
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
        case WM_NCLBUTTONDOWN:
            return WId(msg->hwnd);
        case WM_ACTIVATE:
            // Activated by the mouse or the keys (Alt+Tab, the taskbar), not deactivated.
            if (LOWORD(msg->wParam) != WA_INACTIVE)
                return WId(msg->hwnd);
            return std::nullopt;
        default:
            return std::nullopt;
        }
#else
        if (type != "xcb_generic_event_t")
            return std::nullopt;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        switch (event->response_type & ~0x80) {
        case XCB_BUTTON_PRESS:
            return WId(reinterpret_cast<const xcb_button_press_event_t*>(event)->event);
        case XCB_FOCUS_IN: {
            const auto* focus = reinterpret_cast<const xcb_focus_in_event_t*>(event);
            // Neither the pointer standing over the window nor a keyboard grab coming or going
            // activates it.
            if (focus->detail == XCB_NOTIFY_DETAIL_POINTER || focus->mode == XCB_NOTIFY_MODE_GRAB ||
                focus->mode == XCB_NOTIFY_MODE_UNGRAB)
                return std::nullopt;
            return WId(focus->event);
        }
        default:
            return std::nullopt;
        }
#endif
    }
};

} // namespace

void installModalGuards() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    // Asked before Qt's own interfaces, being installed after them.
    QAccessible::installFactory(accessibleControl);
    static BlockedWindowWatch watch;
    QCoreApplication::instance()->installNativeEventFilter(&watch);
}

void announceBlockingChanged() {
    if (!QAccessible::isActive())
        return;
    QAccessible::State changed;
    changed.disabled = true;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!qobject_cast<Window*>(top) || !top->isVisible() ||
            top == QApplication::activeModalWidget())
            continue;
        for (QWidget* control : top->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (control->focusPolicy() == Qt::NoFocus)
                continue;
            QAccessibleStateChangeEvent event(control, changed);
            QAccessible::updateAccessibility(&event);
        }
    }
}

} // namespace gusset
