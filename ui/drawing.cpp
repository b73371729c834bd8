// SPDX-License-Identifier: MIT
#include "drawing.h"

#include "properties.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>
#include <memory>

namespace gusset {

struct Drawing::Item {
    const ControlDescription* control;
    QRect rect;
    QRect bounds; // every pixel the item may paint, device-independent
    QFont font;
    QString text;
    mutable TextBlock caption; // kept layout of a label's text
};

namespace {

// Pictures by resource path, each read once. SVGs are kept parsed and rendered again only when a
// control asks for a new device size.
class Picture {
public:
    explicit Picture(const QString& path) {
        if (!QFile::exists(path))
            return;
        if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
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

QRect boundsOf(const ControlDescription& c) {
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

// A label's text: from the top, aligned, broken at spaces, in a left-to-right paragraph.
QTextOption labelOption(const ControlDescription& c) {
    QTextOption option(horizontalAlignment(c.alignment) | Qt::AlignTop);
    option.setWrapMode(QTextOption::WordWrap);
    option.setTextDirection(Qt::LeftToRight);
    return option;
}

void paintLabel(QPainter& painter, const Drawing::Item& item, const QPalette& scheme) {
    const ControlDescription& c = *item.control;
    const QRectF rect = twipsToPixelsF(c.left, c.top, c.width, c.height);
    painter.save();
    painter.setClipRect(rect);
    if (backStyleOf(c) == 1)
        painter.fillRect(rect, resolveColour(backColorOf(c), scheme));
    if (!item.text.isEmpty()) {
        const QTextOption option = labelOption(c);
        painter.setFont(item.font);
        painter.setPen(resolveColour(foreColorOf(c), scheme));
        item.caption.draw(painter, rect, 0, item.text, &option);
    }
    if (borderStyleOf(c) == 1)
        drawSingleBorder(painter, rect, scheme);
    painter.restore();
}

void paintImage(QPainter& painter, const Drawing::Item& item, const QPalette& scheme) {
    const ControlDescription& c = *item.control;
    const QRectF rect = twipsToPixelsF(c.left, c.top, c.width, c.height);
    if (Picture* picture = pictureAt(c.picture)) {
        painter.save();
        painter.setClipRect(rect);
        picture->draw(painter, c.stretch ? rect : QRectF(rect.topLeft(), picture->naturalSize()));
        painter.restore();
    }
    if (borderStyleOf(c) == 1)
        drawSingleBorder(painter, rect, scheme);
}

void paintLine(QPainter& painter, const ControlDescription& c, const QPalette& scheme) {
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
void paintShape(QPainter& painter, const ControlDescription& c, const QPalette& scheme) {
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

} // namespace

// Text laid out once and drawn line by line as QPainter::drawText(rect, flags, text) draws it,
// the same lines at the same offsets: shaping the Persian captions again on every paint cost more
// than the rest of a button's or the canvas's repaint.
// `option`, where given, as QPainter::drawText(rect, text, option) takes it.
void TextBlock::draw(QPainter& painter, const QRectF& rect, int flags, const QString& text,
                     const QTextOption* option) {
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

    const qreal yoff = verticalOffset(rect, flags);
    const QRectF bounds(rect.x() + horizontalOffset(rect, flags, QTextLine()), rect.y() + yoff,
                        width_, height_);
    const bool clip = !rect.contains(bounds);
    if (clip) {
        painter.save();
        painter.setClipRect(rect, Qt::IntersectClip);
    }
    for (int i = 0; i < layout_->lineCount(); ++i) {
        const QTextLine line = layout_->lineAt(i);
        line.draw(&painter,
                  QPointF(rect.x() + horizontalOffset(rect, flags, line), rect.y() + yoff));
    }
    if (clip)
        painter.restore();
}

std::vector<TextBlock::Line> TextBlock::lines(const QFont& font, const QRectF& rect, int flags,
                                              const QString& text, const QTextOption* option) {
    if (option) {
        flags |= int(option->alignment());
        if (option->wrapMode() != QTextOption::NoWrap)
            flags |= Qt::TextWordWrap;
    }
    const Qt::LayoutDirection direction = option ? option->textDirection() : Qt::LeftToRight;
    flags = int(QStyle::visualAlignment(direction, Qt::Alignment(flags)));
    layOut(font, rect.size(), flags, direction, text, option);
    std::vector<Line> result;
    if (!layout_)
        return result;
    const qreal yoff = verticalOffset(rect, flags);
    for (int i = 0; i < layout_->lineCount(); ++i) {
        const QTextLine line = layout_->lineAt(i);
        const QPointF topLeft(rect.x() + horizontalOffset(rect, flags, line) + line.x(),
                              rect.y() + yoff + line.y());
        result.push_back({line.textStart(), line.textLength(), topLeft, line.ascent(),
                          line.horizontalAdvance()});
    }
    return result;
}

qreal TextBlock::verticalOffset(const QRectF& rect, int flags) const {
    if (flags & Qt::AlignBottom)
        return rect.height() - height_;
    if (flags & Qt::AlignVCenter)
        return (rect.height() - height_) / 2;
    return 0;
}

// Of the whole block where `line` is invalid.
qreal TextBlock::horizontalOffset(const QRectF& rect, int flags, const QTextLine& line) const {
    const qreal advance = line.isValid() ? line.horizontalAdvance() : width_;
    if (flags & Qt::AlignRight)
        return rect.width() - advance;
    if (flags & Qt::AlignHCenter)
        return (rect.width() - advance) / 2;
    return 0;
}

void TextBlock::layOut(const QFont& font, QSizeF size, int flags, Qt::LayoutDirection direction,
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

Drawing::Drawing(const WindowDescription& description, const QFont& windowFont)
    : description_(description) {
    const auto& controls = description.controls;
    for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
        if (!isPainted(it->kind))
            continue;
        Item item{&*it, controlRect(*it), boundsOf(*it), {}, {}, {}};
        if (it->kind == ControlKind::Label) {
            item.font = it->font ? makeFont(*it->font) : windowFont;
            item.text = toQString(it->caption);
        }
        items_.push_back(std::move(item));
    }
}

Drawing::~Drawing() = default;

void Drawing::paint(QPainter& painter, const QPalette& scheme, const QRegion& region) const {
    const auto wanted = [&region](const QRect& bounds) { return region.intersects(bounds); };
    painter.fillRect(region.boundingRect(), resolveColour(description_.backColor, scheme));
    if (Picture* picture = pictureAt(description_.picture)) {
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

void Drawing::paint(QPainter& painter, const QPalette& scheme) const {
    paint(painter, scheme, QRegion(twipsToPixels(0, 0, description_.width, description_.height)));
}

const ControlDescription* Drawing::pressableAt(QPoint pos) const {
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        const ControlKind kind = it->control->kind;
        if ((kind == ControlKind::Label || kind == ControlKind::Image) && it->rect.contains(pos))
            return it->control;
    }
    return nullptr;
}

std::vector<TextBlock::Line> labelLines(const ControlDescription& label, const QFont& windowFont) {
    const QTextOption option = labelOption(label);
    TextBlock block;
    return block.lines(label.font ? makeFont(*label.font) : windowFont,
                       twipsToPixelsF(label.left, label.top, label.width, label.height), 0,
                       toQString(label.caption), &option);
}

TextBoxText::TextBoxText(const ControlDescription& textBox, const QString& text,
                         const QFont& windowFont)
    : textBox_(textBox)
    , box_(controlRect(textBox))
    , layout_(text, textBox.font ? makeFont(*textBox.font) : windowFont) {
    // As a line edit lays out its text: one line of natural width, its direction that of the
    // text's first strong character, trailing spaces kept.
    const Qt::LayoutDirection direction = text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    QTextOption option;
    option.setTextDirection(direction);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout_.setTextOption(option);
    layout_.setCacheEnabled(true);
    layout_.beginLayout();
    const QTextLine line = layout_.createLine();
    layout_.endLayout();
    alignment_ = QStyle::visualAlignment(direction, horizontalAlignment(textBox.alignment));

    // The line edit's own arithmetic, in whole pixels: the field's font metrics give the line's
    // height and place the baseline, the text's own ascent keeps it there whatever script the
    // text falls back to, and the text is aligned within two pixels of either side.
    constexpr int HorizontalMargin = 2;
    const QFontMetrics metrics(layout_.font());
    const int height = qMax(metrics.boundingRect(text).height(), metrics.height());
    const QRect lineRect(box_.x() + HorizontalMargin, box_.y() + (box_.height() - height + 1) / 2,
                         box_.width() - 2 * HorizontalMargin, height);
    const int widthUsed = qRound(line.naturalTextWidth()) + 1;
    int scroll = 0;
    if (widthUsed <= lineRect.width()) {
        if (alignment_ & Qt::AlignRight)
            scroll = widthUsed - lineRect.width() + 1;
        else if (alignment_ & Qt::AlignHCenter)
            scroll = (widthUsed - lineRect.width()) / 2;
    } else {
        // Too long for the box: a field just written has its cursor at the end, in view.
        const int cursor = qRound(line.cursorToX(int(text.size())));
        if (cursor >= lineRect.width())
            scroll = cursor - lineRect.width() + 1;
    }
    topLeft_ = lineRect.topLeft() - QPoint(scroll, qRound(line.ascent()) - metrics.ascent());
}

void TextBoxText::paint(QPainter& painter, const QPalette& scheme) const {
    painter.save();
    painter.setClipRect(box_, Qt::IntersectClip);
    painter.fillRect(box_, resolveColour(backColorOf(textBox_), scheme));
    painter.setPen(resolveColour(foreColorOf(textBox_), scheme));
    layout_.draw(&painter, topLeft_);
    painter.restore();
}

QPointF TextBoxText::baselineStart() const {
    return QPointF(topLeft_) + QPointF(0, layout_.lineAt(0).ascent());
}

qreal TextBoxText::width() const {
    return layout_.lineAt(0).naturalTextWidth();
}

void paintTextBox(QPainter& painter, const ControlDescription& textBox, const QString& text,
                  const QPalette& scheme, const QFont& windowFont) {
    TextBoxText(textBox, text, windowFont).paint(painter, scheme);
}

} // namespace gusset
