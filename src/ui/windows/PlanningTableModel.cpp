/*
 * Presents PlanningRow values as a read-only table model with kPlanningColumns columns. Display
 * and tooltip text come from the row's cells, a sort value sits under Qt::UserRole, and background
 * and text colour follow the row's mark. Headers come from PlanningHeaders() and are broken into
 * short lines. PlanningMarkColour also colours the window's legend, so legend and rows match.
 */
#include "ui/windows/PlanningTableModel.h"

#include <utility>

#include "storage/QtText.h"

namespace velmora {

namespace {

bool isNumberColumn(PlanningColumn column)
{
    // These columns are right-aligned. Of them, only the number and the points needed sort as
    // numbers; the two grade columns sort by their text.
    return column == PlanningColumn::Number || column == PlanningColumn::Needed ||
           column == PlanningColumn::GradeAtNeeded || column == PlanningColumn::GradeAtFifteen;
}

// What a column sorts by: the points needed and the number as numbers, the rest as shown.
QVariant sortValue(const PlanningRow& row, PlanningColumn column)
{
    switch (column) {
    case PlanningColumn::Number:
        return row.number;
    case PlanningColumn::Needed:
        return row.sortKey;
    default:
        return toQString(row.cell(column));
    }
}

}  // namespace

QColor PlanningMarkColour(PlanningMark mark)
{
    switch (mark) {
    case PlanningMark::NotReachable:
    // Not reachable and not admitted share the same red background.
    case PlanningMark::NotAdmitted:
        return QColor(255, 190, 190);  // red
    case PlanningMark::NeedsMore:
        return QColor(255, 215, 160);  // orange
    case PlanningMark::Safe:
        return QColor(190, 235, 190);  // green
    case PlanningMark::None:
        break;
    }
    // Rows marked None get an invalid colour, which data() turns into neither a background nor a
    // forced text colour, leaving the view's defaults.
    return {};
}

PlanningTableModel::PlanningTableModel(std::vector<PlanningRow> rows, QObject* parent)
    : QAbstractTableModel(parent), rows_(std::move(rows))
{
}

int PlanningTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int PlanningTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kPlanningColumns;
}

QVariant PlanningTableModel::data(const QModelIndex& index, int role) const
{
    // isValid() already rules out negative rows and columns, so only the upper bounds need
    // checking.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= kPlanningColumns)
        return {};
    const PlanningRow& row = rows_[static_cast<std::size_t>(index.row())];
    const auto column = static_cast<PlanningColumn>(index.column());
    switch (role) {
    case Qt::DisplayRole:
    // The tooltip repeats the cell text, so a narrow or wrapped cell can still be read whole.
    case Qt::ToolTipRole:
        return toQString(row.cell(column));
    case Qt::UserRole:
        return sortValue(row, column);
    case Qt::BackgroundRole: {
        const QColor colour = PlanningMarkColour(row.mark);
        return colour.isValid() ? QVariant(colour) : QVariant();
    }
    case Qt::ForegroundRole:
        // Dark text on the light backgrounds whatever the style's palette.
        return PlanningMarkColour(row.mark).isValid() ? QVariant(QColor(Qt::black)) : QVariant();
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignVCenter |
                                   (isNumberColumn(column) ? Qt::AlignRight : Qt::AlignLeft));
    default:
        return {};
    }
}

QVariant PlanningTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 ||
        section >= kPlanningColumns)
        return QAbstractTableModel::headerData(section, orientation, role);
    // One word a line, the long words hyphenated: the columns stay narrow enough for a
    // 1024-pixel screen and every header is read whole.
    QString header = toQString(PlanningHeaders()[static_cast<std::size_t>(section)]);
    // Whole-word replacements run first and add no spaces, so the final step breaks only at the
    // header's own spaces; a header such as "offene Prüfungen" becomes "offene\nPrü-\nfungen".
    // Matches are substrings, so a longer word containing one of these words is split in the same
    // way.
    static const std::pair<QString, QString> hyphenated[] = {
        {QStringLiteral("Vorname"), QStringLiteral("Vor-\nname")},
        {QStringLiteral("Prüfungen"), QStringLiteral("Prü-\nfungen")},
        {QStringLiteral("einzeln"), QStringLiteral("ein-\nzeln")},
        {QStringLiteral("Einschätzung"), QStringLiteral("Ein-\nschät-\nzung")},
        {QStringLiteral("Notenstufen"), QStringLiteral("Noten-\nstufen")},
        {QStringLiteral("außerdem"), QStringLiteral("außer-\ndem")},
    };
    for (const auto& [word, lines] : hyphenated)
        header.replace(word, lines);
    return header.replace(QLatin1Char(' '), QLatin1Char('\n'));
}

}  // namespace velmora
