/*
 * Builds the school settings dialog: a "Schule" page with place, special school type and names,
 * and a "Digitales Zeugnis" page supplied by DigitalesZeugnisPage. The constructor creates all
 * widgets first and then fills them from the SchoolSettingsFields that ShowSchoolSettings returns.
 * On Beenden, finish lets the digital page finish first and stops if that returns false; otherwise
 * it copies every widget back into a SchoolSettingsFields, passes it to FinishSchoolSettings and
 * accepts. Abbrechen rejects without calling either finish.
 */
#include "ui/dialogs/SchoolSettingsDialog.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/dialogs/DialogParts.h"
#include "ui/dialogs/DigitalesZeugnisPage.h"

namespace velmora {

namespace {

// Creates a line edit capped at `length` characters, converting the size_t capacity to int for Qt,
// with a minimum width of the average character width times that length plus 12 pixels; with an
// average width of 7 and length 30 that is 222 pixels.
QLineEdit* textLine(std::size_t length, const QString& objectName, QWidget* parent)
{
    auto* line = new QLineEdit(parent);
    line->setObjectName(objectName);
    const int maxLength = static_cast<int>(length);
    line->setMaxLength(maxLength);
    // Wide enough for the longest text the field takes.
    line->setMinimumWidth(line->fontMetrics().averageCharWidth() * maxLength + 12);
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

SchoolSettingsDialog::SchoolSettingsDialog(Session& session, Ui& ui, QWidget* parent)
    : QDialog(parent), session_(session), ui_(ui)
{
    setObjectName(QStringLiteral("SchulEinstellungen"));
    setWindowTitle(QStringLiteral("Schul-Einstellungen Velmora"));

    auto* place = new QGroupBox(QStringLiteral("Schule"), this);
    // The length caps come from the capacity of the SchoolSettings field types, so no edit takes
    // more characters than its field's capacity.
    schulort_ = textLine(decltype(SchoolSettings::Schulort)::capacity, QStringLiteral("Schulort"), place);
    namenszusatz_ =
        textLine(decltype(SchoolSettings::Namenszusatz)::capacity, QStringLiteral("Namenszusatz"), place);
    auto* placeForm = new QFormLayout(place);
    placeForm->addRow(captionFor(QStringLiteral("Schul&ort:"), schulort_, place), schulort_);
    placeForm->addRow(captionFor(QStringLiteral("&Namenszusatz:"), namenszusatz_, place), namenszusatz_);

    auto* names = new QGroupBox(QStringLiteral("Namen der Schule"), this);
    // The three names take their lengths from the constants SchoolIdentity declares, not from
    // field types.
    zeugnisname_ = textLine(SchoolIdentity::kCertificateNameLength, QStringLiteral("Zeugnisname"), names);
    nameReserve_ = textLine(SchoolIdentity::kReserveNameLength, QStringLiteral("NameReserve"), names);
    kurzname_ = textLine(SchoolIdentity::kShortNameLength, QStringLiteral("Kurzname"), names);
    auto* namesForm = new QFormLayout(names);
    namesForm->addRow(captionFor(QStringLiteral("&Zeugnisname der Schule"), zeugnisname_, names),
                      zeugnisname_);
    namesForm->addRow(captionFor(QStringLiteral("Name der Schule (&Reserve)"), nameReserve_, names),
                      nameReserve_);
    namesForm->addRow(captionFor(QStringLiteral("&Kurzname der Schule"), kurzname_, names), kurzname_);

    auto* type = new QGroupBox(QStringLiteral("spezielle Schulart"), this);
    sport_ = new QCheckBox(QStringLiteral("&Sport-Gymnasium"), type);
    sport_->setObjectName(QStringLiteral("SportGymnasium"));
    musik_ = new QCheckBox(QStringLiteral("&Musik-Gymnasium"), type);
    musik_->setObjectName(QStringLiteral("MusikGymnasium"));
    auto* typeLayout = new QVBoxLayout(type);
    typeLayout->addWidget(sport_);
    typeLayout->addWidget(musik_);

    QPushButton* finishButton = MakeDialogButton(QStringLiteral("&Beenden"), QStringLiteral("Beenden"), this);
    // As default button, Beenden is triggered by Return from the line edits.
    finishButton->setDefault(true);
    QPushButton* cancelButton =
        MakeDialogButton(QStringLiteral("Abbre&chen"), QStringLiteral("Abbrechen"), this);
    connect(finishButton, &QPushButton::clicked, this, &SchoolSettingsDialog::finish);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    // The fields of both groups line up.
    int labelWidth = 0;
    // Two passes: first the widest label size hint, then that width as every label's minimum.
    // findChildren searches recursively, so the labels inside all three group boxes count; it runs
    // before the digital page is created, so that page's labels are left as they are.
    for (QLabel* label : findChildren<QLabel*>())
        labelWidth = std::max(labelWidth, label->sizeHint().width());
    for (QLabel* label : findChildren<QLabel*>())
        label->setMinimumWidth(labelWidth);

    // The school's values on the first page, the digital certificate's on the second.
    auto* general = new QWidget(this);
    auto* generalLayout = new QVBoxLayout(general);
    generalLayout->addWidget(place);
    generalLayout->addWidget(type);
    generalLayout->addWidget(names);
    generalLayout->addStretch(1);
    // The page gets the same session and ui as the dialog.
    digital_ = new DigitalesZeugnisPage(session_, ui_, this);
    auto* pages = new QTabWidget(this);
    pages->setObjectName(QStringLiteral("Seiten"));
    pages->addTab(general, QStringLiteral("Schule"));
    pages->addTab(digital_, QStringLiteral("Digitales Zeugnis"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages);
    layout->addSpacing(4);
    layout->addLayout(MakeButtonRow({}, {finishButton, cancelButton}));

    // Tab order goes group by group as the groups are placed on the page: place, type, names, then
    // the two buttons.
    setTabOrder(schulort_, namenszusatz_);
    setTabOrder(namenszusatz_, sport_);
    setTabOrder(sport_, musik_);
    setTabOrder(musik_, zeugnisname_);
    setTabOrder(zeugnisname_, nameReserve_);
    setTabOrder(nameReserve_, kurzname_);
    setTabOrder(kurzname_, finishButton);
    setTabOrder(finishButton, cancelButton);

    // The widgets are filled only after all of them exist; the check boxes take booleans, the line
    // edits texts.
    const SchoolSettingsFields shown = ShowSchoolSettings(session_, ui_);
    schulort_->setText(shown.Schulort);
    namenszusatz_->setText(shown.Namenszusatz);
    sport_->setChecked(shown.SportGymnasium);
    musik_->setChecked(shown.MusikGymnasium);
    zeugnisname_->setText(shown.Zeugnisname);
    nameReserve_->setText(shown.NameReserve);
    kurzname_->setText(shown.Kurzname);
}

void SchoolSettingsDialog::finish()
{
    // The digital page is finished first; when it returns false nothing of the school page is
    // passed on and the dialog stays open.
    if (!digital_->finish())
        return;
    SchoolSettingsFields fields;
    fields.Schulort = schulort_->text();
    fields.Namenszusatz = namenszusatz_->text();
    fields.SportGymnasium = sport_->isChecked();
    fields.MusikGymnasium = musik_->isChecked();
    fields.Zeugnisname = zeugnisname_->text();
    fields.NameReserve = nameReserve_->text();
    fields.Kurzname = kurzname_->text();
    // The result of FinishSchoolSettings is not checked, so accept follows it in every case.
    FinishSchoolSettings(session_, ui_, fields);
    accept();
}

}  // namespace velmora
