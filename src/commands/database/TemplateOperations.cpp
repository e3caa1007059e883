/*
 * Copies fields of the current record into the template record, or resets the template. Field
 * tables decide what is copied: each entry lists the template buttons that copy it. copyField
 * offers one button to the record-level table, to each subject row's slot table, and to the
 * language and completed lists. Both commands set templateChanged so that the next save writes the
 * template.
 */
#include "commands/database/TemplateOperations.h"

#include "commands/session/CommandScope.h"
#include "data/NewRecord.h"
#include "data/RecordFields.h"

namespace velmora {

namespace {

// The fields of `table` that `field` copies.
template <typename Row, std::size_t N>
void copyFields(const RecordField<Row> (&table)[N], Row& to, const Row& from, TemplateField field)
{
    // An entry can belong to several buttons, so each entry is checked against `field` on its own.
    for (const RecordField<Row>& entry : table) {
        if (Contains(entry.templates, field))
            CopyField(entry, to, from);
    }
}

// These four buttons address a single language or completed row, so they need a valid row number.
bool needsRow(TemplateField field)
{
    switch (field) {
    case TemplateField::LanguageName:
    case TemplateField::LanguageRow:
    case TemplateField::CompletedName:
    case TemplateField::CompletedRow:
        return true;
    default:
        return false;
    }
}

// The rows of a list: `field` copied in row `row` (1..K), or, when it is `allRows`, what
// `rowButton` copies, in every row.
template <typename Row, std::size_t N, std::size_t K>
void copyRows(const RecordField<Row> (&table)[N], Row (&to)[K], const Row (&from)[K], TemplateField field,
              int row, TemplateField allRows, TemplateField rowButton)
{
    // The "all rows" button copies, in each of the K rows, what the single-row button copies.
    // Otherwise only row k+1 == row is copied, so row 0 matches no row.
    for (std::size_t k = 0; k < K; ++k) {
        if (field == allRows)
            copyFields(table, to[k], from[k], rowButton);
        else if (static_cast<int>(k) + 1 == row)
            copyFields(table, to[k], from[k], field);
    }
}

void copyField(StudentRecord& to, const StudentRecord& from, TemplateField field, int row)
{
    // The same field is offered to every table; tables that do not list it copy nothing, so one
    // call covers whichever part holds the field. Subject rows are reached through row(n) for n
    // from 1 to kSubjectRows.
    copyFields(kRecordFields, to, from, field);
    for (int n = 1; n <= kSubjectRows; ++n)
        copyFields(kSubjectSlotFields, to.row(n), from.row(n), field);
    copyRows(kLanguageRowFields, to.Fremdsprachen, from.Fremdsprachen, field, row,
             TemplateField::AllLanguages, TemplateField::LanguageRow);
    copyRows(kCompletedRowFields, to.abgeschlosseneFaecher, from.abgeschlosseneFaecher, field, row,
             TemplateField::AllCompleted, TemplateField::CompletedRow);
}

}  // namespace

void ResetTemplate(Session& session)
{
    StudentRecord blank;
    // The new template is built in a separate record and then assigned whole, with the template
    // key and the session's defaults.
    InitStudentRecord(blank, true, kTemplateKey, session.recordDefaults(), session.templateRecord);
    session.templateRecord = blank;
    session.templateChanged = true;
}

void CopyToTemplate(Session& session, Ui& ui, TemplateField field, int row)
{
    CommandScope scope(ui);
    // Language and completed rows are numbered 1..5 (both lists have five rows).
    const bool rowValid = row >= 1 && row <= kLanguageRows && row <= kCompletedRows;
    // Without a current record nothing is copied. A row button with the default row 0 also copies
    // nothing, and in both cases templateChanged is left as it was.
    if (session.database.hasCurrent() && (!needsRow(field) || rowValid)) {
        copyField(session.templateRecord, session.database.current(), field, row);
        session.templateChanged = true;
    }
}

}  // namespace velmora
