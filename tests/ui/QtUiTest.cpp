#include <QDeadlineTimer>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <atomic>
#include <gtest/gtest.h>

#include "commands/runs/GroupRunCommands.h"
#include "data/sample/SampleCohort.h"
#include "support/BuiltInDefaults.h"
#include "support/DigitalZeugnisSchool.h"
#include "support/RecordBuilder.h"
#include "support/TemporaryFolder.h"
#include "ui/GuiTestSupport.h"
#include "ui/MainWindow.h"
#include "ui/QtUi.h"
#include "ui/windows/RunProgressDialog.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

TEST(QtUiTest, QuestionsBeforeDestructiveActionsDefaultToNo)
{
    for (const bool destructive : {false, true}) {
        QMessageBox box;
        QtUi::buildQuestion(box, destructive);
        ASSERT_NE(box.defaultButton(), nullptr);
        EXPECT_EQ(box.defaultButton()->text(), destructive ? QStringLiteral("&Nein") : QStringLiteral("&Ja"));
        EXPECT_EQ(box.escapeButton(), box.buttons().at(1));
    }
}

TEST(QtUiTest, QuestionsInsideAGroupRunCanEndTheRun)
{
    QMessageBox box;
    QtUi::buildRunQuestion(box);
    QStringList captions;
    for (QAbstractButton* button : box.buttons())
        captions << button->text();
    captions.sort();
    EXPECT_EQ(captions,
              (QStringList{QStringLiteral("&Abbrechen"), QStringLiteral("&Ja"), QStringLiteral("&Nein")}));
    EXPECT_EQ(box.defaultButton()->text(), QStringLiteral("&Ja"));
    EXPECT_EQ(box.escapeButton()->text(), QStringLiteral("&Abbrechen"));
}

QMessageBox* openMessageBox()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible())
            return box;
    }
    return nullptr;
}

QAbstractButton* buttonWithText(QMessageBox& box, const QString& text)
{
    for (QAbstractButton* button : box.buttons()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

// A message longer than the screen (the closing list of a group run over a cohort) scrolls in a
// window that fits the screen, with all its lines and the OK button in reach.
TEST(QtUiTest, AMessageLongerThanTheScreenScrollsWithinIt)
{
    QStringList lines;
    for (int student = 1; student <= 200; ++student)
        lines << QStringLiteral("Schüler %1: Muster_%1_Abiturzeugnis.xml").arg(student);
    QtUi dialogs;
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* shown = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(shown, nullptr);
        seen = true;
        EXPECT_EQ(shown->objectName(), QStringLiteral("LangeMeldung"));
        EXPECT_LE(shown->frameGeometry().height(), shown->screen()->availableGeometry().height());
        auto* text = shown->findChild<QPlainTextEdit*>(QStringLiteral("Meldungstext"));
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->toPlainText(), lines.join(QLatin1Char('\n')));
        auto* ok = shown->findChild<QPushButton*>(QStringLiteral("OK"));
        ASSERT_NE(ok, nullptr);
        EXPECT_TRUE(ok->isDefault());
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    dialogs.message(MessageKind::Information, lines.join(QLatin1Char('\r')));
    EXPECT_TRUE(seen);
}

// Background work runs on a thread of its own while the window's events go on; its message is
// shown once it has ended, and a wait for it ends only when it has.
TEST(QtUiTest, BackgroundWorkRunsBesideTheWindowAndTellsItsFailureWhenDone)
{
    QtUi dialogs;
    QSemaphore mayEnd;
    std::atomic<bool> ran = false;
    Qt::HANDLE worker = nullptr;
    dialogs.runInBackground(QStringLiteral("Die Datensicherung wird angelegt ..."), [&] {
        worker = QThread::currentThreadId();
        mayEnd.acquire();
        ran = true;
        return QStringLiteral("Die Datensicherung wurde NICHT angelegt!");
    });
    QApplication::processEvents();  // the window goes on while the work waits
    EXPECT_FALSE(ran);

    QString told;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        told = box->text();
        box->accept();
    });
    mayEnd.release();
    dialogs.waitForBackground();
    EXPECT_TRUE(ran);
    EXPECT_NE(worker, QThread::currentThreadId());
    EXPECT_EQ(told, QStringLiteral("Die Datensicherung wurde NICHT angelegt!"));

    // Work that succeeds says nothing; its end arrives through the event loop.
    std::atomic<bool> done = false;
    dialogs.runInBackground(QStringLiteral("..."), [&] {
        done = true;
        return QString();
    });
    const QDeadlineTimer deadline(10000);
    while (!done && !deadline.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    QTest::qWait(100);
    EXPECT_TRUE(done);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // A wait before the window was back in its event loop begins the work itself, once.
    std::atomic<int> runs = 0;
    dialogs.runInBackground(QStringLiteral("..."), [&] {
        ++runs;
        return QString();
    });
    dialogs.waitForBackground();
    EXPECT_EQ(runs, 1);
    QTest::qWait(50);
    EXPECT_EQ(runs, 1);
}

// The group FHR test of the sample cohort asks whether the program may choose the doubled
// subjects. The question belongs to the run's progress dialog, so it can be answered with the
// mouse even when the progress dialog appears while it is open.
TEST(QtUiTest, AQuestionDuringAGroupRunIsAnsweredAboveItsProgressDialog)
{
    const velmora::testing::BuiltInDefaults defaults;
    QTemporaryDir folder;
    Session session;
    session.programFolder = folder.path() + QLatin1Char('/');
    QtUi dialogs;
    MainWindow window(session, dialogs);
    dialogs.setParent(&window);
    window.setDialogRunner([](QDialog&) { return 0; });
    window.startUp();
    window.show();
    StudentDatabase& database = session.database;
    database.replaceAll(MakeSampleCohort(session.recordDefaults()));
    database.setShowDeleted(true);
    window.refreshViews();

    int answered = 0;
    bool aboveProgress = true;
    bool progressShown = false;
    QTimer watch;  // looks for the question while the run goes on
    watch.setInterval(20);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        QMessageBox* box = openMessageBox();
        if (!box)
            return;
        watch.stop();
        // Long enough for the progress dialog to show itself while the question is open.
        QTest::qWait(RunProgressDialog::kShowAfterMilliseconds + 200);
        // The question belongs to the progress dialog: the window system keeps it above it,
        // and the progress dialog's modality does not block it.
        auto* progress = qobject_cast<QProgressDialog*>(box->parentWidget());
        aboveProgress = aboveProgress && progress != nullptr &&
                        box->windowHandle()->transientParent() == progress->windowHandle();
        progressShown = progressShown || (progress && progress->isVisible());
        QAbstractButton* yes = buttonWithText(*box, QStringLiteral("&Ja"));
        ASSERT_NE(yes, nullptr);
        QTest::mouseClick(yes, Qt::LeftButton);
        answered += box->isVisible() ? 0 : 1;
        watch.start();
    });
    watch.start();
    const GroupRunContent display = RunGroupCommand(session, window.ui(), 5);

    EXPECT_GT(answered, 0);
    EXPECT_TRUE(aboveProgress);
    EXPECT_TRUE(progressShown);
    EXPECT_FALSE(display.cancelled);
    EXPECT_GT(display.rowCount(), 9 + 1);  // the question comes at the 9th student
}

// Every command that asks for a file, a folder or progress, started from the real window's
// menus: the request reaches the Ui and the command does its work.
class WindowRequestsTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        window->setDialogRunner([](QDialog&) { return int(QDialog::Accepted); });
        EnterSchoolValues(session);
        ASSERT_TRUE(WriteDigitalesZeugnis(session.programFile(kDigitalesZeugnisFile), SampleSchoolSettings(),
                                          nullptr));
        useRecords({RecordBuilder::certifiedStudent("Anna", "Muster"),
                    RecordBuilder::certifiedStudent("Ben", "Beispiel")});
        session.database.dataFolder = data.path();
    }

    // Triggers the menu item at `path` (see showsCaption).
    void trigger(const QStringList& path)
    {
        QAction* found = findAction(window->menuBar()->actions(), path);
        ASSERT_NE(found, nullptr) << path.join(QLatin1Char('/')).toStdString();
        found->trigger();
    }

    TemporaryFolder data;
};

enum class Asks { OpenFile, SaveFile, Folder, Nothing };

struct WindowRequestCase {
    QStringList menu;
    Asks asks;
    QString answer;         // the file or folder chosen, inside the data folder; empty: cancelled
    QString progressLabel;  // the progress expected over both students; empty: any label
    bool progress;
    QString written;  // a file the command leaves in the data folder
};

TEST_F(WindowRequestsTest, EveryFileFolderAndProgressRequestReachesTheWindowsUi)
{
    const QString saving = QStringLiteral("Die Datei wird gespeichert ...");
    const QString group = QStringLiteral("f&ür GRUPPE ...");
    const std::vector<WindowRequestCase> cases = {
        {{QStringLiteral("&Datei"), QStringLiteral("Speichern &unter...")},
         Asks::SaveFile,
         QStringLiteral("Kurs.ORK"),
         saving,
         true,
         QStringLiteral("Kurs.ORK")},
        {{QStringLiteral("&Datei"), QStringLiteral("&Speichern")}, Asks::Nothing, {}, saving, true, {}},
        {{QStringLiteral("&Datei"), QStringLiteral("&Öffnen...")},
         Asks::OpenFile,
         QStringLiteral("Kurs.ORK"),
         QStringLiteral("Die Datei wird gelesen ..."),
         true,
         {}},
        {{QStringLiteral("&Werkzeuge"), QStringLiteral("Daten-Import"), QStringLiteral("von TXT-Daten")},
         Asks::OpenFile,
         {},
         {},
         false,
         {}},
        {{QStringLiteral("&Werkzeuge"), QStringLiteral("Daten-Export"),
          QStringLiteral("Digitales Abitur-Zeugnis (XSchule) ...")},
         Asks::SaveFile,
         QStringLiteral("Anna.xml"),
         {},
         false,
         QStringLiteral("Anna.xml")},
        {{QStringLiteral("&Werkzeuge"), QStringLiteral("Daten-Export"),
          QStringLiteral("Digitale Abitur-Zeugnisse für GRUPPE ...")},
         Asks::Folder,
         QStringLiteral("xschule"),
         QStringLiteral("Digitale Abitur-Zeugnisse"),
         true,
         QStringLiteral("xschule/Beispiel_Ben_Abiturzeugnis.xml")},
        {{QStringLiteral("&Testen"), group, QStringLiteral("Fächerauswahl")},
         Asks::Nothing,
         {},
         {},
         true,
         {}},
        {{QStringLiteral("Bere&chnen"), group, QStringLiteral("&Abitur-Ergebnis")},
         Asks::Nothing,
         {},
         {},
         true,
         {}},
        {{QStringLiteral("Bere&chnen"), group, QStringLiteral("&Planung der mündlichen Prüfungen")},
         Asks::Nothing,
         {},
         QString::fromUtf8(kPlanningWindowName),
         true,
         {}},
        {{QStringLiteral("D&rucken"), group, QStringLiteral("&Leistungsstand")},
         Asks::Nothing,
         {},
         {},
         true,
         {}},
    };
    for (const WindowRequestCase& c : cases) {
        SCOPED_TRACE(c.menu.join(QLatin1Char('/')).toStdString());
        const std::size_t filesBefore = dialogs.fileRequests.size();
        const std::size_t progressBefore = dialogs.progress.size();
        const std::optional<QString> answer =
            c.answer.isEmpty() ? std::nullopt : std::optional<QString>(data.file(c.answer));
        if (c.asks == Asks::Folder)
            data.subFolder(c.answer);
        switch (c.asks) {
        case Asks::OpenFile:
            dialogs.chooseNextFileToOpen(answer);
            break;
        case Asks::SaveFile:
            dialogs.chooseNextFileToSave(answer);
            break;
        case Asks::Folder:
            dialogs.chooseNextFolder(answer);
            break;
        case Asks::Nothing:
            break;
        }
        trigger(c.menu);

        EXPECT_TRUE(dialogs.allAnswersUsed());
        EXPECT_EQ(dialogs.fileRequests.size(), filesBefore + (c.asks == Asks::Nothing ? 0 : 1));
        bool progressOverBoth = false;
        for (std::size_t i = progressBefore; i < dialogs.progress.size(); ++i) {
            const ShownProgress& shown = dialogs.progress[i];
            if ((c.progressLabel.isEmpty() || shown.label == c.progressLabel) && shown.total == 2 &&
                !shown.steps.empty() && shown.steps.back() == 2)
                progressOverBoth = true;
        }
        EXPECT_EQ(progressOverBoth, c.progress);
        if (!c.written.isEmpty()) {
            EXPECT_TRUE(data.exists(c.written));
        }
    }
    EXPECT_EQ(session.database.recordCount(), 2);
}

}  // namespace
