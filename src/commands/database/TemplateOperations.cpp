#include "commands/database/TemplateOperations.h"

#include "commands/session/CommandScope.h"
#include "data/NewRecord.h"

namespace velmora {

namespace {

// Texts are copied by value, so a length byte beyond the field's size is cut.
template <std::size_t N> void copyText(Text<N>& to, const Text<N>& from)
{
    to.set(from.view());
}

void copyLanguageName(StudentRecord& to, const StudentRecord& from, int k)
{
    copyText(to.Fremdsprachen[k - 1].Fremdsprache, from.Fremdsprachen[k - 1].Fremdsprache);
}

void copyLanguageRow(StudentRecord& to, const StudentRecord& from, int k)
{
    ForeignLanguageRow& target = to.Fremdsprachen[k - 1];
    const ForeignLanguageRow& source = from.Fremdsprachen[k - 1];
    copyText(target.Fremdsprache, source.Fremdsprache);
    copyText(target.vonJahrgang, source.vonJahrgang);
    copyText(target.bisJahrgang, source.bisJahrgang);
    target.spaetbeginnend = source.spaetbeginnend;
}

void copyCompletedName(StudentRecord& to, const StudentRecord& from, int k)
{
    copyText(to.abgeschlosseneFaecher[k - 1].Fachname, from.abgeschlosseneFaecher[k - 1].Fachname);
}

void copyCompletedRow(StudentRecord& to, const StudentRecord& from, int k)
{
    CompletedSubjectRow& target = to.abgeschlosseneFaecher[k - 1];
    const CompletedSubjectRow& source = from.abgeschlosseneFaecher[k - 1];
    copyText(target.Fachname, source.Fachname);
    copyText(target.vonJahrgang, source.vonJahrgang);
    copyText(target.bisJahrgang, source.bisJahrgang);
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

void copyField(StudentRecord& to, const StudentRecord& from, TemplateField field, int row)
{
    switch (field) {
    case TemplateField::Geschlecht:
        to.Geschlecht = from.Geschlecht;
        break;
    case TemplateField::Geburtsort:
        copyText(to.Geburtsort, from.Geburtsort);
        break;
    case TemplateField::Klasse:
        copyText(to.Klasse, from.Klasse);
        break;
    case TemplateField::Tutor:
        copyText(to.Tutor, from.Tutor);
        break;
    case TemplateField::Unbedenklichkeit:
        to.Unbedenklichkeit = from.Unbedenklichkeit;
        break;
    case TemplateField::SubjectCanon:
        for (int n = 1; n <= kSubjectRows; ++n) {
            to.row(n).Hauptfach = from.row(n).Hauptfach;
            copyText(to.row(n).Fachname, from.row(n).Fachname);
        }
        break;
    case TemplateField::CourseAssignment:
        for (int n = 1; n <= kSubjectRows; ++n)
            copyText(to.row(n).Kursname, from.row(n).Kursname);
        break;
    case TemplateField::IntroductoryPattern:
        for (int n = 1; n <= kSubjectRows; ++n)
            to.row(n).Semesterzahl = from.row(n).Semesterzahl;
        break;
    case TemplateField::LanguageName:
        copyLanguageName(to, from, row);
        break;
    case TemplateField::LanguageRow:
        copyLanguageRow(to, from, row);
        break;
    case TemplateField::AllLanguages:
        for (int k = 1; k <= kLanguageRows; ++k)
            copyLanguageRow(to, from, k);
        break;
    case TemplateField::VerordnungsVersion:
        to.VerordnungsVersion = from.VerordnungsVersion;
        break;
    case TemplateField::CompletedName:
        copyCompletedName(to, from, row);
        break;
    case TemplateField::CompletedRow:
        copyCompletedRow(to, from, row);
        break;
    case TemplateField::AllCompleted:
        for (int k = 1; k <= kCompletedRows; ++k)
            copyCompletedRow(to, from, k);
        break;
    case TemplateField::GymnOberstufeVon:
        copyText(to.GymnOberstufeVon, from.GymnOberstufeVon);
        break;
    case TemplateField::GymnOberstufeBis:
        copyText(to.GymnOberstufeBis, from.GymnOberstufeBis);
        break;
    case TemplateField::AttendancePeriod:
        copyText(to.GymnOberstufeVon, from.GymnOberstufeVon);
        copyText(to.GymnOberstufeBis, from.GymnOberstufeBis);
        break;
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
