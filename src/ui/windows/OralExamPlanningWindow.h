#pragma once

// "Planung der mündlichen Prüfungen": one row per student of the group with the open oral
// examinations, the points they need, the grades at those points and at 15, coloured by the
// assessment; sortable by every column (the points needed as numbers, names in German order);
// "Kopieren" puts the table on the clipboard as shown, in the order shown; a double-click on a row asks for
// that student's what-if dialog.

#include <QDialog>
#include <functional>
#include <vector>

#include "commands/runs/OralExamPlanningCommands.h"

class QSortFilterProxyModel;
class QTableView;

namespace velmora {

class PlanningTableModel;

class OralExamPlanningWindow : public QDialog {
    Q_OBJECT

public:
    OralExamPlanningWindow(const OralExamPlanning& planning,
                           std::function<void(const PlanningRow&)> openWhatIf, QWidget* parent = nullptr);

    QTableView* grid() const { return grid_; }
    // The row shown at `viewRow` after sorting.
    const PlanningRow& shownRow(int viewRow) const;
    // What a double-click on the row shown at `viewRow` does.
    void openRow(int viewRow);

protected:
    // Fits the columns whenever the grid's width changes.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct ColumnWidths {
        std::vector<int> columns;
        int total = 0;
    };
    // The columns' widths in a grid `available` pixels wide.
    ColumnWidths columnWidths(int available) const;
    struct TextWidths {
        int longestWord = 0;
        int widestText = 0;
    };
    // The widest word and the widest line of `column`'s texts, in the grid's font.
    TextWidths textWidths(int column) const;
    // The room `column`'s header needs: its widest line and margins, and room for the sort
    // indicator only on the sorted column (the header's own hint keeps it on every column).
    int headerWidth(int column) const;
    void fitColumns();
    void copy() const;

    std::function<void(const PlanningRow&)> openWhatIf_;
    PlanningTableModel* model_ = nullptr;
    QSortFilterProxyModel* sorted_ = nullptr;
    QTableView* grid_ = nullptr;
};

}  // namespace velmora
