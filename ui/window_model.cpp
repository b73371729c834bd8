// SPDX-License-Identifier: MIT
#include "window_model.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFile>
#include <QFontDatabase>
#include <QFrame>
#include <QHash>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QSvgRenderer>
#include <QTextLayout>
#include <QTextOption>
#include <QWindow>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace gusset {

namespace {

// What holds where a description sets nothing, one row per ControlKind.
struct KindDefaults {
    Colour backColor;
    Colour foreColor;
    Colour borderColor;
    int borderStyle;
    int backStyle;
};

constexpr std::array<KindDefaults, 8> Defaults = {{
    // CommandButton: captions always in the button-text colour
    {ButtonFaceColour, ButtonTextColour, WindowTextColour, 0, 1},
    // TextBox: sunken border
    {WindowBackgroundColour, WindowTextColour, WindowTextColour, 1, 1},
    // ListBox
    {WindowBackgroundColour, WindowTextColour, WindowTextColour, 1, 1},
    // Label: opaque, no border
    {ButtonFaceColour, ButtonTextColour, WindowTextColour, 0, 1},
    // Image: no border
    {ButtonFaceColour, ButtonTextColour, WindowTextColour, 0, 0},
    // PictureBox
    {ButtonFaceColour, ButtonTextColour, WindowTextColour, 1, 1},
    // Line: solid
    {WindowBackgroundColour, WindowTextColour, WindowTextColour, Solid, 0},
    // Shape: transparent inside
    {WindowBackgroundColour, WindowTextColour, WindowTextColour, 0, 0},
}};

const KindDefaults& defaultsOf(ControlKind kind) {
    return Defaults[std::size_t(kind)];
}

Colour backColorOf(const ControlDescription& c) {
    return c.backColor.value_or(defaultsOf(c.kind).backColor);
}
Colour foreColorOf(const ControlDescription& c) {
    return c.foreColor.value_or(defaultsOf(c.kind).foreColor);
}
Colour borderColorOf(const ControlDescription& c) {
    return c.borderColor.value_or(defaultsOf(c.kind).borderColor);
}
int borderStyleOf(const ControlDescription& c) {
    return c.borderStyle.value_or(defaultsOf(c.kind).borderStyle);
}
int backStyleOf(const ControlDescription& c) {
    return c.backStyle.value_or(defaultsOf(c.kind).backStyle);
}

// The desktop scheme's colours by their index; a group other than Active only where the scheme
// colour names an inactive state.
struct SchemeColour {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

constexpr std::array<SchemeColour, 21> Scheme = {{
    {QPalette::Active, QPalette::Midlight},        // 0 scroll bar
    {QPalette::Active, QPalette::Dark},            // 1 desktop
    {QPalette::Active, QPalette::Highlight},       // 2 active title bar
    {QPalette::Inactive, QPalette::Mid},           // 3 inactive title bar
    {QPalette::Active, QPalette::Window},          // 4 menu
    {QPalette::Active, QPalette::Base},            // 5 window background
    {QPalette::Active, QPalette::Shadow},          // 6 window frame
    {QPalette::Active, QPalette::WindowText},      // 7 menu text
    {QPalette::Active, QPalette::Text},            // 8 window text
    {QPalette::Active, QPalette::HighlightedText}, // 9 active title text
    {QPalette::Active, QPalette::Mid},             // 10 active border
    {QPalette::Inactive, QPalette::Mid},           // 11 inactive border
    {QPalette::Active, QPalette::Dark},            // 12 application workspace
    {QPalette::Active, QPalette::Highlight},       // 13 highlight
    {QPalette::Active, QPalette::HighlightedText}, // 14 highlighted text
    {QPalette::Active, QPalette::Button},          // 15 button face
    {QPalette::Active, QPalette::Dark},            // 16 button shadow
    {QPalette::Disabled, QPalette::Text},          // 17 grey text
    {QPalette::Active, QPalette::ButtonText},      // 18 button text
    {QPalette::Inactive, QPalette::WindowText},    // 19 inactive title text
    {QPalette::Active, QPalette::Light},           // 20 3D highlight
}};

Qt::Alignment horizontalAlignment(Alignment alignment) {
    switch (alignment) {
    case Alignment::Right:
        return Qt::AlignRight;
    case Alignment::Centre:
        return Qt::AlignHCenter;
    case Alignment::Left:
        break;
    }
    return Qt::AlignLeft;
}

QRectF twipsToPixelsF(int left, int top, int width, int height) {
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

QRect controlRect(const ControlDescription& c) {
    return twipsToPixels(c.left, c.top, c.width, c.height);
}

bool takesFocus(ControlKind kind) {
    return kind == ControlKind::TextBox || kind == ControlKind::ListBox ||
           kind == ControlKind::CommandButton || kind == ControlKind::PictureBox;
}

bool isPainted(ControlKind kind) {
    return kind == ControlKind::Label || kind == ControlKind::Image || kind == ControlKind::Line ||
           kind == ControlKind::Shape;
}

// Mapped faces stay behind the real ones: Qt tries a family's substitutes only when the family
// itself is missing.
void installFontSubstitutions() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QFont::insertSubstitution(QStringLiteral("B Mehr"), QStringLiteral("Noto Naskh Arabic"));
    // Noto Sans first: the first installed substitute draws every character it has, and the
    // Latin letters and digits should come from Noto Sans, the Arabic script from Noto Sans Arabic.
    QFont::insertSubstitutions(QStringLiteral("@Arial Unicode MS"),
                               {QStringLiteral("Noto Sans"), QStringLiteral("Noto Sans Arabic")});
    QFont::insertSubstitutions(QStringLiteral("Arial"), {QStringLiteral("Liberation Sans"),
                                                         QStringLiteral("Noto Sans Arabic")});
    QFont::insertSubstitution(QStringLiteral("Arial Narrow"),
                              QStringLiteral("Liberation Sans Narrow"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans"));
}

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
    // The program ends through endProgram only, never because a calculator window was the last
    // one counted as a main window.
    QGuiApplication::setQuitOnLastWindowClosed(false);
}

bool programEnding = false;

// The window whose immediate repaint waits for the next pass of the event loop.
QWidget* windowDeferringRepaint = nullptr;

// Pictures by resource path, each read once. SVGs are kept parsed and rendered again only when a
// control asks for a new device size.
class Picture {
public:
    explicit Picture(const QString& path) {
        if (!QFile::exists(path))
            return;
        if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive) ||
            path.endsWith(QLatin1String(".svgz"), Qt::CaseInsensitive)) {
            auto svg = std::make_unique<QSvgRenderer>(path);
            if (svg->isValid()) {
                svg->setAspectRatioMode(Qt::IgnoreAspectRatio);
                natural_ = svg->defaultSize();
                svg_ = std::move(svg);
            }
        } else {
            image_ = QImage(path);
            if (!image_.isNull())
                natural_ = image_.deviceIndependentSize();
        }
    }

    bool isNull() const { return natural_.isEmpty(); }
    QSizeF naturalSize() const { return natural_; }

    void draw(QPainter& painter, const QRectF& target) {
        if (isNull() || target.isEmpty())
            return;
        if (!svg_) {
            painter.save();
            painter.setRenderHint(QPainter::SmoothPixmapTransform, target.size() != natural_);
            painter.drawImage(target, image_);
            painter.restore();
            return;
        }
        const qreal ratio = painter.device()->devicePixelRatioF();
        const QSize pixels = (target.size() * ratio).toSize();
        if (pixels.isEmpty())
            return;
        if (rendered_.size() != pixels) {
            rendered_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
            rendered_.fill(Qt::transparent);
            QPainter svgPainter(&rendered_);
            svgPainter.setRenderHint(QPainter::Antialiasing);
            svg_->render(&svgPainter, QRectF(QPointF(), QSizeF(pixels)));
            svgPainter.end();
            rendered_.setDevicePixelRatio(ratio);
        }
        painter.drawImage(target, rendered_);
    }

private:
    std::unique_ptr<QSvgRenderer> svg_;
    QImage image_;
    QImage rendered_;
    QSizeF natural_;
};

// Freed with the application, before Qt's own statics go.
QHash<QString, Picture*>* pictureCache = nullptr;

void freePictures() {
    if (pictureCache)
        qDeleteAll(*pictureCache);
    delete pictureCache;
    pictureCache = nullptr;
}

Picture* pictureAt(std::string_view path) {
    if (path.empty())
        return nullptr;
    if (!pictureCache) {
        pictureCache = new QHash<QString, Picture*>;
        qAddPostRoutine(freePictures);
    }
    const QString key = toQString(path);
    auto it = pictureCache->find(key);
    if (it == pictureCache->end())
        it = pictureCache->insert(key, new Picture(key));
    return (*it)->isNull() ? nullptr : *it;
}

// A one-pixel sunken edge, dark at the top left and light at the bottom right, visible on the
// black and the coloured backgrounds alike.
void drawSingleBorder(QPainter& painter, const QRectF& rect, const QPalette& palette) {
    const QRectF r = rect.adjusted(0.5, 0.5, -0.5, -0.5);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(palette.color(QPalette::Active, QPalette::Dark), 1.0));
    painter.drawPolyline(QPolygonF{r.bottomLeft(), r.topLeft(), r.topRight()});
    painter.setPen(QPen(palette.color(QPalette::Active, QPalette::Light), 1.0));
    painter.drawPolyline(QPolygonF{r.topRight(), r.bottomRight(), r.bottomLeft()});
    painter.restore();
}

Qt::PenStyle penStyleOf(int lineStyle) {
    switch (lineStyle) {
    case Dotted:
        return Qt::DotLine;
    case DashDot:
        return Qt::DashDotLine;
    case DashDotDot:
        return Qt::DashDotDotLine;
    default:
        return Qt::SolidLine;
    }
}

// Text laid out once and drawn line by line as QPainter::drawText(rect, flags, text) draws it,
// the same lines at the same offsets: shaping the Persian captions again on every paint cost more
// than the rest of a button's or the canvas's repaint.
class TextBlock {
public:
    // `option`, where given, as QPainter::drawText(rect, text, option) takes it.
    void draw(QPainter& painter, const QRectF& rect, int flags, const QString& text,
              const QTextOption* option = nullptr) {
        if (option) {
            flags |= int(option->alignment());
            if (option->wrapMode() != QTextOption::NoWrap)
                flags |= Qt::TextWordWrap;
        }
        const Qt::LayoutDirection direction =
            option ? option->textDirection() : painter.layoutDirection();
        flags = int(QStyle::visualAlignment(direction, Qt::Alignment(flags)));
        // What the block does not repeat: the right-aligned lines of right-to-left text, tabs,
        // mnemonics and the other flags are left to Qt.
        constexpr int Handled =
            int(Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask) | Qt::TextWordWrap;
        if ((flags & ~Handled) || (flags & Qt::AlignJustify) ||
            (direction != Qt::LeftToRight && (flags & Qt::AlignRight)) ||
            text.contains(QLatin1Char('\t')) || text.contains(QChar(0x9c))) {
            if (option)
                painter.drawText(rect, text, *option);
            else
                painter.drawText(rect, flags, text);
            return;
        }
        layOut(painter.font(), rect.size(), flags, direction, text, option);
        if (!layout_)
            return;

        qreal yoff = 0;
        if (flags & Qt::AlignBottom)
            yoff = rect.height() - height_;
        else if (flags & Qt::AlignVCenter)
            yoff = (rect.height() - height_) / 2;
        qreal xoff = 0;
        if (flags & Qt::AlignRight)
            xoff = rect.width() - width_;
        else if (flags & Qt::AlignHCenter)
            xoff = (rect.width() - width_) / 2;
        const QRectF bounds(rect.x() + xoff, rect.y() + yoff, width_, height_);
        const bool clip = !rect.contains(bounds);
        if (clip) {
            painter.save();
            painter.setClipRect(rect, Qt::IntersectClip);
        }
        for (int i = 0; i < layout_->lineCount(); ++i) {
            const QTextLine line = layout_->lineAt(i);
            const qreal advance = line.horizontalAdvance();
            qreal x = 0;
            if (flags & Qt::AlignRight)
                x = rect.width() - advance;
            else if (flags & Qt::AlignHCenter)
                x = (rect.width() - advance) / 2;
            line.draw(&painter, QPointF(rect.x() + x, rect.y() + yoff));
        }
        if (clip)
            painter.restore();
    }

private:
    void layOut(const QFont& font, QSizeF size, int flags, Qt::LayoutDirection direction,
                const QString& text, const QTextOption* option) {
        const bool wrap = flags & Qt::TextWordWrap;
        const qreal lineWidth = wrap ? qMax<qreal>(0, size.width()) : qreal(0x01000000);
        if (layout_ && text == text_ && font == font_ && lineWidth == lineWidth_ &&
            size.height() == boxHeight_ && direction == direction_ &&
            (option ? *option : QTextOption()).wrapMode() == wrapMode_)
            return;
        text_ = text;
        font_ = font;
        lineWidth_ = lineWidth;
        boxHeight_ = size.height();
        direction_ = direction;
        layout_.reset();
        width_ = 0;
        height_ = 0;
        if (text.isEmpty())
            return;
        QString shown = text;
        shown.replace(QLatin1Char('\r'), QLatin1Char(' '));
        shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
        QTextOption textOption = option ? *option : QTextOption();
        wrapMode_ = textOption.wrapMode();
        textOption.setTextDirection(direction);
        textOption.setAlignment(Qt::AlignLeft);
        layout_ = std::make_unique<QTextLayout>(shown, font);
        layout_->setTextOption(textOption);
        layout_->setCacheEnabled(true);
        const qreal leading = QFontMetricsF(font).leading();
        qreal height = -leading;
        layout_->beginLayout();
        for (QTextLine line = layout_->createLine(); line.isValid(); line = layout_->createLine()) {
            line.setLineWidth(lineWidth);
            height += leading;
            height = std::ceil(height);
            line.setPosition(QPointF(0, height));
            height += line.ascent() + line.descent();
            width_ = qMax(width_, line.naturalTextWidth());
            // Lines below the box are never laid out.
            if (height >= size.height())
                break;
        }
        layout_->endLayout();
        height_ = height;
    }

    QString text_;
    QFont font_;
    qreal lineWidth_ = 0;
    qreal boxHeight_ = 0;
    Qt::LayoutDirection direction_ = Qt::LeftToRight;
    QTextOption::WrapMode wrapMode_ = QTextOption::WordWrap;
    std::unique_ptr<QTextLayout> layout_;
    qreal width_ = 0;
    qreal height_ = 0;
};

// A push button whose caption breaks at spaces onto further lines, as a QPushButton's does not.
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
        if (!isFusion_) {
            painter.drawItemText(contents, Qt::AlignCenter | Qt::TextWordWrap, palette(),
                                 isEnabled(), text(), QPalette::ButtonText);
            return;
        }
        // As the Fusion style draws an item's text, from the laid-out caption.
        if (text().isEmpty())
            return;
        painter.setPen(QPen(palette().brush(QPalette::ButtonText), painter.pen().widthF()));
        caption_.draw(painter, contents, Qt::AlignCenter | Qt::TextWordWrap, text());
    }

    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::StyleChange)
            isFusion_ = style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
        QPushButton::changeEvent(event);
    }

private:
    TextBlock caption_;
    bool isFusion_ = style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
};

// A coloured box that takes the focus like a button and shows no sign of it.
class PictureBox : public QFrame {
public:
    using QFrame::QFrame;
};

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

QWidget* createWidget(const ControlDescription& c, Window& window) {
    const QPalette& scheme = window.palette();
    QWidget* widget = nullptr;
    switch (c.kind) {
    case ControlKind::TextBox: {
        auto* edit = new QLineEdit(&window);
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

} // namespace

// Paints the window's back colour, its picture and every label, image, line and rectangle, last
// in the list first; all child widgets stand in front of it.
class Canvas : public QWidget {
public:
    explicit Canvas(Window& window)
        : QWidget(&window)
        , window_(window) {
        setGeometry(window.rect());
        setAttribute(Qt::WA_OpaquePaintEvent);
        const auto& controls = window.description().controls;
        for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
            if (!isPainted(it->kind))
                continue;
            Item item{&*it, controlRect(*it), boundsOf(*it), {}, {}};
            if (it->kind == ControlKind::Label) {
                item.font = it->font ? makeFont(*it->font) : window.font();
                item.text = toQString(it->caption);
            }
            items_.push_back(std::move(item));
        }
        outline_ = new DragOutline(&window);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        // A button's or field's repaint asks for its own rectangle only: what lies wholly
        // outside the asked-for region is left out rather than clipped away after the work.
        const QRegion& region = event->region();
        const QRect asked = region.boundingRect();
        const auto wanted = [&region](const QRect& bounds) { return region.intersects(bounds); };
        QPainter painter(this);
        const QPalette& scheme = window_.palette();
        const WindowDescription& description = window_.description();
        painter.fillRect(asked, resolveColour(description.backColor, scheme));
        if (Picture* picture = pictureAt(description.picture)) {
            const QRectF target(QPointF(), picture->naturalSize());
            if (wanted(target.toAlignedRect()))
                picture->draw(painter, target);
        }
        for (const Item& item : items_) {
            if (!wanted(item.bounds))
                continue;
            switch (item.control->kind) {
            case ControlKind::Label:
                paintLabel(painter, item, scheme);
                break;
            case ControlKind::Image:
                paintImage(painter, item, scheme);
                break;
            case ControlKind::Line:
                paintLine(painter, *item.control, scheme);
                break;
            case ControlKind::Shape:
                paintShape(painter, *item.control, scheme);
                break;
            default:
                break;
            }
        }
    }

    void mousePressEvent(QMouseEvent* event) override {
        dragged_ = nullptr;
        if (event->button() != Qt::LeftButton)
            return;
        const QPoint pos = event->position().toPoint();
        // The frontmost label or image under the pointer takes the press.
        for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
            const ControlKind kind = it->control->kind;
            if ((kind == ControlKind::Label || kind == ControlKind::Image) &&
                it->rect.contains(pos)) {
                if (kind == ControlKind::Image && it->control->dragMode == 1) {
                    dragged_ = &*it;
                    pressPos_ = pos;
                }
                return;
            }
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
        outline_->showAt(QRectF(dragged_->rect).translated(offset));
    }

    void mouseReleaseEvent(QMouseEvent*) override {
        if (dragged_ && outline_->isVisible()) {
            outline_->hide();
            unsetCursor();
        }
        dragged_ = nullptr;
    }

private:
    struct Item {
        const ControlDescription* control;
        QRect rect;
        QRect bounds; // every pixel the item may paint, device-independent
        QFont font;
        QString text;
        mutable TextBlock caption; // kept layout of a label's text
    };

    static QRect boundsOf(const ControlDescription& c) {
        if (c.kind == ControlKind::Line) {
            // The pen's half width and the antialiased pixels beside a slanting line.
            const QRectF ends = QRectF(QPointF(twipsToPixels(c.x1), twipsToPixels(c.y1)),
                                       QPointF(twipsToPixels(c.x2), twipsToPixels(c.y2)))
                                    .normalized();
            return ends.toAlignedRect().adjusted(-2, -2, 2, 2);
        }
        // Labels and images clip to their rectangle; borders lie inside it.
        return twipsToPixelsF(c.left, c.top, c.width, c.height).toAlignedRect();
    }

    static void paintLabel(QPainter& painter, const Item& item, const QPalette& scheme) {
        const ControlDescription& c = *item.control;
        const QRectF rect = twipsToPixelsF(c.left, c.top, c.width, c.height);
        painter.save();
        painter.setClipRect(rect);
        if (backStyleOf(c) == 1)
            painter.fillRect(rect, resolveColour(backColorOf(c), scheme));
        if (!item.text.isEmpty()) {
            QTextOption option(horizontalAlignment(c.alignment) | Qt::AlignTop);
            option.setWrapMode(QTextOption::WordWrap);
            option.setTextDirection(Qt::LeftToRight);
            painter.setFont(item.font);
            painter.setPen(resolveColour(foreColorOf(c), scheme));
            item.caption.draw(painter, rect, 0, item.text, &option);
        }
        if (borderStyleOf(c) == 1)
            drawSingleBorder(painter, rect, scheme);
        painter.restore();
    }

    static void paintImage(QPainter& painter, const Item& item, const QPalette& scheme) {
        const ControlDescription& c = *item.control;
        const QRectF rect = twipsToPixelsF(c.left, c.top, c.width, c.height);
        if (Picture* picture = pictureAt(c.picture)) {
            painter.save();
            painter.setClipRect(rect);
            picture->draw(painter,
                          c.stretch ? rect : QRectF(rect.topLeft(), picture->naturalSize()));
            painter.restore();
        }
        if (borderStyleOf(c) == 1)
            drawSingleBorder(painter, rect, scheme);
    }

    static void paintLine(QPainter& painter, const ControlDescription& c, const QPalette& scheme) {
        // Across the line its centre goes through pixel centres, so that a one-pixel line covers
        // whole pixels at any scale; along it the line runs from its first pixel's edge and
        // leaves out its last pixel, as lines that meet at a corner expect.
        const bool horizontal = c.y1 == c.y2;
        const bool vertical = c.x1 == c.x2;
        const qreal dx = horizontal ? 0.0 : 0.5;
        const qreal dy = vertical ? 0.0 : 0.5;
        const QPointF from(twipsToPixels(c.x1) + dx, twipsToPixels(c.y1) + dy);
        const QPointF to(twipsToPixels(c.x2) + dx, twipsToPixels(c.y2) + dy);
        QPen pen(resolveColour(borderColorOf(c), scheme), 1.0, penStyleOf(borderStyleOf(c)),
                 Qt::FlatCap);
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, !horizontal && !vertical);
        painter.setPen(pen);
        painter.drawLine(from, to);
        painter.restore();
    }

    // A wide border lies inside the rectangle, so the outer edge stays where the layout puts it.
    static void paintShape(QPainter& painter, const ControlDescription& c, const QPalette& scheme) {
        const QRectF rect = twipsToPixelsF(c.left, c.top, c.width, c.height);
        if (rect.isEmpty())
            return;
        if (backStyleOf(c) == 1)
            painter.fillRect(rect, resolveColour(backColorOf(c), scheme));
        const qreal width = std::clamp(c.borderWidth, 1, 9);
        QPainterPath border;
        border.addRect(rect);
        const QRectF inner = rect.adjusted(width, width, -width, -width);
        if (inner.isValid())
            border.addRect(inner);
        painter.fillPath(border, resolveColour(borderColorOf(c), scheme));
    }

    Window& window_;
    std::vector<Item> items_;
    DragOutline* outline_ = nullptr;
    const Item* dragged_ = nullptr;
    QPoint pressPos_;
};

QRect twipsToPixels(int left, int top, int width, int height) {
    // Edges are rounded, not sizes, so that controls that meet in twips meet in pixels.
    const int x = int(std::lround(twipsToPixels(left)));
    const int y = int(std::lround(twipsToPixels(top)));
    const int right = int(std::lround(twipsToPixels(left + width)));
    const int bottom = int(std::lround(twipsToPixels(top + height)));
    return {x, y, right - x, bottom - y};
}

int pointsToPixels(float points) {
    return int(std::lround(double(points) * 96.0 / 72.0));
}

QString toQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

QString controlName(const ControlDescription& control) {
    const QString name = toQString(control.name);
    return control.index < 0 ? name : QStringLiteral("%1(%2)").arg(name).arg(control.index);
}

QColor resolveColour(Colour colour, const QPalette& palette) {
    if ((colour >> 24) == 0x80) {
        const std::uint32_t index = colour & 0xFFFFFF;
        // An index outside the scheme reads as window text, never as an invisible colour.
        const SchemeColour entry =
            index < Scheme.size() ? Scheme[index] : SchemeColour{QPalette::Active, QPalette::Text};
        return palette.color(entry.group, entry.role);
    }
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

QFont makeFont(const FontDescription& font) {
    installFontSubstitutions();
    QFont result;
    if (!font.face.empty()) {
        // Listing the substitutes makes Qt take the later ones as the fallbacks for what the first
        // cannot draw, rather than whatever fontconfig would pick. A face that is not installed
        // is left out, which spares every new font a futile search on first use.
        const QString face = toQString(font.face);
        static QHash<QString, QStringList> familiesOf;
        auto it = familiesOf.find(face);
        if (it == familiesOf.end()) {
            QStringList families = QFont::substitutes(face);
            // Installed families only: hasFamily would also ask fontconfig to resolve the face
            // as an alias, a slow match for every face the windows name and no system has.
            if (families.isEmpty() || QFontDatabase::families().contains(face, Qt::CaseInsensitive))
                families.prepend(face);
            it = familiesOf.insert(face, families);
        }
        result.setFamilies(*it);
    }
    result.setPixelSize(pointsToPixels(font.points));
    result.setBold(font.bold);
    return result;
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
