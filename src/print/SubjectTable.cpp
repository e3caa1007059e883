#include "print/SubjectTable.h"

#include "data/Conversions.h"
#include "print/FormPieces.h"

namespace velmora::print {

namespace {

// Each flag counts as chosen only when it is exactly 1.
bool isExamOrBll(const SubjectSlot& slot)
{
    return slot.Pruefung_schr == 1 || slot.Pruefung_mdl == 1 || slot.BLLFach == 1;
}

int points(const Text<2>& text)
{
    return PointsValue(text.view(), false);
}

bool credited(const SubjectSlot& slot, int semester)
{
    return slot.Semesterdaten[semester].Anrechnung == 1;
}

QString number(const std::optional<int>& value)
{
    return value ? QString::number(*value) : QString();
}

}  // namespace

// Plain rows add all four credited semesters, examination and BLL rows only the first three, since
// RowBlock3 counts their fourth. With credited points 10, 12, 11 and 9 a plain row gives 42 and an
// examination row 33.
std::optional<int> RowBlock1(const SubjectSlot& slot)
{
    if (slot.doppeltWerten == 1)
        return std::nullopt;
    const int counted = isExamOrBll(slot) ? 3 : 4;
    int sum = 0;
    for (int s = 0; s < counted; ++s) {
        if (credited(slot, s))
            sum += points(slot.Semesterdaten[s].Bewertung);
    }
    return sum;
}

// Semesters 0 to 2 are weighed by BlockIIFaktorSem1bis3 and semester 3 by BlockIIFaktorSem4;
// uncredited semesters add nothing. With factors 2 and 1, credited points 10, 10, 10 and 8 give
// 68.
std::optional<int> RowBlock2(const SubjectSlot& slot, const AbiturDefinitions& d)
{
    if (slot.doppeltWerten != 1)
        return std::nullopt;
    int sum = 0;
    for (int s = 0; s < 4; ++s) {
        if (credited(slot, s))
            sum += points(slot.Semesterdaten[s].Bewertung) *
                   (s < 3 ? d.BlockIIFaktorSem1bis3 : d.BlockIIFaktorSem4);
    }
    return sum;
}

std::optional<int> RowBlock3(const SubjectSlot& slot, const AbiturDefinitions& d)
{
    if (!isExamOrBll(slot))
        return std::nullopt;
    // Starts from the fourth semester if credited, then adds the examination points. Two
    // examinations are weighted separately; otherwise one grade takes FaktorEinzelpruefung, and a
    // row with neither examination flag at 1 takes Bewertung_mdl.
    int sum = credited(slot, 3) ? points(slot.Semesterdaten[3].Bewertung) : 0;
    if (slot.Pruefung_schr == 1 && slot.Pruefung_mdl == 1)
        sum += points(slot.Bewertung_schr) * d.FaktorSchriftlichBeiZwei +
               points(slot.Bewertung_mdl) * d.FaktorMuendlichBeiZwei;
    else
        sum += points(slot.Pruefung_schr == 1 ? slot.Bewertung_schr : slot.Bewertung_mdl) *
               d.FaktorEinzelpruefung;
    return sum;
}

SubjectRowCells SubjectRowCellsOf(const SubjectSlot& slot, bool alleBewertungenNormal,
                                  const AbiturDefinitions& d)
{
    SubjectRowCells cells;
    cells.fach = Printed(slot.Fachname);
    // A placeholder row keeps only its name; every other cell stays empty, the block parts
    // included.
    if (slot.Fachname == kEmptyRow)
        return cells;
    const bool doubled = slot.doppeltWerten == 1;
    const bool bll = slot.BLLFach == 1;
    cells.mark = doubled && bll ? QStringLiteral("?!?")
                 : doubled      ? QStringLiteral("2x")
                 : bll          ? QStringLiteral("BesLL")
                                : QString();
    if (slot.Hauptfach == 1)
        cells.main = QStringLiteral("HF");
    for (int s = 0; s < 4; ++s) {
        const SemesterEntry& entry = slot.Semesterdaten[s];
        const QString value = Printed(entry.Bewertung);
        // Credited semesters, or all of them under alleBewertungenNormal, are padded with blanks,
        // so a two-character value prints as " 12 " and as "(12)" at the same width.
        cells.semesters[s] = entry.Anrechnung == 1 || alleBewertungenNormal
                                 ? QStringLiteral(" %1 ").arg(value)
                                 : QStringLiteral("(%1)").arg(value);
        cells.semesterMarked[s] = entry.Zusatzinfo == 1;
    }
    if (slot.Pruefung_schr == 1)
        cells.written = Printed(slot.Bewertung_schr);
    if (slot.Pruefung_mdl == 1)
        cells.oral = Printed(slot.Bewertung_mdl);
    cells.block1 = number(RowBlock1(slot));
    cells.block2 = number(RowBlock2(slot, d));
    cells.block3 = number(RowBlock3(slot, d));
    return cells;
}

SubjectTableSums SumsOf(const StudentRecord& record, const AbiturDefinitions& d)
{
    SubjectTableSums sums;
    for (int n = 1; n <= kSubjectRows; ++n) {
        const SubjectSlot& slot = record.row(n);
        if (slot.Fachname != kEmptyRow)
            sums.block1 += RowBlock1(slot).value_or(0);
        sums.block2 += RowBlock2(slot, d).value_or(0);
        sums.block3 += RowBlock3(slot, d).value_or(0);
    }
    return sums;
}

}  // namespace velmora::print
