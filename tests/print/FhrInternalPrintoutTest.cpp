/*
 * Checks the one-page internal printout for the school part of the Fachhochschulreife. fhrJob
 * builds the job through FhrPrintJob and sets the class, so the student line is complete. textsOf
 * builds the document, expects exactly one A4 portrait page and returns its texts in reading
 * order. The tests cover the whole reading order, the cut after seven counted rows and two main
 * subjects, the today option and the job name.
 */
#include <gtest/gtest.h>

#include "print/FhrInternalPrintout.h"
#include "support/FhrPrintJobs.h"
#include "support/FhrStudents.h"
#include "support/PageTexts.h"

using namespace velmora;
using namespace velmora::print;
using namespace velmora::testing;

namespace {

PrintJob fhrJob(const StudentRecord& record, int n)
{
    // Pair n, the 1 passed as it stands, and average grade "2,7". Klasse is set because the
    // student line ends with it.
    PrintJob job = FhrPrintJob(record, n, 1, "2,7");
    job.Druckdatensatz.Klasse.set("12b");
    return job;
}

QStringList textsOf(const PrintJob& job)
{
    // EXPECT_ rather than ASSERT_: a wrong page count or format is reported, and the texts are
    // still returned.
    const Document document = BuildFhrInternalPrintout(job);
    EXPECT_EQ(document.pages.size(), 1u);
    EXPECT_EQ(document.pages.front().format, PageFormat::A4Portrait);
    return PageTexts(document.pages.front());
}

}  // namespace

TEST(FhrInternalPrintoutTest, ReadsTopToBottom)
{
    // Unlike the certificate, this form lists Block II (90 from four doubled results) before Block
    // I (107 from eleven single results), and the absent seventh entry shows a count of "0".
    const QStringList texts = textsOf(fhrJob(CreditedFhrStudent(), 1));
    EXPECT_TRUE(InOrder(
        texts, {"Schulischer Teil der Fachhochschulreife", "Gymnasium am Dom",
                "Name, Vorname, Geburtstag, Geburtsort, Klasse", "Brandt, Lena, 03.04.2006, Wismar, 12b",
                "LEISTUNGEN", "Unterrichtsfach", "Zahl der Halbjahres- leistungen", "Bewertung (1fach)",
                "1. Sem.", "2. Sem.",
                // the counted list: name, count, both semesters
                "Mathematik", "2", "09", "09", "Geschichte und Politische Bildung", "2", "08", "08",
                "Biologie", "2", "07", "08", "Kunst und Gestaltung", "2", "11", "11", "evangelische Religion",
                "1", "10", "10", "Sport", "2", "13", "13",
                // the seventh entry is absent
                "   - - -", "0", "--", "--",
                // the main subjects and Block II
                "Hauptfach", "Bewertung (1fach)", "Deutsch", "10", "11", "Englisch", "12", "12",
                "Punktzahl aus vier Halbjahresleistungen (2fach)", "II", "90",
                "Punktzahl aus elf Halbjahresleistungen (1fach)", "I", "107", "GESAMTQUALIFIKATION",
                "Gesamtpunktzahl", "I + II", "197", "Durchschnittsnote", "2,7",
                "Ergebnisse außerhalb der Gesamtpunktzahl", "Fach", "Bewertung (1fach)", "Physik", "06", "06",
                "   - - -", "   - - -", "Fach", "Bewertung (1fach)", "   - - -", "   - - -", "   - - -",
                "Hinweise:", "Schwerin, 05.07.2024", "Ort, Datum:", "Tutor(in)",
                "Für die Umrechnung der 6-Noten-Skala in das Punktsystem gilt folgender Schlüssel:", "Noten",
                "sehr gut", "gut", "befriedigend", "ausreichend", "mangelhaft", "ungenügend", "+     1     -",
                "+     5     -", "6", "Punkte", "15    14    13", "12    11    10", "09    08    07",
                "06    05    04", "03    02    01", "00", "Velmora 4.0 (Velmora-Projekt) / Dom-Gymnasium"}));
}

TEST(FhrInternalPrintoutTest, PrintsTheFirstSevenCountedRowsAndTheTwoMainSubjects)
{
    // Nine single-counted rows: Sport and Geografie (rows 9, 10) are not printed; no doubled row.
    StudentRecord record = FhrStudent()
                               .subject(10, "Geografie")
                               .normal()
                               .semesters({5, 5, 5, 5})
                               .credited({2})
                               .row(1)
                               .credited({1, 2})
                               .row(2)
                               .credited({1})
                               .row(3)
                               .credited({1})
                               .row(4)
                               .credited({2})
                               .row(5)
                               .credited({1})
                               .row(6)
                               .credited({1})
                               .row(7)
                               .credited({1})
                               .row(8)
                               .credited({1})
                               .row(9)
                               .credited({1});
    // Because nothing is doubled, Deutsch and Englisch appear in the counted list here. That list
    // is cut after its seventh entry, and both main-subject slots print the placeholder name with
    // "--" points.
    const QStringList texts = textsOf(fhrJob(record, 1));
    EXPECT_TRUE(InOrder(texts, {"Deutsch", "Mathematik", "Geschichte und Politische Bildung", "Englisch",
                                "Biologie", "Physik", "Kunst und Gestaltung", "Hauptfach", "   - - -", "--",
                                "--", "   - - -", "--", "--"}));
    EXPECT_FALSE(texts.contains(QStringLiteral("Sport")));
    EXPECT_FALSE(texts.contains(QStringLiteral("Geografie")));
}

TEST(FhrInternalPrintoutTest, UsesTodayWhenAskedAndNamesTheJobForTheStudent)
{
    PrintJob job = fhrJob(CreditedFhrStudent(), 2);
    // With aktuellesTagesdatum set, the place line takes the job's today instead of Zeugnisdatum,
    // and pair 2 heads the columns with semesters 2 and 3.
    job.options.aktuellesTagesdatum = 1;
    const Document document = BuildFhrInternalPrintout(job);
    const QStringList texts = PageTexts(document.pages.front());
    EXPECT_TRUE(InOrder(texts, {"2. Sem.", "3. Sem.", "Schwerin, 12.07.2024", "Ort, Datum:"}));
    // The job name appends the student's first and last name in parentheses to the form title.
    EXPECT_EQ(document.jobName, QStringLiteral("Schulischer Teil der Fachhochschulreife (Lena Brandt)"));
}
