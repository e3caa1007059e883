#pragma once

// "Empfehlungen zu den mündlichen Prüfungen" (caption: titel): the current Abitur result, the
// best result still possible, and the result for the oral ratings the teacher assumes. Every
// control reads the WhatIfModel and every button or up/down step calls one of its actions;
// "Fehleranzeige" asks the caller to show the test results of the last calculation.

#include <QDialog>
#include <array>
#include <functional>

#include "evaluation/WhatIfModel.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace velmora {

class UpDownField;

class WhatIfDialog : public QDialog {
    Q_OBJECT

public:
    WhatIfDialog(WhatIfModel& model, std::function<void()> showErrors, QWidget* parent = nullptr);

private:
    struct RowWidgets {
        QLineEdit* subject = nullptr;
        QLineEdit* written = nullptr;
        QLineEdit* oral = nullptr;
        UpDownField* assumed = nullptr;
    };

    QGroupBox* makeCurrent();
    QGroupBox* makeExaminations();
    QGroupBox* makePossible();
    QWidget* makeConditions();
    QPushButton* makeButton(std::string_view caption, const QString& objectName);

    // Shows what the model holds now.
    void showModel();
    void prefill(WhatIfPrefill kind);

    WhatIfModel& model_;
    std::function<void()> showErrors_;

    std::array<QLineEdit*, 5> current_{};  // Block I, II, III, total, grade
    QLabel* currentOfWhich_ = nullptr;
    QLineEdit* currentBll_ = nullptr;
    QLabel* currentBllLabel_ = nullptr;
    QLabel* errorLabel_ = nullptr;
    std::array<RowWidgets, kWhatIfRows> rows_{};
    QGroupBox* possibleGroup_ = nullptr;
    std::array<QLineEdit*, 3> possible_{};  // Block III, total, grade
    QLabel* possibleOfWhich_ = nullptr;
    QLineEdit* maximumBll_ = nullptr;
    QLabel* maximumBllLabel_ = nullptr;
    QLabel* conditionsLabel_ = nullptr;
    QLabel* conditionsNote_ = nullptr;
    QPlainTextEdit* conditions_ = nullptr;
    QCheckBox* includeAll_ = nullptr;
};

}  // namespace velmora
