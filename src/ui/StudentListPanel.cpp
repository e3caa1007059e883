/*
 * Builds the "Schüler-Auswahl" box: a single-selection list view over StudentListModel, six
 * navigation tool buttons in two groups, and the record buttons. Each button press becomes a
 * signal: moveRequested or recordRequested. A line picked by the person is reported once through
 * lineClicked, whether it arrives as a current-row change or as a click; changedByPress_ drops the
 * click that follows a row change. selecting_ silences the report while follow() or select() move
 * the current row. setModel() must come before follow(), which calls through model_.
 */
#include "ui/StudentListPanel.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QListView>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/Icons.h"
#include "ui/StudentListModel.h"
#include "ui/editor/FieldWidgets.h"

namespace velmora {

namespace {

icons::Arrow arrowOf(NavigationMove move)
{
    // Maps each move to its arrow; the return after the switch only serves a value outside the
    // enum.
    switch (move) {
    case NavigationMove::First:
        return icons::Arrow::First;
    case NavigationMove::BigJumpUp:
        return icons::Arrow::BigUp;
    case NavigationMove::Previous:
        return icons::Arrow::Up;
    case NavigationMove::Next:
        return icons::Arrow::Down;
    case NavigationMove::Last:
        return icons::Arrow::Last;
    case NavigationMove::BigJumpDown:
        return icons::Arrow::BigDown;
    }
    return icons::Arrow::Up;
}

// Lines as high as the font's capitals with accents need: the dots of "Ö" and "Ä" stay in view
// at every font size.
class FullHeightLines : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // The delegate's own height is kept when it is the larger.
        size.setHeight(std::max(size.height(), StudentListLineHeight(QFontMetrics(option.font))));
        return size;
    }
};

}  // namespace

int StudentListLineHeight(const QFontMetrics& metrics)
{
    // Accented capitals can reach above the ascent; top is negative above the baseline.
    const QRect capitals = metrics.boundingRect(QStringLiteral("ÄÖÜÅÉ"));
    // The larger of ascent and the capitals' height above the baseline, plus the larger of descent
    // and their depth, plus 6 pixels: ascent 12, top −14, descent 3, bottom 2 give 14 + 3 + 6 =
    // 23.
    return std::max(metrics.ascent(), -capitals.top()) + std::max(metrics.descent(), capitals.bottom()) + 6;
}

StudentListPanel::StudentListPanel(QWidget* parent)
    : QGroupBox(QStringLiteral("Schüler-Auswahl"), parent), list_(new QListView(this))
{
    setObjectName(QStringLiteral("SchuelerAuswahl"));
    list_->setObjectName(QStringLiteral("Schuelerliste"));
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Lets the view size every line from one, which keeps long lists cheap.
    list_->setUniformItemSizes(true);
    list_->setItemDelegate(new FullHeightLines(list_));
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setMinimumWidth(list_->fontMetrics().horizontalAdvance(QStringLiteral("Mustermann, Anna")));
    SetHint(list_, QStringLiteral("Schüler auswählen"));
    connect(list_, &QListView::clicked, this, [this](const QModelIndex& index) {
        const int row = index.row();
        // A press on another line already reported this row through currentRowChanged, so this
        // click is dropped once and the mark cleared. A later click on the same line is then
        // reported.
        if (row == changedByPress_) {
            changedByPress_ = -1;
            return;
        }
        emit lineClicked(row);
    });

    // upper_ holds First, BigJumpUp and Previous; setGroupsEnabled switches them together.
    upper_ = {moveButton(NavigationMove::First, QStringLiteral("zum ersten Schüler vorspringen"),
                         QStringLiteral("Erster")),
              moveButton(NavigationMove::BigJumpUp,
                         QStringLiteral("in großen Sprüngen vorwärts / hoch springen"),
                         QStringLiteral("SprungHoch")),
              moveButton(NavigationMove::Previous, QStringLiteral("einen Schüler davor / darüber auswählen"),
                         QStringLiteral("Vorheriger"))};
    // The index order here is Next, Last, BigJumpDown, which differs from the screen order laid
    // out below.
    lower_ = {moveButton(NavigationMove::Next, QStringLiteral("einen Schüler zurück / darunter auswählen"),
                         QStringLiteral("Naechster")),
              moveButton(NavigationMove::Last, QStringLiteral("zum letzten Schüler zurückspringen"),
                         QStringLiteral("Letzter")),
              moveButton(NavigationMove::BigJumpDown,
                         QStringLiteral("in großen Sprüngen runter / zurück springen"),
                         QStringLiteral("SprungRunter"))};

    auto* moves = new QHBoxLayout;
    moves->setSpacing(2);
    for (QToolButton* button : upper_)
        moves->addWidget(button);
    moves->addSpacing(8);
    // The lower group in screen order: next, big jump down, last.
    moves->addWidget(lower_[0]);
    moves->addWidget(lower_[2]);
    moves->addWidget(lower_[1]);

    auto recordButton = [this](RecordButton which, const QString& caption, const QString& hint,
                               const QString& objectName) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(objectName);
        // Without auto-default, the button does not become the default button that Return presses
        // when it has focus.
        button->setAutoDefault(false);
        SetHint(button, hint);
        connect(button, &QPushButton::clicked, this, [this, which] { emit recordRequested(which); });
        return button;
    };
    auto* records = new QGridLayout;
    records->setSpacing(4);
    records->addWidget(
        recordButton(RecordButton::Insert, QStringLiteral("Neu"),
                     QStringLiteral("einen neuen Schüler(-Datensatz) (hinter dem aktuellen) einfügen"),
                     QStringLiteral("Einfuegen")),
        0, 0);
    records->addWidget(recordButton(RecordButton::Delete, QStringLiteral("Löschen"),
                                    QStringLiteral("den aktuellen Schüler(-Datensatz) löschen"),
                                    QStringLiteral("Loeschen")),
                       0, 1);
    restore_ = recordButton(RecordButton::Restore, QStringLiteral("Zurückholen"),
                            QStringLiteral("gelöschten Schüler (Datensatz) zurückholen (aktivieren)"),
                            QStringLiteral("Zurueckholen"));
    // "Zurückholen" spans both columns of the second row and is kept for setRestoreEnabled().
    records->addWidget(restore_, 1, 0, 1, 2);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_, 1);
    layout->addLayout(moves);
    layout->addLayout(records);
}

QToolButton* StudentListPanel::moveButton(NavigationMove move, const QString& hint, const QString& objectName)
{
    auto* button = new QToolButton(this);
    button->setObjectName(objectName);
    button->setIcon(icons::NavigationIcon(arrowOf(move)));
    button->setIconSize(QSize(16, 16));
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    SetHint(button, hint);
    connect(button, &QToolButton::clicked, this, [this, move] { emit moveRequested(move); });
    return button;
}

void StudentListPanel::setModel(StudentListModel* model)
{
    model_ = model;
    list_->setModel(model);
    // A click on another line changes the current row first and then reports the click; a
    // click on the current line reports the click only. Either way the line is selected once.
    connect(list_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (!current.isValid() || selecting_)
                    return;
                // Marks the row so that the clicked signal following this press is not reported a
                // second time.
                changedByPress_ = current.row();
                emit lineClicked(current.row());
            });
}

void StudentListPanel::follow(int current)
{
    // Rows that go take the current row with them; the view then moves it, which is no click.
    const QScopedValueRollback<bool> selecting(selecting_, true);
    // model_ must have been set by setModel().
    model_->follow();
    select(current);
}

void StudentListPanel::select(int index)
{
    // Without a model, or for a row out of range, the line is invalid, so the current row and the
    // selection are cleared.
    const QModelIndex line = list_->model() ? list_->model()->index(index, 0) : QModelIndex();
    // The program moves the row here, so currentRowChanged reports nothing. Inside follow() the
    // rollback restores true, not false.
    const QScopedValueRollback<bool> selecting(selecting_, true);
    list_->selectionModel()->setCurrentIndex(line, QItemSelectionModel::ClearAndSelect);
    if (line.isValid())
        list_->scrollTo(line);
}

void StudentListPanel::setGroupsEnabled(bool upper, bool lower)
{
    for (QToolButton* button : upper_)
        button->setEnabled(upper);
    for (QToolButton* button : lower_)
        button->setEnabled(lower);
}

void StudentListPanel::setRestoreEnabled(bool enabled)
{
    restore_->setEnabled(enabled);
}

}  // namespace velmora
