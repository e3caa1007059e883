// PLACEHOLDER: see PlaceholderDatabaseReader.h.

#include "app/tool/PlaceholderDatabaseReader.h"

#include <QFile>
#include <cstring>

namespace velmora::tool {

namespace {

// Only the first two words of these header bytes are used; the rest of the header is read and
// skipped.
constexpr qint64 kHeaderSize = 20;

// Builds a little-endian 16-bit value. For example, the bytes 0x03 0x00 at `offset` give 3. The
// caller must make sure that offset + 1 is inside `bytes`.
Word wordAt(const QByteArray& bytes, qsizetype offset)
{
    return static_cast<Word>(static_cast<std::uint8_t>(bytes[offset]) |
                             static_cast<std::uint8_t>(bytes[offset + 1]) << 8);
}

} // namespace

// Each failure leaves `records` untouched and sets one German message in `error`. The header is
// checked before the body is read, so a short or wrong-version file never reads its records.
bool ReadDatabaseRecordsPlaceholder(const QString& path, std::vector<StudentRecord>& records, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("Die Datei \"%1\" kann nicht geöffnet werden.").arg(path);
        return false;
    }
    const QByteArray header = file.read(kHeaderSize);
    if (header.size() != kHeaderSize) {
        error = QStringLiteral("Die Datei \"%1\" ist zu kurz für eine Abiturdaten-Datei.").arg(path);
        return false;
    }
    const Word version = wordAt(header, 0);
    const Word count = wordAt(header, 2);
    if (version != 3) {
        error = QStringLiteral("Die Datei \"%1\" hat die Formatversion %2; gelesen wird hier nur Version 3.")
                    .arg(path)
                    .arg(version);
        return false;
    }
    if (count == 0) {
        error = QStringLiteral("Die Datei \"%1\" enthält keine Datensätze.").arg(path);
        return false;
    }
    // The size is computed in qint64 so that the largest count times the record size cannot
    // overflow.
    const qint64 size = static_cast<qint64>(count) * static_cast<qint64>(kStudentRecordSize);
    const QByteArray body = file.read(size);
    // Fewer bytes than count records means a truncated file; any bytes after the expected body are
    // not read.
    if (body.size() != size) {
        error =
            QStringLiteral("Die Datei \"%1\" ist beschädigt: sie enthält weniger Datensätze als angegeben.")
                .arg(path);
        return false;
    }
    // The file holds the records in reverse database order.
    std::vector<StudentRecord> read(count);
    // Record i of the file goes to slot count-1-i. With count 3, the file's first record ends up
    // at index 2 and its last at index 0.
    for (Word i = 0; i < count; ++i)
        std::memcpy(&read[count - 1 - i], body.constData() + static_cast<qsizetype>(i) * kStudentRecordSize,
                    kStudentRecordSize);
    records = std::move(read);
    return true;
}

} // namespace velmora::tool
