#pragma once

// How the exam office of the sample school credits (`Anrechnung`) a student's semester
// results: the way a careful teacher would set them by hand.

#include "data/NewRecord.h"
#include "data/StudentRecord.h"

namespace velmora::sample {

// Credits for the Abitur: all four semesters of the doubled subjects, the examination subjects
// (the BLL subject included) and the four-semester core subjects; the best results of art or
// music and of religion or philosophy up to their minimum; four semesters of one natural
// science and one foreign language; semesters 3 and 4 of a late-beginning first or second
// language; then the best remaining results of the other subjects until Block I is full
// (sport only within its limits). Earlier credits of semesters 1..4 are replaced.
void CreditForAbitur(StudentRecord& record, const RecordDefaults& defaults);

// Credits for the school part of the Fachhochschulreife from semesters n and n+1: rows
// `firstMain` and `secondMain` counted double, then two results each of Deutsch, Mathematik, a
// foreign language, a social science and a natural science, then the best remaining results
// up to the number of single results. Other doubling marks are cleared.
void CreditForFhr(StudentRecord& record, int n, int firstMain, int secondMain,
                  const RecordDefaults& defaults);

}  // namespace velmora::sample
