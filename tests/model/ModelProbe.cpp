// A program built from the pure model alone: `ModelLinksNoQt` checks with ldd that nothing in
// the model pulled in a Qt library. It runs the final Abitur test on a blank record.

#include "data/Catalogue.h"
#include "data/Defaults.h"
#include "data/NewRecord.h"
#include "rules/AdmissionRules.h"
#include "rules/TestResults.h"

int main()
{
    using namespace velmora;
    SubjectCatalogue catalogue{};
    SetDefaultCatalogue(catalogue);
    ProgramSettings settings{};
    SetDefaultProgramSettings(settings);
    AbiturDefinitions definitions{};
    SetDefaultAbiturDefinitions(definitions);
    SchoolSettings school{};
    StandardRandomSource random;
    StudentRecord record{};
    MakeBlankRecord(record, 1, {catalogue, settings, definitions});
    TestResultTable results;
    const TestContext context{catalogue, definitions, settings, school, random};
    TestAbiturResult(record, context, results);
    return 0;
}
