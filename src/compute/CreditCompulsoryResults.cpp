#include "compute/CreditCompulsoryResults.h"

#include <array>

#include "compute/CreditBestSemesters.h"
#include "compute/SubjectMarks.h"

namespace velmora {

namespace {

using Marks = std::array<SubjectMarks, kSubjectRows>;

Marks marksOf(const StudentRecord& record, const CreditContext& context)
{
    Marks marks;
    for (int n = 1; n <= kSubjectRows; ++n)
        marks[n - 1] = SubjectMarksOf(context.catalogue, record.row(n).Fachname.view());
    return marks;
}

// The state of the obligations before anything is credited.
struct Survey {
    int deutsch = 0;
    int mathematik = 0;
    int geschichte = 0;
    bool kunstMusik = false;
    bool religion = false;
    bool science = false;
    bool language = false;
    std::array<bool, kSubjectRows> lateLanguage{};  // late-beginning first or second language
};

Survey survey(const StudentRecord& record, const Marks& marks, const LanguageList& list,
              const AbiturDefinitions& d)
{
    Survey result;
    for (int n = 1; n <= kSubjectRows; ++n) {
        const SubjectSlot& slot = record.row(n);
        const SubjectMarks& mark = marks[n - 1];
        const int credited = CreditedResults(slot);
        if (mark.pflichtfach1)
            result.deutsch += credited;
        if (mark.pflichtfach2)
            result.mathematik += credited;
        if (mark.pflichtfach3)
            result.geschichte += credited;
        if (mark.kunstMusik && credited >= d.EinbringungKunstMusik)
            result.kunstMusik = true;
        if (mark.religion && credited >= d.EinbringungReligionPhilosophie)
            result.religion = true;
        if (mark.science && credited >= d.EinbringungNaturwissenschaft)
            result.science = true;
        if (mark.language && credited >= d.EinbringungFremdsprache)
            result.language = true;
        if (mark.language && IsLateLanguageRow(slot, list, true))
            result.lateLanguage[n - 1] = true;
    }
    return result;
}

// A core subject whose rows together hold fewer credited results than `minimum`: each of its
// rows gets its best missing semesters.
void creditCore(StudentRecord& record, const Marks& marks, bool SubjectMarks::*mark, int count, int minimum)
{
    if (count >= minimum)
        return;
    for (int n = 1; n <= kSubjectRows; ++n) {
        if (marks[n - 1].*mark)
            CreditBestSemesters(record.row(n), minimum - count, false);
    }
}

// Art or music, religion or philosophy: the row whose missing best semesters add the most
// points gets them; an earlier row keeps the choice on equal points, 0 points never win.
void creditBestRow(StudentRecord& record, const Marks& marks, bool SubjectMarks::*mark, int minimum)
{
    int winner = 0;
    int winnerNeeded = 0;
    int best = 0;
    for (int n = 1; n <= kSubjectRows; ++n) {
        if (!(marks[n - 1].*mark))
            continue;
        const SubjectSlot& slot = record.row(n);
        const int needed = minimum - CreditedResults(slot);
        if (needed <= 0)
            continue;
        const int value = BestUncreditedPoints(slot, needed);
        if (value > best) {
            best = value;
            winner = n;
            winnerNeeded = needed;
        }
    }
    if (winner != 0)
        CreditBestSemesters(record.row(winner), winnerNeeded, false);
}

// A natural science or a foreign language: among the rows graded with at least 1 point in
// all four semesters, the one with the highest sum gets all four credited (earlier row on
// equal sums).
void creditBestFullRow(StudentRecord& record, const Marks& marks, bool SubjectMarks::*mark)
{
    int winner = 0;
    int best = 0;
    for (int n = 1; n <= kSubjectRows; ++n) {
        const SubjectSlot& slot = record.row(n);
        if (!(marks[n - 1].*mark) || !AllSemestersReach(slot, 1))
            continue;
        int sum = 0;
        for (int s = 1; s <= kCreditedSemesters; ++s)
            sum += ValidPoints(SemesterOf(slot, s).Bewertung.view());
        if (sum > best) {
            best = sum;
            winner = n;
        }
    }
    if (winner != 0)
        CreditBestSemesters(record.row(winner), 4, true);
}

// The semesters a late-beginning language must have credited ("must" rule), when graded.
void creditLateLanguage(SubjectSlot& slot, const AbiturDefinitions& d)
{
    for (int s = 1; s <= kCreditedSemesters; ++s) {
        SemesterEntry& entry = SemesterOf(slot, s);
        if (d.lateLanguageRule(s) == 2 && ValidPoints(entry.Bewertung.view()) >= 1)
            entry.Anrechnung = 1;
    }
}

}  // namespace

void CreditCompulsoryResults(StudentRecord& record, const CreditContext& context)
{
    const AbiturDefinitions& d = context.definitions;
    LanguageList list;
    BuildLanguageList(list, record, context.catalogue, d);
    const Marks marks = marksOf(record, context);
    const Survey before = survey(record, marks, list, d);

    creditCore(record, marks, &SubjectMarks::pflichtfach1, before.deutsch, d.EinbringungPflichtfach1);
    creditCore(record, marks, &SubjectMarks::pflichtfach2, before.mathematik, d.EinbringungPflichtfach2);
    creditCore(record, marks, &SubjectMarks::pflichtfach3, before.geschichte, d.EinbringungPflichtfach3);
    if (!before.kunstMusik)
        creditBestRow(record, marks, &SubjectMarks::kunstMusik, d.EinbringungKunstMusik);
    if (!before.religion)
        creditBestRow(record, marks, &SubjectMarks::religion, d.EinbringungReligionPhilosophie);
    if (!before.science)
        creditBestFullRow(record, marks, &SubjectMarks::science);
    for (int n = 1; n <= kSubjectRows; ++n) {
        if (before.lateLanguage[n - 1])
            creditLateLanguage(record.row(n), d);
    }
    if (!before.language)
        creditBestFullRow(record, marks, &SubjectMarks::language);
}

}  // namespace velmora
