#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>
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
#include "support/FileSizeLimit.h"
#include "support/RecordBuilder.h"
#include "support/TemporaryFolder.h"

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

// The disk fills up after N bytes, for every N short of the new file's size: the writer
// reports the failure with a German reason and the previous file stays byte for byte.
TEST(FileIoTest, EveryWriterFailingAtAnyByteReportsItAndKeepsThePreviousFile)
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

TEST(FileIoTest, FailureReasonsAreGerman)
{
    const struct {
        int errorNumber;
        const char* reason;
    } cases[] = {
        {ENOSPC, "Auf dem Datenträger ist nicht genug Platz."},
        {EACCES, "Keine Schreibberechtigung für /daten/kurs."},
        {EROFS, "Der Datenträger ist schreibgeschützt."},
        {ENOENT, "Der Ordner /daten/kurs ist nicht vorhanden."},
        {EBUSY, "Die Datei /daten/kurs/K.ABI konnte nicht geschrieben werden (Systemfehler 16)."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WriteFailureReason(c.errorNumber, QStringLiteral("/daten/kurs/K.ABI")),
                  QString::fromUtf8(c.reason))
            << c.errorNumber;
}

// A FIFO would block the program on reading and a device would be replaced by a regular
// file on writing: only regular files are read or replaced.
TEST(FileIoTest, SpecialFilesAreNeitherReadNorReplaced)
{
    TemporaryFolder folder;
    const QString fifo = folder.file(QStringLiteral("Kurs.ABI"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

    EXPECT_FALSE(ReadWholeFile(fifo).has_value());
    EXPECT_EQ(ReadDatabaseFile(fifo).status, DatabaseReadStatus::CannotOpen);

    QString reason;
    EXPECT_FALSE(WriteFileAtomically(fifo, "bytes", &reason));
    EXPECT_EQ(reason, fifo + QStringLiteral(" ist keine gewöhnliche Datei und wird nicht ersetzt."));
    EXPECT_FALSE(QFileInfo(fifo).isFile()) << "the FIFO is still there";

    EXPECT_FALSE(
        WriteFileAtomically(folder.subFolder(QStringLiteral("Ordner")).chopped(1), "bytes", &reason));
}
