#pragma once

// The grid of the group display as a table model: the first row of GroupRunContent's cells are
// the column headers, the others one row per student. Read-only.

#include <QAbstractTableModel>

#include "commands/runs/GroupRunContent.h"

namespace velmora {

class GroupTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit GroupTableModel(const GroupRunContent& display, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QStringList headers_;
    QList<QStringList> rows_;
};

}  // namespace velmora
