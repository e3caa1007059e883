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
    for (const RecordField<Row>& entry : table) {
        if (Contains(entry.templates, field))
            CopyField(entry, to, from);
    }
}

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

// The buttons of one row copy in that row; AllLanguages and AllCompleted copy what the row
// buttons LanguageRow and CompletedRow copy, in every row.
void copyField(StudentRecord& to, const StudentRecord& from, TemplateField field, int row)
{
    copyFields(kRecordFields, to, from, field);
    for (int n = 1; n <= kSubjectRows; ++n)
        copyFields(kSubjectSlotFields, to.row(n), from.row(n), field);
    for (int k = 1; k <= kLanguageRows; ++k) {
        const ForeignLanguageRow& source = from.Fremdsprachen[k - 1];
        ForeignLanguageRow& target = to.Fremdsprachen[k - 1];
        if (field == TemplateField::AllLanguages)
            copyFields(kLanguageRowFields, target, source, TemplateField::LanguageRow);
        else if (k == row)
            copyFields(kLanguageRowFields, target, source, field);
    }
    for (int k = 1; k <= kCompletedRows; ++k) {
        const CompletedSubjectRow& source = from.abgeschlosseneFaecher[k - 1];
        CompletedSubjectRow& target = to.abgeschlosseneFaecher[k - 1];
        if (field == TemplateField::AllCompleted)
            copyFields(kCompletedRowFields, target, source, TemplateField::CompletedRow);
        else if (k == row)
            copyFields(kCompletedRowFields, target, source, field);
    }
}

}  // namespace

void ResetTemplate(Session& session)
{
    StudentRecord blank;
    InitStudentRecord(blank, true, kTemplateKey, session.recordDefaults(), session.templateRecord);
    session.templateRecord = blank;
    session.templateChanged = true;
}

void CopyToTemplate(Session& session, Ui& ui, TemplateField field, int row)
{
    CommandScope scope(ui);
    // Language and completed rows are numbered 1..5 (both lists have five rows).
    const bool rowValid = row >= 1 && row <= kLanguageRows && row <= kCompletedRows;
    if (session.database.hasCurrent() && (!needsRow(field) || rowValid)) {
        copyField(session.templateRecord, session.database.current(), field, row);
        session.templateChanged = true;
    }
}

}  // namespace velmora
