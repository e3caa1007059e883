#pragma once

// A small builder for the records of the computation tests: subject rows with points,
// credits, examinations and the BLL in one readable expression. It starts from a blank record
// whose rows are all empty and not main subjects, so a test states everything it relies on.
//
//   StudentRecord record = BlockBuilder()
//       .row(1, "Deutsch", "10 11 12 13").credited("1111").main().doubled().written("12")
//       .row(9, "Sport", "13 14 15 12").credited("1110").marked("0100")
//       .bll("12", "13", "--")
//       .build();

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "compute/AbiturBlocks.h"
#include "data/Cp1252.h"
#include "data/NewRecord.h"
#include "support/BuiltInDefaults.h"

namespace velmora::testing {

// The built-in parameters with the context the block computations read.
struct ComputeDefaults : BuiltInDefaults {
    BlockContext context() const { return {definitions, catalogue}; }
};

// The record under the name `name` (and, when given, of the sex `geschlecht`).
inline StudentRecord Named(StudentRecord record, std::string_view name, Word geschlecht = 0)
{
    record.Name.set(name);
    record.Geschlecht = geschlecht;
    return record;
}

class BlockBuilder {
public:
    BlockBuilder()
    {
        MakeBlankRecord(record_, 1, BuiltInDefaults().get());
        for (int n = 1; n <= kSubjectRows; ++n) {
            record_.row(n).Fachname.set(kEmptyRow);
            record_.row(n).Hauptfach = 0;
        }
    }

    // Continues from an existing record.
    explicit BlockBuilder(const StudentRecord& record) : record_(record) {}

    // Row n gets the subject (UTF-8) and the points of semesters 1..4, separated by blanks
    // ("--" = open). The calls that follow refer to this row.
    BlockBuilder& row(int n, std::string_view name, std::string_view points)
    {
        current_ = n;
        slot().Fachname.set(cp1252::fromUtf8(name));
        std::istringstream stream{std::string(points)};
        std::string value;
        for (int s = 1; s <= 4 && stream >> value; ++s)
            slot().Semesterdaten[s - 1].Bewertung.set(value);
        return *this;
    }
    // Anrechnung of semesters 1..4, e.g. "1101".
    BlockBuilder& credited(std::string_view mask) { return flags(mask, &SemesterEntry::Anrechnung); }
    // Zusatzinfo of semesters 1..4.
    BlockBuilder& marked(std::string_view mask) { return flags(mask, &SemesterEntry::Zusatzinfo); }
    BlockBuilder& main() { return set(slot().Hauptfach); }
    BlockBuilder& doubled() { return set(slot().doppeltWerten); }
    BlockBuilder& bllSubject() { return set(slot().BLLFach); }
    // A chosen examination with its rating ("--" = not yet rated).
    BlockBuilder& written(std::string_view rating = "--")
    {
        slot().Pruefung_schr = 1;
        return writtenRating(rating);
    }
    BlockBuilder& oral(std::string_view rating = "--")
    {
        slot().Pruefung_mdl = 1;
        return oralRating(rating);
    }
    // A rating without choosing the examination.
    BlockBuilder& writtenRating(std::string_view rating)
    {
        slot().Bewertung_schr.set(rating);
        return *this;
    }
    BlockBuilder& oralRating(std::string_view rating)
    {
        slot().Bewertung_mdl.set(rating);
        return *this;
    }

    // The BLL parts and total; `included` sets `einbringen`.
    BlockBuilder& bll(std::string_view documentation, std::string_view colloquium, std::string_view total,
                      bool included = true)
    {
        record_.Bewertung_Doku.set(documentation);
        record_.Bewertung_Kollo.set(colloquium);
        record_.Gesamtbewertung.set(total);
        record_.einbringen = included ? 1 : 0;
        return *this;
    }
    BlockBuilder& status(Word aktiv)
    {
        record_.aktiv = aktiv;
        return *this;
    }

    StudentRecord build() const { return record_; }
    operator StudentRecord() const { return record_; }

private:
    SubjectSlot& slot() { return record_.row(current_); }
    BlockBuilder& set(Word& flag)
    {
        flag = 1;
        return *this;
    }
    BlockBuilder& flags(std::string_view mask, Word SemesterEntry::*field)
    {
        for (int s = 1; s <= 4 && s <= static_cast<int>(mask.size()); ++s)
            slot().Semesterdaten[s - 1].*field = mask[s - 1] == '1' ? 1 : 0;
        return *this;
    }

    StudentRecord record_{};
    int current_ = 1;
};

// Block I, II, III and the total of a result, for comparing all four in one expectation.
inline std::vector<int> BlockFigures(const AbiturBlockResult& result)
{
    return {result.block1, result.block2, result.block3, result.gesamt};
}

}  // namespace velmora::testing
