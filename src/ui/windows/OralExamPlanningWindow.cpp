/*
 * Builds the oral-examination planning window: a legend of the assessment colours, a
 * PlanningTableModel behind a CollatingSortProxy, and a grid whose column widths are recomputed
 * whenever its viewport is resized or the sort column changes. columnWidths() combines
 * textWidths() and headerWidth() into a least and a most width per column, shrinking toward the
 * least when the room is short, and fitColumns() applies the result. Rows are addressed in view
 * order, so copy(), shownRow() and openRow() map each view row through the proxy before reading
 * the model.
 */
#include "ui/windows/OralExamPlanningWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>
#include <numeric>
#include <vector>

#include "storage/QtText.h"
#include "ui/dialogs/DialogParts.h"
#include "ui/editor/FieldWidgets.h"
#include "ui/windows/CollatingSortProxy.h"
#include "ui/windows/PlanningTableModel.h"

namespace velmora {

namespace {

// A legend entry: the assessment's text on its colour.
QLabel* legend(std::string_view text, PlanningMark mark, QWidget* parent)
{
    // The label fills its own background, so the palette's Window colour shows as the assessment
    // colour, with black text whatever the style.
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setAutoFillBackground(true);
    label->setMargin(3);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, PlanningMarkColour(mark));
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    return label;
}

// The columns of lists (subjects, tests, points per examination, grade steps), which wrap.
bool isList(PlanningColumn column)
{
    // These four columns give way first when the grid is too narrow; all other columns shrink only
    // after them.
    return column == PlanningColumn::OpenSubjects || column == PlanningColumn::Singles ||
           column == PlanningColumn::GradeSteps || column == PlanningColumn::AlsoOpen;
}

}  // namespace

OralExamPlanningWindow::OralExamPlanningWindow(const OralExamPlanning& planning,
                                               std::function<void(const PlanningRow&)> openWhatIf,
                                               QWidget* parent)
    : QDialog(parent), openWhatIf_(std::move(openWhatIf))
{
    setObjectName(QStringLiteral("PlanungMuendlichePruefungen"));
    setWindowTitle(QString::fromUtf8(kPlanningWindowName));
    setSizeGripEnabled(true);
    setMinimumSize(600, 300);

    auto* top = new QHBoxLayout;
    top->addWidget(legend(kPlanningNotReachable, PlanningMark::NotReachable, this));
    top->addWidget(legend(kPlanningNeedsMore, PlanningMark::NeedsMore, this));
    top->addWidget(legend(kPlanningSafe, PlanningMark::Safe, this));
    top->addSpacing(12);
    auto* hint = new QLabel(QStringLiteral("Doppelklick auf eine Zeile: Empfehlungen zu den mündlichen "
                                           "Prüfungen mit den nötigen Punkten"),
                            this);
    hint->setWordWrap(true);
    top->addWidget(hint, 1);
    if (planning.cancelled) {
        auto* cancelled =
            new QLabel(QStringLiteral("abgebrochen: nur die bis dahin bearbeiteten Schüler"), this);
        cancelled->setObjectName(QStringLiteral("Abgebrochen"));
        QPalette red = cancelled->palette();
        red.setColor(QPalette::WindowText, QColor(255, 0, 0));
        cancelled->setPalette(red);
        top->addWidget(cancelled);
    }

    model_ = new PlanningTableModel(planning.rows, this);
    sorted_ = new CollatingSortProxy(this);
    sorted_->setSourceModel(model_);
    // The proxy sorts by Qt::UserRole, where the model puts numbers for the number and
    // points-needed columns and the shown text for the rest.
    sorted_->setSortRole(Qt::UserRole);
    grid_ = new QTableView(this);
    grid_->setObjectName(QStringLiteral("Gitter"));
    grid_->setModel(sorted_);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->verticalHeader()->hide();
    // The indicator is set before sorting is enabled, so the grid first shows the rows sorted by
    // number, ascending.
    grid_->horizontalHeader()->setSortIndicator(static_cast<int>(PlanningColumn::Number), Qt::AscendingOrder);
    grid_->setSortingEnabled(true);
    // Every column in view, nothing cut: the lists wrap in rows as high as they need.
    grid_->setWordWrap(true);
    grid_->setTextElideMode(Qt::ElideNone);
    grid_->horizontalHeader()->setTextElideMode(Qt::ElideNone);
    // The columns are fitted to their own least widths; the header's default least width (the
    // font's widest glyph) would widen the narrow ones past the grid.
    grid_->horizontalHeader()->setMinimumSectionSize(grid_->fontMetrics().averageCharWidth() * 2);
    // Row heights follow their contents, so a wrapped list cell makes its row as tall as its
    // lines.
    grid_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grid_->viewport()->installEventFilter(this);
    // The sorted column's header makes room for the indicator.
    connect(grid_->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
            &OralExamPlanningWindow::fitColumns);
    SetHint(grid_,
            QStringLiteral("Spaltenkopf: sortieren; Doppelklick: Empfehlungen zu den mündlichen Prüfungen"));
    connect(grid_, &QTableView::doubleClicked, this,
            [this](const QModelIndex& index) { openRow(index.row()); });

    QPushButton* copyButton = MakeDialogButton(QStringLiteral("&Kopieren"), QStringLiteral("Kopieren"), this);
    SetHint(copyButton, QStringLiteral("die Tabelle als Text in die Zwischenablage kopieren"));
    QPushButton* close = MakeDialogButton(QStringLiteral("&Beenden"), QStringLiteral("Beenden"), this);
    close->setDefault(true);
    connect(copyButton, &QPushButton::clicked, this, &OralExamPlanningWindow::copy);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(grid_, 1);
    layout->addLayout(MakeButtonRow({copyButton}, {close}));

    // Wide enough for every column at its full width where the screen allows.
    QSize wanted(std::max(columnWidths(std::numeric_limits<int>::max() / 2).total + 60, 760), 560);
    if (const QScreen* screen = QApplication::primaryScreen())
        wanted = wanted.boundedTo(screen->availableSize() * 9 / 10);
    resize(wanted.expandedTo(minimumSize()));
    close->setFocus();
}

OralExamPlanningWindow::ColumnWidths OralExamPlanningWindow::columnWidths(int available) const
{
    // Every column wants its widest text on one line and can wrap down to its longest word (or
    // header line). Where the room is short, the lists give way first, then the other columns,
    // each in proportion to what it lacks.
    const QAbstractItemView* view = grid_;  // the widest text of a column, over every row
    // least is the narrowest a column can go without breaking inside a word or cutting its header;
    // most is its widest text on one line.
    std::vector<int> least(kPlanningColumns);
    std::vector<int> most(kPlanningColumns);
    for (int column = 0; column < kPlanningColumns; ++column) {
        const auto [longestWord, widestText] = textWidths(column);
        const int header = headerWidth(column);
        // Taking the maximum keeps padding at zero or more even when the view's hint is narrower
        // than the measured text.
        const int hint = std::max(view->sizeHintForColumn(column), widestText);
        const int padding = hint - widestText;  // the cell's margins and grid line
        least[column] = std::max(header, longestWord + padding);
        most[column] = std::max(least[column], hint);
    }
    std::vector<int> widths = most;
    const auto total = [&widths] { return std::accumulate(widths.begin(), widths.end(), 0); };
    for (const bool lists : {true, false}) {
        int lacking = 0;
        // Each pass recomputes the excess, so the second pass runs only when shrinking the lists
        // to their least was not enough.
        int excess = total() - available;
        if (excess <= 0)
            break;
        for (int column = 0; column < kPlanningColumns; ++column) {
            if (isList(static_cast<PlanningColumn>(column)) == lists)
                lacking += widths[column] - least[column];
        }
        if (lacking == 0)
            continue;
        // The excess is capped at what the group can give, so even with rounding up no column
        // drops below its least width.
        excess = std::min(excess, lacking);
        for (int column = 0; column < kPlanningColumns; ++column) {
            if (isList(static_cast<PlanningColumn>(column)) != lists)
                continue;
            // Example: an excess of 50 and two list columns at 200 and 100 with least 100 and 60,
            // so lacking is 140. The first gives ceil(100·50/140) = 36 and the second
            // ceil(40·50/140) = 15, 51 in all.
            const int slack = widths[column] - least[column];
            // Rounded up, so the columns give at least the excess between them.
            widths[column] -=
                static_cast<int>((static_cast<long long>(slack) * excess + lacking - 1) / lacking);
        }
    }
    ColumnWidths result;
    result.columns = widths;
    // If even the least widths do not fit, both passes leave every column at its least and the
    // total stays above available.
    result.total = total();
    return result;
}

OralExamPlanningWindow::TextWidths OralExamPlanningWindow::textWidths(int column) const
{
    const QFontMetrics metrics(grid_->font());
    const QAbstractItemModel* model = grid_->model();
    TextWidths widths;
    for (int row = 0; row < model->rowCount(); ++row) {
        // The model read here is the sort proxy; row order does not matter, because only maxima
        // are kept.
        const QString text = model->index(row, column).data().toString();
        // Lines are measured separately, so a text with line breaks counts by its widest line,
        // while words are split at any whitespace, line breaks included.
        for (const QString& line : text.split(QLatin1Char('\n')))
            widths.widestText = std::max(widths.widestText, metrics.horizontalAdvance(line));
        for (const QString& word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            widths.longestWord = std::max(widths.longestWord, metrics.horizontalAdvance(word));
    }
    return widths;
}

int OralExamPlanningWindow::headerWidth(int column) const
{
    const QHeaderView* header = grid_->horizontalHeader();
    const QStyle* style = header->style();
    QStyleOptionHeader option;
    option.initFrom(header);
    option.section = column;
    option.text = grid_->model()->headerData(column, Qt::Horizontal).toString();
    option.textAlignment = Qt::AlignCenter;
    int width = style->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), header).width();
    // The styles take the indicator's room from the label: half the header's height and two
    // margins.
    if (column == header->sortIndicatorSection())
        width += header->sizeHint().height() / 2 +
                 2 * style->pixelMetric(QStyle::PM_HeaderMargin, &option, header);
    return width;
}

void OralExamPlanningWindow::fitColumns()
{
    // The viewport's width is the room the columns share, with the grid's frame and any scroll bar
    // already left out.
    const ColumnWidths widths = columnWidths(grid_->viewport()->width());
    for (int column = 0; column < kPlanningColumns; ++column)
        grid_->setColumnWidth(column, widths.columns[static_cast<std::size_t>(column)]);
}

bool OralExamPlanningWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Only resizes of the grid's viewport refit the columns; every event still goes on to
    // QDialog's filter, so nothing is swallowed here.
    if (watched == grid_->viewport() && event->type() == QEvent::Resize)
        fitColumns();
    return QDialog::eventFilter(watched, event);
}

void OralExamPlanningWindow::copy() const
{
    std::vector<PlanningRow> shown;
    for (int row = 0; row < sorted_->rowCount(); ++row)
        shown.push_back(shownRow(row));
    QApplication::clipboard()->setText(toQString(PlanningCopyText(shown)));
}

const PlanningRow& OralExamPlanningWindow::shownRow(int viewRow) const
{
    // The view row is mapped through the proxy to the model's row; model_->row uses vector::at, so
    // a row outside the model throws std::out_of_range.
    return model_->row(sorted_->mapToSource(sorted_->index(viewRow, 0)).row());
}

void OralExamPlanningWindow::openRow(int viewRow)
{
    // Rows outside the view and an empty callback are ignored, e.g. openRow(-1), openRow with the
    // row count itself, or a window built without a what-if handler.
    if (viewRow < 0 || viewRow >= sorted_->rowCount() || !openWhatIf_)
        return;
    openWhatIf_(shownRow(viewRow));
}

}  // namespace velmora
