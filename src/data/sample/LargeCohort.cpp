/*
 * Scales the sample cohort up to any count. MakeLargeCohort copies active sample records
 * round-robin, numbers each copy by its position and passes it through varyPoints. varyPoints
 * shifts the graded semesters using one linear congruential state that is carried across all
 * copies in order.
 */
#include "data/sample/LargeCohort.h"

#include <algorithm>
#include <cstdint>

#include "data/Conversions.h"
#include "data/sample/SampleCohort.h"

namespace velmora {

namespace {

void varyPoints(StudentRecord& record, std::uint32_t& seed)
{
    for (int row = 1; row <= kSubjectRows; ++row) {
        for (SemesterEntry& semester : record.row(row).Semesterdaten) {
            const std::string_view text = semester.Bewertung.view();
            // Grades that are not exactly two characters get -1 and are left untouched.
            const int value = text.size() == 2 ? PointsValue(text, true) : -1;
            // The state advances for every entry, graded or not. Its top three bits minus 3 give
            // the shift: for example, top bits of 5 move 10 points to 12, and the result is
            // clamped to 0..15.
            seed = seed * 1664525u + 1013904223u;
            if (value >= 0)
                semester.Bewertung.set(
                    PointsText(std::clamp(value + static_cast<int>(seed >> 29) - 3, 0, 15)));
        }
    }
}

}  // namespace

std::vector<StudentRecord> MakeLargeCohort(const RecordDefaults& defaults, int count)
{
    std::vector<StudentRecord> sample;
    for (const StudentRecord& record : MakeSampleCohort(defaults)) {
        if (record.aktiv == kActive)
            sample.push_back(record);
    }
    std::vector<StudentRecord> cohort;
    cohort.reserve(static_cast<std::size_t>(count));
    // A fixed starting state makes every run produce the same sequence.
    std::uint32_t seed = 4711;
    while (static_cast<int>(cohort.size()) < count) {
        // Copy i comes from sample[i % sample.size()], so the sample must hold at least one active
        // record.
        StudentRecord copy = sample[cohort.size() % sample.size()];
        // Position plus 1, so the first copy gets 1; a count of at most 65535 keeps this within a
        // Word.
        copy.interneNummer = static_cast<Word>(cohort.size() + 1);
        varyPoints(copy, seed);
        cohort.push_back(copy);
    }
    return cohort;
}

}  // namespace velmora
