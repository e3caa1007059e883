/*
 * Builds the subject catalogue dialog, which shows one catalogue entry at a time and leaves
 * storing and reading to the SubjectSettingsForm the caller owns. showEntry and shown convert
 * between SubjectEntryFields and the widgets, and shownNumber_ records which entry the widgets
 * hold. Changing the number spin box calls numberChanged, which hands the edited entry to
 * model_.moveTo and then either shows the entry it returns or puts the old number back. Standard
 * einstellen, Beenden and reject each go through the model: restoreDefaults shows what it returns,
 * finish accepts only on success, and reject has the model cancel before the dialog closes.
 */
#include "ui/dialogs/SubjectSettingsDialog.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include "data/SubjectCatalogue.h"
#include "ui/dialogs/DialogParts.h"
#include "ui/editor/FieldWidgets.h"

namespace velmora {

namespace {

// The check boxes fill the first column down to here, the rest the second one.
constexpr int kFirstColumnFlags = 7;
// "Kunst (u. Gestaltung)" and "Musik" refine the art-or-music mark above them.
bool isRefinement(int flag)
{
    // Compares member pointers, so the indenting follows whichever options of kSubjectFlagOptions
    // are bound to istKunst and istMusik, wherever they sit in the table.
    return kSubjectFlagOptions[flag].flag == &SubjectDefinition::istKunst ||
           kSubjectFlagOptions[flag].flag == &SubjectDefinition::istMusik;
}

// A right-aligned edit of at most five characters, no wider than six zeros in its font plus 16
// pixels.
QLineEdit* numberLine(const QString& objectName, QWidget* parent)
{
    auto* line = new QLineEdit(parent);
    line->setObjectName(objectName);
    line->setMaxLength(5);
    line->setAlignment(Qt::AlignRight);
    line->setMaximumWidth(line->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 16);
    return line;
}

// A label whose buddy gets the focus when its & accelerator is pressed.
QLabel* captionFor(const QString& text, QWidget* buddy, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

}  // namespace

SubjectSettingsDialog::SubjectSettingsDialog(SubjectSettingsForm& model, Session& session, Ui& ui,
                                             QWidget* parent)
    : QDialog(parent), model_(model), session_(session), ui_(ui)
{
    setObjectName(QStringLiteral("FaecherEinstellungen"));
    setWindowTitle(QStringLiteral("Fächereinstellungen"));

    QLabel* warning = MakeWarningLine(
        QStringLiteral("WARNUNG! Veränderungen erfolgen auf eigene Gefahr und Verantwortung!"), this);

    // The entry and its name.
    auto* entry = new QGroupBox(QStringLiteral("Fach"), this);
    number_ = new QSpinBox(entry);
    number_->setObjectName(QStringLiteral("Nummer"));
    // One number per catalogue entry, from 0 to kCatalogueEntries - 1, so numberChanged only ever
    // receives numbers in that range.
    number_->setRange(0, kCatalogueEntries - 1);
    // Without this, typing 12 would emit 1 and then 12, moving the model through entry 1 on the
    // way.
    number_->setKeyboardTracking(false);  // a typed number counts once it is complete
    number_->setAlignment(Qt::AlignRight);
    number_->setMinimumWidth(number_->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 40);
    fachname_ = new QLineEdit(entry);
    fachname_->setObjectName(QStringLiteral("Fachname"));
    // The cap is the capacity of the Fachname field type; the width below is 40 average characters
    // plus 12 pixels, independent of that cap.
    fachname_->setMaxLength(static_cast<int>(decltype(SubjectDefinition::Fachname)::capacity));
    fachname_->setMinimumWidth(fachname_->fontMetrics().averageCharWidth() * 40 + 12);
    auto* entryForm = new QFormLayout(entry);
    auto* numberRow = new QHBoxLayout;
    numberRow->addWidget(number_);
    numberRow->addStretch();
    entryForm->addRow(captionFor(QStringLiteral("N&ummer"), number_, entry), numberRow);
    entryForm->addRow(captionFor(QStringLiteral("Fach&name"), fachname_, entry), fachname_);

    aufgabenFeld_ = new RadioGroup(QStringLiteral("AufgabenFeld"), TaskFieldChoices(), Qt::Vertical,
                                   QStringLiteral("AufgabenFeld"), this);

    auto* numbers = new QGroupBox(QStringLiteral("Zeugnis und Stunden"), this);
    zeugnisposition_ = numberLine(QStringLiteral("Zeugnisposition"), numbers);
    stundenHauptfach_ = numberLine(QStringLiteral("StundenHauptfach"), numbers);
    stundenNormal_ = numberLine(QStringLiteral("StundenNormal"), numbers);
    auto* numbersForm = new QFormLayout(numbers);
    numbersForm->addRow(captionFor(QStringLiteral("&Position auf dem Zeugnis"), zeugnisposition_, numbers),
                        zeugnisposition_);
    numbersForm->addRow(
        captionFor(QStringLiteral("Stundenanzahl als &Hauptfach"), stundenHauptfach_, numbers),
        stundenHauptfach_);
    numbersForm->addRow(
        captionFor(QStringLiteral("Stundenanzahl als \"n&ormales\" Fach"), stundenNormal_, numbers),
        stundenNormal_);

    auto* marks = new QGroupBox(QStringLiteral("Merkmale"), this);
    auto* marksGrid = new QGridLayout(marks);
    marksGrid->setColumnStretch(1, 1);
    marksGrid->setHorizontalSpacing(24);
    // Flags 0 to 6 fill column 0 at rows 0 to 6, later ones column 1 from row 0 on; flag 9 lands
    // at row 2, column 1. A refinement box sits in a row layout behind 24 pixels of leading space.
    for (int i = 0; i < kSubjectFlagCount; ++i) {
        flags_[i] = new QCheckBox(QString::fromUtf8(kSubjectFlagOptions[i].caption), marks);
        // The object name carries the index, Merkmal0, Merkmal1 and so on, matching the box's
        // position in kSubjectFlagOptions.
        flags_[i]->setObjectName(QStringLiteral("Merkmal%1").arg(i));
        const bool first = i < kFirstColumnFlags;
        const int row = first ? i : i - kFirstColumnFlags;
        const int column = first ? 0 : 1;
        if (isRefinement(i)) {
            auto* indented = new QHBoxLayout;
            indented->addSpacing(24);
            indented->addWidget(flags_[i], 1);
            marksGrid->addLayout(indented, row, column);
        } else {
            marksGrid->addWidget(flags_[i], row, column);
        }
    }

    QPushButton* defaultsButton =
        MakeDialogButton(QStringLiteral("Standard ein&stellen"), QStringLiteral("StandardEinstellen"), this);
    QPushButton* finishButton = MakeDialogButton(QStringLiteral("&Beenden"), QStringLiteral("Beenden"), this);
    finishButton->setDefault(true);
    QPushButton* cancelButton =
        MakeDialogButton(QStringLiteral("Abbre&chen"), QStringLiteral("Abbrechen"), this);
    // valueChanged arrives only for completed input, as keyboard tracking is off, and never while
    // showEntry or numberChanged block the spin box's signals.
    connect(number_, &QSpinBox::valueChanged, this, &SubjectSettingsDialog::numberChanged);
    connect(defaultsButton, &QPushButton::clicked, this, &SubjectSettingsDialog::restoreDefaults);
    connect(finishButton, &QPushButton::clicked, this, &SubjectSettingsDialog::finish);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* upper = new QHBoxLayout;
    upper->addWidget(aufgabenFeld_);
    upper->addWidget(numbers, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(warning);
    layout->addWidget(entry);
    layout->addLayout(upper);
    layout->addWidget(marks);
    layout->addSpacing(4);
    layout->addLayout(MakeButtonRow({defaultsButton}, {finishButton, cancelButton}));
    AssignAccelerators(this);

    // Tab order chains the upper fields, then each flag box in table order, then Beenden,
    // Abbrechen and last Standard einstellen.
    QWidget* previous = number_;
    for (QWidget* next : std::initializer_list<QWidget*>{fachname_, aufgabenFeld_, zeugnisposition_,
                                                         stundenHauptfach_, stundenNormal_}) {
        setTabOrder(previous, next);
        previous = next;
    }
    for (QCheckBox* flag : flags_) {
        setTabOrder(previous, flag);
        previous = flag;
    }
    setTabOrder(previous, finishButton);
    setTabOrder(finishButton, cancelButton);
    setTabOrder(cancelButton, defaultsButton);

    // The model decides which entry is shown first.
    showEntry(model_.open(session_, ui_));
}

// shownNumber_ is set first so that shown() reports the entry the widgets hold. The blocker keeps
// setValue from calling numberChanged, which would move the model again.
void SubjectSettingsDialog::showEntry(const SubjectEntryFields& fields)
{
    shownNumber_ = fields.number;
    {
        const QSignalBlocker blocker(number_);
        number_->setValue(fields.number);
    }
    fachname_->setText(fields.Fachname);
    aufgabenFeld_->setValue(fields.AufgabenFeld);
    zeugnisposition_->setText(fields.Zeugnisposition);
    stundenHauptfach_->setText(fields.StundenHauptfach);
    stundenNormal_->setText(fields.StundenNormal);
    for (int i = 0; i < kSubjectFlagCount; ++i)
        flags_[i]->setChecked(fields.ticked[i]);
}

// Takes shownNumber_, not the spin box value: during numberChanged the spin box already holds the
// requested number while the other widgets still hold the entry being left.
SubjectEntryFields SubjectSettingsDialog::shown() const
{
    SubjectEntryFields fields;
    fields.number = shownNumber_;
    fields.Fachname = fachname_->text();
    fields.AufgabenFeld = aufgabenFeld_->value();
    fields.Zeugnisposition = zeugnisposition_->text();
    fields.StundenHauptfach = stundenHauptfach_->text();
    fields.StundenNormal = stundenNormal_->text();
    for (int i = 0; i < kSubjectFlagCount; ++i)
        fields.ticked[i] = flags_[i]->isChecked();
    return fields;
}

void SubjectSettingsDialog::numberChanged(int entry)
{
    // moveTo gets the target number together with the edits of the entry being left, which shown()
    // still describes; on success the returned entry replaces every widget.
    if (const std::optional<SubjectEntryFields> next = model_.moveTo(session_, ui_, entry, shown())) {
        showEntry(*next);
        return;
    }
    // The shown entry was refused: it stays, with what was typed.
    const QSignalBlocker blocker(number_);
    number_->setValue(shownNumber_);
}

void SubjectSettingsDialog::restoreDefaults()
{
    // The model's result is shown as it is, including its number, which also resets the spin box.
    showEntry(model_.restoreDefaults(session_));
}

void SubjectSettingsDialog::reject()
{
    // Every path that reaches reject has the model cancel before the dialog closes.
    model_.cancel(session_);
    QDialog::reject();
}

void SubjectSettingsDialog::finish()
{
    // shown() passes the current entry's edits; when the model refuses them the dialog stays open
    // and keeps them.
    if (model_.finish(session_, ui_, shown()))
        accept();
}

}  // namespace velmora
