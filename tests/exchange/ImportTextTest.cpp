/*
 * Checks the import of plain-text lists. ImportTextLines and DecodeImportText turn raw bytes into
 * lines under an encoding they detect from the bytes. ReadImportText adds reading from disk and
 * reports a status for each outcome. ImportRecords builds one student record per line, each
 * starting as a copy of a given new record.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "exchange/ImportText.h"
#include "support/TemporaryFolder.h"
#include "support/XmlRecords.h"

using namespace velmora;
using namespace velmora::testing;

using Lines = std::vector<std::string>;

TEST(ImportTextTest, ImportTextLinesInWindows1252)
{
    // The UTF-8 byte-order mark; put in front of a case, it makes the decoder read the bytes as
    // UTF-8 instead of Windows-1252.
    const QByteArray bom8("\xEF\xBB\xBF");
    // Each case pairs input bytes with the lines expected. CR LF, a lone LF and a lone CR each end
    // a line. A line end at the very end adds no empty line, and empty input gives no lines at
    // all. In the UTF-8 case, the last character has no single-byte form, so the expected line
    // holds '?' in its place.
    const struct {
        const char* what;
        QByteArray bytes;
        Lines lines;
    } cases[] = {
        {"CR LF, empty lines count", "a;b\r\n\r\nc\r\n", {"a;b", "", "c"}},
        {"LF and CR", "a\nb\rc", {"a", "b", "c"}},
        {"no lines", "", {}},
        {"Windows-1252 as it stands", "M\xFCller;\x80", {W("Müller;€")}},
        {"UTF-8 with a byte-order mark", bom8 + "Müller;€;\xE2\x9C\x93\r\n", {W("Müller;€;?")}},
        {"UTF-16 with a byte-order mark", QByteArray("\xFF\xFEM\0\xFC\0\r\0\n\0x\0", 12), {W("Mü"), "x"}},
    };
    // SCOPED_TRACE tags any failure with the case name, so one broken case does not hide the
    // others.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ImportTextLines(c.bytes), c.lines);
    }
    // A zero byte anywhere makes the whole input count as no text, so the result is empty rather
    // than partial lines. The length is passed explicitly so the literal is not cut short at that
    // zero byte.
    EXPECT_EQ(ImportTextLines(QByteArray("a\0b", 3)), std::nullopt);  // no text
    EXPECT_EQ(ImportTextLines(bom8 + "M\xFCller"), std::nullopt);     // not the UTF-8 it claims
}

// What today's school administration programs export: UTF-8 without a byte-order mark. It is read
// as UTF-8 and says so; characters a record cannot hold become their Latin letters.
TEST(ImportTextTest, UnmarkedUtf8IsRecognisedAndTransliterated)
{
    // readAsUtf8 tells whether unmarked bytes were taken as UTF-8. replaced holds, as UTF-8 text,
    // every character that had to be swapped for a Latin letter, and is empty when none was.
    const struct {
        const char* what;
        QByteArray bytes;
        Lines lines;
        bool readAsUtf8;
        const char* replaced;
    } cases[] = {
        {"UTF-8", "M\xC3\xBCller;J\xC3\xB6rg\r\n", {W("Müller;Jörg")}, true, ""},
        {"UTF-8 beyond Windows-1252",
         "\xC5\x81ukasz;\xC5\x9E"
         "ahin",
         {"Lukasz;Sahin"},
         true,
         "ŁŞ"},
        {"ASCII", "Mueller;Joerg", {"Mueller;Joerg"}, false, ""},
        {"Windows-1252", "M\xFCller;J\xF6rg", {W("Müller;Jörg")}, false, ""},
        {"Windows-1252 that only starts like UTF-8", "M\xC3", {W("MÃ")}, false, ""},
    };
    // Only a complete, well-formed multi-byte sequence makes the reader choose UTF-8. Pure ASCII
    // and a sequence cut off at the end both fall back to Windows-1252, where every byte is one
    // character: "M\xC3" becomes "MÃ".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<ImportTextLinesRead> read = DecodeImportText(c.bytes);
        // ASSERT rather than EXPECT, because the following lines dereference read.
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->lines, c.lines);
        EXPECT_EQ(read->readAsUtf8, c.readAsUtf8);
        EXPECT_EQ(read->replaced, QString::fromUtf8(c.replaced));
    }
}

TEST(ImportTextTest, ReadImportTextRefusesWhatIsNoReadableList)
{
    TemporaryFolder folder;
    // Both lines end in CR LF, yet no empty third line is read.
    folder.write(QStringLiteral("Liste.TXT"), "Adams;Anna\r\nBauer;Ben\r\n");
    ImportTextRead read = ReadImportText(folder.file(QStringLiteral("Liste.TXT")));
    EXPECT_EQ(read.status, ImportTextStatus::Loaded);
    EXPECT_EQ(read.lines, (Lines{"Adams;Anna", "Bauer;Ben"}));

    // A missing file and a folder at the file's path both give Unreadable. NotText is given only
    // for content that could actually be read.
    EXPECT_EQ(ReadImportText(folder.file(QStringLiteral("fehlt.TXT"))).status, ImportTextStatus::Unreadable);
    folder.blockWithFolder(QStringLiteral("Ordner.TXT"));
    EXPECT_EQ(ReadImportText(folder.file(QStringLiteral("Ordner.TXT"))).status, ImportTextStatus::Unreadable);
    // Zero bytes in the content make it NotText, not Unreadable.
    folder.write(QStringLiteral("Binaer.TXT"), QByteArray("\x03\x00\x01\x00", 4));
    EXPECT_EQ(ReadImportText(folder.file(QStringLiteral("Binaer.TXT"))).status, ImportTextStatus::NotText);

    // One byte over kImportFileMaxSize gives TooLarge even though the content is all zeros, which
    // would otherwise be NotText. So the size is judged before the content.
    QFile large(folder.file(QStringLiteral("Riesig.TXT")));
    ASSERT_TRUE(large.open(QIODevice::WriteOnly));
    ASSERT_TRUE(large.resize(kImportFileMaxSize + 1));  // sparse: costs no disk space
    large.close();
    EXPECT_EQ(ReadImportText(large.fileName()).status, ImportTextStatus::TooLarge);
}

TEST(ImportTextTest, ImportRecordsOneRecordPerLineFromTheNewRecord)
{
    // Tutor set here must reappear in every imported record, which shows that each record starts
    // from newRecord.
    StudentRecord newRecord = BlankTemplate(BuiltInDefaults().get());
    newRecord.interneNummer = 0;
    newRecord.Tutor.set("Lange");
    const std::vector<StudentRecord> records =
        ImportRecords({"Adams;Anna", "", "Bauer"}, DefaultImportConfig(), newRecord);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].Vorname.get(), "Anna");
    EXPECT_EQ(records[1].Name.get(), " ???");
    EXPECT_EQ(records[2].Name.get(), "Bauer");
    for (const StudentRecord& record : records)
        EXPECT_EQ(record.Tutor.get(), "Lange");
}
