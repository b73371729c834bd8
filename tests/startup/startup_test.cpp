// SPDX-License-Identifier: MIT
// What makes the windows start sooner leaves what they show as it was. The narrowed font set
// draws every text in the faces that the whole set draws it in, and the windows warmed up after
// the launcher's first frame look as they do when nothing was warmed. The comparisons run this
// program again as child processes: as the program starts; with the system's own configuration
// named in FONTCONFIG_FILE, which keeps the whole set; and after the launcher's warm-up. Each
// child writes, for every text of every window, the full names of the faces of its glyph runs,
// and an image of each window.
//   startup_test --dump FOLDER [--warm-up]   (the child's part)
//   startup_test --end-during-warm-up        (a child that ends the program half-way)
#include "calculator_driver.h"
#include "calculators.h"
#include "forms.h"
#include "properties.h"
#include "startup_fonts.h"
#include "warm_up.h"
#include "window_model.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRawFont>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>
#include <QTimer>
#include <QToolTip>

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstring>
#include <memory>

using namespace gusset;
using namespace gusset::testing;

namespace {

// The font's own full name (name ID 4, Windows platform), which tells apart files that Qt knows
// by one family name.
QString fullNameOf(const QRawFont& font) {
    const QByteArray table = font.fontTable("name");
    const auto u16 = [&table](qsizetype at) {
        return at + 2 <= table.size() ? (uchar(table[at]) << 8) | uchar(table[at + 1]) : 0;
    };
    const int count = u16(2);
    const int strings = u16(4);
    for (int i = 0; i < count; ++i) {
        const qsizetype record = 6 + 12 * qsizetype(i);
        if (u16(record) != 3 || u16(record + 6) != 4)
            continue;
        const qsizetype at = strings + u16(record + 10);
        QString name;
        for (qsizetype k = 0; k + 1 < u16(record + 8); k += 2)
            name += QChar(char16_t(u16(at + k)));
        return name;
    }
    return QStringLiteral("?");
}

// The faces of the glyph runs of `text` laid out in `font`, as a label or a button lays it out;
// sorted, since the layout gives its runs in no particular order.
QString facesOf(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    while (layout.createLine().isValid()) {
    }
    layout.endLayout();
    QStringList faces;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont raw = run.rawFont();
        const QString face = fullNameOf(raw);
        if (!faces.contains(face))
            faces << face;
    }
    faces.sort(Qt::CaseInsensitive);
    return faces.join(QLatin1String(" | "));
}

// One line per text of the window: where it stands, and its faces.
QStringList textFaces(const Window& window) {
    QStringList lines;
    const QString where = window.objectName() + u'/';
    const auto add = [&](const QString& name, const QString& text, const QFont& font) {
        if (!text.trimmed().isEmpty())
            lines << where + name + QLatin1String(": ") + facesOf(text, font);
    };
    for (const ControlDescription& c : window.description().controls) {
        const QString name = controlName(c);
        QWidget* widget = window.control(name);
        switch (c.kind) {
        case ControlKind::Label:
            add(name, toQString(c.caption), c.font ? makeFont(*c.font) : window.font());
            break;
        case ControlKind::CommandButton:
            if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
                add(name, button->text(), button->font());
                add(name + QLatin1String(" tooltip"), button->toolTip(), QToolTip::font());
            }
            break;
        case ControlKind::TextBox:
            if (auto* field = qobject_cast<QLineEdit*>(widget))
                add(name, field->text(), field->font());
            break;
        case ControlKind::ListBox:
            if (auto* list = qobject_cast<ListBox*>(widget)) {
                for (int row = 0; row < list->count(); ++row)
                    add(name + u'[' + QString::number(row) + u']', list->item(row)->text(),
                        list->font());
            }
            break;
        default:
            break;
        }
    }
    if (QWidget* message = angleMessage(window)) {
        if (auto* label = qobject_cast<QLabel*>(message))
            add(QStringLiteral("angleMessage"), label->text(), label->font());
    }
    return lines;
}

// The child's part: the launcher as it starts, and each calculator after a run and after an
// angle it cannot read; with `warmUp`, once the launcher has shown and finished its warm-up.
int dump(const QString& folder, bool warmUp) {
    // As the first window does before anything else.
    installFontSubstitutions();
    QStringList lines{QStringLiteral("narrowed %1, %2 families")
                          .arg(narrowFontSet())
                          .arg(QFontDatabase::families().size())};
    std::unique_ptr<Window> launcher(loadWindow(Form_main));
    if (warmUp) {
        showWindow(launcher.get());
        if (!QTest::qWaitFor([] { return !warmingUp(); }, 10000))
            return 1;
    }
    lines << textFaces(*launcher);
    renderWindow(*launcher).save(folder + QLatin1String("/Form_main.png"));
    const WindowDescription* descriptions[] = {&Form_BADBAND, &Form_BADBAND2, &Form_BADBAND3};
    for (const CalculatorInfo& info : calculators()) {
        std::unique_ptr<Window> window(loadWindow(*descriptions[int(info.kind)]));
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            return 1;
        window->listBox(u"List1")->setCurrentRow(3);
        press(window->button(info.runButton));
        lines << textFaces(*window);
        renderWindow(*window).save(folder + u'/' + window->objectName() + QLatin1String(".png"));
        if (info.hasAngle) {
            typeInto(window->textBox(u"Text1"), QStringLiteral("x"));
            press(window->button(info.runButton));
            lines << textFaces(*window);
        }
    }
    QFile out(folder + QLatin1String("/faces.txt"));
    if (!out.open(QIODevice::WriteOnly))
        return 1;
    out.write(lines.join(u'\n').toUtf8());
    return 0;
}

// Ends the program while the warm-up has a calculator window half painted; the program must end
// as it does otherwise, with no window left.
int endDuringWarmUp() {
    Window* launcher = loadWindow(Form_main);
    showWindow(launcher);
    const auto rehearsing = [] {
        const QWidgetList windows = QApplication::topLevelWidgets();
        return std::any_of(windows.begin(), windows.end(),
                           [](QWidget* w) { return qobject_cast<Window*>(w) && !w->isVisible(); });
    };
    if (!QTest::qWaitFor(rehearsing, 10000))
        return 2;
    QTimer::singleShot(0, [] { endProgram(); });
    const int code = QApplication::exec();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (code != 0 || warmingUp())
        return 3;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<Window*>(widget))
            return 4;
    }
    return 0;
}

struct ChildRun {
    QStringList faces;
    QString folder;
};

} // namespace

class StartupTest : public QObject {
    Q_OBJECT

    QTemporaryDir scratch_;

    // Runs the child with `environment` added; its lines and the folder of its images.
    ChildRun child(const QString& name, const QStringList& environment, bool warmUp = false) {
        ChildRun run;
        run.folder = scratch_.filePath(name);
        QDir().mkpath(run.folder);
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("FONTCONFIG_FILE"));
        for (const QString& setting : environment)
            env.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
        process.setProcessEnvironment(env);
        QStringList arguments{QStringLiteral("--dump"), run.folder};
        if (warmUp)
            arguments << QStringLiteral("--warm-up");
        process.start(QCoreApplication::applicationFilePath(), arguments);
        if (!process.waitForFinished(60000) || process.exitCode() != 0) {
            qWarning() << process.readAllStandardError();
            return run;
        }
        QFile in(run.folder + QLatin1String("/faces.txt"));
        if (in.open(QIODevice::ReadOnly))
            run.faces = QString::fromUtf8(in.readAll()).split(u'\n');
        return run;
    }

    static QString systemConfiguration() {
        FcChar8* file = FcConfigFilename(nullptr);
        const QString name = QString::fromLocal8Bit(reinterpret_cast<const char*>(file));
        FcStrFree(file);
        return name;
    }

    // The same faces for every text, and the same pixels in every window (the launcher shows
    // itself active where it was shown).
    static void compare(const ChildRun& a, const ChildRun& b, bool launcher = true) {
        QCOMPARE(a.faces.size(), b.faces.size());
        QVERIFY(a.faces.size() > 100);
        for (qsizetype i = 1; i < a.faces.size(); ++i)
            QCOMPARE(a.faces.at(i), b.faces.at(i));
        for (const char* window : {"Form_main", "Form_BADBAND", "Form_BADBAND2", "Form_BADBAND3"}) {
            if (!launcher && std::strcmp(window, "Form_main") == 0)
                continue;
            const QString file = QLatin1String(window) + QLatin1String(".png");
            const QImage imageA(a.folder + u'/' + file);
            const QImage imageB(b.folder + u'/' + file);
            QVERIFY2(!imageA.isNull() && imageA == imageB, window);
        }
    }

private slots:
    void sameFacesAsTheWholeSet() {
        const ChildRun narrowed = child(QStringLiteral("narrowed"), {});
        const ChildRun whole = child(QStringLiteral("whole"),
                                     {QStringLiteral("FONTCONFIG_FILE=") + systemConfiguration()});
        QVERIFY(!narrowed.faces.isEmpty());
        QVERIFY(!whole.faces.isEmpty());
        // The narrowing took effect in one and not in the other, or the comparison proves nothing.
        QVERIFY2(narrowed.faces.first().startsWith(QLatin1String("narrowed 1")),
                 qPrintable(narrowed.faces.first()));
        QVERIFY2(whole.faces.first().startsWith(QLatin1String("narrowed 0")),
                 qPrintable(whole.faces.first()));
        compare(narrowed, whole);
    }

    void warmedUpWindowsLookTheSame() {
        const ChildRun cold = child(QStringLiteral("cold"), {});
        const ChildRun warm = child(QStringLiteral("warm"), {}, true);
        QVERIFY(!cold.faces.isEmpty());
        QVERIFY(!warm.faces.isEmpty());
        compare(cold, warm, false);
    }

    // The icon comes with the warm-up, in every size the build compiled in; then only the launcher
    // is left of the windows.
    void warmUpGivesTheIconAndLeavesNoWindow() {
        QList<QSize> compiledIn;
        for (const QString& name :
             QDir(QStringLiteral(":/icons")).entryList({QStringLiteral("gusset-*.png")})) {
            const int size = name.section(u'-', 1).section(u'.', 0, 0).toInt();
            compiledIn << QSize(size, size);
        }
        QVERIFY(!compiledIn.isEmpty());
        QVERIFY(QGuiApplication::windowIcon().isNull());
        std::unique_ptr<Window> launcher(loadWindow(Form_main));
        showWindow(launcher.get());
        QVERIFY(warmingUp());
        QVERIFY(QTest::qWaitFor([] { return !warmingUp(); }, 10000));
        QList<QSize> sizes = QGuiApplication::windowIcon().availableSizes();
        const auto byWidth = [](QSize a, QSize b) { return a.width() < b.width(); };
        std::sort(sizes.begin(), sizes.end(), byWidth);
        std::sort(compiledIn.begin(), compiledIn.end(), byWidth);
        QCOMPARE(sizes, compiledIn);
        QVERIFY(!launcher->windowIcon().isNull());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        int windows = 0;
        for (QWidget* widget : QApplication::topLevelWidgets())
            windows += qobject_cast<Window*>(widget) != nullptr;
        QCOMPARE(windows, 1);
    }

    void endingTheProgramDuringTheWarmUp() {
        QProcess process;
        process.start(QCoreApplication::applicationFilePath(),
                      {QStringLiteral("--end-during-warm-up")});
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
    }

    // Where the stand-ins are not installed, the texts are drawn in whatever the whole set offers.
    void keepsTheWholeSetWithoutTheStandIns() {
        QTemporaryDir config;
        QFile file(config.filePath(QStringLiteral("fonts.conf")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<?xml version=\"1.0\"?><fontconfig>"
                   "<dir>/usr/share/fonts/truetype/dejavu</dir><cachedir>" +
                   config.filePath(QStringLiteral("cache")).toUtf8() + "</cachedir></fontconfig>");
        file.close();
        const ChildRun run =
            child(QStringLiteral("dejavu"), {QStringLiteral("FONTCONFIG_PATH=") + config.path()});
        QVERIFY(!run.faces.isEmpty());
        QVERIFY2(run.faces.first().startsWith(QLatin1String("narrowed 0")),
                 qPrintable(run.faces.first()));
    }
};

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc >= 3 && std::strcmp(argv[1], "--dump") == 0)
        return dump(QString::fromLocal8Bit(argv[2]), argc == 4);
    if (argc == 2 && std::strcmp(argv[1], "--end-during-warm-up") == 0)
        return endDuringWarmUp();
    StartupTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "startup_test.moc"
