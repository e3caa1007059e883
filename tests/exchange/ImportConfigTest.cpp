/*
 * Checks the import column configuration: 21 entries, each with a field code and a parameter of up
 * to three characters. The configuration comes from a default, from a byte stream of six-byte
 * records, or from a file whose read reports Missing, Loaded, Damaged or Unreadable.
 */
#include <gtest/gtest.h>

#include "exchange/ImportConfig.h"
#include "support/TemporaryFolder.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

// One six-byte record: the code's low byte, then its high byte, a length byte, and all three
// parameter bytes whatever the length says.
QByteArray columnBytes(Word code, unsigned char length, const char parameter[3])
{
    QByteArray bytes;
    bytes.append(static_cast<char>(code & 0xff));
    bytes.append(static_cast<char>(code >> 8));
    bytes.append(static_cast<char>(length));
    bytes.append(parameter, 3);
    return bytes;
}

// Only the codes are collected, so whole configurations compare as one vector.
std::vector<Word> codes(const ImportConfig& config)
{
    std::vector<Word> result;
    for (const ImportColumn& column : config.columns)
        result.push_back(column.code);
    return result;
}

}  // namespace

TEST(ImportConfigTest, DefaultFillsTheFirstEightColumns)
{
    const ImportConfig config = DefaultImportConfig();
    // Entry 0 and entries 9 to 20 hold 0; entries 1 to 8 hold their own number as code.
    EXPECT_EQ(codes(config),
              (std::vector<Word>{0, 1, 2, 3, 4, 5, 6, 7, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    for (const ImportColumn& column : config.columns)
        EXPECT_EQ(column.parameter.view(), "");
}

TEST(ImportConfigTest, ReadsWholeRecordsFromTheStart)
{
    // Code 300 lies beyond the known field codes, so entry 3 maps to Skip.
    QByteArray bytes = columnBytes(8, 0, "zzz") +  // entry 0: read, not used
                       columnBytes(2, 2, "++z") +  // bytes behind the length are ignored
                       columnBytes(7, 9, " / ") +  // a length above 3 reads 3
                       columnBytes(300, 1, "-\0\0");
    // Entries 4 to 20 get code 1; the record for entry 21 carries code 2 so that reading it would
    // show.
    for (int entry = 4; entry <= 21; ++entry)  // entry 21 and later lie beyond the configuration
        bytes += columnBytes(entry <= 20 ? 1 : 2, 0, "\0\0\0");
    // Two stray bytes after 22 records (132 bytes) are a further partial record and must be
    // ignored.
    ImportConfig config = ImportConfigFromBytes(bytes + QByteArray("\x01\x00", 2));
    EXPECT_EQ(config.columns[0].code, 8);
    EXPECT_EQ(config.columns[1].code, 2);
    EXPECT_EQ(config.columns[1].parameter.view(), "++");
    EXPECT_EQ(config.columns[2].parameter.view(), " / ");
    EXPECT_EQ(config.columns[3].code, 300);
    EXPECT_EQ(config.columns[3].field(), ImportFieldCode::Skip);
    // Entry 20 keeps code 1, so the record for entry 21 was not read.
    EXPECT_EQ(config.columns[20].code, 1);

    // A short file: the entries it does not supply, and a partial record, skip their column.
    config = ImportConfigFromBytes(bytes.left(2 * 6 + 4));
    EXPECT_EQ(codes(config),
              (std::vector<Word>{8, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // Empty bytes give all 21 codes 0, unlike the default layout.
    EXPECT_EQ(codes(ImportConfigFromBytes({})), std::vector<Word>(21, 0));
}

TEST(ImportConfigTest, ReadImportConfigMissingLoadedOrUnreadable)
{
    TemporaryFolder folder;
    // A missing file comes with the default layout.
    ImportConfigRead read = ReadImportConfig(folder.file(kImportConfigFile));
    EXPECT_EQ(read.status, ImportConfigStatus::Missing);
    EXPECT_EQ(codes(read.config), codes(DefaultImportConfig()));

    // Two records: entry 1 gets code 2, and entry 2, which the file lacks, is skipped.
    folder.write(kImportConfigFile, columnBytes(0, 0, "\0\0\0") + columnBytes(2, 0, "\0\0\0"));
    read = ReadImportConfig(folder.file(kImportConfigFile));
    EXPECT_EQ(read.status, ImportConfigStatus::Loaded);
    EXPECT_EQ(read.config.columns[1].field(), ImportFieldCode::Vorname);
    EXPECT_EQ(read.config.columns[2].field(), ImportFieldCode::Skip);

    // An empty file, and bytes that assign no column to a field, would import nameless students.
    for (const QByteArray& damaged : {QByteArray(), QByteArray("\x01\x00", 2), QByteArray(126, '\xA7'),
                                      columnBytes(0, 0, "\0\0\0") + columnBytes(9, 0, "\0\0\0")}) {
        folder.write(kImportConfigFile, damaged);
        EXPECT_EQ(ReadImportConfig(folder.file(kImportConfigFile)).status, ImportConfigStatus::Damaged)
            << damaged.toHex().toStdString();
    }

    // A folder in place of the file makes it exist but be unreadable.
    folder.blockWithFolder(QStringLiteral("gesperrt.CFG"));
    EXPECT_EQ(ReadImportConfig(folder.file(QStringLiteral("gesperrt.CFG"))).status,
              ImportConfigStatus::Unreadable);
}
