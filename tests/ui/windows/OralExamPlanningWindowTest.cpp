/*
 * Drives the oral-exam planning window through its menu path with three students who each have one
 * open oral examination, and who end up needing 06 points, safe, or not reachable. Each test reads
 * the grid model through the PlanningColumn indices and sorts through the view. The tests check
 * that colours, the copy and the what-if dialog all follow the shown order. Another test replaces
 * the records to check German name order and that every column fits a 1000-pixel-wide dialog. The
 * last test only checks that the print menus hold the planning entry.
 */
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>

#include "WindowTestSupport.h"
#include "support/RecordBuilder.h"
#include "ui/windows/OralExamPlanningWindow.h"
#include "ui/windows/PlanningTableModel.h"
#include "ui/windows/UpDownField.h"

// "Planung der mündlichen Prüfungen" opened from "Bere&chnen" -> "f&ür GRUPPE ...".

using namespace velmora;
using namespace velmora::testing;

namespace {

class OralExamPlanningWindowTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // Mehr gets semesters in row 3 and 00 written in rows 2 and 5, and Nie gets 00 in rows 1
        // and 4. With these, Mehr needs 06 in the open exam, Nie cannot reach the goal, and
        // Sicher, left typical, needs 00.
        useRecords({
            open("Mehmet", "Mehr")
                .row(3)
                .semesters({10, 10, 11, 2})
                .row(2)
                .written("00")
                .row(5)
                .written("00"),
            open("Sara", "Sicher"),
            open("Nina", "Nie").row(1).written("00").row(4).written("00"),
        });
    }

    // Every student starts as typicalStudent with row 3's oral set to "--", so each record has one
    // open oral examination to plan.
    static RecordBuilder open(std::string_view first, std::string_view surname)
    {
        return RecordBuilder(RecordBuilder::typicalStudent()).name(first, surname).row(3).oral("--");
    }

    // The menu captions from the menu bar down, shared by the tests that open the window.
    const QStringList kPath = {QStringLiteral("Bere&chnen        "), QStringLiteral("f&ür GRUPPE ..."),
                               QStringLiteral("&Planung der mündlichen Prüfungen")};
};

// Reads a cell as the model gives it, so after a sort the row index is the sorted position.
QString cell(QAbstractItemModel* model, int row, PlanningColumn column)
{
    return model->index(row, static_cast<int>(column)).data().toString();
}

// A row's colour is read from the background role of column 0.
QColor background(QAbstractItemModel* model, int row)
{
    return model->index(row, 0).data(Qt::BackgroundRole).value<QColor>();
}

}  // namespace

TEST_F(OralExamPlanningWindowTest, RowsColoursSortingAndCopy)
{
    const int opened = openThroughMenu(kPath, [](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Planung der mündlichen Prüfungen"));
        auto* grid = control<QTableView>(dialog, QStringLiteral("Gitter"));
        QAbstractItemModel* model = grid->model();
        // ASSERT stops the check here if rows are missing, since everything below indexes rows 0
        // to 2.
        ASSERT_EQ(model->rowCount(), 3);
        EXPECT_EQ(model->columnCount(), kPlanningColumns);
        EXPECT_EQ(cell(model, 0, PlanningColumn::Name), QStringLiteral("Mehr"));
        EXPECT_EQ(cell(model, 0, PlanningColumn::Needed), QStringLiteral("06"));
        EXPECT_EQ(cell(model, 0, PlanningColumn::GradeAtNeeded), QStringLiteral("2,6"));
        EXPECT_EQ(cell(model, 0, PlanningColumn::GradeAtFifteen), QStringLiteral("2,4"));
        // Before sorting, the rows follow the record order: Mehr, Sicher, Nie.
        EXPECT_EQ(background(model, 0), PlanningMarkColour(PlanningMark::NeedsMore));
        EXPECT_EQ(background(model, 1), PlanningMarkColour(PlanningMark::Safe));
        EXPECT_EQ(background(model, 2), PlanningMarkColour(PlanningMark::NotReachable));

        // By the points needed: 00, 06, then not reachable.
        grid->sortByColumn(static_cast<int>(PlanningColumn::Needed), Qt::AscendingOrder);
        EXPECT_EQ(cell(model, 0, PlanningColumn::Name), QStringLiteral("Sicher"));
        EXPECT_EQ(cell(model, 1, PlanningColumn::Name), QStringLiteral("Mehr"));
        EXPECT_EQ(cell(model, 2, PlanningColumn::Name), QStringLiteral("Nie"));
        // A student who cannot reach the goal shows "--" and sorts after every number.
        EXPECT_EQ(cell(model, 2, PlanningColumn::Needed), QStringLiteral("--"));

        control<QPushButton>(dialog, QStringLiteral("Kopieren"))->click();
        const QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\r'));
        // The copy has one heading line plus three student lines, joined by carriage returns.
        ASSERT_EQ(lines.size(), 4);
        EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Nr.\tName\tVorname\tKlasse\toffene mdl. Prüfungen")));
        // Nr. keeps the record's place, 2 for Sara, while the lines come in the sorted order.
        EXPECT_TRUE(lines[1].startsWith(QStringLiteral("2\tSicher\tSara\t"))) << "in the order shown";
        EXPECT_TRUE(lines[3].startsWith(QStringLiteral("3\tNie\tNina\t")));
    });
    EXPECT_EQ(opened, 1);
}

// Names sort as in a German dictionary, and nothing is cut or needs a sideways scroll bar on
// a 1024-pixel screen: the lists wrap in rows as high as they need.
TEST_F(OralExamPlanningWindowTest, NamesInGermanOrderAndEveryColumnInView)
{
    // These five records replace the three from SetUp. Plain code-point order would give Nowak,
    // Schwarz, Schäfer, Zander, Özdemir, which the German order below does not.
    useRecords({open("Kim", "Schwarz"), open("Ali", "Özdemir"), open("Eva", "Schäfer"), open("Tom", "Nowak"),
                open("Udo", "Zander")});
    const int opened = openThroughMenu(kPath, [](QDialog& dialog) {
        dialog.resize(1000, 600);  // a 1024-pixel screen
        // The resize only reaches the columns once the events have run.
        QApplication::processEvents();
        auto* grid = control<QTableView>(dialog, QStringLiteral("Gitter"));
        grid->sortByColumn(static_cast<int>(PlanningColumn::Name), Qt::AscendingOrder);
        QStringList names;
        for (int row = 0; row < grid->model()->rowCount(); ++row)
            names << cell(grid->model(), row, PlanningColumn::Name);
        EXPECT_EQ(names,
                  (QStringList{QStringLiteral("Nowak"), QStringLiteral("Özdemir"), QStringLiteral("Schäfer"),
                               QStringLiteral("Schwarz"), QStringLiteral("Zander")}));

        EXPECT_LE(dialog.width(), 1024);
        // The grid fits sideways: there is no horizontal scroll bar, and the summed widths stay
        // within the viewport.
        EXPECT_FALSE(grid->horizontalScrollBar()->isVisible());
        int columns = 0;
        for (int column = 0; column < kPlanningColumns; ++column)
            columns += grid->columnWidth(column);
        EXPECT_LE(columns, grid->viewport()->width());
        const QFontMetrics metrics(grid->horizontalHeader()->font());
        for (int column = 0; column < kPlanningColumns; ++column) {
            const QString header = grid->model()->headerData(column, Qt::Horizontal).toString();
            // Multi-line headings are measured line by line, so each line on its own must fit its
            // column.
            for (const QString& line : header.split(QLatin1Char('\n')))
                EXPECT_GE(grid->columnWidth(column), metrics.horizontalAdvance(line)) << header.toStdString();
        }
    });
    EXPECT_EQ(opened, 1);
}

TEST_F(OralExamPlanningWindowTest, DoubleClickOpensTheWhatIfDialogOfThatStudent)
{
    QStringList titles;
    const int opened = openThroughMenu(kPath, [&titles](QDialog& dialog) {
        titles << dialog.windowTitle();
        // The first window handed over is the planning window. The what-if dialog opened from it
        // comes through the same callback, nested inside this call.
        if (auto* planning = qobject_cast<OralExamPlanningWindow*>(&dialog)) {
            // Sorting descending by points needed puts Mehr in shown row 1, so openRow must go by
            // the shown row, not by the record order.
            planning->grid()->sortByColumn(static_cast<int>(PlanningColumn::Needed), Qt::DescendingOrder);
            EXPECT_EQ(planning->shownRow(1).needed, "06");
            planning->openRow(1);
            return;
        }
        // The what-if dialog starts with the 06 points that the planning row showed for the open
        // exam.
        EXPECT_EQ(control<UpDownField>(dialog, QStringLiteral("Angenommen3"))->text(), QStringLiteral("06"));
    });
    // Both windows count: the planning window and the what-if dialog it opened.
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(titles,
              (QStringList{QStringLiteral("Planung der mündlichen Prüfungen"),
                           QStringLiteral("Empfehlungen zu den mündlichen Prüfungen: (Mehmet Mehr)")}));
}

TEST_F(OralExamPlanningWindowTest, ThePrintMenusHoldThePrintout)
{
    // Each of the three print menus must hold the planning entry; menuAction also reports the
    // first caption it cannot find.
    for (const QStringList& path :
         {QStringList{QStringLiteral("D&rucken        "), QStringLiteral("Plan&ung mündliche Prüfungen")},
          QStringList{QStringLiteral("D&rucken        "), QStringLiteral("Druck&vorschau"),
                      QStringLiteral("Plan&ung mündliche Prüfungen")},
          QStringList{QStringLiteral("D&rucken        "), QStringLiteral("f&ür GRUPPE ..."),
                      QStringLiteral("Plan&ung mündliche Prüfungen")}})
        EXPECT_NE(menuAction(path), nullptr) << path.join(QLatin1Char('/')).toStdString();
}
