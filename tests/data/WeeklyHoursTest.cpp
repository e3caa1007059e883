#include <gtest/gtest.h>

#include "data/Catalogue.h"
#include "data/Defaults.h"
#include "data/NewRecord.h"
#include "data/WeeklyHours.h"
#include "support/BuiltInDefaults.h"

using namespace velmora;
using velmora::testing::BuiltInDefaults;

TEST(WeeklyHoursTest, MainAndOrdinaryHoursOfTheChosenSubjects)
{
    SubjectCatalogue catalogue = BuiltInDefaults().catalogue;
    ProgramSettings settings;
    SetDefaultProgramSettings(settings);
    AbiturDefinitions definitions;
    SetDefaultAbiturDefinitions(definitions);
    StudentRecord record;
    MakeBlankRecord(record, 1, {catalogue, settings, definitions});
    // Rows 1..3 hold Deutsch, Mathematik, Geschichte as main subjects (rows 1..6 preset).
    EXPECT_EQ(WeeklyHours(catalogue, record), 12);

    record.row(4).Fachname.set("Englisch");    // main: 4
    record.row(7).Fachname.set("Sport");       // ordinary: 2
    record.row(8).Fachname.set("Astrologie");  // unknown: nothing
    catalogue[23].StundenNormal = 3;
    EXPECT_EQ(WeeklyHours(catalogue, record), 19);

    // A name entered twice in the catalogue counts once.
    catalogue[25].Fachname.set("Sport");
    EXPECT_EQ(WeeklyHours(catalogue, record), 19);
}
