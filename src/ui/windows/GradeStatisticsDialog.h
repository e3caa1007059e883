#pragma once

// "Abitur-Ergebnis-Statistik": the distribution of Abitur grades over the students taken, with
// the number of passing students and their average grade.

#include <QDialog>

#include "evaluation/StatisticsContent.h"

namespace velmora {

class GradeStatisticsDialog : public QDialog {
    Q_OBJECT

public:
    explicit GradeStatisticsDialog(const GradeStatisticsContent& window, QWidget* parent = nullptr);
};

}  // namespace velmora
