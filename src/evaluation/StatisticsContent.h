#pragma once

// What the three statistics windows show, built from the tables: caption, the label of the
// students taken, the number fields and the grid with its cell formats and row heights. The
// GUI lays them out; "Kopieren" puts GridCopyText(grid) on the clipboard.

#include <string>
#include <string_view>

#include "evaluation/StatisticsGrid.h"
#include "evaluation/StatisticsTables.h"

namespace velmora {

// Window names and fixed captions (UTF-8).
inline constexpr std::string_view kGradeStatisticsName = "Abitur-Ergebnis-Statistik";
inline constexpr std::string_view kCourseStatisticsName = "Kurs-Bewertungs-Statistik";
inline constexpr std::string_view kSubjectStatisticsName = "Fach-Bewertungs-Statistik";
inline constexpr std::string_view kStudentsLabel = "untersuchte Schüler:";
inline constexpr std::string_view kMaleLabel = "männlich:";
inline constexpr std::string_view kFemaleLabel = "weiblich:";
inline constexpr std::string_view kMatchingLabel = "passende Schüler:";
inline constexpr std::string_view kGraduatesLabel = "Abiturienten";
inline constexpr std::string_view kGraduatesMaleLabel = "männl.";
inline constexpr std::string_view kGraduatesFemaleLabel = "weibl.";
inline constexpr std::string_view kPassingLabel = "Anzahl Besteher";
inline constexpr std::string_view kAverageGradeLabel = "Durchschnittsnote";
inline constexpr std::string_view kKeyFiguresLabel = "stat. Kennzahlen";
inline constexpr std::string_view kPassingOnlyLabel = "(nur für Besteher)";
inline constexpr std::string_view kCopyButton = "&Kopieren";
inline constexpr std::string_view kCopyHint = "Inhalt der Tabelle in die Windows-Zwischenablage kopieren";
inline constexpr std::string_view kStatisticsCloseButton = "&Beenden";
// Shown for the number of passing students and their average when it is 0.
inline constexpr std::string_view kNoFigure = "???";

inline constexpr int kStatisticsMinimumSize = 420;
inline constexpr int kSubjectStatisticsMinimumWidth = 685;

// The students a statistic is taken over.
enum class StatisticsScope {
    AllActive,  // every record of the database ("(für alle aktiven Schüler)")
    Group,      // the group from the current record ("für GRUPPE ...")
};

// `titel` and `bedingungen` of the windows, Windows-1252.
std::string GradeStatisticsTitle();   // "Gesamt-Abitur-Ergebnis-Statistik"
std::string CourseStatisticsTitle();  // "Kurs-Bewertungs-Statistik"
std::string SubjectStatisticsTitle(HistogramKind kind);
std::string StatisticsConditions(StatisticsScope scope);

struct GradeStatisticsContent {
    std::string caption;     // `titel`
    std::string groupLabel;  // `bedingungen`
    std::string students;    // the taken students, male, female
    std::string male;
    std::string female;
    StatisticsGrid grid;       // 33 rows, 5 columns
    std::string passing;       // "%10.0f", or "???" when 0
    std::string averageGrade;  // "%8.2f", or "???" when 0
    int minimumWidth = kStatisticsMinimumSize;
    int minimumHeight = kStatisticsMinimumSize;
};

// The course and the subject statistic.
struct CohortStatisticsContent {
    std::string caption;
    std::string groupLabel;
    std::string students;  // "untersuchte Schüler:"
    std::string male;      // "männlich:"
    std::string female;    // "weiblich:"
    std::string matching;  // "passende Schüler:" (male + female)
    StatisticsGrid grid;   // 61 rows: subject i in rows 2i - 1 and 2i
    int minimumWidth = kStatisticsMinimumSize;
    int minimumHeight = kStatisticsMinimumSize;
};

// Headings "Abinote", "Anzahl Abiturienten", "Anteil [%]", "Anzahl männl.", "Anzahl weibl.";
// rows 1..31 grade "%4.1f", count "%30.0f", percentage "%15.2f", sex counts "%23.0f", each
// empty when 0, 18 pixels high with a value and 6 without; row 32 "n.best." always shows
// its numbers.
GradeStatisticsContent MakeGradeStatisticsContent(const GradeTable& table, const std::string& titel,
                                                  const std::string& bedingungen);

// Row 2i - 1: the name of catalogue entry i and its averages ("%9.2f", "Sem.-Schnitt" and
// "Gesamt-Schnitt" "%20.2f"; empty without values); row 2i is not shown.
CohortStatisticsContent MakeCourseStatisticsContent(const CourseTable& table,
                                                    const SubjectCatalogue& catalogue,
                                                    const std::string& titel, const std::string& bedingungen);

// Columns "15" .. "00", "--" with the counts (empty when 0). The examination kinds show
// name + " (GK)" in row 2i - 1 and name + " (LK)" in row 2i; the semester kinds only row
// 2i - 1 with the plain name.
CohortStatisticsContent MakeSubjectStatisticsContent(const PointsHistogram& histogram,
                                                     const SubjectCatalogue& catalogue,
                                                     const std::string& titel,
                                                     const std::string& bedingungen);

}  // namespace velmora
