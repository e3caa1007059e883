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

int thresholdOf(const Session& session)
{
    return AlarmThreshold(session.programSettings);
}

// Runs one stage of tests and counts: the alarms and errors this stage added.
struct StageCount {
    int alarms = 0;
    int errors = 0;
};
template <class Run> StageCount runStage(Session& session, Run run)
{
    const TestCounters before = session.testResults.counters;
    run();
    CountTestResults(session.testResults);
    const TestCounters& after = session.testResults.counters;
    const int threshold = thresholdOf(session);
    return {AlarmCount(after, threshold) - AlarmCount(before, threshold), after.errors - before.errors};
}

std::string bllBlockIII(const Session& session, const StudentRecord& record)
{
    return std::to_string(session.definitions.FaktorBLL * BLLPointsRecorded(record, session.definitions));
}

// After the tests of a printout: the session keeps the counted results, the alarm count
// and the texts, the job takes them, and the error sheet follows when the tests alarmed.
void finish(Session& session, PreparedPrintout& printout, bool alarms)
{
    CountTestResults(session.testResults);
    session.alarmCount = AlarmCount(session.testResults.counters, thresholdOf(session));
    session.resultTexts = printout.job.texts;
    printout.job.testResults = session.testResults;
    printout.job.alarmCount = session.alarmCount;
    printout.errorSheet = alarms && session.printOptions.keinFehlerblatt != 1;
}

void prepareProposal(Session& session, PreparedPrintout& p, const StudentRecord& stored)
{
    const CourseChoiceProposal proposal =
        ProposeCourseChoice(stored, session.testContext(), session.testResults, session.resultTexts);
    p.job.Druckdatensatz = proposal.printRecord;
    p.job.texts = session.resultTexts;
    p.job.BLLBlockIII = session.resultTexts.possibleNumber(3).get();
    p.job.mitUnterschriften = proposal.mitUnterschriften;
    finish(session, p, proposal.alarmCount != 0);
}

void prepareOverview(Session& session, PreparedPrintout& p, const StudentRecord& stored)
{
    ResultTexts& texts = p.job.texts;
    texts.titel = cp1252::fromUtf8("aktueller Leistungsstand");
    texts.testergebnis.clear();
    texts.bedingungen.clear();
    texts.ergebnisLabel.clear();
    ResetTestResults(session.testResults);
    SetAbiturNumbers(texts, TestAbiturResult(stored, session.testContext(), session.testResults),
                     session.definitions);
    finish(session, p, false);
}

void prepareFixedTexts(Session& session, PreparedPrintout& p, const FixedPrintTexts& fixed)
{
    ResultTexts& texts = p.job.texts;
    texts.titel = cp1252::fromUtf8(fixed.titel);
    texts.testergebnis = cp1252::fromUtf8(fixed.testergebnis);
    texts.bedingungen = cp1252::fromUtf8(fixed.bedingungen);
    texts.ergebnisLabel = cp1252::fromUtf8(fixed.ergebnisLabel);
    p.job.alleBewertungenNormal = true;
    session.resultTexts = texts;
}

void prepareCheck(Session& session, PreparedPrintout& p, const StudentRecord& stored, bool group)
{
    ResetTestResults(session.testResults);
    StudentRecord work = stored;
    const TestContext context = session.testContext();
    StageCount choice;
    if (session.programSettings.kumulativ == 1)
        choice = runStage(session, [&] { TestSubjectChoice(work, context, session.testResults); });
    const StageCount exams = runStage(session, [&] { TestExamSubjects(work, context, session.testResults); });
    const StageCount prerequisites =
        runStage(session, [&] { TestAfterSemester3(work, context, session.testResults); });

    ResultTexts& texts = p.job.texts;
    texts.titel = cp1252::fromUtf8(kCheckTitle);
    texts.bedingungen = cp1252::fromUtf8(CheckConditions(exams.alarms > 0));
    texts.testergebnis = cp1252::fromUtf8(
        CheckFinding(exams.alarms > 0, prerequisites.alarms > 0, prerequisites.errors > 0, group));
    p.job.alleBewertungenNormal = true;
    finish(session, p, choice.alarms + exams.alarms + prerequisites.alarms > 0);
}

void prepareAdmission(Session& session, PreparedPrintout& p, const StudentRecord& stored, AdmissionKind kind)
{
    ResultTexts& texts = p.job.texts;
    texts.titel = cp1252::fromUtf8(AdmissionTitle(kind));
    texts.bedingungen = cp1252::fromUtf8(AdmissionConditions(kind));
    texts.ergebnisLabel.clear();

    ResetTestResults(session.testResults);
    StudentRecord work = stored;
    const TestContext context = session.testContext();
    TestResultTable& table = session.testResults;
    TestSubjectChoice(work, context, table);
    TestExamSubjects(work, context, table);
    TestAdmissionPrerequisites(work, context, table);
    const AbiturBlockResult result = kind == AdmissionKind::Written
                                         ? TestAdmissionWritten(work, context, table)
                                     : kind == AdmissionKind::Oral ? TestAdmissionOral(work, context, table)
                                                                   : TestAbiturResult(work, context, table);
    SetAbiturNumbers(texts, result, session.definitions);
    CountTestResults(table);
    const int alarms = AlarmCount(table.counters, thresholdOf(session));
    texts.testergebnis = cp1252::fromUtf8(AdmissionFinding(kind, alarms > 0, table.counters.errors > 0));
    finish(session, p, alarms > 0);
}

}  // namespace

print::SchoolValues SchoolValuesOf(const Session& session)
{
    print::SchoolValues school;
    school.Zeugnisname = toQString(session.schoolIdentity.Zeugnisname);
    school.Schulname = toQString(session.schoolIdentity.NameReserve);
    school.Schulkurzname = toQString(session.schoolIdentity.Kurzname);
    school.Schulort = toQString(session.schoolSettings.Schulort.view());
    school.Namenszusatz = toQString(session.schoolSettings.Namenszusatz.view());
    return school;
}

print::PrintJob NewPrintJob(const Session& session, const StudentRecord& record, int druckmodus)
{
    print::PrintJob job;
    job.Druckdatensatz = record;
    job.Druckmodus = druckmodus;
    job.texts = session.resultTexts;
    job.BLLBlockIII = bllBlockIII(session, record);
    job.options = session.printOptions;
    job.school = SchoolValuesOf(session);
    job.definitions = session.definitions;
    job.testResults = session.testResults;
    job.alarmCount = session.alarmCount;
    job.alarmThreshold = thresholdOf(session);
    job.today = QDate::currentDate();
    return job;
}

PreparedPrintout PrepareInternalPrintout(Session& session, const StudentRecord& stored, PrintForm form,
                                         bool group, int druckmodus)
{
    PreparedPrintout p;
    p.job = NewPrintJob(session, stored, druckmodus);
    switch (form) {
    case PrintForm::Leistungsstand:
        p.form = print::InternalForm::LeistungsUebersicht;
        prepareOverview(session, p, stored);
        break;
    case PrintForm::Pruefungsfaecher:
        p.form = print::InternalForm::WahlDerPruefungsfaecher;
        prepareFixedTexts(session, p, kExamChoiceTexts);
        break;
    case PrintForm::Ueberpruefung:
        p.form = print::InternalForm::Ueberpruefung;
        prepareCheck(session, p, stored, group);
        break;
    case PrintForm::Anmeldung:
        p.form = print::InternalForm::Anmeldung;
        prepareFixedTexts(session, p, kRegistrationTexts);
        break;
    case PrintForm::Vorschlag:
        p.form = print::InternalForm::Zulassung;
        prepareProposal(session, p, stored);
        break;
    case PrintForm::Zulassung:
    case PrintForm::ZulassungMuendlich:
    case PrintForm::Abiturergebnis:
        p.form = print::InternalForm::Zulassung;
        prepareAdmission(session, p, stored,
                         form == PrintForm::Zulassung            ? AdmissionKind::Written
                         : form == PrintForm::ZulassungMuendlich ? AdmissionKind::Oral
                                                                 : AdmissionKind::Result);
        break;
    }
    session.printJob = p.job;
    return p;
}

std::vector<print::Document> PrintoutDocuments(const Session& session, const PreparedPrintout& printout)
{
    std::vector<print::Document> documents = {print::BuildInternalPrintout(printout.form, printout.job)};
    if (printout.errorSheet)
        documents.push_back(print::BuildTestErrorSheet(printout.job, session.testCatalogue));
    return documents;
}

}  // namespace velmora
