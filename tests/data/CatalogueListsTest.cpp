/*
 * Checks the choice lists that SubjectListsOf derives from the default catalogue. Each compulsory
 * row offers only the subjects flagged for it, and the category lists begin with the blank row
 * text. The main and further lists leave out the three compulsory subjects, and the further list
 * ends in padding blanks. A second test clears two flags to show that a list with no qualifying
 * entry still offers the blank, and that a subject freed from its row joins the ordinary lists.
 */
#include <gtest/gtest.h>

#include "data/Catalogue.h"
#include "data/CatalogueLists.h"
#include "data/Cp1252.h"
#include "support/SubjectListsOf.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

using Names = std::vector<std::string>;

// Each call fills a fresh catalogue, so a test that edits its copy leaves the other tests
// untouched.
SubjectCatalogue defaultCatalogue()
{
    SubjectCatalogue catalogue;
    SetDefaultCatalogue(catalogue);
    return catalogue;
}

// kEmptyRow as a std::string, so that it can stand in the Names vectors compared with the lists.
const std::string kBlank(kEmptyRow);

}  // namespace

TEST(CatalogueListsTest, ListsOfTheDefaultCatalogue)
{
    const SubjectLists lists = SubjectListsOf(defaultCatalogue());
    EXPECT_EQ(lists.allNames.size(), 31u);
    // One qualifying entry: no leading blank.
    EXPECT_EQ(lists.row1, Names{"Deutsch"});
    EXPECT_EQ(lists.row2, Names{"Mathematik"});
    EXPECT_EQ(lists.row3, Names{"Geschichte und Politische Bildung"});
    EXPECT_EQ(lists.sciences, (Names{kBlank, "Biologie", "Chemie", "Physik"}));
    EXPECT_EQ(lists.artMusic, (Names{kBlank, "Kunst und Gestaltung", "Musik"}));
    EXPECT_EQ(lists.religion,
              (Names{kBlank, "evangelische Religion", "katholische Religion", "Philosophie"}));
    EXPECT_EQ(lists.sport, (Names{kBlank, "Sport"}));
    // Names with non-ASCII letters go through cp1252::fromUtf8, because the lists hold
    // Windows-1252 text while this source is UTF-8.
    EXPECT_EQ(lists.languages, (Names{kBlank, "Englisch", cp1252::fromUtf8("Französisch"), "Griechisch",
                                      "Latein", "Polnisch", "Russisch", "Schwedisch", "Spanisch"}));
    // Main subjects without the three compulsory ones.
    EXPECT_EQ(lists.mainSubjects,
              (Names{kBlank, "Biologie", "Chemie", "Englisch", cp1252::fromUtf8("Französisch"), "Griechisch",
                     "Latein", "Physik", "Polnisch", "Russisch", "Schwedisch", "Spanisch"}));

    // The further list starts with the unknown-row text and then the blank, followed by 21 names
    // in this order.
    Names further = {std::string(kUnknownRow), kBlank};
    for (const char* name : {"Biologie",
                             "Chemie",
                             "Englisch",
                             "evangelische Religion",
                             "Französisch",
                             "Geografie",
                             "Griechisch",
                             "Informatik",
                             "katholische Religion",
                             "Kunst und Gestaltung",
                             "Latein",
                             "Musik",
                             "Physik",
                             "Philosophie",
                             "Polnisch",
                             "Russisch",
                             "Schwedisch",
                             "Sozialkunde",
                             "Spanisch",
                             "Sport",
                             "Wirtschaft"})
        further.push_back(cp1252::fromUtf8(name));
    // Six blanks pad the end, so the expected list has 2 + 21 + 6 = 29 entries.
    further.insert(further.end(), 6, kBlank);
    EXPECT_EQ(lists.furtherSubjects, further);
}

TEST(CatalogueListsTest, ListWithoutQualifyingEntryOffersTheBlank)
{
    SubjectCatalogue catalogue = defaultCatalogue();
    // Deutsch at index 3 and Sport at index 23 are the only entries flagged for row 1 and for
    // sport in the default catalogue, so clearing these flags leaves both lists without a
    // qualifying entry.
    catalogue[3].istFach1 = 0;  // Deutsch
    catalogue[23].istSport = 0;
    const SubjectLists lists = SubjectListsOf(catalogue);
    // With no qualifying entry the list holds the blank alone, whereas a single qualifying entry
    // stands without a blank.
    EXPECT_EQ(lists.row1, Names{kBlank});
    EXPECT_EQ(lists.sport, Names{kBlank});
    // Deutsch is no longer a compulsory row's subject, so it becomes an ordinary choice.
    EXPECT_EQ(lists.mainSubjects[3], "Deutsch");
    EXPECT_EQ(lists.furtherSubjects[4], "Deutsch");
}
