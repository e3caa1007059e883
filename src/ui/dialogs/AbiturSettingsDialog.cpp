/*
 * Builds the Abitur settings dialog around one field, the required weekly hours per semester, and
 * sends its three buttons to the settings commands. The constructor fills the field from
 * ShowAbiturSettings and selects its text. save passes the field's text to SaveAbiturSettings and
 * closes the dialog only when that succeeds. restoreStandard takes the text from
 * RestoreStandardAbiturSettings and closes at once. The Session and Ui references are held, not
 * owned, so they must outlive the dialog.
 */
#include "ui/dialogs/AbiturSettingsDialog.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include "ui/dialogs/DialogParts.h"

namespace velmora {

AbiturSettingsDialog::AbiturSettingsDialog(Session& session, Ui& ui, QWidget* parent)
    : QDialog(parent), session_(session), ui_(ui)
{
    setObjectName(QStringLiteral("AbiturEinstellungen"));
    setWindowTitle(QStringLiteral("Abitureinstellungen"));

    QLabel* warning = MakeWarningLine(
        QStringLiteral("WARNUNG! Änderungen erfolgen eigene Gefahr und Verantwortung!"), this);

    auto* pages = new QTabWidget(this);
    pages->setObjectName(QStringLiteral("Seiten"));
    auto* introduction = new QWidget(pages);
    weeklyHours_ = new QLineEdit(introduction);
    weeklyHours_->setObjectName(QStringLiteral("MindestWochenstunden"));
    weeklyHours_->setMaxLength(5);
    weeklyHours_->setAlignment(Qt::AlignRight);
    // The field is as wide as six zeros plus 16 pixels for frame and padding, one digit more than
    // the five characters setMaxLength allows.
    weeklyHours_->setMaximumWidth(weeklyHours_->fontMetrics().horizontalAdvance(QStringLiteral("000000")) +
                                  16);
    auto* label = new QLabel(QStringLiteral("&Mindeststunden pro Woche im Semester"), introduction);
    // With this buddy, the "&M" in the label moves focus to the field.
    label->setBuddy(weeklyHours_);
    auto* form = new QFormLayout(introduction);
    form->setContentsMargins(12, 12, 12, 12);
    form->addRow(label, weeklyHours_);
    pages->addTab(introduction, QStringLiteral("Einf.-Phase und Einwahl"));

    QPushButton* saveButton = MakeDialogButton(QStringLiteral("&Speichern und Beenden"),
                                               QStringLiteral("SpeichernUndBeenden"), this);
    // Only this button is default, so Return in the field saves; MakeDialogButton turns
    // autoDefault off on the other buttons.
    saveButton->setDefault(true);
    QPushButton* restoreButton = MakeDialogButton(QStringLiteral("Standard &wiederherstellen und Beenden"),
                                                  QStringLiteral("StandardWiederherstellen"), this);
    QPushButton* cancelButton =
        MakeDialogButton(QStringLiteral("Abbre&chen"), QStringLiteral("Abbrechen"), this);
    connect(saveButton, &QPushButton::clicked, this, &AbiturSettingsDialog::save);
    connect(restoreButton, &QPushButton::clicked, this, &AbiturSettingsDialog::restoreStandard);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(warning);
    layout->addWidget(pages, 1);
    layout->addSpacing(4);
    layout->addLayout(MakeButtonRow({restoreButton}, {saveButton, cancelButton}));

    // The restore button sits first in the row but comes last in the tab chain: field, save,
    // cancel, restore.
    setTabOrder(weeklyHours_, saveButton);
    setTabOrder(saveButton, cancelButton);
    setTabOrder(cancelButton, restoreButton);

    weeklyHours_->setText(ShowAbiturSettings(session_));
    // The text is selected so that the first digit typed replaces the shown value.
    weeklyHours_->selectAll();
}

void AbiturSettingsDialog::save()
{
    // A refused number keeps the dialog open.
    if (SaveAbiturSettings(session_, ui_, weeklyHours_->text())) {
        accept();
        return;
    }
    // After a refusal, focus and selection go back to the field so the number can be typed again
    // at once.
    weeklyHours_->setFocus();
    weeklyHours_->selectAll();
}

void AbiturSettingsDialog::restoreStandard()
{
    // The returned text goes into the field before accept, and the dialog then closes without the
    // check that save makes.
    weeklyHours_->setText(RestoreStandardAbiturSettings(session_, ui_));
    accept();
}

}  // namespace velmora
