// "Abitur-Ergebnis-Statistik" opened through "Bere&chnen", with its grid and "Kopieren".

#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "support/RecordBuilder.h"
#include "ui/windows/WindowTestSupport.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

class GradeStatisticsDialogTest : public WindowTest {
protected:
    // Two typical students (584 points, grade 2.1), a man and a woman.
    void SetUp() override
    {
        WindowTest::SetUp();
        // Both students are copies of typicalStudent that differ only in name and Geschlecht, so
        // they share one grade, 2,1, and the grid has a single filled row.
        const StudentRecord typical = RecordBuilder::typicalStudent();
        StudentRecord male = RecordBuilder(typical).name("Ben", "Adam");
        // The two Geschlecht values are what the dialog's Maennlich and Weiblich fields count; the
        // test expects one in each.
        male.Geschlecht = 3;
        StudentRecord female = RecordBuilder(typical).name("Bea", "Berg");
        female.Geschlecht = 1;
        useRecords({male, female});
        // Cleared so the clipboard check after Kopieren cannot pass on text left behind by an
        // earlier test.
        QGuiApplication::clipboard()->clear();
    }

    // Reads the text of the QLineEdit named `name`; a missing control is reported by control's
    // EXPECT_NE.
    static QString field(QDialog& dialog, const char* name)
    {
        return control<QLineEdit>(dialog, QString::fromLatin1(name))->text();
    }
};

// The copied grid: the headings, the grades 1,0 .. 4,0 (only 2,1 with students), "n.best.".
QString expectedCopy()
{
    // The copied grid has tab-separated cells, and its first row holds the column headings.
    QStringList rows = {
        QStringLiteral("Abinote\tAnzahl Abiturienten\tAnteil [%]\tAnzahl männl.\tAnzahl weibl.")};
    // There are 31 grade rows, one per tenth: tenths 10 gives 1,0 and tenths 40 gives 4,0.
    for (int tenths = 10; tenths <= 40; ++tenths) {
        // Uses a German decimal comma: tenths 21 gives 2.1, formatted with one digit as "2.1",
        // then turned into "2,1".
        const QString grade =
            QString::number(tenths / 10.0, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(','));
        // Only 2,1 holds students: 2 of 2 (100,00 %), 1 male and 1 female; every other grade has
        // four empty cells after its label.
        rows.append(grade +
                    (tenths == 21 ? QStringLiteral("\t2\t100,00\t1\t1") : QStringLiteral("\t\t\t\t")));
    }
    rows.append(QStringLiteral("n.best.\t0\t0,00\t0\t0"));
    // Rows are joined by carriage returns with none at the end, giving 33 lines: headings, 31
    // grades and n.best.
    return rows.join(QLatin1Char('\r'));
}

}  // namespace

TEST_F(GradeStatisticsDialogTest, ShowsTheGradesOfAllActiveStudentsAndCopiesThem)
{
    const int opened = openThroughMenu(
        {QStringLiteral("Bere&chnen        "),
         QStringLiteral("Abitur-Ergebnis-Statistik (für alle aktiven Schüler)")},
        [](QDialog& dialog) {
            EXPECT_EQ(dialog.objectName(), QStringLiteral("Abitur-Ergebnis-Statistik"));
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Gesamt-Abitur-Ergebnis-Statistik"));
            EXPECT_EQ(control<QLabel>(dialog, QStringLiteral("Gruppe"))->text(),
                      QStringLiteral("für alle aktiven Schüler der Datenbank"));
            EXPECT_EQ(field(dialog, "Abiturienten"), QStringLiteral("2"));
            EXPECT_EQ(field(dialog, "Maennlich"), QStringLiteral("1"));
            EXPECT_EQ(field(dialog, "Weiblich"), QStringLiteral("1"));
            EXPECT_EQ(field(dialog, "AnzahlBesteher"), QStringLiteral("2"));
            EXPECT_EQ(field(dialog, "Durchschnittsnote"), QStringLiteral("2,10"));
            EXPECT_GE(dialog.minimumWidth(), 420);
            EXPECT_EQ(dialog.minimumHeight(), 420);

            auto* table = control<QTableView>(dialog, QStringLiteral("Tabelle"));
            QAbstractItemModel* model = table->model();
            // 32 rows are the 31 grade rows plus n.best.; the headings are header data, not a row.
            EXPECT_EQ(model->rowCount(), 32);
            EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Anzahl Abiturienten"));
            // Row 11 is tenths 10 + 11 = 21, the grade both students have.
            EXPECT_EQ(model->index(11, 0).data().toString(), QStringLiteral("2,1"));
            EXPECT_EQ(model->index(11, 2).data().toString(), QStringLiteral("100,00"));
            EXPECT_EQ(model->index(31, 0).data().toString(), QStringLiteral("n.best."));
            EXPECT_GE(table->columnWidth(1), 100);
            // A grade nobody has is squeezed to 6 pixels, while a filled grade stays readable at
            // 18 pixels or more.
            EXPECT_EQ(table->rowHeight(0), 6) << "a grade nobody has";
            EXPECT_GE(table->rowHeight(11), 18);
            // A wider window widens the grid: its columns fill the room.
            dialog.resize(dialog.width() + 300, dialog.height());
            // Lets the resize and the layout run before the column widths are summed.
            QApplication::processEvents();
            int columns = 0;
            for (int column = 0; column < model->columnCount(); ++column)
                columns += table->columnWidth(column);
            EXPECT_EQ(columns, table->viewport()->width());

            auto* copy = control<QPushButton>(dialog, QStringLiteral("Kopieren"));
            EXPECT_EQ(copy->toolTip(),
                      QStringLiteral("Inhalt der Tabelle in die Windows-Zwischenablage kopieren"));
            copy->click();
            // The whole grid is copied, empty grades and n.best. included.
            EXPECT_EQ(QGuiApplication::clipboard()->text(), expectedCopy());
            // After copying, the focus is back on Beenden.
            EXPECT_TRUE(control<QPushButton>(dialog, QStringLiteral("Beenden"))->hasFocus());
        });
    // Exactly one window opened: the statistics dialog and nothing else.
    EXPECT_EQ(opened, 1);
}
