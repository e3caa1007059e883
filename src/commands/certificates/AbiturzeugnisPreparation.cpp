/*
 * Prepares one student's Abitur certificate without asking the user anything. PrepareAbiturzeugnis
 * runs the Abitur tests, counts the findings, builds the print job and its subject tables, then
 * passes the gate. After that it loads the coat of arms and checks stored values against the built
 * A4 certificate. ReadWappen and the message helpers are also used on their own. FailedTests and
 * FailedTestsText list test numbers from kFirstListedTest onward whose outcome is a warning or an
 * error.
 */
#include "commands/certificates/AbiturzeugnisPreparation.h"

#include <QDir>

#include "commands/print/PrintJobs.h"
#include "commands/print/ValueFit.h"
#include "compute/CertificateTables.h"
#include "print/Abiturzeugnis.h"
#include "rules/TestCatalogue.h"
#include "rules/TestSequences.h"
#include "storage/FileIo.h"
#include "storage/QtText.h"

namespace velmora {

namespace {

// substr cuts the title to at most this many characters of the std::string; a shorter title stays
// whole.
constexpr int kTitelLength = 78;
constexpr int kFirstListedTest = 10;  // test 1 is the blind test, never judged

void addMessage(QStringList& messages, const std::string& message)
{
    if (!message.empty())
        messages << QString::fromStdString(message);
}

}  // namespace

Wappen ReadWappen(const Session& session)
{
    // With the option off, both picture and message are empty, so no error is shown.
    if (session.printOptions.Wappen != 1)
        return {};
    const QString path = session.programFile(QStringLiteral("Wappen.png"));
    const auto missing = [&path](const QString& reason) {
        return Wappen{{},
                      QStringLiteral("Das Wappen \"%1\" kann nicht gedruckt werden: %2\r"
                                     "Das Zeugnis wird ohne Wappen gedruckt.")
                          .arg(QDir::toNativeSeparators(path), reason)};
    };
    FileRead read = ReadRegularFile(path, kLargestWappenFile);
    switch (read.status) {
    case FileReadStatus::Read:
        break;
    case FileReadStatus::Missing:
        return missing(QStringLiteral("Die Datei fehlt, \"Wappen drucken\" ist aber eingeschaltet."));
    case FileReadStatus::NotARegularFile:
        return missing(QStringLiteral("Sie ist keine gewöhnliche Datei."));
    case FileReadStatus::TooLarge:
        // 8 * 1024 * 1024 divided by 1024 * 1024 gives 8, so the text reads "größer als 8 MB".
        return missing(QStringLiteral("Die Datei ist größer als %1 MB.")
                           .arg(kLargestWappenFile / (qint64{1024} * 1024)));
    case FileReadStatus::Unreadable:
        return missing(QStringLiteral("Die Datei kann nicht gelesen werden."));
    }
    // Without a pictureCheck the bytes are taken unchecked; with one, any non-empty problem drops
    // the picture.
    if (session.pictureCheck) {
        if (const QString problem = session.pictureCheck(read.bytes); !problem.isEmpty())
            return missing(problem);
    }
    return {std::move(read.bytes), QString()};
}

PreparedAbiturzeugnis PrepareAbiturzeugnis(Session& session, const StudentRecord& stored, int druckmodus)
{
    PreparedAbiturzeugnis p;
    p.run = session.newTestRun();
    TestRun& run = p.run;
    run.texts.titel =
        ("Abiturergebnis (" + stored.Vorname.get() + " " + stored.Name.get() + ")").substr(0, kTitelLength);

    // The tests run on a copy, so `stored` stays as read while the job below is built from it.
    StudentRecord work = stored;
    const std::optional<AbiturBlockResult> result =
        RunTestSequence(TestSequence::AbiturResult, work, session.testContext(), run.table);
    // The number texts are set only when the test sequence returned a block result.
    if (result)
        SetAbiturNumbers(run.texts, *result, session.definitions);
    // The counters are read only after count().
    run.count();
    p.findings = run.table.counters.warnings + run.table.counters.errors;

    p.job = NewPrintJob(session, stored, druckmodus);
    // The job takes the counted test results and texts of the run.
    TakeTestRun(p.job, run);
    p.job.faecherTabelle = BuildFaecherTabelle(stored, session.catalogue);
    p.job.pruefungsfaecherTabelle = BuildPruefungsfaecherTabelle(stored, session.definitions);
    // Empty table messages are left out by addMessage.
    addMessage(p.tableMessages, FaecherTabelleMessage(p.job.faecherTabelle));
    addMessage(p.tableMessages, PruefungsfaecherTabelleMessage(p.job.pruefungsfaecherTabelle));
    if (!print::AbiturzeugnisRemarksFit(stored))
        p.tableMessages << QStringLiteral("Die Zeugnisbemerkungen passen auch in kleinster Schrift nicht auf "
                                          "Seite 4 des Zeugnisses!\r"
                                          "Kürzen Sie den Text bitte vor einem Ausdruck!");
    // The gate reads the tables from the job, so it must come after they are built.
    p.gate = CheckCertificate(session, p.job, CertificateKind::Abiturzeugnis, p.findings);
    Wappen wappen = ReadWappen(session);
    // The picture goes into the job before the A4 build, so the length check sees the certificate
    // as it will print.
    p.job.wappen = std::move(wappen.picture);
    p.wappenMessage = std::move(wappen.message);
    p.valuesTooLong = ValuesTooLong(session, {print::BuildAbiturzeugnisA4(p.job)});
    return p;
}

QString AbiturzeugnisMessage(const StudentRecord& record, const QString& text)
{
    return QStringLiteral("Abitur-Zeugnis: ") + toQString(record.Vorname.view()) + QLatin1Char(' ') +
           toQString(record.Name.view()) + QStringLiteral("\r\r") + text;
}

QString PrintDespiteFindingsWarning(int findings)
{
    return QStringLiteral(
               "Bei der Berechnung des Abiturergebnis trat(en) %1 Fehler auf!\r"
               "Laut eingestellter Druck- und Programm-Optionen wird trotzdem ein Zeugnis gedruckt!\r"
               "Prüfen Sie unbedingt die Rechtmäßigkeit dieses Zeugnisses!")
        .arg(findings);
}

std::vector<int> FailedTests(const TestResultTable& table)
{
    std::vector<int> numbers;
    // Tests below kFirstListedTest are never listed; the loop stops before kTestNumbers.
    for (int number = kFirstListedTest; number < kTestNumbers; ++number) {
        const TestOutcome outcome = table.at(number);
        if (outcome == TestOutcome::Warning || outcome == TestOutcome::Error)
            numbers.push_back(number);
    }
    return numbers;
}

QString FailedTestsText(const TestCatalogue& catalogue, const TestResultTable& table)
{
    QStringList lines;
    for (int number : FailedTests(table)) {
        // Each line reads e.g. "[12] text  -->  outcome". Lines are joined with '\n', unlike the
        // '\r' of the messages.
        lines << QStringLiteral("[%1] %2  -->  %3")
                     .arg(number)
                     .arg(toQString(catalogue[number].description),
                          toQString(OutcomeText(catalogue, table, number)));
    }
    return lines.join(QLatin1Char('\n'));
}

}  // namespace velmora
