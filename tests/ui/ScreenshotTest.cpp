// Pictures of the main window, every editor page and every settings dialog for looking at the
// layout. Runs only when $VELMORA_SCREENSHOTS names the folder for the pictures, e.g.
//   VELMORA_SCREENSHOTS=/tmp/velmora-screenshots build/bin/velmora_gui_tests --gtest_filter='Screenshot*'
// (offscreen by default; under xvfb-run with QT_QPA_PLATFORM=xcb for a real window system).
// $VELMORA_FONT_PERCENT (e.g. 150) enlarges the program's font as a desktop setting would.

#include <QDialog>
#include <QDir>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>

#include "GuiTestSupport.h"
#include "commands/certificates/AbgangszeugnisCommands.h"
#include "commands/certificates/AbiturzeugnisCommands.h"
#include "commands/print/PrintJobs.h"
#include "commands/runs/GroupRunCommands.h"
#include "commands/runs/OralExamPlanningCommands.h"
#include "commands/runs/StatisticsCommands.h"
#include "commands/runs/TestCommands.h"
#include "data/sample/SampleCohort.h"
#include "print/InternalPrintouts.h"
#include "support/RecordBuilder.h"
#include "ui/InfoDialog.h"
#include "ui/dialogs/AbiturSettingsDialog.h"
#include "ui/dialogs/PrintOptionsDialog.h"
#include "ui/dialogs/ProgramSettingsDialog.h"
#include "ui/dialogs/SchoolListDialog.h"
#include "ui/dialogs/SchoolSettingsDialog.h"
#include "ui/dialogs/SubjectSettingsDialog.h"
#include "ui/print/PagePreviewDialog.h"
#include "ui/print/PrinterService.h"
#include "ui/print/PrintoutActionsDialog.h"
#include "ui/print/PrintoutDialog.h"
#include "ui/windows/GradeStatisticsDialog.h"
#include "ui/windows/GroupTestWindow.h"
#include "ui/windows/OralExamPlanningWindow.h"
#include "ui/windows/TestResultWindow.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

// Fixture that is skipped unless a folder for the pictures is set; save writes a PNG picture of a
// widget into that folder.
class ScreenshotTest : public GuiTest {
protected:
    void SetUp() override
    {
        // GTEST_SKIP comes before the base setup, so when the variable is missing no main window
        // is built.
        folder_ = qEnvironmentVariable("VELMORA_SCREENSHOTS");
        if (folder_.isEmpty())
            GTEST_SKIP() << "set VELMORA_SCREENSHOTS to a folder to take the pictures";
        // mkpath also creates missing parent folders; if it fails, no picture can be written and
        // the test stops.
        ASSERT_TRUE(QDir().mkpath(folder_));
        // qEnvironmentVariableIntValue gives 0 for a variable that is unset or not a number, so
        // only a positive percentage changes the font.
        if (const int percent = qEnvironmentVariableIntValue("VELMORA_FONT_PERCENT"); percent > 0) {
            // From the desktop's font each time: the setting outlives the test.
            static const QFont desktopFont = QApplication::font();
            QFont font = desktopFont;
            font.setPointSizeF(desktopFont.pointSizeF() * percent / 100.0);
            QApplication::setFont(font);
        }
        GuiTest::SetUp();
    }

    void save(QWidget& widget, const QString& name)
    {
        // The widget is shown so that its layout is done and grab draws what is on screen.
        widget.show();
        // Twice: a page that rearranges its columns asks for a second layout pass.
        QApplication::processEvents();
        QApplication::processEvents();
        // The name may hold a subfolder such as "handbuch/kurse", which must already exist.
        const QString file = folder_ + QLatin1Char('/') + name + QStringLiteral(".png");
        // On a failed save the failure message names the file.
        EXPECT_TRUE(widget.grab().save(file)) << file.toStdString();
        // Hidden again, so the next picture shows only its own widget; callers that move a scroll
        // bar afterwards show the window again.
        widget.hide();
    }

    QString folder_;
};

TEST_F(ScreenshotTest, EditorPages)
{
    // A filled record with longer subject names and an oral exam in row 11, then a blank one and
    // five named ones, so the record list has several entries.
    StudentRecord rich = RichTestRecord(defaults, 3);
    SetText(rich.row(7).Fachname, "Kunst und Gestaltung");
    SetText(rich.row(8).Fachname, "evangelische Religion");
    SetText(rich.row(11).Fachname, "Informatik");
    rich.row(11).Pruefung_mdl = 1;
    rich.row(11).Bewertung_mdl.set("09");
    std::vector<StudentRecord> records = {rich, BlankTestRecord(defaults, 1)};
    for (const char* name : {"Adler", "Brandt", "Czerny", "Dittmann", "Ebert"}) {
        // The second argument runs from 3 to 7 as the vector grows past the first two records.
        StudentRecord record = BlankTestRecord(defaults, static_cast<Word>(records.size() + 1));
        SetText(record.Name, name);
        SetText(record.Vorname, "Kim");
        records.push_back(record);
    }
    useRecords(records);
    // Marking the data as changed and refreshing the marker puts the window's changed state into
    // the pictures.
    session.database.setDirty(true);
    window->refreshDirtyMarker();

    // 1024 x 768: the window fitted to the screen below its title bar.
    const QSize sizes[] = {QSize(1240, 800), QSize(1024, 728), QSize(798, 517)};
    for (const QSize& size : sizes) {
        window->resize(size);
        QTabWidget* tabs = window->editor()->tabs();
        for (int page = 0; page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            // Names like "page2-1024x728", with the page counted from 1.
            const QString name =
                QStringLiteral("page%1-%2x%3").arg(page + 1).arg(size.width()).arg(size.height());
            save(*window, name);
            // A page that scrolls is also taken at its end.
            auto* scroll = qobject_cast<QScrollArea*>(tabs->currentWidget());
            if (scroll && scroll->verticalScrollBar()->maximum() > 0) {
                // save hid the window, so it is shown again and its events handled before the
                // scroll bar is moved.
                window->show();
                QApplication::processEvents();
                scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
                save(*window, name + QStringLiteral("-end"));
                // Back to the top, so the next size starts this page from its beginning.
                scroll->verticalScrollBar()->setValue(0);
            }
        }
    }
    InfoDialog info(window.get());
    save(info, QStringLiteral("info"));
}

TEST_F(ScreenshotTest, Dialogs)
{
    window->resize(1240, 800);
    window->show();
    // Long school place and certificate names show how the dialogs cope with long texts.
    SetText(session.schoolSettings.Schulort, "Neustadt an der Weinstraße");
    session.schoolIdentity.Zeugnisname = cp1252::fromUtf8("Staatliches Gymnasium am Dom zu Neustadt");
    Ui& ui = window->ui();

    ProgramSettingsDialog program(session, ui, window.get());
    save(program, QStringLiteral("dialog-program"));
    SchoolSettingsDialog school(session, ui, window.get());
    save(school, QStringLiteral("dialog-school"));
    // The school dialog's second page, taken as its own picture.
    school.findChild<QTabWidget*>(QStringLiteral("Seiten"))->setCurrentIndex(1);
    save(school, QStringLiteral("dialog-school-digital"));
    AbiturSettingsDialog abitur(session, ui, window.get());
    save(abitur, QStringLiteral("dialog-abitur"));
    // The subject dialog works on a model of its own, built here with no values set.
    SubjectSettingsForm model;
    SubjectSettingsDialog subjects(model, session, ui, window.get());
    save(subjects, QStringLiteral("dialog-subjects"));
    // One picture per list kind, named "dialog-list-classes", "dialog-list-tutors" and
    // "dialog-list-completed".
    const std::pair<SchoolListKind, const char*> lists[] = {{SchoolListKind::Classes, "classes"},
                                                            {SchoolListKind::Tutors, "tutors"},
                                                            {SchoolListKind::CompletedSubjects, "completed"}};
    for (const auto& [kind, name] : lists) {
        SchoolListDialog list(kind, session, ui, window.get());
        save(list, QStringLiteral("dialog-list-") + QString::fromLatin1(name));
    }
}

TEST_F(ScreenshotTest, PrintWindows)
{
    window->resize(1240, 800);
    window->show();
    Ui& ui = window->ui();
    PrintOptionsDialog options(session, ui, window.get());
    // One picture per page of the print options, numbered from 1.
    for (int page = 0; page < options.pages()->count(); ++page) {
        options.pages()->setCurrentIndex(page);
        save(options, QStringLiteral("dialog-print-options-%1").arg(page + 1));
    }

    // The print job is filled by hand with a student, default Abitur definitions, a school name
    // and a title, not taken from the session.
    print::PrintJob job;
    job.Druckdatensatz = RecordBuilder(RecordBuilder::typicalStudent()).name("Anna", "Muster");
    SetDefaultAbiturDefinitions(job.definitions);
    job.school.Schulname = QStringLiteral("Gymnasium am Dom");
    job.texts.titel = cp1252::fromUtf8("Zulassung zur Prüfung");
    const print::Document document = print::BuildZulassung(job);
    PrinterService printers;
    PagePreviewDialog preview(document, printers, ui, window.get());
    // Clearing a maximized or full-screen state lets the resize below take effect.
    preview.setWindowState(Qt::WindowNoState);
    preview.resize(1240, 800);
    save(preview, QStringLiteral("print-preview"));
    // On a 1024 x 768 screen the buttons take two lines.
    EXPECT_LE(preview.minimumSizeHint().width(), 1024);
    preview.resize(1024, 728);
    save(preview, QStringLiteral("print-preview-1024x728"));
    PrintoutDialog printout(QStringLiteral("Fehler-Ausdruck"), document, printers, ui, window.get());
    save(printout, QStringLiteral("print-window"));
    // The same job in the two certificate windows, each with its own action buttons.
    PrintoutActionsDialog abitur(AbiturzeugnisWindow(ui, job), window.get());
    save(abitur, QStringLiteral("print-window-abiturzeugnis"));
    PrintoutActionsDialog leaving(AbgangszeugnisWindow(ui, job), window.get());
    save(leaving, QStringLiteral("print-window-abgangszeugnis"));
}

// The test result window of the first three sample students whose Abitur result test finds
// something, with the reasons under the tests.
TEST_F(ScreenshotTest, ReasonsOfFailingStudents)
{
    useRecords(MakeSampleCohort(session.recordDefaults()));
    ScriptedUi recorder;
    int saved = 0;
    // Walks the records until three pictures are saved; each record is made the current one before
    // its test.
    for (Word index = 0; index < session.database.recordCount() && saved < 3; ++index) {
        session.database.setCurrentIndex(index);
        // Cleared per student, so only this student's windows are looked at.
        recorder.windows.clear();
        RunStudentTest(session, recorder, StudentTest::AbiturResult);
        for (const ShownWindow& shown : recorder.windows) {
            // Windows without test results, and passed ones, give no picture.
            if (!shown.testResults || shown.testResults->verdict == Verdict::Passed)
                continue;
            TestResultWindow tests(*shown.testResults, window.get());
            // saved is counted up before naming, so the files are "gruende-1" to "gruende-3".
            save(tests, QStringLiteral("gruende-%1").arg(++saved));
        }
    }
    EXPECT_EQ(saved, 3);
}

// The pictures of the user manual (share/handbuch/bilder), from the sample cohort, on a screen
// of 1024 x 768 (the offscreen screen is smaller):
//   QT_QPA_PLATFORM=xcb VELMORA_SCREENSHOTS=/tmp/s xvfb-run -a -s "-screen 0 1024x768x24"
//       build/bin/velmora_gui_tests --gtest_filter='ScreenshotTest.Manual*'
//   (one line)
//   cp /tmp/s/handbuch/*.png share/handbuch/bilder/
TEST_F(ScreenshotTest, ManualPictures)
{
    // The manual's pictures go into their own subfolder, which save does not create.
    ASSERT_TRUE(QDir().mkpath(folder_ + QStringLiteral("/handbuch")));
    const auto picture = [](const char* name) {
        return QStringLiteral("handbuch/") + QString::fromLatin1(name);
    };
    std::vector<StudentRecord> cohort = MakeSampleCohort(session.recordDefaults());
    useRecords(cohort);
    // A file name set on the database so the main window shows one in its pictures.
    session.database.fileName = QStringLiteral("Musterjahrgang.ORK");
    window->refreshViews();
    window->resize(1240, 800);
    window->editor()->tabs()->setCurrentIndex(EditorWidget::kPersonPage);
    save(*window, picture("hauptfenster"));
    window->editor()->tabs()->setCurrentIndex(EditorWidget::kCoursesPage);
    save(*window, picture("kurse"));

    // The windows, as the commands fill them (recorded by the scripted dialogs).
    ScriptedUi recorder;
    session.programSettings.alleTestergebnisse = 1;  // the window also when the tests pass
    // The final test of a student whose tests find something.
    std::optional<TestResultContent> findings;
    // Stops after the first student whose admission test finds something; the window taken is the
    // last such one recorded for that student.
    for (Word index = 0; index < session.database.recordCount() && !findings; ++index) {
        session.database.setCurrentIndex(index);
        RunStudentTest(session, recorder, StudentTest::AdmissionPrerequisites);
        for (const ShownWindow& shown : recorder.windows) {
            if (shown.testResults && shown.testResults->verdict != Verdict::Passed)
                findings = shown.testResults;
        }
    }
    ASSERT_TRUE(findings.has_value());
    TestResultWindow tests(*findings, window.get());
    save(tests, picture("testergebnis"));

    // The group command is run with the first record as the current one.
    session.database.setCurrentIndex(0);
    const GroupRunContent group = RunGroupCommand(session, recorder, kGroupAbiturResult);
    GroupTestWindow groupWindow(group, window.get());
    save(groupWindow, picture("gruppe"));

    ShowStatistics(session, recorder, StatisticsScope::AllActive, StatisticsItem::Grades);
    ASSERT_FALSE(recorder.gradeStatistics.empty());
    GradeStatisticsDialog statistics(recorder.gradeStatistics.back(), window.get());
    save(statistics, picture("statistik"));

    session.database.setCurrentIndex(0);
    const OralExamPlanning planning = PlanGroupOralExams(session, recorder);
    OralExamPlanningWindow planningWindow(planning, {}, window.get());
    // At most 1000 pixels wide and 600 high.
    planningWindow.resize(std::min(planningWindow.width(), 1000), 600);
    save(planningWindow, picture("planung"));

    // Unlike PrintWindows, the job comes from the session and the first sample record, in preview
    // mode.
    print::PrintJob job = NewPrintJob(session, cohort[0], print::kDruckmodusPreview);
    job.texts.titel = cp1252::fromUtf8("Zulassung zur Prüfung");
    PrinterService printers;
    PagePreviewDialog preview(print::BuildZulassung(job), printers, window->ui(), window.get());
    preview.setWindowState(Qt::WindowNoState);
    preview.resize(1100, 760);
    save(preview, picture("vorschau"));
}

}  // namespace
