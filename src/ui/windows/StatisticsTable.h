#pragma once

// The grid of a statistics window: a read-only table view on the grid's cells (row 0 gives
// the headings), with the grid's column widths and row heights, and the "Kopieren" button that
// puts the grid's text on the clipboard.

#include <QAbstractTableModel>
#include <QPushButton>
#include <QTableView>

#include "evaluation/StatisticsGrid.h"

namespace velmora {

class StatisticsGridModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit StatisticsGridModel(const StatisticsGrid& grid, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    // Trimmed cell texts; row 0 holds the headings.
    std::vector<QStringList> cells_;
    // Rows without any value are drawn a few pixels high: too low for their text, which they
    // show as a tool tip instead (it is still copied).
    std::vector<bool> collapsed_;
};

// The view of `grid`: row k of the grid is row k - 1 of the view. A row with a value is at
// least 18 pixels high (more when the font needs it), a row without any 6, a row of height 0
// is hidden. Columns are as wide as the grid says, or as their heading needs.
QTableView* MakeStatisticsTable(const StatisticsGrid& grid, QWidget* parent);

// "Kopieren": puts GridCopyText(grid) on the clipboard.
QPushButton* MakeCopyButton(const StatisticsGrid& grid, QWidget* parent);

}  // namespace velmora
