/*
 * Turns the bytes of an import file into Windows-1252 lines, and the lines into student records.
 * ReadImportText checks the file and its size, reads it whole and hands the bytes to
 * DecodeImportText. DecodeImportText picks the encoding, converts Unicode text and splits the
 * lines. ImportRecords then fills one copy of the caller's template record per line through
 * ParseImportLine.
 */
#include "exchange/ImportText.h"

#include <QFile>
#include <QStringDecoder>

#include "data/Cp1252.h"
#include "exchange/ImportLine.h"
#include "exchange/TextEncoding.h"
#include "storage/Cp1252Transliteration.h"
#include "storage/FileIo.h"
#include "storage/SchoolListFiles.h"

namespace velmora {

namespace {

// Unicode text (a byte-order mark is skipped) as Windows-1252 bytes, characters the code page
// lacks transliterated into `replaced`; nothing when it is not valid.
std::optional<QByteArray> windows1252FromUnicode(const QByteArray& bytes, QStringConverter::Encoding encoding,
                                                 QString& replaced)
{
    QStringDecoder decoder(encoding);
    const QString text = decoder.decode(bytes);
    // A decoding error, such as invalid bytes behind a byte-order mark, makes the whole file count
    // as no text.
    if (decoder.hasError())
        return std::nullopt;
    cp1252::Transliteration fitting = cp1252::Transliterate(text);
    replaced = std::move(fitting.replaced);
    return QByteArray::fromStdString(cp1252::fromUtf8(fitting.text.toStdString()));
}

}  // namespace

std::optional<ImportTextLinesRead> DecodeImportText(const QByteArray& bytes)
{
    ImportTextLinesRead read;
    QByteArray text = bytes;
    std::optional<QStringConverter::Encoding> unicode = QStringConverter::encodingForData(bytes);
    // Without a byte-order mark, bytes count as UTF-8 only when they are valid UTF-8 and hold a
    // non-ASCII character. Plain ASCII stays as read, since those are the same bytes in
    // Windows-1252.
    if (!unicode && IsUtf8BeyondAscii(bytes)) {
        unicode = QStringConverter::Utf8;
        read.readAsUtf8 = true;
    }
    if (unicode) {
        std::optional<QByteArray> converted = windows1252FromUnicode(bytes, *unicode, read.replaced);
        if (!converted)
            return std::nullopt;
        text = std::move(*converted);
    }
    // The zero-byte test runs on the converted text, so UTF-16 input, where each ASCII character
    // carries a zero byte, is not refused.
    if (text.contains('\0'))
        return std::nullopt;
    read.lines = SplitListLines(text);
    return read;
}

std::optional<std::vector<std::string>> ImportTextLines(const QByteArray& bytes)
{
    std::optional<ImportTextLinesRead> read = DecodeImportText(bytes);
    if (!read)
        return std::nullopt;
    return std::move(read->lines);
}

ImportTextRead ReadImportText(const QString& path)
{
    ImportTextRead result;
    QFile file(path);
    if (!OpenRegularFileForReading(file)) {
        result.status = ImportTextStatus::Unreadable;
        return result;
    }
    // The size is checked before readAll, so an oversized file is never loaded into memory.
    if (file.size() > kImportFileMaxSize) {
        result.status = ImportTextStatus::TooLarge;
        return result;
    }
    const QByteArray bytes = file.readAll();
    // A short read counts as unreadable rather than importing part of the list.
    if (bytes.size() != file.size()) {
        result.status = ImportTextStatus::Unreadable;
        return result;
    }
    std::optional<ImportTextLinesRead> read = DecodeImportText(bytes);
    if (!read) {
        result.status = ImportTextStatus::NotText;
        return result;
    }
    result.lines = std::move(read->lines);
    result.readAsUtf8 = read->readAsUtf8;
    result.replaced = std::move(read->replaced);
    return result;
}

std::vector<StudentRecord> ImportRecords(const std::vector<std::string>& lines, const ImportConfig& config,
                                         const StudentRecord& newRecord)
{
    // Each record starts as a copy of newRecord, so fields a line leaves out keep its values. An
    // empty line yields an unchanged copy.
    std::vector<StudentRecord> records(lines.size(), newRecord);
    for (std::size_t i = 0; i < lines.size(); ++i)
        ParseImportLine(lines[i], config, records[i]);
    return records;
}

}  // namespace velmora
