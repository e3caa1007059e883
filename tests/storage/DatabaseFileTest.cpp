/*
 * Checks reading and writing the student database file: a 20-byte header followed by 6784-byte
 * records, written last record first and read back in the given order. Reads go in chunks with
 * progress reports, convert older format versions, take a file stamp in the same pass, and refuse
 * damaged files with a status and a reason. ReadDatabaseFile returns all records,
 * VisitDatabaseFile hands them to a callback one at a time after the same checks, and
 * WriteDatabaseFile replaces the file.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstring>

#include "data/Conversions.h"
#include "data/OlderRecordFormats.h"
#include "storage/DatabaseFile.h"
#include "storage/FileStamp.h"
#include "support/DatabaseImages.h"
#include "support/QtPrinters.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

// A defaulted text as a conversion leaves it: the value and zero bytes after it.
template <std::size_t N> void cleanText(Text<N>& text, std::string_view value)
{
    // Zeroing the whole text first removes what an earlier, longer value left past the new length,
    // which set alone would keep.
    std::memset(&text, 0, sizeof text);
    text.set(value);
}

// Shorter texts stored over the blank placeholders leave bytes behind their length; converted
// texts carry none, so the fixtures store their texts clean.
void cleanPresetNames(StudentRecord& record)
{
    // Each of rows 1 to 3 is stored again with its own value, which keeps the name and zeros what
    // lay behind it.
    for (int row = 1; row <= 3; ++row)
        cleanText(record.row(row).Fachname, record.row(row).Fachname.get());
}

// A record with data in every part that an older version carries or lacks.
StudentRecord RichRecord(const Session& session)
{
    // The fields set here include both the leaving data, which a conversion resets, and the
    // foreign-language, completed-subject and reserve fields. A version-2 read keeps the latter,
    // while a version-1 read loses some of them.
    StudentRecord record = SampleRecord(session, 17, "Özdemir", "Jürgen");
    cleanPresetNames(record);
    record.Reserve2[5] = 0x5a;
    cleanText(record.row(4).Fachname, "Englisch");
    cleanText(record.row(4).Kursname, "E-LK1");
    cleanText(record.row(4).Semesterdaten[0].Bewertung, "13");
    record.row(4).Semesterdaten[0].Anrechnung = 1;
    cleanText(record.row(17).Bewertung_mdl, "09");
    TextToArray("Bemerkung", record.Bemerkungen, 1000);
    cleanText(record.Fremdsprachen[0].Fremdsprache, "Latein");
    cleanText(record.Fremdsprachen[0].vonJahrgang, "05");
    record.Fremdsprachen[0].spaetbeginnend = 1;
    cleanText(record.Fremdsprachen[0].Abschlussnote, "2");
    cleanText(record.Fremdsprachen[0].Abschlussart, "Latinum");
    cleanText(record.abgeschlosseneFaecher[1].Fachname, "Biologie");
    cleanText(record.abgeschlosseneFaecher[1].Abschlussnote, "3");
    cleanText(record.AbgangJahrgang, "12");
    cleanText(record.AbgangHalbjahr, "2.");
    cleanText(record.GymnOberstufeVon, "01.08.09");
    cleanText(record.GymnOberstufeBis, "31.07.11");
    record.Zeugnisart = 2;
    record.Ueberlassungsart = 1;
    cleanText(record.Reserve3, "alte Reserve");
    TextToArray("Notiz mit Umlaut \xe4", record.interneNotizen, 2000);
    record.Reserve4 = 0x1234;
    record.Reserve5[0] = 2.5;
    record.Reserve5[1] = -1.0;
    return record;
}

// The values that a conversion from version 1 or 2 gives the leaving fields. Tests build each
// expected record by applying them to its source.
void setAbgangDefaults(StudentRecord& record)
{
    cleanText(record.AbgangJahrgang, "--");
    cleanText(record.AbgangHalbjahr, "--");
    cleanText(record.GymnOberstufeVon, "");
    cleanText(record.GymnOberstufeBis, "");
    record.Zeugnisart = 0;
    record.Ueberlassungsart = 0;
}

// The bytes are taken by value, so the buffer reads a copy that lives until ReadDatabase returns,
// without touching a file.
DatabaseReadResult readBytes(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return ReadDatabase(buffer);
}

// Each test gets its own temporary directory. The session's path ends in a slash, and path() names
// files inside that directory.
class DatabaseFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    Session session = MakeSession(dir.path() + QLatin1Char('/'));
    QString path(const QString& name) const { return dir.filePath(name); }
};

}  // namespace

TEST_F(DatabaseFileTest, WritesRecordsLastFirstAndReadsThemBackByteForByte)
{
    const std::vector<StudentRecord> records = {
        ScrambledRecord(11, 1, kActive), ScrambledRecord(12, 2, kInactive), ScrambledRecord(13, 3, kDeleted)};
    ASSERT_TRUE(WriteDatabaseFile(path("a.ORK"), records, 2));

    // Header 3 / 3 / 2 and zero reserved words, then C, B, A.
    EXPECT_EQ(ReadBytes(path("a.ORK")), DatabaseImage(3, 3, 2, Version3Body(records)));
    // The bytes right after the 20-byte header are those of the last record given.
    EXPECT_EQ(ReadBytes(path("a.ORK")).mid(20, 6784), RecordBytes(records[2]));

    const DatabaseReadResult read = ReadDatabaseFile(path("a.ORK"));
    ASSERT_TRUE(read.ok()) << read.errorText.toStdString();
    EXPECT_EQ(read.formatVersion, 3);
    EXPECT_EQ(read.activeCount, 2);
    ASSERT_EQ(read.records.size(), 3u);
    for (std::size_t i = 0; i < records.size(); ++i)
        EXPECT_EQ(FirstDifference(read.records[i], records[i]), -1) << "record " << i;
}

// The records are read in chunks of 64; the order must survive every chunk boundary.
TEST_F(DatabaseFileTest, LargeDatabasesKeepTheirOrderAcrossChunks)
{
    // 63, 64 and 65 lie around the 64-record chunk. 200 spans several chunks and ends in a partial
    // one.
    for (const Word count : {Word{63}, Word{64}, Word{65}, Word{200}}) {
        std::vector<StudentRecord> records;
        for (Word i = 1; i <= count; ++i)
            records.push_back(ScrambledRecord(i, i, kActive));
        ASSERT_TRUE(WriteDatabaseFile(path("viele.ORK"), records, count));
        const DatabaseReadResult read = ReadDatabaseFile(path("viele.ORK"));
        ASSERT_TRUE(read.ok()) << read.errorText.toStdString();
        ASSERT_EQ(read.records.size(), records.size());
        for (std::size_t i = 0; i < records.size(); ++i)
            ASSERT_EQ(FirstDifference(read.records[i], records[i]), -1) << count << " records, record " << i;
    }
}

// The progress of a long read or write: the records done after each chunk, up to all of them.
TEST_F(DatabaseFileTest, ReadingAndWritingReportTheRecordsDone)
{
    std::vector<StudentRecord> records;
    for (Word i = 1; i <= 100; ++i)
        records.push_back(ScrambledRecord(i, i, kActive));
    std::vector<std::size_t> steps;
    // Progress receives the records done and the total; the total must stay 100 on every call.
    const RecordProgress progress = [&steps](std::size_t done, std::size_t total) {
        EXPECT_EQ(total, 100u);
        steps.push_back(done);
    };
    // Writing reports every 16 records and reading every 64, and both end with a report at the
    // full 100.
    const std::vector<std::size_t> written = {16, 32, 48, 64, 80, 96, 100};

    ASSERT_TRUE(WriteDatabaseFile(path("a.ORK"), records, 100, nullptr, progress));
    EXPECT_EQ(steps, written);
    // Reporting progress leaves the bytes identical to EncodeDatabase's.
    EXPECT_EQ(ReadBytes(path("a.ORK")), EncodeDatabase(records, 100));
    steps.clear();
    ASSERT_TRUE(ReadDatabaseFile(path("a.ORK"), progress).ok());
    EXPECT_EQ(steps, (std::vector<std::size_t>{64, 100}));
}

// The stamp taken while the records stream to the file is the stamp of the file on disk, and
// a write that fails leaves the stamp it was given alone.
TEST_F(DatabaseFileTest, WritingStampsTheBytesWritten)
{
    std::vector<StudentRecord> records;
    // Every seventh record is deleted (7, 14, 21, 28 and 35), which leaves 35 records for the
    // header count.
    for (Word i = 1; i <= 40; ++i)
        records.push_back(ScrambledRecord(i, i, i % 7 == 0 ? kDeleted : kActive));
    FileStamp written;
    ASSERT_TRUE(WriteDatabaseFile(path("a.ORK"), records, 35, nullptr, {}, &written));
    const std::optional<FileStamp> onDisk = FileStamp::Take(path("a.ORK"));
    ASSERT_TRUE(onDisk.has_value());
    EXPECT_EQ(written.size, EncodeDatabase(records, 35).size());
    EXPECT_TRUE(written.sameContentAs(*onDisk));

    // The second file has the same size but one different field, so sameContentAs must tell it
    // apart by more than its size.
    records.front().interneNummer = 999;
    ASSERT_TRUE(WriteDatabaseFile(path("b.ORK"), records, 35, nullptr, {}, &written));
    EXPECT_FALSE(written.sameContentAs(*onDisk));

    const FileStamp before = written;
    QString reason;
    // The directory "fehlt" does not exist, so the write fails with a reason and leaves the stamp
    // unchanged.
    EXPECT_FALSE(WriteDatabaseFile(path("fehlt/c.ORK"), records, 35, &reason, {}, &written));
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_TRUE(written.sameContentAs(before));
}

TEST_F(DatabaseFileTest, IgnoresReservedHeaderWordsAndTrailingBytes)
{
    const StudentRecord record = ScrambledRecord(21, 5);
    const DatabaseReadResult read =
        readBytes(DatabaseImage(3, 1, 1, RecordBytes(record), 0xbeef) + QByteArray("trailing bytes"));
    ASSERT_TRUE(read.ok());
    ASSERT_EQ(read.records.size(), 1u);
    EXPECT_EQ(FirstDifference(read.records[0], record), -1);
    // Encoding the read records again drops both the reserved word and the trailing bytes.
    EXPECT_EQ(EncodeDatabase(read.records, read.activeCount), DatabaseImage(3, 1, 1, RecordBytes(record)));
}

// Version 7 is unknown, yet the reader uses the current record layout and still reports 7 as
// formatVersion.
TEST_F(DatabaseFileTest, UnknownVersionsAreReadWithCurrentRecordSize)
{
    const StudentRecord record = ScrambledRecord(31, 9);
    const DatabaseReadResult read = readBytes(DatabaseImage(7, 1, 1, RecordBytes(record)));
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.formatVersion, 7);
    EXPECT_EQ(FirstDifference(read.records[0], record), -1);
}

TEST_F(DatabaseFileTest, ConvertsVersion2Records)
{
    const StudentRecord first = RichRecord(session);
    StudentRecord second = SampleRecord(session, 18, "Adams", "Eva", kDeleted);
    cleanPresetNames(second);
    cleanText(second.Reserve3, "x");
    // The image holds the deleted record first. The read reverses the file order, so records[0] is
    // the active first record and records[1] the deleted one.
    const DatabaseReadResult read =
        readBytes(DatabaseImage(2, 2, 1, Version2Bytes(second) + Version2Bytes(first)));
    ASSERT_TRUE(read.ok()) << read.errorText.toStdString();
    EXPECT_EQ(read.formatVersion, 2);
    EXPECT_EQ(read.activeCount, 1);

    for (auto [got, source] : {std::pair{read.records[0], first}, std::pair{read.records[1], second}}) {
        StudentRecord expected = source;
        setAbgangDefaults(expected);
        EXPECT_EQ(FirstDifference(got, expected), -1);
    }
    // What a version-2 record has keeps its value; the leaving fields are new.
    EXPECT_EQ(read.records[0].abgeschlosseneFaecher[1].Fachname.get(), "Biologie");
    EXPECT_EQ(read.records[0].Fremdsprachen[0].Abschlussnote.get(), "2");
    EXPECT_EQ(read.records[0].Reserve3.get(), "alte Reserve");
    EXPECT_EQ(read.records[0].Reserve4, 0x1234);
    EXPECT_EQ(read.records[0].Reserve5[0], 2.5);
    EXPECT_EQ(read.records[0].AbgangJahrgang.get(), "--");
    EXPECT_EQ(read.records[0].Zeugnisart, 0);
}

TEST_F(DatabaseFileTest, ConvertsVersion1Records)
{
    const StudentRecord source = RichRecord(session);
    const DatabaseReadResult read = readBytes(DatabaseImage(1, 1, 1, Version1Bytes(source)));
    ASSERT_TRUE(read.ok()) << read.errorText.toStdString();
    ASSERT_EQ(read.records.size(), 1u);

    // Version 1 lacks the final grades of the foreign languages and all completed-subject rows.
    // The expected record gives these the placeholder values a conversion writes, zeroed first so
    // no bytes remain behind them.
    StudentRecord expected = source;
    setAbgangDefaults(expected);
    for (ForeignLanguageRow& row : expected.Fremdsprachen)
        cleanText(row.Abschlussnote, "-");
    for (CompletedSubjectRow& row : expected.abgeschlosseneFaecher) {
        std::memset(&row, 0, sizeof row);
        row.Fachname.set(kEmptyRow);
        row.vonJahrgang.set(kNoPoints);
        row.bisJahrgang.set(kNoPoints);
        row.Abschlussnote.set("-");
        row.Abschlussart.set(kEmptyRow);
    }
    EXPECT_EQ(FirstDifference(read.records[0], expected), -1);
    EXPECT_EQ(read.records[0].Fremdsprachen[0].Abschlussart.get(), "Latinum");
    EXPECT_EQ(read.records[0].Fremdsprachen[0].spaetbeginnend, 1);
    EXPECT_EQ(read.records[0].abgeschlosseneFaecher[1].Fachname.get(), std::string(kEmptyRow));
    EXPECT_EQ(ArrayToText(read.records[0].interneNotizen, 2000), "Notiz mit Umlaut \xe4");

    // Saved again, the data are version 3.
    EXPECT_EQ(EncodeDatabase(read.records, read.activeCount).left(2), QByteArray("\x03\x00", 2));
}

// A length of 200 over Name's chars comes back as 30 'N's, and 99 on the foreign language comes
// back as 40. The "Rest" written behind Vorname's three letters comes back as zeros in both older
// versions.
TEST_F(DatabaseFileTest, OlderVersionsCutTextsToTheirDeclaredLength)
{
    StudentRecord source = SampleRecord(session, 3, "Name", "Eva");
    source.Name.length = 200;  // a length byte that lies
    std::memset(source.Name.chars, 'N', sizeof source.Name.chars);
    std::memcpy(source.Vorname.chars + 3, "Rest", 4);  // bytes after the length
    source.Fremdsprachen[2].Fremdsprache.length = 99;

    for (Word version : {Word{1}, Word{2}}) {
        const QByteArray body = version == 1 ? Version1Bytes(source) : Version2Bytes(source);
        const DatabaseReadResult read = readBytes(DatabaseImage(version, 1, 1, body));
        ASSERT_TRUE(read.ok());
        const StudentRecord& got = read.records[0];
        EXPECT_EQ(got.Name.length, 30) << "version " << version;
        EXPECT_EQ(got.Name.get(), std::string(30, 'N'));
        EXPECT_EQ(got.Vorname.get(), "Eva");
        EXPECT_EQ(std::string(got.Vorname.chars + 3, 4), std::string(4, '\0'));
        EXPECT_EQ(got.Fremdsprachen[2].Fremdsprache.length, 40);
    }
}

TEST_F(DatabaseFileTest, DamagedFilesAreRefusedWithAReason)
{
    // Each damaged image has its own expected status. None may yield records, and each must give a
    // reason.
    for (const DamagedImage& damaged : DamagedImages()) {
        SCOPED_TRACE(damaged.label);
        ASSERT_TRUE(WriteBytes(path("damaged.ORK"), damaged.bytes));
        const DatabaseReadResult read = ReadDatabaseFile(path("damaged.ORK"));
        EXPECT_EQ(read.status, damaged.status);
        EXPECT_FALSE(read.errorText.isEmpty());
        EXPECT_TRUE(read.records.empty());
    }
    const DatabaseReadResult missing = ReadDatabaseFile(path("missing.ORK"));
    EXPECT_EQ(missing.status, DatabaseReadStatus::CannotOpen);
    EXPECT_FALSE(missing.errorText.isEmpty());
}

// Visiting a file hands over exactly the records a whole read gives, in the same order, across
// chunk boundaries and in every version, and refuses a damaged file before the first visit.
TEST_F(DatabaseFileTest, VisitingGivesTheRecordsOfAWholeRead)
{
    // 130 records span three chunks, with every fifth record deleted.
    std::vector<StudentRecord> records;
    for (Word i = 1; i <= 130; ++i)
        records.push_back(ScrambledRecord(i, i, i % 5 == 0 ? kDeleted : kActive));
    const std::vector<StudentRecord> firstFew(records.begin(), records.begin() + 3);
    struct Case {
        const char* label;
        QByteArray bytes;
    };
    // The cases cover one record, exactly one chunk with a header count of 52, a header count of 7
    // that does not match the records, and both older versions.
    const std::vector<Case> cases = {
        {"one record", DatabaseImage(3, 1, 1, Version3Body({records.front()}))},
        {"64 records", EncodeDatabase({records.begin(), records.begin() + 64}, 52)},
        {"130 records, header count wrong", EncodeDatabase(records, 7)},
        {"version 2", DatabaseImage(2, 2, 2, Version2Bytes(records[1]) + Version2Bytes(records[0]))},
        {"version 1", DatabaseImage(1, 2, 2, Version1Bytes(records[1]) + Version1Bytes(records[0]))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ASSERT_TRUE(WriteBytes(path("a.ORK"), c.bytes));
        const DatabaseReadResult whole = ReadDatabaseFile(path("a.ORK"));
        ASSERT_TRUE(whole.ok());
        std::vector<StudentRecord> visited;
        const DatabaseReadResult read =
            VisitDatabaseFile(path("a.ORK"), [&](std::size_t index, StudentRecord& r) {
                // The index must run 0, 1, 2 and so on, equal to the number of records already
                // handed over.
                EXPECT_EQ(index, visited.size());
                visited.push_back(r);
                r.aktiv = kDeleted;  // a scratch copy: the count below is of the file
            });
        ASSERT_TRUE(read.ok()) << read.errorText.toStdString();
        EXPECT_EQ(read.formatVersion, whole.formatVersion);
        EXPECT_EQ(read.headerActiveCount, whole.headerActiveCount);
        EXPECT_EQ(read.activeCount, whole.activeCount);
        // A visit keeps no records in its result; the callback alone receives them.
        EXPECT_TRUE(read.records.empty());
        ASSERT_EQ(visited.size(), whole.records.size());
        for (std::size_t i = 0; i < visited.size(); ++i)
            ASSERT_EQ(FirstDifference(visited[i], whole.records[i]), -1) << "record " << i;
    }

    for (const DamagedImage& damaged : DamagedImages()) {
        SCOPED_TRACE(damaged.label);
        ASSERT_TRUE(WriteBytes(path("damaged.ORK"), damaged.bytes));
        bool visitedAny = false;
        const DatabaseReadResult read =
            VisitDatabaseFile(path("damaged.ORK"), [&](std::size_t, StudentRecord&) { visitedAny = true; });
        EXPECT_EQ(read.status, damaged.status);
        // A damaged file gives the same status and reason as a whole read, and the callback is
        // never called.
        EXPECT_EQ(read.errorText, ReadDatabaseFile(path("damaged.ORK")).errorText);
        EXPECT_FALSE(visitedAny);
    }
    EXPECT_EQ(VisitDatabaseFile(path("missing.ORK"), [](std::size_t, StudentRecord&) {}).status,
              DatabaseReadStatus::CannotOpen);
}

TEST_F(DatabaseFileTest, TruncationIsExplainedWithTheCounts)
{
    const QByteArray one = RecordBytes(ScrambledRecord(41, 1));
    // The header names 3 records but only two follow, so the read reports Truncated and both
    // counts.
    const DatabaseReadResult read = readBytes(DatabaseImage(3, 3, 3, one + one));
    EXPECT_EQ(read.status, DatabaseReadStatus::Truncated);
    EXPECT_EQ(
        read.errorText,
        QStringLiteral("Die Datei ist unvollständig: der Dateikopf nennt 3 Datensätze, die Datei enthält "
                       "aber nur 2."));
}

TEST_F(DatabaseFileTest, ActiveCountIsCountedFromTheRecordsInFileOrder)
{
    // A deleted record among usable ones (sorting with deleted records shown leaves this).
    const std::vector<StudentRecord> records = {
        ScrambledRecord(51, 1, kActive), ScrambledRecord(52, 2, kDeleted), ScrambledRecord(53, 3, kInactive)};
    const DatabaseReadResult read = readBytes(DatabaseImage(3, 3, 1, Version3Body(records)));
    ASSERT_TRUE(read.ok());
    // headerActiveCount reports the header's own 1, while activeCount is taken from the records
    // and gives 2. The records keep their order.
    EXPECT_EQ(read.headerActiveCount, 1);
    EXPECT_EQ(read.activeCount, 2);
    for (std::size_t i = 0; i < records.size(); ++i)
        EXPECT_EQ(read.records[i].interneNummer, records[i].interneNummer);
}

TEST_F(DatabaseFileTest, WritingReplacesTheWholeFile)
{
    const std::vector<StudentRecord> three = {ScrambledRecord(61, 1), ScrambledRecord(62, 2),
                                              ScrambledRecord(63, 3)};
    ASSERT_TRUE(WriteDatabaseFile(path("a.ORK"), three, 3));
    ASSERT_TRUE(WriteDatabaseFile(path("a.ORK"), {three[1]}, 1));
    // After the second write the file holds exactly the header and one record, so nothing of the
    // three-record file remains.
    EXPECT_EQ(QFileInfo(path("a.ORK")).size(), 20 + 6784);
    EXPECT_EQ(ReadBytes(path("a.ORK")), DatabaseImage(3, 1, 1, RecordBytes(three[1])));
}

TEST_F(DatabaseFileTest, WriteFailuresReachTheCaller)
{
    ASSERT_TRUE(WriteBytes(path("plain-file"), "x"));
    QString reason;
    // The parent "directory" is a plain file, so opening fails and the reason is passed back.
    EXPECT_FALSE(WriteDatabaseFile(path("plain-file/a.ORK"), {ScrambledRecord(71, 1)}, 1, &reason));
    EXPECT_FALSE(reason.isEmpty());

    // An empty list encodes to no bytes. Writing it returns false and creates no file.
    EXPECT_TRUE(EncodeDatabase({}, 0).isEmpty());
    EXPECT_FALSE(WriteDatabaseFile(path("empty.ORK"), {}, 0));
    EXPECT_FALSE(QFileInfo::exists(path("empty.ORK")));
}

// Reading stamps the file in the same pass, whatever its version and whatever follows its last
// record; whether its bytes are those the records write is told with it.
TEST_F(DatabaseFileTest, ReadingStampsTheFileAndTellsWhetherItIsInWrittenForm)
{
    const std::vector<StudentRecord> records = {ScrambledRecord(1, 1), ScrambledRecord(2, 2, kDeleted),
                                                ScrambledRecord(3, 3)};
    const QByteArray body = Version3Body(records);
    const QByteArray old = Version1Bytes(SampleRecord(session, 4, "Dorn", "Dana"));
    const struct {
        const char* name;
        QByteArray file;
        bool inWrittenForm;
    } cases[] = {
        {"as written", EncodeDatabase(records, 2), true},
        {"a wrong count in the header", DatabaseImage(3, 3, 3, body), false},
        {"a reserved Word set", DatabaseImage(3, 3, 2, body, 0xbeef), false},
        {"bytes after the last record", EncodeDatabase(records, 2) + QByteArray(70000, 'x'), false},
        {"an older version", DatabaseImage(1, 1, 1, old), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile file(path("a.ORK"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(c.file), c.file.size());
        file.close();
        std::optional<FileStamp> stamp;
        // No progress callback; the stamp is taken during the read and must match a separate
        // FileStamp::Take, including the modification time.
        const DatabaseReadResult read = ReadDatabaseFile(path("a.ORK"), {}, &stamp);
        ASSERT_TRUE(read.ok());
        EXPECT_EQ(read.inWrittenForm, c.inWrittenForm);
        const std::optional<FileStamp> taken = FileStamp::Take(path("a.ORK"));
        ASSERT_TRUE(stamp.has_value() && taken.has_value());
        EXPECT_TRUE(stamp->sameContentAs(*taken));
        EXPECT_EQ(stamp->modified, taken->modified);
    }
}
