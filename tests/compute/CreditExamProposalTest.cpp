/*
 * Checks which examinations ProposeExamSubjects proposes among Biologie in row 5, Chemie in row 10
 * and Englisch in row 4. Each case builds a record that holds only the rows it names, always adds
 * Englisch as language entry 1, and reads back the written and oral flags of all three rows as one
 * string.
 */
#include <gtest/gtest.h>

#include "compute/CreditExamProposal.h"
#include "support/CreditRecords.h"
#include "support/RecordBuilder.h"

using namespace velmora;
using namespace velmora::testing;

TEST(CreditExamProposalTest, SingleEligibleScienceOrLanguage)
{
    const CreditDefaults defaults;
    // In the case with a semester below 2 points, Biologie's 01 rules it out, so Chemie is the
    // single eligible science and gets the written examination.
    const struct {
        const char* what;
        const char* biologie;  // row 5, "--" = no such row
        const char* chemie;    // row 10
        const char* englisch;  // row 4
        bool lateEnglisch;
        const char* expected;  // Pruefung_schr and Pruefung_mdl of rows 5, 10 and 4
    } cases[] = {
        {"one science", "10 10 10 10", "--", "--", false, "10 00 00"},
        {"one language: written only", "--", "--", "10 10 10 10", false, "00 00 10"},
        {"a science and a language: the language gets the oral examination", "10 10 10 10", "--",
         "10 10 10 10", false, "00 00 01"},
        {"two sciences: nothing", "10 10 10 10", "08 08 08 08", "--", false, "00 00 00"},
        {"a semester below 2 points", "10 10 01 10", "08 08 08 08", "--", false, "00 10 00"},
        {"a late-beginning language is not eligible", "10 10 10 10", "--", "10 10 10 10", true, "10 00 00"},
    };
    // Renders a row's written and oral flags as two digits, e.g. written 1 and oral 0 give "10",
    // which assumes each flag is 0 or 1.
    const auto exams = [](const SubjectSlot& slot) {
        return std::string{char('0' + slot.Pruefung_schr), char('0' + slot.Pruefung_mdl)};
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BlockBuilder fixture;
        if (std::string_view(c.biologie) != "--")
            fixture.row(5, "Biologie", c.biologie);
        if (std::string_view(c.chemie) != "--")
            fixture.row(10, "Chemie", c.chemie);
        if (std::string_view(c.englisch) != "--")
            fixture.row(4, "Englisch", c.englisch);
        RecordBuilder builder(fixture.build());
        // The language entry begins in 05 unless the case marks it late, in which case it begins
        // in 11 and Englisch stops being eligible.
        builder.language(1, "Englisch", c.lateEnglisch ? "11" : "05", "12", c.lateEnglisch);
        StudentRecord record = builder.build();
        ProposeExamSubjects(record, defaults.credit());
        EXPECT_EQ(exams(record.row(5)) + " " + exams(record.row(10)) + " " + exams(record.row(4)),
                  c.expected);
    }
}
