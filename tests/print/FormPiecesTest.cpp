/*
 * Checks the shared form pieces: the place-and-date line with its length cuts, the footer text,
 * the widening of two-digit years, the student line and the dash for a grade that does not exist.
 * Each test builds a PrintJob or a record through RecordBuilder and compares whole strings.
 */
#include <gtest/gtest.h>

#include "print/FormPieces.h"
#include "support/PageTexts.h"
#include "support/RecordBuilder.h"

using namespace velmora;
using namespace velmora::print;
using namespace velmora::testing;

TEST(FormPiecesTest, PlaceAndDateLinePlaceAndTheDateTheOptionsChoose)
{
    PrintJob job = TestPrintJob(RecordBuilder());
    job.options.Zeugnisdatum.set("05.07.2024");
    // A 43-character place, one character over the 42-character cut.
    const QString place43 =
        QStringLiteral("Neustadt am Rübenberge im Landkreis Hannove") + QStringLiteral("r");
    // DateChoice::StoredDate keeps Zeugnisdatum even when today is requested. An empty place still
    // leaves the comma and space before the date.
    const struct {
        const char* name;
        QString place;
        bool today;
        DateChoice choice;
        QString expected;
    } cases[] = {
        {"stored date", QStringLiteral("Schwerin"), false, DateChoice::AsOptionsSay, "Schwerin, 05.07.2024"},
        {"today's date", QStringLiteral("Schwerin"), true, DateChoice::AsOptionsSay, "Schwerin, 12.07.2024"},
        {"the certificate keeps the stored date", QStringLiteral("Schwerin"), true, DateChoice::StoredDate,
         "Schwerin, 05.07.2024"},
        {"the place is cut at 42 characters", place43, false, DateChoice::AsOptionsSay,
         place43.left(42) + QStringLiteral(", 05.07.2024")},
        {"no place", QString(), false, DateChoice::AsOptionsSay, ", 05.07.2024"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        job.school.Schulort = c.place;
        job.options.aktuellesTagesdatum = c.today ? 1 : 0;
        EXPECT_EQ(PlaceAndDateLine(job, c.choice), c.expected);
    }

    // The whole line is cut at 62 characters.
    job.school.Schulort = place43;
    job.options.aktuellesTagesdatum = 0;
    job.options.Zeugnisdatum.set("den 5. Juli des Jahres");
    EXPECT_EQ(PlaceAndDateLine(job),
              (place43.left(42) + QStringLiteral(", den 5. Juli des Jahres")).left(62));
    EXPECT_EQ(PlaceAndDateLine(job).size(), 62);
}

TEST(FormPiecesTest, FooterProgramMakerAndShortNameInAtMost78Characters)
{
    // The footer joins the program and maker with " / " and the short name. A 25-character name
    // gives 57, so the fixed part with separator is 32 characters.
    EXPECT_EQ(FooterText(QStringLiteral("Dom-Gymnasium")),
              QStringLiteral("Velmora 4.0 (Velmora-Projekt) / Dom-Gymnasium"));
    EXPECT_EQ(FooterText(QString(25, QLatin1Char('X'))).size(), 57);
    // A long name is cut so the footer stays within kFooterLength.
    EXPECT_LE(FooterText(QString(80, QLatin1Char('X'))).size(), kFooterLength);
    // A blank name drops the separator as well.
    EXPECT_EQ(FooterText(QStringLiteral("  ")), QStringLiteral("Velmora 4.0 (Velmora-Projekt)"));
}

TEST(FormPiecesTest, CertificateDatesCarryFourDigitYears)
{
    // The passed date sets the century pivot: with its year ending in 26, two-digit years up to 26
    // become 20xx and later ones 19xx.
    const QDate today(2026, 7, 1);
    const struct {
        QString stored;
        QString printed;
    } cases[] = {
        {QStringLiteral("30.05.07"), QStringLiteral("30.05.2007")},
        {QStringLiteral("01.09.26"), QStringLiteral("01.09.2026")},  // the current year's digits
        {QStringLiteral("01.09.27"), QStringLiteral("01.09.1927")},
        {QStringLiteral("5.7.99"), QStringLiteral("5.7.1999")},
        {QStringLiteral("30.05.2007"), QStringLiteral("30.05.2007")},
        {QStringLiteral("Schwerin, 05.07.24"), QStringLiteral("Schwerin, 05.07.2024")},
        {QStringLiteral("den 5. Juli 24"), QStringLiteral("den 5. Juli 24")},
        {QStringLiteral("01.08.23 - 15.01.25"), QStringLiteral("01.08.2023 - 15.01.2025")},
        {QString(), QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CertificateDate(c.stored, today), c.printed) << c.stored.toStdString();

    PrintJob job = TestPrintJob(RecordBuilder());
    job.today = today;
    job.school.Schulort = QStringLiteral("Schwerin");
    job.options.aktuellesTagesdatum = 0;
    job.options.Zeugnisdatum.set("05.07.26");
    // PlaceAndDateLine prints Zeugnisdatum as stored, while CertificatePlaceAndDateLine widens its
    // year against job.today.
    EXPECT_EQ(PlaceAndDateLine(job), QStringLiteral("Schwerin, 05.07.26"));
    EXPECT_EQ(CertificatePlaceAndDateLine(job), QStringLiteral("Schwerin, 05.07.2026"));
}

TEST(FormPiecesTest, StudentLineNameFirstNameBirthPlaceAndClassWithAFourDigitYear)
{
    StudentRecord record = RecordBuilder().name("Anna", "Muster");
    record.Geburtsdatum.set("30.05.07");
    record.Geburtsort.set("Schwerin");
    record.Klasse.set("12a");
    // The birth year is widened against the date passed in, so 07 becomes 2007. The line reads
    // last name first.
    EXPECT_EQ(StudentLine(record, QDate(2025, 6, 27)),
              QStringLiteral("Muster, Anna, 30.05.2007, Schwerin, 12a"));
}

TEST(FormPiecesTest, AGradeThatDoesNotExistIsADash)
{
    // A zero grade or a blank prints as an en dash, and any other grade is passed through.
    EXPECT_EQ(GradeOrDash(QStringLiteral("0,0")), QStringLiteral("–"));
    EXPECT_EQ(GradeOrDash(QStringLiteral(" ")), QStringLiteral("–"));
    EXPECT_EQ(GradeOrDash(QStringLiteral("2,3")), QStringLiteral("2,3"));
}
