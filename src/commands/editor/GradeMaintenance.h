#pragma once

// Maintenance of one student's subject rows: introductory-phase marks, courses to the own
// class, the two-semester demotion and deleting grades. Each works on rows 1..17.

#include <QString>

#include "commands/port/Ui.h"
#include "commands/session/Session.h"

namespace velmora {

// The record-level steps, also used by the group commands.
void ClearSemesterEntry(SemesterEntry& entry);  // "--", not credited, not marked
void SetIntroductoryMarksOf(StudentRecord& record, Word value);
void ClearSemesterGradesOf(StudentRecord& record);  // entries 1..4
void ClearDemotedGradesOf(StudentRecord& record);   // entries 5 and 6, zurueck = 0
// Saves entries k and k+1 as 5 and 6 and clears them, empties Kursname; for k = 1 the exam
// choice is reset too. k is 1, 2 or 3.
void DemoteRecord(StudentRecord& record, int k);

// "alle Fächer in Einführungsphase "belegt"" (1) / "nicht belegt" (0).
void SetIntroductoryMarks(Session& session, Ui& ui, Word value);
// Button "alle Kurse auf eigene Klasse setzen".
void CoursesToOwnClass(Session& session, Ui& ui);

// The question of "2 Semester zurückstufen ins k. Semester".
QString DemotionQuestion(int k);
// Asks, then demotes the current student into semester k (1, 2 or 3).
void DemoteTwoSemesters(Session& session, Ui& ui, int k);

// "Bewertungen 1. bis 4. Semester löschen".
void ClearSemesterGrades(Session& session, Ui& ui);
// "Bewertungen zurückgestufter Semester löschen".
void ClearDemotedGrades(Session& session, Ui& ui);

}  // namespace velmora
