#pragma once

// "Planung der mündlichen Prüfungen": one row per student of the group with the open oral
// examinations, the points they need, the grades at those points and at 15, coloured by the
// assessment; sortable by every column (the points needed as numbers); "Kopieren" puts the
// table on the clipboard, a double-click on a row asks for that student's what-if dialog.

#include <QDialog>
#include <functional>

#include "commands/OralExamPlanningCommands.h"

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

private:
    QString copyText_;
    std::function<void(const PlanningRow&)> openWhatIf_;
    PlanningTableModel* model_ = nullptr;
    QSortFilterProxyModel* sorted_ = nullptr;
    QTableView* grid_ = nullptr;
};

}  // namespace velmora
