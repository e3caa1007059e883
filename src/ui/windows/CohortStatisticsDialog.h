#pragma once

// "Kurs-Bewertungs-Statistik" and "Fach-Bewertungs-Statistik": per catalogue subject the
// average points or the distribution of points over the students taken.

#include <QDialog>

#include "evaluation/StatisticsContent.h"

namespace velmora {

class CohortStatisticsDialog : public QDialog {
    Q_OBJECT

public:
    // `name` is the window's name: kCourseStatisticsName or kSubjectStatisticsName.
    CohortStatisticsDialog(std::string_view name, const CohortStatisticsContent& window,
                           QWidget* parent = nullptr);
};

}  // namespace velmora
