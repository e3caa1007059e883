#pragma once

// Reading a text file of students (one per line, ".TXT" or ".CSV") for the import. The file is
// read whole before anything is changed, so a file that cannot be read leaves the data as they
// were.

#include <QByteArray>
#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "data/StudentRecord.h"
#include "exchange/ImportConfig.h"

namespace velmora {

// A list of a full cohort is a few hundred kilobytes; a larger file is not such a list.
inline constexpr qint64 kImportFileMaxSize = qint64(64) << 20;

enum class ImportTextStatus {
    Loaded,
    Unreadable,  // missing, or it cannot be opened or read
    TooLarge,    // above kImportFileMaxSize
    NotText,     // zero bytes in it, or a byte-order mark followed by invalid text
};

struct ImportTextLinesRead {
    std::vector<std::string> lines;  // Windows-1252, in file order
    bool readAsUtf8 = false;         // UTF-8 without a byte-order mark, recognised by its bytes
    QString replaced;                // characters a record cannot hold, each once (transliterated)
};

struct ImportTextRead {
    ImportTextStatus status = ImportTextStatus::Loaded;
    std::vector<std::string> lines;  // Windows-1252, in file order (Loaded only)
    bool readAsUtf8 = false;
    QString replaced;
};

// The lines of the file contents: UTF-8 / UTF-16 when the file begins with a byte-order mark,
// UTF-8 when its bytes are valid UTF-8 holding non-ASCII characters (what today's school
// administration programs export), Windows-1252 otherwise. Unicode text is converted; characters
// Windows-1252 lacks become their closest Latin letters, as in the editor. Lines end in CR LF, LF
// or CR; empty lines count, a line break at the end of the file ends the last line. Nothing when
// the bytes are no text.
std::optional<ImportTextLinesRead> DecodeImportText(const QByteArray& bytes);
// The lines alone.
std::optional<std::vector<std::string>> ImportTextLines(const QByteArray& bytes);

ImportTextRead ReadImportText(const QString& path);

// One record per line, in line order: a copy of `newRecord` filled by ParseImportLine. Keys are
// the caller's business.
std::vector<StudentRecord> ImportRecords(const std::vector<std::string>& lines, const ImportConfig& config,
                                         const StudentRecord& newRecord);

}  // namespace velmora
