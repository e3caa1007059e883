/*
 * Drives the two digital certificate exports through the main window's menus on the sample cohort,
 * after the school values are entered and the digital certificate file is written into the program
 * folder. The folder and save dialogs are answered by script, and the tests then look at the
 * written files, the last message and the status bar.
 */
#include <QDir>
#include <QMenuBar>
#include <QStatusBar>

#include "GuiTestSupport.h"
#include "data/sample/SampleCohort.h"
#include "support/DigitalZeugnisSchool.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

class DigitalZeugnisExportTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        EnterSchoolValues(session);
        // A failed write stops the test here, before the records are loaded.
        ASSERT_TRUE(WriteDigitalesZeugnis(session.programFile(kDigitalesZeugnisFile), SampleSchoolSettings(),
                                          nullptr));
        useRecords(MakeSampleCohort(session.recordDefaults()));
    }

    void choose(const QString& caption)
    {
        QAction* entry = findAction(window->menuBar()->actions(), caption);
        ASSERT_NE(entry, nullptr) << caption.toStdString();
        entry->trigger();
    }
};

}  // namespace

// The menu entry runs through the main window's own Ui: its folder dialog is asked, the files
// are written and the closing list is shown.
TEST_F(DigitalZeugnisExportTest, TheGroupExportOfTheWindowAsksForTheFolderAndWritesTheFiles)
{
    QTemporaryDir output;
    dialogs.chooseNextFolder(output.path());
    choose(QStringLiteral("Digitale Abitur-Zeugnisse für GRUPPE ..."));
    // At least 20 files are expected in the folder, and the last message shown is the closing
    // list, checked for the line of one student.
    EXPECT_GE(QDir(output.path()).entryList(QDir::Files).size(), 20);
    ASSERT_FALSE(dialogs.shown.empty());
    EXPECT_TRUE(
        dialogs.shown.back().text.contains(QStringLiteral("Sophie Weiß: Weiß_Sophie_Abiturzeugnis.xml")))
        << dialogs.shown.back().text.toStdString();
}

TEST_F(DigitalZeugnisExportTest, TheSingleExportConfirmsTheSavedFileInTheStatusBar)
{
    QTemporaryDir output;
    const QString path = QDir(output.path()).filePath(QStringLiteral("zeugnis.xml"));
    // Selects the record whose first name is Sophie; if there are several, the last one wins, and
    // refreshViews then makes the window show it before the export.
    for (std::size_t index = 0; index < session.database.recordCount(); ++index) {
        if (session.database.record(index).Vorname.view() == "Sophie")
            session.database.setCurrentIndex(index);
    }
    window->refreshViews();
    dialogs.chooseNextFileToSave(path);
    choose(QStringLiteral("Digitales Abitur-Zeugnis (XSchule) ..."));
    ASSERT_TRUE(QFile::exists(path)) << (dialogs.shown.empty() ? ""
                                                               : dialogs.shown.back().text.toStdString());
    EXPECT_TRUE(
        window->statusBar()->currentMessage().startsWith(QStringLiteral("Digitales Abitur-Zeugnis von ")))
        << window->statusBar()->currentMessage().toStdString();
}
