/*
 * Turns a StatisticsGrid into a read-only QTableView and a copy button. StatisticsGridModel copies
 * the grid's cells once, trimmed, and takes grid row 0 as the horizontal headings, so view row r
 * shows grid row r + 1. MakeStatisticsTable applies the grid's column widths and row heights with
 * the same offset. A row whose height is kEmptyRowHeight is marked collapsed, and its text moves
 * from the display role to the tool tip.
 */
#include "ui/windows/StatisticsTable.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <algorithm>

#include "evaluation/StatisticsContent.h"
#include "storage/QtText.h"

namespace velmora {

StatisticsGridModel::StatisticsGridModel(const StatisticsGrid& grid, QObject* parent)
    : QAbstractTableModel(parent)
{
    cells_.reserve(grid.cells.size());
    // collapsed_ is indexed like cells_, by grid row with the heading row included, so data() can
    // use the same shifted row for both.
    for (int height : grid.rowHeights)
        collapsed_.push_back(height == kEmptyRowHeight);
    for (const std::vector<std::string>& row : grid.cells) {
        QStringList texts;
        for (const std::string& cell : row)
            texts.append(toQString(cell).trimmed());
        cells_.push_back(std::move(texts));
    }
}

int StatisticsGridModel::rowCount(const QModelIndex& parent) const
{
    // The heading row is not a data row: a grid of 4 rows gives the view 3, and an empty grid
    // gives 0.
    return parent.isValid() || cells_.empty() ? 0 : static_cast<int>(cells_.size()) - 1;
}

int StatisticsGridModel::columnCount(const QModelIndex& parent) const
{
    // The column count comes from the heading row. data() reads every row with at(), so a row
    // shorter than the headings throws.
    return parent.isValid() || cells_.empty() ? 0 : static_cast<int>(cells_.front().size());
}

QVariant StatisticsGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    // The + 1 skips the heading row.
    const std::size_t row = static_cast<std::size_t>(index.row()) + 1;
    switch (role) {
    case Qt::DisplayRole:
        // A collapsed row is too low for its text, so it shows nothing and gives its text as the
        // tool tip instead.
        return collapsed_.at(row) ? QString() : cells_[row].at(index.column());
    case Qt::ToolTipRole:
        return collapsed_.at(row) ? cells_[row].at(index.column()) : QString();
    case Qt::TextAlignmentRole:
        // The first column names the line; the others hold numbers.
        return index.column() == 0 ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                   : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant StatisticsGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The vertical header, other roles and an empty grid fall back to the base class.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || cells_.empty())
        return QAbstractTableModel::headerData(section, orientation, role);
    return cells_.front().at(section);
}

QTableView* MakeStatisticsTable(const StatisticsGrid& grid, QWidget* parent)
{
    auto* view = new QTableView(parent);
    view->setObjectName(QStringLiteral("Tabelle"));
    view->setAccessibleName(QStringLiteral("Statistik"));
    view->setModel(new StatisticsGridModel(grid, view));
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setWordWrap(false);
    view->verticalHeader()->hide();
    // A minimum section size of 0 lets a row be set lower than the style's default minimum, as
    // collapsed rows are. Fixed mode stops the user from resizing rows.
    view->verticalHeader()->setMinimumSectionSize(0);
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->horizontalHeader()->setHighlightSections(false);
    // The last column takes the room a wider window gives.
    view->horizontalHeader()->setStretchLastSection(true);

    QHeaderView* header = view->horizontalHeader();
    // Each column gets the larger of the grid's width and the heading's size hint, with the hint
    // capped at 320: a grid width of 40 with a hint of 500 gives 320, and a grid width of 400 with
    // a hint of 100 gives 400.
    for (int column = 0; column < grid.columnCount(); ++column)
        view->setColumnWidth(column, std::max(grid.columnWidths[static_cast<std::size_t>(column)],
                                              std::min(header->sectionSizeHint(column), 320)));
    // The shown row height grows with the font: a font 20 pixels high gives 24 whenever that is
    // more than kShownRowHeight.
    const int shownHeight = std::max(kShownRowHeight, view->fontMetrics().height() + 4);
    // The loop starts at 1 because grid row 0 is the heading. Any height other than the hidden and
    // the shown one, such as the collapsed height, is set as it stands.
    for (int row = 1; row < grid.rowCount(); ++row) {
        const int height = grid.rowHeights[static_cast<std::size_t>(row)];
        if (height == kHiddenRowHeight)
            view->setRowHidden(row - 1, true);
        else
            view->setRowHeight(row - 1, height == kShownRowHeight ? shownHeight : height);
    }
    return view;
}

QPushButton* MakeCopyButton(const StatisticsGrid& grid, QWidget* parent)
{
    auto* button = new QPushButton(QString::fromUtf8(kCopyButton), parent);
    button->setObjectName(QStringLiteral("Kopieren"));
    const QString hint = QString::fromUtf8(kCopyHint);
    button->setToolTip(hint);
    button->setStatusTip(hint);
    // Without auto-default, taking the focus does not make this button answer Enter.
    button->setAutoDefault(false);
    // The text is built once, here, and copied into the slot, so later changes to the grid never
    // reach the clipboard.
    const QString text = toQString(GridCopyText(grid));
    QObject::connect(button, &QPushButton::clicked, button,
                     [text] { QGuiApplication::clipboard()->setText(text); });
    return button;
}

}  // namespace velmora
