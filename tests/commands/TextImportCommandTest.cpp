/*
 * Tests ImportTextFile: the file dialog it asks for, appending one active record per line ahead of
 * the deleted records, the keys and classes it adds, reading UTF-8 lists, import settings and a
 * template from the program folder, and refusal of unreadable input. The fixture builds a session
 * over temporary program and data folders, with three sample records (one deleted), Bauer as the
 * current record and a two-entry class list. Snapshot collects everything the import may change,
 * so that cancelled, empty and refused imports can be shown to leave the session as it was.
 * OrderedUi writes messages and view refreshes into one list to show their order.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "commands/exchange/TextImportCommand.h"
#include "data/Cp1252.h"
#include "data/ProgramSettings.h"
#include "exchange/ImportConfig.h"
#include "support/DatabaseImages.h"
#include "support/QtPrinters.h"
#include "support/ScriptedUi.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

using Lines = std::vector<std::string>;

// Everything the import may change, to prove that a refused import did not.
struct Snapshot {
    // The bytes of every record concatenated, so a change to any field of any record shows.
    QByteArray records;
    Word activeCount;
    Word visibleCount;
    Word currentIndex;
    bool dirty;
    Lines classes;
    bool classListChanged;

    static Snapshot of(const Session& session)
    {
        const StudentDatabase& db = session.database;
        QByteArray bytes;
        for (const StudentRecord& record : db.records())
            bytes += RecordBytes(record);
        return {bytes,
                db.activeCount(),
                db.visibleCount(),
                db.currentIndex(),
                db.dirty(),
                session.lists.classes,
                session.lists.classListChanged};
    }
    // The defaulted comparison compares every member in turn.
    bool operator==(const Snapshot&) const = default;
};

// Records the refreshes among the messages, to show which the person sees first.
class OrderedUi : public ScriptedUi {
public:
    void message(MessageKind kind, const QString& text) override
    {
        // Forwarding keeps the base's shown list filled, which the tests also read.
        ScriptedUi::message(kind, text);
        events.push_back(text);
    }
    void refreshViews() override
    {
        ScriptedUi::refreshViews();
        // A marker text stands for a refresh in the shared events list.
        events.push_back(QStringLiteral("(Ansicht aufgefrischt)"));
    }
    std::vector<QString> events;
};

class TextImportCommandTest : public ::testing::Test {
protected:
    QTemporaryDir home;
    QTemporaryDir data;
    // home is declared before session and so already exists when MakeSession runs, since members
    // are initialised in declaration order.
    Session session = MakeSession(home.path() + QLatin1Char('/'));
    OrderedUi ui;

    void SetUp() override
    {
        ASSERT_TRUE(home.isValid() && data.isValid());
        // The sample keys are 1, 3 and 4; AppendsOneStudentPerLineBeforeTheDeletedOnes expects the
        // new records to take 2 and then 5, 6 and 7.
        session.database.replaceAll({SampleRecord(session, 1, "Adams", "Anna"),
                                     SampleRecord(session, 3, "Bauer", "Ben"),
                                     SampleRecord(session, 4, "Cohen", "Clara", kDeleted)});
        // Bauer is current; a successful import leaves the index at 1.
        session.database.setCurrentIndex(1);
        // The dialog's initial folder must be this data folder.
        session.database.dataFolder = data.path() + QLatin1Char('/');
        // "12a" is listed, so a line's "12A" adds no class while "13b" does.
        session.lists.classes = {"???", "12a"};
    }

    QString dataFile(const char* name) const { return data.filePath(QString::fromUtf8(name)); }

    // Writes `utf8` as Windows-1252 into the data folder.
    QString textFile(const char* name, std::string_view utf8) const
    {
        // The test text is UTF-8 in the source and is stored in the file's code page.
        const std::string bytes = cp1252::fromUtf8(utf8);
        return writeFile(dataFile(name), QByteArray::fromStdString(bytes));
    }

    static QString writeFile(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        // EXPECT rather than ASSERT, since ASSERT macros can only be used in functions returning
        // void.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        EXPECT_EQ(file.write(bytes), bytes.size());
        return path;
    }

    std::vector<std::string> names() const
    {
        std::vector<std::string> result;
        for (const StudentRecord& record : session.database.records())
            result.push_back(cp1252::toUtf8(record.Name.view()));
        return result;
    }

    std::vector<Word> keys() const
    {
        std::vector<Word> result;
        for (const StudentRecord& record : session.database.records())
            result.push_back(record.interneNummer);
        return result;
    }

    // at() throws on an index past the end instead of reading outside the records.
    const StudentRecord& record(int index) const { return session.database.records().at(index); }
};

}  // namespace

TEST_F(TextImportCommandTest, AppendsOneStudentPerLineBeforeTheDeletedOnes)
{
    ui.chooseNextFileToOpen(textFile("Liste.CSV",
                                     "Name;Vorname;Geburtsdatum;Geburtsort;Anrede;Straße;Ort;Klasse\r\n"
                                     "Dorn;Dana;03.02.88;Görlitz;w;Hauptstr. 5;01234 Neustadt;12A\r\n"
                                     "\r\n"
                                     "\"Engel\";\"Emil\";;;m;;;13b\r\n"));
    const TextImportResult result = ImportTextFile(session, ui);

    ASSERT_EQ(ui.fileRequests.size(), 1u);
    const FileDialogRequest& request = ui.fileRequests.front();
    EXPECT_EQ(request.title, QStringLiteral("Schülerdaten importieren ..."));
    EXPECT_EQ(request.filter, QStringLiteral("Textdateien, semikolongetrennt  (*.TXT;*.CSV)|*.TXT;*.CSV"));
    EXPECT_EQ(request.initialFolder, session.database.dataFolder);
    EXPECT_EQ(request.defaultExtension, QStringLiteral("TXT"));
    // The views show the new students by the time the closing message appears.
    EXPECT_EQ(ui.events,
              (std::vector<QString>{QStringLiteral("(Ansicht aufgefrischt)"),
                                    QStringLiteral("insgesamt:= 4 Datensätze (Schüler) eingelesen")}));
    EXPECT_EQ(ui.shown.at(0).kind, MessageKind::Information);
    EXPECT_EQ(ui.storeCount, 1);

    EXPECT_FALSE(result.refused);
    EXPECT_EQ(result.imported, 4);
    EXPECT_EQ(names(),
              (std::vector<std::string>{"Adams", "Bauer", "Name", "Dorn", " ???", "Engel", "Cohen"}));
    EXPECT_EQ(keys(), (std::vector<Word>{1, 3, 2, 5, 6, 7, 4}));
    for (int i = 2; i <= 5; ++i)
        EXPECT_EQ(record(i).aktiv, kActive);
    const StudentDatabase& db = session.database;
    // Two original active records plus four imported ones make 6 active and 6 visible; Cohen
    // counts in neither.
    EXPECT_EQ(db.activeCount(), 6);
    EXPECT_EQ(db.visibleCount(), 6);
    EXPECT_EQ(db.currentIndex(), 1);
    EXPECT_TRUE(db.dirty());

    // Straße and Ort are joined with ", " into Vollanschrift; the file's "w" gives Geschlecht 1,
    // "m" gives 3.
    EXPECT_EQ(cp1252::toUtf8(record(3).Vollanschrift.view()), "Hauptstr. 5, 01234 Neustadt");
    EXPECT_EQ(record(3).Geschlecht, 1);
    // The quotes around "Emil" are not kept in the field.
    EXPECT_EQ(record(5).Vorname.get(), "Emil");
    EXPECT_EQ(record(5).Geschlecht, 3);

    // "12A" is listed as "12a"; the header's "Klass", the empty line's empty class and "13b" are new.
    EXPECT_TRUE(result.classesAdded);
    EXPECT_EQ(session.lists.classes, (Lines{"???", "12a", "Klass", "", "13b"}));
    EXPECT_TRUE(session.lists.classListChanged);
}

// A list in UTF-8 without a byte-order mark keeps its names, and the closing message says how it
// was read and which characters became Latin letters.
TEST_F(TextImportCommandTest, AUtf8ListIsReadAsUtf8AndSaysSo)
{
    // The bytes are written without conversion, so the file holds UTF-8 with no byte-order mark.
    ui.chooseNextFileToOpen(writeFile(dataFile("Liste.CSV"), "Müller;Jörg\r\nŁukasz;Şahin\r\n"));
    const TextImportResult result = ImportTextFile(session, ui);

    EXPECT_EQ(result.imported, 2);
    EXPECT_EQ(ui.texts().back(),
              QStringLiteral("insgesamt:= 2 Datensätze (Schüler) eingelesen (als UTF-8 gelesen)"
                             "\r\rEinige Zeichen der Datei können in der Datei nicht "
                             "gespeichert werden\rund wurden durch ähnliche Buchstaben "
                             "ersetzt:\r\rŁ → L, Ş → S"));
    EXPECT_EQ(cp1252::toUtf8(record(2).Name.view()), "Müller");
    EXPECT_EQ(cp1252::toUtf8(record(2).Vorname.view()), "Jörg");
    // Ł has no Windows-1252 form and is stored as L, as the message above lists.
    EXPECT_EQ(record(3).Name.get(), "Lukasz");
}

TEST_F(TextImportCommandTest, ConfigurationAndTemplateOfTheProgramFolder)
{
    // Column 1 the first name, column 2 the surname, column 3 the class after "Kurs ".
    const QByteArray config = QByteArray(6, '\0') + QByteArray("\x02\x00\x00\x00\x00\x00", 6) +
                              QByteArray("\x01\x00\x00\x00\x00\x00", 6) +
                              QByteArray("\x08\x00\x00\x00\x00\x00", 6);
    // The configuration goes into the program folder, where the import looks for
    // kImportConfigFile.
    writeFile(home.filePath(kImportConfigFile), config);
    // EigeneVorlage 1 makes the template record the base of each new record, so Tutor comes from
    // it while the file's class and the import's active flag override the template's Klasse and
    // aktiv.
    session.programSettings.EigeneVorlage = 1;
    session.templateRecord.Tutor.set("Lange");
    session.templateRecord.Klasse.set("K ");
    session.templateRecord.aktiv = kInactive;

    ui.chooseNextFileToOpen(textFile("Liste.TXT", "Dana;Dorn;12a"));
    const TextImportResult result = ImportTextFile(session, ui);

    EXPECT_EQ(result.imported, 1);
    // "12a" is already listed, so neither the result nor the session reports a class list change.
    EXPECT_FALSE(result.classesAdded);
    EXPECT_FALSE(session.lists.classListChanged);
    const StudentRecord& imported = record(2);
    EXPECT_EQ(imported.Name.get(), "Dorn");
    EXPECT_EQ(imported.Vorname.get(), "Dana");
    EXPECT_EQ(imported.Klasse.get(), "12a");
    EXPECT_EQ(imported.Tutor.get(), "Lange");
    // 2 is the lowest key the sample records leave free.
    EXPECT_EQ(imported.interneNummer, 2);
    EXPECT_EQ(imported.aktiv, kActive);
}

TEST_F(TextImportCommandTest, CancelledOrEmptyChangesNothing)
{
    const Snapshot before = Snapshot::of(session);
    // Two queued choices: the first call is cancelled and the second gets a file of zero bytes,
    // and both report 0 records read.
    ui.chooseNextFileToOpen(std::nullopt);
    ui.chooseNextFileToOpen(textFile("leer.TXT", ""));
    EXPECT_EQ(ImportTextFile(session, ui).imported, 0);
    EXPECT_EQ(ImportTextFile(session, ui).imported, 0);
    EXPECT_EQ(ui.texts(),
              (std::vector<QString>(2, QStringLiteral("insgesamt:= 0 Datensätze (Schüler) eingelesen"))));
    // Neither call leaves a trace in the records, counts, current index, dirty flag or class list.
    EXPECT_TRUE(Snapshot::of(session) == before);
}

TEST_F(TextImportCommandTest, RefusedFilesChangeNothing)
{
    const QString list = textFile("Liste.TXT", "Dorn;Dana\r\n");
    const QString blocked = dataFile("Ordner.TXT");
    // A folder named like a text file, which the import cannot open as a file.
    ASSERT_TRUE(QDir(data.path()).mkpath(QStringLiteral("Ordner.TXT/innen")));
    // 11 bytes including a NUL, which the import refuses as no text file.
    const QString nul = writeFile(dataFile("Binaer.TXT"), QByteArray("Dorn;Dana\0\x01", 11));
    // A byte-order mark followed by bytes that are not valid UTF-8.
    const QString badUtf8 = writeFile(dataFile("Kaputt.TXT"), QByteArray("\xEF\xBB\xBF"
                                                                         "D\xF6rn"));
    const QString nothingImported =
        QStringLiteral("\r\rEs wurde kein Schüler eingelesen, die Daten sind unverändert.");

    // The state of the program folder's import configuration in each case.
    enum ConfigFile { Absent, Empty, AFolder };
    const struct {
        const char* what;
        QString path;
        ConfigFile config;
        QString message;
    } cases[] = {
        {"missing", dataFile("fehlt.TXT"), Absent,
         "Die Datei\r" + QDir::toNativeSeparators(dataFile("fehlt.TXT")) + "\rkann nicht gelesen werden!" +
             nothingImported},
        {"a folder", blocked, Absent,
         "Die Datei\r" + QDir::toNativeSeparators(blocked) + "\rkann nicht gelesen werden!" +
             nothingImported},
        {"zero bytes", nul, Absent,
         "Die Datei\r" + QDir::toNativeSeparators(nul) + "\rist keine Textdatei!" + nothingImported},
        {"bad UTF-8", badUtf8, Absent,
         "Die Datei\r" + QDir::toNativeSeparators(badUtf8) + "\rist keine Textdatei!" + nothingImported},
        {"empty configuration", list, Empty,
         "Die Import-Einstellungen\r" + QDir::toNativeSeparators(home.filePath(kImportConfigFile)) +
             "\rsind leer oder beschädigt: keine Spalte ist einem Feld zugeordnet!" + nothingImported},
        {"unreadable configuration", list, AFolder,
         "Die Import-Einstellungen\r" + QDir::toNativeSeparators(home.filePath(kImportConfigFile)) +
             "\rkönnen nicht gelesen werden!" + nothingImported},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts with no configuration file; QFile::remove removes files only, so the
        // AFolder case, which leaves a folder in that place, stands last.
        QFile::remove(home.filePath(kImportConfigFile));
        if (c.config == Empty)
            writeFile(home.filePath(kImportConfigFile), QByteArray());
        if (c.config == AFolder) {
            ASSERT_TRUE(QDir(home.path()).mkpath(kImportConfigFile + QStringLiteral("/innen")));
        }
        // A fresh ScriptedUi per case, so that shown holds only this case's message.
        ScriptedUi scripted;
        scripted.chooseNextFileToOpen(c.path);
        const Snapshot before = Snapshot::of(session);
        const TextImportResult result = ImportTextFile(session, scripted);
        EXPECT_TRUE(result.refused);
        // Every refusal leaves the snapshot unchanged and shows one error message naming the path
        // in native separators, followed by the note that no student was read.
        EXPECT_TRUE(Snapshot::of(session) == before);
        ASSERT_EQ(scripted.shown.size(), 1u);
        EXPECT_EQ(scripted.shown[0].kind, MessageKind::Error);
        EXPECT_EQ(scripted.shown[0].text, c.message);
    }
}
