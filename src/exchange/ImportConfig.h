#pragma once

// "IMPORT.CFG": which column of an imported text line fills which personal field. The file is
// the plain sequence of up to 21 six-byte records (field code, parameter); entry k = 1..20
// describes column k, entry 0 is read and not used. The program reads it and never writes it.

#include <QByteArray>
#include <QString>
#include <array>
#include <cstddef>

#include "data/Text.h"

namespace velmora {

inline const QString kImportConfigFile = QStringLiteral("IMPORT.CFG");

inline constexpr int kImportColumns = 20;  // columns 1..20 of a line; later ones are ignored

// The record fields a column can fill; every other code skips the column.
enum class ImportFieldCode : Word {
    Skip = 0,
    Name = 1,
    Vorname = 2,
    Geburtsdatum = 3,
    Geburtsort = 4,
    Geschlecht = 5,
    Vollanschrift = 6,
    VollanschriftContinued = 7,  // joined with ", " when the parameter is empty
    Klasse = 8,
};

// One record of the file, byte for byte.
struct ImportColumn {
    Word code;
    Text<3> parameter;  // how the value joins what the field holds already

    ImportFieldCode field() const
    {
        return code <= static_cast<Word>(ImportFieldCode::Klasse) ? static_cast<ImportFieldCode>(code)
                                                                  : ImportFieldCode::Skip;
    }
};
static_assert(sizeof(ImportColumn) == 6);
static_assert(offsetof(ImportColumn, parameter) == 2);

struct ImportConfig {
    std::array<ImportColumn, kImportColumns + 1> columns{};  // all zero: every column skipped
};

// Without a file: columns 1..8 fill Name, Vorname, Geburtsdatum, Geburtsort, Geschlecht,
// Vollanschrift, its continuation and Klasse.
ImportConfig DefaultImportConfig();

// The records at the start of `bytes`: at most 21, whole records only; entries the bytes do not
// supply skip their column.
ImportConfig ImportConfigFromBytes(const QByteArray& bytes);

// Damaged: the file holds no whole record, or none of its columns fills a field (an empty file,
// or bytes that are no configuration), so an import would make nameless students.
enum class ImportConfigStatus { Missing, Loaded, Unreadable, Damaged };

struct ImportConfigRead {
    ImportConfigStatus status = ImportConfigStatus::Missing;
    ImportConfig config = DefaultImportConfig();  // the default unless Loaded
};

// ReadImportConfig: the file at `path`, or the default when there is none.
ImportConfigRead ReadImportConfig(const QString& path);

}  // namespace velmora
