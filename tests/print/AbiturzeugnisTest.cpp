/*
 * Tests the printed Abitur certificate, which has kAbiturzeugnisPages pages: title, qualification
 * phase, examination and calculation, then languages, remarks and signatures. Student() builds a
 * record with an included BLL and a late third language, and AbiturzeugnisJob() adds the subject
 * and examination tables, the date, the coat-of-arms option and the five totals of section III.
 * Most tests compare page texts in order and then change one option or field to see the output
 * change. Further tests cover NachweisText, the four-page A4 and two-sheet A3 documents with their
 * margin shifts, and whether the remarks fit page four.
 */
#include <gtest/gtest.h>

#include "compute/CertificateTables.h"
#include "data/Conversions.h"
#include "data/Cp1252.h"
#include "print/Abiturzeugnis.h"
#include "support/BuiltInDefaults.h"
#include "support/PageTexts.h"
#include "support/RecordBuilder.h"

using namespace velmora;
using namespace velmora::print;
using namespace velmora::testing;

namespace {

// This is the placeholder for a missing result, unlike the "--" of an unmarked HF column and
// unlike kEmptySubjectRow for an empty subject or text.
const QString kNoResult = QStringLiteral("----");

// The row is 1-based: row 1 writes Fremdsprachen[0]. The text is converted to CP-1252 like the
// record's other texts.
void SetAbschlussart(StudentRecord& record, int row, const char* kind)
{
    record.Fremdsprachen[row - 1].Abschlussart.set(cp1252::fromUtf8(kind));
}

// The typical student with a BLL in Biologie and Spanisch begun late in year group 11.
StudentRecord Student()
{
    // Subject 13 gets points 9, 10, 11 and 12 with only semester 3 credited, so the qualification
    // page prints them as "(09)", "(10)", "-11-", "(12)"; language 3 makes Spanisch the third
    // foreign language, from 11 to 13.
    StudentRecord record = RecordBuilder::typicalStudentWithBll("12", "10")
                               .bllPoints("12", "10", "11")
                               .subject(13, "Spanisch")
                               .normal()
                               .semesters({9, 10, 11, 12})
                               .credited({3})
                               .language(3, "Spanisch", "11", "13", true)
                               .name("Jana", "Beispiel");
    record.Thema.set(cp1252::fromUtf8("Die Artenvielfalt der Ostseeküste"));
    record.Geburtsdatum.set("03.04.2006");
    record.Geburtsort.set("Rostock");
    record.Vollanschrift.set(cp1252::fromUtf8("Lindenstraße 4, 19053 Schwerin"));
    // Latinum in row 1 and Graecum in row 2 produce "das Latinum und das Graecum" on page four.
    SetAbschlussart(record, 1, "Latinum");
    SetAbschlussart(record, 2, "Graecum");
    const std::string remarks = cp1252::fromUtf8("Sie hat im Schulchor mitgewirkt.");
    TextToArray(remarks, record.Bemerkungen, 1000);
    return record;
}

// The five numbers are the totals of section III on page three, set through the 1-based
// texts.number(1..5); "2,3" also prints in words as "zwei", ",", "drei".
PrintJob AbiturzeugnisJob(const StudentRecord& record)
{
    PrintJob job = TestPrintJob(record);
    const BuiltInDefaults defaults;
    job.faecherTabelle = BuildFaecherTabelle(record, defaults.catalogue);
    job.pruefungsfaecherTabelle = BuildPruefungsfaecherTabelle(record, defaults.definitions);
    job.options.Zeugnisdatum.set("05.07.2024");
    job.options.Wappen = 1;
    const char* numbers[] = {"251", "92", "196", "539", "2,3"};
    for (int i = 1; i <= 5; ++i)
        job.texts.number(i).set(numbers[i - 1]);
    return job;
}

// Builds only the given page, so one test can look at one page of the certificate.
QStringList Texts(const PrintJob& job, int page)
{
    return PageTexts(AbiturzeugnisSeite(job, page));
}

// The predicate is passed to std::visit, so it must accept every alternative of Item and return
// something convertible to bool.
int CountOf(const Page& page, auto predicate)
{
    int count = 0;
    for (const Item& item : page.items)
        count += std::visit(predicate, item) ? 1 : 0;
    return count;
}

}  // namespace

// Page one starts with an empty text, then the school name with its town.
TEST(AbiturzeugnisTest, TitlePage)
{
    PrintJob job = AbiturzeugnisJob(Student());
    EXPECT_TRUE(InOrder(Texts(job, 1),
                        {"",
                         "Gymnasium am Dom Schwerin",
                         "(Name der Schule, Schulort)",
                         "Mecklenburg-Vorpommern",
                         "ZEUGNIS",
                         "DER  ALLGEMEINEN  HOCHSCHULREIFE",
                         "Jana Beispiel",
                         "(Vorname Name)",
                         "geb. am",
                         "03.04.2006",
                         "in",
                         "Rostock",
                         "wohnhaft in",
                         "Lindenstraße 4, 19053 Schwerin",
                         "hat sich nach dem Besuch der gymnasialen Oberstufe der Abiturprüfung unterzogen.",
                         "Dem Zeugnis liegen zugrunde:",
                         "1.",
                         "2.",
                         "3.",
                         "4."}));

    // With a Namenszusatz the name goes up a line; pre-printed forms leave the state and the
    // title out; without a certificate name there is no caption.
    job.school.Namenszusatz = QStringLiteral("Europaschule");
    // The Namenszusatz prints as its own line between the school name and the caption, and
    // ohneZeugnisname drops both "ZEUGNIS" and "Mecklenburg-Vorpommern".
    job.options.ohneZeugnisname = 1;
    QStringList texts = Texts(job, 1);
    EXPECT_TRUE(InOrder(texts, {"Gymnasium am Dom Schwerin", "Europaschule", "(Name der Schule, Schulort)"}));
    EXPECT_FALSE(texts.contains(QStringLiteral("ZEUGNIS")));
    EXPECT_FALSE(texts.contains(QStringLiteral("Mecklenburg-Vorpommern")));
    // The caption under the school name only prints when there is a certificate name or a name
    // addition.
    job.school.Zeugnisname.clear();
    job.school.Namenszusatz.clear();
    EXPECT_FALSE(Texts(job, 1).contains(QStringLiteral("(Name der Schule, Schulort)")));
}

TEST(AbiturzeugnisTest, FrameAndCoatOfArms)
{
    PrintJob job = AbiturzeugnisJob(Student());
    // if constexpr keeps the width access to RectItem; every other alternative reaches the plain
    // return false, and both branches return bool.
    const auto frames = [](const auto& item) {
        using T = std::decay_t<decltype(item)>;
        if constexpr (std::is_same_v<T, RectItem>)
            return item.width > 0.5;
        return false;
    };
    const auto pictures = [](const auto& item) {
        using T = std::decay_t<decltype(item)>;
        // Only a picture with a box of exactly 29.6 by 32.8 counts; the exact double comparison
        // relies on the layout using these very values.
        if constexpr (std::is_same_v<T, PictureItem>)
            return item.box.width == 29.6 && item.box.height == 32.8;
        return false;
    };
    const auto lines = [](const auto& item) {
        return std::is_same_v<std::decay_t<decltype(item)>, LineItem>;
    };

    // Without the school's picture there is no coat of arms at all: no made-up emblem.
    const Page withoutPicture = AbiturzeugnisSeite(job, 1);
    EXPECT_EQ(CountOf(withoutPicture, frames), 1);
    EXPECT_EQ(CountOf(withoutPicture, pictures), 0);
    job.wappen = QByteArray("\x89PNG picture");
    const Page withPicture = AbiturzeugnisSeite(job, 1);
    EXPECT_EQ(CountOf(withPicture, pictures), 1);
    // Adding the picture must not change the number of lines on the page.
    EXPECT_EQ(CountOf(withoutPicture, lines), CountOf(withPicture, lines));

    job.options.Wappen = 0;
    job.options.BlattRahmen = 0;
    const Page plain = AbiturzeugnisSeite(job, 1);
    // With BlattRahmen off no rectangle wider than 0.5 remains, and with Wappen off there is no
    // picture even though picture bytes are present.
    EXPECT_EQ(CountOf(plain, frames), 0);
    EXPECT_EQ(CountOf(plain, pictures), 0);
}

TEST(AbiturzeugnisTest, QualificationPageHasTheTwentyFiveRows)
{
    PrintJob job = AbiturzeugnisJob(Student());
    const QStringList texts = Texts(job, 2);
    // Credited points print between dashes, such as "-11-", and uncredited ones in brackets, such
    // as "(09)"; empty rows show kEmptySubjectRow and kNoResult for each semester.
    EXPECT_TRUE(InOrder(
        texts,
        {"Vorname Name:", "Jana Beispiel", "Geburtstag:", "03.04.2006", "Geburtsort:", "Rostock",
         "I.  Leistungen in der Qualifikationsphase", "Unterrichtsfächer", "HF", "*", "Bewertung",
         "Punktzahlen in einfacher Wertung", "1. Schulhalbjahr", "2. Schulhalbjahr", "3. Schulhalbjahr",
         "4. Schulhalbjahr", "sprachlich - literarisch - künstlerisches Aufgabenfeld",
         // 1, 2: main subjects, every result credited
         "Deutsch", "HF", "-11-", "-12-", "-10-", "-12-", "Englisch", "HF", "-12-", "-13-", "-12-", "-13-",
         // 3: the late language, credited in semester 3 only; 4 to 7 empty
         "Spanisch", "--", "(09)", "(10)", "-11-", "(12)", kEmptySubjectRow, "--", kNoResult, kNoResult,
         kNoResult, kNoResult, kEmptySubjectRow, kEmptySubjectRow, "Musik", "--", kNoResult,
         // 8: credited in semesters 1 and 2
         "Kunst und Gestaltung", "--", "-12-", "-12-", "(11)", "(12)",
         "gesellschaftswissenschaftliches Aufgabenfeld", "Geschichte und Politische Bildung", "HF",
         "Sozialkunde", "Geografie", "(08)", "(08)", "(09)", "(09)", "Wirtschaft", "--", kNoResult,
         "evangelische Religion", "Philosophie", kEmptySubjectRow, kEmptySubjectRow,
         "mathematisch - naturwissenschaftliches Aufgabenfeld", "Mathematik", "Biologie", "Chemie", "Physik",
         kEmptySubjectRow, kEmptySubjectRow, "Sport", "--", "-13-", "(13)", "Informatik", kEmptySubjectRow,
         "--", kNoResult, kNoResult, kNoResult, kNoResult,
         "Die Punktzahlen in Klammern sind nicht in die Gesamtqualifikation einbezogen worden.", "*",
         "Hauptfächer mit  \"HF\" kennzeichnen.", "Für die Umsetzung der Noten in Punkte gilt:", "Noten",
         "Punkte", "sehr gut", "1+", "15", "1", "14", "1-", "13", "gut", "ungenügend", "6", "00"}));

    // Without "erweiterte Streichungen" the HF column of ordinary subjects stays empty; an
    // empty religion row names the religions.
    job.options.erweiterteStreichungen = 0;
    // Zeroing entry 13 of the subject table leaves the religion row empty, which the expectation
    // below shows as the joint religion caption.
    job.faecherTabelle[13] = 0;
    const QStringList plain = Texts(job, 2);
    // With the option off the HF column of ordinary rows is "" instead of "--", so no "--" is left
    // anywhere on the page.
    EXPECT_FALSE(plain.contains(QStringLiteral("--")));
    EXPECT_TRUE(InOrder(plain, {"Wirtschaft", "", kNoResult, "Evangelische / Katholische Religion", "",
                                kNoResult, "Philosophie"}));
}

TEST(AbiturzeugnisTest, ExaminationPage)
{
    PrintJob job = AbiturzeugnisJob(Student());
    // Row 4, the BLL, has neither subject nor results here, and the BLL's own result "-11-" and
    // its subject and topic appear in section II. 2 instead.
    EXPECT_TRUE(InOrder(
        Texts(job, 3), {"Vorname Name:", "Jana Beispiel", "II.  1 Leistungen in der Abiturprüfung",
                        "Prüfungsfächer", "Prüfungsergebnis in einfacher Wertung", "schriftlich", "mündlich",
                        // doubled, written, the BLL, oral
                        "1.", "1", "Deutsch", "-11-", "----", "2.", "1", "Englisch", "-12-", "----", "3.",
                        "Mathematik", "-09-", "----", "4.", "2", kEmptySubjectRow, kNoResult, kNoResult, "5.",
                        "Geschichte und Politische Bildung", "-10-", "1", "zwei Hauptfächer", "2",
                        "gemäß § 11 (7) Abiturprüfungsverordnung siehe II. 2", "II. 2 Besondere Lernleistung",
                        "Gesamtergebnis in einfacher Wertung:", "-11-",
                        "Fach / Thema:", "Biologie: Die Artenvielfalt der Ostseeküste",
                        "III.  Berechnung der Gesamtqualifikation und der Durchschnittsnote",
                        "mindestens 110,\nhöchstens 330 Punkte", "251",
                        "mindestens 70,\nhöchstens 210 Punkte", "92", "mindestens 100,\nhöchstens 300 Punkte",
                        "196", "Gesamtpunktzahl:", "mindestens 280,\nhöchstens 840 Punkte", "539",
                        "Durchschnittsnote:", "in Ziffern", "2,3", "in Worten", "zwei", ",", "drei"}));

    // A BLL that is not included and a topic of one character print the placeholders.
    job.Druckdatensatz.einbringen = 0;
    // With the BLL not included its total prints as kNoResult, and a one-character topic prints as
    // kEmptySubjectRow instead of "Biologie: x".
    job.Druckdatensatz.Thema.set("x");
    EXPECT_TRUE(InOrder(Texts(job, 3), {"Gesamtergebnis in einfacher Wertung:", kNoResult,
                                        "Fach / Thema:", kEmptySubjectRow}));
}

TEST(AbiturzeugnisTest, TheBllFootnoteMarksOnlyTheRowOfTheIncludedBll)
{
    // The footnote mark of each examination row stands right after its number.
    const auto marks = [](const PrintJob& job) {
        // value() returns an empty string when the index lies past the end, so a row without a
        // mark gives "".
        const QStringList texts = Texts(job, 3);
        QStringList result;
        for (int row = 1; row <= 5; ++row)
            result << texts.value(texts.indexOf(QStringLiteral("%1.").arg(row)) + 1);
        return result;
    };
    const QString footnote = QStringLiteral("gemäß § 11 (7) Abiturprüfungsverordnung siehe II. 2");
    PrintJob job = AbiturzeugnisJob(Student());
    // Rows 1 and 2 carry the mark 1 in every case below, while the BLL mark 2 sits on the BLL's
    // row.
    EXPECT_EQ(marks(job), (QStringList{"1", "1", "", "2", ""}));

    // Fewer written examinations: the BLL follows them in row 3.
    job.pruefungsfaecherTabelle = {0, 1, 2, 0, 5, 0};
    // With the fourth table entry zeroed the BLL moves up from row 4 to row 3, and its mark 2
    // moves with it.
    EXPECT_EQ(marks(job), (QStringList{"1", "1", "2", "", ""}));

    // Without an included BLL no row is marked, and the footnote is left out.
    job.Druckdatensatz.einbringen = 0;
    job.pruefungsfaecherTabelle = {0, 1, 2, 3, 5, 0};
    // Without an included BLL only the marks of rows 1 and 2 remain, even with the examination
    // table back in its full form.
    EXPECT_EQ(marks(job), (QStringList{"1", "1", "", "", ""}));
    EXPECT_FALSE(Texts(job, 3).contains(footnote));
}

TEST(AbiturzeugnisTest, LanguagesRemarksAndSignatures)
{
    PrintJob job = AbiturzeugnisJob(Student());
    EXPECT_TRUE(InOrder(
        Texts(job, 4),
        {"Vorname Name:",
         "Jana Beispiel",
         "IV.  Fremdsprachen",
         "Jahrgangsstufe",
         "1. Fremdsprache",
         "Englisch",
         "von",
         "05",
         "bis",
         "12",
         "2. Fremdsprache",
         "Französisch",
         "07",
         "10",
         "3. Fremdsprache",
         "Spanisch",
         "11",
         "13",
         "",
         kEmptySubjectRow,
         "Dieses Zeugnis schließt den Nachweis über",
         "das Latinum und das Graecum",
         "ein.*",
         "V.  Bemerkungen",
         "Sie hat im Schulchor mitgewirkt.",
         "VI.  Frau / Herr",
         "Jana Beispiel",
         "hat die Abiturprüfung bestanden und damit die Berechtigung zum Studium an einer Hochschule in der "
         "Bundesrepublik Deutschland erworben.",
         "Schwerin, 05.07.2024",
         "Ort, Datum",
         "Vorsitzende / Vorsitzender ",
         "der Prüfungskommission",
         "Landessiegel",
         "Schulleiterin / Schulleiter",
         "Velmora 4.0 (Velmora-Projekt) / Dom-Gymnasium"}));

    // Even with "aktuelles Tagesdatum" the certificate carries the stored date; no remarks
    // print the placeholder.
    job.options.aktuellesTagesdatum = 1;
    // A NUL in the first byte empties the remarks, which then print as kEmptySubjectRow.
    job.Druckdatensatz.Bemerkungen[0] = '\0';
    // The date stays the stored 05.07.2024 here, unlike the leaving certificate, where this option
    // replaces it.
    EXPECT_TRUE(InOrder(Texts(job, 4), {"V.  Bemerkungen", kEmptySubjectRow, "Schwerin, 05.07.2024"}));
}

TEST(AbiturzeugnisTest, FooterOnlyOnTheLastPage)
{
    const PrintJob job = AbiturzeugnisJob(Student());
    // The program line must appear on the last page only, for each page checked.
    for (int page = 1; page <= kAbiturzeugnisPages; ++page)
        EXPECT_EQ(Texts(job, page).contains(QStringLiteral("Velmora 4.0 (Velmora-Projekt) / Dom-Gymnasium")),
                  page == kAbiturzeugnisPages)
            << "page " << page;
}

TEST(AbiturzeugnisTest, NachweisText)
{
    struct Case {
        std::vector<const char*> kinds;
        const char* expected;
    };
    // With no entry the placeholder "   - - -" prints; an entry equal to that placeholder is
    // skipped, so the last case joins three names as "das Latinum, Graecum und das Hebraicum".
    const Case cases[] = {
        {{}, "   - - -"},
        {{"Latinum"}, "das Latinum"},
        {{"Großes Latinum", "Graecum"}, "das Große Latinum und das Graecum"},
        {{"Latinum", "   - - -", "Graecum", "Hebraicum"}, "das Latinum, Graecum und das Hebraicum"},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh record, so entries of one case cannot leak into the next.
        StudentRecord record = RecordBuilder();
        int row = 1;
        for (const char* kind : c.kinds)
            SetAbschlussart(record, row++, kind);
        EXPECT_EQ(NachweisText(record), QString::fromUtf8(c.expected));
    }
}

TEST(AbiturzeugnisTest, A3SheetsHoldTheA4PagesSideBySide)
{
    PrintJob job = AbiturzeugnisJob(Student());
    // The margins are divided by ten to give the shift: -15 becomes -1.5, 20 becomes 2.0, and on
    // the A3 sheet 7 and -4 become 0.7 and -0.4.
    job.options.RandA4Seite3Links = -15;
    job.options.RandA4Seite3Oben = 20;
    job.options.RandA3Seite2Links = 7;
    job.options.RandA3Seite2Oben = -4;

    const Document a4 = BuildAbiturzeugnisA4(job);
    ASSERT_EQ(a4.pages.size(), 4u);
    EXPECT_EQ(a4.title, QStringLiteral("Abschlusszeugnis A4"));
    for (const Page& page : a4.pages)
        EXPECT_EQ(page.format, PageFormat::A4Portrait);
    EXPECT_DOUBLE_EQ(a4.pages[2].shift.left, -1.5);
    EXPECT_DOUBLE_EQ(a4.pages[2].shift.top, 2.0);
    // Page 1 has no margins of its own set, so it stays unshifted.
    EXPECT_DOUBLE_EQ(a4.pages[0].shift.left, 0.0);
    // The single-page document names its job after the student with "(Seite3)" appended.
    EXPECT_EQ(BuildAbiturzeugnisA4Seite(job, 3).jobName, QStringLiteral("Jana Beispiel (Seite3)"));
    EXPECT_DOUBLE_EQ(BuildAbiturzeugnisA4Seite(job, 3).pages.front().shift.top, 2.0);

    const Document a3 = BuildAbiturzeugnisA3(job);
    ASSERT_EQ(a3.pages.size(), 2u);
    EXPECT_EQ(a3.title, QStringLiteral("Abschlusszeugnis A3"));
    // Sheet one holds page 4 on the left and page 1 on the right; sheet two holds page 2 on the
    // left and page 3 on the right.
    const int sheetPages[2][2] = {{4, 1}, {2, 3}};
    for (int sheet = 0; sheet < 2; ++sheet) {
        const Page& page = a3.pages[sheet];
        EXPECT_EQ(page.format, PageFormat::A3Landscape);
        const QStringList left = Texts(job, sheetPages[sheet][0]);
        const QStringList right = Texts(job, sheetPages[sheet][1]);
        // The sheet's texts are the left page's texts followed by the right page's, in the same
        // order.
        EXPECT_EQ(PageTexts(page), left + right);
        // The right page lies on the right half, moved by exactly one A4 width.
        const std::vector<const TextItem*> items = page.texts();
        const Page a4Right = AbiturzeugnisSeite(job, sheetPages[sheet][1]);
        const std::vector<const TextItem*> rightItems = a4Right.texts();
        // Right-page items follow the left page's items, hence the offset left.size(); each must
        // sit 210 mm further right, one A4 width.
        for (std::size_t i = 0; i < rightItems.size(); ++i)
            EXPECT_DOUBLE_EQ(items[left.size() + i]->box.x, rightItems[i]->box.x + 210.0);
    }
    EXPECT_DOUBLE_EQ(a3.pages[1].shift.left, 0.7);
    EXPECT_DOUBLE_EQ(a3.pages[1].shift.top, -0.4);
    // Only the second sheet has margins set, so the first sheet stays unshifted.
    EXPECT_DOUBLE_EQ(a3.pages[0].shift.left, 0.0);
    // A single A3 sheet is landscape like the full A3 document.
    EXPECT_EQ(BuildAbiturzeugnisA3Blatt(job, 2).pages.front().format, PageFormat::A3Landscape);
}

TEST(AbiturzeugnisTest, RemarksFitPageFourUnlessTooManyLines)
{
    const std::string sentence = "Sie hat an der Arbeitsgemeinschaft Schulgarten teilgenommen. ";
    const struct {
        const char* name;
        std::string remarks;
        bool fits;
    } cases[] = {
        {"the longest remarks in one paragraph", std::string(1000, 'x'), true},
        {"eight paragraphs of two lines",
         [&] {
             std::string text;
             for (int i = 0; i < 8; ++i)
                 text += sentence + sentence + "\r\n";
             // The text is cut to 1000 characters, the limit that TextToArray is given below.
             return text.substr(0, 1000);
         }(),
         true},
        {"twenty-one short lines",
         [] {
             std::string text;
             for (int i = 0; i < 21; ++i)
                 text += "Zeile\r\n";
             return text;
         }(),
         false},
    };
    for (const auto& c : cases) {
        StudentRecord record = Student();
        TextToArray(c.remarks, record.Bemerkungen, 1000);
        // The remarks are checked on a full Student() record, so only the remarks differ between
        // the cases.
        EXPECT_EQ(AbiturzeugnisRemarksFit(record), c.fits) << c.name;
    }
}
