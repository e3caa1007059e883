/*
 * Checks the generated sample cohort: its record keys, the position of deleted records,
 * byte-for-byte reproducibility, text encoding and field lengths, and catalogue membership of
 * every subject. It also checks that at least one record shows each case the cohort is built to
 * show. A second fixture finds two leavers by key and runs them through the FHR tests; for one of
 * them the FHR computation runs first. The expected figures depend on the default catalogue,
 * settings and definitions the cohort is built from.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "compute/FhrCompute.h"
#include "data/Catalogue.h"
#include "data/Conversions.h"
#include "data/Defaults.h"
#include "data/RecordRows.h"
#include "data/sample/SampleCohort.h"
#include "rules/FhrRules.h"
#include "support/RulePrinters.h"
#include "support/RuleSetup.h"

using namespace velmora;
using velmora::testing::RuleSetup;

namespace {

class SampleCohortTest : public ::testing::Test {
protected:
    // Fills the three members with their defaults before any test calls make or has.
    SampleCohortTest()
    {
        SetDefaultCatalogue(catalogue);
        SetDefaultProgramSettings(settings);
        SetDefaultAbiturDefinitions(definitions);
    }

    // Every call generates a new cohort from the members, so two calls give two independent runs
    // to compare.
    std::vector<StudentRecord> make() const { return MakeSampleCohort({catalogue, settings, definitions}); }
    // True if the catalogue holds an entry with this name that carries the given attribute;
    // FindSubject reports no match as 0.
    bool has(std::string_view name, int attribute) const
    {
        return FindSubject(catalogue, name, attribute) != 0;
    }

    SubjectCatalogue catalogue;
    ProgramSettings settings;
    AbiturDefinitions definitions;
};

// The leavers of the sample cohort against the FHR tests.
class SampleCohortFhrTest : public ::testing::Test {
protected:
    // Looks a record up by its internal key. A missing key fails the test, but a
    // default-constructed record is still returned so the caller can go on.
    StudentRecord student(Word key) const
    {
        const auto found = std::find_if(cohort.begin(), cohort.end(), [key](const StudentRecord& record) {
            return record.interneNummer == key;
        });
        EXPECT_NE(found, cohort.end()) << "key " << key;
        return found != cohort.end() ? *found : StudentRecord{};
    }
    // Requires every listed FHR test to have passed and test 86 to be Done; the label tells which
    // stage failed.
    void expectEveryFhrTestPassed(const char* label)
    {
        for (int number : {70, 71, 72, 73, 74, 75, 76, 81, 82, 83, 84, 85})
            EXPECT_EQ(setup.outcome(number), TestOutcome::Passed) << label << ", test " << number;
        EXPECT_EQ(setup.outcome(86), TestOutcome::Done) << label;
    }

    RuleSetup setup;
    // Declared after setup and therefore initialised after it, so the cohort is built from setup's
    // catalogue, settings and definitions.
    std::vector<StudentRecord> cohort =
        MakeSampleCohort({setup.catalogue, setup.settings, setup.definitions});
};

// True if any qualification row of the record passes the given test; used by the case predicates
// below.
bool anyRow(const StudentRecord& record, const std::function<bool(const SubjectSlot&)>& test)
{
    return std::any_of(std::begin(record.FaecherQualifikation), std::end(record.FaecherQualifikation), test);
}

// Looks for any byte of the given set. The stored texts are Windows-1252, so each of these letters
// occupies a single byte.
bool hasGermanLetter(std::string_view text)
{
    return text.find_first_of("\xE4\xF6\xFC\xC4\xD6\xDC\xDF") != std::string_view::npos;
}

}  // namespace

TEST_F(SampleCohortTest, KeysRunFromOneInDatabaseOrder)
{
    const std::vector<StudentRecord> cohort = make();
    // The cohort size is only bounded, so the checks below must hold for any count from 35 to 45.
    ASSERT_GE(cohort.size(), 35u);
    ASSERT_LE(cohort.size(), 45u);
    std::set<Word> keys;
    for (std::size_t i = 0; i < cohort.size(); ++i) {
        // Each key must equal its position plus one; this alone already rules out duplicates and
        // zero, and the set checks below confirm it.
        EXPECT_EQ(cohort[i].interneNummer, i + 1);
        keys.insert(cohort[i].interneNummer);
    }
    EXPECT_EQ(keys.size(), cohort.size());
    EXPECT_EQ(keys.count(0), 0u);
}

TEST_F(SampleCohortTest, DeletedRecordsStandLast)
{
    const std::vector<StudentRecord> cohort = make();
    const auto firstDeleted = std::find_if(cohort.begin(), cohort.end(),
                                           [](const StudentRecord& r) { return r.aktiv == kDeleted; });
    ASSERT_NE(firstDeleted, cohort.end());
    // Deleted records exist but are not all of the cohort, and they form a tail: every record from
    // the first deleted one on is deleted too.
    EXPECT_NE(firstDeleted, cohort.begin());
    for (auto it = firstDeleted; it != cohort.end(); ++it)
        EXPECT_EQ(it->aktiv, kDeleted) << "key " << it->interneNummer;
    for (const StudentRecord& record : cohort)
        EXPECT_LE(record.aktiv, kDeleted);
}

TEST_F(SampleCohortTest, SameDefaultsGiveTheSameBytes)
{
    const std::vector<StudentRecord> first = make();
    const std::vector<StudentRecord> second = make();
    ASSERT_EQ(first.size(), second.size());
    // Compares the raw bytes of both runs, so the generator must leave padding and unused bytes of
    // every field identical as well.
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(StudentRecord)), 0);
}

// A text that did not fit its field, or a character without a Windows-1252 byte, stops the
// generator; every stored text is Windows-1252, not UTF-8.
TEST_F(SampleCohortTest, TextsFitAndAreWindows1252)
{
    std::vector<StudentRecord> cohort;
    // make throws when a text does not fit or cannot be stored; getting no exception means every
    // text passed.
    ASSERT_NO_THROW(cohort = make());
    EXPECT_EQ(cohort[0].Name, "M\xFCller");
    for (const StudentRecord& record : cohort) {
        for (std::string_view text : {record.Name.view(), record.Vorname.view(), record.Geburtsort.view(),
                                      record.Vollanschrift.view(), record.Tutor.view(), record.Thema.view()})
            EXPECT_EQ(text.find('\xC3'), std::string_view::npos)
                << "UTF-8 left in key " << record.interneNummer;
        // strlen below 1001 and 2001 means the remark holds at most 1000 characters and the note
        // at most 2000, with the terminator inside each array.
        EXPECT_LT(std::strlen(record.Bemerkungen), 1001u);
        EXPECT_LT(std::strlen(record.interneNotizen), 2001u);
    }
}

// Every subject and language is a catalogue name, and rows 1..5 hold what their place asks for.
TEST_F(SampleCohortTest, SubjectsComeFromTheCatalogueInTheirRows)
{
    for (const StudentRecord& record : make()) {
        SCOPED_TRACE("key " + std::to_string(record.interneNummer));
        for (const SubjectSlot& slot : record.FaecherQualifikation) {
            // Empty rows and languages are skipped. Every filled one must name a catalogue entry,
            // and language rows need the foreign-language attribute.
            if (!IsEmptyName(slot.Fachname.view())) {
                EXPECT_TRUE(has(slot.Fachname.view(), kAttrNameOnly)) << slot.Fachname.get();
            }
        }
        for (const ForeignLanguageRow& language : record.Fremdsprachen) {
            if (!IsEmptyName(language.Fremdsprache.view())) {
                EXPECT_TRUE(has(language.Fremdsprache.view(), kAttrFremdsprache))
                    << language.Fremdsprache.get();
            }
        }
        // Rows 1..5 are fixed places: rows 1..3 need the attribute of their place, row 4 a foreign
        // language and row 5 a natural science.
        EXPECT_TRUE(has(record.row(1).Fachname.view(), kAttrFach1));
        EXPECT_TRUE(has(record.row(2).Fachname.view(), kAttrFach2));
        EXPECT_TRUE(has(record.row(3).Fachname.view(), kAttrFach3));
        EXPECT_TRUE(has(record.row(4).Fachname.view(), kAttrFremdsprache));
        EXPECT_TRUE(has(record.row(5).Fachname.view(), kAttrNaturwissenschaft));
    }
}

TEST_F(SampleCohortTest, HoldsTheCasesItIsMeantToShow)
{
    const std::vector<StudentRecord> cohort = make();
    auto isSport = [this](const SubjectSlot& s) { return has(s.Fachname.view(), kAttrSport); };
    // Semesters are counted from 1 here, hence the index semester - 1. A non-negative PointsValue
    // counts as graded.
    auto graded = [](const SubjectSlot& s, int semester) {
        return PointsValue(s.Semesterdaten[semester - 1].Bewertung.view(), true) >= 0;
    };
    // Complete means some row has its fourth semester credited and some written examination
    // carries a rating.
    auto complete = [&](const StudentRecord& r) {
        return anyRow(r, [&](const SubjectSlot& s) { return s.Semesterdaten[3].Anrechnung == 1; }) &&
               anyRow(r, [](const SubjectSlot& s) {
                   return s.Pruefung_schr == 1 && s.Bewertung_schr != kNoPoints;
               });
    };
    // Builds one predicate per target semester: the record went back to that semester and some row
    // has its fifth semester entry in use.
    auto demotedTo = [](Word k) {
        return [k](const StudentRecord& r) {
            return r.zurueck == k &&
                   anyRow(r, [](const SubjectSlot& s) { return SemesterEntryInUse(s.Semesterdaten[4]); });
        };
    };
    struct Case {
        const char* what;
        std::function<bool(const StudentRecord&)> shown;
    };
    // Each case needs only one matching record in the cohort; one record may show several cases.
    const Case cases[] = {
        {"complete record with credits and ratings", complete},
        {"record in semester 2 or 3",
         [&](const StudentRecord& r) {
             // Active, row 1 graded in semester 1 but not in semester 4, not sent back to semester
             // 3, and without a leaving year group.
             return r.aktiv == kActive && graded(r.row(1), 1) && !graded(r.row(1), 4) && r.zurueck != 3 &&
                    r.AbgangJahrgang == kNoPoints;
         }},
        {"BLL included in one subject",
         [](const StudentRecord& r) {
             return r.einbringen == 1 && PointsValue(r.Gesamtbewertung.view(), true) >= 0 &&
                    std::count_if(std::begin(r.FaecherQualifikation), std::end(r.FaecherQualifikation),
                                  [](const SubjectSlot& s) { return s.BLLFach == 1; }) == 1;
         }},
        {"late-beginning language",
         [](const StudentRecord& r) {
             return std::any_of(
                 std::begin(r.Fremdsprachen), std::end(r.Fremdsprachen), [](const ForeignLanguageRow& l) {
                     return l.spaetbeginnend == 1 && YearGroupValue(l.vonJahrgang.view()) >= 10;
                 });
         }},
        {"demoted into semester 1", demotedTo(1)},
        {"demoted into semester 2", demotedTo(2)},
        {"demoted into semester 3", demotedTo(3)},
        {"row 16 or 17 in use",
         [](const StudentRecord& r) {
             return QualificationRowInUse(r.row(16)) || QualificationRowInUse(r.row(17));
         }},
        {"sport as a main subject",
         [&](const StudentRecord& r) {
             return anyRow(r, [&](const SubjectSlot& s) { return isSport(s) && s.Hauptfach == 1; });
         }},
        {"marked sport results",
         [&](const StudentRecord& r) {
             return anyRow(
                 r, [&](const SubjectSlot& s) { return isSport(s) && s.Semesterdaten[0].Zusatzinfo == 1; });
         }},
        {"sport exemption", [](const StudentRecord& r) { return r.Attest == 1; }},
        {"leaver with dates",
         [](const StudentRecord& r) {
             return r.AbgangJahrgang != kNoPoints && r.AbgangHalbjahr != kNoPoints &&
                    !r.GymnOberstufeBis.view().empty();
         }},
        {"completed subjects",
         [](const StudentRecord& r) { return CompletedRowInUse(r.abgeschlosseneFaecher[0]); }},
        {"inactive record", [](const StudentRecord& r) { return r.aktiv == kInactive; }},
        {"umlaut in a name", [](const StudentRecord& r) { return hasGermanLetter(r.Name.view()); }},
        {"sharp s in a name",
         [](const StudentRecord& r) { return r.Name.view().find('\xDF') != std::string_view::npos; }},
        {"remark on the certificate",
         [](const StudentRecord& r) { return ArrayToText(r.Bemerkungen, 1000) != kEmptyRow; }},
        {"internal note with umlauts",
         [](const StudentRecord& r) { return hasGermanLetter(ArrayToText(r.interneNotizen, 2000)); }},
        {"course names", [](const StudentRecord& r) { return !r.row(1).Kursname.view().empty(); }},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(std::any_of(cohort.begin(), cohort.end(), c.shown)) << c.what;

    // The cohort must spread over at least three distinct class names.
    std::set<std::string> classes;
    for (const StudentRecord& record : cohort)
        classes.insert(record.Klasse.get());
    EXPECT_GE(classes.size(), 3u);
}

// The leaver after year 11 carries the credits her school set by hand for semesters 1 + 2:
// exactly eleven credited single results, so test 73 passes.
TEST_F(SampleCohortFhrTest, LeaverWithCreditsSetByHandPasses)
{
    // Runs the FHR tests on the record exactly as generated, without any computation first.
    StudentRecord record = student(37);
    TestFHR(record, 1, false, false, setup.context(), setup.results);
    expectEveryFhrTestPassed("credits as set");
}

// The leaver after semester 3 has no credits yet; the computation for 1 + 2 passes the test.
TEST_F(SampleCohortFhrTest, LeaverWithoutCreditsPassesAfterTheComputation)
{
    StudentRecord record = student(38);
    TestFHR(record, 1, false, false, setup.context(), setup.results);
    // Before the computation, test 73 must report an error for this record.
    EXPECT_EQ(setup.outcome(73), TestOutcome::Error) << "nothing credited yet";

    // The computation changes the record itself, and the next run tests the changed record.
    FHRCompute(record, 1, setup.catalogue, setup.definitions);
    // Clears the outcomes of the first run so that only the second run is judged.
    setup.results.reset();
    TestFHR(record, 1, false, false, setup.context(), setup.results);
    expectEveryFhrTestPassed("computed");
}
