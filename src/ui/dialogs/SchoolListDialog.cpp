/*
 * Builds the dialog that edits one of the school's lists, taking its captions from the
 * SchoolListKind and handing every change to the SchoolListForm model. The constructor lays out
 * the widgets, has the model open the list through the session and shows its entries. add and
 * remove change the model first and then rebuild the whole QListWidget from model_.entries()
 * through showEntries, so the widget only mirrors the model. finish lets the model write the list
 * and closes only when it reports success, while Abbrechen calls QDialog::reject and leaves the
 * model alone.
 */
#include "ui/dialogs/SchoolListDialog.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

#include "ui/dialogs/DialogParts.h"

namespace velmora {

namespace {

// The captions that differ between the three list kinds; textsOf fills all five for each kind.
struct ListTexts {
    QString title;
    QString objectName;
    QString input;  // caption of the input line
    QString list;   // caption of the list
    QString item;   // "Klasse", "Fach", "Tutor" in the button captions
};

// Maps each kind to its captions. A value outside the three cases reaches the final return and
// yields an empty ListTexts, which gives an untitled dialog with blank captions.
ListTexts textsOf(SchoolListKind kind)
{
    switch (kind) {
    case SchoolListKind::Classes:
        return {QStringLiteral("Klassenliste der Schule"), QStringLiteral("Klassenliste"),
                QStringLiteral("&neue Klasse:"), QStringLiteral("Klassenliste"), QStringLiteral("Klasse")};
    case SchoolListKind::Tutors:
        return {QStringLiteral("Tutorenliste der Schule"), QStringLiteral("Tutorenliste"),
                QStringLiteral("&neuer Tutor:"), QStringLiteral("Tutorenliste"), QStringLiteral("Tutor")};
    case SchoolListKind::CompletedSubjects:
        return {QStringLiteral("Liste abgeschlossener Fächer der Schule"), QStringLiteral("Faecherliste"),
                QStringLiteral("&neues Fach:"), QStringLiteral("Fächerliste"), QStringLiteral("Fach")};
    }
    return {};
}

}  // namespace

SchoolListDialog::SchoolListDialog(SchoolListKind kind, Session& session, Ui& ui, QWidget* parent)
    : QDialog(parent), model_(kind), session_(session), ui_(ui)
{
    const ListTexts texts = textsOf(kind);
    setObjectName(texts.objectName);
    setWindowTitle(texts.title);

    input_ = new QLineEdit(this);
    input_->setObjectName(QStringLiteral("Eingabe"));
    // Typed text is cut at model_.width() characters.
    input_->setMaxLength(model_.width());
    auto* inputLabel = new QLabel(texts.input, this);
    inputLabel->setBuddy(input_);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("Liste"));
    // At least twelve text lines tall.
    list_->setMinimumHeight(list_->fontMetrics().height() * 12);
    // Room for the longest entry the list keeps, and never narrower than its buttons.
    input_->setMinimumWidth(input_->fontMetrics().averageCharWidth() * std::max(model_.width(), 12) + 16);
    auto* listLabel = new QLabel(texts.list, this);
    listLabel->setBuddy(list_);

    // Button captions join the kind's item word with the action, e.g. "Klasse &übernehmen" for the
    // class list.
    QPushButton* addButton = MakeDialogButton(texts.item + QStringLiteral(" &übernehmen"),
                                              QStringLiteral("EintragUebernehmen"), this);
    // Return in the input line takes the typed entry into the list.
    addButton->setDefault(true);
    removeButton_ =
        MakeDialogButton(texts.item + QStringLiteral(" &löschen"), QStringLiteral("EintragLoeschen"), this);
    QPushButton* finishButton = MakeDialogButton(QStringLiteral("&Beenden"), QStringLiteral("Beenden"), this);
    QPushButton* cancelButton =
        MakeDialogButton(QStringLiteral("Abbre&chen"), QStringLiteral("Abbrechen"), this);
    connect(addButton, &QPushButton::clicked, this, &SchoolListDialog::add);
    connect(removeButton_, &QPushButton::clicked, this, &SchoolListDialog::remove);
    connect(finishButton, &QPushButton::clicked, this, &SchoolListDialog::finish);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // The remove button is enabled only while a row is current; currentRow is -1 when nothing is
    // selected or the list is empty.
    connect(list_, &QListWidget::currentRowChanged, this,
            [this](int row) { removeButton_->setEnabled(row >= 0); });

    auto* grid = new QGridLayout;
    grid->addWidget(inputLabel, 0, 0);
    grid->addWidget(input_, 1, 0);
    grid->addWidget(addButton, 1, 1);
    grid->addWidget(listLabel, 2, 0);
    grid->addWidget(list_, 3, 0);
    auto* listButtons = new QVBoxLayout;
    listButtons->addWidget(removeButton_);
    listButtons->addStretch();
    grid->addLayout(listButtons, 3, 1);
    grid->setRowStretch(3, 1);
    grid->setColumnStretch(0, 1);
    // Row 2 gets the caption's height plus 6 pixels, and with the bottom alignment below, the list
    // caption sits right above the list.
    grid->setRowMinimumHeight(2, listLabel->sizeHint().height() + 6);
    grid->setAlignment(listLabel, Qt::AlignBottom);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid, 1);
    layout->addSpacing(4);
    layout->addLayout(MakeButtonRow({}, {finishButton, cancelButton}));
    AssignAccelerators(this);

    setTabOrder(input_, addButton);
    setTabOrder(addButton, list_);
    setTabOrder(list_, removeButton_);
    setTabOrder(removeButton_, finishButton);
    setTabOrder(finishButton, cancelButton);

    // The model loads the list before the first showEntries, which selects nothing (-1), so the
    // remove button starts disabled.
    model_.open(session_, ui_);
    showEntries(-1);
    input_->setFocus();
}

// Rebuilds the widget from the model and selects `selected`, clamped to the last row. With 3
// entries and selected 5, row 2 becomes current; with an empty list count - 1 is -1 and nothing is
// selected.
void SchoolListDialog::showEntries(int selected)
{
    list_->clear();
    list_->addItems(model_.entries());
    list_->setCurrentRow(std::min(selected, list_->count() - 1));
    // Reads the row back instead of using `selected`, because clamping or an empty list may have
    // changed it.
    removeButton_->setEnabled(list_->currentRow() >= 0);
}

void SchoolListDialog::add()
{
    // The count before the model adds shows whether the list grew. With 4 entries before and 5
    // after, row 4, the last row, is selected; an unchanged count keeps the previous selection.
    const int before = list_->count();
    const int selected = list_->currentRow();
    model_.add(input_->text());
    const int after = static_cast<int>(model_.entries().size());
    // A new entry is selected; an entry already listed changes nothing.
    showEntries(after > before ? after - 1 : selected);
    // The input is cleared even when the model added nothing.
    input_->clear();
    input_->setFocus();
}

void SchoolListDialog::remove()
{
    // The button that calls this is enabled only while a row is current. The same index is then
    // reselected, which is the entry that followed; removing the last of 3 entries at row 2 clamps
    // to row 1.
    const int row = list_->currentRow();
    model_.removeAt(row);
    showEntries(row);
}

void SchoolListDialog::finish()
{
    // A list that could not be written keeps the dialog open.
    if (model_.finish(session_, ui_))
        accept();
}

}  // namespace velmora
