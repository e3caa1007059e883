#include <gtest/gtest.h>

#include <QDir>
#include <QXmlStreamReader>

#include "commands/AbiturzeugnisPreparation.h"
#include "commands/DigitalAbiturzeugnisCommands.h"
#include "data/Cp1252.h"
#include "data/sample/SampleCohort.h"
#include "rules/TestCatalogue.h"
#include "support/CommandFixture.h"
#include "support/DigitalZeugnisSchool.h"
#include "support/RecordBuilder.h"
#include "support/TemporaryFolder.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

// The text of the first element `child` inside the first element `parent` (local names).
QString textInside(const QByteArray& xml, const QString& parent, const QString& child)
{
    QXmlStreamReader reader(xml);
    bool inside = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == parent)
            inside = true;
        else if (inside && reader.isStartElement() && reader.name() == child)
            return reader.readElementText();
    }
    return {};
}

// The typical student with the personal data every certificate states.
RecordBuilder typical(std::string_view vorname = "Anna", std::string_view name = "Muster")
{
    RecordBuilder builder = RecordBuilder::typicalStudent();
    builder.name(vorname, name);
    StudentRecord record = builder;
    record.Geburtsdatum.set("02.03.07");
    record.Geburtsort.set("Rostock");
    record.Vollanschrift.set("Am Markt 1, 18055 Rostock");
    return RecordBuilder(record);
}

class DigitalAbiturzeugnisTest : public CommandFixture {
protected:
    DigitalAbiturzeugnisTest()
    {
        FillTestCatalogue(session.testCatalogue, false);
        SetDefaultSchoolSettings(session.schoolSettings);
        session.programFolder = program.path();
        session.database.dataFolder = data.path();
        EnterSchoolValues(session);
        EXPECT_TRUE(
            WriteDigitalesZeugnis(program.file(kDigitalesZeugnisFile), SampleSchoolSettings(), nullptr));
    }

    DigitalZeugnisFrame frame()
    {
        std::optional<DigitalZeugnisFrame> started =
            StartDigitalAbiturzeugnisse(session, ui, SourceSchemaFolder());
        EXPECT_TRUE(started.has_value()) << (ui.shown.empty() ? "" : ui.shown.back().text.toStdString());
        return started ? std::move(*started) : DigitalZeugnisFrame{};
    }

    TemporaryFolder program;
    TemporaryFolder data;
    ScriptedUi ui;
};

}  // namespace

TEST_F(DigitalAbiturzeugnisTest, EveryCertifiedSampleStudentGetsAValidDocumentWithThePrintedNumbers)
{
    const DigitalZeugnisFrame run = frame();
    ASSERT_TRUE(run.schema);
    int certified = 0;
    int refused = 0;
    int refusedForCharacters = 0;
    for (const StudentRecord& record : MakeSampleCohort(session.recordDefaults())) {
        if (record.aktiv != kActive)
            continue;
        SCOPED_TRACE(cp1252::toUtf8(record.Name.view()));
        const DigitalAbiturzeugnis zeugnis = MakeDigitalAbiturzeugnis(session, record, run);
        // The printed certificate's numbers, as its preparation leaves them.
        const PreparedAbiturzeugnis printed =
            PrepareAbiturzeugnis(session, record, print::kDruckmodusPreview);
        if (printed.findings > 0) {
            ++refused;
            EXPECT_FALSE(zeugnis.made());
            EXPECT_TRUE(
                zeugnis.refusal.startsWith(QStringLiteral("Die Tests des Abiturergebnisses fanden Fehler:")));
            continue;
        }
        // A certified student's texts may hold characters the standard does not allow
        // (typographic quotes and dashes): refused, naming the field.
        if (!zeugnis.made()) {
            ++refusedForCharacters;
            EXPECT_TRUE(zeugnis.refusal.startsWith(QStringLiteral("Feld „")))
                << zeugnis.refusal.toStdString();
            EXPECT_TRUE(zeugnis.refusal.contains(QStringLiteral("lässt das digitale Zeugnis nicht zu")));
            continue;
        }
        ++certified;
        const auto number = [&](int k) {
            return QString::fromStdString(printed.job.texts.number(k).get()).trimmed();
        };
        const QString punkte = QStringLiteral("punkte");
        EXPECT_EQ(textInside(zeugnis.xml, QStringLiteral("gesamtpunktzahl"), punkte), number(4));
        EXPECT_EQ(textInside(zeugnis.xml, QStringLiteral("punktsummeBlockII"), punkte), number(3));
        EXPECT_EQ(textInside(zeugnis.xml, QStringLiteral("punktsummeBlockI"), punkte),
                  QString());  // no listed scheme
        // The certificate prints "2,2", the document carries "2.2".
        EXPECT_EQ(textInside(zeugnis.xml, QStringLiteral("durchschnittsnote"), QStringLiteral("note")),
                  number(5).replace(QLatin1Char(','), QLatin1Char('.')));
    }
    EXPECT_GE(certified, 20);
    EXPECT_GE(refused, 1);
    EXPECT_LE(refusedForCharacters, 3);
}

TEST_F(DigitalAbiturzeugnisTest, StudentsAtTheLimitsGetValidDocuments)
{
    const DigitalZeugnisFrame run = frame();
    ASSERT_TRUE(run.schema);
    const std::string longest(30, 'W');
    StudentRecord longNames = typical(longest, longest);
    longNames.Geburtsort.set(std::string(80, 'x'));
    longNames.Vollanschrift.set(
        "Sehr lange Straße mit einem Namen über viele Zeichen 123, 18055 Rostock-Lütten Klein");
    std::fill(std::begin(longNames.Bemerkungen), std::end(longNames.Bemerkungen) - 1, 'B');
    StudentRecord latinum = typical().language(2, "Latein", "07", "12");
    latinum.Fremdsprachen[1].Abschlussart.set(cp1252::fromUtf8("Großes Latinum"));
    StudentRecord withBll = RecordBuilder::typicalStudentWithBll("12", "10").bllPoints("12", "10", "11");
    withBll.Geburtsdatum = longNames.Geburtsdatum;
    withBll.Geburtsort.set("Rostock");
    withBll.Vollanschrift.set("Rostock");
    const struct {
        const char* what;
        StudentRecord record;
    } cases[] = {
        {"five examinations", typical()},
        {"four examinations and the BLL", withBll},
        {"longest texts", longNames},
        {"late-beginning language", typical().language(3, "Spanisch", "10", "12", true)},
        {"Latinum", latinum},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const DigitalAbiturzeugnis zeugnis = MakeDigitalAbiturzeugnis(session, c.record, run);
        ASSERT_TRUE(zeugnis.made()) << zeugnis.refusal.toStdString();
    }
    const QByteArray bll = MakeDigitalAbiturzeugnis(session, cases[1].record, run).xml;
    EXPECT_TRUE(bll.contains("artderpruefung/besondere_lernleistung"));
    const QByteArray latin = MakeDigitalAbiturzeugnis(session, latinum, run).xml;
    EXPECT_TRUE(latin.contains("artweiterersprachkenntnisse/latinum_gross"));
    EXPECT_TRUE(latin.contains("Dieses Zeugnis schließt den Nachweis über das Große Latinum ein."));
}

TEST_F(DigitalAbiturzeugnisTest, RefusalsNameTheirReason)
{
    const DigitalZeugnisFrame run = frame();
    ASSERT_TRUE(run.schema);
    StudentRecord ellipsis = typical();
    ellipsis.Geburtsort.set("Rostock\x85");  // "…" in Windows-1252
    StudentRecord undated = typical();
    undated.Geburtsdatum.set("31.02.07");
    const struct {
        const char* what;
        StudentRecord record;
        const char* reason;
    } cases[] = {
        {"tests fail", typical().writtenResultsOpen(), "Die Tests des Abiturergebnisses fanden Fehler:\r["},
        {"a character the standard does not allow", ellipsis, "Feld „Geburtsort“: das Zeichen „…“ (U+2026)"},
        {"no birth date", undated, "Feld „Geburtsdatum“: „31.02.07“ ist kein Datum"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const DigitalAbiturzeugnis zeugnis = MakeDigitalAbiturzeugnis(session, c.record, run);
        EXPECT_FALSE(zeugnis.made());
        EXPECT_TRUE(zeugnis.xml.isEmpty());
        EXPECT_TRUE(zeugnis.refusal.contains(QString::fromUtf8(c.reason))) << zeugnis.refusal.toStdString();
    }
}

TEST_F(DigitalAbiturzeugnisTest, WithoutSchoolNumberNothingStartsAndTheMessageNamesIt)
{
    DigitalesZeugnisSettings settings = SampleSchoolSettings();
    settings.Schulnummer.clear();
    ASSERT_TRUE(WriteDigitalesZeugnis(program.file(kDigitalesZeugnisFile), settings, nullptr));
    session.printOptions.Zeugnisdatum.set("");
    useRecords({typical()});
    EXPECT_FALSE(ExportDigitalAbiturzeugnis(session, ui, SourceSchemaFolder()));
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].kind, MessageKind::Error);
    EXPECT_EQ(ui.shown[0].text,
              QStringLiteral("Digitale Abitur-Zeugnisse können noch nicht erstellt werden.\rEs fehlt:\r"
                             "die Schulnummer (Schul-Einstellungen, Seite „Digitales Zeugnis“)\r"
                             "das Zeugnisdatum TT.MM.JJJJ (Druck-Optionen)"));
    EXPECT_TRUE(ui.fileRequests.empty());
}

TEST_F(DigitalAbiturzeugnisTest, TheCurrentStudentIsSavedUnderTheProposedName)
{
    useRecords({typical()});
    const QString path = data.file(QStringLiteral("Muster_Anna_Abiturzeugnis.xml"));
    ui.chooseNextFileToSave(path);
    EXPECT_TRUE(ExportDigitalAbiturzeugnis(session, ui, SourceSchemaFolder()));
    ASSERT_EQ(ui.fileRequests.size(), 1u);
    EXPECT_EQ(QDir::cleanPath(ui.fileRequests[0].proposedPath), QDir::cleanPath(path));
    EXPECT_TRUE(data.read(QStringLiteral("Muster_Anna_Abiturzeugnis.xml")).startsWith("<?xml"));
    // The saved file is confirmed with its place.
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].kind, MessageKind::Information);
    EXPECT_EQ(ui.shown[0].text, QStringLiteral("Das digitale Abitur-Zeugnis für Anna Muster wurde gespeichert:\r") +
                                    QDir::toNativeSeparators(path));
}

TEST_F(DigitalAbiturzeugnisTest, TheGroupWritesAFilePerStudentAndListsTheRefused)
{
    const StudentRecord anna = typical();
    useRecords({anna, typical("Ben", "Offen").writtenResultsOpen(), anna, typical("", " ???"),
                typical("Dora", "Danach")});
    const QString folder = data.subFolder(QStringLiteral("xschule"));
    ui.chooseNextFolder(folder);
    EXPECT_EQ(ExportDigitalAbiturzeugnisGroup(session, ui, SourceSchemaFolder()), 2);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files),
              (QStringList{QStringLiteral("Muster_Anna_Abiturzeugnis.xml"),
                           QStringLiteral("Muster_Anna_Abiturzeugnis_2.xml")}));
    ASSERT_EQ(ui.progress.size(), 1u);
    EXPECT_EQ(ui.progress[0].total, 3);
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].kind, MessageKind::Warning);
    EXPECT_TRUE(ui.shown[0].text.contains(QStringLiteral("\r\rBen Offen: Tests ")))
        << ui.shown[0].text.toStdString();
    EXPECT_FALSE(ui.shown[0].text.contains(QStringLiteral("Dora")));
}

TEST_F(DigitalAbiturzeugnisTest, ACancelledGroupStopsAfterTheStudentInHand)
{
    const StudentRecord anna = typical();
    useRecords({anna, typical("Clara", "Klar")});
    const QString folder = data.subFolder(QStringLiteral("xschule"));
    ui.chooseNextFolder(folder);
    ui.cancelProgressAt(1);
    EXPECT_EQ(ExportDigitalAbiturzeugnisGroup(session, ui, SourceSchemaFolder()), 1);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files),
              QStringList{QStringLiteral("Muster_Anna_Abiturzeugnis.xml")});
}
