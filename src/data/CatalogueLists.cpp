#include "data/CatalogueLists.h"

#include <functional>

#include "data/StudentRecord.h"

namespace velmora {

namespace {

using Qualifies = std::function<bool(const SubjectDefinition&)>;

// The qualifying names of entries 0..30. A list with more than one name starts with the
// blank "   - - -" so the row can be left empty; a list with none offers the blank alone.
std::vector<std::string> withLeadingBlank(const SubjectCatalogue& catalogue, const Qualifies& qualifies)
{
    std::vector<std::string> names;
    for (const SubjectDefinition& subject : catalogue) {
        if (qualifies(subject))
            names.push_back(subject.Fachname.get());
    }
    if (names.size() != 1)
        names.insert(names.begin(), std::string(kEmptyRow));
    return names;
}

Qualifies flagged(Word SubjectDefinition::*flag)
{
    return [flag](const SubjectDefinition& subject) { return subject.*flag == 1; };
}

bool isCoreSubject(const SubjectDefinition& subject)
{
    return subject.istFach1 != 0 || subject.istFach2 != 0 || subject.istFach3 != 0;
}

}  // namespace

void BuildSubjectLists(const SubjectCatalogue& catalogue, SubjectLists& lists)
{
    lists.allNames.clear();
    for (const SubjectDefinition& subject : catalogue)
        lists.allNames.push_back(subject.Fachname.get());

    lists.row1 = withLeadingBlank(catalogue, flagged(&SubjectDefinition::istFach1));
    lists.row2 = withLeadingBlank(catalogue, flagged(&SubjectDefinition::istFach2));
    lists.row3 = withLeadingBlank(catalogue, flagged(&SubjectDefinition::istFach3));
    lists.languages = withLeadingBlank(catalogue, flagged(&SubjectDefinition::istFremdsprache));
    lists.sciences = withLeadingBlank(catalogue, flagged(&SubjectDefinition::istNaturwissenschaft));
    lists.mainSubjects = withLeadingBlank(catalogue, [](const SubjectDefinition& subject) {
        return subject.istHauptfach == 1 && !isCoreSubject(subject);
    });
    lists.artMusic = withLeadingBlank(catalogue, flagged(&SubjectDefinition::istKunstMusik));
    lists.religion = withLeadingBlank(catalogue, flagged(&SubjectDefinition::istReligionPhilosophie));

    lists.sport = {std::string(kEmptyRow)};
    for (int index = 1; index < kCatalogueEntries; ++index) {
        if (catalogue[index].istSport == 1)
            lists.sport.push_back(catalogue[index].Fachname.get());
    }

    // Rows 10..15 may hold any subject that is not one of the three compulsory rows' subjects.
    lists.furtherSubjects = {std::string(kUnknownRow), catalogue[0].Fachname.get()};
    for (int index = 1; index < kCatalogueEntries; ++index) {
        if (!isCoreSubject(catalogue[index]))
            lists.furtherSubjects.push_back(catalogue[index].Fachname.get());
    }
}

}  // namespace velmora
