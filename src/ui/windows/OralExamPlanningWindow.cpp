#include "ui/windows/OralExamPlanningWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "storage/QtText.h"
#include "ui/dialogs/DialogParts.h"
#include "ui/editor/FieldWidgets.h"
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

}  // namespace

OralExamPlanningWindow::OralExamPlanningWindow(const OralExamPlanning& planning,
                                               std::function<void(const PlanningRow&)> openWhatIf,
                                               QWidget* parent)
    : QDialog(parent), copyText_(toQString(PlanningCopyText(planning.rows))),
      openWhatIf_(std::move(openWhatIf))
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
    sorted_ = new QSortFilterProxyModel(this);
    sorted_->setSourceModel(model_);
    sorted_->setSortRole(Qt::UserRole);
    grid_ = new QTableView(this);
    grid_->setObjectName(QStringLiteral("Gitter"));
    grid_->setModel(sorted_);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->verticalHeader()->hide();
    grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 6);
    grid_->horizontalHeader()->setStretchLastSection(true);
    grid_->horizontalHeader()->setSortIndicator(static_cast<int>(PlanningColumn::Number), Qt::AscendingOrder);
    grid_->setSortingEnabled(true);
    grid_->resizeColumnsToContents();
    // Long cells (the failed tests of a student not admitted) must not push the points out of
    // view: they are cut here and shown whole in their tooltip.
    const int widest = grid_->fontMetrics().averageCharWidth() * 40;
    for (int column = 0; column < kPlanningColumns; ++column)
        grid_->setColumnWidth(column, std::min(grid_->columnWidth(column), widest));
    SetHint(grid_,
            QStringLiteral("Spaltenkopf: sortieren; Doppelklick: Empfehlungen zu den mündlichen Prüfungen"));
    connect(grid_, &QTableView::doubleClicked, this,
            [this](const QModelIndex& index) { openRow(index.row()); });

    QPushButton* copyButton = MakeDialogButton(QStringLiteral("&Kopieren"), QStringLiteral("Kopieren"), this);
    SetHint(copyButton, QStringLiteral("die Tabelle als Text in die Zwischenablage kopieren"));
    QPushButton* close = MakeDialogButton(QStringLiteral("&Beenden"), QStringLiteral("Beenden"), this);
    close->setDefault(true);
    connect(copyButton, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(copyText_); });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(grid_, 1);
    layout->addLayout(MakeButtonRow({copyButton}, {close}));

    // Wide enough for every column where the screen allows.
    int width = 40;
    for (int column = 0; column < sorted_->columnCount(); ++column)
        width += grid_->columnWidth(column);
    QSize wanted(std::max(width, 760), 560);
    if (const QScreen* screen = QApplication::primaryScreen())
        wanted = wanted.boundedTo(screen->availableSize() * 9 / 10);
    resize(wanted.expandedTo(minimumSize()));
    close->setFocus();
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
