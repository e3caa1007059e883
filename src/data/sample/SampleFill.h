#pragma once

// Small helpers that fill the parts of a sample student record from readable UTF-8 values.
// A value that does not fit its field, or a character that Windows-1252 cannot hold, is a
// mistake in the sample tables: the helpers refuse it (std::length_error,
// std::invalid_argument) instead of cutting or replacing it silently.

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "data/StudentRecord.h"

namespace velmora::sample {

// UTF-8 -> Windows-1252, refusing characters without a Windows-1252 byte.
std::string Encode(std::string_view utf8);
// Encodes and checks the length against `capacity`.
std::string Fit(std::string_view utf8, std::size_t capacity);

template <std::size_t N> void SetText(Text<N>& field, std::string_view utf8)
{
    field.set(Fit(utf8, N));
}

// `Bemerkungen` (1000 characters) and `interneNotizen` (2000 characters).
void SetRemarks(StudentRecord& record, std::string_view utf8);
void SetInternalNotes(StudentRecord& record, std::string_view utf8);

enum class Exam { None, Written, Oral, WrittenAndOral };

// A subject in row `row`: name, main-subject mark, course; taken in the introductory phase.
void SetSubject(StudentRecord& record, int row, std::string_view utf8Name, bool main,
                std::string_view course);
void SetExam(SubjectSlot& slot, Exam exam);

// Semester points as written on a grade sheet: "12 11 -- 09" fills entries 1..4 from the
// left; fewer values leave the later entries as they are.
void SetPoints(SubjectSlot& slot, std::string_view points);
// The saved results of the two repeated semesters (entries 5 and 6).
void SetSavedPoints(SubjectSlot& slot, std::string_view points);
// Credits (`Anrechnung`) and marks (`Zusatzinfo`) of semesters 1..4: "x" sets, "-" clears.
void SetCredits(SubjectSlot& slot, std::string_view pattern);
void SetMarks(SubjectSlot& slot, std::string_view pattern);
// Examination ratings; "--" leaves a rating open.
void RateWritten(SubjectSlot& slot, std::string_view points);
void RateOral(SubjectSlot& slot, std::string_view points);
void RatePractical(SubjectSlot& slot, std::string_view points);

struct Language {
    std::string_view name;                     // UTF-8
    std::string_view from;                     // year group "05".."12"
    std::string_view to;                       // year group, or "--" while it is still taught
    bool late = false;                         // `spaetbeginnend`
    std::string_view grade = "";               // `Abschlussnote`
    std::string_view certificate = kEmptyRow;  // `Abschlussart`, e.g. "Latinum"
};
// Replaces the whole language table (rows 1..5) by `languages`, in the given order.
void SetLanguages(StudentRecord& record, std::initializer_list<Language> languages);

struct CompletedSubject {
    std::string_view name;  // UTF-8
    std::string_view from;
    std::string_view to;
    std::string_view grade;
};
// Replaces the subjects completed before the qualification phase.
void SetCompletedSubjects(StudentRecord& record, std::initializer_list<CompletedSubject> subjects);

struct LearningAchievement {
    std::string_view topic;   // `Thema`, UTF-8
    std::string_view mentor;  // `Mentor`
    std::string_view documentation = kNoPoints;
    std::string_view colloquium = kNoPoints;
    std::string_view total = kNoPoints;
};
// The BLL: `included` sets `einbringen`; `row` (0 for none) gets the `BLLFach` mark.
void SetLearningAchievement(StudentRecord& record, const LearningAchievement& bll, bool included, int row);

struct Abgang {
    std::string_view year;   // `AbgangJahrgang`: "11" or "12"
    std::string_view half;   // `AbgangHalbjahr`: "1." or "2."
    std::string_view from;   // `GymnOberstufeVon`, TT.MM.JJ
    std::string_view until;  // `GymnOberstufeBis`
};
void SetAbgang(StudentRecord& record, const Abgang& abgang);

}  // namespace velmora::sample
