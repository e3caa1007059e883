#include "app/tool/XmlTool.h"

#include <QDir>
#include <QFileInfo>
#include <cstring>
#include <optional>
#include <vector>

#include "commands/Session.h"
#include "commands/SupportFiles.h"
#include "commands/TemplateCommands.h"
#include "data/FileIo.h"
#include "exchange/XmlExport.h"
#include "exchange/XmlImport.h"

namespace velmora::tool {

namespace {

// Interim .ORK codec, version 3 only: to be replaced by the shared database codec
// (data/DatabaseFile) once it is in place. Header of ten Words (version, record count, active
// count, seven reserved), then the records in reverse database order.
namespace interim_ork {

constexpr qsizetype kHeaderSize = 20;
constexpr Word kVersion = 3;

Word wordAt(const QByteArray& bytes, qsizetype offset)
{
    return static_cast<Word>(static_cast<unsigned char>(bytes[offset]) |
                             (static_cast<unsigned char>(bytes[offset + 1]) << 8));
}

void appendWord(QByteArray& bytes, Word value)
{
    bytes.append(static_cast<char>(value & 0xFF));
    bytes.append(static_cast<char>(value >> 8));
}

// The records in database order, or a message on stderr and nothing.
std::optional<std::vector<StudentRecord>> read(const QString& path)
{
    const QString shown = QDir::toNativeSeparators(path);
    const std::optional<QByteArray> bytes = ReadWholeFile(path);
    if (!bytes) {
        Fail(QStringLiteral("Die Datei\r%1\rkann nicht geöffnet werden!").arg(shown));
        return std::nullopt;
    }
    const QString damaged =
        QStringLiteral("Die Datei\r%1\rist beschädigt oder keine Abiturdaten-Datei!").arg(shown);
    if (bytes->size() < kHeaderSize) {
        Fail(damaged);
        return std::nullopt;
    }
    const Word version = wordAt(*bytes, 0);
    const Word count = wordAt(*bytes, 2);
    if (version != kVersion) {
        Fail(QStringLiteral("Die Datei\r%1\rhat das Format %2; velmora-tool liest hier nur Format 3.")
                 .arg(shown)
                 .arg(version));
        return std::nullopt;
    }
    const auto recordSize = static_cast<qsizetype>(kStudentRecordSize);
    if (count == 0 || bytes->size() < kHeaderSize + count * recordSize) {
        Fail(damaged);
        return std::nullopt;
    }
    std::vector<StudentRecord> records(count);
    for (Word i = 0; i < count; ++i) {
        const qsizetype offset = kHeaderSize + static_cast<qsizetype>(count - 1 - i) * recordSize;
        std::memcpy(&records[i], bytes->constData() + offset, kStudentRecordSize);
    }
    return records;
}

QByteArray bytesOf(const std::vector<StudentRecord>& records)
{
    QByteArray bytes;
    Word active = 0;
    for (const StudentRecord& record : records)
        active += record.aktiv != kDeleted ? 1 : 0;
    appendWord(bytes, kVersion);
    appendWord(bytes, static_cast<Word>(records.size()));
    appendWord(bytes, active);
    bytes.append(14, '\0');
    for (auto record = records.rbegin(); record != records.rend(); ++record)
        bytes.append(reinterpret_cast<const char*>(&*record), kStudentRecordSize);
    return bytes;
}

} // namespace interim_ork

int writeFailed(const QString& path, const QString& reason)
{
    return Fail(QStringLiteral("Die Datei\r%1\rkann nicht geschrieben werden!\r%2")
                    .arg(QDir::toNativeSeparators(path), reason));
}

} // namespace

int XmlExportCommand(const ToolArgs& args)
{
    if (args.positional.size() != 2)
        return Fail(QStringLiteral("Aufruf: velmora-tool xml [--short] DATEI.ORK AUSGABE.XML"));
    const auto records = interim_ork::read(args.positional[0]);
    if (!records)
        return 1;
    const XmlLayout layout = args.hasFlag(QStringLiteral("short")) ? XmlLayout::Short : XmlLayout::Full;
    QString reason;
    if (!XmlGesamtExport(*records, layout, args.positional[1], &reason))
        return writeFailed(args.positional[1], reason);
    return 0;
}

int TemplateImportCommand(const ToolArgs& args)
{
    if (args.positional.size() != 2)
        return Fail(QStringLiteral("Aufruf: velmora-tool template DATEI.XML AUSGABE.ORK"));
    const QString& input = args.positional[0];
    if (!FileExists(input))
        return Fail(QStringLiteral("Die Datei\r%1\rgibt es nicht!").arg(QDir::toNativeSeparators(input)));

    Session session;
    session.programFolder = args.home;
    ConsoleUi ui(false);
    LoadSupportFiles(session, ui);

    const RecordDefaults defaults = session.recordDefaults();
    StudentRecord record;
    MakeBlankRecord(record, kTemplateKey, defaults);
    const XmlImportResult result = XmlSchuelerImport(input, record, defaults);
    ShowImportMessages(ui, result.messages);
    if (!result.accepted)
        return 1;

    QString reason;
    if (!WriteFileAtomically(args.positional[1], interim_ork::bytesOf({record}), &reason))
        return writeFailed(args.positional[1], reason);
    return 0;
}

} // namespace velmora::tool
