#pragma once

// The rows of the planning of the oral examinations as a table model: the texts of
// PlanningRow, a background colour per assessment, and for sorting the points needed as a
// number (Qt::UserRole). Read-only.

#include <QAbstractTableModel>
#include <QColor>
#include <vector>

#include "evaluation/OralExamPlanningTable.h"

namespace velmora {

// The background of a row with this mark; invalid for rows without a mark.
QColor PlanningMarkColour(PlanningMark mark);

class PlanningTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit PlanningTableModel(std::vector<PlanningRow> rows, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    const PlanningRow& row(int row) const { return rows_.at(static_cast<std::size_t>(row)); }

private:
    std::vector<PlanningRow> rows_;
};

}  // namespace velmora
