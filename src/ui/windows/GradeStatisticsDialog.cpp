/*
 * Builds the grade-statistics window from a GradeStatisticsContent. It stacks, from top to bottom,
 * a scope label, a row of head counts, the grade grid as a table, the passing students' key
 * figures and the grid's buttons. Everything is laid out once in the constructor, and the window
 * only shows the content it was given.
 */
#include "ui/windows/GradeStatisticsDialog.h"

#include <QGridLayout>
#include <QTableView>
#include <QVBoxLayout>

#include "storage/QtText.h"
#include "ui/windows/StatisticsParts.h"
#include "ui/windows/StatisticsTable.h"
#include "ui/windows/WindowPlacement.h"

namespace velmora {

GradeStatisticsDialog::GradeStatisticsDialog(const GradeStatisticsContent& window, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(StatisticsText(kGradeStatisticsName));
    setWindowTitle(toQString(window.caption));
    setSizeGripEnabled(true);

    auto* counts = new QHBoxLayout;
    AddCountField(counts, kGraduatesLabel, window.students, QStringLiteral("Abiturienten"), this);
    AddCountField(counts, kGraduatesMaleLabel, window.male, QStringLiteral("Maennlich"), this);
    AddCountField(counts, kGraduatesFemaleLabel, window.female, QStringLiteral("Weiblich"), this);
    counts->addStretch();

    // The key figures of the passing students below the grid.
    auto* figures = new QHBoxLayout;
    auto* keyFigures = new QVBoxLayout;
    keyFigures->addWidget(new QLabel(StatisticsText(kKeyFiguresLabel), this));
    keyFigures->addWidget(new QLabel(StatisticsText(kPassingOnlyLabel), this));
    figures->addLayout(keyFigures);
    figures->addSpacing(12);
    AddCountField(figures, kPassingLabel, window.passing, QStringLiteral("AnzahlBesteher"), this);
    AddCountField(figures, kAverageGradeLabel, window.averageGrade, QStringLiteral("Durchschnittsnote"),
                  this);
    figures->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MakeScopeLabel(window.groupLabel, this));
    layout->addLayout(counts);
    // The table takes stretch factor 1, so any extra height goes to the grid rather than to the
    // rows of counts and figures.
    QTableView* table = MakeStatisticsTable(window.grid, this);
    layout->addWidget(table, 1);
    layout->addLayout(figures);
    layout->addLayout(MakeStatisticsButtons(window.grid, this));

    setMinimumSize(window.minimumWidth, window.minimumHeight);
    // Sizing comes last, once the layout is complete, and asks for a size that shows the table's
    // content for every row of its model.
    PlaceWindow(*this, SizeShowing(*this, *table, TableContentSize(*table, table->model()->rowCount())));
}

}  // namespace velmora
