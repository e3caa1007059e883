/*
 * Validates written Abitur certificates against the XSchule schema loaded from a folder.
 * smallCertificate fills a minimal Abiturzeugnis. Both its XML text from AbiturzeugnisXml and its
 * document built in memory by AbiturzeugnisDocument must pass firstError. Once a field holds a
 * character the schema forbids, both forms must report that error, and the text form also gives
 * its line. A folder without the schema makes Schema::load fail with a message.
 */
#include <gtest/gtest.h>

#include "exchange/XSchuleAbiturzeugnis.h"
#include "exchange/XSchuleSchema.h"
#include "support/DigitalZeugnisSchool.h"
#include "support/TemporaryFolder.h"

using namespace velmora;
using namespace velmora::xschule;
using namespace velmora::testing;

namespace {

// A small certificate: one course, one examination, one language.
Abiturzeugnis smallCertificate()
{
    // Deutsch carries list code 200, the same value the catalogue test expects for that subject.
    Abiturzeugnis z;
    z.bundesland = QStringLiteral("13");
    z.datum = QDate(2025, 6, 27);
    z.ort = QStringLiteral("Rostock");
    z.schueler = {QStringLiteral("Muster"),  QStringLiteral("Anna"),  QDate(2007, 3, 2),
                  QStringLiteral("Güstrow"), QStringLiteral("18055"), QStringLiteral("Rostock"),
                  QStringLiteral("Frau")};
    z.schule.name = QStringLiteral("Gymnasium am Dom");
    z.schule.schulnummer = QStringLiteral("75123");
    z.schule.ort = QStringLiteral("Rostock");
    z.kurse.push_back({QStringLiteral("Deutsch"), 200, Aufgabenfeld::Sprachlich, true, 3, 11, true});
    z.pruefungen.push_back(
        {Pruefungsart::Schriftlich, QStringLiteral("Deutsch"), 200, Aufgabenfeld::Sprachlich, true, 9});
    z.durchschnittsnote = QStringLiteral("2.3");
    z.wortbezeichnung = QStringLiteral("zwei Komma drei");
    // The total of 601 lies between the two bounds, 280 and 840, that its scheme name ends in.
    z.gesamtpunktzahl = {601, QStringLiteral("de_kmk_abitur_000_280_840"), {}};
    z.fremdsprachen.push_back({QStringLiteral("ENG"), 1, 5, 12, QString(), 220});
    return z;
}

}  // namespace

TEST(XSchuleSchemaTest, AWrittenCertificateIsValidAndABrokenOneNamesItsFirstError)
{
    QString error;
    // If loading fails, the ASSERT stops the test here and prints the reason load wrote to error.
    const std::unique_ptr<Schema> schema = Schema::load(SourceSchemaFolder(), &error);
    ASSERT_TRUE(schema) << error.toStdString();

    Abiturzeugnis z = smallCertificate();
    const QByteArray valid = AbiturzeugnisXml(z);
    // firstError returns no value for a document the schema accepts.
    EXPECT_EQ(schema->firstError(valid), std::nullopt);
    EXPECT_EQ(schema->firstError(AbiturzeugnisDocument(z)), std::nullopt);

    // The same error found in the text (with its line) and in the document built in memory.
    z.schueler.geburtsort = QStringLiteral("Güstrow…");  // not a DIN 91379 character
    // For the text form the message starts with "Zeile", the line of the error. For the built
    // document only the element name is required in the message.
    const std::optional<QString> pattern = schema->firstError(AbiturzeugnisXml(z));
    ASSERT_TRUE(pattern);
    EXPECT_TRUE(pattern->startsWith(QStringLiteral("Zeile "))) << pattern->toStdString();
    EXPECT_TRUE(pattern->contains(QStringLiteral("ort"))) << pattern->toStdString();
    const std::optional<QString> built = schema->firstError(AbiturzeugnisDocument(z));
    ASSERT_TRUE(built);
    EXPECT_TRUE(built->contains(QStringLiteral("ort"))) << built->toStdString();

    // Renaming one element breaks the element names the schema expects. An unfinished tag is not
    // even well-formed XML. Both must yield an error.
    QByteArray misplaced = valid;
    misplaced.replace("<xsc:block-iii>", "<xsc:blockIII>");
    EXPECT_TRUE(schema->firstError(misplaced));
    EXPECT_TRUE(schema->firstError("<kein"));
}

TEST(XSchuleSchemaTest, AFolderWithoutTheSchemaIsReported)
{
    TemporaryFolder empty;
    QString error;
    // An empty folder holds no schema, so load returns null and writes a German message to error.
    EXPECT_FALSE(Schema::load(empty.path(), &error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("Das XSchule-Schema fehlt im Ordner")))
        << error.toStdString();
}
