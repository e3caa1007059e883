#pragma once

// The rows of the student list: one per record the list shows, in database order, each line
// made when the view asks for it. follow() brings the rows up to date with what the database
// says changed since the last call: rows changed in place are repainted, rows shown or hidden
// at the end (deleted records) come and go, and only when records came, went or moved is the
// list laid out again. Stepping from one student to the next therefore costs the same in a
// cohort of 65 000 as in one of 40.

#include <QAbstractListModel>

#include "storage/StudentDatabase.h"

namespace velmora {

class StudentListModel : public QAbstractListModel {
    Q_OBJECT

public:
    explicit StudentListModel(StudentDatabase& database, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    void follow();

private:
    StudentDatabase& database_;
    int rows_ = 0;
};

}  // namespace velmora
