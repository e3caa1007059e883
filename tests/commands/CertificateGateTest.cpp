/*
 * Tests CheckCertificate, which decides whether a certificate of a given kind may be printed for a
 * print job and collects what it lacks. Each case starts from a job that passes, changes one
 * value, and expects either no refusal or exactly one missing item whose text follows "Es
 * fehlt:\r" at the start of the reason. A second test shows that examination-table errors and a
 * count of test findings pass only when both the program setting and the print option allow them.
 * A third test pins down which year-group values HasLeft counts as having left.
 */
#include <gtest/gtest.h>

#include <functional>

#include "commands/certificates/CertificateGate.h"
#include "support/CommandFixture.h"
#include "support/DigitalZeugnisSchool.h"
#include "support/PageTexts.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

// A job with every value a certificate needs: the school's values, a certificate date and the
// leaving data of a student who left in year group 11.
print::PrintJob completeCertificateJob()
{
    // The attendance dates and the leaving year group and half-year feed the Abgangszeugnis
    // checks, which the other certificate kinds ignore.
    print::PrintJob job = TestPrintJob(RecordBuilder::typicalStudent());
    job.options.Zeugnisdatum.set("27.06.2025");
    StudentRecord& record = job.Druckdatensatz;
    record.GymnOberstufeVon.set("01.08.2023");
    record.GymnOberstufeBis.set("31.01.2025");
    record.AbgangJahrgang.set("11");
    record.AbgangHalbjahr.set("1");
    return job;
}

class CertificateGateTest : public CommandFixture {};

}  // namespace

TEST_F(CertificateGateTest, EveryCertificateNamesWhatItLacks)
{
    struct Case {
        const char* what;
        CertificateKind kind;
        std::function<void(print::PrintJob&)> change;
        const char* missing;  // "" when nothing is missing
    };
    const Case cases[] = {
        {"complete", CertificateKind::Abiturzeugnis, [](print::PrintJob&) {}, ""},
        {"no certificate name", CertificateKind::FhrBescheinigung,
         [](print::PrintJob& job) { job.school.Zeugnisname = QStringLiteral(" "); },
         "der Zeugnisname der Schule (Schul-Einstellungen)"},
        {"no place", CertificateKind::Abgangszeugnis,
         [](print::PrintJob& job) { job.school.Schulort.clear(); }, "der Schulort (Schul-Einstellungen)"},
        {"no date", CertificateKind::Abiturzeugnis,
         [](print::PrintJob& job) { job.options.Zeugnisdatum.set(""); },
         "das Zeugnisdatum TT.MM.JJJJ (Druck-Optionen)"},
        {"today's date instead", CertificateKind::FhrBescheinigung,
         [](print::PrintJob& job) {
             job.options.Zeugnisdatum.set("");
             job.options.aktuellesTagesdatum = 1;
         },
         ""},
        {"the Abitur certificate always carries the stored date", CertificateKind::Abiturzeugnis,
         [](print::PrintJob& job) {
             job.options.Zeugnisdatum.set("");
             job.options.aktuellesTagesdatum = 1;
         },
         "das Zeugnisdatum TT.MM.JJJJ (Druck-Optionen)"},
        {"never left", CertificateKind::Abgangszeugnis,
         [](print::PrintJob& job) { job.Druckdatensatz.AbgangJahrgang.set("--"); },
         "die Jahrgangsstufe des Abgangs (Abgangsdaten)"},
        {"no end of attendance", CertificateKind::Abgangszeugnis,
         [](print::PrintJob& job) { job.Druckdatensatz.GymnOberstufeBis.set(""); },
         "das Ende des Besuchs der Oberstufe TT.MM.JJJJ (Abgangsdaten)"},
        {"leaving data matter only to the leaving certificate", CertificateKind::FhrBescheinigung,
         [](print::PrintJob& job) { job.Druckdatensatz.AbgangJahrgang.set("--"); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        print::PrintJob job = completeCertificateJob();
        c.change(job);
        // The last argument is the number of test findings; it is zero here, so only a missing
        // value can refuse.
        const CertificateGate gate = CheckCertificate(session, job, c.kind, 0);
        // An empty missing text marks a case that must pass; if it fails anyway, the reason is
        // printed.
        if (*c.missing == '\0') {
            EXPECT_FALSE(gate.refused()) << gate.reason().toStdString();
            continue;
        }
        EXPECT_TRUE(gate.refused());
        // Exactly one entry, so a single change must not report any other item.
        EXPECT_EQ(gate.missing, QStringList{QString::fromUtf8(c.missing)});
        EXPECT_TRUE(gate.reason().startsWith(QStringLiteral("Es fehlt:\r") + QString::fromUtf8(c.missing)));
    }
}

TEST_F(CertificateGateTest, FindingsAndExaminationTableErrorsPassOnlyWithBothOptions)
{
    print::PrintJob job = completeCertificateJob();
    job.pruefungsfaecherTabelle[0] = 30;  // only three written examinations
    struct Case {
        Word setting;
        Word option;
        bool refused;
    };
    // Only the combination with both flags set lets the job pass; the other three refuse.
    for (const Case c : {Case{0, 0, true}, Case{1, 0, true}, Case{0, 1, true}, Case{1, 1, false}}) {
        SCOPED_TRACE(::testing::Message() << c.setting << c.option);
        session.programSettings.ZeugnisTrotzFehler = c.setting;
        session.printOptions.ZeugnisTrotzTestfehler = c.option;
        const CertificateGate withTableError =
            CheckCertificate(session, job, CertificateKind::Abiturzeugnis, 0);
        EXPECT_EQ(withTableError.refused(), c.refused);
        // The table error is listed even when the gate lets the job through, and it names the
        // table and code 30.
        ASSERT_EQ(withTableError.tableErrors.size(), 1);
        EXPECT_TRUE(withTableError.tableErrors[0].contains(QStringLiteral("Prüfungsfächer-Tabelle")));
        EXPECT_TRUE(withTableError.tableErrors[0].contains(QStringLiteral("(Code:30)")));

        // A fresh complete job with two findings and no table error must follow the same flags;
        // the findings sentence appears in the reason only when the job is refused.
        const CertificateGate withFindings =
            CheckCertificate(session, completeCertificateJob(), CertificateKind::Abiturzeugnis, 2);
        EXPECT_EQ(withFindings.refused(), c.refused);
        EXPECT_EQ(withFindings.reason().contains(QStringLiteral("Die Tests fanden 2 Fehler.")), c.refused);
    }
    // A leaving certificate with a subject that finds no row is never printed.
    print::PrintJob leaving = completeCertificateJob();
    // Both flags are still set from the loop's last case, so this refusal holds even with both
    // allowances on.
    leaving.abgangsfaecherTabelle[0] = 7;
    EXPECT_TRUE(CheckCertificate(session, leaving, CertificateKind::Abgangszeugnis, 0).refused());
}

TEST_F(CertificateGateTest, AStudentLeftWhenTheYearGroupOfLeavingIsSet)
{
    struct Case {
        const char* year;
        bool left;
    };
    StudentRecord record = RecordBuilder::typicalStudent();
    // Only a real year group counts: "--", an empty value and a single space all mean the student
    // has not left.
    for (const Case c : {Case{"--", false}, Case{"", false}, Case{" ", false}, Case{"11", true}}) {
        record.AbgangJahrgang.set(c.year);
        EXPECT_EQ(HasLeft(record), c.left) << c.year;
    }
}
