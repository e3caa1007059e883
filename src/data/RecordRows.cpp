/*
 * Tells for each kind of record row whether it carries data. A name counts as missing when it
 * equals kEmptyRow or kUnknownRow, and a grade counts as missing when it equals kNoPoints.
 */
#include "data/RecordRows.h"

namespace velmora {

bool IsEmptyName(std::string_view name)
{
    return name == kEmptyRow || name == kUnknownRow;
}

bool SemesterEntryInUse(const SemesterEntry& entry)
{
    // An entry is unused only when it is ungraded and Zusatzinfo is not 1, so a Zusatzinfo of 1
    // keeps an ungraded entry in use.
    return !(entry.Bewertung == kNoPoints && entry.Zusatzinfo != 1);
}

bool QualificationRowInUse(const SubjectSlot& slot)
{
    if (!IsEmptyName(slot.Fachname.view()))
        return true;
    // A course name counts as empty when it is kEmptyRow or has zero length.
    if (!(slot.Kursname == kEmptyRow || slot.Kursname.view().empty()))
        return true;
    if (slot.Pruefung_schr == 1 || slot.Pruefung_mdl == 1)
        return true;
    if (!(slot.Bewertung_schr == kNoPoints && slot.Bewertung_mdl == kNoPoints &&
          slot.Bewertung_prkt == kNoPoints))
        return true;
    for (const SemesterEntry& entry : slot.Semesterdaten) {
        if (SemesterEntryInUse(entry))
            return true;
    }
    return false;
}

bool IntroductoryRowInUse(const SubjectSlot& slot)
{
    return !IsEmptyName(slot.Fachname.view());
}

bool LanguageRowInUse(const ForeignLanguageRow& row)
{
    return !(IsEmptyName(row.Fremdsprache.view()) && row.vonJahrgang == kNoPoints &&
             row.bisJahrgang == kNoPoints);
}

bool CompletedRowInUse(const CompletedSubjectRow& row)
{
    return !IsEmptyName(row.Fachname.view());
}

}  // namespace velmora
