#include <gtest/gtest.h>

#include "print/FhrCertificate.h"
#include "support/FhrPrintJobs.h"
#include "support/FhrStudents.h"
#include "support/PageTexts.h"

using namespace velmora;
using namespace velmora::print;
using namespace velmora::testing;

namespace {

PrintJob certificateJob(const StudentRecord& record, int n)
{
    PrintJob job = FhrPrintJob(record, n, 3, "2,3");
    job.Druckdatensatz.Vollanschrift.set("Am Markt 1, 23966 Wismar");
    return job;
}

QStringList page1Texts(const PrintJob& job)
{
    return PageTexts(BuildFhrCertificatePage1(job).pages.front());
}

// The frames drawn on a page: the page frame is the one that starts at the paper's inset.
int pageFrames(const Page& page)
{
    int frames = 0;
    for (const Item& item : page.items) {
        if (const auto* rect = std::get_if<RectItem>(&item); rect && rect->box.x < 15.0 && rect->box.y < 15.0)
            ++frames;
    }
    return frames;
}

}  // namespace

TEST(FhrCertificateTest, Page1ReadsTopToBottom)
{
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
    EXPECT_FALSE(page1Texts(job).join('|').contains(QStringLiteral("Orvak")));
}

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
        job.options.FHRmitSchulname = static_cast<Word>(c.withSchoolName);
        EXPECT_EQ(FhrCertificateSchoolLine(job), QString::fromUtf8(c.line));
        const Page page = BuildFhrCertificatePage1(job).pages.front();
        // The school line's rule is the only line above the heading.
        bool underlined = false;
        for (const Item& item : page.items) {
            if (const auto* line = std::get_if<LineItem>(&item); line && line->y1 < 50.0)
                underlined = true;
        }
        EXPECT_EQ(underlined, c.underline);
    }

    PrintJob job = certificateJob(CreditedFhrStudent(), 1);
    job.options.Formularhinweise = 0;
    job.options.BlattRahmen = 0;
    EXPECT_FALSE(page1Texts(job).contains(QStringLiteral("Name der Schule, Schulort")));
    EXPECT_EQ(pageFrames(BuildFhrCertificatePage1(job).pages.front()), 0);
    job.options.BlattRahmen = 1;
    EXPECT_EQ(pageFrames(BuildFhrCertificatePage1(job).pages.front()), 1);
}

TEST(FhrCertificateTest, Page2ReadsTopToBottom)
{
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
                                "+       1       -",
                                "+       5       -",
                                "6",
                                "Punkte",
                                "15    14    13",
                                "00",
                                "Orvak V.4.x. (Velmora-Projekt) / Dom-Gymnasium"}));
    // Five entries of the outside list: Physik and four rows without a subject.
    EXPECT_EQ(texts.count(QStringLiteral("   - - -")), 1 + 4);
}

TEST(FhrCertificateTest, CombinedJobIsBothPagesInDuplex)
{
    PrintJob job = certificateJob(CreditedFhrStudent(), 1);
    job.options.Formularhinweise = 0;
    const Document both = BuildFhrCertificate(job);
    EXPECT_EQ(both.jobName, QStringLiteral("Bescheinigung schul. Teil d. Fachhochschulreife S. 1+2"));
    EXPECT_TRUE(both.duplex);
    ASSERT_EQ(both.pages.size(), 2u);
    EXPECT_EQ(PageTexts(both.pages[0]), page1Texts(job));
    EXPECT_FALSE(PageTexts(both.pages[1]).contains(QStringLiteral("Landessiegel")));
    EXPECT_EQ(BuildFhrCertificatePage1(job).jobName,
              QStringLiteral("Bescheinigung schul. Teil d. Fachhochschulreife S. 1"));
    EXPECT_FALSE(BuildFhrCertificatePage2(job).duplex);
}
