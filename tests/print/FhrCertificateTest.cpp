/*
 * Checks the two-page certificate for the school part of the Fachhochschulreife by building each
 * page from a PrintJob and reading its texts in order or inspecting its item variants. The helpers
 * wrap job setup, page-1 text extraction, a count of page frames and a check that the seal's
 * square between the signature lines is empty. Tests vary the school-name switch, the form hints
 * and the sheet frame, and compare the combined duplex document with the single-page builders.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <variant>

#include "print/FhrCertificate.h"
#include "support/FhrPrintJobs.h"
#include "support/FhrStudents.h"
#include "support/PageTexts.h"

using namespace velmora;
using namespace velmora::print;
using namespace velmora::testing;

namespace {

// Builds a certificate job for semester pair n, which starts at semester n. The 3 is passed to
// FhrPrintJob as it stands, and "2,3" is the average grade the pages print. The residence line is
// set so that page 1 has a known "wohnhaft in" text.
PrintJob certificateJob(const StudentRecord& record, int n)
{
    PrintJob job = FhrPrintJob(record, n, 3, "2,3");
    job.Druckdatensatz.Vollanschrift.set("Am Markt 1, 23966 Wismar");
    return job;
}

// Texts of the page that BuildFhrCertificatePage1 produces, in the order PageTexts yields them.
QStringList page1Texts(const PrintJob& job)
{
    return PageTexts(BuildFhrCertificatePage1(job).pages.front());
}

// The frames drawn on a page: the page frame is the one that starts at the paper's inset.
int pageFrames(const Page& page)
{
    int frames = 0;
    for (const Item& item : page.items) {
        // A rectangle counts as a frame only when both its x and y lie under 15 mm, so boxes
        // placed further in are not counted. For example, a box at x 10, y 10 counts and one at x
        // 10, y 20 does not.
        if (const auto* rect = std::get_if<RectItem>(&item); rect && rect->box.x < 15.0 && rect->box.y < 15.0)
            ++frames;
    }
    return frames;
}

// The room for the seal on a certificate: a `side` x `side` mm square centred between the
// signature lines captioned "Tutorin / Tutor" and "Schulleiterin / Schulleiter", its lower
// edge just above them, with nothing in it (text boxes count whole). Failure names every item drawn in it
// (the form hint "Landessiegel" belongs there).
::testing::AssertionResult sealRoomIsFree(const print::Page& page, double side)
{
    // If a caption occurs twice, the later one is kept.
    const print::TextItem* left = nullptr;
    const print::TextItem* right = nullptr;
    for (const print::TextItem* item : page.texts()) {
        if (item->text == QStringLiteral("Tutorin / Tutor"))
            left = item;
        else if (item->text == QStringLiteral("Schulleiterin / Schulleiter"))
            right = item;
    }
    if (!left || !right)
        return ::testing::AssertionFailure() << "no signature lines";
    const double lines = left->box.y;  // the captions hang just below their lines
    // The centre lies midway across the gap from the tutor caption's right edge to the head's
    // caption's left edge.
    const double centre = (left->box.right() + right->box.x) / 2.0;
    // The square ends 1 mm above the captions' top. With captions at y 250 and side 40, it spans y
    // 209 to 249.
    const print::Rect room{centre - side / 2.0, lines - 1.0 - side, side, side};
    // A gap narrower than the square fails before any item is examined, and the message reports
    // the gap in mm.
    if (right->box.x - left->box.right() < side)
        return ::testing::AssertionFailure()
               << "the signature lines leave " << right->box.x - left->box.right() << " mm between them";
    // Overlap of the box spanned by two points with the room, using strict comparisons: an item
    // that only touches an edge of the room is not inside.
    const auto inside = [&room](double x1, double y1, double x2, double y2) {
        return std::max(x1, x2) > room.x && std::min(x1, x2) < room.right() && std::max(y1, y2) > room.y &&
               std::min(y1, y2) < room.bottom();
    };
    ::testing::AssertionResult result = ::testing::AssertionSuccess();
    // Only text and line items are tested; items of other kinds are not checked.
    for (const print::Item& item : page.items) {
        if (const auto* text = std::get_if<print::TextItem>(&item)) {
            // Blank texts and the "Landessiegel" hint are exempt, and every other text counts by
            // its whole box.
            if (!text->text.trimmed().isEmpty() && text->text != QStringLiteral("Landessiegel") &&
                inside(text->box.x, text->box.y, text->box.right(), text->box.bottom()))
                result = ::testing::AssertionFailure()
                         << "text in the seal's room: " << text->text.toStdString();
        } else if (const auto* line = std::get_if<print::LineItem>(&item)) {
            // A line counts by the box of its end points, so one that crosses the room counts even
            // with both ends outside it.
            if (inside(line->x1, line->y1, line->x2, line->y2))
                result = ::testing::AssertionFailure() << "line in the seal's room at y " << line->y1;
        }
    }
    return result;
}

}  // namespace

TEST(FhrCertificateTest, Page1ReadsTopToBottom)
{
    // With pair 2 the semester blanks read "2." und "3.". The grade appears once in digits and
    // once in words, followed by the form hints under each field.
    const PrintJob job = certificateJob(CreditedFhrStudent(), 2);
    EXPECT_TRUE(InOrder(
        page1Texts(job),
        {"Gymnasium am Dom Schwerin",
         "Name der Schule, Schulort",
         "Bescheinigung",
         "über den schulischen Teil der Fachhochschulreife",
         "Lena Brandt",
         "(Vorname Name)",
         "geb. am",
         "03.04.2006",
         "in",
         "Wismar",
         "wohnhaft in",
         "Am Markt 1, 23966 Wismar",
         "hat in der Qualifikationsphase der gymnasialen Oberstufe (im ",
         "2.",
         "und",
         "3.",
         "Schulhalbjahr) die Voraussetzungen",
         "für die Zuerkennung des schulischen Teils der Fachhochschulreife erfüllt.",
         "Ihr / Ihm wird hiermit der Erwerb dieses Teils der Fachhochschulreife bescheinigt.",
         "Durchschnittsnote",
         "2,3",
         "in Ziffern",
         "zwei,drei",
         "in Worten",
         "Der Bescheinigung liegt zugrunde:",
         "-",
         "„Vereinbarung zur Gestaltung der gymnasialen Oberstufe in der Sekundarstufe II“ (Beschluss der "
         "Kultusministerkonferenz vom 7.7.1972 in der jeweils geltenden Fassung),",
         "-",
         "„Verordnung zur Arbeit und zum Ablegen der Abiturprüfung in der gymnasialen Oberstufe“ des Landes "
         "Mecklenburg-Vorpommern vom 4.7.2005 in der jeweils geltenden Fassung"}));
    // Page 1 has no footer.
    EXPECT_FALSE(page1Texts(job).join('|').contains(QStringLiteral("(Velmora-Projekt)")));
}

// The school line falls back to "Gymnasium am Dom" when Zeugnisname is blank and FHRmitSchulname
// is on. With the switch off, a blank name gives an empty line that is not ruled.
TEST(FhrCertificateTest, SchoolLineFrameAndFormHintsFollowTheOptions)
{
    const struct {
        const char* zeugnisname;
        int withSchoolName;
        const char* line;
        bool underline;
    } cases[] = {
        {"Gymnasium am Dom Schwerin", 0, "Gymnasium am Dom Schwerin", true},
        {"Gymnasium am Dom Schwerin", 1, "Gymnasium am Dom Schwerin", true},
        {"", 0, "", false},
        {" ", 0, "", false},
        {"", 1, "Gymnasium am Dom", true},
        {" ", 1, "Gymnasium am Dom", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.zeugnisname) + " / " + std::to_string(c.withSchoolName));
        PrintJob job = certificateJob(CreditedFhrStudent(), 1);
        job.school.Zeugnisname = QString::fromUtf8(c.zeugnisname);
        // The option is a Word, so the int from the table is cast.
        job.options.FHRmitSchulname = static_cast<Word>(c.withSchoolName);
        EXPECT_EQ(FhrCertificateSchoolLine(job), QString::fromUtf8(c.line));
        const Page page = BuildFhrCertificatePage1(job).pages.front();
        // The school line's rule is the only line above the heading.
        bool underlined = false;
        for (const Item& item : page.items) {
            // Any line starting above y 50 mm is taken as the school line's rule.
            if (const auto* line = std::get_if<LineItem>(&item); line && line->y1 < 50.0)
                underlined = true;
        }
        EXPECT_EQ(underlined, c.underline);
    }

    PrintJob job = certificateJob(CreditedFhrStudent(), 1);
    // With form hints off, the caption under the school line disappears, and BlattRahmen alone
    // decides whether the single page frame is drawn.
    job.options.Formularhinweise = 0;
    job.options.BlattRahmen = 0;
    EXPECT_FALSE(page1Texts(job).contains(QStringLiteral("Name der Schule, Schulort")));
    EXPECT_EQ(pageFrames(BuildFhrCertificatePage1(job).pages.front()), 0);
    job.options.BlattRahmen = 1;
    EXPECT_EQ(pageFrames(BuildFhrCertificatePage1(job).pages.front()), 1);
}

TEST(FhrCertificateTest, Page2ReadsTopToBottom)
{
    // Page 2 with pair 1 shows Block I 107 and Block II 90, which add up to 197. Absent counted
    // entries print "-" for the count and "--" for the points.
    const PrintJob job = certificateJob(CreditedFhrStudent(), 1);
    const QStringList texts = PageTexts(BuildFhrCertificatePage2(job).pages.front());
    EXPECT_TRUE(InOrder(texts, {"Vorname Name:",
                                "Lena Brandt",
                                "Geburtstag:",
                                "03.04.2006",
                                "Geburtsort:",
                                "Wismar",
                                "LEISTUNGEN",
                                "Unterrichtsfächer",
                                "Anzahl der Schulhalb- jahres- leistungen",
                                "Bewertung (einfach)",
                                "1. Sem.",
                                "2. Sem.",
                                "Mathematik",
                                "2",
                                "09",
                                "09",
                                "evangelische Religion",
                                "1",
                                "10",
                                "10",
                                "Sport",
                                "2",
                                "13",
                                "13",
                                "   - - -",
                                "-",
                                "--",
                                "--",
                                "Hauptfächer",
                                "Bewertung (einfach)",
                                "Deutsch",
                                "10",
                                "11",
                                "Englisch",
                                "12",
                                "12",
                                "Punktzahl aus 11 Halbjahresleistungen (einfach)",
                                "I",
                                "107",
                                "Punktzahl aus vier Halbjahresleistungen (zweifach)",
                                "II",
                                "90",
                                "Gesamtqualifikation",
                                "Gesamtpunktzahl",
                                "I + II",
                                "197",
                                "Durchschnittsnote",
                                "2,3",
                                "Ergebnisse außerhalb der Gesamtpunktzahl",
                                "Fächer",
                                "Bewertung (einfach)",
                                "Physik",
                                "06",
                                "06",
                                "   - - -",
                                "   - - -",
                                "   - - -",
                                "   - - -",
                                "Schwerin, 05.07.2024",
                                "Ort und Datum",
                                "Landessiegel",
                                "Tutorin / Tutor",
                                "Schulleiterin / Schulleiter",
                                "Für die Umsetzung der Noten in Punkte gilt:",
                                "Noten",
                                "sehr gut",
                                "ungenügend",
                                "+     1     -",
                                "+     5     -",
                                "6",
                                "Punkte",
                                "15    14    13",
                                "00",
                                "Velmora 4.0 (Velmora-Projekt) / Dom-Gymnasium"}));
    // Five entries of the outside list: Physik and four rows without a subject.
    EXPECT_EQ(texts.count(QStringLiteral("   - - -")), 1 + 4);
}

TEST(FhrCertificateTest, TheSealHasRoomBetweenTheSignatureLines)
{
    // The plain FhrStudent with form hints on, so "Landessiegel" is drawn and must be the only
    // text inside the 40 mm square.
    PrintJob job = certificateJob(FhrStudent(), 1);
    job.options.Formularhinweise = 1;
    EXPECT_TRUE(sealRoomIsFree(BuildFhrCertificatePage2(job).pages.front(), 40.0));
}

TEST(FhrCertificateTest, CombinedJobIsBothPagesInDuplex)
{
    PrintJob job = certificateJob(CreditedFhrStudent(), 1);
    // With form hints off, the combined job's page 2 carries no "Landessiegel".
    job.options.Formularhinweise = 0;
    const Document both = BuildFhrCertificate(job);
    EXPECT_EQ(both.jobName, QStringLiteral("Bescheinigung schul. Teil d. Fachhochschulreife S. 1+2"));
    EXPECT_TRUE(both.duplex);
    ASSERT_EQ(both.pages.size(), 2u);
    // The first page of the combined document matches the page-1 builder text for text.
    EXPECT_EQ(PageTexts(both.pages[0]), page1Texts(job));
    EXPECT_FALSE(PageTexts(both.pages[1]).contains(QStringLiteral("Landessiegel")));
    // Each page on its own gets its own job name, and page 2 alone is not duplex.
    EXPECT_EQ(BuildFhrCertificatePage1(job).jobName,
              QStringLiteral("Bescheinigung schul. Teil d. Fachhochschulreife S. 1"));
    EXPECT_FALSE(BuildFhrCertificatePage2(job).duplex);
}
