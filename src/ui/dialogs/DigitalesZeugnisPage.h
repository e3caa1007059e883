#pragma once

// The page "Digitales Zeugnis" of the school settings: school number, Land, address and kind
// of Träger of the digital Abitur certificate, and the school's own subject codes.

#include <QWidget>

#include "commands/certificates/DigitalesZeugnisForm.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;

namespace velmora {

class DigitalesZeugnisPage : public QWidget {
    Q_OBJECT

public:
    DigitalesZeugnisPage(Session& session, Ui& ui, QWidget* parent = nullptr);

    // Stores the page; false (after a message) when a value cannot be used.
    bool finish();

private:
    Session& session_;
    Ui& ui_;
    QLineEdit* schulnummer_ = nullptr;
    QComboBox* bundesland_ = nullptr;
    QLineEdit* strasse_ = nullptr;
    QLineEdit* hausnummer_ = nullptr;
    QLineEdit* postleitzahl_ = nullptr;
    QComboBox* traeger_ = nullptr;
    QLineEdit* kreis_ = nullptr;
    QComboBox* schulform_ = nullptr;
    QPlainTextEdit* fachcodes_ = nullptr;
};

}  // namespace velmora
