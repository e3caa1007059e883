#pragma once

// The course choices of the sample cohort and the deterministic grade model that gives every
// student believable points: a personal level, a leaning towards some subjects and a small
// spread from semester to semester.

#include <string_view>

#include "data/StudentRecord.h"
#include "data/sample/SampleFill.h"

namespace velmora::sample {

// The usual course profiles of the school. Rows 1..6 are the main subjects, row 7 art or
// music, row 8 religion or philosophy, row 9 sport, rows 10..12 further subjects.
enum class Profile {
    Sprachlich,             // En, Bio, Fr; De and En counted double
    Naturwissenschaftlich,  // En, Ph, Ch; Ma and Ph counted double
    Biologisch,             // En, Bio, Ch; De and Bio counted double
    Gesellschaftlich,       // En, Bio, Fr; De and Ge counted double
    Altsprachlich,          // En, Ch, La; De and La counted double
};
enum class Art { Kunst, Musik };
enum class Belief { Evangelisch, Katholisch, Philosophie };
enum class Leaning { Balanced, Languages, Mint, Society, Arts, Sport };

// Which examinations the student has chosen so far.
enum class ExamChoice {
    None,        // not yet chosen (or left before choosing)
    Compulsory,  // only the written examinations in Deutsch and Mathematik
    Profile,     // the examinations and doubled subjects of the profile
};

struct GradeModel {
    Word key;   // seeds the spread
    int level;  // the student's typical points
    Leaning leaning;
};

// Rows 1..12 of the profile, with course names for the tutor group `group` (1, 2, 3, ...).
void AddCourses(StudentRecord& record, Profile profile, Art art, Belief belief, int group, ExamChoice exams);
// The default language table of the profile.
void AddProfileLanguages(StudentRecord& record, Profile profile);

// Short course name: "De-HF1" for a main subject, "Sk-1" for a further subject.
std::string CourseName(std::string_view utf8Subject, bool main, int group);

// Points of one subject row for one occasion (`salt`: 1..4 the semesters, 5 and 6 the
// repeated semesters of a demotion, 10 and above the examinations), 1..15.
int ModelPoints(const GradeModel& model, const StudentRecord& record, int row, int salt, int shift = 0);

// Grades semesters 1..`last` (at most 4) of one subject row.
void GradeRow(StudentRecord& record, const GradeModel& model, int row, int last);
// Grades semesters 1..`graded` of every subject row; semester `graded`+1 is graded for rows
// 1..`partialRows` only (the grade sheet is still being entered).
void GradeSemesters(StudentRecord& record, const GradeModel& model, int graded, int partialRows = 0);
// A demotion into semester `firstRepeated` (1..3): `zurueck` and the saved old results of the
// two repeated semesters (entries 5 and 6), `drop` points below the model.
void SaveDemotedSemesters(StudentRecord& record, const GradeModel& model, int firstRepeated, int drop);
// Rates every chosen examination that has no rating yet (sport also gets its practical part).
void RateExams(StudentRecord& record, const GradeModel& model);

}  // namespace velmora::sample
