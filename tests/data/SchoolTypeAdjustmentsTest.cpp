/*
 * For each special school type, applies the school-type adjustments to the built-in catalogue
 * twice. With default settings the subject must not carry the main-subject attribute. With that
 * type's flag set, the subject must be found at its catalogue index as a main subject and appear
 * in the main-subject list, which keeps its size of 13.
 */
#include <gtest/gtest.h>

#include "data/Catalogue.h"
#include "data/CatalogueLists.h"
#include "data/Defaults.h"
#include "data/SchoolTypeAdjustments.h"
#include "support/BuiltInDefaults.h"
#include "support/SubjectListsOf.h"

using namespace velmora;
using namespace velmora::testing;

TEST(SchoolTypeAdjustmentsTest, EachSchoolTypeMakesItsSubjectsMainSubjects)
{
    const struct {
        // Pointer to the SchoolSettings member that switches the school type on, so one loop can
        // set a different flag for each case.
        Word SchoolSettings::*schoolFlag;
        const char* subject;
        int index;
    } cases[] = {
        {&SchoolSettings::SportGymnasium, "Sport", 23},
        {&SchoolSettings::MusikGymnasium, "Musik", 15},
        {&SchoolSettings::KunstSchule, "Kunst und Gestaltung", 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.subject);
        SchoolSettings school;
        SetDefaultSchoolSettings(school);
        SubjectCatalogue catalogue = BuiltInDefaults().catalogue;
        ApplySpecialSchoolAdjustments(catalogue, school);
        // FindSubject gives 0 when no entry matches both name and attribute, so the default
        // settings must leave the subject without the main-subject attribute.
        EXPECT_EQ(FindSubject(catalogue, c.subject, kAttrHauptfach), 0);

        // The second adjustment runs on a catalogue that has already passed through the adjustment
        // once with default settings.
        school.*c.schoolFlag = 1;
        ApplySpecialSchoolAdjustments(catalogue, school);
        EXPECT_EQ(FindSubject(catalogue, c.subject, kAttrHauptfach), c.index);
        const SubjectLists lists = SubjectListsOf(catalogue);
        EXPECT_NE(std::find(lists.mainSubjects.begin(), lists.mainSubjects.end(), c.subject),
                  lists.mainSubjects.end());
        // Only the subjects of that school type change.
        EXPECT_EQ(lists.mainSubjects.size(), 13u);
    }
}
