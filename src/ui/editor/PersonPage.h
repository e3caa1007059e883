/*
 * Declares the page of personal data. Its constructor builds the controls, setLists fills the
 * class and tutor boxes, showFields and collectFields move values between the controls and
 * EditorFields, showStatus sets the status group alone, and nameField hands out the name line to
 * callers.
 */
#pragma once

// "Personen-Daten": name, birth, address, form of address, keys, status, class and tutor.

#include "ui/editor/EditorPage.h"

class QCheckBox;
class QLineEdit;

namespace velmora {

class ChoiceBox;
class DateField;
class RadioGroup;

class PersonPage : public EditorPage {
    Q_OBJECT

public:
    explicit PersonPage(QWidget* parent = nullptr);

    void setLists(const Session& session) override;
    void showFields(const EditorFields& fields) override;
    void collectFields(EditorFields& fields) const override;

    void showStatus(int status);
    QLineEdit* nameField() const { return name_; }

private:
    QLineEdit* name_;
    QLineEdit* vorname_;
    DateField* geburtsdatum_;
    QLineEdit* geburtsort_;
    QLineEdit* vollanschrift_;
    RadioGroup* geschlecht_;
    QLineEdit* externeKennung_;
    QLineEdit* interneKennung_;
    QLineEdit* eigeneKennung_;
    RadioGroup* status_;
    ChoiceBox* klasse_;
    ChoiceBox* tutor_;
    QCheckBox* unbedenklichkeit_;
    QCheckBox* attest_;
};

}  // namespace velmora
