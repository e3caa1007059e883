/*
 * Checks entries of the default catalogue and the lookups FindSubject and HasAttribute.
 * FindSubject returns the index of the matching entry, and 0 when nothing matches. A second test
 * compares the one-pass SubjectAttributes set with FindSubject for every attribute code from -1 to
 * 40. It includes a name held twice, a name that entry 0 also holds, an unknown name and the empty
 * name.
 */
#include <gtest/gtest.h>

#include "data/Catalogue.h"
#include "data/Defaults.h"

using namespace velmora;

TEST(CatalogueTest, DefaultEntriesAndLookups)
{
    SubjectCatalogue catalogue;
    SetDefaultCatalogue(catalogue);
    EXPECT_EQ(catalogue[0].Fachname, "   - - -");
    EXPECT_EQ(catalogue[0].HauptfachErlaubt, 0);
    EXPECT_EQ(catalogue[1].Zeugnisposition, 18);
    EXPECT_EQ(catalogue[6].Fachname, "Franz\xF6sisch");
    EXPECT_EQ(catalogue[30].Fachname, "   - - -");
    EXPECT_EQ(catalogue[30].StundenHauptfach, 4);

    // Sport is in the catalogue but not flagged as a main subject, so the lookup answers 0.
    EXPECT_EQ(FindSubject(catalogue, "Sport", kAttrHauptfach), 0);
    EXPECT_EQ(FindSubject(catalogue, "Sport", kAttrSport), 23);
    EXPECT_EQ(FindSubject(catalogue, "Sport", 4), 23);  // 4 and 9 compare the name only
    // The name comparison is case-sensitive: "sport" does not find Sport.
    EXPECT_EQ(FindSubject(catalogue, "sport", kAttrNameOnly), 0);
    EXPECT_EQ(FindSubject(catalogue, "Englisch", kAttrCoreOrScienceOrLanguage), 4);
    EXPECT_EQ(FindSubject(catalogue, "Deutsch", kAttrCoreOrScienceOrLanguage), 3);
    // Sozialkunde is in the catalogue but has none of the three flags that this combined attribute
    // accepts.
    EXPECT_EQ(FindSubject(catalogue, "Sozialkunde", kAttrCoreOrScienceOrLanguage), 0);
    // The last argument is the byte offset of the SubjectDefinition field to test, taken with
    // offsetof.
    EXPECT_TRUE(
        HasAttribute(catalogue, "Musik", kAttrNameOnly, offsetof(SubjectDefinition, PraxisHauptfach)));
    EXPECT_FALSE(HasAttribute(catalogue, "Musik", kAttrNameOnly, offsetof(SubjectDefinition, PraxisNormal)));
}

// The one-pass attribute set answers exactly what FindSubject answers, also for names the
// catalogue holds twice and for a name that entry 0 holds as well.
TEST(CatalogueTest, AttributeSetsAgreeWithTheLookup)
{
    SubjectCatalogue catalogue;
    SetDefaultCatalogue(catalogue);
    // Entry 29 becomes a second Sport with different flags, so the answers must agree for a name
    // held twice.
    catalogue[29].Fachname.set("Sport");
    catalogue[29].istSport = 0;
    catalogue[29].istHauptfach = 1;
    catalogue[30].Fachname.set("Informatik");
    catalogue[30].istNaturwissenschaft = 1;
    // Entry 0 takes the name that entry 30 now holds; the expected answer is still whatever
    // FindSubject(...) != 0 says.
    catalogue[0].Fachname.set("Informatik");
    catalogue[0].istNaturwissenschaft = 1;
    for (const char* name : {"Sport", "Informatik", "Englisch", "Deutsch", "   - - -", "Astrologie", ""}) {
        const SubjectAttributes attributes(catalogue, name);
        // The range -1 to 40 also takes in codes that have no named constant, and both forms must
        // agree on those too.
        for (int attribute = -1; attribute <= 40; ++attribute)
            EXPECT_EQ(attributes.has(attribute), FindSubject(catalogue, name, attribute) != 0)
                << name << " " << attribute;
    }
}
