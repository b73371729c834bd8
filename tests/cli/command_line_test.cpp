// SPDX-License-Identifier: MIT
// The program's command line, run as a child process with no display in its environment, its
// results checked against the sizing rules themselves; and the check for a display.
#ifndef _WIN32
#include "display_check.h"
#endif
#include "result_texts.h"
#include "results.h"
#include "sizing.h"
#include "steel_check.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>
#endif

#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

using namespace gusset;
using namespace Qt::StringLiterals;

namespace {

// The defaults describe a run that failed: a crash and a status that no test accepts. run() fills
// in all four. The status means something only after a normal exit, which is why the error tests
// compare exit before status.
struct Output {
    QProcess::ExitStatus exit = QProcess::CrashExit;
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// The environment of every run: no display of any kind, and English system messages.
QProcessEnvironment noDisplay(const QStringList& settings = {}) {
    // The run starts from the environment of the test itself, so the program still finds its
    // libraries and helpers. Removing a name that is not set does nothing, so this works alike on
    // a desktop and on a bare build machine.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    // LC_ALL wins over LANG and the other LC_ names. Tests compare system messages such as "No
    // space left on device" word for word, and the UTF-8 part keeps Persian arguments and file
    // names intact.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    // Each setting is NAME=VALUE, cut at its first '='. "DISPLAY=:4093" sets ":4093", "DISPLAY="
    // sets an empty value, and a value may hold further '=' signs. The settings come after the
    // removal above, so a test can put back one of the display names.
    for (const QString& setting : settings)
        environment.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    return environment;
}

// Runs the program once and blocks until it ends, then hands back how it ended and what it wrote.
// With an outputFile its standard output goes there, so `out` comes back empty; that is how a test
// points it at a device that is full.
Output run(const QStringList& arguments, const QStringList& settings = {},
           const QString& outputFile = {}) {
    QProcess process;
    process.setProcessEnvironment(noDisplay(settings));
    if (!outputFile.isEmpty())
        process.setStandardOutputFile(outputFile);
    // The arguments go over as a list, with no shell between: a blank, a line break or an escape
    // character reaches the program as part of one argument. The environment and the output file
    // have to be set before this call to have any effect.
    process.start(QStringLiteral(GUSSET_PROGRAM), arguments);
    // Waiting also collects both output streams, so a long table cannot fill a pipe and block the
    // program. The limit is two minutes, more than the 30 seconds Qt waits by default.
    process.waitForFinished(120'000);
    return {process.exitStatus(), process.exitCode(), process.readAllStandardOutput(),
            process.readAllStandardError()};
}

// A string_view need not end in a null, so the length goes along with the pointer.
QString utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// One result field as the window shows it: the record's value it takes, and its unit.
struct Expected {
    QString field;
    QString quantity;
    // Kept as the float of the sizing records, so a number read from the output is turned back
    // into a float before it is compared with this one.
    float value;
    QString unit;
    QString text;
};

// Builds the results for one kind, section and band straight from the sizing records. The order of
// the rows is part of what is tested: the JSON, CSV and plain forms are compared with this list by
// position. Some fields share a quantity, such as Text3 and Text5, which both show the plate weld
// size.
std::vector<Expected> expected(const QString& kind, BracingSection section, AngleBand band) {
    struct Row {
        const char* field;
        const char* quantity;
        float value;
        std::string_view unit;
    };
    // The rows hold plain literals and the raw float while the kind is chosen; the loop at the end
    // turns them into Expected in one place, so the text of a value is formed the same way for
    // every kind.
    std::vector<Row> rows;
    if (kind == u"column-face"_s) {
        const ColumnFaceGusset g(section, band);
        rows = {{"Text2", "columnWeldLength", g.columnWeldLength, LengthUnit},
                {"Text3", "plateWeldSize", g.plateWeldSize, ThicknessUnit},
                {"Text5", "plateWeldSize", g.plateWeldSize, ThicknessUnit},
                {"Text7", "memberWeldLength", g.memberWeldLength, LengthUnit},
                {"Text4", "memberWeldSize", g.memberWeldSize, ThicknessUnit},
                {"Text8", "plateThickness", g.plateThickness, ThicknessUnit}};
    } else if (kind == u"beam-column"_s) {
        const BeamColumnGusset g(section, band);
        rows = {{"Text2", "columnWeldLength", g.columnWeldLength, LengthUnit},
                {"Text3", "plateWeldSize", g.plateWeldSize, ThicknessUnit},
                {"Text5", "plateWeldSize", g.plateWeldSize, ThicknessUnit},
                {"Text7", "memberWeldLength", g.memberWeldLength, LengthUnit},
                {"Text4", "memberWeldSize", g.memberWeldSize, ThicknessUnit},
                {"Text8", "plateThickness", g.plateThickness, ThicknessUnit},
                {"Text6", "beamWeldLength", g.beamWeldLength, LengthUnit},
                // The clearance to the bending line is two plate thicknesses.
                {"Text9", "plateThickness", 2 * g.plateThickness, ThicknessUnit}};
    } else {
        // The middle record is built from the section alone, so the band passed in has no effect
        // here. Text7 and Text9 both show the overlap length. This branch also takes a kind name
        // that matches neither of the two above.
        const MiddleGusset g(section);
        rows = {{"Text7", "overlapLength", g.overlapLength, LengthUnit},
                {"Text9", "overlapLength", g.overlapLength, LengthUnit},
                {"Text5", "crossingWeldSize", g.crossingWeldSize, ThicknessUnit},
                {"Text4", "memberWeldSize", g.memberWeldSize, ThicknessUnit},
                {"Text8", "plateThickness", g.plateThickness, ThicknessUnit},
                {"Text6", "plateWidth", g.plateWidth, LengthUnit}};
    }
    std::vector<Expected> results;
    for (const Row& row : rows) {
        // Text8, the plate thickness, has a formatter of its own that puts Persian words after the
        // number and unit. For column-face 2UNP100 it gives "14mm" and two words, where the member
        // weld size through formatResult is just "5mm".
        const bool plate = std::string_view(row.field) == "Text8";
        results.push_back(
            {QString::fromLatin1(row.field), QString::fromLatin1(row.quantity), row.value,
             utf8(row.unit),
             utf8(plate ? formatPlateThickness(row.value) : formatResult(row.value, row.unit))});
    }
    return results;
}

// Each band with an angle on its upper bound, which belongs to it, or just beyond the last.
struct BandCase {
    // The three members describe one band in three ways: the value for the sizing rules, the name
    // that the JSON and tables write, and an angle as a user would type it. The angle stays text
    // because it goes on the command line as it is and through strtof for the comparison.
    AngleBand band;
    const char* name;
    const char* angle;
};
// The angles sit on the bounds because that is where a wrong comparison shows: 45 has to fall in
// UpTo45 and not in UpTo50. The last band has no upper bound, so it gets an angle a thousandth of
// a degree above 60.
constexpr std::array<BandCase, 8> BandCases{{{AngleBand::UpTo30, "UpTo30", "30"},
                                             {AngleBand::UpTo35, "UpTo35", "35"},
                                             {AngleBand::UpTo40, "UpTo40", "40"},
                                             {AngleBand::UpTo45, "UpTo45", "45"},
                                             {AngleBand::UpTo50, "UpTo50", "50"},
                                             {AngleBand::UpTo55, "UpTo55", "55"},
                                             {AngleBand::UpTo60, "UpTo60", "60"},
                                             {AngleBand::Above60, "Above60", "60.001"}}};

// The names as typed on the command line. The tests that loop over them treat "middle" as the one
// kind without an angle, so a further kind without one would need more than an entry here.
const QStringList Kinds = {QStringLiteral("column-face"), QStringLiteral("beam-column"),
                           QStringLiteral("middle")};

// The list text without its blanks, as the command line names a section.
QString sectionText(BracingSection section) {
    // The section is an index into the list and has to be below its size. The output is expected
    // to carry this same spelling, whatever case the section was typed in.
    return utf8(BracingSectionList[std::size_t(section)]).remove(u' ');
}

// Compares a JSON array of results with what the sizing rules give; empty when they agree.
QString resultsDiffer(const QJsonArray& results, const std::vector<Expected>& wanted) {
    // The count is compared first, because the loop indexes both lists by the same position.
    if (std::size_t(results.size()) != wanted.size())
        return QStringLiteral("%1 results").arg(results.size());
    // The position counts too: the right results in another order are reported as a difference.
    // The message holds the first result that differs, as compact JSON, so a failure shows what
    // the program wrote.
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        const QJsonObject result = results[qsizetype(i)].toObject();
        const Expected& e = wanted[i];
        // JSON numbers are read as doubles. The program may write a float as 30.1, which as a
        // double is not the same number as the float widened; cast back to float the two are
        // equal, so the values can be compared exactly.
        if (result.value(u"field"_s).toString() != e.field ||
            result.value(u"quantity"_s).toString() != e.quantity ||
            float(result.value(u"value"_s).toDouble()) != e.value ||
            result.value(u"unit"_s).toString() != e.unit ||
            result.value(u"text"_s).toString() != e.text)
            return QStringLiteral("result %1: %2")
                .arg(i)
                .arg(QString::fromUtf8(QJsonDocument(result).toJson(QJsonDocument::Compact)));
    }
    return {};
}

// The check the library makes of the run that `arguments` of check name.
struct CheckCase {
    // One run described once and used twice: checkArguments turns it into what is typed,
    // libraryCheck into calls of the library. A test compares the two outcomes, so a choice added
    // here has to go into both functions.
    ConnectionKind kind;
    BracingSection section;
    const BandCase* band; // null for the middle kind
    Materials materials;
    const char* force; // as typed, kN; null for none
};

// Writes the case as a command line, such as "check column-face 2UNP100 30 --force 300 --steel
// st37 --electrode e60". The angle and the force are left out when the case has none; the grades
// are always spelled out, even where they are the defaults.
QStringList checkArguments(const CheckCase& c) {
    QStringList arguments = {"check", utf8(kindName(c.kind)), sectionText(c.section)};
    if (c.band)
        arguments << QString::fromLatin1(c.band->angle);
    if (c.force)
        arguments << u"--force"_s << QString::fromUtf8(c.force);
    arguments << u"--steel"_s << utf8(c.materials.steel.name) << u"--electrode"_s
              << utf8(c.materials.electrode.name);
    return arguments;
}

// Takes the same case through the library in three steps: size the connection, read the force,
// check the sized run. The force is typed in kN and checked in newtons, so "250.5" becomes 250500.
DetailCheck libraryCheck(const CheckCase& c) {
    // The middle kind has no angle of its own, but sizeRun takes one for every kind. 30 is also
    // the angle the program uses when none is typed.
    const float angle = c.band ? std::strtof(c.band->angle, nullptr) : 30.0f;
    const gusset::Run sized = sizeRun(c.kind, c.section, angle);
    // No force and a force that readForce turns down both end as an empty value here, so a case
    // has to hold a text that can be read; a bad one would quietly be compared as a check without
    // a force.
    const std::optional<double> force = c.force ? readForce(c.force, ".") : std::optional<double>();
    // value() throws when there is no check to hand back, so such a case ends the test instead of
    // comparing an empty one.
    return checkRun(sized, c.materials, force ? std::optional(*force * 1e3) : std::nullopt).value();
}

// Whether a JSON number is `value` to `tolerance`, or null where there is no value.
bool agrees(const QJsonValue& json, std::optional<double> value, double tolerance) {
    // A value that does not apply has to be written as null. A key that is missing altogether
    // reads as undefined, which is not null, so leaving the key out does not pass.
    if (!value)
        return json.isNull();
    // The bound is inclusive, so a tolerance of 0 asks for exactly the same double. A number
    // written as a string fails at isDouble().
    return json.isDouble() && std::abs(json.toDouble() - *value) <= tolerance;
}

// Compares check --json with the library's check; empty when they agree.
QString checkDiffers(const QJsonObject& object, const DetailCheck& check) {
    // Qt hands back the keys of an object in sorted order, so this list has to stay sorted as
    // well. Comparing the whole list catches a key too many as well as one too few, and later
    // lines can rely on every key being there.
    const QStringList keys = {"angle",      "band",     "basis",     "design_kN", "electrode",
                              "force_kN",   "geometry", "governing", "kind",      "limitStates",
                              "notChecked", "passes",   "section",   "shape",     "steel"};
    if (object.keys() != keys)
        return u"keys "_s + object.keys().join(u',');
    if (object.value(u"basis"_s).toString() != u"AISC 360-16 LRFD"_s)
        return u"basis"_s;
    // The strengths are compared exactly: they are constants of the grade, so nothing is rounded
    // on the way. The keys of this inner object are sorted too, fu before fy before name.
    const QJsonObject steel = object.value(u"steel"_s).toObject();
    if (steel.keys() != QStringList{"fu_mpa", "fy_mpa", "name"} ||
        steel.value(u"name"_s).toString() != utf8(check.materials.steel.name) ||
        steel.value(u"fy_mpa"_s).toDouble() != check.materials.steel.fy ||
        steel.value(u"fu_mpa"_s).toDouble() != check.materials.steel.fu)
        return u"steel"_s;
    const QJsonObject electrode = object.value(u"electrode"_s).toObject();
    if (electrode.keys() != QStringList{"fexx_mpa", "name"} ||
        electrode.value(u"name"_s).toString() != utf8(check.materials.electrode.name) ||
        electrode.value(u"fexx_mpa"_s).toDouble() != check.materials.electrode.fexx)
        return u"electrode"_s;

    // The two kinds of shape have different dimensions. A channel has h, tw and tf but no t; an
    // angle has t but none of those three. Both have b, an area and e.
    const Shape& s = check.shape;
    const bool channel = s.kind == ShapeKind::Channel;
    const QJsonObject shape = object.value(u"shape"_s).toObject();
    // Yields the value where the dimension belongs to the shape and nothing where it does not,
    // which agrees() then wants to see as null. For an angle section tw_mm must be null, not 0 and
    // not missing.
    const auto only = [](bool applies, double value) {
        return applies ? std::optional(value) : std::nullopt;
    };
    if (shape.keys() !=
            QStringList{"area_mm2", "b_mm", "e_mm", "h_mm", "kind", "t_mm", "tf_mm", "tw_mm"} ||
        shape.value(u"kind"_s).toString() != (channel ? u"channel"_s : u"angle"_s) ||
        !agrees(shape.value(u"h_mm"_s), only(channel, s.h), 0) ||
        !agrees(shape.value(u"b_mm"_s), s.b, 0) ||
        !agrees(shape.value(u"tw_mm"_s), only(channel, s.tw), 0) ||
        !agrees(shape.value(u"tf_mm"_s), only(channel, s.tf), 0) ||
        !agrees(shape.value(u"t_mm"_s), only(!channel, s.t), 0) ||
        !agrees(shape.value(u"area_mm2"_s), s.area, 0) || !agrees(shape.value(u"e_mm"_s), s.e, 0))
        return u"shape "_s + QString::fromUtf8(QJsonDocument(shape).toJson(QJsonDocument::Compact));
    // Lengths and the plate width are compared with no tolerance, so the output has to carry
    // enough digits to read back as the same double.
    const DetailGeometry& g = check.geometry;
    const QJsonObject geometry = object.value(u"geometry"_s).toObject();
    if (geometry.keys() != QStringList{"a_mm", "l_mm", "plate_width_mm", "tp_mm", "w_mm"} ||
        !agrees(geometry.value(u"l_mm"_s), g.l, 0) || !agrees(geometry.value(u"a_mm"_s), g.a, 0) ||
        !agrees(geometry.value(u"tp_mm"_s), g.tp, 0) ||
        !agrees(geometry.value(u"w_mm"_s), g.w, 0) ||
        !agrees(geometry.value(u"plate_width_mm"_s), g.plateWidth, 0))
        return u"geometry"_s;

    // kN to the newton, ratios to four places.
    const QJsonArray states = object.value(u"limitStates"_s).toArray();
    if (std::size_t(states.size()) != check.limitStates.size())
        return QStringLiteral("%1 limit states").arg(states.size());
    // Limit states are matched by position, so the program has to list them in the order the
    // library checks them.
    for (std::size_t i = 0; i < check.limitStates.size(); ++i) {
        const LimitStateCheck& c = check.limitStates[i];
        const QJsonObject state = states[qsizetype(i)].toObject();
        // The library holds newtons and the output kN. A tolerance of 5e-4 kN is half of the last
        // place written: 250.5004 may appear as 250.500 but not as 250.501. The ratio gets half of
        // its fourth place, and has to be null when the check has no force.
        if (state.keys() !=
                QStringList{"clause", "design_kN", "id", "nominal_kN", "phi", "ratio"} ||
            state.value(u"id"_s).toString() != utf8(limitStateId(c.state)) ||
            state.value(u"clause"_s).toString() != utf8(clauseOf(c.state)) ||
            state.value(u"phi"_s).toDouble() != c.phi ||
            !agrees(state.value(u"nominal_kN"_s), c.nominal / 1e3, 5e-4) ||
            !agrees(state.value(u"design_kN"_s), c.design / 1e3, 5e-4) ||
            !agrees(state.value(u"ratio"_s), c.ratio, 5e-5))
            return u"limit state "_s +
                   QString::fromUtf8(QJsonDocument(state).toJson(QJsonDocument::Compact));
    }
    // The governing state and its strength stand at the top level as well, so a reader need not
    // search the list; they are compared with the library's own choice and not worked out again
    // from the list.
    if (object.value(u"governing"_s).toString() != utf8(limitStateId(check.governing)) ||
        !agrees(object.value(u"design_kN"_s), check.design / 1e3, 5e-4))
        return u"governing"_s;
    // The force comes back as it was given, not rounded to the newton. The tiny tolerance only
    // covers the last bits lost in going from kN to newtons and back.
    if (!agrees(object.value(u"force_kN"_s),
                check.force ? std::optional(*check.force / 1e3) : std::nullopt, 1e-9))
        return u"force"_s;
    const QJsonValue passes = object.value(u"passes"_s);
    // With a force the verdict has to be a real true or false that equals the library's. Without
    // one there is no verdict, and null is wanted: a false would say that the detail fails.
    if (check.passes ? !passes.isBool() || passes.toBool() != *check.passes : !passes.isNull())
        return u"passes"_s;
    // The items not checked are compared as whole English sentences and in the library's order.
    const QJsonArray notChecked = object.value(u"notChecked"_s).toArray();
    if (std::size_t(notChecked.size()) != check.notChecked.size())
        return u"not checked"_s;
    for (std::size_t i = 0; i < check.notChecked.size(); ++i) {
        if (notChecked[qsizetype(i)].toString() != utf8(check.notChecked[i].english))
            return u"not checked "_s + QString::number(i);
    }
    return {};
}

#ifdef Q_OS_WIN
// What Windows says of one of its errors, as Qt gives it for a file: the system's message without
// the line end it comes with.
QString windowsMessage(DWORD error) {
    // The system allocates the buffer itself and writes its address here, hence the cast of a
    // pointer to the pointer. The text is copied into a QString before LocalFree gives the buffer
    // back.
    wchar_t* text = nullptr;
    ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM, nullptr, error,
                     MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), reinterpret_cast<LPWSTR>(&text), 0,
                     nullptr);
    QString message = QString::fromWCharArray(text);
    ::LocalFree(text);
    // The system ends its messages with a carriage return and a line feed. Left in, they would
    // break the one line that the program's error message is compared with.
    if (message.endsWith(u"\r\n"_s))
        message.chop(2);
    return message;
}
#else
// A Unix socket at `path`, listening or only bound, as a compositor that has died leaves it.
int unixSocket(const QString& path, bool listening) {
    // Makes the socket and hands back its descriptor, which the caller has to close, or -1 when
    // binding or listening fails. Closing it does not remove the socket's file; that goes with the
    // folder it stands in.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = path.toLocal8Bit();
    // The extra byte is the ending null that QByteArray keeps behind its data.
    std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()) + 1);
    // Binding alone already creates the file. Without listen() a client finds the file but its
    // connection is refused, which is the difference between the two sockets that displayProblem
    // makes.
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        (listening && ::listen(fd, 4) != 0)) {
        ::close(fd);
        return -1;
    }
    return fd;
}
#endif

} // namespace

// Qt Test runs each private slot as a test, in the order declared, and a slot with the ending
// _data fills the rows for the slot it is named after. Most tests look at the program from outside
// through run(); displayProblem calls the display check in this process. A failed QCOMPARE or
// QVERIFY returns from its function at once, so what has to be undone sits in scope guards or in
// objects that clean up after themselves.
class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void helpAndVersion_data();
    void helpAndVersion();
    void sizeText();
    void sizeJsonAgreesWithSizing();
    void sizeJsonReadsAngles_data();
    void sizeJsonReadsAngles();
    void tables_data();
    void tables();
    void checkJsonAgreesWithTheCheck();
    void checkText_data();
    void checkText();
    void checkHelpStatesTheModel();
    void tablesWithCheck_data();
    void tablesWithCheck();
    void exportTakesACheck();
    void usageErrors_data();
    void usageErrors();
    void valueErrors_data();
    void valueErrors();
    void displayProblem_data();
    void displayProblem();
    void exportsReadBack_data();
    void exportsReadBack();
    void specialFilesAreWrittenInto();
    void fileNamesKeepTheirBytes();
    void optionsBeforeTheSubcommand();
    void screensTheDisplayHasNot_data();
    void screensTheDisplayHasNot();
};

void CommandLineTest::helpAndVersion_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("begins");
    // The version comes from the build as a literal and is joined to the name by the compiler. The
    // line end is part of it, since the version output is compared whole.
    const QString version = QStringLiteral("gusset " GUSSET_VERSION "\n");
    QTest::newRow("--version") << QStringList{"--version"} << version;
    QTest::newRow("-v") << QStringList{"-v"} << version;
    QTest::newRow("--help") << QStringList{"--help"} << QStringLiteral("Usage: gusset\n");
    QTest::newRow("-h") << QStringList{"-h"} << QStringLiteral("Usage: gusset\n");
    // The help rows give only how the text begins; the rest is looked at by helpAndVersion itself.
    // The help of a subcommand is asked for with the option after its name here and before it in
    // the next row, and both have to lead to that subcommand's own usage.
    QTest::newRow("size --help") << QStringList{"size", "--help"}
                                 << QStringLiteral("Usage: gusset size [--json] KIND SECTION");
    QTest::newRow("--help table") << QStringList{"--help", "table"}
                                  << QStringLiteral("Usage: gusset table [--csv | --json]");
    QTest::newRow("check --help")
        << QStringList{"check", "--help"}
        << QStringLiteral("Usage: gusset check KIND SECTION [ANGLE] [--force KN] [--steel STEEL]\n"
                          "                 [--electrode ELECTRODE] [--json]\n");
}

void CommandLineTest::helpAndVersion() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, begins);
    const Output output = run(arguments);
    QCOMPARE(output.exit, QProcess::NormalExit);
    QCOMPARE(output.status, 0);
    // Help that was asked for is a result and not an error: it goes to standard output with status
    // 0, and standard error stays empty. usageErrors holds the opposite case.
    QCOMPARE(output.err, QByteArray());
    const QString text = QString::fromUtf8(output.out);
    QVERIFY2(text.startsWith(begins), qPrintable(text));
    // For the version the text given is the whole output, so it has to be equal and not just begin
    // the same. The checks after this are for help alone, hence the early return.
    if (arguments.contains(u"-v"_s) || arguments.contains(u"--version"_s)) {
        QCOMPARE(text, begins);
        return;
    }
    // Every help names the kinds beside the windows' titles, and every section.
    const std::array<std::pair<const char*, std::string_view>, 3> kinds = {
        {{"column-face", texts::ColumnFaceTitle},
         {"beam-column", texts::BeamColumnTitle},
         {"middle", texts::MiddleTitle}}};
    for (const auto& [kind, title] : kinds) {
        // The option makes ^ and $ match at each line, so name and title have to stand on the same
        // one: two blanks, the kind, at least two blanks, and the title at the line's end. The
        // title is escaped because it is text and may hold characters with a meaning in a pattern.
        const QRegularExpression line(
            QStringLiteral("^  %1  .*%2$")
                .arg(QString::fromLatin1(kind), QRegularExpression::escape(utf8(title))),
            QRegularExpression::MultilineOption);
        QVERIFY2(line.match(text).hasMatch(), kind);
    }
    // The names are built from the library's list, so a section added there has to show up in the
    // help without a change here.
    for (BracingSection section = 0; section < BracingSection(BracingSectionList.size()); ++section)
        QVERIFY2(text.contains(sectionText(section)), qPrintable(sectionText(section)));
}

// The worked example of the column-face window: 2UNP100 at the preset 30 degrees.
void CommandLineTest::sizeText() {
    // The section is typed in lower case and the angle is left out, so this also shows that both
    // are accepted.
    const Output output = run({"size", "column-face", "2unp100"});
    QCOMPARE(output.status, 0);
    QCOMPARE(output.err, QByteArray());
    // The output ends in a line end, so splitting leaves one empty piece at the back: six results
    // give seven pieces. The last piece is checked to be empty, which also proves that the final
    // line end is there.
    const QStringList lines = QString::fromUtf8(output.out).split(u'\n');
    // Each row holds the label from the window, the English name and the value's text. The values
    // are written out as literals instead of being taken from the sizing rules, so this test also
    // notices when the rules themselves change.
    const std::array<std::array<std::string_view, 3>, 6> wanted = {{
        {texts::ColumnWeldLength, "column weld length", "35cm"},
        {texts::ColumnWeldSize, "column weld size", "10mm"},
        {texts::BaseWeldSize, "base plate weld size", "10mm"},
        {texts::MemberWeldLength, "member weld length", "32cm"},
        {texts::MemberWeldSize, "member weld size", "5mm"},
        {texts::PlateThickness, "plate thickness",
         "14mm \u0636\u062e\u0627\u0645\u062a "
         "\u0648\u0631\u0642"},
    }};
    QCOMPARE(lines.size(), qsizetype(wanted.size() + 1));
    QCOMPARE(lines.back(), QString());
    // -1 means that no line has been seen yet. The first line sets both columns and each later
    // line has to match them, so the test asks for alignment without fixing how wide the columns
    // are.
    qsizetype englishColumn = -1;
    qsizetype textColumn = -1;
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        const QString& line = lines[qsizetype(i)];
        const QString english = utf8(wanted[i][1]);
        const QString text = utf8(wanted[i][2]);
        QVERIFY2(line.startsWith(utf8(wanted[i][0]) + u"  "_s), qPrintable(line));
        QVERIFY2(line.endsWith(u"  "_s + text), qPrintable(line));
        // The English names and the texts each start in one column.
        const qsizetype at = line.indexOf(u"  "_s + english + u"  "_s);
        // The name is looked for with two blanks on each side, so that it matches as a whole cell
        // and not as part of a longer text. A position above 0 leaves room for the label before
        // it, and -1, for not found, fails as well.
        QVERIFY2(at > 0, qPrintable(line));
        // The value's text ends its line, so where it starts is the length of the line less the
        // length of the text.
        if (englishColumn < 0) {
            englishColumn = at;
            textColumn = line.size() - text.size();
        }
        QCOMPARE(at, englishColumn);
        QCOMPARE(line.size() - text.size(), textColumn);
    }
}

// Every kind, section and band, each section named once as listed and once in lower case.
void CommandLineTest::sizeJsonAgreesWithSizing() {
    // Goes through the whole range of inputs: each section with eight angles for the two angled
    // kinds and once for the middle. Each combination starts the program anew, so this is one of
    // the slower tests.
    for (const QString& kind : Kinds) {
        const bool angled = kind != u"middle"_s;
        for (BracingSection section = 0; section < BracingSection(BracingSectionList.size());
             ++section) {
            for (const BandCase& band : BandCases) {
                // Sections with an odd index are typed in lower case and the others as listed,
                // which tries both spellings without doubling the number of runs.
                const QString name =
                    section % 2 ? sectionText(section).toLower() : sectionText(section);
                QStringList arguments = {"size", "--json", kind, name};
                if (angled)
                    arguments << QString::fromLatin1(band.angle);
                const Output output = run(arguments);
                const QString what = arguments.join(u' ');
                // The line typed and the program's own error go into the message, because with
                // this many runs a bare failure would not say which one it was.
                QVERIFY2(output.status == 0 && output.err.isEmpty(),
                         qPrintable(what + u": "_s + QString::fromUtf8(output.err)));
                QJsonParseError error;
                const QJsonObject object = QJsonDocument::fromJson(output.out, &error).object();
                QVERIFY2(error.error == QJsonParseError::NoError,
                         qPrintable(what + u": "_s + error.errorString()));
                // The same five keys are wanted for every kind. The middle kind keeps angle and
                // band as null instead of dropping them, so a script can read each kind in the
                // same way.
                QCOMPARE(object.keys(),
                         (QStringList{"angle", "band", "kind", "results", "section"}));
                QCOMPARE(object.value(u"kind"_s).toString(), kind);
                // Whatever case was typed, the output names the section as the list spells it.
                QCOMPARE(object.value(u"section"_s).toString(), sectionText(section));
                if (angled) {
                    QCOMPARE(float(object.value(u"angle"_s).toDouble()),
                             std::strtof(band.angle, nullptr));
                    QCOMPARE(object.value(u"band"_s).toString(), QString::fromLatin1(band.name));
                } else {
                    QVERIFY(object.value(u"angle"_s).isNull());
                    QVERIFY(object.value(u"band"_s).isNull());
                }
                // The middle rules have no band, so the one passed for them only fills the
                // parameter.
                const AngleBand sized = angled ? band.band : AngleBand::UpTo30;
                const QString differs = resultsDiffer(object.value(u"results"_s).toArray(),
                                                      expected(kind, section, sized));
                QVERIFY2(differs.isEmpty(), qPrintable(what + u": "_s + differs));
                // Without an angle the other seven bands would repeat the same command.
                if (!angled)
                    break;
            }
        }
    }
}

// The angle is a list of arguments so that a row can leave it out altogether or put "--" before
// it. `written` is the text of the number in the output, and `band` shows which side of a bound it
// was put on.
void CommandLineTest::sizeJsonReadsAngles_data() {
    QTest::addColumn<QStringList>("angle");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("band");
    QTest::newRow("left out") << QStringList{} << "30"
                              << "UpTo30";
    // 30.1 has no exact float. Written as a double the float would be 30.100000381469727, so this
    // row shows that the shortest form for a float is used. It is above 30 and so falls in the
    // next band.
    QTest::newRow("shortest float") << QStringList{"30.1"} << "30.1"
                                    << "UpTo35";
    // Persian digits are read like Latin ones, and the output uses Latin digits. The row below
    // adds the Arabic decimal separator, U+066B, in place of the point.
    QTest::newRow("persian digits") << QStringList{"\u06f4\u06f5"} << "45"
                                    << "UpTo45";
    QTest::newRow("arabic separator") << QStringList{"\u06f3\u06f0\u066b\u06f5"} << "30.5"
                                      << "UpTo35";
    QTest::newRow("blanks around") << QStringList{" 50 "} << "50"
                                   << "UpTo50";
    // After "--" nothing is read as an option, so -5 arrives as an angle. Without it the same text
    // is a usage error, as usageErrors_data has it. Angles below zero are taken and fall in the
    // lowest band.
    QTest::newRow("negative after --") << QStringList{"--", "-5"} << "-5"
                                       << "UpTo30";
    // The sign of zero survives reading and writing. Only the comparison of the text can show it,
    // because -0 and 0 are equal as numbers.
    QTest::newRow("negative zero") << QStringList{"--", "-0"} << "-0"
                                   << "UpTo30";
    // With 44 zeros after the point this is 1e-45, which rounds to the smallest float above zero,
    // about 1.4e-45. Its shortest form is 1e-45 again, so it is neither refused nor turned into 0.
    QTest::newRow("tiny") << QStringList{"0." + QString(44, u'0') + "1"} << "1e-45"
                          << "UpTo30";
    // Floats near 45 are about 0.0000038 apart, so this is the very next one after 45. It has to
    // fall in UpTo50, which shows that the bound is compared without any tolerance.
    QTest::newRow("just above a bound") << QStringList{"45.000004"} << "45.000004"
                                        << "UpTo50";
    // 3.4e38 lies just under the largest float, about 3.4028e38. valueErrors_data has 1e39, which
    // is beyond it and is refused.
    QTest::newRow("huge") << QStringList{"34" + QString(37, u'0')} << "3.4e+38"
                          << "Above60";
}

// The angle as read, written in the shortest form that reads back as the same float.
void CommandLineTest::sizeJsonReadsAngles() {
    QFETCH(QStringList, angle);
    QFETCH(QString, written);
    QFETCH(QString, band);
    // --json has to stand before the angle here: some rows begin the angle with "--", and an
    // option after that would be taken as a plain argument.
    const Output output = run(QStringList{"size", "beam-column", "2L80x80x8", "--json"} + angle);
    QCOMPARE(output.status, 0);
    const QString text = QString::fromUtf8(output.out);
    // The raw text is searched because a JSON parser would hide how the number is written: 30.1
    // and 30.100000 read the same. The pattern also fixes the two blanks of indent and that
    // another key follows.
    QVERIFY2(text.contains(u"\n  \"angle\": "_s + written + u",\n"_s), qPrintable(text));
    const QJsonObject object = QJsonDocument::fromJson(output.out).object();
    QCOMPARE(object.value(u"band"_s).toString(), band);
    // QCOMPARE allows floats a small relative difference, so this only shows that the number is a
    // valid one of the right size; the digits themselves are settled by the search above.
    QCOMPARE(float(object.value(u"angle"_s).toDouble()), std::strtof(qPrintable(written), nullptr));
}

void CommandLineTest::tables_data() {
    QTest::addColumn<QString>("kind");
    for (const QString& kind : Kinds)
        QTest::newRow(qPrintable(kind)) << kind;
}

// Each form of the table holds every row, and its values are the sizing rules'.
void CommandLineTest::tables() {
    // Makes the list of rows once and then holds each of the three forms against it. Sizing values
    // come from expected(), so the forms are checked against the rules and not against one
    // another.
    QFETCH(QString, kind);
    const bool angled = kind != u"middle"_s;
    // The number of leading columns that name a row: section and band, or the section alone for
    // the middle kind. The columns after them are counted from here in all forms.
    const qsizetype keys = angled ? 2 : 1;
    struct Key {
        BracingSection section;
        // Null for the middle kind. Otherwise it points into BandCases, which lives as long as the
        // program, so keeping the address is fine.
        const BandCase* band;
    };
    // The order is part of the test: sections on the outside, bands inside, as each form has to
    // list them. Rows are matched by position below.
    std::vector<Key> rows;
    for (BracingSection section = 0; section < BracingSection(BracingSectionList.size());
         ++section) {
        for (const BandCase& band : BandCases) {
            rows.push_back({section, angled ? &band : nullptr});
            if (!angled)
                break;
        }
    }
    const auto wanted = [&](const Key& row) {
        return expected(kind, row.section, row.band ? row.band->band : AngleBand::UpTo30);
    };
    const auto keyOf = [&](const Key& row) {
        QStringList key = {sectionText(row.section)};
        if (row.band)
            key << QString::fromLatin1(row.band->name);
        return key;
    };

    // CSV: a header with each field's unit, then one row of numbers per section and band.
    const Output csv = run({"table", kind, "--csv"});
    QCOMPARE(csv.status, 0);
    QCOMPARE(csv.err, QByteArray());
    // With no quotes in the output no cell can hold a comma, so splitting each line at its commas
    // is enough to read it back.
    QVERIFY(!csv.out.contains('"'));
    QStringList lines = QString::fromUtf8(csv.out).split(u'\n');
    // Takes off the empty piece behind the final line end, which leaves the header and one line
    // per row.
    QCOMPARE(lines.takeLast(), QString());
    QCOMPARE(lines.size(), qsizetype(rows.size() + 1));
    const QStringList header = lines.takeFirst().split(u',');
    QCOMPARE(header.mid(0, keys),
             angled ? QStringList({"section", "band"}) : QStringList{"section"});
    // Only the number of fields and their units are used from this first row; both are the same
    // for each row of a kind.
    const std::vector<Expected> fields = wanted(rows.front());
    QCOMPARE(header.size(), keys + qsizetype(fields.size()));
    // One column name is checked in full, the first after section and band. The loop below checks
    // only that the other names end in their unit, such as " [cm]".
    if (kind == u"column-face"_s)
        QCOMPARE(header[2], QStringLiteral("column weld length [cm]"));
    for (std::size_t i = 0; i < fields.size(); ++i)
        QVERIFY2(header[keys + qsizetype(i)].endsWith(u" ["_s + fields[i].unit + u']'),
                 qPrintable(header[keys + qsizetype(i)]));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const QStringList cells = lines[qsizetype(r)].split(u',');
        QCOMPARE(cells.mid(0, keys), keyOf(rows[r]));
        const std::vector<Expected> values = wanted(rows[r]);
        QCOMPARE(cells.size(), keys + qsizetype(values.size()));
        for (std::size_t i = 0; i < values.size(); ++i) {
            bool number = false;
            // A cell that cannot be read gives 0, which could pass for a real value; `number`
            // tells the two apart. The cells hold bare numbers, since the unit stands in the
            // header.
            QCOMPARE(cells[keys + qsizetype(i)].toFloat(&number), values[i].value);
            QVERIFY(number);
        }
    }

    // JSON: one row object per section and band, results as size gives them.
    const Output json = run({"table", "--json", kind});
    QCOMPARE(json.status, 0);
    QJsonParseError error;
    const QJsonObject object = QJsonDocument::fromJson(json.out, &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(object.value(u"kind"_s).toString(), kind);
    const QJsonArray jsonRows = object.value(u"rows"_s).toArray();
    QCOMPARE(jsonRows.size(), qsizetype(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const QJsonObject row = jsonRows[qsizetype(r)].toObject();
        QCOMPARE(row.value(u"section"_s).toString(), sectionText(rows[r].section));
        if (angled)
            QCOMPARE(row.value(u"band"_s).toString(), QString::fromLatin1(rows[r].band->name));
        else
            QVERIFY(row.value(u"band"_s).isNull());
        // The same comparison as for the size command, so a row of the JSON table has to hold its
        // results in the very form that a single run gives.
        const QString differs = resultsDiffer(row.value(u"results"_s).toArray(), wanted(rows[r]));
        QVERIFY2(differs.isEmpty(), qPrintable(differs));
    }

    // Plain text: header lines and a rule over columns of one width, numbers set right.
    const Output plain = run({"table", kind});
    QCOMPARE(plain.status, 0);
    lines = QString::fromUtf8(plain.out).split(u'\n');
    QCOMPARE(lines.takeLast(), QString());
    // The rule is the first line made up of nothing but hyphens and blanks. The header lines are
    // above it and the data below, so the test does not depend on how many lines the heading
    // takes.
    const qsizetype rule = lines.indexOf(QRegularExpression(QStringLiteral("^[- ]+$")));
    // This refuses both -1, for no rule at all, and 0, for a rule without a header line above it.
    QVERIFY(rule > 0);
    QVERIFY(lines[rule - 1].startsWith(u"section "_s));
    QCOMPARE(lines.size() - rule - 1, qsizetype(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const QString& line = lines[rule + 1 + qsizetype(r)];
        // Each row is as long as the rule, which holds only if the columns are padded to one width
        // and the last one is set to the right.
        QCOMPARE(line.size(), lines[rule].size());
        // Blanks both pad and separate the cells. Dropping the empty pieces works because neither
        // the keys nor the numbers hold a blank.
        const QStringList cells = line.split(u' ', Qt::SkipEmptyParts);
        QCOMPARE(cells.mid(0, keys), keyOf(rows[r]));
        // The numbers are compared as text here, in Qt's general form with up to six digits and no
        // trailing zeros: 35 is wanted as "35" and not as "35.0".
        QStringList values;
        for (const Expected& value : wanted(rows[r]))
            values << QString::number(value.value);
        QCOMPARE(cells.mid(keys), values);
    }
}

// Every kind and section, the grades, forces and bands varied from row to row.
void CommandLineTest::checkJsonAgreesWithTheCheck() {
    // No force, zero, a fraction, a whole number and 400 in Persian digits. Zero is kept apart
    // from none: it has a ratio and a verdict, where none has null for both.
    const std::array<const char*, 5> forces = {nullptr, "0", "250.5", "1500", "\u06f4\u06f0\u06f0"};
    for (const ConnectionKind kind : ConnectionKinds) {
        for (BracingSection section = 0; section < BracingSection(BracingSectionList.size());
             ++section) {
            // The choices repeat at different lengths, eight bands, two steels, three for the
            // electrode and five forces, so neighbouring sections get different mixes without a
            // run for each combination. Section 7, for example, gets the angle above 60, the
            // second steel, the first electrode and 250.5 kN.
            const CheckCase c{kind,
                              section,
                              takesAngle(kind) ? &BandCases[std::size_t(section) % BandCases.size()]
                                               : nullptr,
                              {Steels[std::size_t(section) % 2], Electrodes[section % 3 == 0]},
                              forces[std::size_t(section) % forces.size()]};
            // --json goes last, after the arguments that checkArguments wrote. The case is then
            // given to libraryCheck unchanged, so both sides work from the same input.
            const QStringList arguments = checkArguments(c) << u"--json"_s;
            const Output output = run(arguments);
            const QString what = arguments.join(u' ');
            QVERIFY2(output.status == 0 && output.err.isEmpty(),
                     qPrintable(what + u": "_s + QString::fromUtf8(output.err)));
            QJsonParseError error;
            const QJsonObject object = QJsonDocument::fromJson(output.out, &error).object();
            QVERIFY2(error.error == QJsonParseError::NoError,
                     qPrintable(what + u": "_s + error.errorString()));
            QCOMPARE(object.value(u"kind"_s).toString(), utf8(kindName(kind)));
            QCOMPARE(object.value(u"section"_s).toString(), sectionText(section));
            if (c.band) {
                QCOMPARE(object.value(u"band"_s).toString(), QString::fromLatin1(c.band->name));
                QCOMPARE(float(object.value(u"angle"_s).toDouble()),
                         std::strtof(c.band->angle, nullptr));
            } else {
                QVERIFY(object.value(u"angle"_s).isNull() && object.value(u"band"_s).isNull());
            }
            // checkDiffers does not look at the kind, section, angle and band beyond their keys,
            // which is why they are compared before this.
            const QString differs = checkDiffers(object, libraryCheck(c));
            QVERIFY2(differs.isEmpty(), qPrintable(what + u": "_s + differs));
        }
    }
}

// A "%1" in the verdict marks where the ratio goes. It is filled in from the library when the test
// runs, so the rows fix only whether the detail passes and how the sentence reads.
void CommandLineTest::checkText_data() {
    QTest::addColumn<QString>("force");   // empty for none
    QTest::addColumn<QString>("verdict"); // after "verdict: "
    QTest::newRow("without a force") << QString() << "none without a force (--force KN)";
    QTest::newRow("zero force") << "0"
                                << "passes, the largest ratio is 0.000";
    QTest::newRow("carried") << "300"
                             << "passes, the largest ratio is %1";
    QTest::newRow("too much") << "700"
                              << "fails, the largest ratio is %1";
}

// The column-face detail of 2UNP100: the heading, an aligned table of every limit state, the
// governing one, the verdict and what is not checked.
void CommandLineTest::checkText() {
    QFETCH(QString, force);
    QFETCH(QString, verdict);
    // The case keeps a bare pointer to the typed text, so these bytes have to stay alive until
    // libraryCheck is done with it.
    const QByteArray typed = force.toUtf8();
    // The library gets section 0 at 30 degrees with default materials, while the command below
    // leaves out angle, steel and electrode. They agree only if the program fills in the same
    // defaults.
    const DetailCheck check =
        libraryCheck({ConnectionKind::ColumnFace, 0, &BandCases[0], Materials{},
                      force.isEmpty() ? nullptr : typed.constData()});
    QStringList arguments = {"check", "column-face", "2UNP100"};
    if (!force.isEmpty())
        arguments << u"--force"_s << force;
    const Output output = run(arguments);
    // The status is 0 in the row that fails too: a detail that does not carry its force is an
    // answer, not an error of the program.
    QCOMPARE(output.status, 0);
    QCOMPARE(output.err, QByteArray());
    QStringList lines = QString::fromUtf8(output.out).split(u'\n');
    QCOMPARE(lines.takeLast(), QString());
    QCOMPARE(lines[0], u"column-face 2UNP100 at 30 degrees (UpTo30), the tabulated detail"_s);
    QCOMPARE(lines[1], u"basis: AISC 360-16 LRFD, the brace in tension"_s);
    QVERIFY(
        lines.contains(u"steel st37: Fy 240 MPa, Fu 370 MPa; electrode e60: F_EXX 413.7 MPa"_s));

    // Finds the table by its first heading, so lines may be added to the part above it. The rows
    // are then counted from this line on.
    const qsizetype header = lines.indexOf(QRegularExpression(u"limit state  .*"_s));
    QVERIFY(header > 0);
    // Cells are split at two or more blanks, because headings and names such as "limit state" and
    // "Rn [kN]" hold single ones. The columns therefore have to stay at least two blanks apart.
    const QStringList headers = lines[header].split(QRegularExpression(u" {2,}"_s));
    QStringList wanted = {"limit state", "clause", u"\u03c6"_s, "Rn [kN]", u"\u03c6Rn [kN]"_s};
    // The ratio column is there only with a force; without one the table ends at the design
    // strength.
    if (check.force)
        wanted << u"ratio"_s;
    QCOMPARE(headers, wanted);
    for (std::size_t i = 0; i < check.limitStates.size(); ++i) {
        const LimitStateCheck& state = check.limitStates[i];
        const QString& line = lines[header + 1 + qsizetype(i)];
        // The digits are fixed by column: two for phi, one for the strengths in kN and three for
        // the ratio. The strengths come from the library in newtons, so they are divided by 1000
        // first.
        QStringList cells = {utf8(limitStateName(state.state)), utf8(clauseOf(state.state)),
                             QString::number(state.phi, 'f', 2),
                             QString::number(state.nominal / 1e3, 'f', 1),
                             QString::number(state.design / 1e3, 'f', 1)};
        if (state.ratio)
            cells << QString::number(*state.ratio, 'f', 3);
        QCOMPARE(line.split(QRegularExpression(u" {2,}"_s)), cells);
        // Numbers set to the right: every row ends where the header does.
        QCOMPARE(line.size(), lines[header].size());
    }
    // From here `at` walks down the lines below the table one by one: an empty line, the governing
    // state, the verdict and the heading of what is not checked. A line put between them makes the
    // next comparison fail.
    qsizetype at = header + 1 + qsizetype(check.limitStates.size());
    QCOMPARE(lines[at], QString());
    // The name of the governing state is written out, so the test fails if another state comes to
    // govern this detail; only its strength is taken from the library.
    QCOMPARE(lines[++at], u"governing: member yielding (D2(a)), \u03c6Rn "_s +
                              QString::number(check.design / 1e3, 'f', 1) + u" kN"_s);
    // arg() is called only where there is a place for the number. The rows with that place are
    // rows with a force, so the ratio read here has a value.
    if (verdict.contains(u"%1"_s))
        verdict = verdict.arg(QString::number(*check.governingCheck().ratio, 'f', 3));
    QCOMPARE(lines[++at], u"verdict: "_s + verdict);
    QCOMPARE(lines[++at], u"not checked:"_s);
    // An item begins with a hyphen after two blanks, and a long one goes on in lines that begin
    // with four. Counting only the hyphens gives the number of items however the text is wrapped.
    const QStringList items = lines.mid(at + 1).filter(QRegularExpression(u"^  - "_s));
    QCOMPARE(std::size_t(items.size()), notCheckedOf(ConnectionKind::ColumnFace).size());
    QVERIFY(items[0].startsWith(u"  - compression"_s));
    for (const QString& line : lines.mid(at + 1))
        QVERIFY2(line.startsWith(u"  - "_s) || line.startsWith(u"    "_s), qPrintable(line));
}

// The help states the basis, the materials, the arrangement, every limit state with its clause
// and what is not checked.
void CommandLineTest::checkHelpStatesTheModel() {
    const Output output = run({"check", "--help"});
    QCOMPARE(output.status, 0);
    // The phrases below are fixed on purpose, with the strengths, the standards and the rules for
    // the brace's parts among them: when the model changes, the help and this list have to change
    // along with it.
    const QString help = QString::fromUtf8(output.out);
    for (const char* said : {"AISC 360-16, LRFD",
                             "st37 Fy 240, Fu 370 MPa",
                             "st52 Fy 360",
                             "Fu 520 MPa",
                             "e60 F_EXX 413.7 MPa",
                             "e70 482.6 MPa",
                             "DIN 1026-1",
                             "EN 10056-1",
                             "Ag = 2A",
                             "w = h apart, xbar = b - e",
                             "w = b apart, xbar = e",
                             "unclipped",
                             "at most W",
                             "Table D3.1",
                             "J2.2b",
                             "tan 30",
                             "Not checked: compression",
                             "crossing weld",
                             "block shear of the member",
                             "anchor rods"})
        QVERIFY2(help.contains(QString::fromUtf8(said)), said);
    // These lines are built from the library's list of limit states, in a form such as a name, its
    // clause and "phi 0.90: ". A state added to the library without a line in the help fails here.
    for (const LimitState state : LimitStates) {
        const QString row = u"\n  "_s + utf8(limitStateName(state)) + u", "_s +
                            utf8(clauseOf(state)) + u", phi "_s +
                            QString::number(resistanceFactorOf(state), 'f', 2) + u": "_s;
        QVERIFY2(help.contains(row), qPrintable(row));
    }
    // The description and the options, in lines of at most 80 characters.
    for (const QString& line : help.section(u"\nKIND"_s, 0, 0).split(u'\n'))
        QVERIFY2(line.size() <= 80, qPrintable(line));
}

// The grades are passed to each form of the table as typed. "E70" and "ST52" are in capitals to
// show that grades, like sections, are found in either case.
void CommandLineTest::tablesWithCheck_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("grades");
    QTest::newRow("column-face") << "column-face" << QStringList{};
    QTest::newRow("beam-column in st52 with e70")
        << "beam-column" << QStringList{"--steel", "st52", "--electrode", "E70"};
    QTest::newRow("middle in st52") << "middle" << QStringList{"--steel", "ST52"};
}

// With --check every row of every form gains the detail's design strength and governing limit
// state, as check gives them.
void CommandLineTest::tablesWithCheck() {
    QFETCH(QString, kind);
    QFETCH(QStringList, grades);
    // Turns the typed name into the library's kind. value() throws for a name that the library
    // does not know, so a wrong row cannot pass unnoticed.
    const ConnectionKind connection = kindNamed(kind.toStdString()).value();
    Materials materials;
    // The grade is the argument after its option, so a row has to give both. Without the option
    // the default material stays, which has to be the program's default as well.
    if (grades.contains(u"--steel"_s))
        materials.steel =
            steelNamed(grades[grades.indexOf(u"--steel"_s) + 1].toStdString()).value();
    if (grades.contains(u"--electrode"_s))
        materials.electrode =
            electrodeNamed(grades[grades.indexOf(u"--electrode"_s) + 1].toStdString()).value();
    struct Row {
        QStringList key;
        DetailCheck check;
    };
    // The library's checks are made once, in the order of the table, and then serve all three
    // forms. There is no force in them: the design strength and the governing state do not depend
    // on one.
    std::vector<Row> rows;
    for (BracingSection section = 0; section < BracingSection(BracingSectionList.size());
         ++section) {
        for (const BandCase& band : BandCases) {
            const bool angled = takesAngle(connection);
            const CheckCase c{connection, section, angled ? &band : nullptr, materials, nullptr};
            QStringList key = {sectionText(section)};
            if (angled)
                key << QString::fromLatin1(band.name);
            rows.push_back({key, libraryCheck(c)});
            if (!angled)
                break;
        }
    }
    const qsizetype keys = takesAngle(connection) ? 2 : 1;
    // The two new columns come after the keys and the fields, so their places are counted from
    // both. For column-face that is 2 keys and 6 fields, which puts the strength in cell 8 and the
    // limit state in cell 9.
    const qsizetype fields = qsizetype(resultFieldsOf(connection).size());

    const Output csv = run(QStringList{"table", kind, "--csv", "--check"} + grades);
    QCOMPARE(csv.status, 0);
    QCOMPARE(csv.err, QByteArray());
    QStringList lines = QString::fromUtf8(csv.out).split(u'\n');
    QCOMPARE(lines.takeLast(), QString());
    QCOMPARE(lines.size(), qsizetype(rows.size() + 1));
    const QStringList header = lines.takeFirst().split(u',');
    QCOMPARE(header.size(), keys + fields + 2);
    QCOMPARE(header.mid(keys + fields),
             (QStringList{"design strength [kN]", "governing limit state"}));
    // Keeps the governing ids as they are read from the CSV, already compared with the library, so
    // that the JSON and the plain form can be held against the same list.
    QStringList governing;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const QStringList cells = lines[qsizetype(r)].split(u',');
        QCOMPARE(cells.mid(0, keys), rows[r].key);
        QCOMPARE(cells.size(), keys + fields + 2);
        bool number = false;
        // The strength is written in kN to three places, so it may be off by half of the last one.
        // `number` is set by the conversion inside this line and is looked at afterwards, since a
        // cell that is no number would read as 0.
        QVERIFY(std::abs(cells[keys + fields].toDouble(&number) - rows[r].check.design / 1e3) <=
                5e-4);
        QVERIFY(number);
        QCOMPARE(cells.last(), utf8(limitStateId(rows[r].check.governing)));
        governing << cells.last();
    }
    // The same values as the table without --check, before the two columns.
    const Output plainCsv = run({"table", kind, "--csv"});
    QStringList plainLines = QString::fromUtf8(plainCsv.out).split(u'\n');
    plainLines.removeLast();
    for (qsizetype r = 1; r < plainLines.size(); ++r)
        QCOMPARE(
            QString::fromUtf8(csv.out).split(u'\n')[r].section(u',', 0, int(keys + fields - 1)),
            plainLines[r]);

    const Output json = run(QStringList{"table", kind, "--json", "--check"} + grades);
    QCOMPARE(json.status, 0);
    const QJsonArray jsonRows =
        QJsonDocument::fromJson(json.out).object().value(u"rows"_s).toArray();
    QCOMPARE(jsonRows.size(), qsizetype(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const QJsonObject row = jsonRows[qsizetype(r)].toObject();
        // The band is a key in every row, for the middle kind too, so the five keys are the same
        // for all kinds.
        QCOMPARE(row.keys(), (QStringList{"band", "design_kN", "governing", "results", "section"}));
        QVERIFY(agrees(row.value(u"design_kN"_s), rows[r].check.design / 1e3, 5e-4));
        QCOMPARE(row.value(u"governing"_s).toString(), governing[qsizetype(r)]);
    }

    // Plain text: the governing limit state is a word, set to the left after the strength.
    const Output plain = run(QStringList{"table", kind, "--check"} + grades);
    QCOMPARE(plain.status, 0);
    lines = QString::fromUtf8(plain.out).split(u'\n');
    QCOMPARE(lines.takeLast(), QString());
    const qsizetype rule = lines.indexOf(QRegularExpression(QStringLiteral("^[- ]+$")));
    QVERIFY(rule > 0);
    // The line above the rule ends with the unit of the strength and then, two blanks on, the name
    // of the last column.
    QVERIFY(lines[rule - 1].endsWith(u"[kN]  limit state"_s));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // The id of a limit state is one word, so splitting at blanks leaves it as the last cell
        // with the strength just before it. The cells are counted from the end, which works for
        // any number of keys and fields.
        const QStringList cells = lines[rule + 1 + qsizetype(r)].split(u' ', Qt::SkipEmptyParts);
        QCOMPARE(cells.last(), governing[qsizetype(r)]);
        // The plain form drops zeros that say nothing: three places are written, then trailing
        // zeros go, and the point with them if nothing is left after it. 345.600 becomes 345.6 and
        // 400.000 becomes 400.
        QCOMPARE(cells[cells.size() - 2], QString::number(rows[r].check.design / 1e3, 'f', 3)
                                              .remove(QRegularExpression(u"\\.?0+$"_s)));
    }
}

// export --force checks the detail before it writes: a good force gives the file, a bad one
// gives no file at all.
void CommandLineTest::exportTakesACheck() {
    // The folder and all that is in it are deleted when this object goes, also when a check below
    // fails and returns early.
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString sheet = scratch.filePath(u"sheet.pdf"_s);
    const Output written = run({"export", "middle", "2L80x80x8", "--output", sheet, "--force",
                                "400", "--steel", "st52", "--electrode", "e70"});
    QCOMPARE(written.err, QByteArray());
    QCOMPARE(written.status, 0);
    QVERIFY(QFile::exists(sheet));
    const QString refused = scratch.filePath(u"refused.pdf"_s);
    // Here "-1" follows --force and so is read as its value, not as an option. It is a bad value
    // and not wrong usage, hence status 1.
    const Output bad = run({"export", "middle", "2L80x80x8", "--output", refused, "--force", "-1"});
    QCOMPARE(bad.status, 1);
    QCOMPARE(QString::fromUtf8(bad.err),
             u"gusset: the force '-1' is not a number of kilonewtons, 0 or more\n"_s);
    // The folder and the name could be written, as the first export shows, so a missing file means
    // that the force was looked at before the file was made.
    QVERIFY(!QFile::exists(refused));
}

// Each row has the arguments, the reason that has to be given, and how the usage after it begins.
// Errors inside a subcommand show that subcommand's usage; the general one is for lines where no
// known subcommand was found.
void CommandLineTest::usageErrors_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("usage");
    const QString all = QStringLiteral("Usage: gusset\n");
    const QString size = QStringLiteral("Usage: gusset size [--json] KIND SECTION [ANGLE]\n");
    const QString table = QStringLiteral("Usage: gusset table [--csv | --json] KIND\n");
    QTest::newRow("unknown subcommand")
        << QStringList{"sizes", "middle"} << "unknown subcommand 'sizes'" << all;
    // A lone "--" ends the options with nothing behind it. With no argument at all the program
    // opens its windows instead, so this is the way to reach the message.
    QTest::newRow("no subcommand") << QStringList{"--"} << "no subcommand given" << all;
    QTest::newRow("unknown option") << QStringList{"--json"} << "unknown option '--json'" << all;
    // The unknown option stands before the subcommand, yet the usage shown is the one for size:
    // the subcommand is found first and the options are judged against it.
    QTest::newRow("unknown short option")
        << QStringList{"-x", "size"} << "unknown option '-x'" << size;
    QTest::newRow("option value") << QStringList{"--help=size"} << "unexpected value after '--help'"
                                  << all;
    QTest::newRow("option of another subcommand")
        << QStringList{"size", "--csv", "middle", "2UNP100"} << "unknown option '--csv'" << size;
    // A negative angle looks like an option, so the message says how to type it. The form with
    // "--" is tried in sizeJsonReadsAngles_data.
    QTest::newRow("negative angle")
        << QStringList{"size", "column-face", "2UNP100", "-5"}
        << "unknown option '-5'; put '--' before a negative angle" << size;
    QTest::newRow("size without kind")
        << QStringList{"size"} << "size needs a KIND and a SECTION" << size;
    QTest::newRow("size without section")
        << QStringList{"size", "middle"} << "size needs a SECTION after the kind" << size;
    QTest::newRow("unknown kind")
        << QStringList{"size", "column", "2UNP100"}
        << "unknown kind 'column'; the kinds are column-face, beam-column or middle" << size;
    QTest::newRow("angle for middle")
        << QStringList{"size", "middle", "2UNP100", "30"}
        << "the middle kind takes no angle, but '30' was given" << size;
    QTest::newRow("size extra") << QStringList{"size", "column-face", "2UNP100", "30", "40"}
                                << "unexpected argument '40'" << size;
    QTest::newRow("table without kind")
        << QStringList{"table", "--csv"} << "table needs a KIND" << table;
    QTest::newRow("table extra") << QStringList{"table", "middle", "2UNP100"}
                                 << "unexpected argument '2UNP100'" << table;
    QTest::newRow("two formats") << QStringList{"table", "--csv", "--json", "middle"}
                                 << "--csv and --json exclude each other" << table;
    // This is just the first line of the export usage, which is enough because the output is
    // compared with it by its beginning. `exporting` further down holds the second line as well.
    const QString exportUsage = QStringLiteral(
        "Usage: gusset export KIND SECTION [ANGLE] --output FILE [--format FORMAT] [--project "
        "TEXT]\n");
    // Qt's own options never reach Qt: they are arguments like any other.
    QTest::newRow("Qt's platform option after the arguments")
        << QStringList{"export", "middle", "2L80x80x8", "--output",
                       "x.pdf",  "--",     "-platform", "xcb"}
        << "the middle kind takes no angle, but '-platform' was given" << exportUsage;
    QTest::newRow("Qt's platform option after an angle")
        << QStringList{"export", "column-face", "2UNP160",   "42",   "--output",
                       "x.svg",  "--",          "-platform", "bogus"}
        << "unexpected argument '-platform'" << exportUsage;
    // The value of --format has to be a format's name. Both this row and the next end in a known
    // extension, and neither may be accepted for it.
    QTest::newRow("format that is a file name")
        << QStringList{"export", "middle", "2L80x80x8", "--output", "-", "--format", "notes.png"}
        << "unknown format 'notes.png'; the formats are pdf, svg, png and dxf" << exportUsage;
    QTest::newRow("format with a folder")
        << QStringList{"export", "middle", "2L80x80x8", "--output", "-", "--format", "a/b.dxf"}
        << "unknown format 'a/b.dxf'; the formats are pdf, svg, png and dxf" << exportUsage;
    QTest::newRow("option before a subcommand that takes none of it")
        << QStringList{"--csv", "size", "middle", "2UNP100"} << "unknown option '--csv'" << size;
    // Kinds are matched in the case they are listed in, unlike sections and grades, which may be
    // typed in either.
    QTest::newRow("table unknown kind")
        << QStringList{"table", "Middle"}
        << "unknown kind 'Middle'; the kinds are column-face, beam-column or middle" << table;
    const QString exporting =
        QStringLiteral("Usage: gusset export KIND SECTION [ANGLE] --output FILE [--format FORMAT] "
                       "[--project TEXT]\n                 [--drawing TEXT] [--engineer TEXT]\n");
    QTest::newRow("export without output") << QStringList{"export", "middle", "2L80x80x8"}
                                           << "export needs --output FILE" << exporting;
    QTest::newRow("export without section") << QStringList{"export", "middle", "--output", "m.pdf"}
                                            << "export needs a SECTION after the kind" << exporting;
    // Elsewhere the format follows from the ending of the file's name. "-" is standard output and
    // has no ending, so the format has to be said.
    QTest::newRow("export to standard output without format")
        << QStringList{"export", "middle", "2L80x80x8", "--output", "-"}
        << "writing to '-' needs --format" << exporting;
    QTest::newRow("export unknown format")
        << QStringList{"export", "middle", "2L80x80x8", "--output", "-", "--format", "doc"}
        << "unknown format 'doc'; the formats are pdf, svg, png and dxf" << exporting;
    // A format that disagrees with the file's ending is refused, so a file never gets contents
    // that its name denies.
    QTest::newRow("export format against extension")
        << QStringList{"export", "middle", "2L80x80x8", "--output", "m.pdf", "--format", "svg"}
        << "'m.pdf' is no svg file" << exporting;
    const QString check =
        QStringLiteral("Usage: gusset check KIND SECTION [ANGLE] [--force KN] [--steel STEEL]\n"
                       "                 [--electrode ELECTRODE] [--json]\n");
    QTest::newRow("check without kind")
        << QStringList{"check"} << "check needs a KIND and a SECTION" << check;
    QTest::newRow("check angle for middle")
        << QStringList{"check", "middle", "2UNP100", "30"}
        << "the middle kind takes no angle, but '30' was given" << check;
    QTest::newRow("check with --csv")
        << QStringList{"check", "--csv", "middle", "2UNP100"} << "unknown option '--csv'" << check;
    QTest::newRow("check force without value")
        << QStringList{"check", "middle", "2UNP100", "--force"} << "missing value after '--force'"
        << check;
    // A grade without the check it belongs to would have no effect, so it is refused instead of
    // ignored. The row for export further down is the same rule with --force.
    QTest::newRow("table grade without --check")
        << QStringList{"table", "middle", "--steel", "st52"}
        << "--steel and --electrode go with --check" << table;
    QTest::newRow("table force") << QStringList{"table", "--check", "middle", "--force", "5"}
                                 << "unknown option '--force'" << table;
    QTest::newRow("size check") << QStringList{"size", "--check", "middle", "2UNP100"}
                                << "unknown option '--check'" << size;
    QTest::newRow("export grade without --force")
        << QStringList{"export", "middle", "2L80x80x8", "--output", "m.pdf", "--electrode", "e70"}
        << "--steel and --electrode go with --force" << exporting;
    QTest::newRow("export option without value")
        << QStringList{"export", "middle", "2L80x80x8", "--output"}
        << "missing value after '--output'" << exporting;
}

// A usage error: its reason, the usage and a pointer to the help, on standard error alone.
void CommandLineTest::usageErrors() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    QFETCH(QString, usage);
    const Output output = run(arguments);
    QCOMPARE(output.exit, QProcess::NormalExit);
    // 2 is for a line that is put together wrongly and 1 for a value that cannot be used, so a
    // script can tell them apart.
    QCOMPARE(output.status, 2);
    QCOMPARE(output.out, QByteArray());
    const QString err = QString::fromUtf8(output.err);
    // The reason and the usage are compared as the beginning and the pointer to the help as the
    // end; what stands between them is left open.
    QVERIFY2(err.startsWith(u"gusset: "_s + message + u'\n' + usage), qPrintable(err));
    // The pointer names the same subcommand as the usage. Its name is the third word: "Usage:
    // gusset size [--json] ..." gives "gusset size --help". The general usage has no third word
    // and is picked out first.
    const QString help = usage == u"Usage: gusset\n"_s ? QStringLiteral("gusset")
                                                       : u"gusset "_s + usage.section(u' ', 2, 2);
    QVERIFY2(err.endsWith(u"\nTry '"_s + help + u" --help' for more information.\n"_s),
             qPrintable(err));
}

// `settings` are environment entries for the run, as run() takes them, and `outputFile` is where
// standard output goes, empty for back to the test. The message is the whole line without "gusset:
// " and the line end.
void CommandLineTest::valueErrors_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("outputFile");
    const QString noSection =
        QStringLiteral("is not a bracing section; 'gusset --help' lists them");
    QTest::newRow("unknown section") << QStringList{"size", "column-face", "2UNP110"}
                                     << QStringList{} << "'2UNP110' " + noSection << QString();
    QTest::newRow("empty section")
        << QStringList{"size", "middle", ""} << QStringList{} << "'' " + noSection << QString();
    QTest::newRow("angle no number")
        << QStringList{"size", "beam-column", "2L60x60x6", "30deg"} << QStringList{}
        << "the angle '30deg' is not a number of degrees" << QString();
    // A comma is not taken as a decimal sign, though the Arabic separator is. Reading "30,5" as 30
    // would size for another band without a word.
    QTest::newRow("angle comma") << QStringList{"size", "beam-column", "2L60x60x6", "30,5"}
                                 << QStringList{} << "the angle '30,5' is not a number of degrees"
                                 << QString();
    // The text is a fine number but lies above the largest float, about 3.4e38, so there is no
    // angle to work with.
    QTest::newRow("angle too large")
        << QStringList{"size", "column-face", "2UNP100", "1e39"} << QStringList{}
        << "the angle '1e39' is not a number of degrees" << QString();
    QTest::newRow("empty angle") << QStringList{"size", "column-face", "2UNP100", ""}
                                 << QStringList{} << "the angle '' is not a number of degrees"
                                 << QString();
#ifndef Q_OS_WIN
    // Windows always has its desktop: the windows open there, with no display to look for.
    const QString windows = QStringLiteral("cannot open the windows: %1; the subcommands need no "
                                           "display, see 'gusset --help'");
    // No arguments means the windows, which need a display. This and the next rows show that the
    // program says so and ends with a status, instead of leaving it to Qt.
    QTest::newRow("windows without display")
        << QStringList{} << QStringList{}
        << windows.arg("no display is set (neither DISPLAY nor WAYLAND_DISPLAY)") << QString();
    // The number is high so that no server is likely to have it; the tests of the display check
    // use the same one.
    QTest::newRow("windows on a silent X display")
        << QStringList{} << QStringList{"DISPLAY=:4093"}
        << windows.arg("the X display ':4093' does not answer") << QString();
    // Windows has no device that is always full.
    QTest::newRow("output refused") << QStringList{"table", "middle"} << QStringList{}
                                    << "cannot write the output: No space left on device"
                                    << "/dev/full";
    QTest::newRow("export to a folder that is not there")
        << QStringList{"export", "middle", "2L80x80x8", "--output", "/nonexistent/m.dxf"}
        << QStringList{} << "cannot write '/nonexistent/m.dxf': No such file or directory"
        << QString();
#else
    // In Windows' own words.
    QTest::newRow("export to a folder that is not there")
        << QStringList{"export", "middle", "2L80x80x8", "--output", "/nonexistent/m.dxf"}
        << QStringList{}
        << "cannot write '/nonexistent/m.dxf': " + windowsMessage(ERROR_PATH_NOT_FOUND)
        << QString();
#endif
    // The format is looked up from the ending before anything is written. This counts as a bad
    // value, with status 1, whereas a bad --format is a usage error with status 2.
    QTest::newRow("export to a name of no format")
        << QStringList{"export", "middle", "2L80x80x8", "--output", "m.doc"} << QStringList{}
        << "'m.doc' names no format; end it in .pdf, .svg, .png or .dxf" << QString();
    // What the user typed comes back quoted, on one line, and never longer than a line.
    QTest::newRow("angle with a line break")
        << QStringList{"size", "column-face", "2UNP100", "--", "4\n2"} << QStringList{}
        << "the angle '4\\n2' is not a number of degrees" << QString();
    // An escape sequence printed as it is would act on the terminal that shows the error. Each
    // control character comes back in a visible form instead: \e for escape, \a, \b and \r for
    // those with a letter, and \x7f for delete.
    QTest::newRow("angle with terminal controls")
        << QStringList{"size", "column-face", "2UNP100", "--", "\x1b[31m\a\b\x7f\r"}
        << QStringList{} << "the angle '\\e[31m\\a\\b\\x7f\\r' is not a number of degrees"
        << QString();
    // U+202E and U+2067 change the direction of the text that follows them and are not closed
    // here, so printed raw they would also turn the rest of the message around. They come back as
    // their numbers.
    QTest::newRow("angle with an unclosed override")
        << QStringList{"size", "column-face", "2UNP100", "--", "\u202e42\u2067"} << QStringList{}
        << "the angle '\\u{202e}42\\u{2067}' is not a number of degrees" << QString();
#ifdef Q_OS_WIN
    // Windows takes a command line of at most 32767 characters.
    const qsizetype huge = 30 * 1024;
#else
    // Linux takes a single argument of up to 128 KiB, so 100 KiB is long and still reaches the
    // program.
    const qsizetype huge = 100 * 1024;
#endif
    // Only the first 64 characters are quoted. The ellipsis stands outside the closing quote,
    // which marks it as the program's and not as part of what was typed.
    QTest::newRow("huge section") << QStringList{"size", "middle", QString(huge, u'A')}
                                  << QStringList{}
                                  << u"'"_s + QString(64, u'A') + u"'\u2026 "_s + noSection
                                  << QString();
#ifndef Q_OS_WIN
    // The name is turned down when it is read, before any connection, so the reason differs from
    // that of a display that is silent. It is quoted by the same rules as an argument.
    QTest::newRow("silent X display with a control in its name")
        << QStringList{} << QStringList{"DISPLAY=:4093\x1b"}
        << windows.arg("the X display ':4093\\e' is not a display name") << QString();
    // A device is written into, as the shell's > does: the disk's own reason comes back.
    QTest::newRow("export to a full device")
        << QStringList{"export", "middle", "2L80x80x8", "--output", "/dev/full", "--format", "svg"}
        << QStringList{} << "cannot write '/dev/full': No space left on device" << QString();
    QTest::newRow("export to a folder")
        << QStringList{"export", "middle", "2L80x80x8", "--output", "/tmp", "--format", "svg"}
        << QStringList{} << "cannot write '/tmp': Filename refers to a directory" << QString();
#else
    // The folder has to exist for this message to come, and Windows has no /tmp, so the system's
    // own temporary folder is used.
    const QString folder = QDir::tempPath();
    QTest::newRow("export to a folder")
        << QStringList{"export", "middle", "2L80x80x8", "--output", folder, "--format", "svg"}
        << QStringList{} << "cannot write '" + folder + "': Filename refers to a directory"
        << QString();
#endif
    const QString noForce =
        QStringLiteral("the force %1 is not a number of kilonewtons, 0 or more");
    // The quoted form is written next to the typed one, since a message gives back what was typed
    // between quotes. The values cover a sign in two forms, words, nothing at all, infinity, no
    // number, too large a number, an exponent and a comma.
    const struct {
        const char* name;
        QString typed;
        QString quoted;
    } forces[] = {
        {"negative force", "-5", "'-5'"},
        {"negative force with a minus sign",
         "\u2212"
         "5",
         "'\u2212"
         "5'"},
        {"force of letters", "many", "'many'"},
        {"force with its unit", "300kN", "'300kN'"},
        {"empty force", "", "''"},
        {"infinite force", "inf", "'inf'"},
        {"force that is no number", "nan", "'nan'"},
        {"force beyond every float", "1" + QString(39, u'0'), "'1" + QString(39, u'0') + "'"},
        {"force with an exponent", "3e2", "'3e2'"},
        {"force with a comma", "300,5", "'300,5'"},
    };
    // The value is joined to the option with '=', so that an empty one or one that begins with a
    // minus sign plainly belongs to --force.
    for (const auto& force : forces)
        QTest::newRow(force.name) << QStringList{"check", "middle", "2UNP100",
                                                 "--force=" + force.typed}
                                  << QStringList{} << noForce.arg(force.quoted) << QString();
    // The same kind of value as an argument of its own: after an option that needs a value, "-0.5"
    // is that value and not an unknown option.
    QTest::newRow("force after a space")
        << QStringList{"check", "beam-column", "2UNP100", "40", "--force", "-0.5"} << QStringList{}
        << noForce.arg("'-0.5'") << QString();
    QTest::newRow("force with a line break")
        << QStringList{"check", "middle", "2UNP100", "--force", "3\n0"} << QStringList{}
        << noForce.arg("'3\\n0'") << QString();
    QTest::newRow("unknown steel")
        << QStringList{"check", "middle", "2UNP100", "--steel", "s235"} << QStringList{}
        << "unknown steel 's235'; the steels are st37 and st52" << QString();
    QTest::newRow("unknown electrode")
        << QStringList{"check", "middle", "2UNP100", "--electrode", "e7018"} << QStringList{}
        << "unknown electrode 'e7018'; the electrodes are e60 and e70" << QString();
    QTest::newRow("unknown steel of a table")
        << QStringList{"table", "middle", "--check", "--steel", "st44"} << QStringList{}
        << "unknown steel 'st44'; the steels are st37 and st52" << QString();
    QTest::newRow("unknown electrode of an export")
        << QStringList{"export",  "middle", "2L80x80x8",   "--output", "m.svg",
                       "--force", "5",      "--electrode", "e80"}
        << QStringList{} << "unknown electrode 'e80'; the electrodes are e60 and e70" << QString();
    QTest::newRow("bad force of an export")
        << QStringList{"export", "middle", "2L80x80x8", "--output", "m.svg", "--force", "lots"}
        << QStringList{} << noForce.arg("'lots'") << QString();
    QTest::newRow("check of an unknown section")
        << QStringList{"check", "middle", "2L85x85x8", "--force", "5"} << QStringList{}
        << "'2L85x85x8' is not a bracing section; 'gusset --help' lists them" << QString();
    QTest::newRow("export of an unknown section")
        << QStringList{"export", "middle", "2L85x85x8", "--output", "m.dxf"} << QStringList{}
        << "'2L85x85x8' is not a bracing section; 'gusset --help' lists them" << QString();
}

// A value that cannot be used: one line on standard error, nothing on standard output.
void CommandLineTest::valueErrors() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, settings);
    QFETCH(QString, message);
    QFETCH(QString, outputFile);
    const Output output = run(arguments, settings, outputFile);
    // Refusing a value has to be an orderly end; a crash would have a status as well, so the way
    // it ended is looked at first.
    QCOMPARE(output.exit, QProcess::NormalExit);
    QCOMPARE(output.status, 1);
    // Nothing may be written before the value is turned down. For the row with /dev/full this is
    // empty in any case, because standard output went to the device.
    QCOMPARE(output.out, QByteArray());
    // The whole of standard error is compared, so a warning from Qt or a usage text after the
    // message fails the test.
    QCOMPARE(QString::fromUtf8(output.err), u"gusset: "_s + message + u'\n');
}

void CommandLineTest::displayProblem_data() {
    QTest::addColumn<QStringList>("settings"); // NAME=VALUE; "@" stands for the scratch folder
    QTest::addColumn<QString>("problem");      // empty when a display answers
    QTest::newRow("nothing set") << QStringList{}
                                 << "no display is set (neither DISPLAY nor WAYLAND_DISPLAY)";
    // A name that is set but empty counts as not set, so the message is the same as with no names
    // at all.
    QTest::newRow("empty names") << QStringList{"DISPLAY=", "WAYLAND_DISPLAY="}
                                 << "no display is set (neither DISPLAY nor WAYLAND_DISPLAY)";
    // A platform chosen through Qt's own variable ends the matter: no display is looked for,
    // although none is set here.
    QTest::newRow("platform chosen") << QStringList{"QT_QPA_PLATFORM=offscreen"} << "";
    QTest::newRow("no compositor") << QStringList{"XDG_RUNTIME_DIR=@", "WAYLAND_DISPLAY=wayland-7"}
                                   << "the Wayland display 'wayland-7' does not answer";
    QTest::newRow("socket of a compositor that died")
        << QStringList{"XDG_RUNTIME_DIR=@", "WAYLAND_DISPLAY=dead"}
        << "the Wayland display 'dead' does not answer";
    // A plain Wayland name is looked up in the runtime folder. The test clears that variable
    // before each row, so the socket named here exists but cannot be found.
    QTest::newRow("no runtime folder") << QStringList{"WAYLAND_DISPLAY=listening"}
                                       << "the Wayland display 'listening' does not answer";
    QTest::newRow("compositor") << QStringList{"XDG_RUNTIME_DIR=@", "WAYLAND_DISPLAY=listening"}
                                << "";
    // A full path needs no runtime folder, so the same socket answers without one.
    QTest::newRow("compositor by path") << QStringList{"WAYLAND_DISPLAY=@/listening"} << "";
    // One display that answers is enough. In the next row neither does, and the message has to
    // name both.
    QTest::newRow("compositor and silent X")
        << QStringList{"XDG_RUNTIME_DIR=@", "WAYLAND_DISPLAY=listening", "DISPLAY=:4093"} << "";
    QTest::newRow("neither answers")
        << QStringList{"XDG_RUNTIME_DIR=@", "WAYLAND_DISPLAY=dead", "DISPLAY=:4093"}
        << "neither the Wayland display 'dead' nor the X display ':4093' answers";
}

// The check itself, in this process, against sockets made here.
void CommandLineTest::displayProblem() {
#ifdef Q_OS_WIN
    QSKIP("Windows always has its desktop: the program looks for no display there.");
#else
    QFETCH(QStringList, settings);
    QFETCH(QString, problem);
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    // Both sockets are made anew for each row, in its own scratch folder, under the names that the
    // rows use.
    const int listening = unixSocket(scratch.filePath(QStringLiteral("listening")), true);
    const int dead = unixSocket(scratch.filePath(QStringLiteral("dead")), false);
    QVERIFY(listening >= 0 && dead >= 0);

    // The variables this test controls. The test's own process has them from the desktop or the
    // build machine, so they are cleared first and a row's settings are all that the check sees of
    // them.
    const std::array<const char*, 6> names = {"DISPLAY",         "WAYLAND_DISPLAY",
                                              "WAYLAND_SOCKET",  "XDG_RUNTIME_DIR",
                                              "QT_QPA_PLATFORM", "XAUTHORITY"};
    // An empty entry stands for a variable that was not set, which is not the same as one set to
    // nothing; putting back the wrong one would change the environment for what comes after.
    std::vector<std::optional<QByteArray>> saved;
    for (const char* name : names) {
        saved.push_back(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name))
                                                        : std::nullopt);
        qunsetenv(name);
    }
    // Runs however the function is left, also when the comparison at the end fails. Without it the
    // next tests would inherit this row's variables, because run() builds its environment from
    // this process.
    const auto restore = qScopeGuard([&] {
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (saved[i])
                qputenv(names[i], *saved[i]);
            else
                qunsetenv(names[i]);
        }
        ::close(listening);
        ::close(dead);
    });
    for (const QString& setting : settings) {
        QString value = setting.section(u'=', 1);
        // The folder's name is known only now, so the rows have "@" in its place:
        // "WAYLAND_DISPLAY=@/listening" becomes the full path of the socket.
        value.replace(u'@', scratch.path());
        qputenv(qPrintable(setting.section(u'=', 0, 0)), value.toLocal8Bit());
    }
    // The check is made only after the variables are in place, because it takes no arguments and
    // learns of the displays from them.
    const DisplayCheck check;
    const std::optional<std::string>& found = check.problem();
    QCOMPARE(found ? QString::fromStdString(*found) : QString(), problem);
#endif
}

// A device or a pipe at the output's name is written into and stays what it was; renaming the
// written file over it would replace it (as root, /dev/null itself).
void CommandLineTest::specialFilesAreWrittenInto() {
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
#ifdef Q_OS_WIN
    // The null device by its name among the devices, as NUL, and as the NUL that every folder
    // holds: written into, and no file made.
    for (const QString& null : {u"\\\\.\\NUL"_s, u"NUL"_s, scratch.filePath(u"NUL"_s)}) {
        // The format is given outright because the device's name has no ending to take it from.
        const Output written =
            run({"export", "column-face", "2UNP160", "42", "--output", null, "--format", "svg"});
        QVERIFY2(written.status == 0 && written.err.isEmpty(),
                 qPrintable(null + u": "_s + QString::fromUtf8(written.err)));
        QCOMPARE(written.out, QByteArray());
    }
    // A name that was taken for an ordinary file would have left one in the folder.
    QVERIFY(QDir(scratch.path()).isEmpty());
#else
    const QString fifo = scratch.filePath(QStringLiteral("pipe"));
    QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
    // The reader is started first: opening a pipe for writing waits until someone has it open for
    // reading, so the program would hang without it.
    QProcess reader;
    reader.start(QStringLiteral("cat"), {fifo});
    QVERIFY(reader.waitForStarted());
    const Output written =
        run({"export", "middle", "2L80x80x8", "--output", fifo, "--format", "svg"});
    QCOMPARE(written.status, 0);
    // cat ends when the writer closes the pipe, so this also shows that the program closed it.
    // What cat printed is then everything that was written.
    QVERIFY(reader.waitForFinished(30'000));
    const QByteArray svg = reader.readAllStandardOutput();
    // The beginning and the closing tag together show that the drawing came through whole.
    QVERIFY2(svg.startsWith("<?xml") && svg.contains("</svg>"), svg.left(80).constData());
    struct stat status {};
    // A file renamed over the pipe would make this name an ordinary file.
    QVERIFY(::stat(QFile::encodeName(fifo).constData(), &status) == 0 && S_ISFIFO(status.st_mode));

    // A device node of the null device's numbers, where this account may make one.
    const QString null = scratch.filePath(QStringLiteral("null"));
    if (::mknod(QFile::encodeName(null).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
        QSKIP("Only root makes device nodes; the pipe showed the same.");
    QCOMPARE(
        run({"export", "column-face", "2UNP160", "42", "--output", null, "--format", "svg"}).status,
        0);
    QVERIFY(::stat(QFile::encodeName(null).constData(), &status) == 0 && S_ISCHR(status.st_mode));
    // Exactly the pipe and the device are left, so no temporary file was forgotten beside them.
    // Devices and pipes are listed only with the System flag.
    QCOMPARE(QDir(scratch.path()).entryList(QDir::Files | QDir::System).size(), 2);
#endif
}

// A file name whose bytes are not text in the system's encoding is refused, never written
// under the name it would turn into.
void CommandLineTest::fileNamesKeepTheirBytes() {
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
#ifndef Q_OS_WIN
    // Windows gives every name as UTF-16 text: only a good name is there to type.
    QProcess shell;
    shell.setProcessEnvironment(noDisplay());
    // The name is relative, so whatever the program might write under a changed name would end up
    // in the scratch folder, where the last check of this part looks.
    shell.setWorkingDirectory(scratch.path());
    // QProcess encodes its arguments from text, so it could not pass a byte that is no text; the
    // shell's printf makes it. Octal 351 is an e with an acute accent in Latin-1 and not valid
    // UTF-8 by itself. The argument after the script becomes $0, and exec puts the program in the
    // shell's place, so the exit code is the program's.
    shell.start(QStringLiteral("/bin/sh"),
                {"-c",
                 "exec \"$0\" export middle 2L80x80x8 --output \"$(printf 'latin1-\\351.svg')\"",
                 QStringLiteral(GUSSET_PROGRAM)});
    QVERIFY(shell.waitForFinished(60'000));
    QCOMPARE(shell.exitCode(), 1);
    const QString err = QString::fromUtf8(shell.readAllStandardError());
    QVERIFY2(err.contains(u"is not valid in the system's character encoding"_s), qPrintable(err));
    // One line end means one line of message, as for any other value that is refused.
    QCOMPARE(err.count(u'\n'), 1);
    QVERIFY(QDir(scratch.path()).isEmpty());
#endif
    // With --output=FILE too, and a name that is good text is written as typed.
    const QString good = scratch.filePath(u"\u0648\u0631\u0642-\u00e9.svg"_s);
    QCOMPARE(run({"export", "middle", "2L80x80x8", "--output=" + good}).status, 0);
    QVERIFY(QFile::exists(good));
    // The folder holds this one file under exactly the name that was given, so the name was
    // neither changed nor was a second file left.
    QCOMPARE(QDir(scratch.path()).entryList(QDir::Files), QStringList{QFileInfo(good).fileName()});
}

// Options may stand before the subcommand as well as after it.
void CommandLineTest::optionsBeforeTheSubcommand() {
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString file = scratch.filePath(QStringLiteral("x.svg"));
    // The value of an option before the subcommand must not be mistaken for the subcommand: the
    // file's name comes first among the words here.
    const Output written = run({"--output", file, "export", "middle", "2L80x80x8"});
    QCOMPARE(written.err, QByteArray());
    QCOMPARE(written.status, 0);
    QVERIFY(QFile::exists(file));
    const Output json = run({"--json", "size", "middle", "2UNP100"});
    QCOMPARE(json.status, 0);
    // The whole output is compared with that of the usual order, so the place of an option has no
    // effect on the result.
    QCOMPARE(json.out, run({"size", "middle", "2UNP100", "--json"}).out);
}

// The server below is started with screen 0 alone. The first two rows name a screen that it does
// not have, and the last two something that is no screen number at all, which gets another
// message.
void CommandLineTest::screensTheDisplayHasNot_data() {
    QTest::addColumn<QString>("screen"); // after the display's number
    QTest::addColumn<QString>("problem");
    QTest::newRow("second screen") << ".1"
                                   << "has no screen 1";
    QTest::newRow("far screen") << ".99999"
                                << "has no screen 99999";
    QTest::newRow("negative screen") << ".-1"
                                     << "is not a display name";
    QTest::newRow("screen of letters") << ".a"
                                       << "is not a display name";
}

// Qt aborts on a screen the X server does not have, and reads past its screens on a negative
// one: the display check refuses them as it refuses a silent display.
void CommandLineTest::screensTheDisplayHasNot() {
    QFETCH(QString, screen);
    QFETCH(QString, problem);
#ifdef Q_OS_WIN
    QSKIP("Windows has no X displays: the program looks for no display there.");
#endif
    // The test needs a real X server, because the number of screens is known only from one that
    // answers. Where none is installed the rows are skipped and not failed.
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
        QSKIP("Xvfb is not installed");
    // Xvfb picks a free display itself and writes its number to standard output.
    QProcess server;
    // "-displayfd 1" makes the server choose the number and print it on standard output once it is
    // ready, which avoids both a clash with a running display and a guess at how long it takes to
    // start.
    server.start(QStringLiteral("Xvfb"),
                 {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "640x480x24"});
    QVERIFY(server.waitForStarted());
    // Ends the server on each way out, also after a failed check, and waits for it, so that no row
    // leaves a server running.
    const auto stop = qScopeGuard([&] {
        server.terminate();
        server.waitForFinished();
    });
    // qWaitFor runs the event loop while it waits, which lets QProcess take in the output. The
    // condition is a whole line, so a number that has come only in part is not read.
    QVERIFY(QTest::qWaitFor([&] { return server.canReadLine(); }, 20'000));
    bool read = false;
    const int number = QString::fromLatin1(server.readLine()).trimmed().toInt(&read);
    QVERIFY(read);
    // With display 99 and the row ".1" this is ":99.1": display, then screen.
    const QString display = u":"_s + QString::number(number) + screen;
    const Output output = run({}, {u"DISPLAY="_s + display});
    QCOMPARE(output.exit, QProcess::NormalExit);
    QCOMPARE(output.status, 1);
    QCOMPARE(QString::fromUtf8(output.err),
             u"gusset: cannot open the windows: the X display '"_s + display + u"' "_s + problem +
                 u"; the subcommands need no display, see 'gusset --help'\n"_s);
}

// Makes a main() with a QCoreApplication, so the test itself needs no display and can run where
// the program is told it has none.
QTEST_GUILESS_MAIN(CommandLineTest)
void CommandLineTest::exportsReadBack_data() {
    QTest::addColumn<QString>("file");
    // The middle plate of 2L80x80x8: overlap 30cm, crossing weld 5mm, plate 10mm thick.
    QTest::newRow("sheet") << "m.pdf";
    QTest::newRow("detail as SVG") << "m.svg";
    QTest::newRow("detail as DXF") << "m.dxf";
}

// What an export writes, as Debian's own readers read it: the section's results are there, and
// standard output gets the same bytes as a file.
void CommandLineTest::exportsReadBack() {
    // Exports one section in the row's format and reads the file back with a tool that is not the
    // program's own, so a file that only the program understands fails.
    QFETCH(QString, file);
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString path = scratch.filePath(file);
    // The section is typed in mixed case, and the sheet is later searched for its listed spelling,
    // so the export has to use the list's name.
    const QStringList arguments{"export", "middle",    "2l80X80x8", "--output",
                                path,     "--project", "P-7"};
    const Output written = run(arguments);
    QCOMPARE(written.status, 0);
    QCOMPARE(written.err, QByteArray());
    QCOMPARE(written.out, QByteArray());

    // 14 is the place of 2L80x80x8 in the list of sections. If the list is reordered, this number
    // and the name above no longer mean the same section.
    const MiddleGusset expected(14);
    const QString overlap = utf8(formatResult(expected.overlapLength, LengthUnit));
    const QString plate = utf8(formatResult(expected.plateThickness, ThicknessUnit));
    QString text;
    // Becomes false where no reader is at hand for the format; the texts are then not looked for,
    // since the empty string would fail.
    bool read = true;
#ifdef Q_OS_WIN
    // Debian's readers are the Linux machine's. Here the detail is read by Qt's XML reader and by
    // its DXF groups, and the sheet is known by its header alone.
    QFile exported(path);
    QVERIFY(exported.open(QIODevice::ReadOnly));
    const QByteArray bytes = exported.readAll();
    if (file.endsWith(u".pdf")) {
        QVERIFY(bytes.startsWith("%PDF-"));
        read = false;
    } else if (file.endsWith(u".svg")) {
        QStringList texts;
        QXmlStreamReader xml(bytes);
        while (!xml.atEnd()) {
            // A text element may hold its words in inner elements, so those are included; without
            // that the reader would stop with an error at the first of them.
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"text")
                texts << xml.readElementText(QXmlStreamReader::IncludeChildElements);
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        text = texts.join(u' ');
    } else {
        // A group is a line with its code, then a line with its value; a TEXT entity's text is
        // the value of its group 1.
        const QStringList lines = QString::fromUtf8(bytes).split(u'\n');
        QStringList texts;
        bool inText = false;
        // Goes two lines at a time and stops when no full pair is left, so the empty piece behind
        // the last line end is not read as a code.
        for (qsizetype i = 0; i + 1 < lines.size(); i += 2) {
            const int code = lines[i].trimmed().toInt();
            const QString value = lines[i + 1].trimmed();
            // Code 0 starts a new entity, so it both switches the collecting on for a TEXT and off
            // again for whatever follows. Group 1 of other entities is passed over.
            if (code == 0)
                inText = value == u"TEXT"_s;
            else if (code == 1 && inText)
                texts << value;
        }
        text = texts.join(u' ');
    }
#else
    // Runs a reader and gives its output as text, or nothing when it fails. An empty text cannot
    // hold the results looked for below, so a file that the reader refuses fails the test.
    const auto tool = [](const QString& program, const QStringList& toolArguments) {
        QProcess process;
        process.start(program, toolArguments);
        process.waitForFinished(60'000);
        return process.exitCode() == 0 ? QString::fromUtf8(process.readAllStandardOutput())
                                       : QString();
    };
    if (file.endsWith(u".pdf"))
        text = tool("pdftotext", {path, "-"});
    else if (file.endsWith(u".svg"))
        text = tool("/usr/bin/python3", {"-c",
                                         "import sys, xml.etree.ElementTree as t; print(' '.join("
                                         "e.text or '' for e in t.parse(sys.argv[1]).iter() "
                                         "if e.tag.endswith('text')))",
                                         path});
    else
        text = tool("/usr/bin/python3",
                    {"-c",
                     "import sys, ezdxf.recover as r; d, _ = r.readfile(sys.argv[1]); "
                     "print(' '.join(e.dxf.text for e in d.modelspace().query('TEXT')))",
                     path});
#endif
    if (read) {
        // Only the first 400 characters go into the message, enough to see what kind of text came
        // out without filling the log.
        QVERIFY2(text.contains(overlap) && text.contains(plate), qPrintable(text.left(400)));
        // The sheet also has to name the section and the project that was given with --project.
        // The details are not searched for them.
        if (file.endsWith(u".pdf"))
            QVERIFY2(text.contains(u"2L80x80x8") && text.contains(u"P-7"), qPrintable(text));
    }

    // The detail holds no date: to standard output it is the file, byte for byte.
    if (!file.endsWith(u".pdf")) {
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // The file's ending is also the name of the format, so "m.svg" gives "svg" for --format,
        // which "-" needs.
        const QString format = file.section(u'.', -1);
        const Output streamed = run({"export", "middle", "2L80x80x8", "--output", "-", "--format",
                                     format, "--project", "P-7"});
        QCOMPARE(streamed.status, 0);
        // The bytes are compared as they are. The project is the same as before and the section is
        // typed in another case, so this also shows that the spelling typed leaves no trace in the
        // drawing.
        QVERIFY(streamed.out == saved.readAll());
    }
}

#include "command_line_test.moc"
