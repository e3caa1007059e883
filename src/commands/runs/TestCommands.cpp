/*
 * Runs one student test on the current record and decides what the person sees afterwards.
 * RunStudentTest opens an undoable scope, builds the run's title from the kCommands row and the
 * student's name, and then takes one of three paths. standardSequence tests the stored record and
 * ends in the result window or an information message. admissionSequence tests a copy with fixed
 * assumption texts, and abiturResultSequence tests the stored record; both end in the result
 * window, the Abitur result window or both. The paths that test the stored record mark the
 * database dirty when its bytes differ afterwards.
 */
#include "commands/runs/TestCommands.h"

#include "commands/session/CommandScope.h"
#include "commands/session/ResultWindows.h"
#include "data/Cp1252.h"
#include "evaluation/Projection.h"
#include "rules/TestSequences.h"
#include "storage/QtText.h"

namespace velmora {

namespace {

// There is one row per StudentTest, and message and messageEnd frame the student's name in the
// success message of the standard sequence.
struct TestCommandEntry {
    TestSequence sequence;
    const char* title;    // UTF-8; Vorname, a blank, Name and ")" follow
    const char* message;  // UTF-8, before the name; nullptr for the fixed sequences
    const char* messageEnd;
};

constexpr const char* kStudentIntro = "Der Schüler / Die Schülerin:\r";
constexpr const char* kAdmissionReady = "\rerfüllt nach dem 3. Semester die Voraussetzungen\rzur Zulassung "
                                        "zum Prüfungsverfahren!";

// In the order of StudentTest.
constexpr TestCommandEntry kCommands[] = {
    {TestSequence::SubjectChoice, "Fächer-Auswahl (", "Die Fächer-Einwahl des Schülers\r",
     "\rist ordnungsgemäß!"},
    {TestSequence::ExamSubjects, "Auswahl der Prüfungsfächer (", "Die Wahl der Prüfungsfächer des Schülers\r",
     "\rist ordnungsgemäß!"},
    {TestSequence::AfterSemester2, "Nocherfüllung der Voraussetzungen nach 2. Sem. (", kStudentIntro,
     "\rerfüllt nach dem 2. Semester die Voraussetzungen\rfür ein erfolgreiches Abiturverfahren!"},
    {TestSequence::AfterSemester3, "Erfüllung der Voraussetzungen (nach 3. Semester für: ", kStudentIntro,
     kAdmissionReady},
    {TestSequence::AdmissionPrerequisites, "Erfüllung d. Voraussetz. zur Prüfungszulassung (", kStudentIntro,
     kAdmissionReady},
    {TestSequence::Admission, "Zulassung zu den Prüfungen (", nullptr, nullptr},
    {TestSequence::OralAdmission, "Zulassung zu mündl. Prüfungen (", nullptr, nullptr},
    {TestSequence::AbiturResult, "Abiturergebnis (", nullptr, nullptr},
};

// This indexes kCommands by the enum's value, so the array must keep StudentTest order. For
// example, AdmissionOral (value 6) picks the OralAdmission row.
const TestCommandEntry& entryOf(StudentTest test)
{
    return kCommands[static_cast<int>(test)];
}

// Vorname, a blank and Name (Windows-1252).
std::string fullName(const StudentRecord& record)
{
    return record.Vorname.get() + " " + record.Name.get();
}

// The tests change the stored record only where the subject-choice test tidies rows still to
// be chosen; such a change is kept like any other.
void markChanged(Session& session, const StudentRecord& before)
{
    // The check compares the bytes of the copy taken before the tests with the record afterwards.
    // An unchanged record leaves the dirty flag as it was.
    if (!SameRecordBytes(before, session.database.current()))
        session.database.setDirty(true);
}

void standardSequence(Session& session, Ui& ui, StudentTest test, TestRun& run)
{
    const TestCommandEntry& entry = entryOf(test);
    StudentRecord& stored = session.database.editCurrent();
    // This copy exists only for markChanged; the tests themselves run on the stored record.
    const StudentRecord before = stored;
    const TestContext context = session.testContext();
    RunTestSequence(entry.sequence, stored, context, run.table);
    if (test == StudentTest::AfterSemester3) {
        // The final test judges the best result the student can still reach.
        ProjectAbiturResult(stored, ProjectionKind::Maximum, context, run.table);
    }
    markChanged(session, before);

    run.count();
    // A setting value of 1 forces the result window even when no test raised the alarm.
    if (run.alarmed() || session.programSettings.alleTestergebnisse == 1) {
        ShowTestResultWindow(session, ui, run);
        return;
    }
    // Only the first five tests reach this path, and each of their rows has a message and an end,
    // so neither pointer is null here.
    ui.message(MessageKind::Information, QString::fromUtf8(entry.message) + toQString(fullName(stored)) +
                                             QString::fromUtf8(entry.messageEnd));
}

void admissionSequence(Session& session, Ui& ui, StudentTest test, TestRun& run)
{
    const bool oral = test == StudentTest::AdmissionOral;
    ResultTexts& texts = run.texts;
    texts.bedingungen = cp1252::fromUtf8(
        oral ? "alle gewählten und unbewerteten mündlichen Prüfungen (ev. auch Noten bei den Besonderen "
               "Lernleistungen) werden mit je 15 Punkten bewertet (hier Annahme!)"
             : "alle Prüfungen werden mit je 15 Punkten bewertet (hier Annahme!); (Punkte im Block III: "
               "maximal mögliches Ergebnis)");
    texts.testergebnis =
        cp1252::fromUtf8(oral ? "Zulassung zur / zu weiteren mündlichen Prüfung(en) kann erfolgen, da das "
                                "Abitur noch möglich ist!"
                              : "Zulassung zur Prüfung kann erfolgen, da das Abitur noch möglich ist!");
    texts.ergebnisLabel = cp1252::fromUtf8("theoretisches / bestmögliches Abitur-Ergebnis:");

    // The sequence runs on a copy, so its assumed points never reach the stored record and no
    // markChanged follows.
    StudentRecord copy = session.database.current();
    const std::optional<AbiturBlockResult> blocks =
        RunTestSequence(entryOf(test).sequence, copy, session.testContext(), run.table);
    // When the sequence yields no blocks, default-constructed blocks fill the number texts.
    SetAbiturNumbers(texts, blocks.value_or(AbiturBlockResult{}), session.definitions);

    run.count();
    // Written admission with findings stops at the result window. Oral admission opens both
    // windows, the findings first.
    if (run.alarmed()) {
        ShowTestResultWindow(session, ui, run);
        // The oral admission shows the best possible result after the findings.
        if (!oral)
            return;
    }
    ShowAbiturResultWindow(ui, run);
}

void abiturResultSequence(Session& session, Ui& ui, TestRun& run)
{
    StudentRecord& stored = session.database.editCurrent();
    const StudentRecord before = stored;
    const std::optional<AbiturBlockResult> blocks =
        RunTestSequence(TestSequence::AbiturResult, stored, session.testContext(), run.table);
    SetAbiturNumbers(run.texts, blocks.value_or(AbiturBlockResult{}), session.definitions);
    markChanged(session, before);

    run.count();
    if (run.alarmed())
        ShowTestResultWindow(session, ui, run);
    else
        ShowAbiturResultWindow(ui, run);
}

}  // namespace

TestRun RunStudentTest(Session& session, Ui& ui, StudentTest test)
{
    // The subject-choice test may tidy rows still to be chosen: such a change can be undone.
    CommandScope scope(session, ui, QStringLiteral("Testen"));
    TestRun run = session.newTestRun();
    // Without a current record, the fresh run is returned without a title and nothing is shown.
    if (!session.database.hasCurrent())
        return run;
    // The title part is converted to Windows-1252 so that it matches the encoding of the name. For
    // example, "Abiturergebnis (" plus "Vorname Name" gives "Abiturergebnis (Vorname Name)".
    run.texts.titel = cp1252::fromUtf8(entryOf(test).title) + fullName(session.database.current()) + ")";

    // AdmissionWritten, AdmissionOral and AbiturResult are dispatched explicitly, so the default
    // branch receives only the five standard tests.
    switch (test) {
    case StudentTest::AdmissionWritten:
    case StudentTest::AdmissionOral:
        admissionSequence(session, ui, test, run);
        break;
    case StudentTest::AbiturResult:
        abiturResultSequence(session, ui, run);
        break;
    default:
        standardSequence(session, ui, test, run);
        break;
    }
    return run;
}

}  // namespace velmora
