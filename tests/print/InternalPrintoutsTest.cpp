/*
 * Checks the one-page internal printouts that BuildInternalPrintout makes for each InternalForm,
 * plus BuildAnmeldung. jobFor sets the title through cp1252::fromUtf8 along with a fixed
 * Zeugnisdatum. withBll toggles the BLL on a typical student with fixed BLL points, and textsOf
 * expects one A4 portrait page and returns its texts in order. Tests check the overview's full
 * reading order and which sections and signature captions each form shows depending on the BLL,
 * mitUnterschriften, alleBewertungenNormal and the text fields. They also check the bold italic
 * marking of a chosen semester and the job name.
 */
#include <gtest/gtest.h>

#include "data/Cp1252.h"
#include "print/InternalPrintouts.h"
#include "support/PageTexts.h"
#include "support/RecordBuilder.h"

using namespace velmora;
using namespace velmora::print;
using namespace velmora::testing;

namespace {

// Signature captions and the acknowledgement line, which the forms show or hide together.
const QString kTutor = QStringLiteral("Tutor(in)");
const QString kBoard = QStringLiteral("Vors. d. Prüfungskommission");
const QString kStudent = QStringLiteral("Schüler(in)");
const QString kAcknowledged = QStringLiteral("Ausdruck sachlich richtig / zur Kenntnis genommen");

PrintJob jobFor(const StudentRecord& record, const char* titel)
{
    PrintJob job = TestPrintJob(record);
    // Titles with umlauts pass through cp1252::fromUtf8 before they reach job.texts.titel.
    job.texts.titel = cp1252::fromUtf8(titel);
    job.options.Zeugnisdatum.set("05.07.2024");
    return job;
}

StudentRecord withBll(bool included)
{
    // BLL points 12 written, 10 oral and 11 in total, as the overview prints them.
    return RecordBuilder(RecordBuilder::typicalStudent()).includeBll(included).bllPoints("12", "10", "11");
}

QStringList textsOf(InternalForm form, const PrintJob& job)
{
    // EXPECT_ rather than ASSERT_: a wrong page count or format is reported, and the texts are
    // still returned.
    const Document document = BuildInternalPrintout(form, job);
    EXPECT_EQ(document.pages.size(), 1u);
    EXPECT_EQ(document.pages.front().format, PageFormat::A4Portrait);
    return PageTexts(document.pages.front());
}

}  // namespace

TEST(InternalPrintoutsTest, OverviewReadsTopToBottom)
{
    PrintJob job = jobFor(withBll(true), "aktueller Leistungsstand");
    // Texts 4 and 5 fill the total points and the overall grade, and BLLBlockIII fills the Block
    // III credit line.
    job.texts.number(4).set("612");
    job.texts.number(5).set("2,3");
    job.texts.bedingungen = "Hinweistext";
    job.BLLBlockIII = "33";
    job.Druckdatensatz.row(16).Fachname.set("Astronomie");
    const QStringList texts = textsOf(InternalForm::LeistungsUebersicht, job);

    // Row 1 prints its four semester points padded with a space on each side, then the exam points
    // unpadded.
    EXPECT_TRUE(InOrder(
        texts,
        {"Gymnasium am Dom", "aktueller Leistungsstand", "Name, Vorname, Geburtstag, Geburtsort, Klasse",
         "erreichte LEISTUNGEN", "Fach", "Semester-Bewertungen", "1", "2", "3", "4", "Prüfungen (1x)",
         "schr.", "mdl.", "Fach-Block-Summen", "I", "II", "III",
         // row 1: Deutsch, doubled, written examination
         "Deutsch", "2x", "HF", " 11 ", " 12 ", " 10 ", " 12 ", "11",
         // the last printed rows, then the sums
         "Sozialkunde", "Informatik", "Summe Block I", "Summe Block II", "Summe Block III", "Gesamt-Punkte",
         "612", "Gesamtnote", "2,3", "Besondere Lernleistung:", "Bewertung (1x) schriftlich:", "12",
         "mündlich:", "10", "Gesamt:", "11", "Anrechnung im Block III:", "33", "Hinweise:", "Hinweistext",
         kAcknowledged, "Ort, Datum:", "Schwerin, 05.07.2024", kTutor, kBoard, kStudent,
         "Velmora 4.0 (Velmora-Projekt) / Dom-Gymnasium"}));
    // An empty finding leaves its caption out; row 16 is not printed.
    EXPECT_FALSE(texts.contains(QStringLiteral("Ergebnisfeststellung:")));
    EXPECT_FALSE(texts.contains(QStringLiteral("Astronomie")));
    // Sport (row 9) is not credited in semesters 2-4.
    EXPECT_TRUE(InOrder(texts, {"Sport", " 13 ", "(13)", "(12)", "(13)"}));
}

TEST(InternalPrintoutsTest, BllSectionOnlyWhenTheBllIsIncluded)
{
    // For every form, the BLL block appears only when the BLL is included, and the Anmeldung form
    // shows it without the Block III credit line.
    for (InternalForm form :
         {InternalForm::LeistungsUebersicht, InternalForm::Anmeldung, InternalForm::Zulassung}) {
        SCOPED_TRACE(InternalFormCaption(form).toStdString());
        const QStringList with = textsOf(form, jobFor(withBll(true), "T"));
        const QStringList without = textsOf(form, jobFor(withBll(false), "T"));
        EXPECT_TRUE(with.contains(QStringLiteral("Besondere Lernleistung:")));
        EXPECT_FALSE(without.contains(QStringLiteral("Besondere Lernleistung:")));
        EXPECT_FALSE(without.contains(QStringLiteral("Gesamt:")));
        // The registration shows no crediting of the BLL.
        EXPECT_EQ(with.contains(QStringLiteral("Anrechnung im Block III:")), form != InternalForm::Anmeldung);
    }
}

TEST(InternalPrintoutsTest, AdmissionFormAlwaysCaptionsItsTextsAndSignsOnlyWhenAsked)
{
    PrintJob job = jobFor(withBll(false), "Vorschlag einer optimierten Kursauswahl");
    // Without signatures, the admission form still shows its total points and grade in parentheses
    // and keeps the finding caption. It drops the acknowledgement and all three signature
    // captions.
    job.mitUnterschriften = false;
    QStringList texts = textsOf(InternalForm::Zulassung, job);
    EXPECT_TRUE(InOrder(texts, {"Summe Block I", "Summe Block II", "Summe Block III", "(Gesamt-Punkte)",
                                "(Gesamtnote)", "Ergebnisfeststellung", "Hinweise:", "Ort, Datum:"}));
    for (const QString& hidden : {kAcknowledged, kTutor, kBoard, kStudent})
        EXPECT_FALSE(texts.contains(hidden)) << hidden.toStdString();

    // With signatures, the acknowledgement comes before the date caption and the three captions
    // after it.
    job.mitUnterschriften = true;
    texts = textsOf(InternalForm::Zulassung, job);
    EXPECT_TRUE(InOrder(texts, {kAcknowledged, "Ort, Datum:", kTutor, kBoard, kStudent}));
}

TEST(InternalPrintoutsTest, ExamChoiceLeavesTheExaminationsForMarkingByHand)
{
    PrintJob job = jobFor(RecordBuilder::typicalStudent(), "Wahl der Prüfungsfächer");
    // With alleBewertungenNormal this form prints each row's four semesters but no exam or
    // block-sum columns.
    job.alleBewertungenNormal = true;
    // The three text fields follow "Kurzhinweise:" in the order testergebnis, bedingungen,
    // ergebnisLabel.
    job.texts.testergebnis = "erster Hinweis";
    job.texts.bedingungen = "zweiter Hinweis";
    job.texts.ergebnisLabel = "dritter Hinweis";
    const QStringList texts = textsOf(InternalForm::WahlDerPruefungsfaecher, job);
    EXPECT_TRUE(
        InOrder(texts, {"doppelt", "Deutsch", "2x", "HF", " 11 ", " 12 ", " 10 ", " 12 ", "Mathematik",
                        "Kurzhinweise:", "erster Hinweis", "zweiter Hinweis", "dritter Hinweis",
                        "Hiermit melde ich mich mit den in der Tabelle gekennzeichneten Prüfungen zum 4. "
                        "Semester an.",
                        "Anstelle der 4. schriftlichen Prüfung bringe ich eine \"Besondere Lernleistung\" "
                        "(Thema / im Fach / ...):",
                        "ein.", kTutor, kStudent}));
    // Semester 4 of Deutsch is followed directly by Mathematik: no examination, no block sums.
    EXPECT_EQ(texts.indexOf(QStringLiteral("Mathematik")) - texts.indexOf(QStringLiteral("Deutsch")), 7);
    // This form has no block sums and no board signature.
    EXPECT_FALSE(texts.contains(QStringLiteral("Summe Block I")));
    EXPECT_FALSE(texts.contains(kBoard));
}

TEST(InternalPrintoutsTest, CheckAfterSemester3NamesTheBllOnlyWhenIncluded)
{
    PrintJob job = jobFor(withBll(true), "Überprüfung am Ende des 3. Semesters");
    job.texts.testergebnis = "Befund";
    job.texts.bedingungen = "Wahl";
    QStringList texts = textsOf(InternalForm::Ueberpruefung, job);
    EXPECT_TRUE(InOrder(texts, {"schr.", "mdl.", "Deutsch", "Ergebnisfeststellung:", "Befund", "Wahl",
                                "weitere Bedingungen:",
                                "Anstelle der 4. schriftlichen Prüfung wird eine \"Besondere Lernleistung\" "
                                "eingebracht.",
                                "Ort, Datum", kTutor, kBoard, kStudent}));
    // This form captions the date without a colon.
    EXPECT_FALSE(texts.contains(QStringLiteral("Ort, Datum:")));

    // With einbringen 0 the BLL sentence and its "weitere Bedingungen:" heading disappear. An
    // empty testergebnis still keeps the "Ergebnisfeststellung:" caption on this form, unlike the
    // overview.
    job.Druckdatensatz.einbringen = 0;
    job.texts.testergebnis.clear();
    texts = textsOf(InternalForm::Ueberpruefung, job);
    EXPECT_TRUE(texts.contains(QStringLiteral("Ergebnisfeststellung:")));
    EXPECT_FALSE(texts.contains(QStringLiteral("weitere Bedingungen:")));
}

TEST(InternalPrintoutsTest, RegistrationShowsBlocksIIAndIIIAndMarksRow9)
{
    // Marks semester 2 of row 9 (Sport).
    StudentRecord record = RecordBuilder(RecordBuilder::typicalStudent()).row(9).marked({2});
    PrintJob job = jobFor(record, "Anmeldung zur Prüfung");
    job.alleBewertungenNormal = true;
    const Document document = BuildAnmeldung(job);
    const QStringList texts = PageTexts(document.pages[0]);
    EXPECT_TRUE(InOrder(texts, {"II", "III", "Summe Block II", "Summe Block III", "Kurzhinweise:",
                                "Mit den oben gekennzeichneten Kursen für Block I melde ich mich zu den "
                                "Abiturprüfungen an.",
                                kTutor, kStudent}));
    EXPECT_FALSE(texts.contains(QStringLiteral("Summe Block I")));
    EXPECT_FALSE(texts.contains(QStringLiteral("Gesamt-Punkte")));

    // Row 9's marked semester is bold italic, the others of the row are not.
    std::vector<const TextItem*> sport;
    // Collects the first four space-led texts after the "Sport" caption, which are that row's
    // semester points.
    bool inRow = false;
    for (const TextItem* item : document.pages[0].texts()) {
        if (item->text == QStringLiteral("Sport"))
            inRow = true;
        else if (inRow && item->text.startsWith(QLatin1Char(' ')) && sport.size() < 4)
            sport.push_back(item);
    }
    ASSERT_EQ(sport.size(), 4u);
    EXPECT_FALSE(sport[0]->font.bold);
    // Only the marked semester 2 is bold italic, and semesters 1 and 3 are not bold.
    EXPECT_TRUE(sport[1]->font.bold && sport[1]->font.italic);
    EXPECT_FALSE(sport[2]->font.bold);
}

TEST(InternalPrintoutsTest, JobIsNamedForTheTitleAndTheStudent)
{
    const Document document = BuildInternalPrintout(
        InternalForm::Zulassung, jobFor(RecordBuilder().name("Anna", "Muster"), "Abitur-Ergebnis"));
    // The job name appends the student's first and last name in parentheses to the title.
    EXPECT_EQ(document.jobName, QStringLiteral("Abitur-Ergebnis (Anna Muster)"));
}
