/*
 * Fills the open points texts of a record copy row by row, either with a rounded average of the
 * row's graded semesters or with full points, and also values an included BLL total. Both routines
 * go through fillRow. It touches only open texts: the semesters after the last graded one and the
 * examinations the row has chosen. A text that already holds valid points is never overwritten.
 */
#include "compute/FillOpenResults.h"

#include <cmath>

#include "compute/BllPoints.h"
#include "compute/Points.h"

namespace velmora {

namespace {

// The highest valid points text. FillWithMaximum writes it into every open text it may fill.
constexpr std::string_view kFullPoints = "15";

// Number of the last semester 1..4 with valid points, 0 when none.
int lastGradedSemester(const SubjectSlot& slot)
{
    // The loop keeps overwriting, so an open semester between graded ones does not stop the
    // search: graded 1, open 2 and graded 3 give 3.
    int last = 0;
    for (int s = 1; s <= 4; ++s) {
        if (!IsOpen(slot.Semesterdaten[s - 1].Bewertung.view()))
            last = s;
    }
    return last;
}

void fillIfOpen(Text<2>& points, std::string_view value)
{
    if (IsOpen(points.view()))
        points.set(value);
}

void fillRow(SubjectSlot& slot, int last, std::string_view value)
{
    // Semesters up to and including the last graded one stay as they are, even when they are open.
    for (int s = last + 1; s <= 4; ++s)
        fillIfOpen(slot.Semesterdaten[s - 1].Bewertung, value);
    if (slot.Pruefung_schr == 1)
        fillIfOpen(slot.Bewertung_schr, value);
    if (slot.Pruefung_mdl == 1)
        fillIfOpen(slot.Bewertung_mdl, value);
}

}  // namespace

void FillWithAverage(StudentRecord& record)
{
    for (int n = 1; n <= kSubjectRows; ++n) {
        SubjectSlot& slot = record.row(n);
        int sum = 0;
        for (int s = 1; s <= 4; ++s)
            sum += SummandPoints(slot.Semesterdaten[s - 1].Bewertung.view());
        // Divided by the number of the last graded semester: an open semester before it
        // lowers the average like a 0.
        const int last = lastGradedSemester(slot);
        const double average = last == 0 ? 0.0 : static_cast<double>(sum) / last;
        // Adding 0.49 rounds halves down. A sum of 25 over last 2 gives 12.5 + 0.49 = 12.99, floor
        // 12. A sum of 30 over 3 gives 10.
        const std::string value = PointsText(static_cast<int>(std::floor(average + 0.49)));
        fillRow(slot, last, value);

        // This is checked on row 1 only, so the BLL is valued once per record and can fall back on
        // row 1's value.
        if (n == 1 && record.einbringen == 1 && IsOpen(record.Gesamtbewertung.view())) {
            const int documentation = ValidPoints(record.Bewertung_Doku.view());
            const int colloquium = ValidPoints(record.Bewertung_Kollo.view());
            if (documentation >= 0 && colloquium >= 0)
                record.Gesamtbewertung.set(
                    PointsText(static_cast<int>(std::floor((documentation + colloquium) * 0.5 + 0.49))));
            else if (documentation >= 0)
                record.Gesamtbewertung.set(PointsText(documentation));
            else
                record.Gesamtbewertung.set(value);
        }
    }
}

void FillWithMaximum(StudentRecord& record, const AbiturDefinitions& definitions)
{
    for (int n = 1; n <= kSubjectRows; ++n) {
        SubjectSlot& slot = record.row(n);
        fillRow(slot, lastGradedSemester(slot), kFullPoints);
    }
    // Only einbringen is tested here. The total is set from BLLPointsProjected whatever its
    // current text holds.
    if (record.einbringen == 1)
        record.Gesamtbewertung.set(PointsText(BLLPointsProjected(record, definitions)));
}

}  // namespace velmora
