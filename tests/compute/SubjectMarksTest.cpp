/*
 * Cross-checks SubjectMarksOf, which gives all eight mark flags of a subject name in one result,
 * against SubjectHas, which is asked one attribute at a time, over the built-in catalogue. Both
 * answers are turned into the same space-separated list of set flag names, so a mismatch shows
 * exactly which flags differ. Names outside the catalogue and the empty-row text must yield no
 * flags from either path.
 */
#include <gtest/gtest.h>

#include <string>

#include "compute/SubjectMarks.h"
#include "data/Catalogue.h"
#include "support/BuiltInDefaults.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

// The set marks by name, in field order.
std::string setMarks(const SubjectMarks& marks)
{
    // The pairs follow the field order of SubjectMarks, so the text has a fixed order: a name with
    // religion and sport set gives "religion sport".
    const std::pair<bool, const char*> fields[] = {
        {marks.pflichtfach1, "pflichtfach1"}, {marks.pflichtfach2, "pflichtfach2"},
        {marks.pflichtfach3, "pflichtfach3"}, {marks.kunstMusik, "kunstMusik"},
        {marks.religion, "religion"},         {marks.science, "science"},
        {marks.language, "language"},         {marks.sport, "sport"}};
    std::string result;
    for (const auto& [set, name] : fields) {
        // A space goes only between names, so a name with no flag set yields the empty string.
        if (set)
            result += (result.empty() ? "" : " ") + std::string(name);
    }
    return result;
}

// What the lookup of one attribute at a time says for the same name.
std::string marksByLookup(const SubjectCatalogue& catalogue, std::string_view name)
{
    // The SubjectMarks is built positionally from eight single lookups, so the order of the
    // attribute constants must match the field order that setMarks reads.
    const auto has = [&](int attribute) { return SubjectHas(catalogue, name, attribute); };
    return setMarks({has(kAttrPflichtfach1), has(kAttrPflichtfach2), has(kAttrPflichtfach3),
                     has(kAttrKunstMusik), has(kAttrReligionPhilosophie), has(kAttrNaturwissenschaft),
                     has(kAttrFremdsprache), has(kAttrSport)});
}

}  // namespace

TEST(SubjectMarksTest, MarksOfTheBuiltInCatalogueAgreeWithTheSingleLookups)
{
    const BuiltInDefaults defaults;
    const struct {
        const char* name;
        const char* expected;
    } cases[] = {
        {"Deutsch", "pflichtfach1"},
        {"Mathematik", "pflichtfach2"},
        {"Geschichte und Politische Bildung", "pflichtfach3"},
        {"Kunst und Gestaltung", "kunstMusik"},
        {"katholische Religion", "religion"},
        {"Physik", "science"},
        {"Englisch", "language"},
        {"Sport", "sport"},
        {"Informatik", ""},
        {"Astronomie", ""},  // not in the catalogue
        {"   - - -", ""},    // an empty row
    };
    for (const auto& c : cases) {
        // Tags any failure in this loop pass with the subject name being checked.
        SCOPED_TRACE(c.name);
        const std::string marks = setMarks(SubjectMarksOf(defaults.catalogue, c.name));
        EXPECT_EQ(marks, c.expected);
        // The second check makes the two paths agree even where the expected text were wrong.
        EXPECT_EQ(marks, marksByLookup(defaults.catalogue, c.name));
    }
}
