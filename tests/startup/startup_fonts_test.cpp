// SPDX-License-Identifier: MIT
// The narrowed font set draws every text in the faces that the whole set draws it in. Each case
// runs this program twice more, as child processes: once as the program starts, and once with
// the system's own configuration named in FONTCONFIG_FILE, which keeps the whole set. Each child
// writes, for every text of every window, the faces of its glyph runs, and an image of each window.
//   startup_fonts_test --dump FOLDER   (the child's part)
#include "calculator_driver.h"
#include "calculators.h"
#include "forms.h"
#include "properties.h"
#include "startup_fonts.h"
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
#include <QToolTip>

#include <fontconfig/fontconfig.h>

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
// angle it cannot read.
int dump(const QString& folder) {
    // As the first window does before anything else.
    installFontSubstitutions();
    QStringList lines{QStringLiteral("narrowed %1, %2 families")
                          .arg(narrowFontSet())
                          .arg(QFontDatabase::families().size())};
    std::unique_ptr<Window> launcher(loadWindow(Form_main));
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

struct ChildRun {
    QStringList faces;
    QString folder;
};

} // namespace

class StartupFontsTest : public QObject {
    Q_OBJECT

    QTemporaryDir scratch_;

    // Runs the child with `environment` added; its lines and the folder of its images.
    ChildRun child(const QString& name, const QStringList& environment) {
        ChildRun run;
        run.folder = scratch_.filePath(name);
        QDir().mkpath(run.folder);
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("FONTCONFIG_FILE"));
        for (const QString& setting : environment)
            env.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
        process.setProcessEnvironment(env);
        process.start(QCoreApplication::applicationFilePath(),
                      {QStringLiteral("--dump"), run.folder});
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
        QCOMPARE(narrowed.faces.size(), whole.faces.size());
        QVERIFY(narrowed.faces.size() > 100);
        for (qsizetype i = 1; i < narrowed.faces.size(); ++i)
            QCOMPARE(narrowed.faces.at(i), whole.faces.at(i));
        for (const char* window : {"Form_main", "Form_BADBAND", "Form_BADBAND2", "Form_BADBAND3"}) {
            const QString file = QLatin1String(window) + QLatin1String(".png");
            const QImage a(narrowed.folder + u'/' + file);
            const QImage b(whole.folder + u'/' + file);
            QVERIFY2(!a.isNull() && a == b, window);
        }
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
    if (argc == 3 && std::strcmp(argv[1], "--dump") == 0)
        return dump(QString::fromLocal8Bit(argv[2]));
    StartupFontsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "startup_fonts_test.moc"
