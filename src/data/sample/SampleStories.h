#pragma once

// What makes single students of the sample cohort special. Each story runs on a record that
// already holds the student's courses, grades, ratings and credits for the stage reached, and
// changes what the story is about (re-crediting where grades or choices change).

#include "data/NewRecord.h"
#include "data/StudentRecord.h"
#include "data/sample/SampleCourses.h"

namespace velmora::sample {

struct StoryContext {
    const RecordDefaults& defaults;
    GradeModel model;
    int group;   // course number of the tutor group
    int graded;  // semesters graded so far
};

using Story = void (*)(StudentRecord&, const StoryContext&);

// Complete records that pass, each with one thing worth seeing.
void CertificateHandedOver(StudentRecord& record, const StoryContext& context);
void TopOfYear(StudentRecord& record, const StoryContext& context);  // sport marked twice
void SchoolCouncil(StudentRecord& record, const StoryContext& context);
void LearningAchievementIncluded(StudentRecord& record, const StoryContext& context);
void LatinumRemark(StudentRecord& record, const StoryContext& context);
void LateSpanish(StudentRecord& record, const StoryContext& context);
void SwedishAndExtraOral(StudentRecord& record, const StoryContext& context);
void OralInArt(StudentRecord& record, const StoryContext& context);
void RowingSquad(StudentRecord& record, const StoryContext& context);  // sport marked
void RepeatedFirstYear(StudentRecord& record, const StoryContext& context);
void SportAsMainSubject(StudentRecord& record, const StoryContext& context);
void ImportedWithExtraRows(StudentRecord& record, const StoryContext& context);  // rows 16, 17
void AthleteWithMarkedSport(StudentRecord& record, const StoryContext& context);
void JoinedFromHamburg(StudentRecord& record, const StoryContext& context);
void SportExempted(StudentRecord& record, const StoryContext& context);
void LateRussian(StudentRecord& record, const StoryContext& context);
void LearningAchievementNotIncluded(StudentRecord& record, const StoryContext& context);
void ExtraOralInEnglish(StudentRecord& record, const StoryContext& context);
void TwoWeakCourses(StudentRecord& record, const StoryContext& context);  // results below 5 points

// Records that fail or are not finished.
void WeakBlockI(StudentRecord& record, const StoryContext& context);
void PhilosophyNotAttended(StudentRecord& record, const StoryContext& context);
void ExamsBelowThreshold(StudentRecord& record, const StoryContext& context);
void NoOralExam(StudentRecord& record, const StoryContext& context);
void ImportedTwice(StudentRecord& record, const StoryContext& context);  // duplicate in row 17
void OralStillAhead(StudentRecord& record, const StoryContext& context);
void CreditsStillOpen(StudentRecord& record, const StoryContext& context);
void RepeatsFirstYear(StudentRecord& record, const StoryContext& context);     // in semester 2
void RepeatsAfterIllness(StudentRecord& record, const StoryContext& context);  // in semester 3
void RepeatsFinalYear(StudentRecord& record, const StoryContext& context);     // in semester 4

// Leavers, the inactive and the deleted record.
void LeftAfterYear11(StudentRecord& record, const StoryContext& context);
void LeftAfterSemester3(StudentRecord& record, const StoryContext& context);
void NotAdmittedAndLeft(StudentRecord& record, const StoryContext& context);
void YearAbroad(StudentRecord& record, const StoryContext& context);
void MovedAway(StudentRecord& record, const StoryContext& context);

}  // namespace velmora::sample
