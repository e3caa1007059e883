#pragma once

// The planning of the oral examinations still to come, for one student: how many points the
// open oral examinations ("offene mündliche Prüfungen": chosen and unrated) must bring so that
// the final Abitur test finds no error, each of them alone, and which grades the points above
// that reach. It builds on the what-if calculation: a student is planned only when the tests
// the what-if dialog runs first (up to the oral admission) raise no alarm, and an unrated BLL
// counts with its projected points as it does there. Nothing is stored in the record.

#include <optional>
#include <string>
#include <vector>

#include "compute/AbiturBlocks.h"
#include "data/StudentRecord.h"
#include "rules/TestContext.h"

namespace velmora {

inline constexpr int kPlanningMaximum = 15;

enum class PlanningStatus {
    Planned,      // at least one open oral examination
    NoOpenOrals,  // "keine offenen mündlichen Prüfungen"
    NotAdmitted,  // the oral admission raises the alarm
};

struct OpenOralExam {
    int row = 0;          // subject row 1..17
    std::string subject;  // Fachname, Windows-1252
    // The smallest points this examination needs while every other open one brings 15;
    // nothing when 15 are not enough.
    std::optional<int> needed;
};

// What the final test finds when every open oral examination brings `points`.
struct UniformRating {
    int points = 0;
    AbiturBlockResult blocks;
    int gradeTenths = 0;  // the Abitur grade in tenths (23 for 2.3); 0 below the minimum total
    bool passes = false;  // the final Abitur test finds no error
};

// The smallest uniform points that reach a grade (in tenths) or better.
struct GradeStep {
    int gradeTenths = 0;
    int points = 0;
};

struct OralExamPlan {
    PlanningStatus status = PlanningStatus::NoOpenOrals;
    std::vector<int> failedTests;    // NotAdmitted: the numbers of the tests that raised the alarm
    std::vector<OpenOralExam> open;  // in row order

    // Planned: the smallest uniform points that pass (nothing: "nicht erreichbar"), and what
    // the final test finds at them and at 15.
    std::optional<int> needed;
    UniformRating atNeeded;
    UniformRating atFifteen;
    // Every grade from the one at `needed` to the one at 15, best last.
    std::vector<GradeStep> gradeSteps;

    // Still open besides: an unrated BLL, counted with `bllPoints`, its projected points. (A
    // written examination still unrated keeps a student from the oral admission.)
    bool bllOpen = false;
    int bllPoints = 0;
};

// The plan of `record`. The context's random source serves the blind tests as usual.
OralExamPlan PlanOralExams(const StudentRecord& record, const TestContext& context);

// The record the final test judges for a plan: every open oral examination of `record`
// rated `points`, an unrated BLL total set to its projected points.
StudentRecord PlannedRecord(const StudentRecord& record, int points, const AbiturDefinitions& definitions);

// The grade of a tenths value as a person reads it: "2,3"; "0,0" below the minimum.
std::string GradeTenthsText(int tenths);

}  // namespace velmora
