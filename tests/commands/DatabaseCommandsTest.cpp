/*
 * Tests the database file commands (open, save, save as, new database, safety copy) against real
 * files in temporary folders. A ScriptedUi plays back queued answers, button presses and file
 * choices, and records every message, file request, progress display and background task. The main
 * fixture uses one temporary folder as program folder and another for data. It starts with three
 * records, the third of them deleted. Snapshot captures everything a command may change, so a
 * refused command can be shown to leave the database as it was. Later suites open one shared file
 * from two or three sessions to test the lock file, the on-disk change check and read-only
 * opening; POSIX-only tests cover links, permissions, file size limits and an unprivileged run.
 */
#include <gtest/gtest.h>

#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSysInfo>
#include <QTemporaryDir>

#include "commands/database/DatabaseCommands.h"
#include "commands/session/ShellCommands.h"
#include "storage/DatabaseFile.h"
#include "storage/FileIo.h"
#include "support/DatabaseImages.h"
#include "support/FileAccess.h"
#include "support/PlatformFiles.h"
#include "support/QtPrinters.h"
#include "support/ScriptedUi.h"

#ifdef Q_OS_UNIX
#include "support/FileSizeLimit.h"
#include "support/Unprivileged.h"
#endif

using namespace velmora;
using namespace velmora::testing;

namespace {

// Start of every open failure message; the tests append the file name, the reason and the closing
// line "Die Datei wurde NICHT geöffnet!".
const QString kOpenFailed =
    QStringLiteral("Beim Versuch eine neue Datei zu öffnen\rist ein Fehler aufgetreten!");
// Asked before opening a file or starting a new database while the data are dirty; "yes" saves
// first, "no" drops the changes.
const QString kOpenUnsavedQuestion =
    QStringLiteral("Die aktuellen Daten wurden geändert, aber noch nicht gespeichert!\r"
                   "Das Öffnen einer Datei widerruft alle nicht gespeicherten Änderungen!\r\r"
                   "Wollen Sie die alten Daten noch speichern?");

// Everything a command may change in the database, to prove that a refused command did not.
struct Snapshot {
    // All records joined as raw bytes through RecordBytes, so a change to any field of any record
    // makes two snapshots differ.
    QByteArray records;
    Word activeCount;
    Word visibleCount;
    Word currentIndex;
    QString fileName;
    QString dataFolder;
    QString xmlCopyName;
    bool dirty;

    static Snapshot of(const StudentDatabase& db)
    {
        QByteArray bytes;
        for (const StudentRecord& record : db.records())
            bytes += RecordBytes(record);
        return {bytes,       db.activeCount(), db.visibleCount(), db.currentIndex(),
                db.fileName, db.dataFolder,    db.xmlCopyName,    db.dirty()};
    }
    // The defaulted comparison checks every member, so names, counts, index and dirty flag are all
    // covered along with the records.
    bool operator==(const Snapshot&) const = default;
};

class DatabaseCommandsTest : public ::testing::Test {
protected:
    QTemporaryDir home;
    QTemporaryDir data;
    // Home, with a trailing '/', is the program folder; the class list, the template and the
    // safety copy are looked for directly inside it.
    Session session = MakeSession(home.path() + QLatin1Char('/'));
    ScriptedUi ui;

    void SetUp() override
    {
        ASSERT_TRUE(home.isValid() && data.isValid());
        // The third record is kDeleted, which the expected file reflects through the active count
        // passed to EncodeDatabase.
        session.database.replaceAll({SampleRecord(session, 1, "Adams", "Anna"),
                                     SampleRecord(session, 2, "Bauer", "Ben"),
                                     SampleRecord(session, 3, "Cohen", "Clara", kDeleted)});
    }

    QString dataFolder() const { return data.path() + QLatin1Char('/'); }
    QString dataPath(const QString& name) const { return data.filePath(name); }
    QString homePath(const QString& name) const { return home.filePath(name); }

    // Names the session as if opened from the data folder: the folder keeps a trailing '/', and
    // the XML copy takes the base name with ".XML", so "a.ORK" gives "a.XML".
    void nameSession(const QString& fileName)
    {
        session.database.dataFolder = dataFolder();
        session.database.fileName = fileName;
        session.database.xmlCopyName = QFileInfo(fileName).completeBaseName() + QStringLiteral(".XML");
    }
    // The exact bytes a save of the current records must produce.
    QByteArray expectedFile() const
    {
        return EncodeDatabase(session.database.records(), session.database.activeCount());
    }
    QStringList dataFiles() const
    {
        // Folders are listed as well as files, so a backup or lock that became a folder would show
        // too.
        return QDir(data.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    }
};

}  // namespace

TEST_F(DatabaseCommandsTest, SavingUnnamedDataAsksForANameFirst)
{
    session.database.setDirty(true);
    ui.chooseNextFileToSave(dataPath("Kurs"));  // the extension is added
    ASSERT_EQ(SaveDatabase(session, ui), SaveOutcome::Saved);

    // One information message comes first: the unnamed default name may not be used for saving.
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].kind, MessageKind::Information);
    EXPECT_EQ(ui.shown[0].text,
              QStringLiteral(
                  "Verwenden Sie für Ihre Daten\reinen anderen Dateinamen als!:\r\runbenannte Abidaten.ORK"));
    ASSERT_EQ(ui.fileRequests.size(), 1u);
    // The dialog starts in the program folder and proposes the unnamed default name inside home.
    EXPECT_EQ(ui.fileRequests[0].initialFolder, session.programFolder);
    EXPECT_EQ(ui.fileRequests[0].filter, QStringLiteral("Abiturdaten-Datei (*.ORK)"));
    EXPECT_EQ(ui.fileRequests[0].defaultExtension, QStringLiteral("ORK"));
    EXPECT_EQ(ui.fileRequests[0].proposedPath, homePath(QStringLiteral("unbenannte Abidaten.ORK")));

    const StudentDatabase& db = session.database;
    // The chosen path gives the file name with ".ORK" added, the data folder from its directory,
    // and "Kurs.XML" as the XML copy name.
    EXPECT_EQ(db.fileName, QStringLiteral("Kurs.ORK"));
    EXPECT_EQ(db.dataFolder, dataFolder());
    EXPECT_EQ(db.xmlCopyName, QStringLiteral("Kurs.XML"));
    EXPECT_FALSE(db.dirty());
    EXPECT_EQ(ReadBytes(dataPath("Kurs.ORK")), expectedFile());
    // The XML copy is written beside the database and contains the element name
    // "SchulAbiturDaten".
    EXPECT_TRUE(ReadBytes(dataPath("Kurs.XML")).contains("SchulAbiturDaten"));
    EXPECT_EQ(ui.storeCount, 1);
}

TEST_F(DatabaseCommandsTest, CancellingTheSaveDialogKeepsTheDataUnsaved)
{
    session.database.setDirty(true);
    const Snapshot before = Snapshot::of(session.database);
    ui.chooseNextFileToSave(dataPath("unbenannte Abidaten.ORK"));  // refused: asked again
    ui.chooseNextFileToSave(std::nullopt);
    // Choosing the default name again repeats the refusal, and the second dialog is cancelled: two
    // messages, two dialogs, no file and no change.
    EXPECT_EQ(SaveDatabase(session, ui), SaveOutcome::Cancelled);

    EXPECT_EQ(Snapshot::of(session.database), before);
    EXPECT_EQ(ui.shown.size(), 2u);
    EXPECT_EQ(ui.fileRequests.size(), 2u);
    EXPECT_TRUE(dataFiles().isEmpty());
}

TEST_F(DatabaseCommandsTest, SavingReplacesTheFileWhole)
{
    nameSession(QStringLiteral("a.ORK"));
    session.database.setDirty(true);
    const std::vector<StudentRecord> more(5, SampleRecord(session, 9, "Alt", "Alt"));
    // The old file holds five records, more than the three saved, so any leftover of it at the end
    // would break the equality below.
    ASSERT_TRUE(WriteBytes(dataPath("a.ORK"), EncodeDatabase(more, 5)));

    ASSERT_EQ(SaveDatabase(session, ui), SaveOutcome::Saved);
    EXPECT_TRUE(ui.shown.empty());
    EXPECT_TRUE(ui.fileRequests.empty());
    EXPECT_EQ(ReadBytes(dataPath("a.ORK")), expectedFile());
    EXPECT_TRUE(QFileInfo::exists(dataPath("a.XML")));
    EXPECT_FALSE(session.database.dirty());
}

#ifdef Q_OS_UNIX
// The full disk is a POSIX file size limit.
using DatabaseCommandsPosixTest = DatabaseCommandsTest;

// A disk that fills up in the middle of a save: the message says so, the file on the disk
// is the previous one, the data stay marked as changed, and once there is room the next save
// goes through.
TEST_F(DatabaseCommandsPosixTest, SaveOnAFullDiskIsReportedAndTheNextSaveSucceeds)
{
    nameSession(QStringLiteral("a.ORK"));
    session.database.setDirty(true);
    const QByteArray previous = EncodeDatabase({SampleRecord(session, 9, "Alt", "Alt")}, 1);
    ASSERT_TRUE(WriteBytes(dataPath("a.ORK"), previous));

    {
        // Inside this block the given limit is half the size of the file to be written, so the
        // save cannot complete; the block's end lets the retry below through.
        const FileSizeLimit full(expectedFile().size() / 2);
        EXPECT_EQ(SaveDatabase(session, ui), SaveOutcome::Failed);
    }
    EXPECT_EQ(ui.texts(),
              std::vector<QString>{QStringLiteral("Beim Versuch der Datenspeicherung im Ordner:\r\r") +
                                   dataFolder() +
                                   QStringLiteral("\r\rist ein Fehler aufgetreten!\r\rDie Daten sind "
                                                  "noch NICHT gespeichert!\r\rDie Datei ist für den "
                                                  "Datenträger zu groß.")});
    // The earlier file must still be there byte for byte after the failed write, and the data stay
    // dirty.
    EXPECT_EQ(ReadBytes(dataPath("a.ORK")), previous);
    EXPECT_TRUE(session.database.dirty());

    // A fresh UI clears the recorded messages; with room again, the same save succeeds and clears
    // the dirty flag.
    ui = ScriptedUi();
    EXPECT_EQ(SaveDatabase(session, ui), SaveOutcome::Saved);
    EXPECT_TRUE(ui.shown.empty());
    EXPECT_EQ(ReadBytes(dataPath("a.ORK")), expectedFile());
    EXPECT_FALSE(session.database.dirty());
}
#endif

TEST_F(DatabaseCommandsTest, FailedSaveKeepsTheDataDirtyAndNamesTheFolder)
{
    ASSERT_TRUE(WriteBytes(dataPath("plain-file"), "x"));
    // A plain file used as the data folder makes the write inside it fail with ENOTDIR.
    session.database.dataFolder = dataPath("plain-file") + QLatin1Char('/');
    session.database.fileName = QStringLiteral("a.ORK");
    session.database.setDirty(true);
    session.templateChanged = true;
    EXPECT_EQ(SaveDatabase(session, ui), SaveOutcome::Failed);

    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].kind, MessageKind::Error);
    // The message shows the folder with native separators, then the reason WriteFailureReason
    // gives for ENOTDIR on the full target path.
    EXPECT_EQ(ui.shown[0].text,
              QStringLiteral("Beim Versuch der Datenspeicherung im Ordner:\r\r") +
                  QDir::toNativeSeparators(session.database.dataFolder) +
                  QStringLiteral("\r\rist ein Fehler aufgetreten!\r\rDie Daten sind noch NICHT "
                                 "gespeichert!\r\r") +
                  WriteFailureReason(ENOTDIR, session.database.dataFolder + "a.ORK"));
    EXPECT_TRUE(session.database.dirty());
    // The template flag also stays set, so the template is tried again with the next save.
    EXPECT_TRUE(session.templateChanged);
}

TEST_F(DatabaseCommandsTest, FailedXmlCopyIsReportedAndKeepsTheDataMarkedChanged)
{
    nameSession(QStringLiteral("a.ORK"));
    session.database.setDirty(true);
    // A folder named "a.XML" blocks the XML copy, while the database file beside it can still be
    // written.
    ASSERT_TRUE(QDir(data.path()).mkdir(QStringLiteral("a.XML")));
    EXPECT_EQ(SaveDatabase(session, ui), SaveOutcome::Saved);  // the database file itself is written

    EXPECT_EQ(ReadBytes(dataPath("a.ORK")), expectedFile());
    // One message names the data folder and gives the reason for a target that is not a regular
    // file.
    EXPECT_EQ(ui.texts(), std::vector<QString>{
                              QStringLiteral("Beim Versuch des Speicherns der XML-Kopie im Ordner:\r\r") +
                              QDir::toNativeSeparators(dataFolder()) +
                              QStringLiteral("\r\rist ein Fehler aufgetreten!\r\rDie XML-Kopie "
                                             "wurde NICHT gespeichert!\r\r") +
                              NotARegularFileReason(dataPath("a.XML"))});
    EXPECT_TRUE(session.database.dirty());  // the next save writes the copy again
}

TEST_F(DatabaseCommandsTest, FailedSaveUnderANewNameKeepsTheOldName)
{
    nameSession(QStringLiteral("a.ORK"));
    session.database.setDirty(true);
    const Snapshot before = Snapshot::of(session.database);
    ASSERT_TRUE(WriteBytes(dataPath("plain-file"), "x"));
    // The chosen path lies under a plain file, so creating "b.ORK" fails with ENOTDIR.
    ui.chooseNextFileToSave(dataPath("plain-file/b.ORK"));
    EXPECT_EQ(SaveDatabaseAs(session, ui), SaveOutcome::Failed);

    EXPECT_EQ(ui.texts(),
              std::vector<QString>{
                  QStringLiteral(
                      "Beim Versuch eine neue Datei zu erzeugen\rist ein Fehler aufgetreten!\r\rDie Daten "
                      "sind noch NICHT gespeichert!\r\r") +
                  WriteFailureReason(ENOTDIR, dataPath("plain-file/b.ORK"))});
    // The dialog proposed the current name, and after the failure the snapshot shows name, folder,
    // XML name and dirty flag unchanged.
    EXPECT_EQ(ui.fileRequests[0].proposedPath, dataPath("a.ORK"));
    EXPECT_EQ(Snapshot::of(session.database), before);
}

TEST_F(DatabaseCommandsTest, ClassListIsOfferedOnEverySaveUntilStored)
{
    nameSession(QStringLiteral("a.ORK"));
    session.lists.classes = {"11a", "12b"};
    session.lists.classListChanged = true;
    const QString question =
        QStringLiteral("Die Klassen-Liste hat sich geändert!\r\rSoll die aktuelle Liste gespeichert werden?");

    // "No" keeps classListChanged set and writes no Klassen.KLL, so the next save asks again.
    ui.answerNext(false);
    ASSERT_EQ(SaveDatabase(session, ui), SaveOutcome::Saved);
    EXPECT_TRUE(session.lists.classListChanged);
    EXPECT_FALSE(QFileInfo::exists(homePath("Klassen.KLL")));

    ui.answerNext(true);
    ASSERT_EQ(SaveDatabase(session, ui), SaveOutcome::Saved);
    EXPECT_FALSE(session.lists.classListChanged);
    // "Yes" writes one class per line, each ending in CR LF, into home and clears the flag.
    EXPECT_EQ(ReadBytes(homePath("Klassen.KLL")), QByteArray("11a\r\n12b\r\n"));

    ASSERT_EQ(SaveDatabase(session, ui), SaveOutcome::Saved);  // no third question
    EXPECT_EQ(ui.texts(), (std::vector<QString>{question, question}));
    EXPECT_EQ(ui.shown[0].kind, MessageKind::Confirmation);
}

// The class list and the template that could not be stored with the data are named, with the
// reason.
TEST_F(DatabaseCommandsTest, FailedSideFilesOfASaveAreNamedWithTheReason)
{
    nameSession(QStringLiteral("a.ORK"));
    session.lists.classes = {"11a"};
    session.lists.classListChanged = true;
    session.templateChanged = true;
    // A folder, holding a subfolder, stands where each side file would be written, so both writes
    // fail.
    for (const char* name : {"Klassen.KLL", "VorlageDS.XML"})
        ASSERT_TRUE(QDir().mkpath(homePath(QString::fromLatin1(name)) + QStringLiteral("/darin")));

    ui.answerNext(true);
    ASSERT_EQ(SaveDatabase(session, ui), SaveOutcome::Saved);
    // Three messages: the class list question, then one failure for the class list and one for the
    // template.
    ASSERT_EQ(ui.shown.size(), 3u);
    EXPECT_TRUE(ui.shown[1].text.startsWith(QStringLiteral("Beim Versuch die Klassen-Liste zu speichern")));
    EXPECT_TRUE(ui.shown[2].text.startsWith(QStringLiteral("Beim Versuch die Schüler-Vorlage zu speichern")));
    for (const auto& [shown, name] :
         {std::pair{ui.shown[1], "Klassen.KLL"}, std::pair{ui.shown[2], "VorlageDS.XML"}}) {
        const QString path = homePath(QString::fromLatin1(name));
        // Each failure ends with the native path, a colon, a line break and the reason for a
        // target that is not a regular file.
        EXPECT_TRUE(shown.text.endsWith(QDir::toNativeSeparators(path) + QStringLiteral(":\r") +
                                        NotARegularFileReason(path)))
            << shown.text.toStdString();
    }
    // Both flags stay set, so a later save tries the side files again.
    EXPECT_TRUE(session.lists.classListChanged);
    EXPECT_TRUE(session.templateChanged);
}

TEST_F(DatabaseCommandsTest, ChangedTemplateIsStoredWithTheData)
{
    nameSession(QStringLiteral("a.ORK"));
    session.templateChanged = true;
    ASSERT_EQ(SaveDatabase(session, ui), SaveOutcome::Saved);
    // The template is written to home as VorlageDS.XML and the flag is cleared.
    EXPECT_FALSE(session.templateChanged);
    EXPECT_TRUE(ReadBytes(homePath("VorlageDS.XML")).contains("Schueler"));
}

TEST_F(DatabaseCommandsTest, OpeningTakesOverDataAndNameAndWritesBackups)
{
    const std::vector<StudentRecord> records = {SampleRecord(session, 7, "Ewald", "Eva"),
                                                SampleRecord(session, 8, "Fuchs", "Finn", kDeleted),
                                                SampleRecord(session, 9, "Gruber", "Gina", kInactive)};
    // A deleted record among usable ones, and a header count that disagrees with the records.
    const QByteArray file = DatabaseImage(3, 3, 1, Version3Body(records));
    ASSERT_TRUE(WriteBytes(dataPath("Jahrgang 2011.ORK"), file));
    // Index 1 before opening; the opened database must start again at index 0.
    session.database.setCurrentIndex(1);
    ui.chooseNextFileToOpen(dataPath("Jahrgang 2011.ORK"));
    ASSERT_TRUE(OpenDatabase(session, ui));

    EXPECT_TRUE(ui.shown.empty());
    EXPECT_EQ(ui.fileRequests[0].initialFolder, session.programFolder);
    EXPECT_EQ(ui.fileRequests[0].filter, QStringLiteral("Abiturdaten-Datei (*.ORK)"));
    const StudentDatabase& db = session.database;
    ASSERT_EQ(db.records().size(), 3u);
    for (std::size_t i = 0; i < records.size(); ++i)
        EXPECT_EQ(FirstDifference(db.records()[i], records[i]), -1);
    EXPECT_EQ(db.activeCount(), 2);  // counted, order kept
    EXPECT_EQ(db.visibleCount(), 2);
    EXPECT_EQ(db.currentIndex(), 0);
    EXPECT_EQ(db.fileName, QStringLiteral("Jahrgang 2011.ORK"));
    EXPECT_EQ(db.dataFolder, dataFolder());
    EXPECT_EQ(db.xmlCopyName, QStringLiteral("Jahrgang 2011.XML"));
    EXPECT_FALSE(db.dirty());
    // The backup is not a byte copy of this file: it is rebuilt from the data taken over, so it is
    // the image with 2 where the file had 1.
    EXPECT_EQ(ReadBytes(dataPath("Jahrgang 2011.ORK.BAK")), DatabaseImage(3, 3, 2, Version3Body(records)));
    EXPECT_TRUE(ReadBytes(dataPath("Jahrgang 2011.XML.BAK")).contains("SchulAbiturDaten"));
    EXPECT_EQ(ui.storeCount, 1);
    // At least one refresh, since opening may refresh more than once.
    EXPECT_GE(ui.refreshCount, 1);
}

// Reading and saving show a busy cursor (a display without steps) and then the records done.
TEST_F(DatabaseCommandsTest, OpeningAndSavingReportTheRecordsDone)
{
    // A hundred records, enough for several progress steps.
    const std::vector<StudentRecord> many(100, SampleRecord(session, 7, "Ewald", "Eva"));
    ASSERT_TRUE(WriteBytes(dataPath("gross.ORK"), EncodeDatabase(many, 100)));
    ui.chooseNextFileToOpen(dataPath("gross.ORK"));
    ASSERT_TRUE(OpenDatabase(session, ui));
    ASSERT_GE(ui.progress.size(), 2u);
    EXPECT_EQ(ui.progress[0].label, QStringLiteral("Die Datei wird gelesen ..."));
    EXPECT_EQ(ui.progress[0].total, 0);
    EXPECT_EQ(ui.progress[1].label, QStringLiteral("Die Datei wird gelesen ..."));
    EXPECT_EQ(ui.progress[1].total, 100);
    // Reading reports after 64 records and at the total; the save below reports every 16 records
    // and ends on the total.
    EXPECT_EQ(ui.progress[1].steps, (std::vector<int>{64, 100}));

    ui.progress.clear();
    session.database.setDirty(true);
    ASSERT_EQ(SaveDatabase(session, ui), SaveOutcome::Saved);
    // Saving shows exactly two displays: the busy cursor with total 0, then the counted one.
    ASSERT_EQ(ui.progress.size(), 2u);
    EXPECT_EQ(ui.progress[0].total, 0);
    EXPECT_EQ(ui.progress[1].label, QStringLiteral("Die Datei wird gespeichert ..."));
    EXPECT_EQ(ui.progress[1].total, 100);
    EXPECT_EQ(ui.progress[1].steps, (std::vector<int>{16, 32, 48, 64, 80, 96, 100}));
}

TEST_F(DatabaseCommandsTest, OpeningAnOlderVersionBacksUpTheConvertedData)
{
    const StudentRecord old = SampleRecord(session, 4, "Dorn", "Dana");
    // A version 1 file; opening converts it, and the backup holds the converted data as a current
    // save would encode them.
    ASSERT_TRUE(WriteBytes(dataPath("alt.ORK"), DatabaseImage(1, 1, 1, Version1Bytes(old))));
    session.programSettings.zeigeGeloeschte = 1;
    ui.chooseNextFileToOpen(dataPath("alt.ORK"));
    ASSERT_TRUE(OpenDatabase(session, ui));

    EXPECT_EQ(session.database.visibleCount(), 1);
    // The converted record's AbgangJahrgang reads "--".
    EXPECT_EQ(session.database.records()[0].AbgangJahrgang.get(), "--");
    EXPECT_EQ(ReadBytes(dataPath("alt.ORK.BAK")), EncodeDatabase(session.database.records(), 1));

    // The next save writes version 3 over the old file.
    ASSERT_EQ(SaveDatabase(session, ui), SaveOutcome::Saved);
    // After saving, the file's first six bytes match the prefix a newly created database gets when
    // saved in NewDatabaseHoldsOneActiveUnnamedRecord.
    EXPECT_EQ(ReadBytes(dataPath("alt.ORK")).left(6), QByteArray("\x03\x00\x01\x00\x01\x00", 6));
}

// A file as the program writes it is backed up from its own bytes, in the background; the stamp
// taken while it was read is that of the file, so saving over it asks nothing.
TEST_F(DatabaseCommandsTest, AFileAsWrittenIsBackedUpByteForByte)
{
    const std::vector<StudentRecord> records = {SampleRecord(session, 7, "Ewald", "Eva"),
                                                SampleRecord(session, 8, "Fuchs", "Finn", kDeleted)};
    // Encoded exactly as a save writes it, with one active record, so the backup must equal these
    // bytes.
    const QByteArray file = EncodeDatabase(records, 1);
    ASSERT_TRUE(WriteBytes(dataPath("a.ORK"), file));
    ui.chooseNextFileToOpen(dataPath("a.ORK"));
    ASSERT_TRUE(OpenDatabase(session, ui));
    // The backup runs as one background task with this label.
    EXPECT_EQ(ui.backgroundLabels, QStringList{QStringLiteral("Die Datensicherung wird angelegt ...")});
    EXPECT_EQ(ReadBytes(dataPath("a.ORK.BAK")), file);
    EXPECT_TRUE(ReadBytes(dataPath("a.XML.BAK")).contains("Ewald"));

    // The save waits for the backups, which read the file it replaces.
    session.database.edit(0).Name.set("Neu");
    session.database.setDirty(true);
    EXPECT_EQ(SaveDatabase(session, ui), SaveOutcome::Saved);
    // The save waited once for the background backup before replacing the file, and no
    // change-on-disk warning appears.
    EXPECT_EQ(ui.backgroundWaits, 1);
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(DatabaseCommandsTest, NoBackupsWhenTheSettingSaysSo)
{
    ASSERT_TRUE(WriteBytes(dataPath("a.ORK"), EncodeDatabase(session.database.records(), 2)));
    session.programSettings.KeineSicherung = 1;
    ui.chooseNextFileToOpen(dataPath("a.ORK"));
    ASSERT_TRUE(OpenDatabase(session, ui));
    // Only the file and its lock: with KeineSicherung set, neither ".ORK.BAK" nor ".XML.BAK" is
    // written.
    EXPECT_EQ(dataFiles(), (QStringList{QStringLiteral("a.ORK"), QStringLiteral("a.ORK.lock")}));
}

TEST_F(DatabaseCommandsTest, FailedBackupIsReportedAndTheOpeningCompletes)
{
    const std::vector<StudentRecord> records = {SampleRecord(session, 5, "Ernst", "Emil")};
    ASSERT_TRUE(WriteBytes(dataPath("a.ORK"), EncodeDatabase(records, 1)));
    ASSERT_TRUE(QDir(data.path()).mkdir(QStringLiteral("a.ORK.BAK")));  // no file can take its place
    // Index 2 and zeigeGeloeschte are set beforehand; the opened one-record database still ends at
    // index 0 with one visible record.
    session.database.setCurrentIndex(2);
    session.programSettings.zeigeGeloeschte = 1;
    ui.chooseNextFileToOpen(dataPath("a.ORK"));
    ASSERT_TRUE(OpenDatabase(session, ui));

    // One error names the data folder and says why the backup failed, yet the file is opened,
    // named and not dirty.
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].kind, MessageKind::Error);
    EXPECT_EQ(ui.shown[0].text,
              QStringLiteral("Beim Versuch des Speichern einer Datensicherung im Ordner:\r\r") +
                  QDir::toNativeSeparators(dataFolder()) +
                  QStringLiteral("\r\rist ein Fehler aufgetreten!\r\rDie Datensicherung wurde "
                                 "NICHT angelegt!\r\r") +
                  NotARegularFileReason(dataPath("a.ORK.BAK")));
    const StudentDatabase& db = session.database;
    ASSERT_EQ(db.records().size(), 1u);
    EXPECT_EQ(db.records()[0].interneNummer, 5);
    EXPECT_EQ(db.currentIndex(), 0);
    EXPECT_EQ(db.visibleCount(), 1);
    EXPECT_EQ(db.fileName, QStringLiteral("a.ORK"));
    EXPECT_EQ(db.xmlCopyName, QStringLiteral("a.XML"));
    EXPECT_FALSE(db.dirty());
}

TEST_F(DatabaseCommandsTest, DamagedOrMissingFilesLeaveTheSessionUnchanged)
{
    const Snapshot before = Snapshot::of(session.database);
    // Each damaged image is refused, and the session's snapshot stays as it was.
    for (const DamagedImage& damaged : DamagedImages()) {
        SCOPED_TRACE(damaged.label);
        // A local UI per image, so each image's messages are checked alone.
        ScriptedUi ui;
        ASSERT_TRUE(WriteBytes(dataPath("kaputt.ORK"), damaged.bytes));
        ui.chooseNextFileToOpen(dataPath("kaputt.ORK"));
        EXPECT_FALSE(OpenDatabase(session, ui));
        EXPECT_EQ(Snapshot::of(session.database), before);
        // The reader is called directly to get the exact reason the message has to contain.
        const QString reason = ReadDatabaseFile(dataPath("kaputt.ORK")).errorText;
        EXPECT_EQ(ui.texts(),
                  std::vector<QString>{kOpenFailed + QStringLiteral("\r\rkaputt.ORK:\r") + reason +
                                       QStringLiteral("\r\rDie Datei wurde NICHT geöffnet!")});
        EXPECT_EQ(ui.shown[0].kind, MessageKind::Error);
    }
    // A missing file and a device: the message names the file and says why.
    const struct {
        QString path;
        QString reason;
    } unopened[] = {
        {dataPath("fehlt.ORK"), QStringLiteral("Die Datei ist nicht vorhanden.")},
        {DevicePath(data.path()),
         QStringLiteral("Das ist keine gewöhnliche Datei (ein Ordner, ein Gerät oder eine Pipe).")},
    };
    for (const auto& file : unopened) {
        // The fixture's UI is reset for each path, so only that opening's message is compared.
        ui = ScriptedUi();
        ui.chooseNextFileToOpen(file.path);
        EXPECT_FALSE(OpenDatabase(session, ui));
        EXPECT_EQ(Snapshot::of(session.database), before);
        EXPECT_EQ(ui.texts(),
                  std::vector<QString>{kOpenFailed + QStringLiteral("\r\r") +
                                       QFileInfo(file.path).fileName() + QStringLiteral(":\r") + file.reason +
                                       QStringLiteral("\r\rDie Datei wurde NICHT geöffnet!")});
    }
    EXPECT_EQ(dataFiles(), QStringList{QStringLiteral("kaputt.ORK")});  // no backups of refused files
}

TEST_F(DatabaseCommandsTest, ChangedDataAreOfferedForSavingFirst)
{
    nameSession(QStringLiteral("alt.ORK"));
    const std::vector<StudentRecord> other = {SampleRecord(session, 6, "Neu", "Nora")};
    ASSERT_TRUE(WriteBytes(dataPath("neu.ORK"), EncodeDatabase(other, 1)));

    // No: the changes are dropped.
    session.database.setDirty(true);
    // "No" drops the changes: nothing is written under "alt.ORK" and the new file's one record is
    // taken over.
    ui.answerNext(false);
    ui.chooseNextFileToOpen(dataPath("neu.ORK"));
    ASSERT_TRUE(OpenDatabase(session, ui));
    EXPECT_FALSE(QFileInfo::exists(dataPath("alt.ORK")));
    EXPECT_EQ(session.database.records().size(), 1u);

    // Yes: saved under the current name, then opened.
    session.database.setDirty(true);
    // "Yes" saves under the current name first; the opening then backs up "neu.ORK" from its own
    // bytes.
    ui.answerNext(true);
    ui.chooseNextFileToOpen(dataPath("neu.ORK"));
    ASSERT_TRUE(OpenDatabase(session, ui));
    EXPECT_EQ(ReadBytes(dataPath("neu.ORK.BAK")), EncodeDatabase(other, 1));
    EXPECT_EQ(ui.texts(), (std::vector<QString>{kOpenUnsavedQuestion, kOpenUnsavedQuestion}));
    EXPECT_EQ(ui.shown[1].kind, MessageKind::Confirmation);
    // Both openings asked the same question, and the second asked it as a confirmation.
    EXPECT_TRUE(ui.allAnswersUsed());
}

TEST_F(DatabaseCommandsTest, FailedSaveBeforeOpeningKeepsTheChangedData)
{
    ASSERT_TRUE(WriteBytes(dataPath("plain-file"), "x"));
    // The data folder is a plain file, so the save offered before opening or before a new database
    // fails.
    session.database.dataFolder = dataPath("plain-file") + QLatin1Char('/');
    session.database.fileName = QStringLiteral("a.ORK");
    session.database.setDirty(true);
    const Snapshot before = Snapshot::of(session.database);
    ui.answerNext(true);
    // Both commands stop after the failed save, before any file dialog, and leave the snapshot
    // unchanged.
    EXPECT_FALSE(OpenDatabase(session, ui));
    ui.answerNext(true);
    EXPECT_FALSE(NewDatabase(session, ui));
    EXPECT_TRUE(ui.fileRequests.empty());
    EXPECT_EQ(Snapshot::of(session.database), before);
}

TEST_F(DatabaseCommandsTest, FileWithOnlyDeletedRecordsGetsAFreshRecordInFront)
{
    const std::vector<StudentRecord> records = {SampleRecord(session, 1, "Alt", "A", kDeleted),
                                                SampleRecord(session, 2, "Alt", "B", kDeleted)};
    // Two records, both deleted, with an active count of 0.
    ASSERT_TRUE(WriteBytes(dataPath("a.ORK"), EncodeDatabase(records, 0)));
    ui.chooseNextFileToOpen(dataPath("a.ORK"));
    ASSERT_TRUE(OpenDatabase(session, ui));

    const StudentDatabase& db = session.database;
    ASSERT_EQ(db.records().size(), 3u);
    EXPECT_EQ(db.records()[0].aktiv, kActive);
    // The fresh record sits in front with interneNummer 3, where the file holds 1 and 2; it is the
    // only active and visible one.
    EXPECT_EQ(db.records()[0].interneNummer, 3);
    EXPECT_EQ(db.records()[0].Name.get(), " ???");
    EXPECT_EQ(db.records()[1].interneNummer, 1);
    EXPECT_EQ(db.activeCount(), 1);
    EXPECT_EQ(db.visibleCount(), 1);
    // Dirty, because the data in memory now differ from the file.
    EXPECT_TRUE(db.dirty());
    EXPECT_EQ(ReadBytes(dataPath("a.ORK.BAK")), EncodeDatabase(records, 0));  // the data as read
}

TEST_F(DatabaseCommandsTest, ReservedHeaderWordsAreWrittenAsZero)
{
    const std::vector<StudentRecord> records = {SampleRecord(session, 3, "Hahn", "Hugo")};
    // The file read is built with an extra 0xffff argument; after saving, the file must equal the
    // image built without it.
    ASSERT_TRUE(WriteBytes(dataPath("a.ORK"), DatabaseImage(3, 1, 1, Version3Body(records), 0xffff)));
    session.programSettings.KeineSicherung = 1;
    ui.chooseNextFileToOpen(dataPath("a.ORK"));
    ASSERT_TRUE(OpenDatabase(session, ui));
    ASSERT_EQ(SaveDatabase(session, ui), SaveOutcome::Saved);
    EXPECT_EQ(ReadBytes(dataPath("a.ORK")), DatabaseImage(3, 1, 1, Version3Body(records)));
}

TEST_F(DatabaseCommandsTest, NewDatabaseHoldsOneActiveUnnamedRecord)
{
    nameSession(QStringLiteral("a.ORK"));
    session.database.setCurrentIndex(1);
    session.database.setDirty(true);
    // "No" to the unsaved-data question, so the dirty data are dropped without a save.
    ui.answerNext(false);
    ASSERT_TRUE(NewDatabase(session, ui));

    const StudentDatabase& db = session.database;
    ASSERT_EQ(db.records().size(), 1u);
    EXPECT_EQ(db.records()[0].aktiv, kActive);
    EXPECT_EQ(db.records()[0].interneNummer, 1);
    EXPECT_EQ(db.records()[0].Name.get(), " ???");
    EXPECT_EQ(db.activeCount(), 1);
    EXPECT_EQ(db.visibleCount(), 1);
    EXPECT_EQ(db.currentIndex(), 0);
    // The new database takes the unnamed default name and is not dirty.
    EXPECT_EQ(db.fileName, kUnnamedFileName);
    EXPECT_FALSE(db.dirty());
    EXPECT_EQ(ui.texts(), std::vector<QString>{kOpenUnsavedQuestion});

    ui.chooseNextFileToSave(dataPath("neu.ORK"));
    ASSERT_EQ(SaveDatabaseAs(session, ui), SaveOutcome::Saved);
    EXPECT_EQ(ReadBytes(dataPath("neu.ORK")).left(6), QByteArray("\x03\x00\x01\x00\x01\x00", 6));
    // Save as proposes the unnamed default name in the data folder kept from the previous file.
    EXPECT_EQ(ui.fileRequests[0].proposedPath, dataPath("unbenannte Abidaten.ORK"));
}

TEST_F(DatabaseCommandsTest, SafetyCopyIsWrittenWhateverTheBackupSetting)
{
    session.programSettings.KeineSicherung = 1;
    // Written to the program folder as Orvak4.SIC with exactly the bytes of a save, although
    // KeineSicherung is set.
    ASSERT_TRUE(WriteSafetyCopy(session, ui));
    EXPECT_EQ(ReadBytes(homePath("Orvak4.SIC")), expectedFile());
    EXPECT_TRUE(ui.shown.empty());

    ASSERT_TRUE(WriteBytes(homePath("plain-file"), "x"));
    // With the program folder under a plain file, the write fails with ENOTDIR and a message names
    // the target path.
    session.programFolder = homePath("plain-file") + QLatin1Char('/');
    EXPECT_FALSE(WriteSafetyCopy(session, ui));
    EXPECT_EQ(ui.texts(),
              std::vector<QString>{
                  QStringLiteral(
                      "Beim Versuch eine Sicherungsdatei zu speichern\rist ein Fehler aufgetreten!\r\rDie "
                      "Sicherungsdatei wurde NICHT gespeichert!\r\r") +
                  WriteFailureReason(ENOTDIR, homePath("plain-file/Orvak4.SIC"))});
}

namespace {

// Two copies of the program (two sessions) and a file "Kurs.ORK" in a folder they share.
class DatabaseCommandsTwoCopiesTest : public ::testing::Test {
protected:
    QTemporaryDir home;
    QTemporaryDir data;
    // Both sessions share one home folder, as two copies of the program on one machine would.
    Session first = MakeSession(home.path() + QLatin1Char('/'));
    Session second = MakeSession(home.path() + QLatin1Char('/'));
    ScriptedUi firstUi;
    ScriptedUi secondUi;

    void SetUp() override
    {
        ASSERT_TRUE(home.isValid() && data.isValid());
        // Backups are off in both sessions, so only the database file and its lock appear in the
        // shared folder.
        first.programSettings.KeineSicherung = 1;
        second.programSettings.KeineSicherung = 1;
        const std::vector<StudentRecord> records{SampleRecord(first, 1, "Adams", "Anna"),
                                                 SampleRecord(first, 2, "Bauer", "Ben")};
        ASSERT_TRUE(WriteBytes(file(), EncodeDatabase(records, 2)));
    }

    QString file() const { return data.filePath(QStringLiteral("Kurs.ORK")); }
    // The lock lies beside the file under the file's name with ".lock" added.
    QString lockFile() const { return file() + QStringLiteral(".lock"); }
    bool open(Session& session, ScriptedUi& ui)
    {
        ui.chooseNextFileToOpen(file());
        return OpenDatabase(session, ui);
    }
    // Changes record 0's name and marks the data dirty, so a following save has something to
    // write.
    static void rename(Session& session, const char* name)
    {
        session.database.edit(0).Name.set(name);
        session.database.setDirty(true);
    }
    // Reads the name of record 0 back from the file on disk, not from a session.
    std::string storedName() const { return ReadDatabaseFile(file()).records.at(0).Name.get(); }
};

// Button captions as shown in the warnings; the tests compare button lists with them and press
// them by name.
const QString kOverwrite = QStringLiteral("Überschreiben");
const QString kSaveUnder = QStringLiteral("Speichern unter ...");
const QString kCancel = QStringLiteral("Abbrechen");

}  // namespace

// Another program changed the file after it was opened: saving asks before its changes are lost,
// with "Abbrechen" as the default, and does what the person chose.
TEST_F(DatabaseCommandsTwoCopiesTest, AChangeOnDiskIsNotOverwrittenWithoutAsking)
{
    ASSERT_TRUE(open(first, firstUi));
    std::vector<StudentRecord> changed = ReadDatabaseFile(file()).records;
    changed[1].Name.set("Geaendert");
    // Another writer replaces the file after the first copy opened it, with record 1 renamed.
    ASSERT_TRUE(WriteBytes(file(), EncodeDatabase(changed, 2)));  // e.g. velmora-tool credit
    const QByteArray theirs = ReadBytes(file());

    rename(first, "Meins");
    // Cancelling the warning writes nothing and leaves the data dirty.
    firstUi.pressNext(kCancel);
    EXPECT_EQ(SaveDatabase(first, firstUi), SaveOutcome::Cancelled);
    ASSERT_EQ(firstUi.shown.size(), 1u);
    const ShownMessage& question = firstUi.shown[0];
    EXPECT_EQ(question.kind, MessageKind::Warning);
    EXPECT_EQ(question.buttons, (QStringList{kOverwrite, kSaveUnder, kCancel}));
    // Button index 2, "Abbrechen", is the default.
    EXPECT_EQ(question.defaultButton, 2);
    const QDateTime modified = QFileInfo(file()).lastModified();
    // The message begins with the file's native path and the date and time of its last change,
    // formatted as dd.MM.yyyy and HH:mm:ss.
    EXPECT_TRUE(question.text.startsWith(
        QStringLiteral("Die Datei %1 wurde am %2 um %3 Uhr auf dem Datenträger "
                       "geändert")
            .arg(QDir::toNativeSeparators(file()), modified.toString(QStringLiteral("dd.MM.yyyy")),
                 modified.toString(QStringLiteral("HH:mm:ss")))))
        << question.text.toStdString();
    EXPECT_EQ(ReadBytes(file()), theirs);
    EXPECT_TRUE(first.database.dirty());

    // "Speichern unter ..." writes Kopie.ORK, leaves the changed original alone and renames the
    // session.
    firstUi.pressNext(kSaveUnder);
    firstUi.chooseNextFileToSave(data.filePath(QStringLiteral("Kopie.ORK")));
    EXPECT_EQ(SaveDatabase(first, firstUi), SaveOutcome::Saved);
    EXPECT_EQ(ReadBytes(file()), theirs);
    EXPECT_EQ(first.database.fileName, QStringLiteral("Kopie.ORK"));

    // "Speichern unter" the original name: the save dialog asked before it is replaced.
    firstUi.chooseNextFileToSave(file());
    ASSERT_EQ(SaveDatabaseAs(first, firstUi), SaveOutcome::Saved);
    rename(first, "Nochmal");
    EXPECT_EQ(SaveDatabase(first, firstUi),
              SaveOutcome::Saved);  // unchanged since this copy wrote it: no question
    EXPECT_EQ(storedName(), "Nochmal");

    // A second outside change; pressing "Überschreiben" this time replaces it with this copy's
    // data.
    ASSERT_TRUE(WriteBytes(file(), theirs));
    rename(first, "Endlich");
    firstUi.pressNext(kOverwrite);
    EXPECT_EQ(SaveDatabase(first, firstUi), SaveOutcome::Saved);
    EXPECT_EQ(storedName(), "Endlich");
    EXPECT_TRUE(firstUi.allAnswersUsed());
}

// Two copies on one file: the second hears who has it open since when and can use it read-only,
// in which case every save under its name is refused while "Speichern unter ..." stays possible.
TEST_F(DatabaseCommandsTwoCopiesTest, TheSecondCopyIsWarnedAndCanWorkReadOnly)
{
    ASSERT_TRUE(open(first, firstUi));
    // The lock holds the opening process's number and this machine's host name, each on its own
    // line.
    const QString lock = QString::fromUtf8(ReadBytes(lockFile()));
    EXPECT_TRUE(lock.contains(QStringLiteral("Prozess=%1\n").arg(QCoreApplication::applicationPid())))
        << lock.toStdString();
    EXPECT_TRUE(lock.contains(QStringLiteral("Rechner=") + QSysInfo::machineHostName()));

    // The second copy chooses read-only at the warning about the first copy's lock.
    secondUi.pressNext(QStringLiteral("Schreibgeschützt öffnen"));
    ASSERT_TRUE(open(second, secondUi));
    ASSERT_EQ(secondUi.shown.size(), 1u);
    EXPECT_EQ(secondUi.shown[0].kind, MessageKind::Warning);
    EXPECT_EQ(secondUi.shown[0].buttons, (QStringList{QStringLiteral("Schreibgeschützt öffnen"),
                                                      QStringLiteral("Trotzdem öffnen"), kCancel}));
    // The message names the host and process of the lock's holder, which here is this same
    // process.
    EXPECT_TRUE(secondUi.shown[0].text.contains(QStringLiteral("auf dem Rechner %1 (Prozess %2)")
                                                    .arg(QSysInfo::machineHostName())
                                                    .arg(QCoreApplication::applicationPid())))
        << secondUi.shown[0].text.toStdString();
    EXPECT_EQ(second.database.records().size(), 2u);

    const QByteArray before = ReadBytes(file());
    rename(second, "Zweiter");
    // A save under the read-only name fails, with a message pointing to "Speichern unter ...", and
    // the file and dirty flag stay as they were.
    EXPECT_EQ(SaveDatabase(second, secondUi), SaveOutcome::Failed);
    EXPECT_EQ(secondUi.shown.back().text,
              QStringLiteral("Die Datei %1 ist schreibgeschützt geöffnet und wird nicht überschrieben.\r\r"
                             "Mit \"Speichern unter ...\" können Sie die Daten unter einem anderen Namen "
                             "speichern.")
                  .arg(QDir::toNativeSeparators(file())));
    EXPECT_EQ(ReadBytes(file()), before);
    EXPECT_TRUE(second.database.dirty());

    secondUi.chooseNextFileToSave(data.filePath(QStringLiteral("Zweiter.ORK")));
    // Saving under a new name works and creates that file's own lock, after which plain saves go
    // through.
    EXPECT_EQ(SaveDatabaseAs(second, secondUi), SaveOutcome::Saved);
    EXPECT_TRUE(QFileInfo::exists(data.filePath(QStringLiteral("Zweiter.ORK.lock"))));
    rename(second, "Weiter");
    EXPECT_EQ(SaveDatabase(second, secondUi), SaveOutcome::Saved);  // its own file now

    // Closing the file (a new database) removes the lock; then the file opens without a question.
    ASSERT_TRUE(NewDatabase(first, firstUi));
    EXPECT_FALSE(QFileInfo::exists(lockFile()));
    // A third session opens the released file without any question.
    ScriptedUi thirdUi;
    Session third = MakeSession(home.path() + QLatin1Char('/'));
    third.programSettings.KeineSicherung = 1;
    EXPECT_TRUE(open(third, thirdUi));
    EXPECT_TRUE(thirdUi.shown.empty());
    EXPECT_TRUE(secondUi.allAnswersUsed());
}

// "Abbrechen" leaves the second copy as it was; "Trotzdem öffnen" takes the lock over, and the
// first copy then leaves the new lock alone when it closes the file.
TEST_F(DatabaseCommandsTwoCopiesTest, OpeningAnywayTakesTheLockOver)
{
    ASSERT_TRUE(open(first, firstUi));
    // "Abbrechen" leaves the second session unnamed and unopened.
    secondUi.pressNext(kCancel);
    EXPECT_FALSE(open(second, secondUi));
    EXPECT_EQ(second.database.fileName, kUnnamedFileName);

    // "Trotzdem öffnen" writes the second copy's lock over the first's.
    secondUi.pressNext(QStringLiteral("Trotzdem öffnen"));
    ASSERT_TRUE(open(second, secondUi));
    const QByteArray secondsLock = ReadBytes(lockFile());
    // The first copy closes its file with a new database and must leave the second's lock byte for
    // byte in place.
    ASSERT_TRUE(NewDatabase(first, firstUi));
    EXPECT_EQ(ReadBytes(lockFile()), secondsLock);
    rename(second, "Zweiter");
    EXPECT_EQ(SaveDatabase(second, secondUi), SaveOutcome::Saved);
    EXPECT_EQ(storedName(), "Zweiter");
}

// A lock left by a process that no longer runs on this machine is taken over without a word.
TEST_F(DatabaseCommandsTwoCopiesTest, AStaleLockIsTakenOverSilently)
{
    // A lock naming this machine's host and a process number not taken to be running; the opening
    // asks nothing and writes this process into the lock.
    ASSERT_TRUE(WriteBytes(lockFile(), "Benutzer=anna\nRechner=" + QSysInfo::machineHostName().toUtf8() +
                                           "\nProzess=2147483600\nSeit=2026-01-05T08:00:00\n"));
    ASSERT_TRUE(open(first, firstUi));
    EXPECT_TRUE(firstUi.shown.empty());
    EXPECT_TRUE(
        ReadBytes(lockFile())
            .contains(QStringLiteral("Prozess=%1\n").arg(QCoreApplication::applicationPid()).toUtf8()));
}

#ifdef Q_OS_UNIX
// Links, modes and groups as POSIX has them, and a run as an unprivileged user.
using DatabaseCommandsTwoCopiesPosixTest = DatabaseCommandsTwoCopiesTest;

namespace {

// A file the program writes beside the database, planted as a link, and the command that
// writes it.
struct PlantedLink {
    const char* name;  // in the data folder; "Orvak4.SIC" lies in the program folder
    bool programFolder;
    // The command whose run writes the named file.
    enum { Open, Save, EndOfProgram } command;
};

// Two backups, the lock and the XML copy in the data folder, plus the safety copy in the program
// folder.
const PlantedLink kPlantedLinks[] = {
    {"Kurs.ORK.BAK", false, PlantedLink::Open},      {"Kurs.XML.BAK", false, PlantedLink::Open},
    {"Kurs.ORK.lock", false, PlantedLink::Open},     {"Kurs.XML", false, PlantedLink::Save},
    {"Orvak4.SIC", true, PlantedLink::EndOfProgram},
};

}  // namespace

// A link under the name of a backup, the XML copy, the lock or the safety copy is refused with a
// message naming it; the file it points to keeps its content.
TEST_F(DatabaseCommandsPosixTest, PlantedLinksAreRefusedAndWhatTheyPointToStays)
{
    for (const PlantedLink& planted : kPlantedLinks) {
        SCOPED_TRACE(planted.name);
        // Fresh folders, session and UI for each case; a link under the program's file name points
        // to a file elsewhere holding "fremd".
        QTemporaryDir folder;
        QTemporaryDir elsewhere;
        session = MakeSession(home.path() + QLatin1Char('/'));
        session.database.replaceAll({SampleRecord(session, 1, "Adams", "Anna")});
        ui = ScriptedUi();
        const QString kurs = folder.filePath(QStringLiteral("Kurs.ORK"));
        ASSERT_TRUE(WriteBytes(kurs, expectedFile()));
        const QString victim = elsewhere.filePath(QStringLiteral("fremd.txt"));
        ASSERT_TRUE(WriteBytes(victim, "fremd"));
        const QString link =
            planted.programFolder ? homePath(planted.name) : folder.filePath(QString::fromUtf8(planted.name));
        // Home is shared by all cases, so any file already under the name is removed before the
        // link is made.
        QFile::remove(link);
        ASSERT_TRUE(QFile::link(victim, link));

        ui.chooseNextFileToOpen(kurs);
        if (planted.command == PlantedLink::Open && QString::fromUtf8(planted.name).endsWith(".lock"))
            ui.pressNext(QStringLiteral("Trotzdem öffnen"));  // the link looks like somebody's lock
        ASSERT_TRUE(OpenDatabase(session, ui));
        if (planted.command == PlantedLink::Save) {
            // Dirty data, so the save writes the XML copy, which is where the link lies.
            session.database.setDirty(true);
            EXPECT_EQ(SaveDatabase(session, ui), SaveOutcome::Saved);
        }
        if (planted.command == PlantedLink::EndOfProgram) {
            // The safety copy meets the link, so WriteSafetyCopy returns false.
            EXPECT_FALSE(WriteSafetyCopy(session, ui));
        }

        // The target keeps its content and the link stays a link; the last message names it with
        // LinkRefusedReason.
        EXPECT_EQ(ReadBytes(victim), "fremd");
        EXPECT_TRUE(QFileInfo(link).isSymLink());
        ASSERT_FALSE(ui.shown.empty());
        EXPECT_TRUE(ui.shown.back().text.contains(LinkRefusedReason(link)))
            << ui.shown.back().text.toStdString();
        EXPECT_TRUE(ui.allAnswersUsed());
        QFile::remove(link);
    }
}

// The XML copy, the backups and the safety copy are as private as the database they are made
// from, and belong to its group.
TEST_F(DatabaseCommandsPosixTest, CopiesTakeTheAccessOfTheDatabase)
{
    const QString kurs = dataPath("Kurs.ORK");
    ASSERT_TRUE(WriteBytes(kurs, expectedFile()));
    // The database is made private, and the returned access is what each copy is compared against.
    const FileAccess database = MakePrivate(kurs);

    ui.chooseNextFileToOpen(kurs);
    ASSERT_TRUE(OpenDatabase(session, ui));
    session.database.setDirty(true);
    ASSERT_EQ(SaveDatabase(session, ui), SaveOutcome::Saved);
    ASSERT_TRUE(WriteSafetyCopy(session, ui));
    EXPECT_TRUE(ui.shown.empty());
    // The XML copy, both backups and the safety copy must each match the database's access.
    for (const QString& copy :
         {dataPath("Kurs.XML"), dataPath("Kurs.ORK.BAK"), dataPath("Kurs.XML.BAK"), homePath("Orvak4.SIC")})
        EXPECT_TRUE(HasAccess(copy, database));
}

// A database the user may not change is not replaced by "Speichern", although its folder would
// allow it. Runs as an unprivileged user: the superuser may write any file.
TEST_F(DatabaseCommandsPosixTest, AWriteProtectedDatabaseIsNotReplaced)
{
    nameSession(QStringLiteral("Kurs.ORK"));
    const QByteArray before = EncodeDatabase({SampleRecord(session, 9, "Alt", "Alt")}, 1);
    ASSERT_TRUE(WriteBytes(dataPath("Kurs.ORK"), before));
    // Read permission only for everyone, while the data folder itself stays writable.
    ASSERT_TRUE(
        QFile::setPermissions(dataPath("Kurs.ORK"), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    session.database.setDirty(true);

    // The save runs as an unprivileged user and counts as passed only if it failed with exactly
    // one message ending in the read-only sentence.
    const UnprivilegedRun run = RunUnprivileged(data.path(), [&] {
        return SaveDatabase(session, ui) == SaveOutcome::Failed && ui.shown.size() == 1 &&
               ui.shown[0].text.endsWith(
                   QStringLiteral("Die Datei %1 ist schreibgeschützt.").arg(dataPath("Kurs.ORK")));
    });
    // Skipped, with the reason, when no unprivileged run can be arranged.
    if (run.notRun)
        GTEST_SKIP() << *run.notRun;
    EXPECT_TRUE(run.passed);
    // The protected file keeps its earlier bytes.
    EXPECT_EQ(ReadBytes(dataPath("Kurs.ORK")), before);
}

// The lock belongs to the file, not to the path: a second copy reaching the same file through a
// linked folder is asked as well, its read-only mode holds on that path too, it writes nothing
// into the folder, and its window says that it is read-only.
TEST_F(DatabaseCommandsTwoCopiesPosixTest, ReadOnlyHoldsOnEveryPathToTheFile)
{
    ASSERT_TRUE(open(first, firstUi));
    QTemporaryDir links;
    const QString linkedFolder = links.filePath(QStringLiteral("geteilt"));
    // A link to the data folder, so the second copy reaches Kurs.ORK by another path.
    ASSERT_TRUE(QFile::link(data.path(), linkedFolder));
    const QString linkedFile = linkedFolder + QStringLiteral("/Kurs.ORK");

    // Backups are on for the second copy, yet the folder listing below must show no backup from
    // its read-only opening.
    second.programSettings.KeineSicherung = 0;
    secondUi.chooseNextFileToOpen(linkedFile);
    secondUi.pressNext(QStringLiteral("Schreibgeschützt öffnen"));
    ASSERT_TRUE(OpenDatabase(second, secondUi));
    // Only the read-only copy's window title ends with "schreibgeschützt".
    EXPECT_TRUE(MainWindowTitle(second).endsWith(QStringLiteral("schreibgeschützt")));
    EXPECT_FALSE(MainWindowTitle(first).contains(QStringLiteral("schreibgeschützt")));
    // Only the file and the first copy's lock are in the folder.
    EXPECT_EQ(QDir(data.path()).entryList(QDir::Files),
              (QStringList{QStringLiteral("Kurs.ORK"), QStringLiteral("Kurs.ORK.lock")}));

    const QByteArray before = ReadBytes(file());
    rename(second, "Zweiter");
    // Save as onto the same file by its direct path is refused with a message, and the second
    // dialog is cancelled.
    secondUi.chooseNextFileToSave(file());  // the same file by its other path
    secondUi.chooseNextFileToSave(std::nullopt);
    EXPECT_EQ(SaveDatabaseAs(second, secondUi), SaveOutcome::Cancelled);
    EXPECT_TRUE(secondUi.shown.back().text.startsWith(
        QStringLiteral("Die Datei %1 ist schreibgeschützt geöffnet").arg(QDir::toNativeSeparators(file()))));
    // The file keeps its bytes, and both file choices and the pressed button were used.
    EXPECT_EQ(ReadBytes(file()), before);
    EXPECT_TRUE(secondUi.allAnswersUsed());
}

#endif

// "Speichern unter" onto a file another copy has open asks first; the saving copy then holds the
// lock of the name it saved to.
TEST_F(DatabaseCommandsTwoCopiesTest, SavingOntoAFileAnotherCopyHoldsAsksFirst)
{
    ASSERT_TRUE(open(first, firstUi));
    const QByteArray firstsLock = ReadBytes(lockFile());
    // The second session has data of its own and no file name yet.
    second.database.replaceAll({SampleRecord(second, 5, "Zweiter", "Zora")});
    second.database.setDirty(true);
    const QByteArray before = ReadBytes(file());

    secondUi.chooseNextFileToSave(file());
    secondUi.pressNext(kCancel);
    EXPECT_EQ(SaveDatabaseAs(second, secondUi), SaveOutcome::Cancelled);
    ASSERT_EQ(secondUi.shown.size(), 1u);
    // Two buttons, with "Abbrechen" (index 1) as the default; the message begins with the file's
    // native path followed by "ist seit".
    EXPECT_EQ(secondUi.shown[0].buttons, (QStringList{kOverwrite, kCancel}));
    EXPECT_EQ(secondUi.shown[0].defaultButton, 1);
    EXPECT_TRUE(secondUi.shown[0].text.startsWith(
        QStringLiteral("Die Datei %1 ist seit").arg(QDir::toNativeSeparators(file()))))
        << secondUi.shown[0].text.toStdString();
    // After cancelling, the file, the first copy's lock and the second's dirty flag are unchanged.
    EXPECT_EQ(ReadBytes(file()), before);
    EXPECT_EQ(ReadBytes(lockFile()), firstsLock);
    EXPECT_TRUE(second.database.dirty());

    secondUi.chooseNextFileToSave(file());
    secondUi.pressNext(kOverwrite);
    // Overwriting writes the second's data and replaces the lock; only the second copy still holds
    // it.
    EXPECT_EQ(SaveDatabaseAs(second, secondUi), SaveOutcome::Saved);
    EXPECT_EQ(storedName(), "Zweiter");
    EXPECT_NE(ReadBytes(lockFile()), firstsLock);
    EXPECT_TRUE(second.openedFile.lockStillHeld());
    EXPECT_FALSE(first.openedFile.lockStillHeld());

    // The first copy's "Speichern" now meets the second's lock (and its changed file).
    rename(first, "Erster");
    // The first copy's plain save now meets the second's lock and changed file, and cancelling
    // keeps the second's data on disk.
    firstUi.pressNext(kCancel);
    EXPECT_EQ(SaveDatabase(first, firstUi), SaveOutcome::Cancelled);
    EXPECT_EQ(storedName(), "Zweiter");
}

// A name too long for the backup's ".BAK" (253 bytes) gets no backup under a shortened name,
// which another long name could share: the opening says that the backup could not be made, and why.
TEST_F(DatabaseCommandsTest, ANameTooLongForItsBackupIsSaidWhenOpened)
{
    // 249 + 4 = 253 bytes; ".BAK" adds 4 more, and the test expects ENAMETOOLONG for that name.
    const QString longName = QString(249, QLatin1Char('k')) + QStringLiteral(".ORK");  // 253 bytes
    ASSERT_TRUE(WriteBytes(dataPath(longName), expectedFile()));
    ui.chooseNextFileToOpen(dataPath(longName));
    ASSERT_TRUE(OpenDatabase(session, ui));
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_TRUE(ui.shown[0].text.endsWith(
        WriteFailureReason(ENAMETOOLONG, dataPath(longName) + QStringLiteral(".BAK"))))
        << ui.shown[0].text.toStdString();
    EXPECT_EQ(session.database.fileName, longName);
    // No backup under any shortened name either: the folder holds no ".BAK" file at all.
    EXPECT_EQ(QDir(data.path()).entryList({QStringLiteral("*.BAK")}), QStringList());
}

// A name too long for ".lock" gets its lock under a shortened name; a lock that cannot be made
// after "Trotzdem öffnen" (a folder or a FIFO in its place) is said, naming the file.
TEST_F(DatabaseCommandsTest, EveryOpenedFileGetsALockOrSaysWhyNot)
{
    session.programSettings.KeineSicherung = 1;
    const QString longName = QString(249, QLatin1Char('k')) + QStringLiteral(".ORK");  // 253 bytes
    ASSERT_TRUE(WriteBytes(dataPath(longName), expectedFile()));
    ui.chooseNextFileToOpen(dataPath(longName));
    // The long name opens with no message, so its lock is made under a shortened name.
    ASSERT_TRUE(OpenDatabase(session, ui));
    EXPECT_TRUE(ui.shown.empty());
    const QStringList locks = QDir(data.path()).entryList({QStringLiteral("*.lock")});
    ASSERT_EQ(locks.size(), 1);
    // The shortened lock name is exactly 255 bytes in the file system's encoding.
    EXPECT_EQ(QFile::encodeName(locks[0]).size(), 255);

    const QString kurs = dataPath("Kurs.ORK");
    ASSERT_TRUE(WriteBytes(kurs, expectedFile()));
    // A folder stands where Kurs.ORK's lock would go.
    ASSERT_TRUE(QDir(data.path()).mkdir(QStringLiteral("Kurs.ORK.lock")));
    ui = ScriptedUi();
    ui.chooseNextFileToOpen(kurs);
    ui.pressNext(QStringLiteral("Trotzdem öffnen"));
    ASSERT_TRUE(OpenDatabase(session, ui));
    // The first message is the lock warning answered with "Trotzdem öffnen"; the second says no
    // lock could be made and why.
    ASSERT_EQ(ui.shown.size(), 2u);
    EXPECT_EQ(
        ui.shown[1].text,
        QStringLiteral("Für die Datei %1 konnte keine Sperre angelegt werden: %2\r\rAndere "
                       "Arbeitsplätze werden nicht gewarnt, solange Sie die Datei "
                       "bearbeiten.")
            .arg(QDir::toNativeSeparators(kurs), NotARegularFileReason(kurs + QStringLiteral(".lock"))));
}
