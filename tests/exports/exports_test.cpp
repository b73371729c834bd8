// SPDX-License-Identifier: MIT
// What leaves the screen: the calculation sheet read back by poppler, the files of Save as and
// their names, the copied results, and the commands of the calculator windows: greyed until a
// press, fed by the last press only, reachable by mouse and keyboard, failing without damage.
#include "calculator.h"
#include "calculators.h"
#include "commands.h"
#include "controls.h"
#include "detail.h"
#include "dxf_export.h"
#include "export_texts.h"
#include "exports.h"
#include "program_windows.h"
#include "result_texts.h"
#include "sheet.h"
#include "startup.h"
#include "steel_check.h"
#include "units.h"
#include "window_test.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextTable>
#include <QToolTip>
#include <QXmlStreamReader>
#include <QtTest>

#include <algorithm>
#include <csignal>
#include <functional>
#include <memory>
#ifndef Q_OS_WIN
#include <sys/resource.h>
#endif

using namespace gusset;
using namespace gusset::testing;

namespace {

// Where the detail lies on a page of the sheet's layout, in millimetres from the page's top left.
QRectF sheetDetailArea(const WindowDescription& description) {
    constexpr double MillimetresPerUnit = 25.4 / 96;
    const QRectF target = sheetDetailTarget(description);
    const QMarginsF margins = sheetPageLayout().margins(QPageLayout::Millimeter);
    return {margins.left() + target.left() * MillimetresPerUnit,
            margins.top() + target.top() * MillimetresPerUnit, target.width() * MillimetresPerUnit,
            target.height() * MillimetresPerUnit};
}

// Save as without its dialog: the window's last run written to `path`.
bool saveRun(Window& window, const QString& path, ExportFormat format,
             const SheetHeading& heading) {
    const Run* run = lastRun(window);
    return run && writeRun(window, *run, path, format, heading);
}

// What poppler gives back as the text the program wrote: Arabic presentation forms folded to
// their letters, direction marks dropped, blanks collapsed, line by line.
QStringList readableLines(const QByteArray& popplerText) {
    static const QRegularExpression marks(
        QStringLiteral("[\u200e\u200f\u202a-\u202e\u2066-\u2069]"));
    QStringList lines;
    for (const QString& line : QString::fromUtf8(popplerText).split(u'\n')) {
        const QString clean =
            line.normalized(QString::NormalizationForm_KC).remove(marks).simplified();
        if (!clean.isEmpty())
            lines << clean;
    }
    return lines;
}

// Runs a tool of the test machine; its standard output, or a null array where it failed.
QByteArray runTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return {};
    QByteArray out = process.readAllStandardOutput();
    if (out.isNull())
        out = "";
    return out;
}

// The tools that read the files back are the test machine's: poppler, librsvg and file(1), which
// the Linux machines that build the program have, and Windows only where they were installed.
// There a case that reads a file back through one that is missing stops there, once what it
// checks without the tool is done.
#ifdef Q_OS_WIN
#define SKIP_WITHOUT_TOOL(tool)                                                                    \
    do {                                                                                           \
        if (QStandardPaths::findExecutable(QStringLiteral(tool)).isEmpty())                        \
            QSKIP(tool " is not installed: the file is not read back here.");                      \
    } while (false)
#else
#define SKIP_WITHOUT_TOOL(tool)                                                                    \
    do {                                                                                           \
    } while (false)
#endif

// Whether `tool` can read a file back: on Linux always, as initTestCase made sure.
bool canRead([[maybe_unused]] const char* tool) {
#ifdef Q_OS_WIN
    return !QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty();
#else
    return true;
#endif
}

// What file(1) says of the file. Where Windows has no file(1), the same words for the three kinds
// the exports write, read from the file's first bytes as file(1) reads them: the PDF header, the
// PNG signature with the size of its header chunk, an XML document whose root is svg.
QString fileTypeOf(const QString& path) {
#ifdef Q_OS_WIN
    if (!canRead("file")) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QByteArray head = file.read(4096);
        if (head.startsWith("%PDF-"))
            return QStringLiteral("PDF document, version ") + QString::fromLatin1(head.mid(5, 3));
        if (head.startsWith("\x89PNG\r\n\x1a\n") && head.mid(12, 4) == "IHDR") {
            const auto big = [&head](int i) {
                return quint32(quint8(head[i])) << 24 | quint32(quint8(head[i + 1])) << 16 |
                       quint32(quint8(head[i + 2])) << 8 | quint32(quint8(head[i + 3]));
            };
            return QStringLiteral("PNG image data, %1 x %2").arg(big(16)).arg(big(20));
        }
        QXmlStreamReader xml(head);
        while (!xml.atEnd() && xml.readNext() != QXmlStreamReader::StartElement) {
        }
        if (head.startsWith("<?xml") && xml.isStartElement() && xml.name() == u"svg")
            return QStringLiteral("SVG Scalable Vector Graphics image");
        return QStringLiteral("data");
    }
#endif
    return QString::fromUtf8(runTool("file", {"-b", path}));
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The first line that holds `what`, empty if none.
QString lineWith(const QStringList& lines, const QString& what) {
    for (const QString& line : lines) {
        if (line.contains(what))
            return line;
    }
    return {};
}

bool isRed(QColor c) {
    return c.red() > 200 && c.green() < 80 && c.blue() < 80;
}

// A title block: "a tower, block B", a drawing number and an engineer.
const SheetHeading Heading{QString::fromUtf16(u"\u0628\u0631\u062c \u0628\u0644\u0648\u06a9 B"),
                           QStringLiteral("ST-204"), QStringLiteral("R. Karimi")};
const QDate Day(2025, 3, 21); // 1 Farvardin 1404

// Runs `act` from inside the event loop of the first modal dialog of type T (and of that object
// name, where one is given) to appear within five seconds, once it is the active window, as the
// user finds it: the dialog it was opened from may still be active when it shows. Where none
// appears, whatever dialog is modal then is rejected, so that the test goes on to fail rather
// than hang.
template <class T>
void whenShown(QObject* context, const QString& name, std::function<void(T&)> act) {
    auto* timer = new QTimer(context);
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    QObject::connect(timer, &QTimer::timeout, context, [timer, started, name, act] {
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        if (dialog && (name.isEmpty() || dialog->objectName() == name)) {
            timer->stop();
            timer->deleteLater();
            // QWindow counts a dialog active while the window it stands over is: the widgets'
            // active window is where the keys go.
            QVERIFY(QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; }));
            act(*dialog);
        } else if (started->elapsed() > 5000) {
            timer->stop();
            timer->deleteLater();
            if (auto* other = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                other->reject();
        }
    });
    timer->start(10);
}

// Picks a file dialog's filter with the arrow keys, as a user does.
void pickFilter(QFileDialog& dialog, ExportFormat format) {
    auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    QVERIFY(types);
    types->setFocus(Qt::TabFocusReason);
    while (types->currentIndex() < int(format))
        QTest::keyClick(types, Qt::Key_Down);
    while (types->currentIndex() > int(format))
        QTest::keyClick(types, Qt::Key_Up);
    QCOMPARE(dialog.selectedNameFilter(), filterOf(format));
}

void acceptFileDialog(QFileDialog& dialog) {
    QTest::keyClick(dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")), Qt::Key_Return);
}

} // namespace

class ExportsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void sheetHoldsTheRun_data();
    void sheetHoldsTheRun();
    void sheetShowsTheDrawing_data();
    void sheetShowsTheDrawing();
    void bandRanges();
    void solarHijriDates_data();
    void solarHijriDates();
    void suggestedNames_data();
    void suggestedNames();
    void exportTargets_data();
    void exportTargets();
    void copiedResults();

    void commandsGreyUntilAGoodPress_data() { calculators(); }
    void commandsGreyUntilAGoodPress();
    void exportsComeFromTheLastRun_data() { calculators(); }
    void exportsComeFromTheLastRun();
    void saveWritesTheChosenFormat_data();
    void saveWritesTheChosenFormat();
    void failedSaveLeavesNoTrace_data();
    void failedSaveLeavesNoTrace();
    void contextMenu_data() { calculators(); }
    void contextMenu();
    void menuKeyOpensTheMenu_data();
    void menuKeyOpensTheMenu();
    void saveAsByKeyboard();
    void titleBlockShowsLongTextsWhole();
    void portraitPageTakesTheSheetTurned();
    void failedReplaceSaysSo();
    void saveAsKeepsTheTypedFolder();
    void saveAsAsksBeforeReplacing();
    void commandLineWritesWhatSaveAsWrites_data();
    void commandLineWritesWhatSaveAsWrites();
    void printByKeyboard();

    void checkDialogShowsTheCheck_data() { calculators(); }
    void checkDialogShowsTheCheck();
    void checkDialogRemembersItsInputs();
    void checkDialogRefusesABadForce_data();
    void checkDialogRefusesABadForce();
    void sheetShowsTheCheck_data() { calculators(); }
    void sheetShowsTheCheck();
    void sheetWithoutACheckIsUnchanged();

private:
    static void calculators();
    void open(ConnectionKind kind);
    // Types the angle where the window has a field for it, picks the section (none for -1) and
    // presses the run button.
    void press(int section, const QString& angle);
    // A point of the drawing where no widget stands.
    QPoint onTheDrawing() const;
    // Presses keys as the user does in the window, once it is active again after any dialog.
    void keys(Qt::Key key, Qt::KeyboardModifiers modifiers);
    QString path(const QString& name) const { return folder_.filePath(name); }
    // Opens the check's dialog from the window's command and runs `act` in it.
    void inCheckDialog(const std::function<void(QDialog&)>& act);
    // Saves the sheet as PDF to `file` through Save as, by keyboard.
    void saveSheetAs(const QString& file);

    QTemporaryDir folder_;
    ConnectionKind kind_ = ConnectionKind::ColumnFace;
    std::unique_ptr<Window> window_;
};

void ExportsTest::calculators() {
    QTest::addColumn<int>("kind");
    for (const ConnectionKind kind : ConnectionKinds)
        QTest::newRow(kindName(kind).data()) << int(kind);
}

void ExportsTest::open(ConnectionKind kind) {
    kind_ = kind;
    QVERIFY(showLoaded(window_, calculatorWindow(kind)));
}

void ExportsTest::press(int section, const QString& angle) {
    if (QLineEdit* field = window_->textBox(u"Text1"))
        typeInto(field, angle);
    if (section >= 0)
        clickEntry(window_->listBox(u"List1"), section);
    testing::press(window_->button(runButtonOf(kind_)));
}

void ExportsTest::keys(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    // The offscreen platform has no window manager to give the window back its activation.
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    QWidget* focus = window_->focusWidget();
    QTest::keyClick(focus ? focus : window_.get(), key, modifiers);
}

QPoint ExportsTest::onTheDrawing() const {
    const QRect drawing = detailRect(window_->description());
    for (int y = drawing.center().y(); y < drawing.bottom(); y += 7) {
        const QPoint at(drawing.center().x(), y);
        if (window_->childAt(at) && !window_->childAt(at)->focusPolicy())
            return at;
    }
    return {};
}

void ExportsTest::initTestCase() {
    // The names that main() gives the program, by which the commands find the settings file.
    nameApplication();
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
#ifndef Q_OS_WIN
    for (const char* tool : {"pdftotext", "pdftoppm", "rsvg-convert", "file"})
        QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty(), tool);
#endif
    QVERIFY(folder_.isValid());
}

void ExportsTest::init() {
    QSettings(QStringLiteral("gusset"), QStringLiteral("gusset")).clear();
}

void ExportsTest::cleanup() {
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    window_.reset();
}

void ExportsTest::sheetHoldsTheRun_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("section");
    QTest::addColumn<QString>("angle");

    QTest::newRow("column face, 2UNP160 at 42") << int(ConnectionKind::ColumnFace) << 3 << "42";
    QTest::newRow("beam column, 2L60X60X6 at 62.5")
        << int(ConnectionKind::BeamColumn) << 12 << "62.5";
    // Typed in Persian digits with the Arabic decimal separator: the sheet shows both readings.
    QTest::newRow("beam column, 2UNP300 at Persian 37.5")
        << int(ConnectionKind::BeamColumn) << 10 << QString::fromUtf16(u"\u06f3\u06f7\u066b\u06f5");
    QTest::newRow("middle, 2L150x150x15") << int(ConnectionKind::Middle) << 17 << "";
    QTest::newRow("middle, nothing selected") << int(ConnectionKind::Middle) << -1 << "";
}

// Everything the sheet says can be read back from the PDF: the run's input and each result
// with its value, in a row of its own, the title block and the texts on the drawing.
void ExportsTest::sheetHoldsTheRun() {
    QFETCH(int, kind);
    QFETCH(int, section);
    QFETCH(QString, angle);
    const auto k = ConnectionKind(kind);
    const Run run = sizeRun(k, BracingSection(section),
                            readAngle(angle.toStdString(), ".").value_or(30), angle.toStdString());
    const QString pdf = folder_.filePath(QStringLiteral("sheet.pdf"));
    QVERIFY(writeFile(pdf, sheetPdf({calculatorWindow(k), run, QPalette(), Heading, Day})));

    SKIP_WITHOUT_TOOL("pdftotext");
    const QStringList all = readableLines(runTool("pdftotext", {pdf, "-"}));
    QVERIFY(!all.isEmpty());
    const QString text = all.join(u'\n');
    QStringList expected{shownSectionName(run.section),
                         toQString(titleOf(k)),
                         toQString(texts::SheetTitle),
                         Heading.project,
                         Heading.drawingNumber,
                         Heading.engineer,
                         QString::fromUtf16(u"\u06f1\u06f4\u06f0\u06f4"),
                         QStringLiteral("2025-03-21")};
    if (takesAngle(k))
        expected << angle << toQString(floatText(run.angle)) + u'\u00b0'
                 << angleBandRange(run.band);
    for (const ResultValue& result : run.results)
        expected << toQString(result.field->name) << resultValueText(result);
    for (const QString& what : expected)
        QVERIFY2(text.contains(what), qPrintable(what + "\n--- not in ---\n" + text));
    // The plate-thickness field on the drawing shows its suffix after the value; poppler may give
    // the two in either order.
    const QString suffix = toQString(PlateThicknessSuffix).trimmed();
    for (const ResultValue& result : run.results) {
        if (result.field->withSuffix) {
            const QString value = resultValueText(result);
            QVERIFY(all.contains(value + u' ' + suffix) || all.contains(suffix + u' ' + value));
        }
    }

    // Right of the drawing each result's name shares its line with its value.
    const QRectF drawing = sheetDetailArea(calculatorWindow(k));
    const int dpi = 72;
    const int x = int((drawing.right() + 1) / 25.4 * dpi);
    const QStringList table = readableLines(
        runTool("pdftotext", {"-layout", "-r", QString::number(dpi), "-x", QString::number(x), "-y",
                              "0", "-W", "2000", "-H", "2000", pdf, "-"}));
    for (const ResultValue& result : run.results) {
        const QString line = lineWith(table, toQString(result.field->name));
        QVERIFY2(line.contains(resultValueText(result)),
                 qPrintable(toQString(result.field->name) + " / " + line));
    }
}

void ExportsTest::sheetShowsTheDrawing_data() {
    QTest::addColumn<int>("kind");
    for (const ConnectionKind kind : ConnectionKinds)
        QTest::newRow(kindName(kind).data()) << int(kind);
}

// The welds and dimensions of the drawing, red on the screen, are red on the page, inside the
// drawing's area and nowhere else.
void ExportsTest::sheetShowsTheDrawing() {
    QFETCH(int, kind);
    const auto k = ConnectionKind(kind);
    const Run run = sizeRun(k, 0, 30);
    const QString pdf = folder_.filePath(QStringLiteral("drawing.pdf"));
    QVERIFY(writeFile(pdf, sheetPdf({calculatorWindow(k), run, QPalette(), Heading, Day})));
    const int dpi = 100;
    const QString png = folder_.filePath(QStringLiteral("drawing"));
    SKIP_WITHOUT_TOOL("pdftoppm");
    QVERIFY(!runTool("pdftoppm", {"-r", QString::number(dpi), "-png", "-singlefile", pdf, png})
                 .isNull());
    const QImage page(png + ".png");
    QVERIFY(!page.isNull());
    // A4 landscape.
    QVERIFY(qAbs(page.width() - 297 / 25.4 * dpi) < 1);
    QVERIFY(qAbs(page.height() - 210 / 25.4 * dpi) < 1);

    const QRectF mm = sheetDetailArea(calculatorWindow(k));
    const QRect area(QPoint(int(mm.left() / 25.4 * dpi), int(mm.top() / 25.4 * dpi)),
                     QPoint(int(mm.right() / 25.4 * dpi), int(mm.bottom() / 25.4 * dpi)));
    QVERIFY(page.rect().contains(area));
    QVERIFY(area.width() > page.width() / 3);
    int inside = 0, outside = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            if (isRed(page.pixelColor(x, y)))
                ++(area.adjusted(-1, -1, 1, 1).contains(x, y) ? inside : outside);
        }
    QVERIFY2(inside > 300, qPrintable(QString::number(inside)));
    QCOMPARE(outside, 0);
}

// Each band's range holds the angles that fall into it: its upper bound belongs to it, its
// lower bound to the band below.
void ExportsTest::bandRanges() {
    QCOMPARE(angleBandRange(AngleBand::UpTo30), QStringLiteral("a \u2264 30\u00b0"));
    QCOMPARE(angleBandRange(AngleBand::UpTo45), QStringLiteral("40\u00b0 < a \u2264 45\u00b0"));
    QCOMPARE(angleBandRange(AngleBand::Above60), QStringLiteral("a > 60\u00b0"));
    static const QRegularExpression bounds(
        QStringLiteral("^(?:(\\d+)\u00b0 < )?a (?:\u2264 (\\d+)|> (\\d+))\u00b0$"));
    for (int b = 0; b <= int(AngleBand::Above60); ++b) {
        const auto band = AngleBand(b);
        const QRegularExpressionMatch m = bounds.match(angleBandRange(band));
        QVERIFY2(m.hasMatch(), qPrintable(angleBandRange(band)));
        if (!m.captured(1).isEmpty()) {
            const float lower = m.captured(1).toFloat();
            QCOMPARE(angleBandOf(lower), AngleBand(b - 1));
            QCOMPARE(angleBandOf(std::nextafter(lower, 1000.0f)), band);
        }
        if (!m.captured(2).isEmpty()) {
            const float upper = m.captured(2).toFloat();
            QCOMPARE(angleBandOf(upper), band);
            QCOMPARE(angleBandOf(std::nextafter(upper, 1000.0f)), AngleBand(b + 1));
        }
        if (!m.captured(3).isEmpty())
            QCOMPARE(angleBandOf(std::nextafter(m.captured(3).toFloat(), 1000.0f)), band);
    }
}

void ExportsTest::solarHijriDates_data() {
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("expected");
    QTest::newRow("Nowruz 1404") << QDate(2025, 3, 21)
                                 << QString::fromUtf16(u"\u06f1 \u0641\u0631\u0648\u0631\u062f"
                                                       u"\u064a\u0646 \u06f1\u06f4\u06f0\u06f4");
    // The day before: the last day of a leap year's Esfand.
    QTest::newRow("30 Esfand 1403") << QDate(2025, 3, 20)
                                    << QString::fromUtf16(u"\u06f3\u06f0 \u0627\u0633\u0641\u0646"
                                                          u"\u062f \u06f1\u06f4\u06f0\u06f3");
    QTest::newRow("5 Dey 1403") << QDate(2024, 12, 25)
                                << QString::fromUtf16(
                                       u"\u06f5 \u062f\u064a \u06f1\u06f4\u06f0\u06f3");
}

void ExportsTest::solarHijriDates() {
    QFETCH(QDate, date);
    QFETCH(QString, expected);
    QCOMPARE(solarHijriDate(date), expected);
}

void ExportsTest::suggestedNames_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("section");
    QTest::addColumn<QString>("angle");
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("expected");

    QTest::newRow("column face") << int(ConnectionKind::ColumnFace) << 3 << "42"
                                 << int(ExportFormat::Pdf) << "column-face-2UNP160-42.pdf";
    QTest::newRow("the angle as read, not as typed")
        << int(ConnectionKind::BeamColumn) << 12
        << QString::fromUtf16(u" \u06f6\u06f2\u066b\u06f5\u06f0 ") << int(ExportFormat::Svg)
        << "beam-column-2L60X60X6-62.5.svg";
    QTest::newRow("a fraction that a float cannot hold exactly")
        << int(ConnectionKind::ColumnFace) << 0 << "42.3" << int(ExportFormat::Png)
        << "column-face-2UNP100-42.3.png";
    QTest::newRow("the middle kind has no angle")
        << int(ConnectionKind::Middle) << 17 << "" << int(ExportFormat::Dxf)
        << "middle-2L150x150x15.dxf";
    QTest::newRow("nothing selected") << int(ConnectionKind::ColumnFace) << -1 << "30"
                                      << int(ExportFormat::Pdf) << "column-face-30.pdf";
    // Plain decimals, whatever the angle: no exponent, no doubled dash; a huge angle in the
    // digits of the float it reads as.
    QTest::newRow("negative") << int(ConnectionKind::ColumnFace) << 3 << "-5"
                              << int(ExportFormat::Pdf) << "column-face-2UNP160-minus5.pdf";
    QTest::newRow("tiny") << int(ConnectionKind::BeamColumn) << 3 << "0.000001"
                          << int(ExportFormat::Svg) << "beam-column-2UNP160-0.000001.svg";
    QTest::newRow("huge") << int(ConnectionKind::ColumnFace) << 0
                          << "100000000000000000000000000000000000000" << int(ExportFormat::Png)
                          << "column-face-2UNP100-99999996802856924650656260769173209088.png";
}

void ExportsTest::suggestedNames() {
    QFETCH(int, kind);
    QFETCH(int, section);
    QFETCH(QString, angle);
    QFETCH(int, format);
    QFETCH(QString, expected);
    const QByteArray text = angle.toUtf8();
    const float read = readAngle(text.toStdString(), ".").value_or(30);
    const Run run =
        sizeRun(ConnectionKind(kind), BracingSection(section), read, text.toStdString());
    QCOMPARE(suggestedFileName(run, ExportFormat(format)), expected);
}

void ExportsTest::exportTargets_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("format");

    const int pdf = int(ExportFormat::Pdf), svg = int(ExportFormat::Svg);
    const int png = int(ExportFormat::Png), dxf = int(ExportFormat::Dxf);
    QTest::newRow("the typed extension wins") << "/d/a.png" << pdf << "/d/a.png" << png;
    QTest::newRow("in any case") << "/d/a.SVG" << dxf << "/d/a.SVG" << svg;
    QTest::newRow("no extension takes the filter's") << "/d/a" << dxf << "/d/a.dxf" << dxf;
    QTest::newRow("an angle's decimals are no extension")
        << "/d/column-face-2UNP160-42.5" << png << "/d/column-face-2UNP160-42.5.png" << png;
    QTest::newRow("an unknown extension is kept") << "/d/a.txt" << pdf << "/d/a.txt.pdf" << pdf;
    QTest::newRow("a trailing dot") << "/d/a." << svg << "/d/a.svg" << svg;
    QTest::newRow("a dotted folder") << "/d.pdf/a" << png << "/d.pdf/a.png" << png;
}

void ExportsTest::exportTargets() {
    QFETCH(QString, typed);
    QFETCH(int, chosen);
    QFETCH(QString, path);
    QFETCH(int, format);
    const ExportTarget target = exportTarget(typed, ExportFormat(chosen));
    QCOMPARE(target.path, path);
    QCOMPARE(int(target.format), format);
}

// Plain text pastes as a two-column table into a spreadsheet, HTML as a right-to-left table
// into a word processor; both start with the section and the angle.
void ExportsTest::copiedResults() {
    const Run run = sizeRun(ConnectionKind::ColumnFace, 0, 30, "30");
    const std::unique_ptr<QMimeData> data(resultsMimeData(run));
    QVERIFY(data->hasText() && data->hasHtml());

    // For a spreadsheet: the value a number in its own cell, the unit in the next, no heading
    // row between the input and the results.
    const QStringList lines = data->text().split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.value(0), toQString(titleOf(run.kind)));
    QCOMPARE(lines.value(1), toQString(texts::SectionLabel) + u'\t' + "2UNP100");
    QCOMPARE(lines.value(2), toQString(texts::AngleTypedLabel) + u'\t' + "30");
    QCOMPARE(lines.value(3), toQString(texts::AngleReadLabel) + u'\t' + "30\t\u00b0");
    const QStringList results = lines.mid(4);
    QCOMPARE(results.size(), qsizetype(run.results.size()));
    for (std::size_t i = 0; i < run.results.size(); ++i) {
        const QStringList cells = results[qsizetype(i)].split(u'\t');
        QCOMPARE(cells.size(), 3);
        QCOMPARE(cells[0], toQString(run.results[i].field->name));
        bool number = false;
        QCOMPARE(cells[1].toDouble(&number), double(run.results[i].value));
        QVERIFY(number);
        QCOMPARE(cells[1] + cells[2], resultValueText(run.results[i]));
    }
    // 2UNP100 at 30 degrees: 35 cm along the column, 14 mm of plate.
    QCOMPARE(lines.value(4), toQString(texts::ColumnWeldLength) + QStringLiteral("\t35\tcm"));
    QCOMPARE(lines.value(4 + 5), toQString(texts::PlateThickness) + QStringLiteral("\t14\tmm"));

    QVERIFY(data->html().contains(QStringLiteral("dir=\"rtl\"")));
    QTextDocument document;
    document.setHtml(data->html());
    QTextCursor cursor(&document);
    QTextTable* table = cursor.currentTable();
    while (!table && cursor.movePosition(QTextCursor::NextBlock))
        table = cursor.currentTable();
    QVERIFY(table);
    QCOMPARE(table->columns(), 3);
    QCOMPARE(table->rows(), 1 + 3 + int(run.results.size()));
    const auto cell = [table](int row, int column) {
        const QTextTableCell c = table->cellAt(row, column);
        QTextCursor from = c.firstCursorPosition();
        from.setPosition(c.lastCursorPosition().position(), QTextCursor::KeepAnchor);
        return from.selectedText();
    };
    QCOMPARE(cell(1, 1), QStringLiteral("2UNP100"));
    QCOMPARE(cell(3, 1) + cell(3, 2), QStringLiteral("30\u00b0"));
    for (int i = 0; i < int(run.results.size()); ++i) {
        QCOMPARE(cell(4 + i, 0), toQString(run.results[std::size_t(i)].field->name));
        QCOMPARE(cell(4 + i, 1) + cell(4 + i, 2), resultValueText(run.results[std::size_t(i)]));
    }
}

// Before the first press and after a refused one there is nothing to export; a good press
// brings the commands back with its own run.
void ExportsTest::commandsGreyUntilAGoodPress() {
    QFETCH(int, kind);
    open(ConnectionKind(kind));
    const QList<QAction*> actions = commandActions(*window_);
    QCOMPARE(actions.size(), 4);
    QCOMPARE(actions[3]->text(), toQString(texts::CheckCommand));
    const auto enabled = [&actions] {
        return std::all_of(actions.begin(), actions.end(),
                           [](QAction* a) { return a->isEnabled(); });
    };
    const auto disabled = [&actions] {
        return std::none_of(actions.begin(), actions.end(),
                            [](QAction* a) { return a->isEnabled(); });
    };
    QVERIFY(disabled());
    QVERIFY(!lastRun(*window_));

    // Zeros for no section picked: still nothing to export.
    QTest::mouseClick(window_->button(runButtonOf(kind_)), Qt::LeftButton);
    QCOMPARE(window_->textBox(resultFieldNames(kind_).first())->text().left(1),
             QStringLiteral("0"));
    QVERIFY(disabled());
    QVERIFY(!lastRun(*window_));

    press(3, QStringLiteral("42"));
    QVERIFY(enabled());
    QCOMPARE(lastRun(*window_)->section, BracingSection(3));
    if (!takesAngle(kind_))
        return;

    press(3, QStringLiteral("4 2"));
    QVERIFY(angleMessage(*window_));
    QVERIFY(disabled());
    QVERIFY(!lastRun(*window_));
    QVERIFY(!lastCheck(*window_));
    // The key does nothing now.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    keys(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));

    press(3, QStringLiteral("50"));
    QVERIFY(enabled());
    QCOMPARE(lastRun(*window_)->angleText, std::string("50"));
    QCOMPARE(lastRun(*window_)->band, AngleBand::UpTo50);
}

// Whatever is typed over the fields, picked or typed after the press, the exports hold the
// press's run.
void ExportsTest::exportsComeFromTheLastRun() {
    QFETCH(int, kind);
    open(ConnectionKind(kind));
    press(3, QStringLiteral("42"));
    const Run pressed = sizeRun(kind_, 3, 42, "42");

    for (const ResultValue& result : pressed.results)
        typeInto(window_->textBox(toQString(result.field->field)), QStringLiteral("QQQ"));
    clickEntry(window_->listBox(u"List1"), 5);
    if (QLineEdit* angle = window_->textBox(u"Text1"))
        typeInto(angle, QStringLiteral("55"));

    keys(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), resultsText(pressed));

    QVERIFY(saveRun(*window_, path("detail.svg"), ExportFormat::Svg, {}));
    const QString svg = QString::fromUtf8(readFile(path("detail.svg")));
    QVERIFY(!svg.contains(QStringLiteral("QQQ")));
    for (const ResultValue& result : pressed.results)
        QVERIFY2(svg.contains(resultValueText(result)), result.text.c_str());
    // Each field's text is one text element, its spaces kept, for other programs to read whole.
    for (const ResultValue& result : pressed.results)
        QVERIFY2(svg.contains(u'>' + toQString(result.text) + u'<'), result.text.c_str());

    QVERIFY(saveRun(*window_, path("sheet.pdf"), ExportFormat::Pdf, {}));
    SKIP_WITHOUT_TOOL("pdftotext");
    const QString sheet = readableLines(runTool("pdftotext", {path("sheet.pdf"), "-"})).join(u'\n');
    QVERIFY(sheet.contains(QStringLiteral("2UNP160")));
    QVERIFY(!sheet.contains(QStringLiteral("2UNP200")));
    QVERIFY(!sheet.contains(QStringLiteral("QQQ")));
    QVERIFY(!sheet.contains(QStringLiteral("55")));
}

void ExportsTest::saveWritesTheChosenFormat_data() {
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("fileSays"); // what file(1) says of it
    QTest::newRow("PDF") << int(ExportFormat::Pdf) << "PDF document";
    QTest::newRow("SVG") << int(ExportFormat::Svg) << "SVG Scalable Vector Graphics image";
    QTest::newRow("PNG") << int(ExportFormat::Png) << "PNG image data, 2084 x 1604";
    QTest::newRow("DXF") << int(ExportFormat::Dxf) << "";
}

// Each format writes its own kind of file, as the tools of the desktop read it.
void ExportsTest::saveWritesTheChosenFormat() {
    QFETCH(int, format);
    QFETCH(QString, fileSays);
    open(ConnectionKind::ColumnFace);
    press(3, QStringLiteral("42"));
    const auto f = ExportFormat(format);
    const QString file = path(QStringLiteral("written.") + extensionOf(f));
    QVERIFY(saveRun(*window_, file, f, Heading));
    const QByteArray bytes = readFile(file);
    const QString says = fileTypeOf(file);
    QVERIFY2(says.startsWith(fileSays), qPrintable(says));

    switch (f) {
    case ExportFormat::Pdf: {
        SKIP_WITHOUT_TOOL("pdftotext");
        const QString text = readableLines(runTool("pdftotext", {file, "-"})).join(u'\n');
        QVERIFY(text.contains(Heading.project));
        break;
    }
    case ExportFormat::Svg:
        if (!canRead("rsvg-convert")) {
            // Without librsvg, Qt's own renderer reads it.
            QVERIFY(QSvgRenderer(file).isValid());
            break;
        }
        QVERIFY(!runTool("rsvg-convert", {"-o", path("svg.png"), file}).isNull());
        QVERIFY(fileTypeOf(path("svg.png")).startsWith("PNG image"));
        break;
    case ExportFormat::Png: {
        // The resolution a word processor places it by, read from the file's pHYs chunk: four
        // times 96 dpi, in dots per metre, the unit being the metre.
        const qsizetype at = bytes.indexOf("pHYs");
        QVERIFY(at > 0 && at + 13 <= bytes.size());
        const auto big = [&](qsizetype i) {
            return quint32(quint8(bytes[i])) << 24 | quint32(quint8(bytes[i + 1])) << 16 |
                   quint32(quint8(bytes[i + 2])) << 8 | quint32(quint8(bytes[i + 3]));
        };
        QCOMPARE(big(at + 4), quint32(15118));
        QCOMPARE(big(at + 8), quint32(15118));
        QCOMPARE(int(bytes[at + 12]), 1);
        break;
    }
    case ExportFormat::Dxf:
        // What the DXF writer makes of the run, and none of the other formats.
        QCOMPARE(bytes, detailDxf(Form_BADBAND, *lastRun(*window_), window_->palette()));
        QVERIFY(!bytes.startsWith("%PDF") && !bytes.startsWith("\x89PNG") &&
                !bytes.contains("<svg"));
        break;
    }
}

void ExportsTest::failedSaveLeavesNoTrace_data() {
    QTest::addColumn<bool>("diskFull");
    QTest::newRow("a folder that cannot be written") << false;
    QTest::newRow("a full disk") << true;
}

// A save that fails says which file and why, leaves no partial file behind, and leaves an earlier
// file of that name as it was.
void ExportsTest::failedSaveLeavesNoTrace() {
    QFETCH(bool, diskFull);
    open(ConnectionKind::ColumnFace);
    press(3, QStringLiteral("42"));
    const QDir dir(path(QString::fromLatin1(QTest::currentDataTag())));
    QVERIFY(dir.mkpath(QStringLiteral(".")));
    QString file;
    bool saved = true;
    if (diskFull) {
#ifdef Q_OS_WIN
        QSKIP("Windows has no limit on the size of a process's files to stand in for a full disk.");
#else
        file = dir.filePath(QStringLiteral("sheet.pdf"));
        QVERIFY(writeFile(file, "earlier"));
        // Every write beyond a few bytes fails as on a full disk.
        rlimit before{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &before), 0);
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = before;
        small.rlim_cur = 64;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        saved = saveRun(*window_, file, ExportFormat::Pdf, Heading);
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, oldHandler);
        QCOMPARE(readFile(file), QByteArray("earlier"));
        QCOMPARE(dir.entryList(QDir::Files | QDir::Hidden), QStringList{"sheet.pdf"});
#endif
    } else {
        // A plain file where the folder should be: not even root can write there.
        QVERIFY(writeFile(dir.filePath(QStringLiteral("plain")), "x"));
        file = dir.filePath(QStringLiteral("plain/sheet.pdf"));
        saved = saveRun(*window_, file, ExportFormat::Pdf, Heading);
        QVERIFY(!QFileInfo::exists(file));
        QCOMPARE(dir.entryList(QDir::Files | QDir::Hidden), QStringList{"plain"});
    }
    QVERIFY(!saved);
    auto* message = window_->findChild<QMessageBox*>();
    QVERIFY(message);
    QVERIFY(QTest::qWaitForWindowExposed(message));
    QVERIFY2(message->text().contains(QDir::toNativeSeparators(file)), qPrintable(message->text()));
    // The reason: Persian, then the system's words.
    const QString reason = toQString(diskFull ? texts::WriteFailedReason : texts::OpenFailedReason);
    QVERIFY2(message->text().contains(reason + " (\u2068"), qPrintable(message->text()));
    QVERIFY(message->text().endsWith(QStringLiteral("\u2069)")));
    QVERIFY(!message->text().contains(QStringLiteral("Unknown error")));
    message->close();
}

// A file that is there and cannot be replaced is said to be not replaced, not "not created".
void ExportsTest::failedReplaceSaysSo() {
    open(ConnectionKind::Middle);
    press(5, QString());
#ifdef Q_OS_WIN
    // A read-only file: Windows replaces it for nobody, its administrators included.
    const QString file = path(QStringLiteral("read-only.svg"));
    QVERIFY(writeFile(file, "earlier"));
    QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup |
                                            QFile::ReadOther));
    const auto writable = qScopeGuard(
        [&file] { QFile::setPermissions(file, QFile::permissions(file) | QFile::WriteOwner); });
#else
    // Even root cannot put a file beside it to rename over it.
    const QString file = QStringLiteral("/proc/self/status");
#endif
    QVERIFY(!saveRun(*window_, file, ExportFormat::Svg, {}));
    auto* message = window_->findChild<QMessageBox*>();
    QVERIFY(message);
    QVERIFY2(message->text().contains(toQString(texts::ReplaceFailedReason) + " (\u2068"),
             qPrintable(message->text()));
    message->close();
#ifdef Q_OS_WIN
    QCOMPARE(readFile(file), QByteArray("earlier"));
    QCOMPARE(
        QDir(folder_.path()).entryList({QStringLiteral("read-only*")}, QDir::Files | QDir::Hidden),
        QStringList{"read-only.svg"});
#endif
}

// A right click on the drawing opens the commands; on a text box it opens the text box's own
// menu, on the list nothing.
void ExportsTest::contextMenu() {
    QFETCH(int, kind);
    open(ConnectionKind(kind));
    QWindow* handle = window_->windowHandle();
    const QPoint drawing = onTheDrawing();
    QVERIFY(!drawing.isNull());
    const auto rightClick = [handle](QPoint at) {
        QTest::mouseClick(handle, Qt::RightButton, {}, at);
        return QApplication::activePopupWidget();
    };

    QWidget* popup = rightClick(drawing);
    QVERIFY(popup);
    QCOMPARE(popup, commandMenu(*window_));
    for (QAction* action : commandActions(*window_))
        QVERIFY(!action->isEnabled());
    popup->close();

    press(3, QStringLiteral("42"));
    popup = rightClick(drawing);
    QCOMPARE(popup, commandMenu(*window_));
    // The exports, then the check after a separator, then the window's help with its key beside it
    // after another.
    const QList<QAction*> menuActions = commandMenu(*window_)->actions();
    QCOMPARE(menuActions.size(), 7);
    QVERIFY(menuActions[3]->isSeparator());
    QVERIFY(menuActions[5]->isSeparator());
    QCOMPARE(menuActions[6]->objectName(), QStringLiteral("helpCommand"));
    QCOMPARE(menuActions[6]->shortcut(), QKeySequence(QKeySequence::HelpContents));
    QVERIFY(menuActions[6]->isEnabled());
    QList<QAction*> actions = menuActions.mid(0, 5);
    actions.removeAt(3);
    QCOMPARE(actions, commandActions(*window_));
    const std::string_view names[] = {texts::PrintCommand, texts::SaveAsCommand,
                                      texts::CopyResultsCommand};
    const QKeySequence keys[] = {QKeySequence(QKeySequence::Print),
                                 QKeySequence(QKeySequence::Save),
                                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)};
    for (int i = 0; i < 3; ++i) {
        QVERIFY(actions[i]->isEnabled());
        QCOMPARE(actions[i]->text(), toQString(names[i]));
        QCOMPARE(actions[i]->shortcut(), keys[i]);
    }
    QVERIFY(actions[3]->isEnabled());
    QCOMPARE(actions[3]->text(), toQString(texts::CheckCommand));
    QVERIFY(!commandMenu(*window_)->accessibleName().isEmpty());
    // Persian label at the right, key at the left.
    QCOMPARE(commandMenu(*window_)->layoutDirection(), Qt::RightToLeft);
    popup->close();

    // A text box's own menu, its editing commands first, then the commands after a separator.
    QLineEdit* field = window_->textBox(u"Text4");
    auto* own = qobject_cast<QMenu*>(rightClick(field->geometry().center()));
    QVERIFY(own);
    QVERIFY(own != commandMenu(*window_));
    QVERIFY(!commandMenu(*window_)->isVisible());
    const QList<QAction*> ownActions = own->actions();
    QVERIFY(ownActions.size() > 6);
    QVERIFY(ownActions[ownActions.size() - 6]->isSeparator());
    QVERIFY(ownActions[ownActions.size() - 2]->isSeparator());
    QCOMPARE(ownActions.mid(ownActions.size() - 5, 3), commandActions(*window_).mid(0, 3));
    QCOMPARE(ownActions.last(), commandActions(*window_).value(3));
    own->close();

    // The list has no menu of its own: the window's.
    ListBox* list = window_->listBox(u"List1");
    QCOMPARE(rightClick(list->mapTo(window_.get(), list->rect().center())), commandMenu(*window_));
    commandMenu(*window_)->close();
}

void ExportsTest::menuKeyOpensTheMenu_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("menu key") << int(Qt::Key_Menu) << int(Qt::NoModifier);
    QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
}

// From the keyboard alone, wherever the focus is: the menu key opens the menu, the arrow keys
// and Enter run a command.
void ExportsTest::menuKeyOpensTheMenu() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    open(ConnectionKind::Middle);
    press(0, QString());
    for (QWidget* focus : std::initializer_list<QWidget*>{window_->button(runButtonOf(kind_)),
                                                          window_->listBox(u"List1")}) {
        focus->setFocus(Qt::TabFocusReason);
        QTest::keyClick(window_->windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QMenu* menu = commandMenu(*window_);
        QVERIFY(menu);
        QTRY_COMPARE(QApplication::activePopupWidget(), menu);
        QGuiApplication::clipboard()->clear();
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(menu, Qt::Key_Down);
        QCOMPARE(menu->activeAction(), commandActions(*window_).value(2));
        QTest::keyClick(menu, Qt::Key_Return);
        QTRY_VERIFY(!menu->isVisible());
        QCOMPARE(QGuiApplication::clipboard()->text(), resultsText(*lastRun(*window_)));
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), toQString(texts::CopiedNotice));
        QToolTip::hideText();
    }
    // In a text box, its own menu with the commands at its end.
    QLineEdit* field = window_->textBox(resultFieldNames(kind_).first());
    field->setFocus(Qt::TabFocusReason);
    QTest::keyClick(window_->windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
    auto* own = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QCOMPARE(own->objectName(), QStringLiteral("textBoxMenu"));
    QCOMPARE(own->actions().mid(own->actions().size() - 5, 3), commandActions(*window_).mid(0, 3));
    QCOMPARE(own->actions().last(), commandActions(*window_).value(3));
    own->close();
}

// Save as from the keyboard: the dialog starts in the last folder with the suggested name,
// another filter renames it, Enter writes it; PDF asks for the title block on the way, and
// cancelling that writes nothing.
void ExportsTest::saveAsByKeyboard() {
    QSettings(QStringLiteral("gusset"), QStringLiteral("gusset"))
        .setValue(QStringLiteral("export/folder"), folder_.path());
    open(ConnectionKind::ColumnFace);
    press(3, QStringLiteral("42"));
    const QString base = path(QStringLiteral("column-face-2UNP160-42"));

    QString suggested, renamed;
    whenShown<QFileDialog>(this, {}, [&](QFileDialog& dialog) {
        suggested = dialog.selectedFiles().value(0);
        pickFilter(dialog, ExportFormat::Png);
        renamed = dialog.selectedFiles().value(0);
        acceptFileDialog(dialog);
    });
    keys(Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(suggested, base + ".pdf");
    QCOMPARE(renamed, base + ".png");
    QVERIFY(fileTypeOf(base + ".png").startsWith("PNG image"));

    // Again: the format used last comes first; back to PDF, and the title block is asked for.
    whenShown<QFileDialog>(this, {}, [&](QFileDialog& dialog) {
        suggested = dialog.selectedFiles().value(0);
        pickFilter(dialog, ExportFormat::Pdf);
        whenShown<QDialog>(this, QStringLiteral("sheetHeading"), [](QDialog& heading) {
            QTest::keyClicks(heading.findChild<QLineEdit*>(QStringLiteral("project")), "Depot 7");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        acceptFileDialog(dialog);
    });
    keys(Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(suggested, base + ".png");
    QVERIFY(fileTypeOf(base + ".pdf").startsWith("PDF document"));
    if (canRead("pdftotext")) {
        const QString sheet = readableLines(runTool("pdftotext", {base + ".pdf", "-"})).join(u'\n');
        QVERIFY(sheet.contains(QStringLiteral("Depot 7")));
    }
    QCOMPARE(rememberedHeading().project, QStringLiteral("Depot 7"));

    // Escape in the title block's dialog cancels the save.
    QFile::remove(base + ".pdf");
    bool asked = false;
    whenShown<QFileDialog>(this, {}, [&](QFileDialog& dialog) {
        whenShown<QDialog>(this, QStringLiteral("sheetHeading"), [&asked](QDialog&) {
            asked = true;
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        });
        acceptFileDialog(dialog);
    });
    keys(Qt::Key_S, Qt::ControlModifier);
    QVERIFY(asked);
    QVERIFY(!QFileInfo::exists(base + ".pdf"));

    // A save cancelled in the title block, into another folder and as PDF, and one that failed,
    // leave the folder, the format and the title block of the last file written.
    QSettings settings(QStringLiteral("gusset"), QStringLiteral("gusset"));
    settings.setValue(QStringLiteral("export/format"), QStringLiteral("svg"));
    const QString elsewhere = path(QStringLiteral("elsewhere"));
    QVERIFY(QDir().mkpath(elsewhere));
    whenShown<QFileDialog>(this, {}, [&](QFileDialog& dialog) {
        pickFilter(dialog, ExportFormat::Pdf);
        dialog.selectFile(elsewhere + "/cancelled.pdf");
        whenShown<QDialog>(this, QStringLiteral("sheetHeading"), [](QDialog& heading) {
            QTest::keyClicks(heading.findChild<QLineEdit*>(QStringLiteral("project")), " B");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        });
        acceptFileDialog(dialog);
    });
    keys(Qt::Key_S, Qt::ControlModifier);
    settings.sync();
    QCOMPARE(settings.value(QStringLiteral("export/folder")).toString(), folder_.path());
    QCOMPARE(settings.value(QStringLiteral("export/format")).toString(), QStringLiteral("svg"));
    QCOMPARE(rememberedHeading().project, QStringLiteral("Depot 7"));

    QVERIFY(writeFile(elsewhere + "/plain", "x"));
    whenShown<QFileDialog>(this, {}, [&](QFileDialog& dialog) {
        pickFilter(dialog, ExportFormat::Png);
        dialog.selectFile(elsewhere + "/plain/failed.png");
        acceptFileDialog(dialog);
    });
    keys(Qt::Key_S, Qt::ControlModifier);
    auto* failure = window_->findChild<QMessageBox*>();
    QVERIFY(failure);
    failure->close();
    settings.sync();
    QCOMPARE(settings.value(QStringLiteral("export/folder")).toString(), folder_.path());
    QCOMPARE(settings.value(QStringLiteral("export/format")).toString(), QStringLiteral("svg"));
}

// A name typed with its folder keeps that folder when another file type is picked.
void ExportsTest::saveAsKeepsTheTypedFolder() {
    QSettings(QStringLiteral("gusset"), QStringLiteral("gusset"))
        .setValue(QStringLiteral("export/folder"), folder_.path());
    const QString other = path(QStringLiteral("other"));
    QVERIFY(QDir().mkpath(other));
    open(ConnectionKind::Middle);
    press(5, QString());
    whenShown<QFileDialog>(this, {}, [&](QFileDialog& dialog) {
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        // Pasted, as a path usually is: typing it would open the completer's list.
        name->setText(other + QStringLiteral("/typed"));
        pickFilter(dialog, ExportFormat::Png);
        acceptFileDialog(dialog);
    });
    keys(Qt::Key_S, Qt::ControlModifier);
    QVERIFY(fileTypeOf(other + "/typed.png").startsWith("PNG image"));
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("typed.png"))));
    // A word on it by the control the user looks at, which keeps the focus, once the window is
    // active again, as the window manager makes it when the dialog has gone.
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    QWidget* focus = QApplication::focusWidget();
    QTRY_VERIFY(QToolTip::isVisible());
    QVERIFY2(QToolTip::text().contains(QStringLiteral("typed.png")), qPrintable(QToolTip::text()));
    QCOMPARE(QApplication::focusWidget(), focus);
    QToolTip::hideText();
}

// The file dialog asks about the name as typed; when the chosen type's extension is added to
// it, a file of the longer name is replaced only after a yes.
void ExportsTest::saveAsAsksBeforeReplacing() {
    QSettings(QStringLiteral("gusset"), QStringLiteral("gusset"))
        .setValue(QStringLiteral("export/folder"), folder_.path());
    const QString existing = path(QStringLiteral("note.txt.png"));
    QVERIFY(writeFile(existing, "earlier"));
    open(ConnectionKind::Middle);
    press(5, QString());
    for (const bool yes : {false, true}) {
        bool asked = false;
        whenShown<QFileDialog>(this, {}, [&](QFileDialog& dialog) {
            pickFilter(dialog, ExportFormat::Png);
            auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            name->clear();
            name->setText(QStringLiteral("note.txt"));
            whenShown<QMessageBox>(this, QStringLiteral("replaceQuestion"), [&](QMessageBox& box) {
                asked = true;
                QVERIFY(box.text().contains(QDir::toNativeSeparators(existing)));
                box.button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
            });
            acceptFileDialog(dialog);
        });
        keys(Qt::Key_S, Qt::ControlModifier);
        QVERIFY(asked);
        QCOMPARE(readFile(existing) == "earlier", !yes);
    }
    QVERIFY(readFile(existing).startsWith("\x89PNG"));
}

// Print from the keyboard on a machine without a printer: the title block as last entered, then
// the print dialog, which prints the sheet to a PDF file named as Save as would name it.
void ExportsTest::printByKeyboard() {
    if (!QPrinterInfo::availablePrinters().isEmpty())
        QSKIP("This machine has a printer; printing to a file is tested where there is none.");
    QSettings(QStringLiteral("gusset"), QStringLiteral("gusset"))
        .setValue(QStringLiteral("export/folder"), folder_.path());
    rememberHeading(Heading);
    open(ConnectionKind::BeamColumn);
    press(12, QStringLiteral("62.5"));

    QString project;
    whenShown<QDialog>(this, QStringLiteral("sheetHeading"), [this, &project](QDialog& heading) {
        project = heading.findChild<QLineEdit*>(QStringLiteral("project"))->text();
#ifdef Q_OS_WIN
        // Windows' print dialog takes no file: the file is asked for as Save as asks.
        whenShown<QFileDialog>(
            this, {}, [](QFileDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Return); });
#else
        whenShown<QPrintDialog>(
            this, {}, [](QPrintDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Return); });
#endif
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    keys(Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(project, Heading.project);
    const QString printed = path(QStringLiteral("beam-column-2L60X60X6-62.5.pdf"));
    QVERIFY(QFileInfo::exists(printed));
    SKIP_WITHOUT_TOOL("pdftotext");
    SKIP_WITHOUT_TOOL("pdfinfo");
    const QString text = readableLines(runTool("pdftotext", {printed, "-"})).join(u'\n');
    QVERIFY2(text.contains(QStringLiteral("2L60X60X6")), qPrintable(text));
    for (const ResultValue& result : lastRun(*window_)->results)
        QVERIFY(text.contains(resultValueText(result)));
    // The same title and creator as the sheet Save as writes.
    const QString info = QString::fromUtf8(runTool("pdfinfo", {printed}));
    QVERIFY2(info.contains(QStringLiteral("Title:")) &&
                 info.contains(sheetTitle(*lastRun(*window_))),
             qPrintable(info));
    QVERIFY2(info.contains(QStringLiteral("Creator:")) && info.contains(sheetCreator()),
             qPrintable(info));
}

// A long project, drawing number or engineer is made smaller, then put on two lines, never cut;
// one that would not show whole even so is refused in the dialog, before the sheet is made.
void ExportsTest::titleBlockShowsLongTextsWhole() {
    const QString project =
        QStringLiteral("Residential tower of twelve storeys, block B, east wing");
    const QString engineer = QStringLiteral("Reza Karimi-Tabrizi and Associates");
    QVERIFY(fitsTitleBlock(TitleBlockField::Project, project));
    const QString pdf = path(QStringLiteral("long.pdf"));
    const Run run = sizeRun(ConnectionKind::Middle, 4);
    QVERIFY(writeFile(
        pdf, sheetPdf({Form_BADBAND3, run, QPalette(), {project, "ST-204", engineer}, Day})));
    if (canRead("pdftotext")) {
        const QString text = readableLines(runTool("pdftotext", {pdf, "-"})).join(u' ');
        for (const QString& word : (project + u' ' + engineer).split(u' '))
            QVERIFY2(text.contains(word), qPrintable(word));
        QVERIFY(!text.contains(QChar(0x2026)));
    }

    const QString endless = QString(400, u'W');
    QVERIFY(!fitsTitleBlock(TitleBlockField::Engineer, endless));
    open(ConnectionKind::Middle);
    press(4, QString());
    QSettings(QStringLiteral("gusset"), QStringLiteral("gusset"))
        .setValue(QStringLiteral("export/folder"), folder_.path());
    bool refused = false;
    whenShown<QFileDialog>(this, {}, [&](QFileDialog& dialog) {
        pickFilter(dialog, ExportFormat::Pdf);
        whenShown<QDialog>(this, QStringLiteral("sheetHeading"), [&](QDialog& heading) {
            auto* field = heading.findChild<QLineEdit*>(QStringLiteral("engineer"));
            field->setText(endless);
            QTest::keyClick(field, Qt::Key_Return);
            refused = heading.isVisible() &&
                      heading.findChild<QLabel*>(QStringLiteral("tooLong"))->isVisible();
            field->setText(engineer);
            QTest::keyClick(field, Qt::Key_Return);
        });
        acceptFileDialog(dialog);
    });
    keys(Qt::Key_S, Qt::ControlModifier);
    QVERIFY(refused);
    const QString saved = path(QStringLiteral("middle-2UNP180.pdf"));
    QVERIFY(fileTypeOf(saved).startsWith("PDF document"));
    SKIP_WITHOUT_TOOL("pdftotext");
    QVERIFY(readableLines(runTool("pdftotext", {saved, "-"})).join(u' ').contains(engineer));
}

// A portrait page takes the sheet turned a quarter, as large as it fits: the drawn part reaches
// from near the page's top to near its bottom.
void ExportsTest::portraitPageTakesTheSheetTurned() {
    const Run run = sizeRun(ConnectionKind::ColumnFace, 3, 42);
    const QString pdf = path(QStringLiteral("portrait.pdf"));
    {
        QPdfWriter writer(pdf);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
        QPainter painter(&writer);
        paintSheet(painter, writer, {Form_BADBAND, run, QPalette(), Heading, Day});
    }
    const QString png = path(QStringLiteral("portrait"));
    SKIP_WITHOUT_TOOL("pdftoppm");
    QVERIFY(!runTool("pdftoppm", {"-r", "30", "-png", "-singlefile", pdf, png}).isNull());
    const QImage page(png + ".png");
    QVERIFY(page.height() > page.width());
    int top = page.height(), bottom = -1;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 200) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    QVERIFY2(bottom - top > page.height() * 8 / 10,
             qPrintable(QStringLiteral("%1..%2 of %3").arg(top).arg(bottom).arg(page.height())));
}

void ExportsTest::commandLineWritesWhatSaveAsWrites_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("format");
    for (const ConnectionKind kind : ConnectionKinds) {
        for (const ExportFormat format : ExportFormats)
            QTest::addRow("%s %s", kindName(kind).data(), qPrintable(extensionOf(format)))
                << int(kind) << int(format);
    }
}

// `gusset export` with no display writes what the window's Save as writes for the same press:
// the same bytes for the detail, the same text on the sheet, whose only difference may be the
// moment it was made.
void ExportsTest::commandLineWritesWhatSaveAsWrites() {
    QFETCH(int, kind);
    QFETCH(int, format);
    const auto k = ConnectionKind(kind);
    const auto f = ExportFormat(format);
    open(k);
    press(15, QStringLiteral("52.5"));
    const QString saved = path(QStringLiteral("saved.") + extensionOf(f));
    QVERIFY(saveRun(*window_, saved, f, Heading));

    const QString exported = path(QStringLiteral("exported.") + extensionOf(f));
    QStringList arguments{"export", kindName(k).data(), "2L100x100x10"};
    if (takesAngle(k))
        arguments << "52.5";
    arguments << "--output" << exported << "--project" << Heading.project << "--drawing"
              << Heading.drawingNumber << "--engineer" << Heading.engineer;
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(GUSSET_PROGRAM), arguments);
    QVERIFY(program.waitForFinished(60'000));
    QCOMPARE(program.exitCode(), 0);

    if (f == ExportFormat::Pdf) {
        QVERIFY(fileTypeOf(exported).startsWith("PDF document"));
        SKIP_WITHOUT_TOOL("pdftotext");
        QCOMPARE(runTool("pdftotext", {exported, "-"}), runTool("pdftotext", {saved, "-"}));
    } else {
        QVERIFY(readFile(exported) == readFile(saved));
    }
}

void ExportsTest::inCheckDialog(const std::function<void(QDialog&)>& act) {
    bool shown = false;
    whenShown<QDialog>(this, QStringLiteral("steelCheck"), [&](QDialog& dialog) {
        shown = true;
        act(dialog);
        if (dialog.isVisible())
            dialog.reject();
    });
    commandActions(*window_).value(3)->trigger();
    QVERIFY(shown);
}

void ExportsTest::saveSheetAs(const QString& file) {
    whenShown<QFileDialog>(this, {}, [this, file](QFileDialog& dialog) {
        pickFilter(dialog, ExportFormat::Pdf);
        dialog.selectFile(file);
        whenShown<QDialog>(this, QStringLiteral("sheetHeading"), [](QDialog&) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        acceptFileDialog(dialog);
    });
    keys(Qt::Key_S, Qt::ControlModifier);
}

namespace {

// The check the dialog shows, read back from its widgets: a row of texts per limit state.
struct ShownCheck {
    std::vector<QStringList> rows;
    QString governing;
    QString verdict;
    QString notChecked;
    bool messageShown = false;
    bool okEnabled = false;
};

ShownCheck shownCheck(QDialog& dialog) {
    ShownCheck shown;
    auto* table = dialog.findChild<QTableWidget*>(QStringLiteral("limitStates"));
    for (int r = 0; table && r < table->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < table->columnCount(); ++c)
            cells << table->item(r, c)->text();
        shown.rows.push_back(cells);
    }
    const auto label = [&dialog](const char* name) {
        auto* l = dialog.findChild<QLabel*>(QString::fromLatin1(name));
        return l && l->isVisible() ? l->text() : QString();
    };
    shown.governing = label("governing");
    shown.verdict = label("verdict");
    shown.notChecked = label("notChecked");
    shown.messageShown = !label("forceMessage").isEmpty();
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    shown.okEnabled = buttons && buttons->button(QDialogButtonBox::Ok)->isEnabled();
    return shown;
}

// Whether the dialog shows the figures of `check`: each limit state's name, clause, φ, its
// design strength in kN to the tenth and its ratio to the thousandth, the governing one, the
// verdict and what is not checked.
bool showsCheck(const ShownCheck& shown, const DetailCheck& check, QString& why) {
    if (shown.rows.size() != check.limitStates.size()) {
        why = QStringLiteral("%1 rows").arg(shown.rows.size());
        return false;
    }
    for (std::size_t i = 0; i < shown.rows.size(); ++i) {
        const QStringList& row = shown.rows[i];
        const LimitStateCheck& state = check.limitStates[i];
        why = row.join(u" | ");
        if (row.size() != 5 || row[0] != toQString(limitStatePersianName(state.state)) ||
            row[1] != toQString(clauseOf(state.state)) ||
            qAbs(row[2].toDouble() - state.phi) > 0.005 ||
            qAbs(row[3].toDouble() - state.design / 1000) > 0.05 + 1e-9 || !state.ratio ||
            qAbs(row[4].toDouble() - *state.ratio) > 0.0005 + 1e-9)
            return false;
    }
    why = shown.governing + u'\n' + shown.verdict;
    if (!shown.governing.contains(toQString(limitStatePersianName(check.governing))) ||
        !check.passes ||
        !shown.verdict.endsWith(toQString(*check.passes ? texts::PassesText : texts::FailsText)))
        return false;
    why = shown.notChecked;
    return std::all_of(check.notChecked.begin(), check.notChecked.end(),
                       [&shown](const NotChecked& item) {
                           return shown.notChecked.contains(toQString(item.persian));
                       });
}

// Text as poppler gives back the check's lines whatever their direction: without the
// zero-width non-joiners it drops, and without parentheses, which it may give mirrored.
QString plainText(QString text) {
    static const QRegularExpression dropped(QStringLiteral("[\u200c()]"));
    return text.remove(dropped);
}

// The lines of the sheet's rightmost 52 mm, as pdftotext -layout reads them: where the names of
// the limit states stand, apart from the clauses beside them, whose parentheses make poppler
// read a whole line of mixed directions letter by letter.
QStringList rightEdgeLines(const QString& pdf) {
    const int dpi = 72;
    const QMarginsF margins = sheetPageLayout().margins(QPageLayout::Millimeter);
    const double right =
        sheetPageLayout().fullRect(QPageLayout::Millimeter).width() - margins.right();
    const double width = 52;
    return readableLines(runTool(
        "pdftotext", {"-layout", "-r", QString::number(dpi), "-x",
                      QString::number(int((right - width) / 25.4 * dpi)), "-y", "0", "-W",
                      QString::number(int(width / 25.4 * dpi) + 2), "-H", "2000", pdf, "-"}));
}

// A force in Persian digits, as a Persian keyboard types it.
QString persianDigits(const QString& text) {
    QString out = text;
    for (QChar& c : out) {
        if (c.isDigit())
            c = QChar(0x06F0 + c.digitValue());
    }
    return out;
}

} // namespace

// The dialog shows what checkRun gives for the run, as the force and the materials change, on
// each edit: a force half the design strength passes, one and a half times it fails.
void ExportsTest::checkDialogShowsTheCheck() {
    QFETCH(int, kind);
    open(ConnectionKind(kind));
    press(3, QStringLiteral("42"));
    const Run run = *lastRun(*window_);
    QVERIFY(!lastCheck(*window_));
    const Materials materials{Steels[1], Electrodes[1]};
    const double design = checkRun(run, materials).value().design;
    const double passing = std::round(design / 2000);
    const double failing = std::round(design * 1.5 / 1000);

    QString why;
    bool accepted = false;
    inCheckDialog([&](QDialog& dialog) {
        auto* force = dialog.findChild<QLineEdit*>(QStringLiteral("force"));
        auto* steel = dialog.findChild<QComboBox*>(QStringLiteral("steel"));
        auto* electrode = dialog.findChild<QComboBox*>(QStringLiteral("electrode"));
        QVERIFY(force && steel && electrode);
        QCOMPARE(dialog.layoutDirection(), Qt::RightToLeft);
        typeInto(force, QString::number(passing));
        // The default materials first.
        QVERIFY2(
            showsCheck(shownCheck(dialog), *checkRun(run, {}, passing * NewtonsPerKilonewton), why),
            qPrintable(why));
        steel->setCurrentIndex(1);
        electrode->setCurrentIndex(1);
        const ShownCheck passes = shownCheck(dialog);
        QVERIFY2(showsCheck(passes, *checkRun(run, materials, passing * NewtonsPerKilonewton), why),
                 qPrintable(why));
        QVERIFY(passes.verdict.endsWith(toQString(texts::PassesText)));
        QVERIFY(!passes.messageShown);
        QVERIFY(passes.okEnabled);

        typeInto(force, persianDigits(QString::number(failing)));
        const ShownCheck fails = shownCheck(dialog);
        QVERIFY2(showsCheck(fails, *checkRun(run, materials, failing * NewtonsPerKilonewton), why),
                 qPrintable(why));
        QVERIFY(fails.verdict.endsWith(toQString(texts::FailsText)));
        dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        accepted = true;
    });
    QVERIFY(accepted);
    // The check accepted is kept with the run, for the sheet.
    const DetailCheck* kept = lastCheck(*window_);
    QVERIFY(kept);
    QCOMPARE(kept->force.value(), failing * NewtonsPerKilonewton);
    QCOMPARE(kept->materials.steel.name, Steels[1].name);
    QCOMPARE(kept->materials.electrode.name, Electrodes[1].name);
    QCOMPARE(kept->design, design);
    QCOMPARE(kept->passes, std::optional<bool>(false));

    // Cancelled, the dialog keeps the check there was; a press drops it.
    inCheckDialog([](QDialog& dialog) {
        typeInto(dialog.findChild<QLineEdit*>(QStringLiteral("force")), QStringLiteral("1"));
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    QVERIFY(lastCheck(*window_));
    QCOMPARE(lastCheck(*window_)->force.value(), failing * NewtonsPerKilonewton);
    press(4, QStringLiteral("42"));
    QVERIFY(!lastCheck(*window_));
}

// The force, the steel and the electrode of the last accepted check come back the next time, in
// another window too.
void ExportsTest::checkDialogRemembersItsInputs() {
    open(ConnectionKind::ColumnFace);
    press(3, QStringLiteral("42"));
    const QString typed = QString::fromUtf16(u"\u06f9\u06f0\u06f0");
    inCheckDialog([&](QDialog& dialog) {
        auto* force = dialog.findChild<QLineEdit*>(QStringLiteral("force"));
        QVERIFY(force->text().isEmpty());
        QCOMPARE(dialog.findChild<QComboBox*>(QStringLiteral("steel"))->currentIndex(), 0);
        typeInto(force, typed);
        dialog.findChild<QComboBox*>(QStringLiteral("steel"))->setCurrentIndex(1);
        dialog.findChild<QComboBox*>(QStringLiteral("electrode"))->setCurrentIndex(1);
        QTest::keyClick(force, Qt::Key_Return);
    });
    QVERIFY(lastCheck(*window_));
    QCOMPARE(lastCheck(*window_)->force.value(), 900 * NewtonsPerKilonewton);

    open(ConnectionKind::Middle);
    press(2, QString());
    QString force;
    int steel = -1, electrode = -1;
    inCheckDialog([&](QDialog& dialog) {
        force = dialog.findChild<QLineEdit*>(QStringLiteral("force"))->text();
        steel = dialog.findChild<QComboBox*>(QStringLiteral("steel"))->currentIndex();
        electrode = dialog.findChild<QComboBox*>(QStringLiteral("electrode"))->currentIndex();
        QString why;
        QVERIFY2(showsCheck(shownCheck(dialog),
                            *checkRun(*lastRun(*window_), {Steels[1], Electrodes[1]},
                                      900 * NewtonsPerKilonewton),
                            why),
                 qPrintable(why));
    });
    QCOMPARE(force, typed);
    QCOMPARE(steel, 1);
    QCOMPARE(electrode, 1);
    // Shown again but not accepted: no check for this run.
    QVERIFY(!lastCheck(*window_));
}

void ExportsTest::checkDialogRefusesABadForce_data() {
    QTest::addColumn<QString>("force");
    QTest::newRow("no number") << "abc";
    QTest::newRow("negative") << "-5";
    QTest::newRow("empty") << "";
    QTest::newRow("two numbers") << "4 2";
}

// A force that is no number, or a negative one, is answered in the dialog: its message, no
// ratios and no verdict, and no way to accept it. The strengths still show.
void ExportsTest::checkDialogRefusesABadForce() {
    QFETCH(QString, force);
    open(ConnectionKind::BeamColumn);
    press(12, QStringLiteral("62.5"));
    const DetailCheck strengths = checkRun(*lastRun(*window_), {}).value();
    inCheckDialog([&](QDialog& dialog) {
        auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("force"));
        typeInto(field, QStringLiteral("100"));
        QVERIFY(!shownCheck(dialog).messageShown);
        typeInto(field, force);
        const ShownCheck shown = shownCheck(dialog);
        QVERIFY(shown.messageShown);
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("forceMessage"))->text(),
                 toQString(texts::BadForceMessage));
        QVERIFY(!shown.okEnabled);
        QVERIFY(shown.verdict.isEmpty());
        QCOMPARE(shown.rows.size(), strengths.limitStates.size());
        for (std::size_t i = 0; i < shown.rows.size(); ++i) {
            QVERIFY(qAbs(shown.rows[i][3].toDouble() - strengths.limitStates[i].design / 1000) <=
                    0.05 + 1e-9);
            QCOMPARE(shown.rows[i][4], QStringLiteral("\u2014"));
        }
        // Enter does not take it.
        QTest::keyClick(field, Qt::Key_Return);
        QVERIFY(dialog.isVisible());
    });
    QVERIFY(!lastCheck(*window_));
    QVERIFY(!QSettings(QStringLiteral("gusset"), QStringLiteral("gusset"))
                 .contains(QStringLiteral("check/force")));
}

// A sheet saved after a check shows it, in the information column above the title block and on
// its one page, with the same text as `gusset export --force` writes for the same press.
void ExportsTest::sheetShowsTheCheck() {
    QFETCH(int, kind);
    const auto k = ConnectionKind(kind);
    QSettings(QStringLiteral("gusset"), QStringLiteral("gusset"))
        .setValue(QStringLiteral("export/folder"), folder_.path());
    open(k);
    press(15, QStringLiteral("52.5"));
    inCheckDialog([](QDialog& dialog) {
        typeInto(dialog.findChild<QLineEdit*>(QStringLiteral("force")), QStringLiteral("900"));
        dialog.findChild<QComboBox*>(QStringLiteral("steel"))->setCurrentIndex(1);
        QTest::keyClick(&dialog, Qt::Key_Return);
    });
    QVERIFY(lastCheck(*window_));
    const DetailCheck check = *lastCheck(*window_);
    QCOMPARE(check.force.value(), 900 * NewtonsPerKilonewton);
    const QString saved = path(QStringLiteral("checked-%1.pdf").arg(kindName(k).data()));
    saveSheetAs(saved);
    QVERIFY(QFileInfo::exists(saved));

    // The command line writes the same sheet for the same press and check.
    const QString exported = path(QStringLiteral("exported-check.pdf"));
    QStringList arguments{"export", kindName(k).data(), "2L100x100x10"};
    if (takesAngle(k))
        arguments << "52.5";
    arguments << "--output" << exported << "--force"
              << "900"
              << "--steel"
              << "st52";
    QProcess program;
    program.start(QStringLiteral(GUSSET_PROGRAM), arguments);
    QVERIFY(program.waitForFinished(60'000));
    QCOMPARE(program.exitCode(), 0);
    QVERIFY(fileTypeOf(exported).startsWith("PDF document"));

    SKIP_WITHOUT_TOOL("pdfinfo");
    SKIP_WITHOUT_TOOL("pdftotext");
    QVERIFY2(QString::fromUtf8(runTool("pdfinfo", {saved}))
                 .contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))),
             "one page");
    const QString text = plainText(readableLines(runTool("pdftotext", {saved, "-"})).join(u'\n'));
    // The headings' face joins some letters into glyphs that poppler cannot read back: the
    // check's heading is found by its first word.
    QStringList expected{toQString(texts::CheckTitle).section(u' ', 0, 0),
                         toQString(CheckBasis),
                         toQString(texts::GoverningLabel),
                         toQString(texts::NotCheckedLabel),
                         verdictText(check),
                         QStringLiteral("ST52"),
                         QStringLiteral("E60")};
    for (const LimitStateCheck& state : check.limitStates)
        expected << toQString(clauseOf(state.state)) << kilonewtonText(state.design)
                 << ratioText(state.ratio.value());
    // Each limit state's name on a line of its own, in the order of the check.
    const QStringList names = rightEdgeLines(saved);
    qsizetype at = 0;
    for (const LimitStateCheck& state : check.limitStates) {
        const qsizetype found = names.indexOf(toQString(limitStatePersianName(state.state)), at);
        QVERIFY2(found >= 0, qPrintable(toQString(limitStatePersianName(state.state)) +
                                        "\n--- not in ---\n" + names.join(u'\n')));
        at = found + 1;
    }
    for (QString& what : expected)
        what = plainText(what);
    for (const QString& what : expected)
        QVERIFY2(text.contains(what), qPrintable(what + "\n--- not in ---\n" + text));
    // Everything of the check lies right of the drawing and above the title block; the
    // governing limit state is named beside its label.
    const QRectF drawing = sheetDetailArea(calculatorWindow(k));
    const int dpi = 72;
    const QStringList table = readableLines(
        runTool("pdftotext", {"-layout", "-r", QString::number(dpi), "-x",
                              QString::number(int((drawing.right() + 1) / 25.4 * dpi)), "-y", "0",
                              "-W", "2000", "-H", "2000", saved, "-"}));
    const QString governing = lineWith(table, toQString(texts::GoverningLabel));
    QVERIFY2(governing.contains(toQString(limitStatePersianName(check.governing))),
             qPrintable(governing));
    QVERIFY2(plainText(lineWith(table, toQString(texts::VerdictLabel)))
                 .contains(plainText(verdictText(check))),
             qPrintable(table.join(u'\n')));
    const QMarginsF margins = sheetPageLayout().margins(QPageLayout::Millimeter);
    const double titleTop = margins.top() + 190 - 96 * 25.4 / 96;
    const QString column =
        plainText(readableLines(runTool("pdftotext",
                                        {"-r", QString::number(dpi), "-x",
                                         QString::number(int((drawing.right() + 1) / 25.4 * dpi)),
                                         "-y", "0", "-W", "2000", "-H",
                                         QString::number(int(titleTop / 25.4 * dpi)), saved, "-"}))
                      .join(u'\n'));
    for (const QString& what : expected)
        QVERIFY2(column.contains(what), qPrintable(what + "\n--- not in ---\n" + column));

    // The command line's sheet, written above for the same press and check, reads the same.
    QCOMPARE(runTool("pdftotext", {exported, "-"}), runTool("pdftotext", {saved, "-"}));
    QVERIFY(QString::fromUtf8(runTool("pdfinfo", {exported}))
                .contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
}

// Without a check the sheet says nothing of one and keeps its remarks; with one, the drawing and
// the title block read as they did, only the information column has more to say.
void ExportsTest::sheetWithoutACheckIsUnchanged() {
    for (const ConnectionKind k : ConnectionKinds) {
        const Run run = sizeRun(k, 12, 62.5f, "62.5");
        const DetailCheck check = checkRun(run, {}, 400 * NewtonsPerKilonewton).value();
        const QString plain = path(QStringLiteral("plain.pdf"));
        const QString checked = path(QStringLiteral("with-check.pdf"));
        QVERIFY(writeFile(plain, sheetPdf({calculatorWindow(k), run, QPalette(), Heading, Day})));
        QVERIFY(writeFile(checked,
                          sheetPdf({calculatorWindow(k), run, QPalette(), Heading, Day, check})));
        SKIP_WITHOUT_TOOL("pdftotext");
        const QString text =
            plainText(readableLines(runTool("pdftotext", {plain, "-"})).join(u'\n'));
        const QString withCheck =
            plainText(readableLines(runTool("pdftotext", {checked, "-"})).join(u'\n'));
        // What the check says, which the sheet without it does not.
        QStringList said{toQString(CheckBasis), toQString(texts::GoverningLabel),
                         verdictText(check), toQString(texts::NotCheckedLabel)};
        const QStringList names = rightEdgeLines(checked);
        for (const LimitStateCheck& state : check.limitStates) {
            const QString name = toQString(limitStatePersianName(state.state));
            QVERIFY2(names.contains(name), qPrintable(name));
            QVERIFY2(!text.contains(name), qPrintable(name));
        }
        for (const QString& what : said) {
            QVERIFY2(withCheck.contains(plainText(what)), qPrintable(what));
            QVERIFY2(!text.contains(plainText(what)), qPrintable(what));
        }

        // Left of the information column: the drawing, and the title block below the body.
        const QRectF drawing = sheetDetailArea(calculatorWindow(k));
        const int dpi = 72;
        const QStringList left{"-layout", "-r",  QString::number(dpi),
                               "-x",      "0",   "-y",
                               "0",       "-W",  QString::number(int(drawing.right() / 25.4 * dpi)),
                               "-H",      "2000"};
        QCOMPARE(runTool("pdftotext", left + QStringList{checked, "-"}),
                 runTool("pdftotext", left + QStringList{plain, "-"}));
        const int titleTop =
            int((sheetPageLayout().margins(QPageLayout::Millimeter).top() + 190 - 25.4) / 25.4 *
                dpi) +
            1;
        const QStringList bottom{"-layout",
                                 "-r",
                                 QString::number(dpi),
                                 "-x",
                                 "0",
                                 "-y",
                                 QString::number(titleTop),
                                 "-W",
                                 "2000",
                                 "-H",
                                 "2000"};
        QCOMPARE(runTool("pdftotext", bottom + QStringList{checked, "-"}),
                 runTool("pdftotext", bottom + QStringList{plain, "-"}));
    }
}

QTEST_MAIN(ExportsTest)
#include "exports_test.moc"
