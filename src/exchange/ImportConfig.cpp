/*
 * Builds the table that tells the import which field each column of a line fills. The table is
 * either a built-in default or a file's records copied byte for byte into it. ReadImportConfig
 * accepts a file only when it reads fully and some column 1..20 fills a field; otherwise its
 * result keeps the default.
 */
#include "exchange/ImportConfig.h"
#include "storage/FileIo.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstring>

namespace velmora {

ImportConfig DefaultImportConfig()
{
    ImportConfig config;
    // Field codes 1..8 equal their column numbers, so column k fills field k. Column 0 and columns
    // 9..20 stay zero and are skipped.
    for (Word column = 1; column <= static_cast<Word>(ImportFieldCode::Klasse); ++column)
        config.columns[column].code = column;
    return config;
}

ImportConfig ImportConfigFromBytes(const QByteArray& bytes)
{
    ImportConfig config;
    const std::size_t records =
        std::min(static_cast<std::size_t>(bytes.size()) / sizeof(ImportColumn), config.columns.size());
    std::memcpy(config.columns.data(), bytes.constData(), records * sizeof(ImportColumn));
    return config;
}

ImportConfigRead ReadImportConfig(const QString& path)
{
    ImportConfigRead result;
    if (!QFileInfo::exists(path))
        return result;
    QFile file(path);
    if (!OpenRegularFileForReading(file)) {
        result.status = ImportConfigStatus::Unreadable;
        return result;
    }
    constexpr qint64 kConfigSize = sizeof(ImportConfig::columns);
    const QByteArray bytes = file.read(kConfigSize);
    // A file shorter than the table must come back whole, and a longer one yields just the table's
    // bytes. Any other byte count is a failed read.
    if (bytes.size() != std::min(kConfigSize, file.size())) {
        result.status = ImportConfigStatus::Unreadable;
        return result;
    }
    const ImportConfig config = ImportConfigFromBytes(bytes);
    const auto fills = [](const ImportColumn& column) { return column.field() != ImportFieldCode::Skip; };
    // Entry 0 is left out of the test, so a file whose only field code sits in entry 0 still
    // counts as damaged.
    if (std::none_of(config.columns.begin() + 1, config.columns.end(), fills)) {
        result.status = ImportConfigStatus::Damaged;
        return result;
    }
    result.status = ImportConfigStatus::Loaded;
    result.config = config;
    return result;
}

}  // namespace velmora
