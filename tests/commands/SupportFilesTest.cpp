/*
 * Runs LoadSupportFiles against temporary program folders and checks the resulting session. The
 * support files are read in a fixed order. A missing file falls back to built-in presets without a
 * message, while an unreadable or malformed one adds one message and loading goes on with the next
 * file. Afterwards the blank template record reflects the loaded catalogue and settings, and
 * nothing is written to disk.
 */
#include <QDir>
#include <gtest/gtest.h>

#include "commands/session/SupportFiles.h"
#include "data/Catalogue.h"
#include "data/Defaults.h"
#include "storage/AbiturDefinitionsFile.h"
#include "storage/CatalogueFile.h"
#include "storage/SchoolIdentityFile.h"
#include "storage/SchoolListFiles.h"
#include "storage/SettingsFiles.h"
#include "support/QtPrinters.h"
#include "support/ScriptedUi.h"
#include "support/TemporaryFolder.h"

using namespace velmora;
using velmora::testing::ImageBytes;
using velmora::testing::ScriptedUi;
using velmora::testing::TemporaryFolder;

TEST(SupportFilesTest, EmptyProgramFolderGivesTheBuiltInState)
{
    TemporaryFolder program;
    Session session;
    session.programFolder = program.path();
    ScriptedUi ui;
    LoadSupportFiles(session, ui);

    EXPECT_TRUE(ui.shown.empty());
    // With no data folder set, the data folder becomes the program folder.
    EXPECT_EQ(session.database.dataFolder, program.path());
    EXPECT_EQ(session.definitions.MindestWochenstunden, 36);
    EXPECT_EQ(session.programSettings.alleTestergebnisse, 1);
    EXPECT_EQ(session.schoolSettings.Schulort, "Schulort");
    EXPECT_EQ(session.lists.tutors, std::vector<std::string>{"???"});
    EXPECT_EQ(session.subjectLists.row1, std::vector<std::string>{"Deutsch"});
    // The blank template with its key and the presets of catalogue and settings.
    EXPECT_EQ(session.templateRecord.interneNummer, kTemplateKey);
    EXPECT_EQ(session.templateRecord.row(2).Fachname, "Mathematik");
    EXPECT_EQ(session.templateRecord.row(9).Semesterzahl, 1);
    EXPECT_FALSE(session.templateChanged);
    // Nothing is written at start-up.
    EXPECT_TRUE(QDir(program.path()).entryList(QDir::Files).isEmpty());
}

TEST(SupportFilesTest, FilesAreReadInStartUpOrderWithTheirMessages)
{
    TemporaryFolder program;
    program.write(kSchoolSettingsFile, "x");
    program.write(kSchoolIdentityFile, "ohne Gleichheitszeichen");
    program.write(kAbiturDefinitionsFile, "xx");
    ProgramSettings settings;
    SetDefaultProgramSettings(settings);
    settings.EinfuehrungVorbelegt = 0;
    // The settings file holds the struct image; the template check at the end shows the value was
    // read.
    program.write(kProgramSettingsFile, ImageBytes(settings));
    // A folder in place of the tutor list makes reading it fail.
    program.blockWithFolder(kTutorListFile);
    SubjectCatalogue catalogue;
    SetDefaultCatalogue(catalogue);
    catalogue[1].Fachname.set("Arbeit-Wirtschaft-Technik");
    catalogue[3].Fachname.set("Deutsch (neu)");
    // Renamed subjects in the catalogue file lead to the fifth message.
    program.write(kCatalogueFile, ImageBytes(catalogue));

    Session session;
    session.programFolder = program.path();
    ScriptedUi ui;
    LoadSupportFiles(session, ui);

    const std::vector<QString> texts = ui.texts();
    // Five problems give five messages, in the order the files are read.
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_TRUE(texts[0].startsWith(QStringLiteral("Die Schul-Einstellungs-Datei\r")));
    EXPECT_TRUE(texts[1].startsWith(QStringLiteral("Die Datei mit den Namen der Schule\r")));
    EXPECT_TRUE(texts[2].startsWith(QStringLiteral("Die Abitur-Definitions-Datei\r")));
    EXPECT_EQ(texts[3], QStringLiteral("Fehler beim Lesen von: \r") +
                            QDir::toNativeSeparators(program.file("Tutoren.STL")) + QStringLiteral("\r\r") +
                            ReadFailureReason(program.file("Tutoren.STL")));
    EXPECT_TRUE(texts[4].startsWith(QStringLiteral("Problem durch geänderte Fächerbezeichnungen")));

    // The template follows the loaded settings and catalogue.
    EXPECT_EQ(session.templateRecord.row(1).Fachname, "Deutsch (neu)");
    // With EinfuehrungVorbelegt at 0, row 9 gets no semesters, where the preset gives 1.
    EXPECT_EQ(session.templateRecord.row(9).Semesterzahl, 0);
}

TEST(SupportFilesTest, MissingFoldersAreReported)
{
    TemporaryFolder folder;
    Session session;
    session.programFolder = folder.path() + "programm/";
    session.database.dataFolder = folder.path() + "daten/";
    ScriptedUi ui;
    // Neither folder exists here.
    LoadSupportFiles(session, ui);
    ASSERT_GE(ui.shown.size(), 2u);
    EXPECT_EQ(ui.shown[0].kind, MessageKind::Information);
    EXPECT_EQ(ui.shown[0].text, QStringLiteral("Problem beim Zugriff auf das Programmverzeichnis:\r") +
                                    folder.path() +
                                    QStringLiteral("programm/\rEventuell können bestimmte "
                                                   "Unterstützungs-Dateien nicht benutzt werden!"));
    EXPECT_EQ(ui.shown[1].text, QStringLiteral("Problem beim Zugriff auf das aktuelle Datenverzeichnis:\r") +
                                    folder.path() +
                                    QStringLiteral("daten/\rEventuell können bestimmte "
                                                   "Daten-Dateien nicht benutzt werden!"));
    // Exactly the two folder messages: the files missing inside those folders are not reported.
    EXPECT_EQ(ui.shown.size(), 2u);
}
