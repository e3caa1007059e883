#pragma once

// The statistics commands of "Bere&chnen": "Abitur-Ergebnis-Statistik",
// "Kurs-Bewertungs-Statistik" and "Fächer-Bewertungs-Statistik", each over all active
// students of the database or, under "f&ür GRUPPE ...", over the group from the current
// record. Each stores the editor first, keeps the current record and shows it again
// afterwards, and returns the table with the window's contents (caption and scope text) for
// the caller to open. Records are never changed.

#include <span>

#include "commands/port/Ui.h"
#include "commands/session/Session.h"
#include "evaluation/StatisticsContent.h"
#include "evaluation/StatisticsTables.h"

namespace velmora {

// The records a statistic looks at: every record of the database, or the group range
// (GroupRange); the statistics themselves take only the active, named students of these.
std::span<const StudentRecord> StatisticsRecords(const Session& session, StatisticsScope scope);

struct GradeStatisticsOutcome {
    GradeTable table;
    GradeStatisticsContent window;  // "Abitur-Ergebnis-Statistik"
};
GradeStatisticsOutcome AbiturStatistics(Session& session, Ui& ui, StatisticsScope scope);

struct CourseStatisticsOutcome {
    CourseTable table;
    CohortStatisticsContent window;  // "Kurs-Bewertungs-Statistik"
};
CourseStatisticsOutcome CourseStatistics(Session& session, Ui& ui, StatisticsScope scope);

struct SubjectStatisticsOutcome {
    PointsHistogram histogram;
    CohortStatisticsContent window;  // "Fach-Bewertungs-Statistik"
};
SubjectStatisticsOutcome SubjectStatistics(Session& session, Ui& ui, StatisticsScope scope,
                                           HistogramKind kind);

// The statistics items of "Bere&chnen", in menu order: the three statistics, the subject
// statistic with its six kinds.
enum class StatisticsItem {
    Grades,                    // "Abitur-Ergebnis-Statistik"
    Courses,                   // "Kurs-Bewertungs-Statistik"
    SubjectsWritten,           // "Fächer-Bewertungs-Statistik" -> "schriftliche Prüfungen"
    SubjectsSemester4Written,  // -> "4. Sem. (bei schr. Prf.)"
    SubjectsSemester1,         // -> "1. Semester" .. "4. Semester"
    SubjectsSemester2,
    SubjectsSemester3,
    SubjectsSemester4,
};

// The menu item: the statistic, then its window.
void ShowStatistics(Session& session, Ui& ui, StatisticsScope scope, StatisticsItem item);

}  // namespace velmora
