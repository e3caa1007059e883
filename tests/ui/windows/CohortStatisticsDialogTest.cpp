// "Kurs-Bewertungs-Statistik" and "Fach-Bewertungs-Statistik" opened through "Bere&chnen" for
// all active students and for the group.

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "support/RecordBuilder.h"
#include "ui/windows/WindowTestSupport.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

// Opens the statistics windows through the menu for a database of two students built from the same
// typical record.
class CohortStatisticsDialogTest : public WindowTest {
protected:
    // Two typical students; the group starts at the second.
    void SetUp() override
    {
        WindowTest::SetUp();
        const StudentRecord typical = RecordBuilder::typicalStudent();
        // The second student differs in name, row and the four semester points 12, 9, 9 and 10.
        StudentRecord second = RecordBuilder(typical).name("Bea", "Berg").row(5).semesters({12, 9, 9, 10});
        second.Geschlecht = 1;
        useRecords({RecordBuilder(typical).name("Ben", "Adam"), second});
        // Making the second record current makes the group run from it to the last record, so only
        // Bea is in it.
        session.database.setCurrentIndex(1);
        window->refreshViews();
    }

    // Reads the text of a named line edit in the dialog being inspected.
    static QString field(QDialog& dialog, const char* name)
    {
        return control<QLineEdit>(dialog, QString::fromLatin1(name))->text();
    }
};

}  // namespace

// The group statistic counts only Bea, so each of the three counts is 1.
TEST_F(CohortStatisticsDialogTest, CourseStatisticOfTheGroup)
{
    const int opened = openThroughMenu(
        {QStringLiteral("Bere&chnen        "), QStringLiteral("f&ür GRUPPE ..."),
         QStringLiteral("Kurs-Bewertungs-Statistik")},
        [](QDialog& dialog) {
            EXPECT_EQ(dialog.objectName(), QStringLiteral("Kurs-Bewertungs-Statistik"));
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Kurs-Bewertungs-Statistik"));
            EXPECT_EQ(
                control<QLabel>(dialog, QStringLiteral("Gruppe"))->text(),
                QStringLiteral("für Schüler der Gruppe (ab aktuellen bis letzten oder leeren Datensatz)"));
            EXPECT_EQ(field(dialog, "UntersuchteSchueler"), QStringLiteral("1"));
            EXPECT_EQ(field(dialog, "Weiblich"), QStringLiteral("1"));
            EXPECT_EQ(field(dialog, "PassendeSchueler"), QStringLiteral("1"));
            // At least the window's minimum, and never so small that a label is cut.
            EXPECT_GE(dialog.minimumWidth(), 420);
            // The width is checked as a lower bound, the height exactly.
            EXPECT_EQ(dialog.minimumHeight(), 420);

            auto* table = control<QTableView>(dialog, QStringLiteral("Tabelle"));
            QAbstractItemModel* model = table->model();
            // 60 rows in the table; the row after Biologie is hidden.
            EXPECT_EQ(model->rowCount(), 60);
            EXPECT_EQ(model->headerData(5, Qt::Horizontal).toString(), QStringLiteral("Sem.-Schnitt"));
            // Catalogue entry 1, Biologie, in the first row; its second row is hidden.
            EXPECT_EQ(model->index(0, 0).data().toString(), QStringLiteral("Biologie"));
            // Bea's first semester in Biologie is 12, shown with two decimals and a comma.
            EXPECT_EQ(model->index(0, 1).data().toString(), QStringLiteral("12,00"));
            EXPECT_TRUE(table->isRowHidden(1));
            EXPECT_GE(table->columnWidth(0), 200);

            control<QPushButton>(dialog, QStringLiteral("Kopieren"))->click();
            // The copied text separates rows with "\r" and cells with tabs: one header row plus
            // all 60 table rows gives 61.
            const QStringList rows = QGuiApplication::clipboard()->text().split(QLatin1Char('\r'));
            EXPECT_EQ(rows.size(), 61);
            EXPECT_EQ(rows[0], QStringLiteral("Fach\tSem. 1\tSem. 2\tSem. 3\tSem. "
                                              "4\tSem.-Schnitt\tschr.Prf.\tmdl.Prf.\tGesamt-Schnitt"));
            // The semester average is (12 + 9 + 9 + 10) / 4 = 10,00; the empty oral exam cell
            // stays empty between its tabs.
            EXPECT_EQ(rows[1], QStringLiteral("Biologie\t12,00\t9,00\t9,00\t10,00\t10,00\t8,00\t\t9,60"));
            // The hidden second row is copied too, as nine empty cells.
            EXPECT_EQ(rows[2], QStringLiteral("\t\t\t\t\t\t\t\t"));
        });
    EXPECT_EQ(opened, 1);
}

TEST_F(CohortStatisticsDialogTest, SubjectStatisticOfASemesterForAllActiveStudents)
{
    // The statistic for all active students counts both records, so two students are examined.
    const int opened = openThroughMenu(
        {QStringLiteral("Bere&chnen        "),
         QStringLiteral("Fächer-Bewertungs-Statistik (für alle aktiven Schüler)"),
         QStringLiteral("1. Semester")},
        [](QDialog& dialog) {
            EXPECT_EQ(dialog.objectName(), QStringLiteral("Fach-Bewertungs-Statistik"));
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Fächer-Bewertungs-Statistik (1. Semester)"));
            EXPECT_EQ(field(dialog, "UntersuchteSchueler"), QStringLiteral("2"));
            EXPECT_GE(dialog.minimumWidth(), 685);
            EXPECT_EQ(dialog.minimumHeight(), 420);
            auto* table = control<QTableView>(dialog, QStringLiteral("Tabelle"));
            QAbstractItemModel* model = table->model();
            // 18 columns; the last header is "--".
            EXPECT_EQ(model->columnCount(), 18);
            EXPECT_EQ(model->headerData(17, Qt::Horizontal).toString(), QStringLiteral("--"));
            // Biologie: 12 points once, 8 points once; only one row, the level is not told apart.
            EXPECT_EQ(model->index(0, 0).data().toString(), QStringLiteral("Biologie"));
            EXPECT_EQ(model->index(0, 4).data().toString(), QStringLiteral("1"));
            EXPECT_EQ(model->index(0, 8).data().toString(), QStringLiteral("1"));
            // A count of zero shows as an empty cell, not as "0".
            EXPECT_EQ(model->index(0, 3).data().toString(), QString());
            EXPECT_TRUE(table->isRowHidden(1));
        });
    EXPECT_EQ(opened, 1);
}
