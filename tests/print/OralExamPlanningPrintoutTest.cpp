/*
 * Checks the oral-examination planning printout. row() builds PlanningRow values and planningJob()
 * supplies a print job carrying the title; BuildOralExamPlanning turns both into a Document. The
 * tests compare that Document's title, pages, text order and item boxes with expected values.
 * itemWithText looks up a placed text item so that line spacing and margins can be measured. The
 * second test uses one row more than kPlanningLinesPerPage to force a second page.
 */
#include <gtest/gtest.h>

#include "data/Cp1252.h"
#include "print/FormStyle.h"
#include "print/OralExamPlanningPrintout.h"
#include "support/PageTexts.h"
#include "support/RecordBuilder.h"

using namespace velmora;
using namespace velmora::print;
using namespace velmora::testing;

namespace {

// Every row shares first name "Jo", class "12a" and open subjects "Biologie", and index is number
// minus one, so row(1, ...) has index 0. Only name and singles pass through cp1252::fromUtf8,
// because the callers put umlauts such as "Weiß" only there.
PlanningRow row(int number, std::string_view name, std::string_view singles, std::string_view needed,
                std::string_view atNeeded, std::string_view atFifteen, std::string_view assessment)
{
    PlanningRow r;
    r.number = number;
    r.index = number - 1;
    r.name = cp1252::fromUtf8(name);
    r.vorname = "Jo";
    r.klasse = "12a";
    r.openSubjects = "Biologie";
    // With singles empty, the first test expects the plain openSubjects text "Biologie" in that
    // column.
    r.singles = cp1252::fromUtf8(singles);
    r.needed = needed;
    r.gradeAtNeeded = atNeeded;
    r.gradeAtFifteen = atFifteen;
    r.assessment = assessment;
    return r;
}

PrintJob planningJob()
{
    PrintJob job = TestPrintJob(RecordBuilder().build());
    // The document title "Planung mündliche Prüfungen" that the first test expects comes from this
    // converted title.
    job.texts.titel = cp1252::fromUtf8(kPlanningPrintoutName);
    return job;
}

// Matches the whole text exactly and returns the first such item, or nullptr; callers assert
// against nullptr before dereferencing.
const TextItem* itemWithText(const Page& page, const QString& text)
{
    for (const TextItem* item : page.texts()) {
        if (item->text == text)
            return item;
    }
    return nullptr;
}

}  // namespace

TEST(OralExamPlanningPrintoutTest, HeadingDateAndOneLinePerStudent)
{
    const std::vector<PlanningRow> rows = {
        row(1, "Weiß", "Biologie: 07", "07", "2,4", "2,0", "braucht mehr als 05"),
        row(2, "Köhler", "", "--", "", "3,1", "nicht erreichbar"),
    };
    const Document document = BuildOralExamPlanning(planningJob(), rows);
    EXPECT_EQ(document.title, QStringLiteral("Planung mündliche Prüfungen"));
    ASSERT_EQ(document.pages.size(), 1u);
    const Page& page = document.pages.front();
    EXPECT_EQ(page.format, PageFormat::A4Portrait);
    EXPECT_TRUE(
        InOrder(PageTexts(page),
                {"Gymnasium am Dom", "Planung mündliche Prüfungen", "Stand: 12.07.2024", "Seite 1 von 1",
                 "Nr.", "Name", "Vorname", "Klasse", "offene mdl. Prüfungen: einzeln nötig", "Punkte nötig",
                 "Note dabei", "Note bei 15", "Einschätzung",
                 // The lines: a subject's own need after it, the grades with a comma.
                 "1", "Weiß", "Jo", "12a", "Biologie: 07", "07", "2,4", "2,0", "braucht mehr als 05",
                 // Not reachable: the subjects alone, no grade at the points needed.
                 "2", "Köhler", "Jo", "12a", "Biologie", "--", "3,1", "nicht erreichbar"}));

    // The lines stand one below the other inside the text column, on the page above the footer.
    const TextItem* first = itemWithText(page, QStringLiteral("Weiß"));
    const TextItem* second = itemWithText(page, QStringLiteral("Köhler"));
    ASSERT_TRUE(first && second);
    // Consecutive student lines are 5.5 apart in page coordinates; the 1e-9 absorbs floating-point
    // rounding.
    EXPECT_NEAR(second->box.y - first->box.y, 5.5, 1e-9);
    for (const TextItem* item : page.texts()) {
        EXPECT_GE(item->box.x, style::kLeft - 1e-9) << item->text.toStdString();
        EXPECT_LE(item->box.right(), style::kRight + 1e-9) << item->text.toStdString();
        // Items may reach 4.0 below kFooterTop here; the stricter check that a body line ends
        // above kFooterTop is in the page-break test.
        EXPECT_LE(item->box.bottom(), style::kFooterTop + 4.0 + 1e-9) << item->text.toStdString();
    }
}

TEST(OralExamPlanningPrintoutTest, PageBreaksRepeatTheColumnHeads)
{
    std::vector<PlanningRow> rows;
    // kPlanningLinesPerPage + 1 rows is exactly one line too many for a page, so the last row
    // moves to page 2 while the one before it stays on page 1.
    for (int n = 1; n <= kPlanningLinesPerPage + 1; ++n)
        rows.push_back(
            row(n, "Schüler " + std::to_string(n), "Biologie: 00", "00", "2,0", "1,9", "besteht sicher"));
    const Document document = BuildOralExamPlanning(planningJob(), rows);
    ASSERT_EQ(document.pages.size(), 2u);
    for (std::size_t p = 0; p < 2; ++p) {
        SCOPED_TRACE(p + 1);
        const QStringList texts = PageTexts(document.pages[p]);
        // Both pages repeat the heading, the page counter and the column heads; the counter reads
        // "Seite 1 von 2", then "Seite 2 von 2".
        EXPECT_TRUE(
            InOrder(texts, {"Planung mündliche Prüfungen", QStringLiteral("Seite %1 von 2").arg(p + 1), "Nr.",
                            "Name", "Einschätzung"}));
    }
    const QStringList last = PageTexts(document.pages[1]);
    EXPECT_TRUE(last.contains(QStringLiteral("Schüler %1").arg(kPlanningLinesPerPage + 1)));
    EXPECT_FALSE(last.contains(QStringLiteral("Schüler %1").arg(kPlanningLinesPerPage)));
    // The last line of a full page still ends above the footer.
    const TextItem* lowest =
        itemWithText(document.pages[0], QStringLiteral("Schüler %1").arg(kPlanningLinesPerPage));
    ASSERT_NE(lowest, nullptr);
    // Strictly less than kFooterTop, unlike the looser bound in the first test.
    EXPECT_LT(lowest->box.bottom(), style::kFooterTop);
}
