/*
 * Checks the row-in-use predicates. A qualification slot counts as unused for both row kinds when
 * its name is the unknown-row placeholder, its course name is empty and every rating is set to no
 * points. A semester mark or an oral examination flag makes it count again.
 */
#include <gtest/gtest.h>

#include "data/RecordRows.h"

using namespace velmora;

TEST(RecordRowsTest, PlaceholderNamesAndMarkedEntries)
{
    SubjectSlot slot{};
    slot.Fachname.set(kUnknownRow);
    slot.Kursname.set("");
    for (SemesterEntry& entry : slot.Semesterdaten)
        entry.Bewertung.set(kNoPoints);
    slot.Bewertung_prkt.set(kNoPoints);
    slot.Bewertung_schr.set(kNoPoints);
    slot.Bewertung_mdl.set(kNoPoints);
    EXPECT_FALSE(QualificationRowInUse(slot));
    EXPECT_FALSE(IntroductoryRowInUse(slot));

    slot.Semesterdaten[2].Zusatzinfo = 1;  // marked without a grade still counts
    EXPECT_TRUE(SemesterEntryInUse(slot.Semesterdaten[2]));
    EXPECT_TRUE(QualificationRowInUse(slot));

    slot.Semesterdaten[2].Zusatzinfo = 0;
    // With the mark cleared and the course name set to the empty-row placeholder, the row is
    // unused again, so the oral examination flag that follows is what turns it back on.
    slot.Kursname.set(kEmptyRow);
    EXPECT_FALSE(QualificationRowInUse(slot));
    slot.Pruefung_mdl = 1;
    EXPECT_TRUE(QualificationRowInUse(slot));
}
