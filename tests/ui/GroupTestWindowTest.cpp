/*
 * Tests the group result window that the "f&ür GRUPPE ..." menu entries open, and the progress
 * dialog of a long run. Each test sets the callback `inspect` to check the shown dialog and then
 * runs a menu path with `trigger`. SetUp gives all three tests the same group: three students of
 * class 12a, one of them with a medical certificate and one with an oral exam marked "--". The
 * tests check the grid's columns, texts and totals, the copied text on the clipboard, the column
 * widths, and the empty result for a new record. The last test drives RunProgressDialog directly,
 * with no window.
 */
#include <QClipboard>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>

#include "ShownDialogTest.h"
#include "commands/runs/GroupRunContent.h"
#include "support/RecordBuilder.h"
#include "ui/windows/RunProgressDialog.h"

// The group display opened through "f&ür GRUPPE ..." of "&Testen" and "Bere&chnen", and the
// progress of a long run.

using namespace velmora;
using namespace velmora::testing;

namespace {

class GroupTestWindowTest : public ShownDialogTest {
protected:
    void SetUp() override
    {
        ShownDialogTest::SetUp();
        // With this threshold the student who has a certificate is expected to pass "oberhalb der
        // Alarmschwelle" and not fail, which gives the 1/1/1 split of the totals.
        session.programSettings.AlarmSchwelle = 2;
        StudentRecord warned = student("Ben", "Becker");
        warned.Attest = 1;
        StudentRecord failed = student("Cem", "Cakir");
        // An oral exam of "--" counts as not rated, so this student has four rated exam subjects
        // of the five required and fails the test.
        failed.row(3).Bewertung_mdl.set("--");
        useRecords({student("Anna", "Adler"), warned, failed});
    }

    static StudentRecord student(std::string_view first, std::string_view surname)
    {
        // All three share class 12a, so they fall into one group; only their names and the two
        // changes made in SetUp set them apart.
        StudentRecord record = RecordBuilder(RecordBuilder::typicalStudent()).name(first, surname);
        record.Klasse.set("12a");
        return record;
    }

    // isVisible is true only when the line and all of its parents are shown, so a hidden total
    // reads as false even while the dialog is open.
    bool showsTotal(const QString& objectName) const { return control<QLineEdit>(objectName)->isVisible(); }
};

}  // namespace

TEST_F(GroupTestWindowTest, TestRunListsTheStudentsWithTotalsAndCopiesTheGrid)
{
    // Counting the calls proves that the menu path opened the dialog and that `inspect` ran
    // exactly once.
    int windows = 0;
    inspect = [&](QDialog& dialog) {
        ++windows;
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Test des Abiturergebnisses"));
        EXPECT_EQ(control<QLineEdit>(QStringLiteral("Schwelle"))->text(), QStringLiteral("nur Fehler !!!"));
        auto* grid = control<QTableView>(QStringLiteral("Gitter"));
        QAbstractItemModel* model = grid->model();
        // The test run has nine columns; the computation run tested below has twelve.
        ASSERT_EQ(model->columnCount(), 9);
        ASSERT_EQ(model->rowCount(), 3);
        EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Nr."));
        EXPECT_EQ(model->headerData(4, Qt::Horizontal).toString(), QStringLiteral("Test-Ergebnis"));
        EXPECT_EQ(model->index(1, 1).data().toString(), QStringLiteral("Becker"));
        EXPECT_EQ(model->index(1, 4).data().toString(),
                  QStringLiteral("Test oberhalb der Alarmschwelle bestanden!"));
        EXPECT_EQ(model->index(2, 4).data().toString(), QStringLiteral("Test NICHT bestanden!!!"));
        // The first reason of each student who did not pass without remark.
        EXPECT_EQ(model->headerData(8, Qt::Horizontal).toString(), QStringLiteral("erster Grund"));
        EXPECT_EQ(model->index(0, 8).data().toString(), QString());
        EXPECT_EQ(model->index(1, 8).data().toString(),
                  QStringLiteral("Sport ist belegt, obwohl ein Attest vorliegt."));
        EXPECT_EQ(model->index(2, 8).data().toString(),
                  QStringLiteral("Bewertete Prüfungsfächer: 4, vorgesehen sind 5."));

        EXPECT_EQ(control<QLineEdit>(QStringLiteral("Insgesamt"))->text(), QStringLiteral("3"));
        EXPECT_EQ(control<QLineEdit>(QStringLiteral("Bestanden"))->text(), QStringLiteral("1"));
        EXPECT_EQ(control<QLineEdit>(QStringLiteral("NochBestanden"))->text(), QStringLiteral("1"));
        EXPECT_EQ(control<QLineEdit>(QStringLiteral("NichtBestanden"))->text(), QStringLiteral("1"));
        EXPECT_EQ(QApplication::focusWidget(), control<QWidget>(QStringLiteral("Beenden")));

        control<QPushButton>(QStringLiteral("Kopieren"))->click();
        const QString copied = QApplication::clipboard()->text();
        // Splitting on CR gives the header plus the three students, four parts, so no CR may
        // follow the last row.
        const QStringList rows = copied.split(QLatin1Char('\r'));
        ASSERT_EQ(rows.size(), 4);
        EXPECT_EQ(
            rows[0],
            QStringLiteral(
                "Nr.\tName\tVorname\tKlasse\tTest-Ergebnis\tFehler\tWarnungen\tHinweise\terster Grund"));
        // A student who passes has no reason, so the row ends in a tab before an empty last cell.
        EXPECT_EQ(rows[1], QStringLiteral("1\tAdler\tAnna\t12a\talles O.K., Test bestanden!\t0\t0\t0\t"));
        EXPECT_FALSE(copied.contains(QLatin1Char('\n')));
    };
    trigger({QStringLiteral("&Testen        "), QStringLiteral("f&ür GRUPPE ..."),
             QStringLiteral("Abitur-Ergebnis")});
    EXPECT_EQ(windows, 1);
}

// The window opens wide enough for every column: none widens once it is shown and goes under
// a horizontal scroll bar (the stretched last one did).
TEST_F(GroupTestWindowTest, ShownWindowKeepsEveryColumnInView)
{
    inspect = [&](QDialog&) {
        auto* grid = control<QTableView>(QStringLiteral("Gitter"));
        // Pending events run first, so any column that would widen after showing has done so
        // before it is measured.
        QApplication::processEvents();
        EXPECT_EQ(grid->model()->columnCount(), 12);
        // The header's length is the sum of all column widths, so it must fit the visible width of
        // the grid.
        EXPECT_LE(grid->horizontalHeader()->length(), grid->viewport()->width());
        EXPECT_FALSE(grid->horizontalScrollBar()->isVisible());
    };
    trigger({QStringLiteral("Bere&chnen        "), QStringLiteral("f&ür GRUPPE ..."),
             QStringLiteral("&Abitur-Ergebnis")});
}

TEST_F(GroupTestWindowTest, ComputationRunShowsOnlyTheTotalsThatCount)
{
    int windows = 0;
    inspect = [&](QDialog& dialog) {
        ++windows;
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Berechnung des Abitur-Ergebnisses"));
        QAbstractItemModel* model = control<QTableView>(QStringLiteral("Gitter"))->model();
        EXPECT_EQ(model->headerData(4, Qt::Horizontal).toString(), QStringLiteral("Ges.-Note"));
        const auto cell = [model](int column) { return model->index(0, column).data().toString().toInt(); };
        // For the first student, column 5 must equal the sum of columns 6 to 8.
        EXPECT_EQ(cell(5), cell(6) + cell(7) + cell(8));
        EXPECT_TRUE(showsTotal(QStringLiteral("Insgesamt")));
        EXPECT_TRUE(showsTotal(QStringLiteral("NichtBestanden")));
    };
    trigger({QStringLiteral("Bere&chnen        "), QStringLiteral("f&ür GRUPPE ..."),
             QStringLiteral("&Abitur-Ergebnis")});

    // From a new record nothing is found, and no total shows.
    session.database.edit(1).Name.set(kNewRecordName);
    session.database.setCurrentIndex(1);
    window->refreshViews();
    inspect = [&](QDialog&) {
        ++windows;
        QAbstractItemModel* model = control<QTableView>(QStringLiteral("Gitter"))->model();
        ASSERT_EQ(model->rowCount(), 1);
        EXPECT_EQ(model->index(0, 1).data().toString(), QStringLiteral("keine passenden Daten"));
        for (const char* total : {"Insgesamt", "Bestanden", "NochBestanden", "NichtBestanden"})
            EXPECT_FALSE(showsTotal(QString::fromLatin1(total))) << total;
    };
    trigger({QStringLiteral("&Testen        "), QStringLiteral("f&ür GRUPPE ..."),
             QStringLiteral("Fächerauswahl")});
    EXPECT_EQ(windows, 2);
}

TEST(GroupTestWindowProgressDialogTest, CancelStopsTheRun)
{
    // The dialog covers 10 steps and has no parent; a minimum duration of 500 means it stays
    // hidden for the first half second of a run.
    RunProgressDialog progress(QStringLiteral("Test der Fächerauswahl"), 10, nullptr);
    EXPECT_EQ(progress.dialog().minimumDuration(), 500);
    EXPECT_EQ(progress.dialog().labelText(), QStringLiteral("Test der Fächerauswahl"));
    // step returns true while the run may go on and false once the dialog has been cancelled.
    EXPECT_TRUE(progress.step(1));
    progress.dialog().cancel();
    EXPECT_FALSE(progress.step(2));
}
