/*
 * Checks selected numbers, texts, reserves and the floating-point factor that
 * SetDefaultAbiturDefinitions puts into AbiturDefinitions, so that a field at the wrong place or
 * of the wrong size shows up as a wrong value.
 */
#include <gtest/gtest.h>

#include "data/Defaults.h"

using namespace velmora;

TEST(DefaultsTest, AbiturDefinitionsSitAtTheirOffsets)
{
    AbiturDefinitions d;
    SetDefaultAbiturDefinitions(d);
    EXPECT_EQ(d.MindestWochenstunden, 36);
    EXPECT_EQ(d.AbiDefReserveA, 25);
    EXPECT_EQ(d.FHRGesamtMaximum, 285);
    EXPECT_EQ(d.BlockIAnzahl, 22);
    EXPECT_EQ(d.SportMaximal, 3);
    EXPECT_EQ(d.SpaetbeginnSemester3, 2);
    EXPECT_EQ(d.AbiDefReserveC, 0);
    EXPECT_EQ(d.AnzahlDoppelfaecher, 2);
    EXPECT_EQ(d.BlockIIIMaximum, 300);
    EXPECT_EQ(d.FaktorEinzelpruefung, 3);
    EXPECT_EQ(d.PruefungsfachSchwelle, 20);
    EXPECT_EQ(d.FaktorMuendlichBeiZwei, 1);
    EXPECT_EQ(d.AbiturGesamtMinimum, 280);
    EXPECT_EQ(d.AbiturGesamtMaximum, 840);
    EXPECT_EQ(d.AbiDefBeschreibung, "Standard-Abitur-Definition");
    EXPECT_EQ(d.AbiDefText5, "-- frei --");
    EXPECT_EQ(d.AbiDefFaktor3, 1.0);
}
