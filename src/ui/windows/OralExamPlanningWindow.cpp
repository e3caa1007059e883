#include "ui/windows/OralExamPlanningWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>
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
    sorted_->setSortRole(Qt::UserRole);
    grid_ = new QTableView(this);
    grid_->setObjectName(QStringLiteral("Gitter"));
    grid_->setModel(sorted_);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->verticalHeader()->hide();
    grid_->horizontalHeader()->setSortIndicator(static_cast<int>(PlanningColumn::Number), Qt::AscendingOrder);
    grid_->setSortingEnabled(true);
    // Every column in view, nothing cut: the lists wrap in rows as high as they need.
    grid_->setWordWrap(true);
    grid_->setTextElideMode(Qt::ElideNone);
    grid_->horizontalHeader()->setTextElideMode(Qt::ElideNone);
    grid_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grid_->viewport()->installEventFilter(this);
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
    // The short columns as wide as their widest text; the lists share the rest, each at least
    // as wide as its header and at most as wide as its longest list, in proportion to what
    // they lack.
    ColumnWidths widths;
    const QAbstractItemView* view = grid_;  // the widest text of a column, over every row
    std::vector<int> least(kPlanningColumns);
    std::vector<int> most(kPlanningColumns);
    int fixed = 0;
    int leastLists = 0;
    int lacking = 0;
    for (int column = 0; column < kPlanningColumns; ++column) {
        least[column] = grid_->horizontalHeader()->sectionSizeHint(column);
        most[column] = std::max(least[column], view->sizeHintForColumn(column));
        if (isList(static_cast<PlanningColumn>(column))) {
            leastLists += least[column];
            lacking += most[column] - least[column];
        } else {
            fixed += most[column];
        }
    }
    const int room = std::max(0, available - fixed - leastLists);
    for (int column = 0; column < kPlanningColumns; ++column) {
        int width = most[column];
        if (isList(static_cast<PlanningColumn>(column)) && room < lacking)
            width = least[column] + (lacking > 0 ? (most[column] - least[column]) * room / lacking : 0);
        widths.columns.push_back(width);
        widths.total += width;
    }
    return widths;
}

void OralExamPlanningWindow::fitColumns()
{
    const ColumnWidths widths = columnWidths(grid_->viewport()->width());
    for (int column = 0; column < kPlanningColumns; ++column)
        grid_->setColumnWidth(column, widths.columns[static_cast<std::size_t>(column)]);
}

bool OralExamPlanningWindow::eventFilter(QObject* watched, QEvent* event)
{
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
    return model_->row(sorted_->mapToSource(sorted_->index(viewRow, 0)).row());
}

void OralExamPlanningWindow::openRow(int viewRow)
{
    if (viewRow < 0 || viewRow >= sorted_->rowCount() || !openWhatIf_)
        return;
    openWhatIf_(shownRow(viewRow));
}

}  // namespace velmora
