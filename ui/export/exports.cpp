// SPDX-License-Identifier: MIT
#include "exports.h"

#include "detail.h"
#include "dxf_export.h"
#include "export_texts.h"
#include "units.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QMimeData>
#include <QSaveFile>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace gusset {

namespace {

struct FormatRow {
    ExportFormat format;
    std::string_view extension;
    std::string_view contents; // Persian: what a file of the format holds
};

constexpr std::array<FormatRow, 4> Formats{{
    {ExportFormat::Pdf, "pdf", texts::SheetTitle},
    {ExportFormat::Svg, "svg", texts::DetailHeading},
    {ExportFormat::Png, "png", texts::DetailHeading},
    {ExportFormat::Dxf, "dxf", texts::DetailHeading},
}};

const FormatRow& rowOf(ExportFormat format) {
    return Formats[std::size_t(format)];
}

// A row of the copied results: a spreadsheet takes a value apart from its unit as a number.
struct Line {
    QString name;
    QString value;
    QString unit;
};

// The section and, where the kind takes one, the angle as typed and as read, then one line per
// result field.
std::vector<Line> copiedLines(const Run& run) {
    std::vector<Line> lines{{toQString(texts::SectionLabel), shownSectionName(run.section), {}}};
    if (takesAngle(run.kind)) {
        lines.push_back({toQString(texts::AngleTypedLabel), toQString(run.angleText), {}});
        lines.push_back({toQString(texts::AngleReadLabel), toQString(plainDecimalText(run.angle)),
                         QStringLiteral("\u00b0")});
    }
    for (const ResultValue& result : run.results)
        lines.push_back({toQString(result.field->name), toQString(formatResult(result.value, {})),
                         toQString(result.field->unit)});
    return lines;
}

} // namespace

QString extensionOf(ExportFormat format) {
    return toQString(rowOf(format).extension);
}

QString filterOf(ExportFormat format) {
    const QString extension = extensionOf(format);
    return extension.toUpper() + QStringLiteral(" \u2014 ") + toQString(rowOf(format).contents) +
           QStringLiteral(" (*.") + extension + u')';
}

std::optional<ExportFormat> formatNamed(const QString& name) {
    for (const FormatRow& row : Formats) {
        if (name.compare(toQString(row.extension), Qt::CaseInsensitive) == 0)
            return row.format;
    }
    return std::nullopt;
}

std::optional<ExportFormat> formatOfPath(const QString& path) {
    return formatNamed(QFileInfo(path).suffix());
}

ExportTarget exportTarget(const QString& path, ExportFormat chosen) {
    if (const std::optional<ExportFormat> named = formatOfPath(path))
        return {path, *named};
    const QString dot = path.endsWith(u'.') ? QString() : QStringLiteral(".");
    return {path + dot + extensionOf(chosen), chosen};
}

QString suggestedFileName(const Run& run, ExportFormat format) {
    QString name = toQString(kindName(run.kind));
    if (const std::string section = sectionName(run.section); !section.empty())
        name += u'-' + QString::fromStdString(section);
    // A plain decimal, a negative one spelt out: "…-2UNP160--5" would read as a typing slip.
    if (takesAngle(run.kind)) {
        const std::string angle = plainDecimalText(run.angle);
        name += angle.starts_with('-')
                    ? QStringLiteral("-minus") + toQString(std::string_view(angle).substr(1))
                    : u'-' + toQString(angle);
    }
    return name + u'.' + extensionOf(format);
}

QByteArray exportBytes(ExportFormat format, const Sheet& sheet) {
    switch (format) {
    case ExportFormat::Pdf:
        return sheetPdf(sheet);
    case ExportFormat::Svg:
        return detailSvg(sheet.description, sheet.run, sheet.scheme);
    case ExportFormat::Png: {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        detailImage(sheet.description, sheet.run, sheet.scheme).save(&buffer, "PNG");
        return bytes;
    }
    case ExportFormat::Dxf:
        break;
    }
    return detailDxf(sheet.description, sheet.run, sheet.scheme);
}

namespace {

// A short write is retried for the rest: the retry is what tells why the disk took no more.
template <class File> std::optional<WriteFailure> writeAll(File& file, const QByteArray& bytes) {
    for (qsizetype written = 0; written < bytes.size();) {
        const qint64 count = file.write(bytes.constData() + written, bytes.size() - written);
        if (count <= 0)
            return WriteFailure{false, file.errorString()};
        written += qsizetype(count);
    }
    if (!file.flush())
        return WriteFailure{false, file.errorString()};
    return std::nullopt;
}

// A device, a pipe or a socket, by the name it is opened by: written into, as the shell's `>`
// does. Renaming a file over it would replace it, /dev/null included. nullopt for a file, a
// folder or nothing at all.
std::optional<QString> specialFile(const QString& path) {
#ifdef Q_OS_WIN
    // NUL, CON, COM1 and the like, in any folder: whatever is not a file or a folder on a disk.
    const std::wstring name = QDir::toNativeSeparators(path).toStdWString();
    const HANDLE handle =
        ::CreateFileW(name.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return std::nullopt;
    const bool special = ::GetFileType(handle) != FILE_TYPE_DISK;
    ::CloseHandle(handle);
    if (!special)
        return std::nullopt;
    // Opened by its device name (\\.\NUL): Qt would make the name "C:\folder\NUL" into a
    // long path, which Windows refuses for a device.
    wchar_t full[MAX_PATH];
    const DWORD length = ::GetFullPathNameW(name.c_str(), MAX_PATH, full, nullptr);
    if (length == 0 || length >= MAX_PATH)
        return path;
    return QString::fromWCharArray(full, int(length));
#else
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0 || S_ISREG(status.st_mode) ||
        S_ISDIR(status.st_mode))
        return std::nullopt;
    return path;
#endif
}

} // namespace

std::optional<WriteFailure> writeWhole(const QString& path, const QByteArray& bytes) {
    const bool existed = QFileInfo::exists(path);
    const auto failed = [existed](bool opening, const QString& reason) {
        return WriteFailure{opening, reason, existed};
    };
    if (const std::optional<QString> device = specialFile(path)) {
        QFile file(*device);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return failed(true, file.errorString());
        if (const std::optional<WriteFailure> failure = writeAll(file, bytes))
            return failed(false, failure->systemReason);
        return std::nullopt;
    }
    // Written beside the file and renamed over it only once every byte is on the disk.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failed(true, file.errorString());
    if (const std::optional<WriteFailure> failure = writeAll(file, bytes))
        return failed(false, failure->systemReason);
    if (!file.commit())
        return failed(false, file.errorString());
    return std::nullopt;
}

QString failureText(const WriteFailure& failure) {
    const std::string_view persian = !failure.opening  ? texts::WriteFailedReason
                                     : failure.existed ? texts::ReplaceFailedReason
                                                       : texts::OpenFailedReason;
    // The system's words may be English: isolated, the brackets stay at their ends.
    return toQString(persian) + QStringLiteral(" (\u2068") + failure.systemReason +
           QStringLiteral("\u2069)");
}

QString resultsText(const Run& run) {
    QString text = toQString(titleOf(run.kind)) + u'\n';
    for (const Line& line : copiedLines(run)) {
        text += line.name + u'\t' + line.value;
        if (!line.unit.isEmpty())
            text += u'\t' + line.unit;
        text += u'\n';
    }
    return text;
}

QString resultsHtml(const Run& run) {
    QString html = QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"></head>"
                                  "<body>\n<table dir=\"rtl\" border=\"1\" cellspacing=\"0\" "
                                  "cellpadding=\"4\">\n");
    html += QStringLiteral("<tr><th colspan=\"3\">%1</th></tr>\n")
                .arg(toQString(titleOf(run.kind)).toHtmlEscaped());
    // Values and units are Latin: numbers, section names, the angle as typed.
    for (const Line& line : copiedLines(run))
        html +=
            QStringLiteral("<tr><td>%1</td><td dir=\"ltr\">%2</td><td dir=\"ltr\">%3</td></tr>\n")
                .arg(line.name.toHtmlEscaped(), line.value.toHtmlEscaped(),
                     line.unit.toHtmlEscaped());
    html += QStringLiteral("</table>\n</body></html>\n");
    return html;
}

QMimeData* resultsMimeData(const Run& run) {
    auto* data = new QMimeData;
    data->setText(resultsText(run));
    data->setHtml(resultsHtml(run));
    return data;
}

} // namespace gusset
