// SPDX-License-Identifier: MIT
#include "controls.h"

#include "drawing.h"
#include "properties.h"

#include <QFrame>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStylePainter>

#include <limits>

namespace gusset {

QWidget* windowDeferringRepaint = nullptr;

namespace {

bool isFusion(const QStyle* style) {
    return style->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
}

class CommandButton : public QPushButton {
public:
    CommandButton(const QString& text, QWidget* parent)
        : QPushButton(text, parent) {
        // Released comes after Qt's own repaint of the button and before the click's handler.
        connect(this, &QAbstractButton::released, this, [] { windowDeferringRepaint = nullptr; });
    }

protected:
    // Qt repaints a released button at once, before its click runs, and on X11 that repaint
    // first waits for the display to take the pressed frame. The handlers take a fraction of that
    // wait, so the released look goes into the frame that shows what the click wrote.
    void mouseReleaseEvent(QMouseEvent* event) override {
        windowDeferringRepaint = window();
        QPushButton::mouseReleaseEvent(event);
        windowDeferringRepaint = nullptr;
    }
    void keyReleaseEvent(QKeyEvent* event) override {
        windowDeferringRepaint = window();
        QPushButton::keyReleaseEvent(event);
        windowDeferringRepaint = nullptr;
    }

    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        option.text.clear();
        painter.drawControl(QStyle::CE_PushButton, option);
        const QRect contents =
            style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
        constexpr int Flags = Qt::AlignCenter | Qt::TextWordWrap;
        if (!isFusion_) {
            painter.setFont(caption_.wholeFont(font(), contents, contents, Flags, text()));
            painter.drawItemText(contents, Flags, palette(), isEnabled(), text(),
                                 QPalette::ButtonText);
            return;
        }
        // As the Fusion style draws an item's text, from the laid-out caption.
        if (text().isEmpty())
            return;
        painter.setPen(QPen(palette().brush(QPalette::ButtonText), painter.pen().widthF()));
        caption_.drawWhole(painter, contents, contents, Flags, text());
    }

    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::StyleChange)
            isFusion_ = isFusion(style());
        QPushButton::changeEvent(event);
    }

private:
    TextBlock caption_;
    bool isFusion_ = isFusion(style());
};

// A result field: its whole text shows from its first character. Where the described font
// draws it wider than the field, a smaller one does; the user may type into it as into any
// text box.
class ResultBox : public QLineEdit {
public:
    ResultBox(const QFont& font, QWidget* parent)
        : QLineEdit(parent)
        , font_(font) {
        setFont(font);
        connect(this, &QLineEdit::textChanged, this, [this] { fit(); });
        // setText puts the cursor at the end, and a text that does not fit scrolls to it. What
        // moves the cursor while the field has no focus is the program: the field shows its start.
        connect(this, &QLineEdit::cursorPositionChanged, this, [this] {
            if (!hasFocus() && cursorPosition() != 0)
                setCursorPosition(0);
        });
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QLineEdit::resizeEvent(event);
        forgetWidth();
        fit();
    }
    void changeEvent(QEvent* event) override {
        QLineEdit::changeEvent(event);
        if (event->type() == QEvent::StyleChange) {
            forgetWidth();
            fit();
        }
    }

private:
    // The width of the text line inside the field, as QLineEdit reckons it.
    int lineWidth() {
        if (lineWidth_ < 0) {
            QStyleOptionFrame option;
            initStyleOption(&option);
            const QRect contents =
                style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
            constexpr int HorizontalMargin = 2;
            lineWidth_ = contents.marginsRemoved(textMargins()).width() - 2 * HorizontalMargin;
        }
        return lineWidth_;
    }

    void forgetWidth() {
        lineWidth_ = -1;
        fonts_.clear();
    }

    void fit() {
        const QString shown = text();
        // A field shows the same few texts again and again; each is measured once.
        auto known = fonts_.constFind(shown);
        if (known == fonts_.cend()) {
            if (fonts_.size() >= 64)
                fonts_.clear();
            const int width = lineWidth();
            known = fonts_.insert(shown, shrunkToFit(font_, [&](const QFont& font) {
                                      return fitsTextLine(font, shown, width);
                                  }));
        }
        if (*known != shownFont_) {
            shownFont_ = *known;
            setFont(shownFont_);
        }
    }

    QFont font_;
    QFont shownFont_ = font_;
    int lineWidth_ = -1;
    QHash<QString, QFont> fonts_; // by text, at the present width
};

// A coloured box that takes the focus like a button and shows no sign of it.
class PictureBox : public QFrame {
public:
    using QFrame::QFrame;
};

} // namespace

QWidget* createWidget(const ControlDescription& c, Window& window) {
    const QPalette& scheme = window.palette();
    QWidget* widget = nullptr;
    switch (c.kind) {
    case ControlKind::TextBox: {
        const bool result = borderStyleOf(c) == 0;
        auto* edit = result ? new ResultBox(c.font ? makeFont(*c.font) : window.font(), &window)
                            : new QLineEdit(&window);
        edit->setMaxLength(std::numeric_limits<int>::max());
        edit->setFrame(borderStyleOf(c) != 0);
        edit->setAlignment(horizontalAlignment(c.alignment) | Qt::AlignVCenter);
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Base, resolveColour(backColorOf(c), scheme));
        palette.setColor(QPalette::Text, resolveColour(foreColorOf(c), scheme));
        edit->setPalette(palette);
        widget = edit;
        break;
    }
    case ControlKind::ListBox: {
        auto* list = new ListBox(&window);
        for (const std::string_view item : c.list)
            list->addItem(toQString(item));
        QPalette palette = list->palette();
        palette.setColor(QPalette::Base, resolveColour(backColorOf(c), scheme));
        palette.setColor(QPalette::Text, resolveColour(foreColorOf(c), scheme));
        list->setPalette(palette);
        widget = list;
        break;
    }
    case ControlKind::CommandButton: {
        auto* button = new CommandButton(toQString(c.caption), &window);
        // Enter and Space press the focused button; no button is a window's default.
        button->setAutoDefault(true);
        if (c.style == 1) {
            QPalette palette = button->palette();
            palette.setColor(QPalette::Button, resolveColour(backColorOf(c), scheme));
            button->setPalette(palette);
        }
        if (!c.toolTipText.empty()) {
            button->setToolTip(toQString(c.toolTipText));
            button->setAccessibleDescription(button->toolTip());
        }
        if (c.click) {
            QObject::connect(button, &QPushButton::clicked, &window,
                             [handler = c.click, &window] { handler(window); });
        }
        button->setAccessibleName(c.accessibleName.empty() ? button->text()
                                                           : toQString(c.accessibleName));
        widget = button;
        break;
    }
    case ControlKind::PictureBox: {
        auto* box = new PictureBox(&window);
        box->setFocusPolicy(Qt::StrongFocus);
        box->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
        QPalette palette = box->palette();
        palette.setColor(QPalette::Window, resolveColour(backColorOf(c), scheme));
        box->setPalette(palette);
        box->setAutoFillBackground(true);
        widget = box;
        break;
    }
    default:
        return nullptr;
    }
    widget->setObjectName(controlName(c));
    widget->setGeometry(controlRect(c));
    if (c.font)
        widget->setFont(makeFont(*c.font));
    if (c.kind != ControlKind::CommandButton && !c.accessibleName.empty())
        widget->setAccessibleName(toQString(c.accessibleName));
    return widget;
}

ListBox::ListBox(QWidget* parent)
    : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
}

int ListBox::listIndex() const {
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void ListBox::keyPressEvent(QKeyEvent* event) {
    // Qt makes the first entry current on focus without selecting it; the first arrow then picks
    // the first entry rather than the one after it.
    if (!selectionModel()->hasSelection() && count() > 0) {
        switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
            setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
            event->accept();
            return;
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            QListWidget::keyPressEvent(event);
            if (!selectionModel()->hasSelection() && currentRow() >= 0)
                setCurrentRow(currentRow(), QItemSelectionModel::ClearAndSelect);
            return;
        default:
            break;
        }
    }
    QListWidget::keyPressEvent(event);
}

QItemSelectionModel::SelectionFlags ListBox::selectionCommand(const QModelIndex& index,
                                                              const QEvent* event) const {
    // Once picked, an entry can only be replaced by another, never cleared (Ctrl+click, Ctrl+Space,
    // a click below the last entry).
    const auto flags = QListWidget::selectionCommand(index, event);
    if (!index.isValid() || (flags & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle)))
        return QItemSelectionModel::NoUpdate;
    return flags;
}

} // namespace gusset
