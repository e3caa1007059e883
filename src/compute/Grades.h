#pragma once

// Average grade from total points, for the Abitur and for the school part of the
// Fachhochschulreife. Grades are 1.0..4.0; 0.0 means below the minimum total.

#include <string>

#include "data/AbiturDefinitions.h"

namespace velmora {

inline constexpr double kAbiturGradeStep = 16.805;
inline constexpr double kFhrGradeStep = 5.703;

// 4.0 only for exactly the minimum; every further 0.1 needs a total above the next limit
// minimum + k * step (truncated); never below 1.0.
double GradeFromTotal(int total, int minimum, int maximum, double step);

double AbiturGrade(int total, const AbiturDefinitions& definitions);
double FHRGrade(int total, const AbiturDefinitions& definitions);

// The shown form of a grade: one decimal with a decimal comma ("2,5", "0,0").
std::string FormatGrade(double grade);

}  // namespace velmora
