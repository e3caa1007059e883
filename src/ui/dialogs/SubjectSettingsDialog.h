#pragma once

// "Fächereinstellungen": one entry of the subject catalogue at a time, chosen by its number.
// The dialog logic (storing while moving, defaults, writing the file) is the
// SubjectSettingsForm model's, which the main window keeps between openings.

#include <QDialog>
#include <array>

#include "commands/settings/SubjectSettingsForm.h"

class QCheckBox;
class QLineEdit;
class QSpinBox;

namespace velmora {

class RadioGroup;

class SubjectSettingsDialog : public QDialog {
    Q_OBJECT

public:
    // Stores the editor and shows the entry `model` remembers.
    SubjectSettingsDialog(SubjectSettingsForm& model, Session& session, Ui& ui, QWidget* parent = nullptr);

    // "Abbrechen", Escape and closing the window put the catalogue back as it was.
    void reject() override;

private:
    void showEntry(const SubjectEntryFields& fields);
    SubjectEntryFields shown() const;
    void numberChanged(int entry);
    void restoreDefaults();
    void finish();

    SubjectSettingsForm& model_;
    Session& session_;
    Ui& ui_;
    int shownNumber_ = 0;
    QSpinBox* number_ = nullptr;
    QLineEdit* fachname_ = nullptr;
    RadioGroup* aufgabenFeld_ = nullptr;
    QLineEdit* zeugnisposition_ = nullptr;
    QLineEdit* stundenHauptfach_ = nullptr;
    QLineEdit* stundenNormal_ = nullptr;
    std::array<QCheckBox*, kSubjectFlagCount> flags_{};
};

}  // namespace velmora
