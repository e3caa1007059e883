/*
 * Tests the commands that load, show and save the program settings, the school settings, the
 * school identity and the print options against real files in temporary folders. Each test builds
 * a FolderSession, whose program and data folders, session and scripted ui the commands share. It
 * then writes or blocks the settings files and runs a load, show-then-finish or save command.
 * Finally it checks the messages the ui recorded, the settings left in the session and the bytes
 * left on disk. Settings records are compared as ImageBytes images, either with the images of the
 * defaults or with a hand-built expected record.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <cstring>
#include <functional>

#include "commands/print/PrintOptionsCommands.h"
#include "commands/settings/SettingsCommands.h"
#include "data/Catalogue.h"
#include "data/Defaults.h"
#include "storage/CatalogueFile.h"
#include "storage/FileIo.h"
#include "storage/PrintOptionsFile.h"
#include "storage/SchoolIdentityFile.h"
#include "storage/SettingsFiles.h"
#include "support/FolderSession.h"
#include "support/QtPrinters.h"

using namespace velmora;
using velmora::testing::FolderSession;
using velmora::testing::ImageBytes;
using velmora::testing::TemporaryFolder;

namespace {

// Fresh records filled by the default setters, so a test can compare what a failed load leaves in
// the session with them byte for byte.
ProgramSettings defaultProgramSettings()
{
    ProgramSettings settings;
    SetDefaultProgramSettings(settings);
    return settings;
}

SchoolSettings defaultSchoolSettings()
{
    SchoolSettings settings;
    SetDefaultSchoolSettings(settings);
    return settings;
}

}  // namespace

// Covers two ways a settings file cannot be used: it cannot be opened because a folder stands in
// its place, or it is too short. Each case expects exactly one error whose caption depends on the
// folder the file sits in, and expects the defaults to be in memory afterwards.
TEST(SettingsCommandsTest, LoadSettingsMessagesForFilesThatCannotBeUsed)
{
    // <F>: the file, named with the reason.
    const QString why = QStringLiteral("\r\r<F>\r") + ReadFailureReason(QStringLiteral("/")) +
                        QStringLiteral("\r\rEs gelten die Standard-Einstellungen.");
    // The unreadable texts differ only in the caption. The shared tail names the file, then the
    // reason ReadFailureReason gives for a folder path read as a file, then the consequence.
    const QString programUnreadable =
        QStringLiteral("Die Einstellungs-Datei\rkonnte nicht geöffnet werden!") + why;
    const QString dataUnreadable =
        QStringLiteral("Die Schul-Einstellungs-Datei\rkonnte nicht geöffnet werden!") + why;
    const struct {
        const char* name;
        bool school;
        bool inDataFolder;
        bool blocked;  // a folder in place of the file; otherwise a file of 10 bytes
        QString expected;
    } cases[] = {
        {"program, unreadable", false, false, true, programUnreadable},
        {"program, unreadable in data folder", false, true, true, dataUnreadable},
        {"school, unreadable", true, false, true, programUnreadable},
        {"school, unreadable in data folder", true, true, true, dataUnreadable},
        {"program, damaged", false, false, false,
         QStringLiteral("Die Einstellungs-Datei\r<P>Orvak4.DAT\rist beschädigt (10 statt 298 Bytes)!\r\r"
                        "Es gelten die Standard-Einstellungen.")},
        {"school, damaged in data folder", true, true, false,
         QStringLiteral(
             "Die Schul-Einstellungs-Datei\r<D>Schule.DAT\rist beschädigt (10 statt 278 Bytes)!\r\r"
             "Es gelten die Standard-Einstellungen.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh session and fresh temporary folders for each case, so no file or message from an
        // earlier case is seen.
        FolderSession f;
        const QString name = c.school ? kSchoolSettingsFile : kProgramSettingsFile;
        // The folder decides the wording: a file in the data folder is reported with the
        // data-folder caption.
        const TemporaryFolder& folder = c.inDataFolder ? f.data : f.program;
        if (c.blocked)
            folder.blockWithFolder(name);
        else
            folder.write(name, QByteArray(10, '\1'));
        // Filling both records with 0xEE means the comparison at the end only passes if the loader
        // wrote the defaults itself, not if the record merely kept zeros or earlier contents.
        std::memset(&f.session.programSettings, 0xEE, sizeof f.session.programSettings);
        std::memset(&f.session.schoolSettings, 0xEE, sizeof f.session.schoolSettings);

        if (c.school)
            LoadSchoolSettings(f.session, f.ui);
        else
            LoadProgramSettings(f.session, f.ui);

        // ASSERT ends this case before shown[0] is read when no message or several messages
        // appeared.
        ASSERT_EQ(f.ui.shown.size(), 1u);
        EXPECT_EQ(f.ui.shown[0].kind, MessageKind::Error);
        // <P> and <D> stand for folder paths with the file name appended directly, so
        // "<D>Schule.DAT" becomes the native data folder path followed by the name.
        QString expected = c.expected;
        // Messages name paths as the platform writes them.
        expected.replace("<P>", QDir::toNativeSeparators(f.program.path()))
            .replace("<D>", QDir::toNativeSeparators(f.data.path()))
            .replace("<F>", QDir::toNativeSeparators(folder.file(name)));
        EXPECT_EQ(f.ui.shown[0].text, expected);
        // Only the record that was loaded is compared with its defaults; the other one keeps the
        // 0xEE fill.
        if (c.school)
            EXPECT_EQ(ImageBytes(f.session.schoolSettings), ImageBytes(defaultSchoolSettings()));
        else
            EXPECT_EQ(ImageBytes(f.session.programSettings), ImageBytes(defaultProgramSettings()));
    }
}

// A settings file of the right size holding a value its dialog cannot store was not written by
// the program: it is reported as damaged, naming the file and the value, the defaults apply, and
// the file stays until the settings are saved.
TEST(SettingsCommandsTest, ValuesOutOfTheirRangesMakeASettingsFileDamaged)
{
    // Each copy of the defaults breaks exactly one range: a flag of 7 where only 0 or 1 is
    // allowed, a text length of 41 where 40 is the most, a paper feed of 4 where 0 to 3 are
    // allowed, and a length of 200 where 20 is the most. The record size stays right, so only the
    // range checks can reject these files.
    ProgramSettings warnings = defaultProgramSettings();
    warnings.Warnhinweise = 7;
    // A whole record of patterned bytes, (i * 37 + 11) mod 256, giving 11, 48, 85 and so on. The
    // expected 12299 is 48 * 256 + 11, the first two bytes read low byte first, which is the value
    // reported for "auch gelöschte Datensätze zeigen".
    QByteArray randomBytes(sizeof(ProgramSettings), '\0');
    for (int i = 0; i < randomBytes.size(); ++i)
        randomBytes[i] = static_cast<char>((i * 37 + 11) % 256);
    SchoolSettings art = defaultSchoolSettings();
    art.KunstSchule = 2;
    SchoolSettings place = defaultSchoolSettings();
    // Only the length is set past the limit, so the length alone makes the record out of range.
    place.Schulort.length = 41;
    DruckOptionen paper = DefaultPrintOptions();
    paper.Papierzufuehrung = 4;
    DruckOptionen date = DefaultPrintOptions();
    date.Zeugnisdatum.length = 200;

    const QString settingsFile = QStringLiteral("Die Einstellungs-Datei");
    const QString schoolFile = QStringLiteral("Die Schul-Einstellungs-Datei");
    const QString printFile = QStringLiteral("Die Druck-Optionen-Datei");
    const QString standard = QStringLiteral("Es gelten die Standard-Einstellungen.");
    const QString standardPrint = QStringLiteral("Es gelten die Standard-Druck-Optionen.");
    // Each lambda takes the image of the record its load command fills, so one loop can check all
    // three kinds of file.
    const auto program = [](const Session& session) { return ImageBytes(session.programSettings); };
    const auto school = [](const Session& session) { return ImageBytes(session.schoolSettings); };
    const auto print = [](const Session& session) { return ImageBytes(session.printOptions); };
    const struct {
        const char* what;
        // A reference is enough here, because it binds to the file name constants, which outlive
        // the array.
        const QString& file;
        QByteArray bytes;
        void (*load)(Session&, Ui&);
        std::function<QByteArray(const Session&)> inMemory;
        QByteArray defaults;
        QString caption;
        QString value;
        QString consequence;
    } cases[] = {
        {"a flag of 7", kProgramSettingsFile, ImageBytes(warnings), LoadProgramSettings, program,
         ImageBytes(defaultProgramSettings()), settingsFile,
         QStringLiteral("„Warnhinweise zeigen“: 7 statt 0 oder 1"), standard},
        {"random bytes", kProgramSettingsFile, randomBytes, LoadProgramSettings, program,
         ImageBytes(defaultProgramSettings()), settingsFile,
         QStringLiteral("„auch gelöschte Datensätze zeigen“: 12299 statt 0 oder 1"), standard},
        {"a school flag of 2", kSchoolSettingsFile, ImageBytes(art), LoadSchoolSettings, school,
         ImageBytes(defaultSchoolSettings()), schoolFile,
         QStringLiteral("„Kunst und Gestaltung als Hauptfach“: 2 statt 0 oder 1"), standard},
        {"a place of 41 characters", kSchoolSettingsFile, ImageBytes(place), LoadSchoolSettings, school,
         ImageBytes(defaultSchoolSettings()), schoolFile,
         QStringLiteral("„Schulort“: 41 statt höchstens 40 Zeichen"), standard},
        {"a fifth paper feed", kPrintOptionsFile, ImageBytes(paper), LoadPrintOptions, print,
         ImageBytes(DefaultPrintOptions()), printFile, QStringLiteral("„Papierzuführung“: 4 statt 0 bis 3"),
         standardPrint},
        {"a date of 200 characters", kPrintOptionsFile, ImageBytes(date), LoadPrintOptions, print,
         ImageBytes(DefaultPrintOptions()), printFile,
         QStringLiteral("„Zeugnis- / Ausdruckdatum“: 200 statt höchstens 20 Zeichen"), standardPrint},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FolderSession f;
        // All three kinds of file are read from the program folder in this test.
        f.program.write(c.file, c.bytes);
        c.load(f.session, f.ui);
        // Exactly one message is expected. It holds the caption, the file's native path, the
        // option's caption with the bad value and its allowed range, and the consequence.
        EXPECT_EQ(f.ui.texts(), std::vector<QString>{c.caption + QStringLiteral("\r") +
                                                     QDir::toNativeSeparators(f.program.file(c.file)) +
                                                     QStringLiteral("\rist beschädigt (") + c.value +
                                                     QStringLiteral(")!\r\r") + c.consequence});
        // The rejected values never reach the session: the record in memory equals the defaults.
        EXPECT_EQ(c.inMemory(f.session), c.defaults);
        // The damaged file is left on disk byte for byte.
        EXPECT_EQ(f.program.read(c.file), c.bytes);
    }
}

// With no files at all, the three loads show nothing and apply the defaults. The sampled fields
// prove it: two program flags of 1, the placeholder school place and an empty short name.
TEST(SettingsCommandsTest, LoadSettingsMissingFilesGiveTheDefaultsSilently)
{
    FolderSession f;
    LoadProgramSettings(f.session, f.ui);
    LoadSchoolSettings(f.session, f.ui);
    LoadSchoolIdentity(f.session, f.ui);
    EXPECT_TRUE(f.ui.shown.empty());
    EXPECT_EQ(f.session.programSettings.alleTestergebnisse, 1);
    EXPECT_EQ(f.session.programSettings.EinfuehrungVorbelegt, 1);
    EXPECT_EQ(f.session.schoolSettings.Schulort, "Schulort");
    EXPECT_EQ(f.session.schoolIdentity.Kurzname, "");
}

TEST(SettingsCommandsTest, SaveSettingsCreateAndReplaceFailuresHaveTheirOwnMessages)
{
    FolderSession f;
    // A program folder that does not exist makes creating the new file fail with ENOENT.
    f.session.programFolder = f.program.path() + "fehlt/";
    EXPECT_FALSE(SaveProgramSettings(f.session, f.ui));
    f.session.programFolder = f.program.path();
    // A folder with the school file's name makes the save fail in the replace step instead, which
    // has its own message naming the file.
    f.program.blockWithFolder(kSchoolSettingsFile);
    EXPECT_FALSE(SaveSchoolSettings(f.session, f.ui));
    // Both failures are reported in call order. The create failure's reason uses the path as
    // built, and the replace failure names the file in native form.
    EXPECT_EQ(f.ui.texts(),
              (std::vector<QString>{
                  QStringLiteral("Fehler beim Erzeugen einer neuen Einstellungs-Datei!\r\r") +
                      WriteFailureReason(ENOENT, f.program.path() + "fehlt/" + kProgramSettingsFile),
                  QStringLiteral(" Fehler beim Speichern von: \r") +
                      QDir::toNativeSeparators(f.program.file("Schule.DAT")) + QStringLiteral("\r\r") +
                      NotARegularFileReason(f.program.file("Schule.DAT")),
              }));
}

// A stored threshold of 5 lies outside the dialog's choices; the dialog shows it as 2 and
// finishing saves 2. Bytes set at both ends of the reserved area check that saving writes back the
// loaded record and not a fresh default one.
TEST(SettingsCommandsTest, ProgramSettingsThresholdAboveTwoIsShownAndStoredAsTwo)
{
    FolderSession f;
    ProgramSettings stored = defaultProgramSettings();
    stored.AlarmSchwelle = 5;
    stored.Warnhinweise = 1;
    stored.reserved[0] = 0x5A;
    stored.reserved[273] = 0xA5;
    f.program.write(kProgramSettingsFile, ImageBytes(stored));
    LoadProgramSettings(f.session, f.ui);

    // Showing the dialog stores once through the ui and maps the record to fields, here threshold
    // index 2, whose caption is "nur Fehler".
    ProgramSettingsFields fields = ShowProgramSettings(f.session, f.ui);
    EXPECT_EQ(f.ui.storeCount, 1);
    EXPECT_EQ(fields.alarmThreshold, 2);
    EXPECT_EQ(AlarmThresholdChoices()[fields.alarmThreshold], QStringLiteral("nur Fehler"));
    EXPECT_TRUE(fields.ticked[1]);   // "Warnhinweise zeigen"
    EXPECT_FALSE(fields.ticked[0]);  // "auch gelöschte Datensätze zeigen"

    // Ticks map to record fields by index: 0 to zeigeGeloeschte, 10 to EigeneVorlage and 3 to
    // alleTestergebnisse, as the expected record below shows.
    fields.ticked[0] = true;
    fields.ticked[10] = true;
    fields.ticked[3] = false;
    FinishProgramSettings(f.session, f.ui, fields);
    // A successful finish shows no message and refreshes once.
    EXPECT_TRUE(f.ui.shown.empty());
    EXPECT_EQ(f.ui.refreshCount, 1);

    ProgramSettings expected = stored;
    expected.AlarmSchwelle = 2;
    expected.zeigeGeloeschte = 1;
    expected.EigeneVorlage = 1;
    expected.alleTestergebnisse = 0;
    EXPECT_EQ(f.program.read(kProgramSettingsFile), ImageBytes(expected));  // reserved bytes kept
    // Pins the caption of option 10, the option ticked above.
    EXPECT_STREQ(kProgramSettingsOptions[10].caption,
                 "für Neuen Datensatz eigene Vorlage verwenden (SONST leerer Datensatz)");
}

// A failed save still leaves the chosen values in the session: tick 7 becomes DoppeltNeuErmitteln
// 1 and threshold 0 stays 0. The only message is the create failure.
TEST(SettingsCommandsTest, ProgramSettingsFailedSaveKeepsTheChosenValues)
{
    FolderSession f;
    LoadProgramSettings(f.session, f.ui);
    ProgramSettingsFields fields = ShowProgramSettings(f.session, f.ui);
    fields.ticked[7] = true;  // "doppelt gewertete Fächer ..."
    fields.alarmThreshold = 0;
    // Pointing the program folder at a missing subfolder between show and finish makes only the
    // save fail.
    f.session.programFolder = f.program.path() + "fehlt/";
    FinishProgramSettings(f.session, f.ui, fields);
    EXPECT_EQ(f.ui.texts(), std::vector<QString>{
                                QStringLiteral("Fehler beim Erzeugen einer neuen Einstellungs-Datei!\r\r") +
                                WriteFailureReason(ENOENT, f.session.programFolder + kProgramSettingsFile)});
    EXPECT_EQ(f.session.programSettings.DoppeltNeuErmitteln, 1);
    EXPECT_EQ(f.session.programSettings.AlarmSchwelle, 0);
}

TEST(SettingsCommandsTest, SchoolSettingsBeendenStoresCutTextsSetsArtSchoolAndRebuildsTheCatalogue)
{
    FolderSession f;
    // Bytes in both reserved areas must survive the save, as with the program settings.
    SchoolSettings stored = defaultSchoolSettings();
    stored.reserved1[5] = 0x11;
    stored.reserved2[169] = 0x22;
    f.program.write(kSchoolSettingsFile, ImageBytes(stored));
    LoadSchoolSettings(f.session, f.ui);
    // No catalogue file exists in this test, so the finish rebuilds the catalogue in memory from
    // the school type.
    SetDefaultCatalogue(f.session.catalogue);

    SchoolSettingsFields fields = ShowSchoolSettings(f.session, f.ui);
    EXPECT_EQ(fields.Schulort, QStringLiteral("Schulort"));
    EXPECT_FALSE(fields.SportGymnasium);
    // 26 characters plus 20 x make 46, past the 40 the field holds. The saved text is therefore
    // cut to the 26 characters and 14 x.
    fields.Schulort = QStringLiteral("Neustadt an der Weinstraße") + QString(20, QLatin1Char('x'));
    fields.Namenszusatz = QStringLiteral("Gymnasium");
    fields.SportGymnasium = true;
    fields.Zeugnisname = QStringLiteral("Staatliches Gymnasium Neustadt");
    fields.NameReserve = QStringLiteral("Gymnasium Neustadt");
    fields.Kurzname = QStringLiteral("GymN");
    FinishSchoolSettings(f.session, f.ui, fields);
    EXPECT_TRUE(f.ui.shown.empty());

    SchoolSettings written;
    // Reads the settings back from the program folder, with no data folder given.
    ASSERT_EQ(ReadSchoolSettings(f.program.path(), QString(), written).status, ImageReadStatus::Loaded);
    // Only the sport type was ticked, yet the art-school flag is written as 1.
    EXPECT_EQ(written.KunstSchule, 1);
    EXPECT_EQ(written.SportGymnasium, 1);
    EXPECT_EQ(written.MusikGymnasium, 0);
    // ß is stored as the single Windows-1252 byte 0xDF, so each character takes one byte within
    // the 40.
    EXPECT_EQ(written.Schulort.get(), "Neustadt an der Weinstra\xDF"
                                      "e" +
                                          std::string(14, 'x'));
    EXPECT_EQ(written.Namenszusatz, "Gymnasium");
    EXPECT_EQ(written.reserved1[5], 0x11);
    EXPECT_EQ(written.reserved2[169], 0x22);

    // The short name and the name reserve go to the separate school identity file, not into the
    // school settings.
    SchoolIdentity identity;
    ASSERT_EQ(ReadSchoolIdentity(f.program.file(kSchoolIdentityFile), identity),
              SchoolIdentityReadStatus::Loaded);
    EXPECT_EQ(identity.Kurzname, "GymN");
    EXPECT_EQ(identity.NameReserve, "Gymnasium Neustadt");

    // The rebuilt catalogue makes art and sport possible main subjects.
    EXPECT_EQ(FindSubject(f.session.catalogue, "Kunst und Gestaltung", kAttrHauptfach), 12);
    EXPECT_EQ(FindSubject(f.session.catalogue, "Sport", kAttrHauptfach), 23);
    // The rebuilt catalogue lists 14 main subjects.
    EXPECT_EQ(f.session.subjectLists.mainSubjects.size(), 14u);
}

// When a catalogue file exists, the finish takes the catalogue from that file. Ticking the music
// type still sets the art-school flag, yet FindSubject gives 0 for both art and music as main
// subjects.
TEST(SettingsCommandsTest, SchoolSettingsCatalogueFileReplacesTheSchoolTypeAdjustments)
{
    FolderSession f;
    SubjectCatalogue catalogue;
    SetDefaultCatalogue(catalogue);
    f.program.write(kCatalogueFile, ImageBytes(catalogue));
    // The school settings are set only in memory; the show reads them from the session.
    SetDefaultSchoolSettings(f.session.schoolSettings);
    SchoolSettingsFields fields = ShowSchoolSettings(f.session, f.ui);
    fields.MusikGymnasium = true;
    FinishSchoolSettings(f.session, f.ui, fields);
    EXPECT_EQ(f.session.schoolSettings.KunstSchule, 1);
    EXPECT_EQ(FindSubject(f.session.catalogue, "Kunst und Gestaltung", kAttrHauptfach), 0);
    EXPECT_EQ(FindSubject(f.session.catalogue, "Musik", kAttrHauptfach), 0);
}
