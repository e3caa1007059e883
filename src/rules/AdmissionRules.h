#pragma once

// The admission tests and the final Abitur test, tests 120-134, 140-144 and 160-167: one pass
// over the subject rows computes the Abitur blocks with the counts of the credit obligations,
// then the blocks and counts are judged. Each test may also turn test 26 (foreign-language
// data) into an error, and returns the blocks to its caller.
//
// The admission tests assume that every open rating will still be given with 15 points and
// write that assumption into the record they are given: callers hand them a copy.

#include "compute/AbiturBlocks.h"
#include "data/LanguageList.h"
#include "data/StudentRecord.h"
#include "rules/TestContext.h"
#include "rules/TestResults.h"

namespace velmora {

// "Zulassung zur Prüfung": every chosen examination without rating gets "15"; with the BLL
// included, open BLL parts get "15" and an open Gesamtbewertung is filled. Languages are
// looked up on the list built at the start of the test.
AbiturBlockResult TestAdmissionWritten(StudentRecord& record, const TestContext& context,
                                       TestResultTable& table);

// "Zulassung zur mündlichen Prüfung": every chosen oral examination without rating gets "15".
AbiturBlockResult TestAdmissionOral(StudentRecord& record, const TestContext& context,
                                    TestResultTable& table);

// "Abitur-Ergebnis": the record as it is.
AbiturBlockResult TestAbiturResult(const StudentRecord& record, const TestContext& context,
                                   TestResultTable& table);

// The block context of the tests above for `record` under `variant`: LanguageStatus of every
// foreign-language row (0 in the other rows), on the built list for the written admission and
// on the record otherwise, so that a subject language missing from the language table makes
// every language unlisted. For callers that show the blocks without the tests.
BlockContext AbiturBlockContext(const StudentRecord& record, BlockVariant variant,
                                const SubjectCatalogue& catalogue, const AbiturDefinitions& definitions);

}  // namespace velmora
