/*
 * Tests loading and saving the template record as an XML file in a temporary program folder. SetUp
 * loads the support files, clears their messages and computes the blank template for comparison.
 * Saving writes only when templateChanged is set and clears the flag on success. Loading replaces
 * the template with the file's record, or with the blank one when the file is absent or refused,
 * and reports a refusal as one message naming the file.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <cstring>

#include "commands/database/TemplateCommands.h"
#include "commands/session/SupportFiles.h"
#include "exchange/XmlExport.h"
#include "storage/FileIo.h"
#include "support/QtPrinters.h"
#include "support/ScriptedUi.h"
#include "support/XmlRecords.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

class TemplateCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        session.programFolder = folder.path() + QLatin1Char('/');
        LoadSupportFiles(session, ui);
        // Messages from loading the support files are cleared so each test sees only its own.
        ui.shown.clear();
        blank = BlankTemplate(session.recordDefaults());
    }
    QString templatePath() const { return session.programFile(kTemplateFileName); }

    QTemporaryDir folder;
    Session session;
    ScriptedUi ui;
    StudentRecord blank{};
};

}  // namespace

TEST_F(TemplateCommandsTest, WithoutAFileTheTemplateIsBlank)
{
    session.templateRecord.Name.set("alt");
    session.templateChanged = true;
    LoadTemplate(session, ui);
    // Without a file the template is reset byte for byte to blank, and the changed flag is
    // cleared.
    EXPECT_EQ(std::memcmp(&session.templateRecord, &blank, sizeof blank), 0);
    EXPECT_FALSE(session.templateChanged);
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(TemplateCommandsTest, SavedTemplateComesBackUnderTheNewRecordName)
{
    // Both XML layouts must round-trip; XmlKurzform chooses the short one.
    for (Word shortLayout : {0, 1}) {
        session.programSettings.XmlKurzform = shortLayout;
        session.templateRecord = RichRecord(session.recordDefaults());
        session.templateRecord.interneNummer = kTemplateKey;
        session.templateChanged = true;
        ASSERT_TRUE(SaveTemplateIfChanged(session));
        EXPECT_FALSE(session.templateChanged);
        const XmlLayout layout = shortLayout ? XmlLayout::Short : XmlLayout::Full;
        EXPECT_EQ(ReadWholeFile(templatePath()).value(),
                  XmlSchuelerExportBytes(session.templateRecord, layout, kTemplateFileName));

        LoadTemplate(session, ui);
        EXPECT_TRUE(ui.shown.empty());
        EXPECT_FALSE(session.templateChanged);
        // Whatever name was saved, the loaded template carries kNewRecordName, while its key stays
        // kTemplateKey.
        EXPECT_EQ(session.templateRecord.Name.get(), std::string(kNewRecordName));
        EXPECT_EQ(session.templateRecord.interneNummer, kTemplateKey);
        EXPECT_EQ(session.templateRecord.Geburtsort.get(), W("Weißenfels an der Saale"));
        EXPECT_EQ(session.templateRecord.row(16).Fachname.get(), "Astronomie");
    }
}

TEST_F(TemplateCommandsTest, UnchangedTemplateIsNotWritten)
{
    session.templateChanged = false;
    EXPECT_TRUE(SaveTemplateIfChanged(session));
    EXPECT_FALSE(FileExists(templatePath()));
}

TEST_F(TemplateCommandsTest, FailedWriteKeepsTheTemplateMarkedChanged)
{
    // A folder that does not exist makes the write fail.
    session.programFolder = folder.filePath("fehlt") + QLatin1Char('/');
    session.templateChanged = true;
    QString reason;
    EXPECT_FALSE(SaveTemplateIfChanged(session, &reason));
    EXPECT_TRUE(session.templateChanged);
    EXPECT_FALSE(reason.isEmpty());
}

TEST_F(TemplateCommandsTest, RefusedFileIsReportedAndLeavesTheBlankTemplate)
{
    // A whole-database export is valid XML but has the wrong root tag for a template, so loading
    // it is refused.
    ASSERT_TRUE(XmlGesamtExport({RichRecord(session.recordDefaults())}, XmlLayout::Full, templatePath()));
    LoadTemplate(session, ui);
    EXPECT_EQ(std::memcmp(&session.templateRecord, &blank, sizeof blank), 0);
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].kind, MessageKind::Information);
    // Every message names the file.
    const QString file = QStringLiteral("Die XML-Datei\r") + QDir::toNativeSeparators(templatePath()) +
                         QStringLiteral(":\r\r");
    EXPECT_EQ(ui.shown[0].text,
              file + QStringLiteral("XML-Import abgebrochen, da die Datei\rscheinbar keine "
                                    "Schüler-Daten enthält!\r\rRoot-Tag: SchulAbiturDaten"));

    ui.shown.clear();
    ASSERT_TRUE(WriteFileAtomically(templatePath(), "<Schueler><Name>abc"));
    LoadTemplate(session, ui);
    EXPECT_EQ(std::memcmp(&session.templateRecord, &blank, sizeof blank), 0);
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].kind, MessageKind::Error);
    EXPECT_EQ(ui.shown[0].text, file + QStringLiteral("Der Parser hat einen Fehler in der XML-Datei\r"
                                                      "bzw. in der XML-Struktur festgestellt!\r"
                                                      "(Fehler in Zeile 1)"));
}
