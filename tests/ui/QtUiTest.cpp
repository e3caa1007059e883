#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include "commands/GroupRunCommands.h"
#include "data/sample/SampleCohort.h"
#include "support/BuiltInDefaults.h"
#include "ui/MainWindow.h"
#include "ui/QtUi.h"
#include "ui/windows/RunProgressDialog.h"

using namespace velmora;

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

}  // namespace
