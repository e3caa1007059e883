/*
 * Checks the page renderer and its text fitting. longestDocuments builds every printed document
 * from jobs whose text fields hold their longest allowed content. The main test renders each page
 * at kImageDpi and asks FitText whether each text item fits, shrinking no further than
 * kSmallestTextSize. Further tests check that CharactersThatFit agrees with FitTextOnPaper at the
 * cut-off point, that usual content keeps its designed type sizes, that the Liberation families
 * are installed, and that drawing works in millimetres and honours a page shift.
 */
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QImage>

#include "commands/certificates/AbgangszeugnisCommands.h"
#include "data/Conversions.h"
#include "data/Cp1252.h"
#include "print/Abgangszeugnis.h"
#include "print/Abiturzeugnis.h"
#include "print/FhrCertificate.h"
#include "print/FhrInternalPrintout.h"
#include "print/InternalPrintouts.h"
#include "print/PrinterInfoPage.h"
#include "print/TestErrorSheet.h"
#include "print/render/PageRenderer.h"
#include "support/PageTexts.h"
#include "support/RecordBuilder.h"

using namespace velmora;
using namespace velmora::print;
using namespace velmora::testing;

namespace {

// The render resolution for every image handed to FitText in this file; the millimetre test uses
// its own.
constexpr double kImageDpi = 100.0;

// Every text field as long as the record allows: 30-character names, an 80-character place
// of birth, 40-character subject names in every row, examinations and the BLL.
StudentRecord longestRecord()
{
    // Starts from the typical student and pushes each field to its stored maximum. Every subject
    // row gets 15 points in all four semesters, with semesters 1 and 2 credited. 'W', a wide
    // letter, fills the free-text fields.
    RecordBuilder builder = RecordBuilder(RecordBuilder::typicalStudent())
                                .name("Maximiliane-Theodora Wilhelmin", "Schwarzenberg-Hohenlohe-Waldbu")
                                .includeBll()
                                .bllPoints("15", "15", "15");
    const std::string subject = "Gesellschaftswissenschaftliches Seminarfa";  // 40 characters
    for (int n = 1; n <= kSubjectRows; ++n)
        builder.row(n).semesters({15, 15, 15, 15}).credited({1, 2});
    StudentRecord record = builder;
    // Subject names are set on the built record, after the builder conversion; substr(0, 40) keeps
    // at most 40 characters of the string above.
    for (int n = 1; n <= kSubjectRows; ++n)
        record.row(n).Fachname.set(subject.substr(0, 40));
    record.Geburtsdatum.set("30.12.2006");
    record.Geburtsort.set(std::string(80, 'W'));
    record.Klasse.set("13abc");
    record.Tutor.set(std::string(20, 'M'));
    return record;
}

// Reuses one long result text for the test result, the conditions and the result label. Fills the
// five number fields and the BLL Block III field with ten digits, and widens the school name,
// short name, place and certificate date.
PrintJob longestJob()
{
    PrintJob job = TestPrintJob(longestRecord());
    job.texts.titel = "Vorschlag einer optimierten Kursauswahl";
    const std::string longText = "Die Voraussetzungen für die Zulassung zur Abiturprüfung nach dem 3. "
                                 "Semester sind NICHT erfüllt. (Fehler "
                                 "usw. siehe Extrablatt) Prüfen Sie eventuell eine veränderte Wahl der "
                                 "Prüfungsfächer und der Fächer für "
                                 "Block II!";
    job.texts.testergebnis = cp1252::fromUtf8(longText);
    job.texts.bedingungen = job.texts.testergebnis;
    job.texts.ergebnisLabel = job.texts.testergebnis;
    for (int k = 1; k <= 5; ++k)
        job.texts.number(k).set("0000000000");
    job.BLLBlockIII = "0000000000";
    job.school.Schulname = QString(50, QLatin1Char('W'));
    job.school.Schulkurzname = QString(25, QLatin1Char('W'));
    job.school.Schulort = QString(40, QLatin1Char('W'));
    job.options.Zeugnisdatum.set(std::string(20, 'W'));
    return job;
}

// 23 alarms, each with the longest description and outcome text a catalogue entry holds.
std::pair<PrintJob, TestCatalogue> longestErrorSheet()
{
    // At 23 alarms each test still prints both its description and its outcome (the error sheet
    // test checks 46 lines at 23). Here both texts get kTestTextLength characters.
    PrintJob job = longestJob();
    TestCatalogue catalogue;
    for (int n = 100; n < 123; ++n) {
        job.testResults.set(n, TestOutcome::Error);
        catalogue[n].description = std::string(kTestTextLength, 'x');
        catalogue[n].texts[4] = std::string(kTestTextLength, 'x');
    }
    job.alarmCount = 23;
    return {job, catalogue};
}

// The certificate with every position filled, an 80-character address and topic, five
// languages with 40-character names and 20-character kinds, and 1000 characters of remarks.
PrintJob longestCertificateJob()
{
    // Fills every certificate position: (position - 1) % kSubjectRows + 1 cycles through the
    // subject rows, so position kSubjectRows + 1 maps back to row 1. Rows 1 to 5 serve as the
    // examination subjects.
    PrintJob job = longestJob();
    StudentRecord& record = job.Druckdatensatz;
    for (int position = 1; position <= kCertificatePositions; ++position)
        job.faecherTabelle[position] = static_cast<Word>((position - 1) % kSubjectRows + 1);
    for (int row = 1; row <= 5; ++row)
        job.pruefungsfaecherTabelle[row] = static_cast<Word>(row);
    record.Vollanschrift.set(std::string(80, 'W'));
    record.Thema.set(std::string(80, 'W'));
    for (ForeignLanguageRow& language : record.Fremdsprachen) {
        language.Fremdsprache.set(std::string(40, 'W'));
        language.Abschlussart.set(std::string(20, 'W'));
    }
    std::string remarks;
    // Repeats the phrase until there are at least 1000 characters, then cuts to exactly 1000
    // before copying into Bemerkungen.
    while (remarks.size() < 1000)
        remarks += "Bemerkungstext ";
    TextToArray(remarks.substr(0, 1000), record.Bemerkungen, 1000);
    job.school.Zeugnisname = QString(50, QLatin1Char('W'));
    job.school.Namenszusatz = QString(50, QLatin1Char('W'));
    job.options.Wappen = 1;
    return job;
}

// The leaving certificate with six completed rows of 40 characters, the longest remarks it
// prints and every page field full.
PrintJob longestAbgangszeugnisJob()
{
    PrintJob job = longestCertificateJob();
    StudentRecord& record = job.Druckdatensatz;
    // Every completed subject row is filled, each with years 10 to 10 and final grade "4".
    for (CompletedSubjectRow& row : record.abgeschlosseneFaecher) {
        row.Fachname.set(std::string(40, 'W'));
        row.vonJahrgang.set("10");
        row.bisJahrgang.set("10");
        row.Abschlussnote.set("4");
    }
    // The leaving certificate is printed with remarks of at most 92 characters.
    const std::string remarks = ArrayToText(record.Bemerkungen, 1000);
    // Round-trips the remarks through text to cut them to kAbgangszeugnisBemerkungen characters.
    TextToArray(remarks.substr(0, kAbgangszeugnisBemerkungen), record.Bemerkungen, 1000);
    record.GymnOberstufeVon.set("30.12.2023");
    record.GymnOberstufeBis.set("30.12.2025");
    record.AbgangJahrgang.set("12");
    record.AbgangHalbjahr.set("2");
    job.abgangsfaecherTabelle = {0, 1, 2, 3, 4, 5, 11, 0};
    job.school.Schulname = QString(50, QLatin1Char('W'));
    job.school.Schulort = QString(40, QLatin1Char('W'));
    job.options.Zeugnisdatum.set(std::string(20, '9'));
    return job;
}

std::vector<Document> longestDocuments()
{
    // Collects the Abitur certificate in A4 and A3, the leaving certificate, the five internal
    // forms, both FHR documents, the error sheet and the printer information page. The FHR job
    // covers semesters 1 to 2 and gets its own long address and certificate name.
    const PrintJob job = longestJob();
    std::vector<Document> documents = {BuildAbiturzeugnisA4(longestCertificateJob()),
                                       BuildAbiturzeugnisA3(longestCertificateJob()),
                                       BuildAbgangszeugnis(longestAbgangszeugnisJob())};
    for (InternalForm form : {InternalForm::LeistungsUebersicht, InternalForm::WahlDerPruefungsfaecher,
                              InternalForm::Ueberpruefung, InternalForm::Anmeldung, InternalForm::Zulassung})
        documents.push_back(BuildInternalPrintout(form, job));
    PrintJob fhr = job;
    fhr.SemesterVon = 1;
    fhr.SemesterBis = 2;
    fhr.Druckdatensatz.Vollanschrift.set(std::string(80, 'W'));
    fhr.school.Zeugnisname = QString(50, QLatin1Char('W'));
    documents.push_back(BuildFhrInternalPrintout(fhr));
    documents.push_back(BuildFhrCertificate(fhr));
    const auto [sheetJob, catalogue] = longestErrorSheet();
    documents.push_back(BuildTestErrorSheet(sheetJob, catalogue));
    PrinterFigures figures;
    figures.name = QString(60, QLatin1Char('W'));
    figures.listIndex = 99;
    documents.push_back(BuildPrinterInfoPage(figures, {}));
    return documents;
}

QImage blankImage(const Page& page)
{
    // Same page format, no items: FitText then measures against an unmarked image of that size.
    return RenderPageImage(Page{page.format, {}, {}}, kImageDpi);
}

}  // namespace

TEST(PageRendererTest, TheLiberationFacesAreInstalled)
{
    // QFontInfo reports the family Qt actually matched, so the names agree only when each family
    // returned by FontFamily is available.
    for (FontRole role : {FontRole::Sans, FontRole::Serif, FontRole::Mono}) {
        const QFont font(FontFamily(role));
        EXPECT_EQ(QFontInfo(font).family(), FontFamily(role));
    }
}

// At the longest content nothing is drawn below 8 pt, and what does not fit even then is a
// stored value that names itself, so that the print commands refuse it by name.
TEST(PageRendererTest, TheLongestContentIsDrawnAt8PtAtLeastOrRefusedByName)
{
    for (const Document& document : longestDocuments()) {
        SCOPED_TRACE(document.title.toStdString());
        for (const Page& page : document.pages) {
            // Each page is rendered first, and the resulting image is handed to FitText for every
            // text item on it.
            const QImage image = RenderPageImage(page, kImageDpi);
            ASSERT_FALSE(image.isNull());
            for (const TextItem* item : page.texts()) {
                const TextFit fit = FitText(*item, &image);
                EXPECT_GE(fit.size, kSmallestTextSize) << item->text.left(60).toStdString();
                // An item that overflows even at the smallest size must carry a field name.
                // Failure messages show only the first 60 characters of its text.
                if (!fit.fits) {
                    EXPECT_FALSE(item->field.isEmpty())
                        << "overflows unnamed: " << item->text.left(60).toStdString();
                }
            }
        }
    }
}

TEST(PageRendererTest, CharactersThatFitAreCountedFromTheStart)
{
    Page page;
    // Sixty 'W's in a 30 × 5 box at 10 pt cannot all fit, so CharactersThatFit must return a
    // proper prefix length, checked here to lie strictly between 5 and 60.
    TextItem& item = page.text({0, 0, 30.0, 5.0}, QString(60, QLatin1Char('W')), Font{FontRole::Sans, 10.0});
    const int fitting = CharactersThatFit(item);
    EXPECT_GT(fitting, 5);
    EXPECT_LT(fitting, 60);
    // Cut to exactly that many characters, the text fits. One more 'W' does not, and the failed
    // fit reports kSmallestTextSize as its size.
    item.text = item.text.left(fitting);
    EXPECT_TRUE(FitTextOnPaper(item).fits);
    item.text += QLatin1Char('W');
    EXPECT_FALSE(FitTextOnPaper(item).fits);
    EXPECT_DOUBLE_EQ(FitTextOnPaper(item).size, kSmallestTextSize);
}

TEST(PageRendererTest, UsualContentKeepsTheDesignedTypeSizes)
{
    PrintJob job = TestPrintJob(RecordBuilder(RecordBuilder::typicalStudent()).name("Anna", "Muster"));
    job.texts.titel = "Zulassung zur Prüfung";
    job.texts.testergebnis = "Sie sind zur Abiturprüfung zugelassen.";
    const Document document = BuildZulassung(job);
    const QImage image = blankImage(document.pages[0]);
    for (const TextItem* item : document.pages[0].texts()) {
        // Only sans items of 9 pt or more are checked, and each must keep its font size exactly
        // against a blank page image.
        if (item->font.role == FontRole::Sans && item->font.size >= 9.0) {
            EXPECT_DOUBLE_EQ(FitText(*item, &image).size, item->font.size) << item->text.toStdString();
        }
    }
}

TEST(PageRendererTest, FhrFormsKeepTheirTypeSizesForLongNames)
{
    // 30-character names and the subjects of the typical student, "Geschichte und Politische
    // Bildung" among the main subjects; a usual place and address. (40-character subjects are
    // set smaller, never cut: see the test above.)
    StudentRecord record = RecordBuilder(RecordBuilder::typicalStudent())
                               .name("Maximiliane-Theodora Wilhelmin", "Schwarzenberg-Hohenlohe-Waldbu")
                               .row(3)
                               .doubled();
    PrintJob job = TestPrintJob(record);
    job.Druckdatensatz.Geburtsdatum.set("30.12.2006");
    job.Druckdatensatz.Geburtsort.set("Ludwigslust");
    job.Druckdatensatz.Vollanschrift.set("Lindenstraße 12, 19288 Ludwigslust");
    // Semesters 2 to 3 and the number fields 1, 2, 4 and 5 fill the FHR forms' results; field 3 is
    // left unset.
    job.SemesterVon = 2;
    job.SemesterBis = 3;
    job.texts.number(1).set("165");
    job.texts.number(2).set("120");
    job.texts.number(4).set("285");
    job.texts.number(5).set("1,0");
    // Both FHR documents go through the same check as the Zulassung test: sans items of 9 pt or
    // more keep their size.
    for (const Document& document : {BuildFhrInternalPrintout(job), BuildFhrCertificate(job)}) {
        for (const Page& page : document.pages) {
            const QImage image = blankImage(page);
            for (const TextItem* item : page.texts()) {
                if (item->font.role == FontRole::Sans && item->font.size >= 9.0) {
                    EXPECT_DOUBLE_EQ(FitText(*item, &image).size, item->font.size)
                        << item->text.toStdString();
                }
            }
        }
    }
}

TEST(PageRendererTest, PaintsInMillimetresAndShiftsThePage)
{
    Page page;
    // A 10 × 10 square at (20, 30), filled black, spans 20-30 horizontally and 30-40 vertically.
    RectItem& square = page.frame({20, 30, 10, 10}, 0);
    square.filled = true;
    square.fill = kBlack;
    // 254 dpi divided by 25.4 mm per inch gives 10 pixels per millimetre, so blackAt samples pixel
    // (xMm × 10, yMm × 10).
    const double dpi = 254.0;  // 10 pixels per millimetre
    const auto blackAt = [&](const Page& p, int xMm, int yMm) {
        return QColor(RenderPageImage(p, dpi).pixel(xMm * 10, yMm * 10)) == QColor(Qt::black);
    };
    // (25, 35) is the square's centre; (15, 35) lies 5 to the left of its edge.
    EXPECT_TRUE(blackAt(page, 25, 35));
    EXPECT_FALSE(blackAt(page, 15, 35));

    // A negative shift moves the print left and up.
    page.shift = {-10.0, -20.0};
    // The shift (-10, -20) moves the square to 10-20 by 10-20, so (15, 15) turns black and (25,
    // 35) falls outside it.
    EXPECT_TRUE(blackAt(page, 15, 15));
    EXPECT_FALSE(blackAt(page, 25, 35));
}
