// SPDX-License-Identifier: MIT
#include "command_line.h"

#include "result_formats.h"
#include "results.h"
#include "sizing.h"
#include "texts.h"
#include "version.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QStringList>

#include <fcntl.h>
#include <unistd.h>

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
    int status = ExitBadValue;
    std::string message; // one line, without the program's name
};

// The whole standard output of a subcommand, or why there is none.
using Outcome = std::variant<std::string, Failure>;

Failure usageError(std::string message) {
    return {ExitUsage, std::move(message)};
}

Failure badValue(std::string message) {
    return {ExitBadValue, std::move(message)};
}

// The options that choose the form of the output; a subcommand takes at most one of them.
enum FormatOption : unsigned { CsvOption = 1U << 0, JsonOption = 1U << 1 };

struct OptionSpec {
    FormatOption flag;
    std::string_view name;
    std::string_view description;
};

constexpr std::array<OptionSpec, 2> FormatOptions{{
    {CsvOption, "csv", "print comma-separated values with a header row"},
    {JsonOption, "json", "print JSON"},
}};

struct Invocation {
    const QCommandLineParser& parser;
    std::vector<std::string> arguments; // UTF-8, those after the subcommand's name
};

struct Subcommand {
    std::string_view name;
    std::string_view synopsis;    // after the program's name
    std::string_view summary;     // its line in the program's help
    std::string_view description; // its own help, lines of at most 80 characters
    unsigned options;             // FormatOption flags
    bool paints;                  // needs a QGuiApplication, on the offscreen platform
    Outcome (*run)(const Invocation&);
};

Outcome runSize(const Invocation& invocation);
Outcome runTable(const Invocation& invocation);

constexpr std::array<Subcommand, 2> Subcommands{{
    {"size", "size [--json] KIND SECTION [ANGLE]",
     "the results of one connection, as its window shows them after a press",
     "Prints the results of one connection, as its window shows them after a press:\n"
     "one line per result field with its Persian name, its English name and its text.\n"
     "With --json, one object: kind, section, angle and band (both null for the middle\n"
     "kind) and the results, each with its field, quantity, value, unit and text.\n",
     JsonOption, false, runSize},
    {"table", "table [--csv | --json] KIND",
     "the results of every section against every angle band",
     "Prints the results of every section against every angle band (every section once\n"
     "for the middle kind), one row each, values as numbers with the units in the\n"
     "header. With --json, one object: the kind and its rows, each with its section,\n"
     "band (null for the middle kind) and results as 'size --json' gives them.\n",
     CsvOption | JsonOption, false, runTable},
}};

const Subcommand* subcommandNamed(std::string_view name) {
    for (const Subcommand& subcommand : Subcommands) {
        if (subcommand.name == name)
            return &subcommand;
    }
    return nullptr;
}

// Each kind in the help: where its plate sits, and its window's title.
struct KindHelp {
    ConnectionKind kind;
    std::string_view description;
    std::string_view title;
};

constexpr std::array<KindHelp, 3> KindHelps{{
    {ConnectionKind::ColumnFace, "on a column face, at the column foot", texts::ColumnFaceTitle},
    {ConnectionKind::BeamColumn, "in a beam-column corner", texts::BeamColumnTitle},
    {ConnectionKind::Middle, "where two braces cross (no ANGLE)", texts::MiddleTitle},
}};

std::string quoted(std::string_view text) {
    return '\'' + std::string(text) + '\'';
}

std::string programUsage() {
    std::string usage = "Usage: " + std::string(ProgramName) + '\n';
    const std::string indent(std::string_view("Usage:").size(), ' ');
    for (const Subcommand& subcommand : Subcommands)
        usage +=
            indent + ' ' + std::string(ProgramName) + ' ' + std::string(subcommand.synopsis) + '\n';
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
        kinds.push_back({kindName(kind.kind), kind.description, kind.title});
    help += alignedRows(kinds, "  ");

    help += "\nSECTION, the bracing member, in any letter case:\n";
    std::string sections;
    for (std::size_t i = 0; i < BracingSectionList.size(); ++i)
        sections += (i ? " " : "") + sectionName(BracingSection(i));
    for (const std::string& line : wrappedWords(sections, 76))
        help += "  " + line + '\n';

    help += "\nANGLE, between the member's axis and the vertical, in degrees; " +
            std::string(DefaultAngleText) +
            " when left out.\n"
            "'.' separates the decimals; Persian and Arabic-Indic digits may be used.\n"
            "Put '--' before a negative angle: " +
            std::string(ProgramName) + " size column-face 2UNP100 -- -5\n";
    return help;
}

std::string optionRows(const std::vector<std::array<std::string, 2>>& rows) {
    std::vector<std::vector<std::string_view>> cells;
    for (const auto& row : rows)
        cells.push_back({row[0], row[1]});
    return alignedRows(cells, "  ");
}

// The options of one subcommand; with none, those of the program, then each subcommand's
// options with the subcommands that take them.
std::string optionsHelp(const Subcommand* subcommand) {
    std::vector<std::array<std::string, 2>> rows;
    if (subcommand) {
        rows.push_back({"-h, --help", "print this help and exit"});
        for (const OptionSpec& option : FormatOptions) {
            if (subcommand->options & option.flag)
                rows.push_back({"--" + std::string(option.name), std::string(option.description)});
        }
        return "Options:\n" + optionRows(rows);
    }
    rows.push_back({"-h, --help", "print this help, or a subcommand's after its name, and exit"});
    rows.push_back({"-v, --version", "print the version and exit"});
    std::string help = "Options:\n" + optionRows(rows);
    rows.clear();
    for (const OptionSpec& option : FormatOptions) {
        std::string takers;
        for (const Subcommand& taker : Subcommands) {
            if (taker.options & option.flag)
                takers += (takers.empty() ? "" : ", ") + std::string(taker.name);
        }
        rows.push_back({"--" + std::string(option.name),
                        std::string(option.description) + " (" + takers + ')'});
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
        list += i == 0 ? "" : i + 1 == ConnectionKinds.size() ? " or " : ", ";
        list += kindName(ConnectionKinds[i]);
    }
    return list;
}

Failure unknownKind(const std::string& text) {
    return usageError("unknown kind " + quoted(text) + "; the kinds are " + kindList());
}

// Rejects what follows the last argument a subcommand takes.
std::optional<Failure> extraArgument(const std::vector<std::string>& arguments, std::size_t taken) {
    if (arguments.size() <= taken)
        return std::nullopt;
    return usageError("unexpected argument " + quoted(arguments[taken]));
}

Outcome runSize(const Invocation& invocation) {
    const std::vector<std::string>& arguments = invocation.arguments;
    if (arguments.empty())
        return usageError("size needs a KIND and a SECTION");
    const std::optional<ConnectionKind> kind = kindNamed(arguments[0]);
    if (!kind)
        return unknownKind(arguments[0]);
    if (arguments.size() < 2)
        return usageError("size needs a SECTION after the kind");
    if (!takesAngle(*kind) && arguments.size() > 2)
        return usageError("the " + std::string(kindName(*kind)) + " kind takes no angle, but " +
                          quoted(arguments[2]) + " was given");
    if (const std::optional<Failure> extra = extraArgument(arguments, takesAngle(*kind) ? 3 : 2))
        return *extra;

    const std::optional<BracingSection> section = sectionNamed(arguments[1]);
    if (!section)
        return badValue(quoted(arguments[1]) + " is not a bracing section; '" +
                        std::string(ProgramName) + " --help' lists them");
    const std::string angleText =
        arguments.size() > 2 ? arguments[2] : std::string(DefaultAngleText);
    const std::optional<float> angle = readAngle(angleText, ".");
    if (!angle)
        return badValue("the angle " + quoted(angleText) + " is not a number of degrees");

    const Run run = sizeRun(*kind, *section, *angle, angleText);
    return invocation.parser.isSet("json") ? runJson(run) : runText(run);
}

Outcome runTable(const Invocation& invocation) {
    const QCommandLineParser& parser = invocation.parser;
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
    if (parser.isSet("csv"))
        return tableCsv(*kind);
    return parser.isSet("json") ? tableJson(*kind) : tableText(*kind);
}

// Writes all of the text, then flushes; false with errno set when the stream refused it.
bool writeAll(std::FILE* stream, std::string_view text) {
    const bool written = std::fwrite(text.data(), 1, text.size(), stream) == text.size();
    return std::fflush(stream) == 0 && written;
}

void writeError(std::string_view message) {
    writeAll(stderr, std::string(ProgramName) + ": " + std::string(message) + '\n');
}

int writeOutput(std::string_view text) {
    if (writeAll(stdout, text))
        return ExitSuccess;
    writeError("cannot write the output: " + std::string(std::strerror(errno)));
    return ExitBadValue;
}

int writeUsageError(std::string_view message, const Subcommand* subcommand) {
    const std::string help =
        std::string(ProgramName) + (subcommand ? ' ' + std::string(subcommand->name) : "");
    writeAll(stderr, std::string(ProgramName) + ": " + std::string(message) + '\n' +
                         (subcommand ? subcommandUsage(*subcommand) : programUsage()) + "Try " +
                         quoted(help + " --help") + " for more information.\n");
    return ExitUsage;
}

// Qt's parser reports unknown options without their dashes.
std::string parseError(const QCommandLineParser& parser) {
    const QStringList unknown = parser.unknownOptionNames();
    if (unknown.isEmpty()) {
        std::string text = parser.errorText().toStdString();
        if (!text.empty() && text.back() == '.')
            text.pop_back();
        if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z')
            text[0] = char(text[0] - 'A' + 'a');
        return text;
    }
    const QString& name = unknown.first();
    std::string message =
        "unknown option " + quoted((name.size() == 1 ? "-" : "--") + name.toStdString());
    if (name.front().isDigit())
        message += "; put '--' before a negative angle";
    return message;
}

// A closed standard stream would be reused by the next file Qt opens, and the output written
// into that; /dev/null opened the wrong way round holds its place and refuses its use. Lowest
// first, so that each opening lands on the descriptor it is meant for.
void holdClosedStandardStreams() {
    for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(fd, F_GETFD) == -1 && errno == EBADF) {
            const int held = ::open("/dev/null", fd == STDIN_FILENO ? O_WRONLY : O_RDONLY);
            if (held >= 0 && held != fd)
                ::close(held);
        }
    }
}

void addOptions(QCommandLineParser& parser, unsigned options) {
    parser.addOption(QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")}, {}));
    parser.addOption(QCommandLineOption({QStringLiteral("v"), QStringLiteral("version")}, {}));
    for (const OptionSpec& option : FormatOptions) {
        if (options & option.flag)
            parser.addOption(QCommandLineOption(QString::fromUtf8(option.name), {}));
    }
}

} // namespace

int runCommandLine(int argc, char* argv[]) {
    holdClosedStandardStreams();
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));

    // The subcommand first, whatever options come with it; then the options it takes.
    QCommandLineParser first;
    addOptions(first, 0);
    first.parse(arguments);
    const QStringList words = first.positionalArguments();
    const Subcommand* subcommand = nullptr;
    if (!words.isEmpty()) {
        subcommand = subcommandNamed(words.first().toStdString());
        if (!subcommand)
            return writeUsageError("unknown subcommand " + quoted(words.first().toStdString()),
                                   nullptr);
    }
    QCommandLineParser parser;
    addOptions(parser, subcommand ? subcommand->options : 0);
    if (!parser.parse(arguments))
        return writeUsageError(parseError(parser), subcommand);

    // No subcommand paints on a display of the user's.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    std::unique_ptr<QCoreApplication> application;
    if (subcommand && subcommand->paints)
        application = std::make_unique<QGuiApplication>(argc, argv);
    else
        application = std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication::setApplicationName(QString::fromUtf8(ProgramName));
    QCoreApplication::setApplicationVersion(QString::fromUtf8(ProgramVersion));

    if (parser.isSet("help"))
        return writeOutput(subcommand ? subcommandHelp(*subcommand) : programHelp());
    if (parser.isSet("version"))
        return writeOutput(std::string(ProgramName) + ' ' + std::string(ProgramVersion) + '\n');
    if (!subcommand)
        return writeUsageError("no subcommand given", nullptr);

    Invocation invocation{parser, {}};
    for (const QString& word : parser.positionalArguments().mid(1))
        invocation.arguments.push_back(word.toStdString());
    const Outcome outcome = subcommand->run(invocation);
    if (const auto* failure = std::get_if<Failure>(&outcome)) {
        if (failure->status == ExitUsage)
            return writeUsageError(failure->message, subcommand);
        writeError(failure->message);
        return failure->status;
    }
    return writeOutput(std::get<std::string>(outcome));
}

} // namespace gusset
