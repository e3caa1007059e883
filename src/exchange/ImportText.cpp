#include "exchange/ImportText.h"

#include <QFile>
#include <QStringDecoder>

#include "data/Cp1252.h"
#include "exchange/ImportLine.h"
#include "storage/FileIo.h"
#include "storage/SchoolListFiles.h"

namespace velmora {

namespace {

// The text after a byte-order mark as Windows-1252 bytes; nothing when it is not valid.
std::optional<QByteArray> windows1252FromUnicode(const QByteArray& bytes, QStringConverter::Encoding encoding)
{
    QStringDecoder decoder(encoding);  // skips the byte-order mark
    const QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return QByteArray::fromStdString(cp1252::fromUtf8(text.toStdString()));
}

}  // namespace

std::optional<std::vector<std::string>> ImportTextLines(const QByteArray& bytes)
{
    QByteArray text = bytes;
    if (const std::optional<QStringConverter::Encoding> unicode = QStringConverter::encodingForData(bytes)) {
        std::optional<QByteArray> converted = windows1252FromUnicode(bytes, *unicode);
        if (!converted)
            return std::nullopt;
        text = std::move(*converted);
    }
    if (text.contains('\0'))
        return std::nullopt;
    return SplitListLines(text);
}

ImportTextRead ReadImportText(const QString& path)
{
    ImportTextRead result;
    QFile file(path);
    if (!OpenRegularFileForReading(file)) {
        result.status = ImportTextStatus::Unreadable;
        return result;
    }
    if (file.size() > kImportFileMaxSize) {
        result.status = ImportTextStatus::TooLarge;
        return result;
    }
    const QByteArray bytes = file.readAll();
    if (bytes.size() != file.size()) {
        result.status = ImportTextStatus::Unreadable;
        return result;
    }
    std::optional<std::vector<std::string>> lines = ImportTextLines(bytes);
    if (!lines) {
        result.status = ImportTextStatus::NotText;
        return result;
    }
    result.lines = std::move(*lines);
    return result;
}

std::vector<StudentRecord> ImportRecords(const std::vector<std::string>& lines, const ImportConfig& config,
                                         const StudentRecord& newRecord)
{
    std::vector<StudentRecord> records(lines.size(), newRecord);
    for (std::size_t i = 0; i < lines.size(); ++i)
        ParseImportLine(lines[i], config, records[i]);
    return records;
}

}  // namespace velmora
