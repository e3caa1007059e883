/*
 * Checks the XML export of student records, in two layouts and two forms. XmlSchuelerExportBytes
 * writes one record and XmlGesamtExportBytes writes the whole database. XmlSchuelerExport and
 * XmlGesamtExport must put exactly the same bytes into a file. The Short layout keeps each leaf
 * element on one line, while the Full layout splits it into opening tag, indented value and
 * closing tag. joinedLeaves undoes that split, so the single listing kSmallRecordShort can check
 * both layouts.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "data/sample/SampleCohort.h"
#include "exchange/XmlExport.h"
#include "storage/FileIo.h"
#include "support/XmlRecords.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

// Ends every line, the last one included, with CR LF, as the exporter does. A final "" entry
// therefore leaves the text ending in an empty line.
std::string crlfLines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

// Inverse of crlfLines: it splits at each CR LF. It fails the current test if any bytes follow the
// last CR LF, so output that lacks a final line end is caught.
std::vector<std::string> splitLines(const QByteArray& bytes)
{
    std::string text = bytes.toStdString();
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Each pass moves start past the two-byte separator. After the loop, start points at the first
    // byte that no CR LF follows.
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size()) << "text after the last CR LF";
    return lines;
}

// The short layout written from the full one: every three-line leaf joined into one line.
std::vector<std::string> joinedLeaves(const std::vector<std::string>& full)
{
    std::vector<std::string> joined;
    for (std::size_t i = 0; i < full.size(); ++i) {
        const std::string& line = full[i];
        const std::size_t indent = line.find_first_not_of(' ');
        // A candidate is a line that begins, after its indent, with '<' and has at least two lines
        // after it. For a closing line such as "</Schueler>", tag begins with '/', so close would
        // contain "<//" and never match. Closing and container lines therefore pass through
        // unchanged.
        if (i + 2 < full.size() && indent != std::string::npos && line.compare(indent, 1, "<") == 0) {
            const std::string tag = line.substr(indent + 1);  // "Name>"
            const std::string& value = full[i + 1];
            // For "      <Name>", indent is 6 and tag is "Name>", so close is six blanks and
            // "</Name>".
            const std::string close = std::string(indent, ' ') + "</" + tag;
            if (full[i + 2] == close && value.compare(0, indent + 2, std::string(indent + 2, ' ')) == 0) {
                // The middle line must begin with indent + 2 blanks, and substr drops exactly
                // those. An empty value is all blanks, so "<Geburtsort></Geburtsort>" results.
                joined.push_back(line + value.substr(indent + 2) + "</" + tag);
                // Skip the value line and the closing line just joined.
                i += 2;
                continue;
            }
        }
        joined.push_back(line);
    }
    return joined;
}

// A record without catalogue presets: only what the test sets is in use.
struct SmallRecord {
    // An empty catalogue, so MakeBlankRecord presets no subject rows and only the rows set below
    // are written.
    SubjectCatalogue noPresets{};
    BuiltInDefaults builtIn;
    StudentRecord record;

    SmallRecord()
    {
        // 7 comes out as interneNummer in the expected listing.
        MakeBlankRecord(record, 7, {noPresets, builtIn.settings, builtIn.definitions});
        // Written as aktiv 2. The deleted state is exported like any other.
        record.aktiv = kDeleted;
        // '&', '<' and '>' come out as entities, and the umlaut as one byte, as kSmallRecordShort
        // shows.
        record.Schuelernummer.set("S&1");
        record.Name.set(W("Müller"));
        record.Vorname.set("<Jo>");
        record.Geschlecht = 3;
        // Index 1 is written as <Nr>2</Nr>: in the file, language and completed rows are counted
        // from one.
        ForeignLanguageRow& english = record.Fremdsprachen[1];
        english.Fremdsprache.set("Englisch");
        english.vonJahrgang.set("05");
        english.bisJahrgang.set("12");
        english.Abschlussnote.set("2");
        // Index 2 becomes <Nr>3</Nr>.
        CompletedSubjectRow& latin = record.abgeschlosseneFaecher[2];
        latin.Fachname.set("Latein");
        latin.vonJahrgang.set("05");
        latin.bisJahrgang.set("10");
        // row takes the one-based number that the file shows; Mathematik is row 2 there.
        SubjectSlot& maths = record.row(2);
        maths.Fachname.set("Mathematik");
        maths.Kursname.set("M1");
        // With a grade in entry 0 (written as Nr 1), Mathematik appears under both
        // FaecherEinfuehrung and FaecherQualifikation. Entries without a grade are left out.
        maths.Semesterdaten[0].Bewertung.set("10");
        maths.Semesterdaten[0].Anrechnung = 1;
        // Named only by the placeholder, but holding a saved grade: qualification phase only.
        SubjectSlot& row16 = record.row(16);
        row16.Fachname.set(kUnknownRow);
        // Entry index 4 is written as Semesterdaten Nr 5, the only entry of row 16.
        row16.Semesterdaten[4].Bewertung.set("11");
    }
};

const std::vector<std::string> kSmallRecordShort = {
    R"(<?xml version="1.0" encoding="ISO-8859-1" ?>)",
    "<!-- Dateiname: VorlageDS.XML -->",
    "",
    "",
    "<Schueler>",
    "  <Schuelernummer>S&amp;1</Schuelernummer>",
    "  <interneNummer>7</interneNummer>",
    "  <NutzerSchluessel></NutzerSchluessel>",
    "  <aktiv>2</aktiv>",
    "  <Schuelerdaten>",
    "    <Grunddaten>",
    "      <Name>M\xFCller</Name>",
    "      <Vorname>&lt;Jo&gt;</Vorname>",
    "      <Geschlecht>3</Geschlecht>",
    "      <Geburtsdatum></Geburtsdatum>",
    "      <Geburtsort></Geburtsort>",
    "      <Anschrift>",
    "        <Vollanschrift></Vollanschrift>",
    "      </Anschrift>",
    "      <GymnOberstufeVon></GymnOberstufeVon>",
    "      <GymnOberstufeBis></GymnOberstufeBis>",
    "    </Grunddaten>",
    "    <Jahrgangsdaten>",
    "      <Klasse></Klasse>",
    "      <AbgangJahrgang>--</AbgangJahrgang>",
    "      <AbgangHalbjahr>--</AbgangHalbjahr>",
    "    </Jahrgangsdaten>",
    "    <Fremdsprachen>",
    "      <Nr>2</Nr>",
    "      <Fremdsprache>Englisch</Fremdsprache>",
    "      <vonJahrgang>05</vonJahrgang>",
    "      <bisJahrgang>12</bisJahrgang>",
    "      <spaetbeginnend>0</spaetbeginnend>",
    "      <Abschlussart>   - - -</Abschlussart>",
    "      <Abschlussnote>2</Abschlussnote>",
    "    </Fremdsprachen>",
    "    <Abiturdaten>",
    "      <Einfuehrungsphase>",
    "        <FaecherEinfuehrung>",
    "          <Nr>2</Nr>",
    "          <Fachname>Mathematik</Fachname>",
    "          <Semesterzahl>1</Semesterzahl>",
    "        </FaecherEinfuehrung>",
    "        <abgeschlosseneFaecher>",
    "          <Nr>3</Nr>",
    "          <Fachname>Latein</Fachname>",
    "          <vonJahrgang>05</vonJahrgang>",
    "          <bisJahrgang>10</bisJahrgang>",
    "          <Abschlussnote>-</Abschlussnote>",
    "          <Abschlussart>   - - -</Abschlussart>",
    "        </abgeschlosseneFaecher>",
    "      </Einfuehrungsphase>",
    "      <Qualifikationsphase>",
    "        <Klasse></Klasse>",
    "        <Tutor></Tutor>",
    "        <VerordnungsVersion>0</VerordnungsVersion>",
    "        <Attest>0</Attest>",
    "        <Unbedenklichkeit>0</Unbedenklichkeit>",
    "        <zurueck>0</zurueck>",
    "        <FaecherQualifikation>",
    "          <Nr>2</Nr>",
    "          <Fachname>Mathematik</Fachname>",
    "          <Hauptfach>1</Hauptfach>",
    "          <Kursname>M1</Kursname>",
    "          <Semesterdaten>",
    "            <Nr>1</Nr>",
    "            <Bewertung>10</Bewertung>",
    "            <Anrechnung>1</Anrechnung>",
    "            <Zusatzinfo>0</Zusatzinfo>",
    "          </Semesterdaten>",
    "          <Pruefungsdaten>",
    "            <Pruefung_schr>0</Pruefung_schr>",
    "            <Pruefung_mdl>0</Pruefung_mdl>",
    "            <Bewertung_schr>--</Bewertung_schr>",
    "            <Bewertung_mdl>--</Bewertung_mdl>",
    "            <Bewertung_prkt>--</Bewertung_prkt>",
    "          </Pruefungsdaten>",
    "        </FaecherQualifikation>",
    "        <FaecherQualifikation>",
    "          <Nr>16</Nr>",
    "          <Fachname>   ?\?\?</Fachname>",
    "          <Hauptfach>0</Hauptfach>",
    "          <Kursname></Kursname>",
    "          <Semesterdaten>",
    "            <Nr>5</Nr>",
    "            <Bewertung>11</Bewertung>",
    "            <Anrechnung>0</Anrechnung>",
    "            <Zusatzinfo>0</Zusatzinfo>",
    "          </Semesterdaten>",
    "          <Pruefungsdaten>",
    "            <Pruefung_schr>0</Pruefung_schr>",
    "            <Pruefung_mdl>0</Pruefung_mdl>",
    "            <Bewertung_schr>--</Bewertung_schr>",
    "            <Bewertung_mdl>--</Bewertung_mdl>",
    "            <Bewertung_prkt>--</Bewertung_prkt>",
    "          </Pruefungsdaten>",
    "        </FaecherQualifikation>",
    "        <BesondereLernleistung>",
    "          <einbringen>0</einbringen>",
    "          <Thema></Thema>",
    "          <Mentor></Mentor>",
    "          <Bewertung_Doku>--</Bewertung_Doku>",
    "          <Bewertung_Kollo>--</Bewertung_Kollo>",
    "          <Gesamtbewertung>--</Gesamtbewertung>",
    "        </BesondereLernleistung>",
    "      </Qualifikationsphase>",
    "    </Abiturdaten>",
    "  </Schuelerdaten>",
    "</Schueler>",
    "",
};

}  // namespace

TEST(XmlExportTest, SingleRecordShortLayoutByteForByte)
{
    const SmallRecord small;
    const QByteArray bytes = XmlSchuelerExportBytes(small.record, XmlLayout::Short, "VorlageDS.XML");
    // Compared as one string, so any byte that differs, including a line end, fails the test.
    EXPECT_EQ(bytes.toStdString(), crlfLines(kSmallRecordShort));
}

TEST(XmlExportTest, FullLayoutSplitsEveryLeafIntoThreeLines)
{
    const SmallRecord small;
    const QByteArray full = XmlSchuelerExportBytes(small.record, XmlLayout::Full, "VorlageDS.XML");
    // In the Full layout the value stands on its own line, two blanks deeper than its tags.
    EXPECT_NE(full.toStdString().find("      <Name>\r\n        M\xFCller\r\n      </Name>\r\n"),
              std::string::npos);
    // An empty value leaves a middle line of blanks only.
    EXPECT_NE(full.toStdString().find("      <Geburtsort>\r\n        \r\n      </Geburtsort>\r\n"),
              std::string::npos);
    // Apart from the leaves the two layouts are the same, element for element.
    EXPECT_EQ(joinedLeaves(splitLines(full)), kSmallRecordShort);

    // RichRecord fills many more fields, so the equivalence of the two layouts is also checked
    // without writing out its expected text.
    BuiltInDefaults defaults;
    const StudentRecord rich = RichRecord(defaults.get());
    EXPECT_EQ(joinedLeaves(splitLines(XmlSchuelerExportBytes(rich, XmlLayout::Full, "a.XML"))),
              splitLines(XmlSchuelerExportBytes(rich, XmlLayout::Short, "a.XML")));
}

TEST(XmlExportTest, EmptyDatabaseHasOnlyTheParameters)
{
    // With no records, the database form holds only the Parameter block with Gesamtexport 1. It
    // sits between the same declaration, file comment and empty lines that the single form uses.
    EXPECT_EQ(XmlGesamtExportBytes({}, XmlLayout::Short, "Abi.XML").toStdString(),
              crlfLines({R"(<?xml version="1.0" encoding="ISO-8859-1" ?>)", "<!-- Dateiname: Abi.XML -->", "",
                         "", "<SchulAbiturDaten>", "  <Alle_Schueler>", "    <Parameter>",
                         "      <Gesamtexport>1</Gesamtexport>", "    </Parameter>", "  </Alle_Schueler>",
                         "</SchulAbiturDaten>", ""}));
    // In the Full layout only the Gesamtexport leaf is split into three lines; container tags stay
    // on one line.
    EXPECT_EQ(XmlGesamtExportBytes({}, XmlLayout::Full, "Abi.XML").toStdString(),
              crlfLines({R"(<?xml version="1.0" encoding="ISO-8859-1" ?>)", "<!-- Dateiname: Abi.XML -->", "",
                         "", "<SchulAbiturDaten>", "  <Alle_Schueler>", "    <Parameter>",
                         "      <Gesamtexport>", "        1", "      </Gesamtexport>", "    </Parameter>",
                         "  </Alle_Schueler>", "</SchulAbiturDaten>", ""}));
}

// Every record, deleted ones included, in database order, exactly as the single-record form
// writes it two levels deeper.
TEST(XmlExportTest, DatabaseFormHoldsEveryRecordTwoLevelsDeep)
{
    BuiltInDefaults defaults;
    const SmallRecord small;
    const std::vector<StudentRecord> records = {RichRecord(defaults.get()), small.record};
    for (XmlLayout layout : {XmlLayout::Short, XmlLayout::Full}) {
        // The empty database up to </Parameter>, then the records, then the closing lines.
        const std::vector<std::string> empty = splitLines(XmlGesamtExportBytes({}, layout, "Abi.XML"));
        // Dropping the last three lines ("  </Alle_Schueler>", "</SchulAbiturDaten>" and the empty
        // line) leaves the output up to "    </Parameter>".
        std::vector<std::string> expected(empty.begin(), empty.end() - 3);
        for (const StudentRecord& record : records) {
            const std::vector<std::string> single = splitLines(XmlSchuelerExportBytes(record, layout, "x"));
            // Index 4 skips the declaration, the comment and the two empty lines, and the loop
            // bound drops the final empty line. Four blanks of extra indent are two levels.
            for (std::size_t i = 4; i + 1 < single.size(); ++i)
                expected.push_back("    " + single[i]);
        }
        expected.insert(expected.end(), {"  </Alle_Schueler>", "</SchulAbiturDaten>", ""});
        EXPECT_EQ(splitLines(XmlGesamtExportBytes(records, layout, "Abi.XML")), expected);
    }
    // The class leaf of Jahrgangsdaten stands at level 5.
    EXPECT_NE(XmlGesamtExportBytes(records, XmlLayout::Short, "Abi.XML")
                  .indexOf("\r\n          <Klasse>12b</Klasse>\r\n"),
              -1);
}

TEST(XmlExportTest, BlankRecordWritesOnlyThePresetRows)
{
    BuiltInDefaults defaults;
    const std::string text =
        XmlSchuelerExportBytes(BlankTemplate(defaults.get()), XmlLayout::Short, "VorlageDS.XML")
            .toStdString();
    // Built-in defaults fill no language, completed or semester rows, so none of those groups is
    // written.
    EXPECT_EQ(text.find("<Fremdsprachen>"), std::string::npos);
    EXPECT_EQ(text.find("<abgeschlosseneFaecher>"), std::string::npos);
    EXPECT_EQ(text.find("<Semesterdaten>"), std::string::npos);
    // Subject rows 1 to 3 are preset. Each is written in both phases, so each of these Nr elements
    // occurs at least twice.
    for (const char* nr : {"<Nr>1</Nr>", "<Nr>2</Nr>", "<Nr>3</Nr>"}) {
        const std::size_t first = text.find(nr);
        ASSERT_NE(first, std::string::npos) << nr;
        EXPECT_NE(text.find(nr, first + 1), std::string::npos) << nr << " once per phase";
    }
    // Row 4 has no preset and nothing set, so it appears in neither phase.
    EXPECT_EQ(text.find("<Nr>4</Nr>"), std::string::npos);
    EXPECT_NE(text.find("<Fachname>Deutsch</Fachname>"), std::string::npos);
}

TEST(XmlExportTest, CommentNamesTheFileWithoutBreakingTheComment)
{
    // {} is a value-initialised record. The Ü of the file name becomes its single byte inside the
    // comment.
    EXPECT_NE(XmlSchuelerExportBytes({}, XmlLayout::Short, QStringLiteral("Jahrgang 2026 Übersicht.XML"))
                  .indexOf("\r\n<!-- Dateiname: Jahrgang 2026 \xDC"
                           "bersicht.XML -->\r\n"),
              -1);
    // "--" may not appear inside an XML comment, so a blank is put between neighbouring hyphens:
    // "--" becomes "- -" and "---" becomes "- - -".
    EXPECT_NE(XmlGesamtExportBytes({}, XmlLayout::Short, "Abi--2026---alt.XML")
                  .indexOf("<!-- Dateiname: Abi- -2026- - -alt.XML -->"),
              -1);
}

TEST(XmlExportTest, WritesTheFileAndReportsFailure)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const SmallRecord small;
    const QString path = dir.filePath("VorlageDS.XML");
    // Written to a path, the comment still names only the file, so the bytes equal those built for
    // "VorlageDS.XML".
    ASSERT_TRUE(XmlSchuelerExport(small.record, XmlLayout::Full, path));
    EXPECT_EQ(ReadWholeFile(path).value(),
              XmlSchuelerExportBytes(small.record, XmlLayout::Full, "VorlageDS.XML"));
    const QString copy = dir.filePath("Abi.XML");
    ASSERT_TRUE(XmlGesamtExport({small.record}, XmlLayout::Short, copy));
    EXPECT_EQ(ReadWholeFile(copy).value(), XmlGesamtExportBytes({small.record}, XmlLayout::Short, "Abi.XML"));

    QString reason;
    // A path inside a folder that does not exist makes the export return false and fill reason.
    EXPECT_FALSE(XmlGesamtExport({}, XmlLayout::Short, dir.filePath("missing/Abi.XML"), &reason));
    EXPECT_FALSE(reason.isEmpty());
}

// The database form goes to the file one student at a time; the file holds the same bytes as
// the text built whole.
TEST(XmlExportTest, DatabaseFormIsStreamedByteForByte)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const BuiltInDefaults defaults;
    // A whole sample cohort, so the streamed output spans many records.
    const std::vector<StudentRecord> cohort = MakeSampleCohort(defaults.get());
    for (const XmlLayout layout : {XmlLayout::Full, XmlLayout::Short}) {
        const QString path = dir.filePath("Musterjahrgang.XML");
        ASSERT_TRUE(XmlGesamtExport(cohort, layout, path));
        EXPECT_EQ(ReadWholeFile(path).value(), XmlGesamtExportBytes(cohort, layout, "Musterjahrgang.XML"));
    }
}
