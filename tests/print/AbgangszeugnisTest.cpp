/*
 * Tests the printed leaving certificate (Abgangszeugnis) of a student who leaves after the first
 * semester of year group 12. Leaver() builds the record and AbgangszeugnisJob() turns it into a
 * print job with both subject tables and a fixed certificate date. The tests compare the texts of
 * the title page and of the performance page with expected sequences, and count frames and
 * pictures as the print options change. The last test checks that the two-page document and each
 * single page are A4 portrait and have no shift, even when margins are set.
 */
#include <gtest/gtest.h>

#include "compute/CertificateTables.h"
#include "data/Conversions.h"
#include "data/Cp1252.h"
#include "print/Abgangszeugnis.h"
#include "support/BuiltInDefaults.h"
#include "support/PageTexts.h"
#include "support/RecordBuilder.h"

using namespace velmora;
using namespace velmora::print;
using namespace velmora::testing;

namespace {

// The UTF-8 literal is converted to CP-1252 before it is copied, as the record's other text fields
// are, and 1000 is the length bound handed to TextToArray.
void SetRemarks(StudentRecord& record, const char* utf8)
{
    TextToArray(cp1252::fromUtf8(utf8), record.Bemerkungen, 1000);
}

// The typical student (Französisch 07-10) leaving after the second semester, with Physik
// completed in year group 10, one uncredited result and a semester without points.
StudentRecord Leaver()
{
    // Row 7 gets points in the first two semesters only and no credited semester; the
    // qualification test expects this row back exactly as "12", "11" and "--" for each kNoGrade.
    StudentRecord record = RecordBuilder(RecordBuilder::typicalStudent())
                               .row(7)
                               .semesters({12, 11, kNoGrade, kNoGrade})
                               .credited({})
                               .name("Jana", "Beispiel");
    record.Geburtsdatum.set("03.04.2007");
    record.Geburtsort.set("Rostock");
    record.Vollanschrift.set(cp1252::fromUtf8("Lindenstraße 4, 19053 Schwerin"));
    record.GymnOberstufeVon.set("01.08.2023");
    record.GymnOberstufeBis.set("31.01.2025");
    // Year group and semester print together as "12 ,  1" on the title page, followed by
    // "Schulhalbjahr.".
    record.AbgangJahrgang.set("12");
    record.AbgangHalbjahr.set("1");
    // Only the first completed-subject row is filled here; the second printed entry, Französisch
    // 07 to 10, comes from the second foreign language, whose final grade is set just below.
    CompletedSubjectRow& physik = record.abgeschlosseneFaecher[0];
    physik.Fachname.set("Physik");
    physik.vonJahrgang.set("07");
    physik.bisJahrgang.set("10");
    physik.Abschlussnote.set("2");
    // The stored grade 3 prints as "befriedigend", just as Physik's 2 prints as "gut".
    record.Fremdsprachen[1].Abschlussnote.set("3");
    SetRemarks(record, "Sie verlässt die Schule auf eigenen Wunsch.");
    return record;
}

// The job carries the subject table built from the built-in catalogue, the leaving-subjects table
// and the certificate date that prints as "Schwerin, 31.01.2025".
PrintJob AbgangszeugnisJob(const StudentRecord& record)
{
    PrintJob job = TestPrintJob(record);
    const BuiltInDefaults defaults;
    job.faecherTabelle = BuildFaecherTabelle(record, defaults.catalogue);
    job.abgangsfaecherTabelle = BuildAbgangsfaecherTabelle(record, 0);
    job.options.Zeugnisdatum.set("31.01.2025");
    return job;
}

// The page frame (the only rule wider than half a millimetre) and the coat-of-arms pictures.
std::pair<int, int> FramesAndPictures(const Page& page)
{
    // Both counts start at zero because the pair value-initialises its ints; an item adds to at
    // most one count, since the variant holds only one alternative.
    std::pair<int, int> counts;
    for (const Item& item : page.items) {
        if (const auto* rect = std::get_if<RectItem>(&item); rect && rect->width > 0.5)
            ++counts.first;
        if (std::holds_alternative<PictureItem>(item))
            ++counts.second;
    }
    return counts;
}

}  // namespace

// The school name, the state and the name caption come from the test job; the personal lines come
// from Leaver().
TEST(AbgangszeugnisTest, TitlePage)
{
    EXPECT_TRUE(InOrder(PageTexts(AbgangszeugnisTitelseite(AbgangszeugnisJob(Leaver()))),
                        {"Gymnasium am Dom",
                         "(Name der Schule, Schulort)",
                         "Mecklenburg-Vorpommern",
                         "A B G A N G S Z E U G N I S",
                         "Jana Beispiel",
                         "(Vorname Name)",
                         "geb. am",
                         "03.04.2007",
                         "in",
                         "Rostock",
                         "wohnhaft in",
                         "Lindenstraße 4, 19053 Schwerin",
                         "hat die gymnasiale Oberstufe vom",
                         "01.08.2023",
                         "bis zum",
                         "31.01.2025",
                         "besucht.",
                         "Er / Sie war zuletzt Schüler(in) in der Jahrgangsstufe",
                         "12 ,  1",
                         "Schulhalbjahr.",
                         "Für die Umsetzung der Noten in Punkte gilt:",
                         "Noten",
                         "Punkte"}));

    // "Blatt-Rahmen drucken" and "Wappen drucken" (the school's picture when it has one).
    PrintJob job = AbgangszeugnisJob(Leaver());
    // Any non-empty picture bytes count as the school's picture here; with Wappen on and the frame
    // option left as the job has it, the title page shows one frame and one picture.
    job.wappen = QByteArray("\x89PNG picture");
    job.options.Wappen = 1;
    EXPECT_EQ(FramesAndPictures(AbgangszeugnisTitelseite(job)), std::make_pair(1, 1));
    job.options.Wappen = 0;
    job.options.BlattRahmen = 0;
    // With both options off, neither the frame nor the picture is drawn.
    EXPECT_EQ(FramesAndPictures(AbgangszeugnisTitelseite(job)), std::make_pair(0, 0));
    // The performance page never shows the picture, whatever the options.
    EXPECT_EQ(FramesAndPictures(AbgangszeugnisLeistungen(job)).second, 0);
}

TEST(AbgangszeugnisTest, QualificationPhasePrintsTheStoredPointsUnchanged)
{
    const QStringList texts = PageTexts(AbgangszeugnisLeistungen(AbgangszeugnisJob(Leaver())));
    EXPECT_TRUE(InOrder(texts, {"Vorname Name:", "Jana Beispiel", "Geburtstag:", "03.04.2007",
                                "Geburtsort:", "Rostock", "Leistungen in der Qualifikationsphase",
                                "Unterrichtsfächer", "HF", "Bewertung", "1. Schulhalbjahr",
                                "4. Schulhalbjahr", "Deutsch", "HF", "11", "12",
                                // 3: an empty row
                                kEmptySubjectRow, "--", "--", "--", "--", "--",
                                // 8: not credited, and no points yet
                                "Kunst und Gestaltung", "--", "12", "11", "--", "--", "Sport", "*",
                                "Hauptfächer mit  \"HF\" kennzeichnen."}));
    // Row 7 exactly as stored: no crediting marks, "--" where no points are stored.
    const qsizetype kunst = texts.indexOf(QStringLiteral("Kunst und Gestaltung"));
    // Stopping here matters: indexOf returns -1 when the name is missing, and mid(0, 5) would then
    // compare the page's first texts instead.
    ASSERT_GE(kunst, 0);
    // The five texts after the name are the HF column followed by the four semesters.
    EXPECT_EQ(texts.mid(kunst + 1, 5), (QStringList{"--", "12", "11", "--", "--"}));
    // Nothing is marked for crediting on the leaving certificate.
    for (const QString& text : texts)
        EXPECT_FALSE(text.startsWith(QLatin1Char('(')) || text.startsWith(QStringLiteral("-1")))
            << text.toStdString();
    EXPECT_FALSE(texts.contains(QStringLiteral(
        "Die Punktzahlen in Klammern sind nicht in die Gesamtqualifikation einbezogen worden.")));
}

TEST(AbgangszeugnisTest, CompletedSubjectsRemarksAndSignatures)
{
    PrintJob job = AbgangszeugnisJob(Leaver());
    // Rows 3 to 5 are empty and show the kEmptySubjectRow text with "--" for years and grade; the
    // list then jumps to row 6.
    EXPECT_TRUE(InOrder(PageTexts(AbgangszeugnisLeistungen(job)),
                        {"Unterrichtsfächer, die vor Beginn der 11. Jahrgangsstufe abgeschlossen wurden",
                         "1.",
                         "Physik",
                         "von",
                         "07",
                         "bis",
                         "10",
                         "Note",
                         "gut",
                         "2.",
                         "Französisch",
                         "von",
                         "07",
                         "bis",
                         "10",
                         "Note",
                         "befriedigend",
                         "3.",
                         kEmptySubjectRow,
                         "von",
                         "--",
                         "bis",
                         "--",
                         "Note",
                         "--",
                         "6.",
                         kEmptySubjectRow,
                         "Bemerkungen",
                         "Sie verlässt die Schule auf eigenen Wunsch.",
                         "Schwerin, 31.01.2025",
                         "Ort und Datum",
                         "Landessiegel",
                         "Tutorin / Tutor",
                         "Schulleiterin / Schulleiter",
                         "Velmora 4.0 (Velmora-Projekt) / Dom-Gymnasium"}));

    // Remarks of one character print as empty; "aktuelles Tagesdatum" dates the certificate today.
    SetRemarks(job.Druckdatensatz, "x");
    // With this option on, the stored date 31.01.2025 no longer prints and 12.07.2024 is expected
    // in its place, while the one-character remarks print as kEmptySubjectRow.
    job.options.aktuellesTagesdatum = 1;
    EXPECT_TRUE(InOrder(PageTexts(AbgangszeugnisLeistungen(job)),
                        {"Bemerkungen", kEmptySubjectRow, "Schwerin, 12.07.2024", "Ort und Datum"}));
}

TEST(AbgangszeugnisTest, DocumentsAreA4PortraitWithoutMarginShifts)
{
    PrintJob job = AbgangszeugnisJob(Leaver());
    // The nonzero margins give the zero shifts checked below their meaning: the leaving
    // certificate does not apply them.
    job.options.RandA4Seite1Links = 50;
    job.options.RandA4Seite2Oben = -30;
    const Document both = BuildAbgangszeugnis(job);
    EXPECT_EQ(both.title, QStringLiteral("Abgangszeugnis S. 1+2"));
    ASSERT_EQ(both.pages.size(), 2u);
    EXPECT_TRUE(PageTexts(both.pages[0]).contains(QStringLiteral("A B G A N G S Z E U G N I S")));
    EXPECT_TRUE(PageTexts(both.pages[1]).contains(QStringLiteral("Bemerkungen")));
    // Each page number gets its own one-page document titled "Abgangszeugnis S. n".
    for (int page = 1; page <= kAbgangszeugnisPages; ++page) {
        const Document single = BuildAbgangszeugnisSeite(job, page);
        EXPECT_EQ(single.title, QStringLiteral("Abgangszeugnis S. %1").arg(page));
        ASSERT_EQ(single.pages.size(), 1u);
        // The single page and the matching page of the combined document must both be unshifted A4
        // portrait.
        for (const Page& p : {single.pages[0], both.pages[page - 1]}) {
            EXPECT_EQ(p.format, PageFormat::A4Portrait);
            EXPECT_EQ(p.shift.left, 0.0);
            EXPECT_EQ(p.shift.top, 0.0);
        }
    }
}
