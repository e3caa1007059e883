/*
 * Builds raw database file images for the storage tests. Records are taken as their in-memory
 * bytes, which Version3Body writes out unchanged as the version-3 record layout, while
 * Version1Bytes and Version2Bytes move the same bytes field by field into the older layouts.
 * DatabaseImage puts a 20-byte header of little-endian words in front of any body, and
 * DamagedImages combines these pieces into files that are each expected to give one read status.
 * WriteBytes, ReadBytes and FirstDifference carry images to and from disk and compare records byte
 * by byte.
 */
#include "support/DatabaseImages.h"

#include <QFile>
#include <cstring>
#include <random>

#include "data/Catalogue.h"
#include "data/Cp1252.h"
#include "data/Defaults.h"
#include "data/NewRecord.h"

namespace velmora::testing {

namespace {

// Low byte first: 0x0102 becomes the bytes 02 and 01 at `at` and `at + 1`, and the caller makes
// sure both positions exist.
void putWord(QByteArray& bytes, qsizetype at, Word value)
{
    bytes[at] = static_cast<char>(value & 0xff);
    bytes[at + 1] = static_cast<char>(value >> 8);
}

// The record's object bytes as they lie in memory, padding included, which is what every image and
// comparison here works on.
const char* bytesOf(const StudentRecord& record)
{
    return reinterpret_cast<const char*>(&record);
}

// Copies `size` bytes of the record starting at `from` into `out` at `to`.
void place(QByteArray& out, qsizetype to, const StudentRecord& record, std::size_t from, std::size_t size)
{
    // Nothing is checked here; each caller sizes `out` so that every copy ends inside it (6736 +
    // 16 = 6752, 6352 + 16 = 6368).
    std::memcpy(out.data() + to, bytesOf(record) + from, size);
}

}  // namespace

Session MakeSession(const QString& programFolder)
{
    Session session;
    session.programFolder = programFolder;
    session.database.dataFolder = programFolder;
    // The settings, definitions and catalogue are filled before any blank record is made, because
    // the records are made from recordDefaults().
    SetDefaultProgramSettings(session.programSettings);
    SetDefaultSchoolSettings(session.schoolSettings);
    SetDefaultAbiturDefinitions(session.definitions);
    SetDefaultCatalogue(session.catalogue);
    MakeBlankRecord(session.templateRecord, kTemplateKey, session.recordDefaults());
    StudentRecord first;
    MakeBlankRecord(first, 1, session.recordDefaults());
    // The database starts with one blank record under key 1, besides the template record.
    session.database.replaceAll({first});
    return session;
}

StudentRecord SampleRecord(const Session& session, Word key, std::string_view name, std::string_view vorname,
                           Word aktiv)
{
    StudentRecord record;
    MakeBlankRecord(record, key, session.recordDefaults());
    record.aktiv = aktiv;
    record.Name.set(cp1252::fromUtf8(name));
    record.Vorname.set(cp1252::fromUtf8(vorname));
    return record;
}

StudentRecord ScrambledRecord(unsigned seed, Word key, Word aktiv)
{
    // The same seed gives the same record on each run, so a failing test can be repeated with the
    // same bytes.
    std::mt19937 generator(seed);
    std::uniform_int_distribution<int> byte(0, 255);
    StudentRecord record;
    auto* out = reinterpret_cast<unsigned char*>(&record);
    for (std::size_t i = 0; i < sizeof record; ++i)
        out[i] = static_cast<unsigned char>(byte(generator));
    // Key and status are written after the noise, so they hold the chosen values whatever the
    // generator produced there.
    record.aktiv = aktiv;
    record.interneNummer = key;
    return record;
}

QByteArray RecordBytes(const StudentRecord& record)
{
    return QByteArray(bytesOf(record), sizeof record);
}

QByteArray Version2Bytes(const StudentRecord& record)
{
    // Version 2 is 6752 bytes: the first 4528 bytes as they are, then Reserve3 at 4528,
    // interneNotizen at 4630 and Reserve5 at 6736; byte 4629 and bytes 6732 to 6735 are not copied
    // and stay zero.
    QByteArray out(6752, '\0');
    place(out, 0, record, 0, 4528);
    place(out, 4528, record, offsetof(StudentRecord, Reserve3), 101);
    place(out, 4630, record, offsetof(StudentRecord, interneNotizen), 2102);
    place(out, 6736, record, offsetof(StudentRecord, Reserve5), 16);
    return out;
}

QByteArray Version1Bytes(const StudentRecord& record)
{
    QByteArray out(6368, '\0');
    // Version 1 shares the first 3788 bytes; the language rows follow 72 bytes apart, then the
    // same three tail fields as in version 2 at 4148, 4250 and 6352.
    place(out, 0, record, 0, 3788);
    for (int k = 0; k < kLanguageRows; ++k) {
        const std::size_t row = offsetof(StudentRecord, Fremdsprachen) + k * sizeof(ForeignLanguageRow);
        const qsizetype at = 3788 + k * 72;
        // Within a row the fields start at 0, 41, 44, 48 and 50, so bytes 47 and 71 of each row
        // stay zero.
        place(out, at + 0, record, row + offsetof(ForeignLanguageRow, Fremdsprache), 41);
        place(out, at + 41, record, row + offsetof(ForeignLanguageRow, vonJahrgang), 3);
        place(out, at + 44, record, row + offsetof(ForeignLanguageRow, bisJahrgang), 3);
        place(out, at + 48, record, row + offsetof(ForeignLanguageRow, spaetbeginnend), 2);
        place(out, at + 50, record, row + offsetof(ForeignLanguageRow, Abschlussart), 21);
    }
    place(out, 4148, record, offsetof(StudentRecord, Reserve3), 101);
    place(out, 4250, record, offsetof(StudentRecord, interneNotizen), 2102);
    place(out, 6352, record, offsetof(StudentRecord, Reserve5), 16);
    return out;
}

QByteArray DatabaseImage(Word version, Word recordCount, Word activeCount, const QByteArray& body,
                         Word reservedFill)
{
    // Three words at 0, 2 and 4, then seven reserved words at 6 to 18, fill the 20 bytes.
    QByteArray header(20, '\0');
    putWord(header, 0, version);
    putWord(header, 2, recordCount);
    putWord(header, 4, activeCount);
    for (int word = 0; word < 7; ++word)
        putWord(header, 6 + 2 * word, reservedFill);
    return header + body;
}

QByteArray Version3Body(const std::vector<StudentRecord>& records)
{
    QByteArray body;
    // Reverse iteration puts records.front() at the end of the body.
    for (auto record = records.rbegin(); record != records.rend(); ++record)
        body += RecordBytes(*record);
    return body;
}

std::vector<DamagedImage> DamagedImages()
{
    // Different seeds keep the three sample records apart from one another.
    const QByteArray one = RecordBytes(ScrambledRecord(1, 1));
    const QByteArray v1 = Version1Bytes(ScrambledRecord(2, 2));
    const QByteArray v2 = Version2Bytes(ScrambledRecord(3, 3));
    using S = DatabaseReadStatus;
    // The status beside each label is what reading that image is expected to report; left(19)
    // leaves the header one byte short of its 20, and 65535 is the largest count a Word can
    // announce.
    return {
        {"empty file", QByteArray(), S::HeaderTooShort},
        {"header cut short", DatabaseImage(3, 1, 1, {}).left(19), S::HeaderTooShort},
        {"zero records", DatabaseImage(3, 0, 0, one), S::NoRecords},
        {"more active than records", DatabaseImage(3, 1, 2, one), S::ActiveCountTooLarge},
        {"header only", DatabaseImage(3, 1, 1, {}), S::Truncated},
        {"last record cut short", DatabaseImage(3, 2, 2, one + one.left(6783)), S::Truncated},
        {"far more records announced", DatabaseImage(3, 65535, 1, one), S::Truncated},
        {"version 1 record cut short", DatabaseImage(1, 2, 2, v1 + v1.left(6000)), S::Truncated},
        {"version 2 record cut short", DatabaseImage(2, 1, 1, v2.left(6751)), S::Truncated},
        {"unknown version with a version 2 record", DatabaseImage(9, 1, 1, v2), S::Truncated},
    };
}

bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // True only when the file opens and every byte is written; a short write counts as a failure.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened gives an empty array, the same as an empty file.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

int FirstDifference(const StudentRecord& a, const StudentRecord& b)
{
    // Every byte is compared, padding included, so two records equal field by field can still
    // differ here.
    for (std::size_t i = 0; i < sizeof(StudentRecord); ++i) {
        if (bytesOf(a)[i] != bytesOf(b)[i])
            return static_cast<int>(i);
    }
    return -1;
}

}  // namespace velmora::testing
