#include <gtest/gtest.h>

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>

#include "data/Defaults.h"
#include "data/PrintOptions.h"
#include "exchange/XmlExport.h"
#include "storage/AbiturDefinitionsFile.h"
#include "storage/CatalogueFile.h"
#include "storage/DatabaseFile.h"
#include "storage/FileIo.h"
#include "storage/PrintOptionsFile.h"
#include "storage/SchoolIdentityFile.h"
#include "storage/SchoolListFiles.h"
#include "storage/SettingsFiles.h"
#include "support/BuiltInDefaults.h"
#include "support/PlatformFiles.h"
#include "support/RecordBuilder.h"
#include "support/TemporaryFolder.h"

#ifdef Q_OS_UNIX
#include "support/FailingSync.h"
#include "support/FileSizeLimit.h"
#include "support/Unprivileged.h"
#endif

using namespace velmora;
using namespace velmora::testing;

namespace {

// What one writer did: whether it reported success, the file it writes and its reason.
struct Written {
    bool ok;
    QString path;
    QString reason;
};

Written fromImage(const ImageWrite& write)
{
    return {write.ok(), write.path, write.errorString};
}

// A copy of a settings image with one byte changed, so that two versions differ.
template <class Image> Image changed(Image image, bool change)
{
    if (change)
        reinterpret_cast<unsigned char*>(&image)[sizeof image - 1] ^= 0x5A;
    return image;
}

std::vector<StudentRecord> students(bool more)
{
    std::vector<StudentRecord> records{RecordBuilder(RecordBuilder::typicalStudent()).name("Anna", "Alt")};
    if (more)
        records.push_back(RecordBuilder(RecordBuilder::typicalStudent()).name("Ben", "Neu"));
    return records;
}

// Two files to copy, readable by every user (some tests write as an unprivileged one).
class CopySources {
public:
    CopySources()
    {
        QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                               QFile::ReadOther | QFile::ExeOther);
        for (const bool second : {false, true}) {
            QFile file(path(second));
            if (file.open(QIODevice::WriteOnly))
                file.write(second ? "die Daten beim zweiten Öffnen" : "die Daten beim ersten Öffnen");
        }
    }
    QString path(bool second) const
    {
        return dir_.filePath(second ? QStringLiteral("b.ORK") : QStringLiteral("a.ORK"));
    }

private:
    QTemporaryDir dir_;
};

struct Writer {
    const char* name;
    // Writes the first (false) or the second (true) version into the folder.
    std::function<Written(const QString& folder, bool second)> write;
};

const std::vector<Writer>& everyWriter()
{
    static const BuiltInDefaults defaults;
    static const std::vector<Writer> writers{
        {"database",
         [](const QString& folder, bool second) {
             Written w{false, folder + "Kurs.ABI", {}};
             const std::vector<StudentRecord> records = students(second);
             w.ok = WriteDatabaseFile(w.path, records, static_cast<Word>(records.size()), &w.reason);
             return w;
         }},
        {"XML copy",
         [](const QString& folder, bool second) {
             Written w{false, folder + "Kurs.XML", {}};
             w.ok = XmlGesamtExport(students(second), XmlLayout::Full, w.path, &w.reason);
             return w;
         }},
        {"student template",
         [](const QString& folder, bool second) {
             Written w{false, folder + "Vorlage.XML", {}};
             w.ok = XmlSchuelerExport(students(second).back(), XmlLayout::Short, w.path, &w.reason);
             return w;
         }},
        {"program settings",
         [](const QString& folder, bool second) {
             return fromImage(WriteProgramSettings(folder, changed(defaults.settings, second)));
         }},
        {"school settings",
         [](const QString& folder, bool second) {
             SchoolSettings settings{};
             SetDefaultSchoolSettings(settings);
             return fromImage(WriteSchoolSettings(folder, changed(settings, second)));
         }},
        {"Abitur definitions",
         [](const QString& folder, bool second) {
             return fromImage(WriteAbiturDefinitions(folder, changed(defaults.definitions, second)));
         }},
        {"subject catalogue",
         [](const QString& folder, bool second) {
             return fromImage(WriteCatalogueFile(folder, changed(defaults.catalogue, second)));
         }},
        {"print options",
         [](const QString& folder, bool second) {
             DruckOptionen options{};
             SetDefaultPrintOptions(options);
             return fromImage(WritePrintOptions(folder, changed(options, second)));
         }},
        {"school names",
         [](const QString& folder, bool second) {
             Written w{false, folder + "Schulname.DAT", {}};
             const SchoolIdentity identity{"Gymnasium am Dom", second ? "Domschule" : "", "GaD"};
             w.ok = WriteSchoolIdentity(w.path, identity, &w.reason);
             return w;
         }},
        {"copy of a file",
         [](const QString& folder, bool second) {
             static const CopySources sources;
             Written w{false, folder + "Kurs.ORK.BAK", {}};
             w.ok = CopyFileAtomically(sources.path(second), w.path, &w.reason);
             return w;
         }},
        {"list",
         [](const QString& folder, bool second) {
             Written w{false, folder + "Tutoren.STL", {}};
             std::vector<std::string> entries{"Frau Berg", "Herr Stein"};
             if (second)
                 entries.emplace_back("Frau Lind");
             w.ok = WriteListFile(w.path, entries, &w.reason);
             return w;
         }},
    };
    return writers;
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

}  // namespace

TEST(FileIoTest, FailureReasonsAreGerman)
{
    // Paths are named as the platform writes them ("/daten/kurs", "C:\\daten\\kurs").
    const QString folder = QDir::rootPath() + QStringLiteral("daten/kurs");
    const QString file = folder + QStringLiteral("/K.ABI");
    const struct {
        int errorNumber;
        const char* reason;  // FOLDER and FILE stand for the paths
    } cases[] = {
        {ENOSPC, "Auf dem Datenträger ist nicht genug Platz."},
        {EACCES, "Keine Schreibberechtigung für FOLDER."},
        {EROFS, "Der Datenträger ist schreibgeschützt."},
        {ENOENT, "Der Ordner FOLDER ist nicht vorhanden."},
        {ENAMETOOLONG, "Der Name FILE ist für den Datenträger zu lang."},
        {EBUSY, "Die Datei FILE wird gerade von einem anderen Programm benutzt."},
        {ELOOP, "FILE ist eine Verknüpfung auf eine andere Datei und wird nicht überschrieben."},
        {EXDEV, "Die Datei FILE konnte nicht geschrieben werden (Systemfehler 18)."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WriteFailureReason(c.errorNumber, file),
                  QString::fromUtf8(c.reason)
                      .replace(QStringLiteral("FOLDER"), QDir::toNativeSeparators(folder))
                      .replace(QStringLiteral("FILE"), QDir::toNativeSeparators(file)))
            << c.errorNumber;
}

// Only regular files are read or replaced: a FIFO would block the program on reading and a device
// would be replaced by a regular file on writing (on Windows a file with a device's name would be
// made, which the usual tools cannot even remove). A reader returns at once and reads nothing.
TEST(FileIoTest, SpecialFilesAreNeitherReadNorReplaced)
{
    TemporaryFolder folder;
    const std::vector<SpecialFile> specialFiles = MakeSpecialFiles(folder);
    const QStringList before = folder.entries();
    for (const SpecialFile& special : specialFiles) {
        EXPECT_FALSE(ReadWholeFile(special.path).has_value()) << special.what;
        EXPECT_EQ(ReadDatabaseFile(special.path).status, DatabaseReadStatus::CannotOpen) << special.what;
        EXPECT_EQ(ReadRegularFile(special.path, 1024).status, FileReadStatus::NotARegularFile)
            << special.what;
        QFile file(special.path);
        EXPECT_FALSE(OpenRegularFileForReading(file)) << special.what;

        // A link is refused as a link before what it points to is looked at.
        QString reason;
        EXPECT_FALSE(WriteFileAtomically(special.path, "bytes", &reason)) << special.what;
        EXPECT_EQ(reason, QFileInfo(special.path).isSymLink() ? LinkRefusedReason(special.path)
                                                              : NotARegularFileReason(special.path))
            << special.what;
    }
    EXPECT_EQ(folder.entries(), before) << "the special files are still there, and nothing else";

    QString reason;
    EXPECT_FALSE(
        WriteFileAtomically(folder.subFolder(QStringLiteral("Ordner")).chopped(1), "bytes", &reason));
}

// A reader checks the size before it reads, so a huge file is never loaded.
TEST(FileIoTest, ReadersStopAtTheSizeCap)
{
    TemporaryFolder folder;
    folder.write(QStringLiteral("Bild.png"), QByteArray(2048, 'x'));
    EXPECT_EQ(ReadRegularFile(folder.file(QStringLiteral("Bild.png")), 1024).status,
              FileReadStatus::TooLarge);
    EXPECT_EQ(ReadRegularFile(folder.file(QStringLiteral("Bild.png")), 2048).bytes.size(), 2048);
    EXPECT_EQ(ReadRegularFile(folder.file(QStringLiteral("fehlt.png")), 2048).status,
              FileReadStatus::Missing);
}

// The temporary name is shortened where the full name leaves no room for its suffix.
TEST(FileIoTest, AFileWithTheLongestNameCanBeSavedAgain)
{
    TemporaryFolder folder;
    const QString name = QString(251, QLatin1Char('k')) + QStringLiteral(".ORK");
    ASSERT_TRUE(WriteFileAtomically(folder.file(name), "alt"));
    QString reason;
    EXPECT_TRUE(WriteFileAtomically(folder.file(name), "neu", &reason)) << reason.toStdString();
    EXPECT_EQ(folder.read(name), "neu");
    EXPECT_EQ(folder.entries(), QStringList{name});
}

// A crash between writing the temporary file and renaming it leaves the temporary file behind;
// the next save of that file removes it and names it in its notice. Files of other names and the
// file of a writer still at work (it holds the lock) stay.
TEST(FileIoTest, TemporaryFilesOfACrashedSaveAreRemovedByTheNextSave)
{
    TemporaryFolder folder;
    folder.write(QStringLiteral("Kurs.ORK"), "alt");
    folder.write(QStringLiteral("Kurs.ORK.~vmAb12Cd"), "halb geschrieben");
    folder.write(QStringLiteral("Kurs.ORK.~vmNotizen"), "fremd");
    folder.write(QStringLiteral("Kurs.ORK.BAK"), "Sicherung");
    folder.write(QStringLiteral("Kurs.ORK.~vmWork01"), "in Arbeit");
    const WriterHold working(folder.file(QStringLiteral("Kurs.ORK.~vmWork01")));
    ASSERT_TRUE(working.held());

    QString reason;
    ASSERT_TRUE(WriteFileAtomically(folder.file(QStringLiteral("Kurs.ORK")), "neu", &reason));
    EXPECT_EQ(reason, QStringLiteral("Reste eines abgebrochenen Speicherns wurden entfernt: %1.")
                          .arg(QDir::toNativeSeparators(folder.file(QStringLiteral("Kurs.ORK.~vmAb12Cd")))));
    EXPECT_EQ(folder.entries(),
              (QStringList{"Kurs.ORK", "Kurs.ORK.BAK", "Kurs.ORK.~vmNotizen", "Kurs.ORK.~vmWork01"}));
    ASSERT_TRUE(WriteFileAtomically(folder.file(QStringLiteral("Kurs.ORK")), "neuer", &reason));
    EXPECT_EQ(reason, QString());
}

// Folders with umlauts in a path longer than Windows' classic 260 characters: every step of the
// write path and the readers take it.
TEST(FileIoTest, LongPathsWithUmlautsAreWrittenReplacedAndRead)
{
    TemporaryFolder folder;
    QString relative;
    for (int i = 0; i < 12; ++i)
        relative += QStringLiteral("Prüfungsergebnisse-Jahrgang-%1/").arg(2000 + i);
    const QString deep = folder.subFolder(relative.chopped(1));
    ASSERT_GT(deep.size(), 300);
    const QString path = deep + QStringLiteral("Schüler Größe.ORK");

    for (const QByteArray& content : {QByteArray("erste Fassung"), QByteArray("zweite Fassung")}) {
        QString reason;
        ASSERT_TRUE(WriteFileAtomically(path, content, &reason)) << reason.toStdString();
        EXPECT_EQ(ReadRegularFile(path, 1024).bytes, content);
    }
    EXPECT_EQ(QDir(deep).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("Schüler Größe.ORK")});
}

// The folder is listed once: what stood in it before is known, and the temporary files a crashed
// earlier write of a target left are removed when that target is written.
TEST(FolderWriterTest, OneListingServesEveryWriteOfTheRun)
{
    TemporaryFolder folder;
    folder.write(QStringLiteral("Alt_Abiturzeugnis.xml"), "alt");
    folder.write(QStringLiteral("Neu_Abiturzeugnis.xml.~vmAb12Cd"), "abgebrochen");
    folder.write(QStringLiteral("Anderes.xml.~vmXy34Zw"), "fremd");
    FolderWriter writer(folder.path());
    EXPECT_EQ(writer.problem(), std::nullopt);
    EXPECT_TRUE(writer.existedBefore(QStringLiteral("Alt_Abiturzeugnis.xml")));
    EXPECT_FALSE(writer.existedBefore(QStringLiteral("Neu_Abiturzeugnis.xml")));

    QString reason;
    ASSERT_TRUE(writer.write(QStringLiteral("Neu_Abiturzeugnis.xml"), "neu", &reason))
        << reason.toStdString();
    EXPECT_EQ(folder.read(QStringLiteral("Neu_Abiturzeugnis.xml")), QByteArray("neu"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files),
              (QStringList{QStringLiteral("Alt_Abiturzeugnis.xml"), QStringLiteral("Anderes.xml.~vmXy34Zw"),
                           QStringLiteral("Neu_Abiturzeugnis.xml")}));
}

TEST(FolderWriterTest, AMissingFolderIsNamedBeforeTheFirstWrite)
{
    TemporaryFolder folder;
    const FolderWriter writer(folder.file(QStringLiteral("fehlt")));
    const std::optional<QString> problem = writer.problem();
    ASSERT_TRUE(problem.has_value());
    EXPECT_TRUE(problem->contains(QStringLiteral("ist nicht vorhanden"))) << problem->toStdString();
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

#ifdef Q_OS_UNIX

// The full disk and the dying disk are made with POSIX means (a file size limit, the test
// program's own fsync), links and modes are POSIX's; Windows runs the same write path with its
// own calls.

// The disk fills up after N bytes, for every N short of the new file's size: the writer
// reports the failure with a German reason and the previous file stays byte for byte.
TEST(FileIoPosixTest, EveryWriterFailingAtAnyByteReportsItAndKeepsThePreviousFile)
{
    for (const Writer& writer : everyWriter()) {
        TemporaryFolder folder;
        const Written first = writer.write(folder.path(), false);
        ASSERT_TRUE(first.ok) << writer.name << ": " << first.reason.toStdString();
        const QByteArray previous = contentOf(first.path);

        TemporaryFolder probe;
        ASSERT_TRUE(writer.write(probe.path(), true).ok) << writer.name;
        const QByteArray next = contentOf(writer.write(probe.path(), true).path);
        ASSERT_NE(next, previous) << writer.name << ": the two versions must differ";

        for (qsizetype limit = 0; limit < next.size(); ++limit) {
            Written failed{};
            {
                const FileSizeLimit full(limit);
                failed = writer.write(folder.path(), true);
            }
            ASSERT_FALSE(failed.ok) << writer.name << " reported success with the disk full after " << limit
                                    << " bytes";
            ASSERT_EQ(failed.reason, QStringLiteral("Die Datei ist für den Datenträger zu groß."))
                << writer.name << " at " << limit;
            ASSERT_EQ(contentOf(first.path), previous) << writer.name << " at " << limit;
        }
        EXPECT_EQ(folder.entries(), QStringList{QFileInfo(first.path).fileName()})
            << writer.name << ": no temporary file is left behind";

        // With room again the same write goes through.
        ASSERT_TRUE(writer.write(folder.path(), true).ok) << writer.name;
        EXPECT_EQ(contentOf(first.path), next) << writer.name;
    }
}

// Leftovers of a crashed save are removed before the write needs their space, and told once,
// even when the write then fails.
TEST(FileIoPosixTest, LeftoversOfACrashedSaveAreRemovedAndNamedWhenTheWriteFails)
{
    TemporaryFolder folder;
    folder.write(QStringLiteral("Kurs.ORK"), "alt");
    folder.write(QStringLiteral("Kurs.ORK.~vmAb12Cd"), "halb geschrieben");
    QString reason;
    {
        const FileSizeLimit full(1);
        ASSERT_FALSE(WriteFileAtomically(folder.file(QStringLiteral("Kurs.ORK")), "neu", &reason));
    }
    EXPECT_EQ(reason, QStringLiteral("Die Datei ist für den Datenträger zu groß. Reste eines abgebrochenen "
                                     "Speicherns wurden entfernt: %1.")
                          .arg(folder.file(QStringLiteral("Kurs.ORK.~vmAb12Cd"))));
    EXPECT_EQ(folder.entries(), QStringList{"Kurs.ORK"});
    EXPECT_EQ(folder.read(QStringLiteral("Kurs.ORK")), "alt");
}

// A sync that fails is a failed write: the old file stays and the reason is the disk's, as for a
// full disk. Every writer meets it in the one write path.
TEST(FileIoPosixTest, AFailingSyncFailsEveryWriterAndKeepsThePreviousFile)
{
    for (const Writer& writer : everyWriter()) {
        TemporaryFolder folder;
        const Written first = writer.write(folder.path(), false);
        ASSERT_TRUE(first.ok) << writer.name;
        const QByteArray previous = contentOf(first.path);

        Written failed{};
        {
            const FailingSync dyingDisk(FailingSyncOf::Files);
            failed = writer.write(folder.path(), true);
        }
        EXPECT_FALSE(failed.ok) << writer.name << " reported success although the sync failed";
        EXPECT_EQ(failed.reason, QStringLiteral("Der Datenträger meldet einen Ein-/Ausgabefehler."))
            << writer.name;
        EXPECT_EQ(contentOf(first.path), previous) << writer.name;
        EXPECT_EQ(folder.entries(), QStringList{QFileInfo(first.path).fileName()}) << writer.name;
    }
}

// After the rename the folder is synced; when that fails the new file is in place but perhaps not
// on the disk: the write has happened, and its notice says so.
TEST(FileIoPosixTest, AFailingFolderSyncIsReported)
{
    TemporaryFolder folder;
    const QString path = folder.file(QStringLiteral("Kurs.ORK"));
    QString reason;
    {
        const FailingSync dyingDisk(FailingSyncOf::Folders);
        EXPECT_TRUE(WriteFileAtomically(path, "neu", &reason));
    }
    EXPECT_EQ(folder.read(QStringLiteral("Kurs.ORK")), "neu");
    EXPECT_EQ(reason,
              QStringLiteral("Die neue Fassung von %1 steht im Ordner, das System konnte aber nicht "
                             "bestätigen, dass sie dauerhaft auf dem Datenträger ist: Der Datenträger meldet "
                             "einen Ein-/Ausgabefehler. Nach einem Stromausfall kann die vorige Fassung "
                             "wieder erscheinen.")
                  .arg(path));
    EXPECT_TRUE(WriteFileAtomically(path, "wieder", &reason));
    EXPECT_TRUE(reason.isEmpty());
}

// Colleagues who share a file through its group keep their access after a save.
TEST(FileIoPosixTest, SavingKeepsModeAndGroup)
{
    TemporaryFolder folder;
    const QString path = folder.file(QStringLiteral("Kurs.ORK"));
    ASSERT_TRUE(WriteFileAtomically(path, "alt"));
    const QByteArray native = QFile::encodeName(path);
    struct stat before {};
    ASSERT_EQ(stat(native.constData(), &before), 0);
    // A group other than the file's own: only a member (or the superuser) may give it.
    const gid_t otherGroup = before.st_gid == 100 ? 0 : 100;
    const bool groupChanged = chown(native.constData(), static_cast<uid_t>(-1), otherGroup) == 0;
    ASSERT_EQ(chmod(native.constData(), 0640), 0);

    ASSERT_TRUE(WriteFileAtomically(path, "neu"));
    struct stat after {};
    ASSERT_EQ(stat(native.constData(), &after), 0);
    EXPECT_EQ(after.st_mode & 07777, 0640u);
    if (groupChanged) {
        EXPECT_EQ(after.st_gid, otherGroup);
    }
    EXPECT_EQ(after.st_uid, before.st_uid);
}

// A link planted in a shared folder under the name a writer uses is refused by its name; the
// file it points to stays as it was, and the link stays a link.
TEST(FileIoPosixTest, EveryWriterRefusesALinkAndLeavesWhatItPointsTo)
{
    for (const Writer& writer : everyWriter()) {
        SCOPED_TRACE(writer.name);
        TemporaryFolder scratch;
        const QString name = QFileInfo(writer.write(scratch.path(), false).path).fileName();
        TemporaryFolder folder;
        TemporaryFolder elsewhere;
        elsewhere.write(QStringLiteral("fremd.txt"), "fremd");
        ASSERT_TRUE(QFile::link(elsewhere.file(QStringLiteral("fremd.txt")), folder.file(name)));

        const Written written = writer.write(folder.path(), true);
        EXPECT_FALSE(written.ok);
        EXPECT_EQ(written.reason, LinkRefusedReason(written.path));
        EXPECT_EQ(elsewhere.read(QStringLiteral("fremd.txt")), "fremd");
        EXPECT_TRUE(QFileInfo(folder.file(name)).isSymLink());
        EXPECT_EQ(folder.entries(), QStringList{name});
    }
}

// Only the file a person chose by name is written through a link: the link stays and the file
// it points to is renewed.
TEST(FileIoPosixTest, AChosenLinkIsFollowedWhenTheWriteSaysSo)
{
    TemporaryFolder folder;
    folder.write(QStringLiteral("echt.ORK"), "alt");
    ASSERT_TRUE(
        QFile::link(folder.file(QStringLiteral("echt.ORK")), folder.file(QStringLiteral("Kurs.ORK"))));
    WriteRules rules;
    rules.followLink = true;
    QString reason;
    ASSERT_TRUE(WriteFileAtomically(folder.file(QStringLiteral("Kurs.ORK")), "neu", &reason, rules))
        << reason.toStdString();
    EXPECT_EQ(folder.read(QStringLiteral("echt.ORK")), "neu");
    EXPECT_TRUE(QFileInfo(folder.file(QStringLiteral("Kurs.ORK"))).isSymLink());
}

// A file the user may not change is not replaced, although the folder would allow it. Runs as an
// unprivileged user: the superuser may write any file.
TEST(FileIoPosixTest, EveryWriterRefusesAFileTheUserMayNotChange)
{
    for (const Writer& writer : everyWriter()) {
        SCOPED_TRACE(writer.name);
        TemporaryFolder folder;
        const Written first = writer.write(folder.path(), false);
        ASSERT_TRUE(first.ok) << first.reason.toStdString();
        ASSERT_TRUE(
            QFile::setPermissions(first.path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        const QByteArray before = contentOf(first.path);

        const UnprivilegedRun run = RunUnprivileged(folder.path(), [&] {
            const Written second = writer.write(folder.path(), true);
            return !second.ok && second.reason == WriteProtectedReason(second.path);
        });
        if (run.notRun)
            GTEST_SKIP() << *run.notRun;
        EXPECT_TRUE(run.passed);
        EXPECT_EQ(contentOf(first.path), before);
    }
}

// A copy made from a file takes its mode: a private database gives private copies, although the
// copy existed before with wider access.
TEST(FileIoPosixTest, ACopyTakesTheModeOfTheFileItIsMadeFrom)
{
    TemporaryFolder folder;
    folder.write(QStringLiteral("Kurs.ORK"), "daten");
    ASSERT_EQ(chmod(QFile::encodeName(folder.file(QStringLiteral("Kurs.ORK"))).constData(), 0600), 0);
    folder.write(QStringLiteral("Kurs.XML"), "alt");
    ASSERT_EQ(chmod(QFile::encodeName(folder.file(QStringLiteral("Kurs.XML"))).constData(), 0644), 0);
    WriteRules rules;
    rules.accessFrom = folder.file(QStringLiteral("Kurs.ORK"));
    for (const QString& name : {QStringLiteral("Kurs.XML"), QStringLiteral("Kurs.ORK.BAK")}) {
        ASSERT_TRUE(WriteFileAtomically(folder.file(name), "kopie", nullptr, rules));
        struct stat status {};
        ASSERT_EQ(stat(QFile::encodeName(folder.file(name)).constData(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, 0600u) << name.toStdString();
    }
}

#endif

#ifdef Q_OS_WIN

// A hidden or system file stays so after a save.
TEST(FileIoWindowsTest, SavingKeepsTheFilesAttributes)
{
    TemporaryFolder folder;
    const QString path = folder.file(QStringLiteral("Kurs.ORK"));
    ASSERT_TRUE(WriteFileAtomically(path, "alt"));
    const std::wstring native = QDir::toNativeSeparators(path).toStdWString();
    ASSERT_TRUE(SetFileAttributesW(native.c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE));

    ASSERT_TRUE(WriteFileAtomically(path, "neu"));
    EXPECT_EQ(folder.read(QStringLiteral("Kurs.ORK")), "neu");
    EXPECT_TRUE(GetFileAttributesW(native.c_str()) & FILE_ATTRIBUTE_HIDDEN);
}

// A write-protected file is not replaced, although the folder would allow it, and every writer
// says why.
TEST(FileIoWindowsTest, EveryWriterRefusesAWriteProtectedFile)
{
    for (const Writer& writer : everyWriter()) {
        SCOPED_TRACE(writer.name);
        TemporaryFolder folder;
        const Written first = writer.write(folder.path(), false);
        ASSERT_TRUE(first.ok) << first.reason.toStdString();
        const std::wstring native = QDir::toNativeSeparators(first.path).toStdWString();
        ASSERT_TRUE(SetFileAttributesW(native.c_str(), FILE_ATTRIBUTE_READONLY));
        const QByteArray before = contentOf(first.path);

        const Written second = writer.write(folder.path(), true);
        EXPECT_FALSE(second.ok);
        EXPECT_EQ(second.reason, WriteProtectedReason(second.path));
        EXPECT_EQ(contentOf(first.path), before);
        EXPECT_EQ(folder.entries(), QStringList{QFileInfo(first.path).fileName()});
        SetFileAttributesW(native.c_str(), FILE_ATTRIBUTE_NORMAL);  // so the folder can go
    }
}

#endif
