#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "commands/ShellCommands.h"
#include "commands/StartUp.h"
#include "commands/TemplateCommands.h"
#include "data/Defaults.h"
#include "exchange/XmlExport.h"
#include "storage/FileIo.h"
#include "support/QtPrinters.h"
#include "support/ScriptedUi.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

TEST(StartUp, LeavesOneNewUnnamedRecord)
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
    EXPECT_EQ(database.activeCount, 1);
    EXPECT_EQ(database.visibleCount, 1);
    EXPECT_EQ(database.currentIndex, 0);
    EXPECT_EQ(database.records[0].interneNummer, 1);
    EXPECT_EQ(database.records[0].Name.get(), " ???");
    EXPECT_EQ(database.records[0].row(1).Fachname.get(), "Deutsch");
    EXPECT_EQ(database.fileName, kUnnamedFileName);
    EXPECT_EQ(database.dataFolder, session.programFolder);
    EXPECT_FALSE(database.dirty);
}

TEST(StartUp, TheFirstRecordFollowsALoadedTemplate)
{
    QTemporaryDir folder;
    Session session;
    session.programFolder = folder.path() + QLatin1Char('/');
    ProgramSettings settings;
    SetDefaultProgramSettings(settings);
    settings.EigeneVorlage = 1;
    ASSERT_TRUE(WriteFileAtomically(session.programFile(QStringLiteral("Orvak4.DAT")),
                                    QByteArray(reinterpret_cast<const char*>(&settings), sizeof settings)));
    StudentRecord storedTemplate;
    MakeBlankRecord(storedTemplate, kTemplateKey, session.recordDefaults());
    storedTemplate.Klasse.set("12b");
    ASSERT_TRUE(XmlSchuelerExport(storedTemplate, XmlLayout::Full, session.programFile(kTemplateFileName)));
    ScriptedUi ui;
    StartUp(session, ui);
    EXPECT_EQ(session.database.records[0].Klasse.get(), "12b");
    EXPECT_EQ(session.database.records[0].interneNummer, 1);
}

TEST(StartUp, FillsTheTestTextsUnlessAnErrorFileIsThere)
{
    QTemporaryDir folder;
    Session session;
    session.programFolder = folder.path() + QLatin1Char('/');
    ScriptedUi ui;
    StartUp(session, ui);
    EXPECT_FALSE(session.testCatalogue[20].description.empty());

    ASSERT_TRUE(WriteFileAtomically(session.programFile(QStringLiteral("Fehler.DAT")), QByteArray("x")));
    Session withErrorFile;
    withErrorFile.programFolder = session.programFolder;
    StartUp(withErrorFile, ui);
    EXPECT_TRUE(withErrorFile.testCatalogue[20].description.empty());
}

TEST(StartUp, MissingFoldersAreReportedAndStartUpGoesOn)
{
    Session session;
    session.programFolder = QStringLiteral("/nonexistent/velmora/");
    ScriptedUi ui;
    StartUp(session, ui);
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

TEST(AlarmIndicator, FollowsShowAllAndThreshold)
{
    struct Case {
        Word showAll;
        Word threshold;
        const char* text;
        IndicatorColour colour;
        const char* hint;
    };
    const Case cases[] = {
        {1, 2, " A", IndicatorColour::Green, "bei Test´s werden alle Meldungen angezeigt"},
        {0, 0, " H", IndicatorColour::Purple, "bei Test´s werden Hinweise, Warnungen und Fehler angezeigt"},
        {0, 1, " W", IndicatorColour::Fuchsia, "bei Test´s werden nur Warnungen und Fehler angezeigt!"},
        {0, 2, " F", IndicatorColour::Red, "bei Test´s werden NUR Fehler angezeigt!!!"},
        {0, 5, " ?", IndicatorColour::Green, "Alarmstufe bei Test´s nicht eingestellt!!!"},
    };
    ProgramSettings settings;
    SetDefaultProgramSettings(settings);
    for (const Case& c : cases) {
        settings.alleTestergebnisse = c.showAll;
        settings.AlarmSchwelle = c.threshold;
        const AlarmIndicator indicator = AlarmIndicatorFor(settings);
        EXPECT_EQ(indicator.text, QString::fromUtf8(c.text));
        EXPECT_EQ(indicator.colour, c.colour) << c.text;
        EXPECT_EQ(indicator.hint, QString::fromUtf8(c.hint));
    }
    EXPECT_FALSE(NotCumulativeLabelVisible(settings));
    settings.kumulativ = 0;
    EXPECT_TRUE(NotCumulativeLabelVisible(settings));
}

TEST(HelpDocument, FoundInTheProgramFolderOrReported)
{
    QTemporaryDir folder;
    Session session;
    session.programFolder = folder.path() + QLatin1Char('/');
    ScriptedUi ui;
    EXPECT_FALSE(HelpDocument(session, ui).has_value());
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_TRUE(ui.shown[0].text.endsWith(QStringLiteral("Bedienungsanleitung.pdf")));
    ASSERT_TRUE(WriteFileAtomically(session.programFile(QStringLiteral("Bedienungsanleitung.pdf")), "%PDF"));
    EXPECT_EQ(HelpDocument(session, ui), session.programFile(QStringLiteral("Bedienungsanleitung.pdf")));
}

}  // namespace
