/*
 * Tests StartUp on a fresh Session with a scripted ui, in temporary program folders. It checks the
 * single blank record left after start-up, and that stored program settings plus a template file
 * shape that record. It also checks that an error file in the program folder stops the test texts
 * from being filled, and that missing folders are reported while start-up still finishes.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "commands/database/TemplateCommands.h"
#include "commands/session/StartUp.h"
#include "data/Defaults.h"
#include "exchange/XmlExport.h"
#include "storage/FileIo.h"
#include "support/QtPrinters.h"
#include "support/ScriptedUi.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

TEST(StartUpTest, LeavesOneNewUnnamedRecord)
{
    QTemporaryDir folder;
    Session session;
    session.programFolder = folder.path() + QLatin1Char('/');
    ScriptedUi ui;
    StartUp(session, ui);
    EXPECT_TRUE(ui.shown.empty());
    EXPECT_EQ(session.templateRecord.interneNummer, kTemplateKey);
    const StudentDatabase& database = session.database;
    ASSERT_EQ(database.recordCount(), 1);
    EXPECT_EQ(database.activeCount(), 1);
    EXPECT_EQ(database.visibleCount(), 1);
    EXPECT_EQ(database.currentIndex(), 0);
    EXPECT_EQ(database.records()[0].interneNummer, 1);
    EXPECT_EQ(database.records()[0].Name.get(), " ???");
    EXPECT_EQ(database.records()[0].row(1).Fachname.get(), "Deutsch");
    EXPECT_EQ(database.fileName, kUnnamedFileName);
    EXPECT_EQ(database.dataFolder, session.programFolder);
    EXPECT_FALSE(database.dirty());
}

TEST(StartUpTest, TheFirstRecordFollowsALoadedTemplate)
{
    QTemporaryDir folder;
    Session session;
    session.programFolder = folder.path() + QLatin1Char('/');
    ProgramSettings settings;
    SetDefaultProgramSettings(settings);
    settings.EigeneVorlage = 1;
    // The settings are written raw, as the bytes of the record, so that the EigeneVorlage flag
    // makes start-up use the stored template.
    ASSERT_TRUE(WriteFileAtomically(session.programFile(QStringLiteral("Orvak4.DAT")),
                                    QByteArray(reinterpret_cast<const char*>(&settings), sizeof settings)));
    StudentRecord storedTemplate;
    MakeBlankRecord(storedTemplate, kTemplateKey, session.recordDefaults());
    storedTemplate.Klasse.set("12b");
    ASSERT_TRUE(XmlSchuelerExport(storedTemplate, XmlLayout::Full, session.programFile(kTemplateFileName)));
    ScriptedUi ui;
    StartUp(session, ui);
    EXPECT_EQ(session.database.records()[0].Klasse.get(), "12b");
    // The first record takes the template's class but gets key 1, not the template key.
    EXPECT_EQ(session.database.records()[0].interneNummer, 1);
}

TEST(StartUpTest, FillsTheTestTextsUnlessAnErrorFileIsThere)
{
    QTemporaryDir folder;
    Session session;
    session.programFolder = folder.path() + QLatin1Char('/');
    ScriptedUi ui;
    StartUp(session, ui);
    EXPECT_FALSE(session.testCatalogue[20].description.empty());

    // Only the existence of Fehler.DAT matters, not its content. A new Session is used so the
    // texts filled by the first run do not linger.
    ASSERT_TRUE(WriteFileAtomically(session.programFile(QStringLiteral("Fehler.DAT")), QByteArray("x")));
    Session withErrorFile;
    withErrorFile.programFolder = session.programFolder;
    StartUp(withErrorFile, ui);
    EXPECT_TRUE(withErrorFile.testCatalogue[20].description.empty());
}

TEST(StartUpTest, MissingFoldersAreReportedAndStartUpGoesOn)
{
    Session session;
    session.programFolder = QStringLiteral("/nonexistent/velmora/");
    ScriptedUi ui;
    StartUp(session, ui);
    // Two information messages, one per folder, each quoting the path as given; start-up then
    // still leaves one record.
    ASSERT_EQ(ui.shown.size(), 2u);
    EXPECT_EQ(ui.shown[0].kind, MessageKind::Information);
    EXPECT_EQ(ui.shown[0].text,
              QStringLiteral("Problem beim Zugriff auf das Programmverzeichnis:\r/nonexistent/velmora/\r"
                             "Eventuell können bestimmte Unterstützungs-Dateien nicht benutzt werden!"));
    EXPECT_EQ(ui.shown[1].text,
              QStringLiteral("Problem beim Zugriff auf das aktuelle Datenverzeichnis:\r"
                             "/nonexistent/velmora/\r"
                             "Eventuell können bestimmte Daten-Dateien nicht benutzt werden!"));
    EXPECT_EQ(session.database.recordCount(), 1);
}

}  // namespace
