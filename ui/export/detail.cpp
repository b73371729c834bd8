// SPDX-License-Identifier: MIT
#include "detail.h"

#include "drawing.h"
#include "fonts.h"
#include "units.h"

#include <QBuffer>

#include <QPainter>
#include <QRegularExpression>
#include <QSvgGenerator>
#include <algorithm>

namespace gusset {

namespace {

const ControlDescription* controlNamed(const WindowDescription& description,
                                       std::string_view name) {
    for (const ControlDescription& c : description.controls) {
        if (c.name == name && c.index < 0)
            return &c;
    }
    return nullptr;
}

} // namespace

QRect detailRect(const WindowDescription& description) {
    const ControlDescription* panel = controlNamed(description, "Shape1");
    return panel ? controlRect(*panel) : QRect();
}

void paintDetail(QPainter& painter, const WindowDescription& description, const Run& run,
                 const QPalette& scheme) {
    const QRect panel = detailRect(description);
    if (panel.isEmpty())
        return;
    const QFont windowFont = makeFont(description.font);
    const Drawing drawing(description, windowFont);
    painter.save();
    painter.translate(-panel.topLeft());
    painter.setClipRect(panel, Qt::IntersectClip);
    drawing.paint(painter, scheme, QRegion(panel));
    // The result fields stand in front of everything drawn, as their widgets do on the screen.
    for (const ResultValue& result : run.results) {
        if (const ControlDescription* field = controlNamed(description, result.field->field))
            paintTextBox(painter, *field, toQString(result.text), scheme, windowFont);
    }
    painter.restore();
}

namespace {

// The generator writes a text element for each run of one font, a Persian line a word at a time
// and each space on its own, which other programs read as words without spaces. The elements of
// one line, the same in all but their x and in logical order, become one, at the line's left.
QByteArray textAsLines(const QByteArray& svg) {
    static const QRegularExpression element(QStringLiteral(
        R"re(<text ([^>]*?) x="([-0-9.]+)" y="([-0-9.]+)"([^>]*)>([^<]*)</text>)re"));
    const QString text = QString::fromUtf8(svg);
    QString out;
    qsizetype done = 0;
    QRegularExpressionMatchIterator it = element.globalMatch(text);
    QRegularExpressionMatch first;
    QString runText;
    double left = 0;
    qsizetype runEnd = 0;
    const auto flush = [&] {
        if (!first.hasMatch())
            return;
        out += text.mid(done, first.capturedStart() - done);
        out += QStringLiteral("<text %1 x=\"%2\" y=\"%3\"%4>%5</text>")
                   .arg(first.captured(1), QString::number(left, 'g', 9), first.captured(3),
                        first.captured(4), runText);
        done = runEnd;
    };
    while (it.hasNext()) {
        const QRegularExpressionMatch next = it.next();
        const bool sameLine = first.hasMatch() &&
                              text.mid(runEnd, next.capturedStart() - runEnd).trimmed().isEmpty() &&
                              next.captured(1) == first.captured(1) &&
                              next.captured(3) == first.captured(3) &&
                              next.captured(4) == first.captured(4);
        if (!sameLine) {
            flush();
            first = next;
            runText.clear();
            left = next.captured(2).toDouble();
        }
        runText += next.captured(5);
        left = std::min(left, next.captured(2).toDouble());
        runEnd = next.capturedEnd();
    }
    flush();
    out += text.mid(done);
    return out.toUtf8();
}

} // namespace

QByteArray detailSvg(const WindowDescription& description, const Run& run, const QPalette& scheme) {
    const QSize size = detailRect(description).size();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // Opened here without QIODevice::Text, which the generator would ask for: its lines end in
    // "\n" on Windows as well.
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(), size));
    svg.setResolution(96);
    svg.setTitle(toQString(sectionName(run.section)));
    QPainter painter(&svg);
    paintDetail(painter, description, run, scheme);
    painter.end();
    // The generator states the size in millimetres, rounded, which renderers round up to a
    // pixel more than the panel; in pixels it is exact.
    const qsizetype head = bytes.indexOf('>', bytes.indexOf("<svg"));
    if (head > 0) {
        QString svgElement = QString::fromUtf8(bytes.left(head));
        svgElement.replace(QRegularExpression(QStringLiteral(R"(\bwidth="[^"]*")")),
                           QStringLiteral(R"(width="%1")").arg(size.width()));
        svgElement.replace(QRegularExpression(QStringLiteral(R"(\bheight="[^"]*")")),
                           QStringLiteral(R"(height="%1")").arg(size.height()));
        bytes.replace(0, head, svgElement.toUtf8());
    }
    return textAsLines(bytes);
}

QImage detailImage(const WindowDescription& description, const Run& run, const QPalette& scheme) {
    const QSize size = detailRect(description).size() * DetailImageScale;
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    // Drawn at a device pixel ratio, so that the pictures on the panel are rendered at the
    // image's resolution rather than enlarged.
    image.setDevicePixelRatio(DetailImageScale);
    QPainter painter(&image);
    paintDetail(painter, description, run, scheme);
    painter.end();
    image.setDevicePixelRatio(1);
    // Four times the screen's 96 dpi, so that a document places it at the panel's own size.
    const int dotsPerMetre = qRound(DetailImageScale * 96 / 0.0254);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    return image;
}

} // namespace gusset
