#include "data/WeeklyHours.h"

namespace velmora {

int WeeklyHours(const SubjectCatalogue& catalogue, const StudentRecord& record)
{
    int hours = 0;
    for (int row = 1; row <= kSubjectRows; ++row) {
        const SubjectSlot& slot = record.row(row);
        if (slot.Fachname == kEmptyRow)
            continue;
        // The first entry of the name counts, so a name entered twice in the catalogue is
        // not counted twice.
        for (const SubjectDefinition& subject : catalogue) {
            if (subject.Fachname.view() == slot.Fachname.view()) {
                hours += slot.Hauptfach == 1 ? subject.StundenHauptfach : subject.StundenNormal;
                break;
            }
        }
    }
    return hours;
}

}  // namespace velmora
