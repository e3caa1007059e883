/*
 * Rows of the student list that track the database through follow(). rowCount() reports rows_, and
 * follow() moves it toward the database's visible count. data() makes each line's text from the
 * record only when the view asks. follow() takes the changes the database reports: a move resets
 * the whole list, otherwise rows come or go at the end and only the changed rows are repainted.
 */
#include "ui/StudentListModel.h"

#include "commands/database/StudentList.h"

namespace velmora {

StudentListModel::StudentListModel(StudentDatabase& database, QObject* parent)
    : QAbstractListModel(parent), database_(database)
{
    follow();
}

int StudentListModel::rowCount(const QModelIndex& parent) const
{
    // A flat list: only the invisible root has rows.
    return parent.isValid() ? 0 : rows_;
}

QVariant StudentListModel::data(const QModelIndex& index, int role) const
{
    // While a command runs (a question it asks lets the view paint), the rows may not have
    // followed the records yet.
    const auto row = static_cast<std::size_t>(index.row());
    // Anything other than display text, or a row past the records, gives an empty value.
    if (role != Qt::DisplayRole || !index.isValid() || row >= database_.recordCount())
        return {};
    return ListText(database_.record(row));
}

void StudentListModel::follow()
{
    const ViewChanges changes = database_.takeViewChanges();
    // The shown count is capped by the record count, so rows_ never points past a record: 12
    // visible and 10 records give 10 rows.
    const int shown = std::min<int>(database_.visibleCount(), database_.recordCount());
    if (changes.moved) {
        beginResetModel();
        rows_ = shown;
        endResetModel();
        return;
    }
    // Deleted records are shown or hidden behind the others.
    if (shown < rows_) {
        // For example, with 10 rows and 8 shown, rows 8 and 9 are removed.
        beginRemoveRows({}, shown, rows_ - 1);
        rows_ = shown;
        endRemoveRows();
    } else if (shown > rows_) {
        beginInsertRows({}, rows_, shown - 1);
        rows_ = shown;
        endInsertRows();
    }
    // With no rows, index(0) would be invalid, so there is nothing to repaint.
    if (rows_ == 0)
        return;
    if (changes.allChanged) {
        emit dataChanged(index(0), index(rows_ - 1), {Qt::DisplayRole});
        return;
    }
    for (const std::size_t position : changes.changed) {
        // Changed positions beyond the shown rows are skipped.
        if (position < static_cast<std::size_t>(rows_)) {
            const QModelIndex changed = index(static_cast<int>(position));
            emit dataChanged(changed, changed, {Qt::DisplayRole});
        }
    }
}

}  // namespace velmora
