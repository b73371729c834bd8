// SPDX-License-Identifier: MIT
// The detail as it leaves the program: painted at scale 1 it is the window's own drawing panel
// after a press, pixel for pixel; as SVG it loads, renders with an independent renderer and keeps
// the results as text; as an image it is four times the panel.
#include "calculators.h"
#include "controls.h"
#include "defaults.h"
#include "detail.h"
#include "drawing.h"
#include "fonts.h"
#include "program_windows.h"
#include "results.h"
#include "scheme.h"
#include "units.h"
#include "window_model.h"
#include "window_test.h"

#include <QAbstractButton>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <cstddef>
#include <memory>
#include <vector>

using namespace gusset;
using namespace gusset::testing;

namespace {

QImage painted(const WindowDescription& description, const Run& run, const QPalette& scheme,
               qreal ratio) {
    QImage image(detailRect(description).size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paintDetail(painter, description, run, scheme);
    painter.end();
    return image;
}

} // namespace

class DetailTest : public QObject {
    Q_OBJECT

private slots:
    void detailIsTheScreensPanel_data();
    void detailIsTheScreensPanel();
    void svgIsReadByOtherRenderers_data() { everyKind(); }
    void svgIsReadByOtherRenderers();
    void imageIsFourTimesThePanel_data() { everyKind(); }
    void imageIsFourTimesThePanel();
    void drawingIgnoresTheRoles_data() { everyKind(); }
    void drawingIgnoresTheRoles();

private:
    static void everyKind() {
        QTest::addColumn<ConnectionKind>("kind");
        for (ConnectionKind kind : ConnectionKinds)
            QTest::newRow(kindName(kind).data()) << kind;
    }
};

void DetailTest::detailIsTheScreensPanel_data() {
    QTest::addColumn<ConnectionKind>("kind");
    QTest::addColumn<int>("section");
    // Where set, every result field shows this text instead of the run's.
    QTest::addColumn<QString>("typed");
    // A right-to-left text stands at the right of a left-aligned field and at the left of a
    // right-aligned one; a text too long for its field even when shrunk shows its start. (Where a
    // right-to-left text too long for its field stands depends on what the field showed before.)
    const QString persianFirst = QString::fromUtf16(u"\u0648\u0631\u0642 5");
    const QString tooLong = QStringLiteral("1234567890123456789012345mm");
    for (ConnectionKind kind : ConnectionKinds) {
        const QByteArray name(kindName(kind).data(), qsizetype(kindName(kind).size()));
        QTest::newRow(name + " nothing selected") << kind << int(NoSection) << QString();
        QTest::newRow(name + " 2UNP100") << kind << 0 << QString();
        QTest::newRow(name + " 2L150X150X15") << kind << 17 << QString();
        QTest::newRow(name + " Persian first") << kind << 3 << persianFirst;
        QTest::newRow(name + " too long") << kind << 3 << tooLong;
    }
}

void DetailTest::detailIsTheScreensPanel() {
    QFETCH(ConnectionKind, kind);
    QFETCH(int, section);
    QFETCH(QString, typed);
    const WindowDescription& description = calculatorWindow(kind);
    std::unique_ptr<Window> window;
    QVERIFY(showLoaded(window, description));
    if (section != NoSection)
        clickEntry(window->listBox(u"List1"), section);
    press(window->button(runButtonOf(kind)));
    Run run = sizeRun(kind, BracingSection(section));
    for (ResultValue& result : run.results) {
        QLineEdit* field = window->textBox(toQString(result.field->field));
        QCOMPARE(field->text(), toQString(result.text));
        if (!typed.isEmpty()) {
            field->setText(typed);
            result.text = typed.toStdString();
        }
    }

    const QImage screen = renderWindow(*window);
    const qreal ratio = screen.devicePixelRatio();
    const QRect panel = detailRect(description);
    const QImage shown = screen.copy(QRect(panel.topLeft() * ratio, panel.size() * ratio))
                             .convertToFormat(QImage::Format_RGB32);
    const QImage detail =
        painted(description, run, window->palette(), ratio).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(detail.size(), shown.size());
    int differing = 0;
    QRect where;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixel(x, y) != detail.pixel(x, y)) {
                ++differing;
                where |= QRect(x, y, 1, 1);
            }
    if (differing) {
        const QString dir = QDir::temp().filePath(QStringLiteral("gusset-detail-diff"));
        QDir().mkpath(dir);
        const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_');
        shown.save(dir + "/" + tag + "-screen.png");
        detail.save(dir + "/" + tag + "-detail.png");
    }
    QVERIFY2(differing == 0, qPrintable(QStringLiteral("%1 pixels differ within (%2, %3) %4 x %5")
                                            .arg(differing)
                                            .arg(where.x())
                                            .arg(where.y())
                                            .arg(where.width())
                                            .arg(where.height())));
}

// QSvgRenderer and rsvg-convert both read it; rsvg's picture is the detail's, but for the text,
// which it shapes with fonts of its own (on Windows without rsvg-convert, QSvgRenderer's picture);
// every word of every result and label is text in it.
void DetailTest::svgIsReadByOtherRenderers() {
    QFETCH(ConnectionKind, kind);
    const WindowDescription& description = calculatorWindow(kind);
    const Run run = sizeRun(kind, BracingSection(2), 45);
    const QPalette scheme = QApplication::palette();
    const QByteArray svg = detailSvg(description, run, scheme);
    const QSize size = detailRect(description).size();

    QSvgRenderer renderer(svg);
    QVERIFY(renderer.isValid());
    QCOMPARE(renderer.viewBox(), QRect(QPoint(), size));

    QStringList words;
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"text")
            words << xml.readElementText().split(u' ', Qt::SkipEmptyParts);
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QStringList expected;
    for (const ResultValue& result : run.results)
        expected << toQString(result.text).split(u' ', Qt::SkipEmptyParts);
    for (const ControlDescription& c : description.controls) {
        if (c.kind == ControlKind::Label && detailRect(description).intersects(controlRect(c)))
            expected << toQString(c.caption).split(u' ', Qt::SkipEmptyParts);
    }
    QVERIFY(expected.size() > int(run.results.size()));
    for (const QString& word : expected)
        QVERIFY2(words.contains(word), qPrintable(word));
    // And each line of a label is one text element with its spaces, as other programs read it.
    const QRectF client = twipsToPixelsF(0, 0, description.width, description.height);
    const QFont windowFont = makeFont(description.font);
    const QString svgText = QString::fromUtf8(svg);
    for (const ControlDescription& c : description.controls) {
        if (c.kind != ControlKind::Label || !detailRect(description).intersects(controlRect(c)))
            continue;
        const QString caption = toQString(c.caption);
        for (const TextBlock::Line& line : labelLayout(c, windowFont, client).lines) {
            const QString shown = caption.mid(line.start, line.length).trimmed();
            if (!shown.isEmpty())
                QVERIFY2(svgText.contains(
                             QRegularExpression(QStringLiteral(">\\s*") +
                                                QRegularExpression::escape(shown.toHtmlEscaped()) +
                                                QStringLiteral("\\s*<"))),
                         qPrintable(shown));
        }
    }

    const QString rsvg = QStandardPaths::findExecutable(QStringLiteral("rsvg-convert"));
    QImage rendered;
    const char* renderedBy = "rsvg-convert's";
#ifdef Q_OS_WIN
    // librsvg comes with the Linux desktops, and with Windows only where it was installed: without
    // it, Qt's renderer draws the picture that is held against the detail.
    if (rsvg.isEmpty()) {
        rendered = QImage(size, QImage::Format_ARGB32_Premultiplied);
        rendered.fill(Qt::transparent);
        QPainter painter(&rendered);
        renderer.render(&painter, QRectF(QPointF(), QSizeF(size)));
        renderedBy = "QSvgRenderer's";
    }
#endif
    if (rendered.isNull()) {
        QVERIFY2(!rsvg.isEmpty(), "rsvg-convert (librsvg2-bin) is not installed");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QFile file(dir.filePath(QStringLiteral("detail.svg")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(svg);
        file.close();
        QProcess convert;
        convert.start(rsvg, {QStringLiteral("--format=png"), QStringLiteral("--output"),
                             dir.filePath(QStringLiteral("detail.png")), file.fileName()});
        QVERIFY(convert.waitForFinished());
        QCOMPARE(convert.exitStatus(), QProcess::NormalExit);
        QCOMPARE(convert.exitCode(), 0);
        QCOMPARE(convert.readAllStandardError(), QByteArray());
        rendered = QImage(dir.filePath(QStringLiteral("detail.png")));
    }
    QCOMPARE(rendered.size(), size);
    rendered = rendered.convertToFormat(QImage::Format_RGB32);
    const QImage detail =
        painted(description, run, scheme, 1).convertToFormat(QImage::Format_RGB32);
    int alike = 0;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            alike += near(rendered.pixelColor(x, y), detail.pixelColor(x, y), 48);
    qInfo("%.2f%% of %s pixels are the detail's", 100.0 * alike / (size.width() * size.height()),
          renderedBy);
    QVERIFY(alike >= size.width() * size.height() * 97 / 100);
}

// Drawn at four times the scale, not enlarged: the panel's nine-pixel border is 36 pixels wide,
// and the column-face window's solid red dimension line on the column web four.
void DetailTest::imageIsFourTimesThePanel() {
    QFETCH(ConnectionKind, kind);
    const WindowDescription& description = calculatorWindow(kind);
    const QPalette scheme = QApplication::palette();
    const QImage image = detailImage(description, sizeRun(kind, BracingSection(0)), scheme);
    const QRect panel = detailRect(description);
    QCOMPARE(image.size(), panel.size() * DetailImageScale);
    if (kind == ConnectionKind::ColumnFace)
        QCOMPARE(image.size(), QSize(2084, 1604));
    QCOMPARE(image.devicePixelRatio(), 1.0);

    const ControlDescription& shape =
        *std::find_if(description.controls.begin(), description.controls.end(),
                      [](const ControlDescription& c) { return c.name == "Shape1"; });
    QCOMPARE(shape.borderWidth, 9);
    const QColor border = resolveColour(borderColorOf(shape), scheme);
    const QColor fill = resolveColour(backColorOf(shape), scheme);
    const int middle = image.height() / 2;
    for (int x = 0; x < 36; ++x)
        QCOMPARE(image.pixel(x, middle), border.rgb());
    QCOMPARE(image.pixel(36, middle), fill.rgb());
    QCOMPARE(image.pixel(image.width() - 37, middle), fill.rgb());
    QCOMPARE(image.pixel(image.width() - 36, middle), border.rgb());

    if (kind == ConnectionKind::ColumnFace) {
        // Line30 runs down x = 3120 twips, 208 pixels, 152 from the panel's left edge.
        const int y = 150 * DetailImageScale;
        const QRgb red = qRgb(255, 0, 0);
        QCOMPARE_NE(image.pixel(607, y), red);
        for (int x = 608; x < 612; ++x)
            QCOMPARE(image.pixel(x, y), red);
        QCOMPARE_NE(image.pixel(612, y), red);
    }
}

// A role sorts an element into a drawing exchanged with CAD and nothing else: with every element
// given another role, the drawing is the same picture.
void DetailTest::drawingIgnoresTheRoles() {
    QFETCH(ConnectionKind, kind);
    const WindowDescription& description = calculatorWindow(kind);
    std::vector<ControlDescription> controls(description.controls.begin(),
                                             description.controls.end());
    constexpr std::size_t Roles = std::size_t(Role::Result) + 1;
    for (ControlDescription& c : controls)
        c.role = Role((std::size_t(roleOf(c)) + 1) % Roles);
    WindowDescription otherRoles = description;
    otherRoles.controls = controls;
    const Run run = sizeRun(kind, BracingSection(0));
    const QPalette scheme = QApplication::palette();
    QCOMPARE(painted(otherRoles, run, scheme, 1), painted(description, run, scheme, 1));
}

QTEST_MAIN(DetailTest)
#include "detail_test.moc"
