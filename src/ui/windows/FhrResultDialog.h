#pragma once

// The FHR window ("Ergebnis: " + titel): the school part of the Fachhochschulreife of one
// student, its single and doubled sums, the total and the grade. Every field is read-only.

#include <QDialog>

#include "commands/runs/FhrResultContent.h"

namespace velmora {

class FhrResultDialog : public QDialog {
    Q_OBJECT

public:
    explicit FhrResultDialog(const FhrResultContent& content, QWidget* parent = nullptr);
};

}  // namespace velmora
