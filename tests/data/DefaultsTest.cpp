#include <gtest/gtest.h>

#include "data/Catalogue.h"
#include "data/Defaults.h"
#include "data/NewRecord.h"

using namespace velmora;

TEST(AbiturDefinitions, DefaultsSitAtTheirOffsets)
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

TEST(Catalogue, DefaultEntriesAndLookups)
{
    SubjectCatalogue catalogue;
    SetDefaultCatalogue(catalogue);
    EXPECT_EQ(catalogue[0].Fachname, "   - - -");
    EXPECT_EQ(catalogue[0].HauptfachErlaubt, 0);
    EXPECT_EQ(catalogue[1].Zeugnisposition, 18);
    EXPECT_EQ(catalogue[6].Fachname, "Franz\xF6sisch");
    EXPECT_EQ(catalogue[30].Fachname, "   - - -");
    EXPECT_EQ(catalogue[30].StundenHauptfach, 4);

    EXPECT_EQ(FindSubject(catalogue, "Sport", kAttrHauptfach), 0);
    EXPECT_EQ(FindSubject(catalogue, "Sport", kAttrSport), 23);
    EXPECT_EQ(FindSubject(catalogue, "Sport", 4), 23);  // 4 and 9 compare the name only
    EXPECT_EQ(FindSubject(catalogue, "sport", kAttrNameOnly), 0);
    EXPECT_EQ(FindSubject(catalogue, "Englisch", kAttrCoreOrScienceOrLanguage), 4);
    EXPECT_EQ(FindSubject(catalogue, "Deutsch", kAttrCoreOrScienceOrLanguage), 3);
    EXPECT_EQ(FindSubject(catalogue, "Sozialkunde", kAttrCoreOrScienceOrLanguage), 0);
    EXPECT_TRUE(
        HasAttribute(catalogue, "Musik", kAttrNameOnly, offsetof(SubjectDefinition, PraxisHauptfach)));
    EXPECT_FALSE(HasAttribute(catalogue, "Musik", kAttrNameOnly, offsetof(SubjectDefinition, PraxisNormal)));
}

// The one-pass attribute set answers exactly what FindSubject answers, also for names the
// catalogue holds twice and for a name that entry 0 holds as well.
TEST(Catalogue, AttributeSetsAgreeWithTheLookup)
{
    SubjectCatalogue catalogue;
    SetDefaultCatalogue(catalogue);
    catalogue[29].Fachname.set("Sport");
    catalogue[29].istSport = 0;
    catalogue[29].istHauptfach = 1;
    catalogue[30].Fachname.set("Informatik");
    catalogue[30].istNaturwissenschaft = 1;
    catalogue[0].Fachname.set("Informatik");
    catalogue[0].istNaturwissenschaft = 1;
    for (const char* name : {"Sport", "Informatik", "Englisch", "Deutsch", "   - - -", "Astrologie", ""}) {
        const SubjectAttributes attributes(catalogue, name);
        for (int attribute = -1; attribute <= 40; ++attribute)
            EXPECT_EQ(attributes.has(attribute), FindSubject(catalogue, name, attribute) != 0)
                << name << " " << attribute;
    }
}

TEST(BlankRecord, PresetsFromCatalogueSettingsAndDefinitions)
{
    SubjectCatalogue catalogue;
    SetDefaultCatalogue(catalogue);
    ProgramSettings settings;
    SetDefaultProgramSettings(settings);
    AbiturDefinitions definitions;
    SetDefaultAbiturDefinitions(definitions);
    StudentRecord record;
    MakeBlankRecord(record, 7, {catalogue, settings, definitions});

    EXPECT_EQ(record.aktiv, 1);
    EXPECT_EQ(record.interneNummer, 7);
    EXPECT_EQ(record.Name, " ???");
    EXPECT_EQ(record.row(1).Fachname, "Deutsch");
    EXPECT_EQ(record.row(2).Fachname, "Mathematik");
    EXPECT_EQ(record.row(3).Fachname, "Geschichte und Politische Bildung");
    EXPECT_EQ(record.row(4).Fachname, "   - - -");
    EXPECT_EQ(record.row(6).Hauptfach, 1);
    EXPECT_EQ(record.row(7).Hauptfach, 0);
    EXPECT_EQ(record.row(17).Semesterzahl, 1);
    EXPECT_EQ(record.row(17).Semesterdaten[5].Bewertung, "--");
    EXPECT_EQ(record.Fremdsprachen[4].Abschlussnote.length, 0);
    EXPECT_EQ(record.abgeschlosseneFaecher[0].Abschlussnote, "-");
    EXPECT_EQ(std::string(record.Bemerkungen), "   - - -");
    EXPECT_EQ(record.AbgangHalbjahr, "--");

    // The last entry flagged for a row wins.
    catalogue[25].Fachname.set("Deutsch als Fremdsprache");
    catalogue[25].istFach1 = 1;
    settings.EinfuehrungVorbelegt = 0;
    MakeBlankRecord(record, 8, {catalogue, settings, definitions});
    EXPECT_EQ(record.row(1).Fachname, "Deutsch als Fremdsprache");
    EXPECT_EQ(record.row(1).Semesterzahl, 0);
}
