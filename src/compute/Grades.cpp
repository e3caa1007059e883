#include "compute/Grades.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace velmora {

double GradeFromTotal(int total, int minimum, int maximum, double step)
{
    if (total < minimum)
        return 0.0;
    if (total == minimum)
        return 4.0;
    // The grade is counted in tenths: subtracting 0.1 thirty times from 4.0 in floating point
    // does not land on 1.0, and the grade must compare and print exactly.
    int tenths = 40;
    int limit = minimum;
    double exactLimit = minimum;
    do {
        if (total > limit) {
            exactLimit += step;
            limit = static_cast<int>(std::floor(exactLimit));
            --tenths;
        }
    } while (total > limit && maximum > limit && tenths > 10);
    return tenths / 10.0;
}

double AbiturGrade(int total, const AbiturDefinitions& definitions)
{
    return GradeFromTotal(total, definitions.AbiturGesamtMinimum, definitions.AbiturGesamtMaximum,
                          kAbiturGradeStep);
}

double FHRGrade(int total, const AbiturDefinitions& definitions)
{
    return GradeFromTotal(total, definitions.FHRGesamtMinimum, definitions.FHRGesamtMaximum, kFhrGradeStep);
}

std::string FormatGrade(double grade)
{
    // to_chars, not printf: the result never depends on the process locale; the comma is
    // written here, as a German reader expects it.
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, grade, std::chars_format::fixed, 1).ptr;
    std::string shown(text, end);
    std::replace(shown.begin(), shown.end(), '.', ',');
    return shown;
}

}  // namespace velmora
