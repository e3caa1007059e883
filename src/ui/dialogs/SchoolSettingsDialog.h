#pragma once

// "Schul-Einstellungen Velmora": place and name addition of the school, the special school
// type and the three names of the school used on printouts and in the status bar; a second
// page "Digitales Zeugnis" holds the values of the digital Abitur certificate.

#include <QDialog>

#include "commands/settings/SettingsCommands.h"

class QCheckBox;
class QLineEdit;

namespace velmora {

class DigitalesZeugnisPage;

class SchoolSettingsDialog : public QDialog {
    Q_OBJECT

public:
    // Stores the editor and shows the school settings of `session`.
    SchoolSettingsDialog(Session& session, Ui& ui, QWidget* parent = nullptr);

private:
    void finish();

    Session& session_;
    Ui& ui_;
    QLineEdit* schulort_ = nullptr;
    QLineEdit* namenszusatz_ = nullptr;
    QCheckBox* sport_ = nullptr;
    QCheckBox* musik_ = nullptr;
    QLineEdit* zeugnisname_ = nullptr;
    QLineEdit* nameReserve_ = nullptr;
    QLineEdit* kurzname_ = nullptr;
    DigitalesZeugnisPage* digital_ = nullptr;
};

}  // namespace velmora
