/*
 * Builds the program settings dialog. It makes one check box per entry of kProgramSettingsOptions
 * and sorts them into three groups using lists of member pointers; an alarm threshold list sits
 * inside the test group. The constructor builds and arranges the widgets, chains the tab order
 * along the groups and fills the widgets from ShowProgramSettings. fields reads them back by
 * index, and finish passes that record to FinishProgramSettings and then closes the dialog.
 */
#include "ui/dialogs/ProgramSettingsDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ui/dialogs/DialogParts.h"

namespace velmora {

namespace {

using Flag = Word ProgramSettings::*;

// Which options each group holds, in the order shown.
const std::vector<Flag> kDisplayOptions = {&ProgramSettings::zeigeGeloeschte, &ProgramSettings::Warnhinweise,
                                           &ProgramSettings::Zusatzinfos,
                                           &ProgramSettings::EinfuehrungVorbelegt};
const std::vector<Flag> kTestOptions = {&ProgramSettings::alleTestergebnisse, &ProgramSettings::kumulativ,
                                        &ProgramSettings::DoppeltNeuErmitteln};
const std::vector<Flag> kSpecialOptions = {&ProgramSettings::XmlKurzform, &ProgramSettings::KeineSicherung,
                                           &ProgramSettings::ZeugnisTrotzFehler,
                                           &ProgramSettings::EigeneVorlage};

// Searches kProgramSettingsOptions in order for the entry whose flag is this member pointer and
// returns its index, or -1 when no entry matches.
int optionIndex(Flag flag)
{
    for (int i = 0; i < kProgramSettingsOptionCount; ++i) {
        if (kProgramSettingsOptions[i].flag == flag)
            return i;
    }
    return -1;
}

}  // namespace

ProgramSettingsDialog::ProgramSettingsDialog(Session& session, Ui& ui, QWidget* parent)
    : QDialog(parent), session_(session), ui_(ui)
{
    setObjectName(QStringLiteral("ProgrammEinstellungen"));
    setWindowTitle(QStringLiteral("Programm-Einstellungen Velmora"));

    // Index i of options_ matches index i of the table and of ticked in the fields record; the
    // code that fills the boxes and fields() both rely on this.
    for (int i = 0; i < kProgramSettingsOptionCount; ++i) {
        options_[i] = new QCheckBox(QString::fromUtf8(kProgramSettingsOptions[i].caption), this);
        options_[i]->setObjectName(QStringLiteral("Option%1").arg(i));
    }
    // Adds the check boxes named by `flags`, in list order, to a new group box; the box's layout
    // moves them from the dialog into the box.
    auto group = [this](const QString& title, const std::vector<Flag>& flags) {
        auto* box = new QGroupBox(title, this);
        auto* layout = new QVBoxLayout(box);
        for (Flag flag : flags)
            layout->addWidget(options_[optionIndex(flag)]);
        return box;
    };

    QGroupBox* display = group(QStringLiteral("Anzeige-Optionen"), kDisplayOptions);
    QGroupBox* tests = group(QStringLiteral("Test- u. Berechnungs-Optionen"), kTestOptions);
    threshold_ = new QComboBox(tests);
    threshold_->setObjectName(QStringLiteral("AlarmSchwelle"));
    // The threshold's list index is the stored value itself, so the order of AlarmThresholdChoices
    // fixes what each number means.
    threshold_->addItems(AlarmThresholdChoices());
    auto* thresholdLabel = new QLabel(QStringLiteral("Test-Alarm-&Schwelle"), tests);
    thresholdLabel->setBuddy(threshold_);
    auto* note =
        new QLabel(QStringLiteral("Achtung!!! Option muss mit Druck-Einstellung übereinstimmen "), tests);
    note->setObjectName(QStringLiteral("Hinweis"));
    auto* thresholdRow = new QHBoxLayout;
    thresholdRow->addWidget(thresholdLabel);
    thresholdRow->addWidget(threshold_);
    thresholdRow->addSpacing(12);
    thresholdRow->addWidget(note);
    thresholdRow->addStretch();
    // The threshold belongs to "alle Test-Ergebnisse anzeigen" above it.
    static_cast<QVBoxLayout*>(tests->layout())->insertLayout(1, thresholdRow);
    QGroupBox* special = group(QStringLiteral("spezielle Optionen"), kSpecialOptions);

    QPushButton* finishButton = MakeDialogButton(QStringLiteral("&Beenden"), QStringLiteral("Beenden"), this);
    finishButton->setDefault(true);
    QPushButton* cancelButton =
        MakeDialogButton(QStringLiteral("Abbre&chen"), QStringLiteral("Abbrechen"), this);
    connect(finishButton, &QPushButton::clicked, this, &ProgramSettingsDialog::finish);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(display);
    layout->addWidget(tests);
    layout->addWidget(special);
    layout->addSpacing(4);
    layout->addLayout(MakeButtonRow({}, {finishButton, cancelButton}));
    // This runs after all widgets are under the dialog; the threshold label keeps its "&S", and
    // controls without a letter get a free one.
    AssignAccelerators(this);

    // Tab order follows the groups: display, tests with the threshold, special options, buttons.
    QWidget* previous = nullptr;
    // Each call links the previous widget to the next one; the first call only remembers its
    // widget.
    auto chain = [&previous](QWidget* next) {
        if (previous)
            setTabOrder(previous, next);
        previous = next;
    };
    for (const std::vector<Flag>* flags : {&kDisplayOptions, &kTestOptions, &kSpecialOptions}) {
        for (std::size_t i = 0; i < flags->size(); ++i) {
            chain(options_[optionIndex((*flags)[i])]);
            // In the tab order the threshold also follows the first test option, matching its
            // place in the layout.
            if (flags == &kTestOptions && i == 0)
                chain(threshold_);
        }
    }
    chain(finishButton);
    chain(cancelButton);

    const ProgramSettingsFields shown = ShowProgramSettings(session_, ui_);
    for (int i = 0; i < kProgramSettingsOptionCount; ++i)
        options_[i]->setChecked(shown.ticked[i]);
    threshold_->setCurrentIndex(shown.alarmThreshold);
}

ProgramSettingsFields ProgramSettingsDialog::fields() const
{
    ProgramSettingsFields fields;
    for (int i = 0; i < kProgramSettingsOptionCount; ++i)
        fields.ticked[i] = options_[i]->isChecked();
    fields.alarmThreshold = threshold_->currentIndex();
    return fields;
}

void ProgramSettingsDialog::finish()
{
    // The result of FinishProgramSettings is not used, so the dialog closes either way.
    FinishProgramSettings(session_, ui_, fields());
    accept();
}

}  // namespace velmora
