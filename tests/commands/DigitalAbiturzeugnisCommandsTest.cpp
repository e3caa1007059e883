/*
 * Tests that check the digital Abitur certificate: the XML document made for one student, the
 * reasons a document is refused, and the single and group exports that write documents to disk.
 * The fixture fills the test catalogue and school settings, points the session at two temporary
 * folders and writes the digital-certificate settings file into the program folder. frame() then
 * starts a run against the schema folder. Some tests pass a record and that frame straight to
 * MakeDigitalAbiturzeugnis and inspect the XML or the refusal. Others script ScriptedUi with
 * answers, file or folder choices and a cancel point, run an export, and then check the messages,
 * file requests, status texts and files written. Tests that change the settings write them again
 * before calling frame().
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QXmlStreamReader>
#include <functional>

#include "commands/certificates/AbiturzeugnisPreparation.h"
#include "commands/certificates/DigitalAbiturzeugnisCommands.h"
#include "commands/database/UndoCommands.h"
#include "data/Cp1252.h"
#include "data/Defaults.h"
#include "data/sample/SampleCohort.h"
#include "exchange/XSchuleCodes.h"
#include "rules/TestCatalogue.h"
#include "support/CommandFixture.h"
#include "support/DigitalZeugnisSchool.h"
#include "support/FileAccess.h"
#include "support/RecordBuilder.h"
#include "support/TemporaryFolder.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

// The text of the first element `child` inside the first element `parent` (local names).
QString textInside(const QByteArray& xml, const QString& parent, const QString& child)
{
    // Reads the XML as a stream. `inside` is set at the first start tag named `parent` and is
    // never reset, so the result is the text of the first `child` start tag that follows it.
    // QXmlStreamReader matches on local names, which means a prefixed tag such as xsc:ort compares
    // as "ort".
    QXmlStreamReader reader(xml);
    bool inside = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == parent)
            inside = true;
        else if (inside && reader.isStartElement() && reader.name() == child)
            return reader.readElementText();
    }
    // Returns an empty QString when no match is found. It also returns empty when the reader stops
    // on malformed XML, because atEnd() is then true as well.
    return {};
}

// The typical student with the personal data every certificate states.
RecordBuilder typical(std::string_view vorname = "Anna", std::string_view name = "Muster")
{
    // With the default names, every test using typical() expects the file name
    // Muster_Anna_Abiturzeugnis.xml, which is built as name, first name, then "Abiturzeugnis".
    return RecordBuilder::certifiedStudent(vorname, name);
}

// Each test gets a fresh session, two temporary folders and a scripted UI. The settings file
// written in the constructor is the one frame() reads, unless a test overwrites it.
class DigitalAbiturzeugnisTest : public CommandFixture {
protected:
    DigitalAbiturzeugnisTest()
    {
        // The folders must be set on the session before EnterSchoolValues and before any export
        // runs, since exports read the settings from programFolder and write next to dataFolder.
        FillTestCatalogue(session.testCatalogue, false);
        SetDefaultSchoolSettings(session.schoolSettings);
        session.programFolder = program.path();
        session.database.dataFolder = data.path();
        EnterSchoolValues(session);
        // EXPECT rather than ASSERT: a failed write is recorded, but construction carries on and
        // the test fails later at run.schema.
        EXPECT_TRUE(
            WriteDigitalesZeugnis(program.file(kDigitalesZeugnisFile), SampleSchoolSettings(), nullptr));
    }

    // Starts a run. On failure it reports the last message shown, if there is one, and returns a
    // default frame. That default frame fails the ASSERT_TRUE(run.schema) with which each caller
    // begins.
    DigitalZeugnisFrame frame()
    {
        std::optional<DigitalZeugnisFrame> started =
            StartDigitalAbiturzeugnisse(session, ui, SourceSchemaFolder());
        EXPECT_TRUE(started.has_value()) << (ui.shown.empty() ? "" : ui.shown.back().text.toStdString());
        return started ? std::move(*started) : DigitalZeugnisFrame{};
    }

    // Holds the settings file written by WriteDigitalesZeugnis.
    TemporaryFolder program;
    // Serves as the database folder, and as the place where exported documents, the database file
    // and the subfolders for group exports live.
    TemporaryFolder data;
    // Records every message, file request, progress dialog and status text. Answers, chosen paths
    // and cancel points must be queued before the export that consumes them.
    ScriptedUi ui;
};

}  // namespace

// Cross-checks every active sample student against the printed certificate. Either both refuse or
// the XML carries the same totals.
TEST_F(DigitalAbiturzeugnisTest, EveryCertifiedSampleStudentGetsAValidDocumentWithThePrintedNumbers)
{
    const DigitalZeugnisFrame run = frame();
    ASSERT_TRUE(run.schema);
    int certified = 0;
    int refused = 0;
    for (const StudentRecord& record : MakeSampleCohort(session.recordDefaults())) {
        // Inactive records are not certified, so they are skipped.
        if (record.aktiv != kActive)
            continue;
        SCOPED_TRACE(cp1252::toUtf8(record.Name.view()));
        const DigitalAbiturzeugnis zeugnis = MakeDigitalAbiturzeugnis(session, record, run);
        // The printed certificate's numbers, as its preparation leaves them.
        const PreparedAbiturzeugnis printed =
            PrepareAbiturzeugnis(session, record, print::kDruckmodusPreview);
        // Test findings take precedence over table errors: a record with both must be refused with
        // Refusal::Tests.
        if (printed.findings > 0 || printed.tableErrors()) {
            ++refused;
            EXPECT_EQ(zeugnis.refusalKind, printed.findings > 0 ? Refusal::Tests : Refusal::Tables);
            continue;
        }
        ASSERT_TRUE(zeugnis.made()) << zeugnis.refusal.toStdString();
        ++certified;
        // Text k of the prepared print job, trimmed so that padding in the printed field does not
        // affect the comparison.
        const auto number = [&](int k) {
            return QString::fromStdString(printed.job.texts.number(k).get()).trimmed();
        };
        const QString punkte = QStringLiteral("punkte");
        EXPECT_EQ(textInside(zeugnis.xml, QStringLiteral("gesamtpunktzahl"), punkte), number(4));
        EXPECT_EQ(textInside(zeugnis.xml, QStringLiteral("punktsummeBlockI"), punkte),
                  QString::number(number(1).toInt() + number(2).toInt()));
        EXPECT_EQ(textInside(zeugnis.xml, QStringLiteral("punktsummeBlockII"), punkte), number(3));
        // The certificate prints "2,2", the document carries "2.2".
        EXPECT_EQ(textInside(zeugnis.xml, QStringLiteral("durchschnittsnote"), QStringLiteral("note")),
                  number(5).replace(QLatin1Char(','), QLatin1Char('.')));
        // Each made document carries exactly four remarks with the legal-basis kind.
        EXPECT_EQ(zeugnis.xml.count("artderbemerkung/rechtsgrundlage"), 4);
    }
    // Both bounds make sure the cohort exercises both paths. An empty or all-refused cohort fails
    // here instead of passing vacuously.
    EXPECT_GE(certified, 20);
    EXPECT_GE(refused, 1);
}

// Her BLL topic holds "–" and her remarks „…“: plain text fields of the schema, kept as written.
TEST_F(DigitalAbiturzeugnisTest, TypographyInPlainTextFieldsIsKept)
{
    const DigitalZeugnisFrame run = frame();
    ASSERT_TRUE(run.schema);
    StudentRecord sophie;
    // The last record named Sophie wins. If there is none, `sophie` stays default-constructed and
    // the made() assertion fails.
    for (const StudentRecord& record : MakeSampleCohort(session.recordDefaults())) {
        if (record.Vorname.view() == "Sophie")
            sophie = record;
    }
    const DigitalAbiturzeugnis zeugnis = MakeDigitalAbiturzeugnis(session, sophie, run);
    ASSERT_TRUE(zeugnis.made()) << zeugnis.refusal.toStdString();
    // The en dash and the German quotes must reach the XML unchanged, rather than being replaced
    // like the ellipsis in the refusal test.
    EXPECT_TRUE(zeugnis.xml.contains("–")) << zeugnis.xml.toStdString();
    EXPECT_TRUE(zeugnis.xml.contains("„")) << zeugnis.xml.toStdString();
}

// The calculation stands in the document: the qualification phase on a described scheme, the
// weightings of every block, the school's kind and district, the salutation.
TEST_F(DigitalAbiturzeugnisTest, TheDocumentCarriesTheCalculationAndTheSchoolsKind)
{
    // The changed district and kind of school only take effect because they are written to the
    // settings file before frame() starts the run.
    DigitalesZeugnisSettings settings = SampleSchoolSettings();
    settings.Kreis = QStringLiteral("13003");
    settings.Schulform = QStringLiteral("integrierte_gesamtschule");
    ASSERT_TRUE(WriteDigitalesZeugnis(program.file(kDigitalesZeugnisFile), settings, nullptr));
    const DigitalZeugnisFrame run = frame();
    ASSERT_TRUE(run.schema);
    StudentRecord record = typical();
    // This test expects the value 3 to yield the salutation "Herr".
    record.Geschlecht = 3;
    const DigitalAbiturzeugnis zeugnis = MakeDigitalAbiturzeugnis(session, record, run);
    ASSERT_TRUE(zeugnis.made()) << zeugnis.refusal.toStdString();
    const QByteArray& xml = zeugnis.xml;
    EXPECT_EQ(textInside(xml, QStringLiteral("punktsummeBlockI"), QStringLiteral("besteBewertung")),
              QStringLiteral("540"));
    EXPECT_EQ(textInside(xml, QStringLiteral("punktsummeBlockI"), QStringLiteral("bestandenAbBewertung")),
              QStringLiteral("180"));
    EXPECT_TRUE(xml.contains("Block II: Punktsumme der Hauptfächer in doppelter Wertung: "));
    EXPECT_TRUE(xml.contains("(mindestens 70, höchstens 210 Punkte)"));
    EXPECT_TRUE(xml.contains("Block III: Punktsumme der Abiturprüfung in vierfacher Wertung"));
    EXPECT_TRUE(xml.contains("bewertungsschema/de_kmk_abitur_000_280_840"));
    EXPECT_EQ(textInside(xml, QStringLiteral("kreis"), QStringLiteral("code")), QStringLiteral("13003"));
    EXPECT_TRUE(xml.contains("artderschule/integrierte_gesamtschule"));
    // The trailing '<' ends the match at the element's closing tag, so the code must be exactly 6
    // and not a longer code that starts with 6.
    EXPECT_TRUE(xml.contains("artderhzb/6<"));
    EXPECT_EQ(textInside(xml, QStringLiteral("nameNatuerlichePerson"), QStringLiteral("anrede")),
              QStringLiteral("Herr"));
}

TEST_F(DigitalAbiturzeugnisTest, StudentsAtTheLimitsGetValidDocuments)
{
    const DigitalZeugnisFrame run = frame();
    ASSERT_TRUE(run.schema);
    // Thirty characters per name and an 80-character birthplace.
    const std::string longest(30, 'W');
    StudentRecord longNames = typical(longest, longest);
    longNames.Geburtsort.set(std::string(80, 'x'));
    longNames.Vollanschrift.set(
        "Sehr lange Straße mit einem Namen über viele Zeichen 123, 18055 Rostock-Lütten Klein");
    // Fills every byte of Bemerkungen except the last. The final byte keeps its value, so the
    // field stays terminated at full length.
    std::fill(std::begin(longNames.Bemerkungen), std::end(longNames.Bemerkungen) - 1, 'B');
    StudentRecord latinum = typical().language(2, "Latein", "07", "12");
    latinum.Fremdsprachen[1].Abschlussart.set(cp1252::fromUtf8("Großes Latinum"));
    // The BLL student gets an explicit birth date, place and address instead of relying on
    // typicalStudentWithBll.
    StudentRecord withBll = RecordBuilder::typicalStudentWithBll("12", "10").bllPoints("12", "10", "11");
    withBll.Geburtsdatum = longNames.Geburtsdatum;
    withBll.Geburtsort.set("Rostock");
    withBll.Vollanschrift.set("18055 Rostock");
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
    // Every case must produce a document. The XML itself is checked after the loop only for the
    // BLL and Latinum cases.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const DigitalAbiturzeugnis zeugnis = MakeDigitalAbiturzeugnis(session, c.record, run);
        ASSERT_TRUE(zeugnis.made()) << zeugnis.refusal.toStdString();
    }
    // cases[1] is the BLL record. It is made again here because the loop keeps no documents.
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
    // Byte 0x85 is read as Windows-1252, so the message must name U+2026 and suggest three dots.
    ellipsis.Geburtsort.set("Rostock\x85");  // "…" in Windows-1252
    StudentRecord undated = typical();
    // 31 February does not exist, so a string in the right format is still refused.
    undated.Geburtsdatum.set("31.02.07");
    StudentRecord streetOnly = typical();
    streetOnly.Vollanschrift.set(cp1252::fromUtf8("Lindenstraße 12, Rostock"));
    StudentRecord placeholder = typical();
    placeholder.Geburtsort.set("   ???");
    const struct {
        const char* what;
        StudentRecord record;
        Refusal kind;
        const char* reason;
    } cases[] = {
        {"tests fail", typical().writtenResultsOpen(), Refusal::Tests,
         "Die Tests des Abiturergebnisses fanden Fehler:\r["},
        {"a character a name cannot hold", ellipsis, Refusal::Content,
         "Feld „Geburtsort“: das Zeichen „…“ (U+2026) lässt das digitale Zeugnis nicht zu (Vorschlag: "
         "„...“)."},
        {"no birth date", undated, Refusal::Content, "Feld „Geburtsdatum“: „31.02.07“ ist kein Datum"},
        {"no postcode", streetOnly, Refusal::Content,
         "Feld „Vollanschrift“: „Lindenstraße 12, Rostock“ endet nicht mit Postleitzahl"},
        {"a placeholder", placeholder, Refusal::Content,
         "Feld „Geburtsort“ enthält nur den Platzhalter „???“."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const DigitalAbiturzeugnis zeugnis = MakeDigitalAbiturzeugnis(session, c.record, run);
        EXPECT_EQ(zeugnis.refusalKind, c.kind);
        // A refusal never comes with partial XML.
        EXPECT_TRUE(zeugnis.xml.isEmpty());
        // The reason is matched as a substring. For failed tests only the opening, up to "\r[", is
        // fixed, because the list of findings follows it.
        EXPECT_TRUE(zeugnis.refusal.contains(QString::fromUtf8(c.reason))) << zeugnis.refusal.toStdString();
    }
}

// The suggested replacement goes into the record as one step of "Rückgängig", and the document
// is then made with it.
TEST_F(DigitalAbiturzeugnisTest, TheSuggestedReplacementIsAppliedAsOneUndoableStep)
{
    StudentRecord record = typical();
    record.Geburtsort.set("Rostock\x85");
    useRecords({record});
    const QString path = data.file(QStringLiteral("Muster_Anna_Abiturzeugnis.xml"));
    // The queued "yes" accepts the suggested replacement. The first message shown is that
    // question, so it must contain the proposed text.
    ui.answerNext(true);
    ui.chooseNextFileToSave(path);
    EXPECT_TRUE(ExportDigitalAbiturzeugnis(session, ui, SourceSchemaFolder()));
    ASSERT_FALSE(ui.shown.empty());
    EXPECT_TRUE(ui.shown[0].text.contains(QStringLiteral("Geburtsort: „Rostock...“")))
        << ui.shown[0].text.toStdString();
    // The replacement is stored in the database record and also written into the document.
    EXPECT_EQ(session.database.current().Geburtsort.view(), "Rostock...");
    EXPECT_TRUE(
        data.read(QStringLiteral("Muster_Anna_Abiturzeugnis.xml")).contains("<xsc:ort>Rostock...</xsc:ort>"));
    ASSERT_TRUE(session.undo.canUndo());
    UndoLastStep(session, ui);
    // A single undo restores the original byte. Replacing the text and anything else the export
    // recorded therefore form one undo step.
    EXPECT_EQ(session.database.current().Geburtsort.view(), "Rostock\x85");
}

TEST_F(DigitalAbiturzeugnisTest, TheSchoolPlaceholderPlaceStopsEveryDocument)
{
    // The placeholder school place blocks the export before any student is handled. The user sees
    // one message naming that setting.
    session.schoolSettings.Schulort.set(kSchulortPlaceholder);
    useRecords({typical()});
    EXPECT_FALSE(ExportDigitalAbiturzeugnis(session, ui, SourceSchemaFolder()));
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_TRUE(ui.shown[0].text.contains(QStringLiteral("der Schulort (Schul-Einstellungen)")));
}

TEST_F(DigitalAbiturzeugnisTest, WithoutSchoolNumberNothingStartsAndTheMessageNamesIt)
{
    DigitalesZeugnisSettings settings = SampleSchoolSettings();
    settings.Schulnummer.clear();
    ASSERT_TRUE(WriteDigitalesZeugnis(program.file(kDigitalesZeugnisFile), settings, nullptr));
    // Two missing items are given together, so the message must list both, separated by \r and in
    // this order.
    session.printOptions.Zeugnisdatum.set("");
    useRecords({typical()});
    EXPECT_FALSE(ExportDigitalAbiturzeugnis(session, ui, SourceSchemaFolder()));
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].kind, MessageKind::Error);
    EXPECT_EQ(ui.shown[0].text,
              QStringLiteral("Digitale Abitur-Zeugnisse können noch nicht erstellt werden.\rEs fehlt:\r"
                             "die Schulnummer (Schul-Einstellungen, Seite „Digitales Zeugnis“)\r"
                             "das Zeugnisdatum TT.MM.JJJJ (Druck-Optionen)"));
    // The check stops the export before any file dialog opens.
    EXPECT_TRUE(ui.fileRequests.empty());
}

TEST_F(DigitalAbiturzeugnisTest, TheCurrentStudentIsSavedUnderTheProposedName)
{
    useRecords({typical()});
    const QString path = data.file(QStringLiteral("Muster_Anna_Abiturzeugnis.xml"));
    ui.chooseNextFileToSave(path);
    EXPECT_TRUE(ExportDigitalAbiturzeugnis(session, ui, SourceSchemaFolder()));
    ASSERT_EQ(ui.fileRequests.size(), 1u);
    // The proposed path is compared after cleanPath, so differences in separators do not count.
    // The status text shows the path with native separators.
    EXPECT_EQ(QDir::cleanPath(ui.fileRequests[0].proposedPath), QDir::cleanPath(path));
    EXPECT_TRUE(data.read(QStringLiteral("Muster_Anna_Abiturzeugnis.xml")).startsWith("<?xml"));
    EXPECT_EQ(ui.statusTexts,
              QStringList{QStringLiteral("Digitales Abitur-Zeugnis von Anna Muster gespeichert: ") +
                          QDir::toNativeSeparators(path)});
}

TEST_F(DigitalAbiturzeugnisTest, TheGroupWritesAFilePerStudentAndListsWrittenAndRefused)
{
    const StudentRecord anna = typical();
    // Anna appears twice, Ben has open written results and the fourth record's name is only a
    // placeholder.
    useRecords({anna, typical("Ben", "Offen").writtenResultsOpen(), anna, typical("", " ???"),
                typical("Dora", "Danach")});
    const QString folder = data.subFolder(QStringLiteral("xschule"));
    // Ben's document of an earlier run stays, and the list says so.
    data.write(QStringLiteral("xschule/Offen_Ben_Abiturzeugnis.xml"), "alt");
    ui.chooseNextFolder(folder);
    // The return value counts the files written. The second Anna gets the suffix _2 instead of
    // overwriting the first.
    EXPECT_EQ(ExportDigitalAbiturzeugnisGroup(session, ui, SourceSchemaFolder()), 2);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files),
              (QStringList{QStringLiteral("Muster_Anna_Abiturzeugnis.xml"),
                           QStringLiteral("Muster_Anna_Abiturzeugnis_2.xml"),
                           QStringLiteral("Offen_Ben_Abiturzeugnis.xml")}));
    ASSERT_EQ(ui.progress.size(), 1u);
    EXPECT_EQ(ui.progress[0].total, 3);
    ASSERT_EQ(ui.shown.size(), 1u);
    // The summary is a warning because some students were refused. It lists the written files
    // first, then the refusals after a blank line.
    EXPECT_EQ(ui.shown[0].kind, MessageKind::Warning);
    const QString& list = ui.shown[0].text;
    EXPECT_TRUE(list.contains(QStringLiteral("geschrieben:\r\rAnna Muster: Muster_Anna_Abiturzeugnis.xml\r"
                                             "Anna Muster: Muster_Anna_Abiturzeugnis_2.xml\r")))
        << list.toStdString();
    EXPECT_TRUE(list.contains(QStringLiteral("\r\rBen Offen: Tests "))) << list.toStdString();
    EXPECT_TRUE(list.contains(
        QStringLiteral("Im Ordner liegt noch „Offen_Ben_Abiturzeugnis.xml“ aus einem früheren Lauf.")));
    EXPECT_FALSE(list.contains(QStringLiteral("Dora")));
}

// The documents hold the students' data: they are as private as the database they were made from
// and belong to its group, alone or as a group, and although a document of that name stood there.
TEST_F(DigitalAbiturzeugnisTest, TheDocumentsTakeTheAccessOfTheDatabase)
{
    useRecords({typical()});
    data.write(QStringLiteral("Kurs.ORK"), "daten");
    session.database.fileName = QStringLiteral("Kurs.ORK");
    const FileAccess database = MakePrivate(data.file(QStringLiteral("Kurs.ORK")));
    const QString single = data.file(QStringLiteral("Muster_Anna_Abiturzeugnis.xml"));
    const QString folder = data.subFolder(QStringLiteral("xschule"));
    // A file of the same name already lies in the group folder. The expected path shows that the
    // group export writes under that name, and the access check is then made on that file.
    data.write(QStringLiteral("xschule/Muster_Anna_Abiturzeugnis.xml"), "alt");
    const struct {
        const char* what;
        std::function<bool()> exportIt;
        QString written;
    } cases[] = {
        {"the current student",
         [&] {
             ui.chooseNextFileToSave(single);
             return ExportDigitalAbiturzeugnis(session, ui, SourceSchemaFolder());
         },
         single},
        {"the group",
         [&] {
             ui.chooseNextFolder(folder);
             return ExportDigitalAbiturzeugnisGroup(session, ui, SourceSchemaFolder()) == 1;
         },
         folder + QStringLiteral("Muster_Anna_Abiturzeugnis.xml")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.exportIt());
        // Each document written must have the same access as the private database file it was made
        // from.
        EXPECT_TRUE(HasAccess(c.written, database));
    }
}

TEST_F(DigitalAbiturzeugnisTest, AFolderThatCannotBeWrittenIsNamedOnceBeforeTheFirstStudent)
{
    useRecords({typical(), typical("Clara", "Klar")});
    // The folder "fehlt" is never created. The error appears once, no progress dialog opens and no
    // file is written, for either student.
    ui.chooseNextFolder(data.file(QStringLiteral("fehlt")));
    EXPECT_EQ(ExportDigitalAbiturzeugnisGroup(session, ui, SourceSchemaFolder()), 0);
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].kind, MessageKind::Error);
    EXPECT_TRUE(ui.shown[0].text.startsWith(QStringLiteral("In den Ordner\r")))
        << ui.shown[0].text.toStdString();
    EXPECT_TRUE(ui.progress.empty());
}

TEST_F(DigitalAbiturzeugnisTest, ACancelledGroupStopsAfterTheStudentInHand)
{
    const StudentRecord anna = typical();
    useRecords({anna, typical("Clara", "Klar")});
    const QString folder = data.subFolder(QStringLiteral("xschule"));
    ui.chooseNextFolder(folder);
    // The cancel at step 1 lets Anna's document finish, so the call returns 1 and Clara gets no
    // file.
    ui.cancelProgressAt(1);
    EXPECT_EQ(ExportDigitalAbiturzeugnisGroup(session, ui, SourceSchemaFolder()), 1);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files),
              QStringList{QStringLiteral("Muster_Anna_Abiturzeugnis.xml")});
}

// The schema lists the kinds of school and of university entrance: every kind a school can
// choose gives a document it takes.
TEST_F(DigitalAbiturzeugnisTest, EveryKindOfSchoolGivesAValidDocument)
{
    // For each listed kind of school, the settings are rewritten and a new frame is started, so
    // every run uses that kind.
    for (const xschule::Schulform& form : xschule::Schulformen()) {
        SCOPED_TRACE(form.key);
        DigitalesZeugnisSettings settings = SampleSchoolSettings();
        settings.Schulform = QString::fromLatin1(form.key);
        ASSERT_TRUE(WriteDigitalesZeugnis(program.file(kDigitalesZeugnisFile), settings, nullptr));
        const DigitalZeugnisFrame run = frame();
        ASSERT_TRUE(run.schema);
        const DigitalAbiturzeugnis zeugnis = MakeDigitalAbiturzeugnis(session, typical(), run);
        EXPECT_TRUE(zeugnis.made()) << zeugnis.refusal.toStdString();
    }
}
