// The backups made from the file just opened: both written, the database backup byte for byte;
// a file changed since it was read is not backed up as if it were the data read.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "commands/database/BackupCopies.h"
#include "storage/DatabaseFile.h"
#include "support/DatabaseImages.h"
#include "support/QtPrinters.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

class BackupCopiesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        writeFile(EncodeDatabase({ScrambledRecord(1, 1), ScrambledRecord(2, 2)}, 2));
        ASSERT_TRUE(ReadDatabaseFile(backups.source, {}, &read).ok());
        backups.read = *read;
    }

    void writeFile(const QByteArray& bytes) { ASSERT_TRUE(WriteBytes(backups.source, bytes)); }

    QTemporaryDir dir;
    BackupCopies backups{dir.filePath(QStringLiteral("Kurs.ORK")),
                         {},
                         dir.filePath(QStringLiteral("Kurs.ORK.BAK")),
                         dir.filePath(QStringLiteral("Kurs.XML.BAK")),
                         XmlLayout::Full,
                         {}};
    std::optional<FileStamp> read;
};

}  // namespace

TEST_F(BackupCopiesTest, BothBackupsAreWrittenFromTheFile)
{
    EXPECT_EQ(WriteBackupCopies(backups), std::nullopt);
    EXPECT_EQ(ReadBytes(backups.databaseBackup), ReadBytes(backups.source));
    EXPECT_TRUE(ReadBytes(backups.xmlBackup).contains("SchulAbiturDaten"));
}

TEST_F(BackupCopiesTest, AFileChangedSinceItWasReadIsNotBackedUpAsTheDataRead)
{
    writeFile(EncodeDatabase({ScrambledRecord(3, 1)}, 1));
    EXPECT_EQ(WriteBackupCopies(backups),
              QStringLiteral("Die Datei wurde nach dem Öffnen von einem anderen Programm geändert."));
    EXPECT_FALSE(QFile::exists(backups.xmlBackup));
}

TEST_F(BackupCopiesTest, ABackupThatCannotBeWrittenSaysWhy)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Kurs.ORK.BAK")));
    const std::optional<QString> reason = WriteBackupCopies(backups);
    EXPECT_EQ(reason, NotARegularFileReason(backups.databaseBackup));
    EXPECT_FALSE(QFile::exists(backups.xmlBackup));
}
