/*
 * Shows one cohort statistic: a scope label, a row of counts, the statistics table and its
 * buttons. The content's minimum size is set first. The window is then sized and placed to show
 * the table's content for all of its rows.
 */
#include "ui/windows/CohortStatisticsDialog.h"

#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>

#include "storage/QtText.h"
#include "ui/windows/StatisticsParts.h"
#include "ui/windows/StatisticsTable.h"
#include "ui/windows/WindowPlacement.h"

namespace velmora {

CohortStatisticsDialog::CohortStatisticsDialog(std::string_view name, const CohortStatisticsContent& window,
                                               QWidget* parent)
    : QDialog(parent)
{
    // The object name comes from the name passed in, so the course and subject windows stay apart.
    setObjectName(StatisticsText(name));
    setWindowTitle(toQString(window.caption));
    setSizeGripEnabled(true);

    auto* counts = new QHBoxLayout;
    AddCountField(counts, kStudentsLabel, window.students, QStringLiteral("UntersuchteSchueler"), this);
    AddCountField(counts, kMaleLabel, window.male, QStringLiteral("Maennlich"), this);
    AddCountField(counts, kFemaleLabel, window.female, QStringLiteral("Weiblich"), this);
    AddCountField(counts, kMatchingLabel, window.matching, QStringLiteral("PassendeSchueler"), this);
    counts->addStretch();

    QTableView* table = MakeStatisticsTable(window.grid, this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MakeScopeLabel(window.groupLabel, this));
    layout->addLayout(counts);
    layout->addWidget(table, 1);
    layout->addLayout(MakeStatisticsButtons(window.grid, this));

    setMinimumSize(window.minimumWidth, window.minimumHeight);
    // The wanted size is worked out from the table's content size over every model row, and
    // PlaceWindow receives that size.
    PlaceWindow(*this, SizeShowing(*this, *table, TableContentSize(*table, table->model()->rowCount())));
}

}  // namespace velmora
