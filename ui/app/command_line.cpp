// SPDX-License-Identifier: MIT
#include "command_line.h"

#include "exports.h"
#include "program_windows.h"
#include "quoting.h"
#include "result_formats.h"
#include "results.h"
#include "sizing.h"
#include "startup.h"
#include "steel_check.h"
#include "version.h"

#include <QApplication>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QStringList>

#ifdef Q_OS_WIN
#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <shellapi.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace gusset {

namespace {

// Why a subcommand gave no output: a usage error is followed by the subcommand's usage.
struct Failure {
    // Becomes the process's exit status as it stands, and also steers the printing: runCommandLine
    // compares it with ExitUsage to decide whether the usage lines follow the message.
    int status = ExitBadValue;
    std::string message; // one line, without the program's name
};

// The whole standard output of a subcommand, or why there is none.
using Outcome = std::variant<std::string, Failure>;

// For a command line of the wrong shape: a missing or surplus argument, an unknown kind or format,
// options that do not go together. The process then ends with ExitUsage, and the reader is shown
// how the subcommand is called.
Failure usageError(std::string message) {
    return {ExitUsage, std::move(message)};
}

// For a command line of the right shape whose value cannot be used, such as an unlisted section,
// an unreadable number or a file that cannot be written. Only the one-line message is printed,
// since the usage would not help.
Failure badValue(std::string message) {
    return {ExitBadValue, std::move(message)};
}

// The options of the subcommands: those that choose the form of the output (a subcommand takes
// at most one of them), those of an export, which take a value, and those of the check against
// the steel code.
enum SubcommandOption : unsigned {
    // Each option has a bit of its own, so a set of them fits in one unsigned and membership is a
    // single AND. CsvOption | JsonOption is 1 + 2 = 3; 3 & JsonOption is 2, so taken, while 3 &
    // OutputOption is 0, so not taken.
    CsvOption = 1U << 0,
    JsonOption = 1U << 1,
    OutputOption = 1U << 2,
    FileFormatOption = 1U << 3,
    ProjectOption = 1U << 4,
    DrawingOption = 1U << 5,
    EngineerOption = 1U << 6,
    CheckOption = 1U << 7,
    ForceOption = 1U << 8,
    SteelOption = 1U << 9,
    ElectrodeOption = 1U << 10,
};

// Has to name every flag above. The first parse in runCommandLine uses it to know which options
// swallow the next word: were ForceOption left out, "--force 250 check ..." would yield 250 as the
// first positional word and be refused as an unknown subcommand.
constexpr unsigned AnySubcommandOption = CsvOption | JsonOption | OutputOption | FileFormatOption |
                                         ProjectOption | DrawingOption | EngineerOption |
                                         CheckOption | ForceOption | SteelOption | ElectrodeOption;

// One row serves both the parser, through addOptions, and the help, through optionsHelp, so an
// option is declared and described in the same place. The subcommands then ask for it by the text
// of its name, so renaming one here means changing those isSet and value calls too.
struct OptionSpec {
    SubcommandOption flag;
    std::string_view name;
    // Doubles as the parser's instruction: Qt expects a value after an option whose value name is
    // not empty and treats the others as switches.
    std::string_view value; // the name of its value, empty for a switch
    std::string_view description;
};

// The order here is the order in which the help lists the options. A new option needs a flag, a
// row, a larger array size, its bit in AnySubcommandOption and its bit in each subcommand that
// takes it.
constexpr std::array<OptionSpec, 11> FormatOptions{{
    {CsvOption, "csv", "", "print comma-separated values with a header row"},
    {JsonOption, "json", "", "print JSON"},
    {OutputOption, "output", "FILE", "write to FILE, '-' for the standard output"},
    {FileFormatOption, "format", "FORMAT",
     "pdf, svg, png or dxf, where FILE's extension names none"},
    {ProjectOption, "project", "TEXT", "the project, in the sheet's title block"},
    {DrawingOption, "drawing", "TEXT", "the drawing number, in the sheet's title block"},
    {EngineerOption, "engineer", "TEXT", "the engineer, in the sheet's title block"},
    {CheckOption, "check", "", "check each row's detail against AISC 360-16"},
    {ForceOption, "force", "KN", "the brace's factored tensile force in kN, 0 or more"},
    {SteelOption, "steel", "STEEL", "st37 (Fy 240, Fu 370 MPa; the default) or st52"},
    {ElectrodeOption, "electrode", "ELECTRODE",
     "e60 (F_EXX 413.7 MPa; the default) or e70 (482.6 MPa)"},
}};

// What a subcommand's run function gets to work from. The parser is held by reference, so an
// Invocation must not outlive it; in runCommandLine both are locals and the parser is declared
// first.
struct Invocation {
    const QCommandLineParser& parser;
    std::vector<std::string> arguments; // UTF-8, those after the subcommand's name
    // Includes the program's own name, since the whole of argv is copied. Kept beside the decoded
    // arguments because decoding can lose bytes, and namesAsTyped needs the bytes as they were.
    std::vector<std::string> raw;       // the command line's bytes, as the system gave them

    // Whether `name`, made back into the system's bytes, is what the user typed: a name that is
    // not valid in the locale's encoding would otherwise name another file.
    bool namesAsTyped(const QString& name) const {
#ifdef Q_OS_WIN
        // Windows gives the command line as UTF-16 and opens files by those very names.
        Q_UNUSED(name);
        return true;
#else
        // The round trip exposes a lossy decoding. In a UTF-8 locale a lone byte FF is decoded to
        // the replacement character, which is encoded again as EF BF BD; no typed argument has
        // those bytes there, so the answer is false.
        const QByteArray bytes = QFile::encodeName(name);
        const std::string_view typed(bytes.constData(), std::size_t(bytes.size()));
        for (const std::string& argument : raw) {
            // The value may be a word of its own, as in "--output FILE", or joined on, as in
            // "--output=FILE". The prefix "--output=" is 9 characters long, hence the comparison
            // from index 9.
            if (argument == typed || (argument.starts_with("--output=") &&
                                      std::string_view(argument).substr(9) == typed))
                return true;
        }
        return false;
#endif
    }
};

// A subcommand is wholly described by its row: runCommandLine finds it by name, builds the parser
// from its options, picks the kind of Qt application from paints and then calls run, so adding one
// needs no change to that control flow.
struct Subcommand {
    std::string_view name;
    std::string_view synopsis;    // after the program's name
    std::string_view summary;     // its line in the program's help
    std::string_view description; // its own help, lines of at most 80 characters
    // An option outside this set is unknown to the parser and ends in a usage error. The run
    // function should ask only about options in it, because Qt answers isSet with false and a
    // warning for an option that was not added.
    unsigned options;             // SubcommandOption flags
    bool paints;                  // needs a QApplication, on the offscreen platform
    // Prints nothing itself: it returns the text or a Failure, and runCommandLine does the
    // printing and picks the exit status. A failing subcommand therefore leaves the standard
    // output empty.
    Outcome (*run)(const Invocation&);
};

// Declared ahead because the table below takes their addresses, while their bodies rely on helpers
// that in turn read the table's neighbours.
Outcome runSize(const Invocation& invocation);
Outcome runTable(const Invocation& invocation);
Outcome runCheck(const Invocation& invocation);
Outcome runExport(const Invocation& invocation);

// The synopsis strings hold their own line breaks and indents, since subcommandUsage and
// programUsage print them unchanged. An option added to a row's flags shows up in the options list
// by itself, but not in the synopsis or description, which must be edited by hand.
constexpr std::array<Subcommand, 4> Subcommands{{
    {"size", "size [--json] KIND SECTION [ANGLE]",
     "the results of one connection, as its window shows them after a press",
     "Prints the results of one connection, as its window shows them after a press:\n"
     "one line per result field with its Persian name, its English name and its text.\n"
     "With --json, one object: kind, section, angle and band (both null for the middle\n"
     "kind) and the results, each with its field, quantity, value, unit and text.\n",
     JsonOption, false, runSize},
    {"table",
     "table [--csv | --json] KIND\n"
     "                 [--check [--steel STEEL] [--electrode ELECTRODE]]",
     "the results of every section against every angle band",
     "Prints the results of every section against every angle band (every section once\n"
     "for the middle kind), one row each, values as numbers with the units in the\n"
     "header. With --json, one object: the kind and its rows, each with its section,\n"
     "band (null for the middle kind) and results as 'size --json' gives them.\n"
     "With --check, each row's detail is checked as 'check' checks it, in the steel\n"
     "and with the electrode chosen: two more columns, the detail's design strength\n"
     "in kN and its governing limit state (in JSON, each row's design_kN and\n"
     "governing).\n",
     CsvOption | JsonOption | CheckOption | SteelOption | ElectrodeOption, false, runTable},
    {"check",
     "check KIND SECTION [ANGLE] [--force KN] [--steel STEEL]\n"
     "                 [--electrode ELECTRODE] [--json]",
     "the tabulated detail of one connection checked against AISC 360-16",
     "Checks the tabulated detail of one connection against AISC 360-16, LRFD, with\n"
     "the brace in tension: every limit state with its clause, its resistance factor\n"
     "phi, its nominal and design strengths in kN and, with --force, the ratio of the\n"
     "force to its design strength; then the governing limit state (the smallest\n"
     "design strength), the verdict (the detail passes when no ratio is above 1) and\n"
     "what is not checked. The angle picks the band, which changes no limit state.\n"
     "With --json, one object with all of it, as 'man gusset' describes.\n"
     "\n"
     "The model, in N, mm and MPa:\n"
     "  Steel of the member and the plate: st37 Fy 240, Fu 370 MPa; st52 Fy 360,\n"
     "  Fu 520 MPa. Electrode: e60 F_EXX 413.7 MPa (60 ksi), e70 482.6 MPa (70 ksi).\n"
     "  Shapes: UPN from DIN 1026-1, equal-leg angles from EN 10056-1; the member is\n"
     "  two of them, Ag = 2A.\n"
     "  Two channels stand flanges toward each other, the plate passing through the\n"
     "  gaps between the flange tips, each tip welded to a face of the plate: 4 welds\n"
     "  on 2 lines w = h apart, xbar = b - e. Two angles stand back to back with the\n"
     "  plate between them, each connected leg welded at heel and toe: 4 welds on 2\n"
     "  lines w = b apart, xbar = e.\n"
     "  From the tables: l the member weld length (middle: the overlap length), a\n"
     "  the member weld size, t_p the plate thickness, W the middle plate's width.\n"
     "  The welds are longitudinal fillet welds; the plate is unclipped, since the\n"
     "  tables give no outline.\n"
     "\n"
     "  member yielding, D2(a), phi 0.90: Fy Ag\n"
     "  member rupture, D2(b), phi 0.75: Fu U Ag, no holes; U by Table D3.1, case 2\n"
     "    for channels, case 4 for angles, and at least the connected elements' share\n"
     "    of A\n"
     "  member welds, J2.4, phi 0.75: 4 (0.60 F_EXX)(0.707 a) l beta; beta, and 180a\n"
     "    for welds longer than 300a, by J2.2b\n"
     "  member base metal at the welds, J4.2(b), phi 0.75: 4 (0.60 Fu) t_e l, t_e the\n"
     "    flange's tf or the angle's t\n"
     "  gusset base metal at the welds, J4.2(b), phi 0.75: 2 (0.60 Fu) t_p l\n"
     "  gusset block shear, J4.3, phi 0.75: min(0.60 Fu, 0.60 Fy) 2 l t_p + Fu w t_p\n"
     "  Whitmore section yielding, J4.1(a), phi 0.90: Fy l_W t_p, l_W = w + 2 l tan 30\n"
     "    (the AISC Manual's 30 degree spread), for the middle plate at most W\n"
     "  plate yielding, J4.1(a), phi 0.90: Fy W t_p, middle only\n"
     "  plate rupture, J4.1(b), phi 0.75: Fu W t_p, middle only\n"
     "\n"
     "Not checked: compression (buckling of the plate and of the member: the tables\n"
     "give no free lengths), the plate's welds to the column, base plate and beam and\n"
     "the plate's edges there (their share of the force needs the frame's geometry),\n"
     "the crossing weld of the middle plate, block shear of the member, the base\n"
     "plate, the anchor rods, the beam and the column.\n",
     JsonOption | ForceOption | SteelOption | ElectrodeOption, false, runCheck},
    {"export",
     "export KIND SECTION [ANGLE] --output FILE [--format FORMAT] [--project TEXT]\n"
     "                 [--drawing TEXT] [--engineer TEXT]\n"
     "                 [--force KN [--steel STEEL] [--electrode ELECTRODE]]",
     "the calculation sheet (PDF) or the detail (SVG, PNG, DXF) of one connection",
     "Writes what the window's Save as writes after a press: the calculation sheet as\n"
     "PDF, or the detail (the drawing with the results on it) as SVG, PNG or DXF, as\n"
     "FILE's extension says; with '-' as FILE, to the standard output in --format.\n"
     "The project, drawing number and engineer go into the sheet's title block.\n"
     "With --force, the detail is checked for that brace force as 'check' checks\n"
     "it, in the steel and with the electrode chosen, and the sheet shows the check:\n"
     "its basis, the limit states, the governing one, the verdict and what is not\n"
     "checked.\n",
     OutputOption | FileFormatOption | ProjectOption | DrawingOption | EngineerOption |
         ForceOption | SteelOption | ElectrodeOption,
     true, runExport},
}};

// Matches the whole name, letter case included. The pointer leads into the constant table, so it
// stays valid for the whole run and nobody has to free it; nullptr means no such subcommand.
const Subcommand* subcommandNamed(std::string_view name) {
    for (const Subcommand& subcommand : Subcommands) {
        if (subcommand.name == name)
            return &subcommand;
    }
    return nullptr;
}

// Each kind in the help: where its plate sits; its window's title follows.
struct KindHelp {
    ConnectionKind kind;
    std::string_view description;
};

// The help lists the kinds from this table, while the message for an unknown kind takes them from
// ConnectionKinds. A kind added to one belongs in the other as well, or the two texts disagree.
constexpr std::array<KindHelp, 3> KindHelps{{
    {ConnectionKind::ColumnFace, "on a column face, at the column foot"},
    {ConnectionKind::BeamColumn, "in a beam-column corner"},
    {ConnectionKind::Middle, "where two braces cross (no ANGLE)"},
}};

std::string programUsage() {
    std::string usage = "Usage: " + std::string(ProgramName) + '\n';
    // "Usage:" is 6 characters, so the later lines start with 6 spaces and one more, which puts
    // the program's name in the same column as on the first line.
    const std::string indent(std::string_view("Usage:").size(), ' ');
    for (const Subcommand& subcommand : Subcommands)
        usage +=
            indent + ' ' + std::string(ProgramName) + ' ' + std::string(subcommand.synopsis) + '\n';
    // Help and version are options rather than rows of the table, so their usage lines are added
    // by hand.
    usage += indent + ' ' + std::string(ProgramName) + " [SUBCOMMAND] --help\n";
    usage += indent + ' ' + std::string(ProgramName) + " --version\n";
    return usage;
}

std::string subcommandUsage(const Subcommand& subcommand) {
    return "Usage: " + std::string(ProgramName) + ' ' + std::string(subcommand.synopsis) + '\n';
}

// What KIND, SECTION and ANGLE may be, shared by every help.
std::string argumentsHelp() {
    std::string help = "KIND, the connection:\n";
    std::vector<std::vector<std::string_view>> kinds;
    for (const KindHelp& kind : KindHelps)
        kinds.push_back({kindName(kind.kind), kind.description, titleOf(kind.kind)});
    // All kinds go into one call, so that the columns are aligned across the rows rather than
    // within each.
    help += alignedRows(kinds, "  ");

    help += "\nSECTION, the bracing member, in any letter case:\n";
    std::string sections;
    for (std::size_t i = 0; i < BracingSectionList.size(); ++i) {
        if (i > 0)
            sections += ' ';
        // The index is turned into the section by a cast, which relies on the enumerators counting
        // up from 0 in step with BracingSectionList.
        sections += sectionName(BracingSection(i));
    }
    // 76 characters and the indent of 2 make 78, which keeps these lines within the 80 that the
    // descriptions also keep to.
    for (const std::string& line : wrappedWords(sections, 76))
        help += "  " + line + '\n';

    help += "\nANGLE, between the member's axis and the vertical, in degrees; " +
            std::string(DefaultAngleText) +
            " when left out.\n"
            "'.' separates the decimals, or '/' between digits; Persian and Arabic-Indic\n"
            "digits may be used.\n"
            "Put '--' before a negative angle: " +
            std::string(ProgramName) + " size column-face 2UNP100 -- -5\n";
    return help;
}

// "--output FILE", "--json".
std::string optionName(const OptionSpec& option) {
    return "--" + std::string(option.name) +
           (option.value.empty() ? "" : ' ' + std::string(option.value));
}

std::string optionRows(const std::vector<std::array<std::string, 2>>& rows) {
    // The cells are views into the strings of rows, not copies. They are used up by the
    // alignedRows call while the caller's rows are still alive, so they must not be kept beyond
    // this function.
    std::vector<std::vector<std::string_view>> cells;
    for (const auto& row : rows)
        cells.push_back({row[0], row[1]});
    return alignedRows(cells, "  ");
}

// The options of one subcommand; with none, those of the program, then each subcommand's
// options with the subcommands that take them.
std::string optionsHelp(const Subcommand* subcommand) {
    std::vector<std::array<std::string, 2>> rows;
    // The two forms differ in more than length: the subcommand's own help leaves out --version and
    // the lists of takers, which would tell its reader nothing.
    if (subcommand) {
        rows.push_back({"-h, --help", "print this help and exit"});
        for (const OptionSpec& option : FormatOptions) {
            if (subcommand->options & option.flag)
                rows.push_back({optionName(option), std::string(option.description)});
        }
        return "Options:\n" + optionRows(rows);
    }
    rows.push_back({"-h, --help", "print this help, or a subcommand's after its name, and exit"});
    rows.push_back({"-v, --version", "print the version and exit"});
    std::string help = "Options:\n" + optionRows(rows);
    // The program's options have been laid out already; starting afresh gives the second block its
    // own column widths.
    rows.clear();
    for (const OptionSpec& option : FormatOptions) {
        // Worked out from the flags, so it cannot drift from what the parser accepts: --csv gets
        // "(table)", --json "(size, table, check)" and --force "(check, export)".
        std::string takers;
        for (const Subcommand& taker : Subcommands) {
            if (taker.options & option.flag)
                takers += (takers.empty() ? "" : ", ") + std::string(taker.name);
        }
        rows.push_back({optionName(option), std::string(option.description) + " (" + takers + ')'});
    }
    return help + "\nOptions of the subcommands:\n" + optionRows(rows);
}

constexpr std::string_view ExitStatusHelp =
    "Exit status: 0 done, 1 a value that cannot be used, 2 a usage error.\n";

std::string programHelp() {
    std::string help = programUsage();
    help += "\nGusset plate and weld sizes for double-channel and double-angle bracing. Without\n"
            "arguments the program opens its windows; the subcommands print results and need\n"
            "no display.\n\nSubcommands:\n";
    std::vector<std::vector<std::string_view>> rows;
    for (const Subcommand& subcommand : Subcommands)
        rows.push_back({subcommand.name, subcommand.summary});
    help += alignedRows(rows, "  ");
    // The null pointer asks for the program's form of the options, with every subcommand's options
    // and their takers.
    help += '\n' + optionsHelp(nullptr);
    help += '\n' + argumentsHelp() + '\n' + std::string(ExitStatusHelp);
    return help;
}

std::string subcommandHelp(const Subcommand& subcommand) {
    return subcommandUsage(subcommand) + '\n' + std::string(subcommand.description) + '\n' +
           optionsHelp(&subcommand) + '\n' + argumentsHelp() + '\n' + std::string(ExitStatusHelp);
}

std::string kindList() {
    std::string list;
    for (std::size_t i = 0; i < ConnectionKinds.size(); ++i) {
        // Nothing stands before the first name, " or " before the last and a comma before those
        // between, so three names read "a, b or c". The test for the first comes first, so a
        // single name would get no " or ".
        list += i == 0 ? "" : i + 1 == ConnectionKinds.size() ? " or " : ", ";
        list += kindName(ConnectionKinds[i]);
    }
    return list;
}

Failure unknownKind(const std::string& text) {
    return usageError("unknown kind " + quotedText(text) + "; the kinds are " + kindList());
}

// Rejects what follows the last argument a subcommand takes.
std::optional<Failure> extraArgument(const std::vector<std::string>& arguments, std::size_t taken) {
    if (arguments.size() <= taken)
        return std::nullopt;
    return usageError("unexpected argument " + quotedText(arguments[taken]));
}

// KIND SECTION [ANGLE], as size and export take them.
struct Connection {
    ConnectionKind kind;
    BracingSection section;
    float angle;
    std::string angleText;
};

// Checks the number of arguments before it reads the section and the angle, so a command line of
// the wrong shape is a usage error even when its section is unknown too. `subcommand` serves only
// to name the caller in the messages.
std::variant<Connection, Failure> connectionOf(const std::vector<std::string>& arguments,
                                               std::string_view subcommand) {
    const std::string name(subcommand);
    if (arguments.empty())
        return usageError(name + " needs a KIND and a SECTION");
    // Has to come before the count is judged, because the kind decides whether a third argument is
    // allowed.
    const std::optional<ConnectionKind> kind = kindNamed(arguments[0]);
    if (!kind)
        return unknownKind(arguments[0]);
    if (arguments.size() < 2)
        return usageError(name + " needs a SECTION after the kind");
    // A surplus angle gets a message of its own, which explains more than "unexpected argument"
    // would. It also means that the check below finds something only for kinds that take an angle,
    // from the fourth argument on.
    if (!takesAngle(*kind) && arguments.size() > 2)
        return usageError("the " + std::string(kindName(*kind)) + " kind takes no angle, but " +
                          quotedText(arguments[2]) + " was given");
    if (const std::optional<Failure> extra = extraArgument(arguments, takesAngle(*kind) ? 3 : 2))
        return *extra;

    const std::optional<BracingSection> section = sectionNamed(arguments[1]);
    if (!section)
        return badValue(quotedText(arguments[1]) + " is not a bracing section; '" +
                        std::string(ProgramName) + " --help' lists them");
    // An angle left out goes through the same reading as a typed one, so the rest of the code has
    // no separate case for it. That holds for the kinds without an angle too: their Connection
    // carries the default.
    const std::string angleText =
        arguments.size() > 2 ? arguments[2] : std::string(DefaultAngleText);
    const std::optional<float> angle = readAngle(angleText, ".");
    if (!angle)
        return badValue("the angle " + quotedText(angleText) + " is not a number of degrees");
    return Connection{*kind, *section, *angle, angleText};
}

Outcome runSize(const Invocation& invocation) {
    const auto connection = connectionOf(invocation.arguments, "size");
    if (const auto* failure = std::get_if<Failure>(&connection))
        return *failure;
    // The bindings refer into `connection`, which must therefore stay alive as long as they are
    // used.
    const auto& [kind, section, angle, angleText] = std::get<Connection>(connection);
    const Run run = sizeRun(kind, section, angle, angleText);
    return invocation.parser.isSet("json") ? runJson(run) : runText(run);
}

// The grades that --steel and --electrode name, the defaults where they are left out.
std::variant<Materials, Failure> materialsOf(const QCommandLineParser& parser) {
    // Starts out holding the defaults; each option given replaces its own member only, so
    // --electrode alone leaves the steel at its default.
    Materials materials;
    if (parser.isSet("steel")) {
        const std::string name = parser.value("steel").toStdString();
        const std::optional<Steel> steel = steelNamed(name);
        if (!steel)
            return badValue("unknown steel " + quotedText(name) + "; the steels are st37 and st52");
        materials.steel = *steel;
    }
    if (parser.isSet("electrode")) {
        const std::string name = parser.value("electrode").toStdString();
        const std::optional<Electrode> electrode = electrodeNamed(name);
        if (!electrode)
            return badValue("unknown electrode " + quotedText(name) +
                            "; the electrodes are e60 and e70");
        materials.electrode = *electrode;
    }
    return materials;
}

// The force of --force in N, read as the angle is read; none without the option.
std::variant<std::optional<double>, Failure> forceOf(const QCommandLineParser& parser) {
    if (!parser.isSet("force"))
        return std::optional<double>();
    const std::string text = parser.value("force").toStdString();
    const std::optional<double> force = readForce(text, ".");
    if (!force)
        return badValue("the force " + quotedText(text) +
                        " is not a number of kilonewtons, 0 or more");
    // From here on the force is in newtons, the unit of CheckOptions and checkRun; the kilonewtons
    // of the command line go no further.
    return std::optional<double>(*force * NewtonsPerKilonewton);
}

// What --force, --steel and --electrode ask the check for.
struct CheckOptions {
    Materials materials;
    std::optional<double> force; // N
};

// The force is looked at first, so when both it and a grade are wrong, the message is about the
// force.
std::variant<CheckOptions, Failure> checkOptionsOf(const QCommandLineParser& parser) {
    const auto force = forceOf(parser);
    if (const auto* failure = std::get_if<Failure>(&force))
        return *failure;
    const auto materials = materialsOf(parser);
    if (const auto* failure = std::get_if<Failure>(&materials))
        return *failure;
    return CheckOptions{std::get<Materials>(materials), std::get<std::optional<double>>(force)};
}

// The check that --force, --steel and --electrode ask for; nullopt without a force.
std::variant<std::optional<DetailCheck>, Failure> checkAskedFor(const QCommandLineParser& parser,
                                                                const Run& run) {
    const auto options = checkOptionsOf(parser);
    if (const auto* failure = std::get_if<Failure>(&options))
        return *failure;
    const auto& [materials, force] = std::get<CheckOptions>(options);
    // Without a force checkRun is not called at all, and the empty optional tells the sheet that
    // there is no check to show.
    if (!force)
        return std::optional<DetailCheck>();
    return checkRun(run, materials, force);
}

Outcome runCheck(const Invocation& invocation) {
    const QCommandLineParser& parser = invocation.parser;
    const auto connection = connectionOf(invocation.arguments, "check");
    if (const auto* failure = std::get_if<Failure>(&connection))
        return *failure;
    const auto& [kind, section, angle, angleText] = std::get<Connection>(connection);
    // Read before the run is sized, so an unusable force or grade ends the subcommand before any
    // calculation.
    const auto options = checkOptionsOf(parser);
    if (const auto* failure = std::get_if<Failure>(&options))
        return *failure;
    const auto& [materials, force] = std::get<CheckOptions>(options);
    const Run run = sizeRun(kind, section, angle, angleText);
    // connectionOf gives listed sections only, and each has its detail.
    const DetailCheck check = checkRun(run, materials, force).value();
    return parser.isSet("json") ? checkJson(run, check) : checkText(run, check);
}

Outcome runTable(const Invocation& invocation) {
    const QCommandLineParser& parser = invocation.parser;
    // Both options are known to the parser, which accepts them together; that they exclude each
    // other has to be enforced here.
    if (parser.isSet("csv") && parser.isSet("json"))
        return usageError("--csv and --json exclude each other");
    const std::vector<std::string>& arguments = invocation.arguments;
    if (arguments.empty())
        return usageError("table needs a KIND");
    const std::optional<ConnectionKind> kind = kindNamed(arguments[0]);
    if (!kind)
        return unknownKind(arguments[0]);
    if (const std::optional<Failure> extra = extraArgument(arguments, 1))
        return *extra;
    // Without --check no grade would have any effect on the table, so naming one is refused rather
    // than silently ignored. This stands before the grades are read: "--steel foo" without --check
    // is a usage error, not a bad value.
    if (!parser.isSet("check") && (parser.isSet("steel") || parser.isSet("electrode")))
        return usageError("--steel and --electrode go with --check");
    // Carries two answers to the three table functions: empty means no check, and a value means a
    // check with these grades. The default grades are a value too, so a plain --check is told
    // apart from none.
    std::optional<Materials> check;
    if (parser.isSet("check")) {
        const auto materials = materialsOf(parser);
        if (const auto* failure = std::get_if<Failure>(&materials))
            return *failure;
        check = std::get<Materials>(materials);
    }
    // JSON and text are left for the next statement; text is what comes out when neither form is
    // asked for.
    if (parser.isSet("csv"))
        return tableCsv(*kind, check);
    return parser.isSet("json") ? tableJson(*kind, check) : tableText(*kind, check);
}

// Goes through all its refusals before writeWhole, so a command line that is turned down writes no
// file.
Outcome runExport(const Invocation& invocation) {
    const QCommandLineParser& parser = invocation.parser;
    const auto connection = connectionOf(invocation.arguments, "export");
    if (const auto* failure = std::get_if<Failure>(&connection))
        return *failure;
    const auto& [kind, section, angle, angleText] = std::get<Connection>(connection);
    if (!parser.isSet("output"))
        return usageError("export needs --output FILE");
    const QString path = parser.value("output");
    // Only the bare "-" means the standard output; a file of that name can still be reached as
    // "./-".
    const bool toStandardOutput = path == QLatin1String("-");

    // Tested before anything is made of the name, because a name changed by decoding would lead to
    // a file other than the one the user meant. "-" names no file and is exempt.
    if (!toStandardOutput && !invocation.namesAsTyped(path))
        return badValue("the file name " + quotedText(path.toStdString()) +
                        " is not valid in the system's character encoding");
    // The extension and --format are two sources for one answer: "a.svg" alone gives SVG, "a.out
    // --format pdf" gives PDF, and "a.svg --format pdf" is refused, since the file's name would
    // contradict its content.
    std::optional<ExportFormat> format = formatOfPath(path);
    if (parser.isSet("format")) {
        const QString value = parser.value("format");
        const std::optional<ExportFormat> named = formatNamed(value);
        if (!named)
            return usageError("unknown format " + quotedText(value.toStdString()) +
                              "; the formats are pdf, svg, png and dxf");
        if (format && *format != *named)
            return usageError(quotedText(path.toStdString()) + " is no " +
                              extensionOf(*named).toStdString() + " file");
        format = named;
    }
    // Reached without a format only when neither source gave one. For "-" the missing option is at
    // fault, a usage error; for a file it is the name, a bad value.
    if (!format)
        return toStandardOutput ? usageError("writing to '-' needs --format")
                                : badValue(quotedText(path.toStdString()) +
                                           " names no format; end it in .pdf, .svg, .png or .dxf");
    // The export shows a check only when there is a force, so a grade without one would change
    // nothing on the sheet and is refused.
    if (!parser.isSet("force") && (parser.isSet("steel") || parser.isSet("electrode")))
        return usageError("--steel and --electrode go with --force");

    // Painted as the window paints it, in the colours a window of the kind takes.
    const WindowDescription& description = calculatorWindow(kind);
    // Made for its palette, which the sheet is painted with. This is why the export's row sets
    // paints: the application must be one that allows windows.
    const Window window(description);
    const Run run = sizeRun(kind, section, angle, angleText);
    // Not const, unlike the results of the other helpers, because the check is moved out of it
    // into the sheet below; it must not be read after that.
    auto check = checkAskedFor(parser, run);
    if (const auto* failure = std::get_if<Failure>(&check))
        return *failure;
    const SheetHeading heading{parser.value("project"), parser.value("drawing"),
                               parser.value("engineer")};
    const QByteArray bytes = exportBytes(
        *format, Sheet{description, run, window.palette(), heading, QDate::currentDate(),
                       std::move(std::get<std::optional<DetailCheck>>(check))});
    // The length is passed along because PDF and PNG data may contain zero bytes, at which a
    // string built from the pointer alone would end.
    if (toStandardOutput)
        return std::string(bytes.constData(), std::size_t(bytes.size()));

    if (const std::optional<WriteFailure> failure = writeWhole(path, bytes))
        return badValue("cannot write " + quotedText(path.toStdString()) + ": " +
                        failure->systemReason.toStdString());
    // An empty text is the success of an export to a file: writeOutput then has nothing to print
    // and returns ExitSuccess.
    return std::string();
}

// Writes all of the text, then flushes; false with errno set when the stream refused it.
bool writeAll(std::FILE* stream, std::string_view text) {
#ifdef Q_OS_WIN
    // A console shows what it is given as UTF-16 in any code page; files and pipes get UTF-8.
    const auto console = reinterpret_cast<HANDLE>(::_get_osfhandle(::_fileno(stream)));
    DWORD mode = 0;
    // GetConsoleMode fails for a handle that is no console, so this is the test that sends
    // redirected output to the byte path below.
    if (console != INVALID_HANDLE_VALUE && ::GetConsoleMode(console, &mode)) {
        const std::wstring wide =
            QString::fromUtf8(text.data(), qsizetype(text.size())).toStdWString();
        DWORD written = 0;
        // The count is in UTF-16 units, not in bytes of the UTF-8 text, so it comes from the
        // converted string.
        return ::WriteConsoleW(console, wide.data(), DWORD(wide.size()), &written, nullptr) != 0;
    }
#endif
    // A short count is not returned at once, because the flush below has to be tried either way.
    const bool written = std::fwrite(text.data(), 1, text.size(), stream) == text.size();
    // The stream may have only buffered the text, so a full disk can show itself no sooner than
    // here. fflush stands first in the condition so that it is called even after a short write.
    return std::fflush(stream) == 0 && written;
}

void writeError(std::string_view message) {
    // The result is dropped on purpose: when the standard error refuses the message, there is
    // nowhere left to report that.
    writeAll(stderr, std::string(ProgramName) + ": " + std::string(message) + '\n');
}

int writeOutput(std::string_view text) {
    if (writeAll(stdout, text))
        return ExitSuccess;
    // errno is turned into text while the message is built, before writing to the standard error
    // can change it.
    writeError("cannot write the output: " + std::string(std::strerror(errno)));
    return ExitBadValue;
}

// Puts three parts into one text: the message, the usage of the subcommand (or of the program when
// `subcommand` is null) and a hint at the matching --help. It returns the status, so
// runCommandLine can end with this call.
int writeUsageError(std::string_view message, const Subcommand* subcommand) {
    const std::string help =
        std::string(ProgramName) + (subcommand ? ' ' + std::string(subcommand->name) : "");
    writeAll(stderr, std::string(ProgramName) + ": " + std::string(message) + '\n' +
                         (subcommand ? subcommandUsage(*subcommand) : programUsage()) + "Try " +
                         quotedText(help + " --help") + " for more information.\n");
    return ExitUsage;
}

// Qt's parser reports unknown options without their dashes.
std::string parseError(const QCommandLineParser& parser) {
    const QStringList unknown = parser.unknownOptionNames();
    if (unknown.isEmpty()) {
        std::string text = parser.errorText().toStdString();
        // Fits Qt's sentence to the form of the program's other messages, which follow the
        // program's name and a colon: "Missing value after '--output'." becomes "missing value
        // after '--output'".
        if (!text.empty() && text.back() == '.')
            text.pop_back();
        // Only the letters A to Z are lowered. The text is UTF-8, and changing a single byte of a
        // longer character would spoil it.
        if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z')
            text[0] = char(text[0] - 'A' + 'a');
        return text;
    }
    // Only the first unknown option is reported, which keeps the message to one line.
    const QString& name = unknown.first();
    std::string message =
        "unknown option " + quotedText((name.size() == 1 ? "-" : "--") + name.toStdString());
    // An angle such as -5 looks like an option named 5, so "size column-face 2UNP100 -5" ends
    // here; the hint shows how to have it read as an argument.
    if (name.front().isDigit())
        message += "; put '--' before a negative angle";
    return message;
}

#ifdef Q_OS_WIN
// The exports write bytes to the standard output, and the texts end their lines as on Linux.
void prepareStandardStreams() {
    ::_setmode(::_fileno(stdout), _O_BINARY);
    ::_setmode(::_fileno(stderr), _O_BINARY);
}

#else
// A closed standard stream would be reused by the next file Qt opens, and the output written
// into that; /dev/null opened the wrong way round holds its place and refuses its use. Lowest
// first, so that each opening lands on the descriptor it is meant for.
void prepareStandardStreams() {
    for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        // F_GETFD changes nothing and fails with EBADF just when the descriptor is not open, so
        // streams that are open, redirected or not, are left alone.
        if (::fcntl(fd, F_GETFD) == -1 && errno == EBADF) {
            // open returns the lowest free descriptor. With only 1 closed, 0 is taken and the call
            // returns 1, as wanted. Because 1 is then open for reading only, a later write to it
            // fails, and writeOutput reports the failure instead of losing the text.
            const int held = ::open("/dev/null", fd == STDIN_FILENO ? O_WRONLY : O_RDONLY);
            // Anything that landed elsewhere is of no use as a placeholder and is closed again.
            // When open itself fails, the slot stays empty and the program goes on.
            if (held >= 0 && held != fd)
                ::close(held);
        }
    }
}

#endif

// The program's name stays in the list as its first element, because QCommandLineParser::parse
// skips that element.
QStringList commandLineArguments(int argc, char* argv[]) {
    QStringList arguments;
#ifdef Q_OS_WIN
    // The C runtime's argv is in the ANSI code page, which has no Persian: Windows' own command
    // line, UTF-16, split as the runtime splits it.
    int count = 0;
    // A null result, when Windows cannot split the line, falls through to argv below. The array of
    // words comes from the system in one block, which LocalFree gives back once the words are
    // copied.
    if (LPWSTR* words = ::CommandLineToArgvW(::GetCommandLineW(), &count)) {
        for (int i = 0; i < count; ++i)
            arguments.append(QString::fromWCharArray(words[i]));
        ::LocalFree(words);
        return arguments;
    }
#endif
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

void addOptions(QCommandLineParser& parser, unsigned options) {
    // Help and version are known in every parse, whatever the flags. Their descriptions stay empty
    // because the help text is put together by optionsHelp and not by Qt.
    parser.addOption(QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")}, {}));
    parser.addOption(QCommandLineOption({QStringLiteral("v"), QStringLiteral("version")}, {}));
    for (const OptionSpec& option : FormatOptions) {
        // Leaving an option out here is what makes it an error for a subcommand that does not take
        // it: the parser then lists it among the unknown ones.
        if (options & option.flag)
            parser.addOption(QCommandLineOption(QString::fromUtf8(option.name), {},
                                                QString::fromUtf8(option.value)));
    }
}

// Qt's own remarks (a missing runtime folder, say) are no part of what a subcommand prints: a
// subcommand says what went wrong itself, in one line.
void keepQtQuiet(QtMsgType type, const QMessageLogContext&, const QString& message) {
    // Debug, information and warning messages are dropped. Critical and fatal ones go to the
    // standard error in the same form as the program's own messages; after a fatal one Qt ends the
    // process once this returns.
    if (type == QtCriticalMsg || type == QtFatalMsg)
        writeError(message.toStdString());
}

} // namespace

int runCommandLine(int argc, char* argv[]) {
    // Comes before everything else, since the placeholders help only if no file has been opened on
    // a free standard descriptor yet.
    prepareStandardStreams();
    const QStringList arguments = commandLineArguments(argc, argv);

    // The subcommand first, whatever options stand before or after it; then the options it takes.
    QCommandLineParser first;
    addOptions(first, AnySubcommandOption);
    // The result is ignored: this pass only looks for the first positional word, and the
    // positional words are collected even when an option is unknown. Errors are left to the second
    // parse, which knows what the subcommand takes.
    first.parse(arguments);
    const QStringList words = first.positionalArguments();
    const Subcommand* subcommand = nullptr;
    // With no word at all the subcommand stays null and the run goes on, since --help and
    // --version are valid alone.
    if (!words.isEmpty()) {
        subcommand = subcommandNamed(words.first().toStdString());
        if (!subcommand)
            return writeUsageError("unknown subcommand " + quotedText(words.first().toStdString()),
                                   nullptr);
    }
    QCommandLineParser parser;
    // With no subcommand the set is 0, so just help and version are known, and "--json" alone is
    // reported as an unknown option.
    addOptions(parser, subcommand ? subcommand->options : 0);
    if (!parser.parse(arguments))
        return writeUsageError(parseError(parser), subcommand);

    // No subcommand paints on a display of the user's. Qt sees the program's name alone, so that
    // no argument of the user's is taken as one of Qt's own options.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Installed before the application as well, so that remarks made during its construction are
    // already filtered.
    qInstallMessageHandler(keepQtQuiet);
    std::string programName(ProgramName);
    // QCoreApplication keeps a reference to the count and uses the argument array for as long as
    // it lives. The string, the array and the count are therefore locals declared before
    // `application`, which makes them outlive it.
    char* qtArguments[] = {programName.data(), nullptr};
    int qtArgumentCount = 1;
    std::unique_ptr<QCoreApplication> application;
    // QApplication is left to the subcommands that paint; the others, and the help and version
    // texts, get by with the plain QCoreApplication.
    if (subcommand && subcommand->paints)
        application = std::make_unique<QApplication>(qtArgumentCount, qtArguments);
    else
        application = std::make_unique<QCoreApplication>(qtArgumentCount, qtArguments);
    nameApplication();

    // Stands before any argument is examined, so "size nonsense --help" prints the help of size.
    // When --version is given too, help wins.
    if (parser.isSet("help"))
        return writeOutput(subcommand ? subcommandHelp(*subcommand) : programHelp());
    if (parser.isSet("version"))
        return writeOutput(std::string(ProgramName) + ' ' + std::string(ProgramVersion) + '\n');
    // Left until here because a null subcommand is an error only once help and version have been
    // ruled out. Below this, `subcommand` is not null.
    if (!subcommand)
        return writeUsageError("no subcommand given", nullptr);

    Invocation invocation{parser, {}, std::vector<std::string>(argv, argv + argc)};
    // The first positional word is the subcommand's name; dropping it makes arguments[0] the kind
    // in every run function.
    for (const QString& word : parser.positionalArguments().mid(1))
        invocation.arguments.push_back(word.toStdString());
    const Outcome outcome = subcommand->run(invocation);
    if (const auto* failure = std::get_if<Failure>(&outcome)) {
        // Both branches write to the standard error and end with the failure's own status; they
        // differ in whether the usage follows the message.
        if (failure->status == ExitUsage)
            return writeUsageError(failure->message, subcommand);
        writeError(failure->message);
        return failure->status;
    }
    // The status can still turn out as ExitBadValue here, when the text is ready but the standard
    // output refuses it.
    return writeOutput(std::get<std::string>(outcome));
}

} // namespace gusset
