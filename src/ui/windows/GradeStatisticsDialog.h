#pragma once

// "Abitur-Ergebnis-Statistik": the distribution of Abitur grades over the students taken, with
// the number of passing students and their average grade.

#include <QDialog>

#include "evaluation/StatisticsWindows.h"

namespace velmora {

class GradeStatisticsDialog : public QDialog {
    Q_OBJECT

public:
    explicit GradeStatisticsDialog(const GradeStatisticsWindow& window, QWidget* parent = nullptr);
};

}  // namespace velmora
