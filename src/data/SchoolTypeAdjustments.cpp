/*
 * Turns the special-school flags into catalogue changes. For each flag equal to 1, every entry
 * whose matching subject flag is 1 gets istHauptfach set to 1, and nothing is ever cleared.
 */
#include "data/SchoolTypeAdjustments.h"

namespace velmora {

void ApplySpecialSchoolAdjustments(SubjectCatalogue& catalogue, const SchoolSettings& school)
{
    const struct {
        Word schoolFlag;
        Word SubjectDefinition::*subjectFlag;
    } rules[] = {
        {school.SportGymnasium, &SubjectDefinition::istSport},
        {school.MusikGymnasium, &SubjectDefinition::istMusik},
        {school.KunstSchule, &SubjectDefinition::istKunst},
    };
    for (const auto& rule : rules) {
        if (rule.schoolFlag != 1)
            continue;
        // Starts at 1, so entry 0 is never changed.
        for (int index = 1; index < kCatalogueEntries; ++index) {
            if (catalogue[index].*rule.subjectFlag == 1)
                catalogue[index].istHauptfach = 1;
        }
    }
}

}  // namespace velmora
