/*
 * Turns the text cells of a GroupRunContent into a read-only table model. The first cell row
 * becomes the horizontal headers and each later row a table row, all converted to QString once in
 * the constructor. Views then read display text and alignment through data() and captions through
 * headerData().
 */
#include "ui/windows/GroupTableModel.h"

#include "storage/QtText.h"

namespace velmora {

namespace {

QStringList texts(const std::vector<std::string>& cells)
{
    QStringList list;
    for (const std::string& cell : cells)
        list << toQString(cell);
    return list;
}

// The number columns and the counts read best right-aligned: every cell that is a number.
bool isNumber(const QString& text)
{
    bool ok = false;
    QString(text.trimmed()).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok;
}

}  // namespace

GroupTableModel::GroupTableModel(const GroupRunContent& display, QObject* parent)
    : QAbstractTableModel(parent)
{
    // Without cells the model keeps no headers and no rows, so it reports zero rows and zero
    // columns.
    if (display.cells.empty())
        return;
    headers_ = texts(display.cells.front());
    for (std::size_t row = 1; row < display.cells.size(); ++row)
        rows_ << texts(display.cells[row]);
}

int GroupTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int GroupTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(headers_.size());
}

QVariant GroupTableModel::data(const QModelIndex& index, int role) const
{
    // Cells are looked up within the header count, so each row is expected to hold at least as
    // many cells as the header row.
    if (!index.isValid() || index.row() >= rows_.size() || index.column() >= headers_.size())
        return {};
    const QString& text = rows_[index.row()][index.column()];
    switch (role) {
    case Qt::DisplayRole:
        return text;
    case Qt::TextAlignmentRole:
        // The first column stays left-aligned even when numeric. Elsewhere "12,5" counts as a
        // number once its comma becomes a point, while empty or text cells stay left.
        return QVariant::fromValue(Qt::AlignVCenter |
                                   (index.column() > 0 && isNumber(text) ? Qt::AlignRight : Qt::AlignLeft));
    default:
        return {};
    }
}

QVariant GroupTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 || section >= headers_.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    return headers_[section];
}

}  // namespace velmora
