/*
 * Builds the print job for one student's internal printout. PrepareInternalPrintout starts from
 * NewPrintJob's frame (record, options, school values, definitions, today's date) and opens a
 * fresh test run from the session. It then dispatches on the form to one of the preparers below,
 * which write result texts into the run and hand the run to the job through TakeTestRun, either
 * directly or through finish. finish also decides whether the test error sheet follows.
 * PrintoutDocuments then builds the form and, when due, the sheet in that order.
 */
#include "commands/print/PrintJobs.h"

#include "commands/print/PrintTexts.h"
#include "compute/BllPoints.h"
#include "evaluation/CourseChoiceProposal.h"
#include "print/TestErrorSheet.h"
#include "rules/AdmissionRules.h"
#include "rules/ExamSubjectRules.h"
#include "rules/PrerequisiteRules.h"
#include "rules/SubjectChoiceRules.h"
#include "storage/QtText.h"

namespace velmora {

namespace {

// Runs one stage of tests and counts: the alarms and errors this stage added.
struct StageCount {
    int alarms = 0;
    int errors = 0;
};
// Snapshots the counters, runs the stage, counts, and returns the difference, so each stage is
// judged only by what it added. For example, 2 alarms before and 5 after give this stage 3.
// `after` refers to the live counters and is read only after count().
template <class Run> StageCount runStage(TestRun& testRun, Run run)
{
    const TestCounters before = testRun.table.counters;
    run();
    testRun.count();
    const TestCounters& after = testRun.table.counters;
    return {AlarmCount(after, testRun.alarmThreshold) - AlarmCount(before, testRun.alarmThreshold),
            after.errors - before.errors};
}

// The Block III value printed by default: FaktorBLL times the recorded BLL points, as
// std::to_string writes it. prepareProposal replaces it.
std::string bllBlockIII(const SessionSettings& settings, const StudentRecord& record)
{
    return std::to_string(settings.definitions.FaktorBLL * BLLPointsRecorded(record, settings.definitions));
}

// After the tests of a printout: the job takes the counted run, and the error sheet follows
// when the tests alarmed.
void finish(const SessionSettings& settings, PreparedPrintout& printout, TestRun& run, bool alarms)
{
    // Counts once more so that results added since the last count, such as by ProposeCourseChoice
    // or TestAbiturResult, reach the job. The sheet is suppressed only when keinFehlerblatt is
    // exactly 1.
    run.count();
    TakeTestRun(printout.job, run);
    printout.errorSheet = alarms && settings.printOptions.keinFehlerblatt != 1;
}

// The proposal replaces the job's printed record with its own printRecord, so this printout shows
// the proposal's record rather than the stored one. The error sheet depends on the proposal's
// alarmCount, not on the run's counters.
void prepareProposal(Session& session, PreparedPrintout& p, const StudentRecord& stored, TestRun& run)
{
    const CourseChoiceProposal proposal =
        ProposeCourseChoice(stored, session.testContext(), run.table, run.texts);
    p.job.Druckdatensatz = proposal.printRecord;
    p.job.BLLBlockIII = run.texts.possibleNumber(3).get();
    p.job.mitUnterschriften = proposal.mitUnterschriften;
    finish(session, p, run, proposal.alarmCount != 0);
}

// The overview never adds the error sheet, whatever the tests found.
void prepareOverview(Session& session, PreparedPrintout& p, const StudentRecord& stored, TestRun& run)
{
    run.texts.titel = cp1252::fromUtf8("aktueller Leistungsstand");
    SetAbiturNumbers(run.texts, TestAbiturResult(stored, session.testContext(), run.table),
                     session.definitions);
    finish(session, p, run, false);
}

// No tests run here. The job takes the run without finish, so nothing is counted and errorSheet
// keeps its false default.
void prepareFixedTexts(PreparedPrintout& p, const FixedPrintTexts& fixed, TestRun& run)
{
    ResultTexts& texts = run.texts;
    texts.titel = cp1252::fromUtf8(fixed.titel);
    texts.testergebnis = cp1252::fromUtf8(fixed.testergebnis);
    texts.bedingungen = cp1252::fromUtf8(fixed.bedingungen);
    texts.ergebnisLabel = cp1252::fromUtf8(fixed.ergebnisLabel);
    TakeTestRun(p.job, run);
    p.job.alleBewertungenNormal = true;
}

// The three stages run in this order on one working copy, so later tests see what earlier ones did
// to it. Their counts are kept apart: the conditions text uses only the exam alarms, while the
// finding uses the exam and prerequisite counts. With no exam alarms, 2 prerequisite alarms and 0
// errors, the finding is "erfüllt" with the note about the Extrablatt.
void prepareCheck(Session& session, PreparedPrintout& p, const StudentRecord& stored, bool group,
                  TestRun& run)
{
    StudentRecord work = stored;
    const TestContext context = session.testContext();
    StageCount choice;
    // The subject-choice stage runs only when kumulativ is 1; otherwise `choice` stays at zero
    // alarms and errors.
    if (session.programSettings.kumulativ == 1)
        choice = runStage(run, [&] { TestSubjectChoice(work, context, run.table); });
    const StageCount exams = runStage(run, [&] { TestExamSubjects(work, context, run.table); });
    const StageCount prerequisites = runStage(run, [&] { TestAfterSemester3(work, context, run.table); });

    ResultTexts& texts = run.texts;
    texts.titel = cp1252::fromUtf8(kCheckTitle);
    texts.bedingungen = cp1252::fromUtf8(CheckConditions(exams.alarms > 0));
    texts.testergebnis = cp1252::fromUtf8(
        CheckFinding(exams.alarms > 0, prerequisites.alarms > 0, prerequisites.errors > 0, group));
    p.job.alleBewertungenNormal = true;
    finish(session, p, run, choice.alarms + exams.alarms + prerequisites.alarms > 0);
}

// All tests run on one copy, and the kind picks the last one. The run is counted before alarmed()
// and the error count are read, so the finding covers every test of the run, not just the last.
void prepareAdmission(Session& session, PreparedPrintout& p, const StudentRecord& stored, AdmissionKind kind,
                      TestRun& run)
{
    ResultTexts& texts = run.texts;
    texts.titel = cp1252::fromUtf8(AdmissionTitle(kind));
    texts.bedingungen = cp1252::fromUtf8(AdmissionConditions(kind));

    StudentRecord work = stored;
    const TestContext context = session.testContext();
    TestResultTable& table = run.table;
    TestSubjectChoice(work, context, table);
    TestExamSubjects(work, context, table);
    TestAdmissionPrerequisites(work, context, table);
    const AbiturBlockResult result = kind == AdmissionKind::Written
                                         ? TestAdmissionWritten(work, context, table)
                                     : kind == AdmissionKind::Oral ? TestAdmissionOral(work, context, table)
                                                                   : TestAbiturResult(work, context, table);
    SetAbiturNumbers(texts, result, session.definitions);
    run.count();
    texts.testergebnis = cp1252::fromUtf8(AdmissionFinding(kind, run.alarmed(), table.counters.errors > 0));
    finish(session, p, run, run.alarmed());
}

}  // namespace

// Schulname comes from the NameReserve field, not from a field named Schulname.
print::SchoolValues SchoolValuesOf(const SessionSettings& settings)
{
    print::SchoolValues school;
    school.Zeugnisname = toQString(settings.schoolIdentity.Zeugnisname);
    school.Schulname = toQString(settings.schoolIdentity.NameReserve);
    school.Schulkurzname = toQString(settings.schoolIdentity.Kurzname);
    school.Schulort = toQString(settings.schoolSettings.Schulort.view());
    school.Namenszusatz = toQString(settings.schoolSettings.Namenszusatz.view());
    return school;
}

// alarmThreshold comes from the program settings here; TakeTestRun later overwrites it with the
// run's own threshold.
print::PrintJob NewPrintJob(const SessionSettings& settings, const StudentRecord& record, int druckmodus)
{
    print::PrintJob job;
    job.Druckdatensatz = record;
    job.Druckmodus = druckmodus;
    job.BLLBlockIII = bllBlockIII(settings, record);
    job.options = settings.printOptions;
    job.school = SchoolValuesOf(settings);
    job.definitions = settings.definitions;
    job.alarmThreshold = AlarmThreshold(settings.programSettings);
    job.today = QDate::currentDate();
    return job;
}

// Replaces the job's texts and test results as a whole, so the run must be complete before it is
// handed over.
void TakeTestRun(print::PrintJob& job, const TestRun& run)
{
    job.texts = run.texts;
    job.testResults = run.table;
    job.alarmCount = run.alarmCount();
    job.alarmThreshold = run.alarmThreshold;
}

// Vorschlag prints on the Zulassung form, like the three admission forms. The switch has no
// default: a value outside the enum leaves the form at LeistungsUebersicht and the job untested.
PreparedPrintout PrepareInternalPrintout(Session& session, const StudentRecord& stored, PrintForm form,
                                         bool group, int druckmodus)
{
    PreparedPrintout p;
    p.job = NewPrintJob(session, stored, druckmodus);
    TestRun run = session.newTestRun();
    switch (form) {
    case PrintForm::Leistungsstand:
        p.form = print::InternalForm::LeistungsUebersicht;
        prepareOverview(session, p, stored, run);
        break;
    case PrintForm::Pruefungsfaecher:
        p.form = print::InternalForm::WahlDerPruefungsfaecher;
        prepareFixedTexts(p, kExamChoiceTexts, run);
        break;
    case PrintForm::Ueberpruefung:
        p.form = print::InternalForm::Ueberpruefung;
        prepareCheck(session, p, stored, group, run);
        break;
    case PrintForm::Anmeldung:
        p.form = print::InternalForm::Anmeldung;
        prepareFixedTexts(p, kRegistrationTexts, run);
        break;
    case PrintForm::Vorschlag:
        p.form = print::InternalForm::Zulassung;
        prepareProposal(session, p, stored, run);
        break;
    case PrintForm::Zulassung:
    case PrintForm::ZulassungMuendlich:
    case PrintForm::Abiturergebnis:
        p.form = print::InternalForm::Zulassung;
        prepareAdmission(session, p, stored,
                         form == PrintForm::Zulassung            ? AdmissionKind::Written
                         : form == PrintForm::ZulassungMuendlich ? AdmissionKind::Oral
                                                                 : AdmissionKind::Result,
                         run);
        break;
    }
    return p;
}

std::vector<print::Document> PrintoutDocuments(const SessionSettings& settings,
                                               const PreparedPrintout& printout)
{
    // The form always comes first; the sheet, when errorSheet is set, is the second and last
    // document.
    std::vector<print::Document> documents = {print::BuildInternalPrintout(printout.form, printout.job)};
    if (printout.errorSheet)
        documents.push_back(print::BuildTestErrorSheet(printout.job, settings.testCatalogue));
    return documents;
}

}  // namespace velmora
