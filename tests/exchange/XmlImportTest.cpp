/*
 * Checks XmlSchuelerImportBytes and XmlSchuelerImport. Both read one student record from XML into
 * a record the caller passes in, and say in XmlImportResult whether the file was accepted and
 * which messages arose. expectCarriedFields checks round trips through the exporter field by
 * field, using the exporter's rules for which rows are written, and uses readBack to predict each
 * text after blanks are trimmed and packed. Further tests cover how a tag name maps to a field by
 * its place in the tree, limits and conversion of values, encoding detection, several students in
 * one file, and refused files, which must leave the target record unchanged byte for byte.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstring>
#include <functional>
#include <string>

#include "data/Conversions.h"
#include "data/RecordRows.h"
#include "exchange/XmlExport.h"
#include "exchange/XmlImport.h"
#include "storage/FileIo.h"
#include "support/QtPrinters.h"
#include "support/XmlRecords.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

// Message lines are separated by CR alone, as the reader writes them.
const QString kParserFault =
    QStringLiteral("Der Parser hat einen Fehler in der XML-Datei\rbzw. in der XML-Struktur festgestellt!");
// The parser's fault with the place it stopped at.
QString parserFault(const char* place)
{
    // place is what follows "Zeile": a line number alone, or a line and a column ("Spalte").
    return kParserFault + QStringLiteral("\r(Fehler in Zeile %1)").arg(QLatin1String(place));
}
// The name of the root element that was found follows this text.
const QString kNoStudentData = QStringLiteral(
    "XML-Import abgebrochen, da die Datei\rscheinbar keine Schüler-Daten enthält!\r\rRoot-Tag: ");

// A single-record file around `body` (Windows-1252 bytes).
QByteArray xmlFile(const std::string& body)
{
    return QByteArray::fromStdString("<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>\r\n"
                                     "<!-- Dateiname: VorlageDS.XML -->\r\n\r\n\r\n" +
                                     body + "\r\n");
}

// What the reader makes of a stored text: trimmed, inner blanks packed, an empty result
// leaving the blank record's value.
std::string readBack(std::string_view stored, std::string_view blank)
{
    std::string packed;
    bool gap = false;
    // Blank, tab, CR and LF each count as a gap. A gap is noted only once text exists, so leading
    // gaps vanish. It is written only before the next kept character, so trailing gaps vanish too.
    // "  a \r\n b " gives "a b".
    for (char c : stored) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            gap = !packed.empty();
            continue;
        }
        if (gap)
            packed += ' ';
        gap = false;
        packed += c;
    }
    return packed.empty() ? std::string(blank) : packed;
}

template <std::size_t N>
void expectText(const Text<N>& read, const Text<N>& original, const Text<N>& blank, const char* what)
{
    EXPECT_EQ(read.get(), readBack(original.view(), blank.view())) << what;
}

template <class Row> void expectBlankRow(const Row& read, const Row& blank, const char* what)
{
    // Compares the whole row byte for byte: a row the exporter leaves out must read back exactly
    // as the blank template's row.
    EXPECT_EQ(std::memcmp(&read, &blank, sizeof(Row)), 0) << what;
}

// Every field the format carries, row by row under the rules that decide what is written.
void expectCarriedFields(const StudentRecord& read, const StudentRecord& original, const StudentRecord& blank)
{
// TEXT compares through readBack and names the field. NUMBER requires exact equality, since
// numbers are not trimmed or packed.
#define TEXT(field) expectText(read.field, original.field, blank.field, #field)
#define NUMBER(field) EXPECT_EQ(read.field, original.field) << #field
    NUMBER(aktiv);
    NUMBER(interneNummer);
    NUMBER(Geschlecht);
    NUMBER(VerordnungsVersion);
    NUMBER(Attest);
    NUMBER(Unbedenklichkeit);
    NUMBER(zurueck);
    NUMBER(einbringen);
    TEXT(Schuelernummer);
    TEXT(NutzerSchluessel);
    TEXT(Name);
    TEXT(Vorname);
    TEXT(Geburtsdatum);
    TEXT(Geburtsort);
    TEXT(Vollanschrift);
    TEXT(GymnOberstufeVon);
    TEXT(GymnOberstufeBis);
    TEXT(Klasse);
    TEXT(AbgangJahrgang);
    TEXT(AbgangHalbjahr);
    TEXT(Thema);
    TEXT(Mentor);
    TEXT(Bewertung_Doku);
    TEXT(Bewertung_Kollo);
    TEXT(Gesamtbewertung);
    // Not part of the format: stay as in the blank record.
    EXPECT_EQ(read.Tutor.get(), blank.Tutor.get());
    EXPECT_EQ(ArrayToText(read.Bemerkungen, 1000), ArrayToText(blank.Bemerkungen, 1000));
    EXPECT_EQ(ArrayToText(read.interneNotizen, 2000), ArrayToText(blank.interneNotizen, 2000));
#undef TEXT
#undef NUMBER

    for (int k = 0; k < kLanguageRows; ++k) {
        const ForeignLanguageRow &r = read.Fremdsprachen[k], &o = original.Fremdsprachen[k],
                                 &b = blank.Fremdsprachen[k];
        // Only rows for which LanguageRowInUse holds on the original are written. Any other row
        // must read back as the blank row.
        if (!LanguageRowInUse(o)) {
            expectBlankRow(r, b, "language row");
            continue;
        }
        expectText(r.Fremdsprache, o.Fremdsprache, b.Fremdsprache, "Fremdsprache");
        expectText(r.vonJahrgang, o.vonJahrgang, b.vonJahrgang, "vonJahrgang");
        expectText(r.bisJahrgang, o.bisJahrgang, b.bisJahrgang, "bisJahrgang");
        expectText(r.Abschlussart, o.Abschlussart, b.Abschlussart, "Abschlussart");
        expectText(r.Abschlussnote, o.Abschlussnote, b.Abschlussnote, "Abschlussnote");
        EXPECT_EQ(r.spaetbeginnend, o.spaetbeginnend);
    }
    for (int k = 0; k < kCompletedRows; ++k) {
        const CompletedSubjectRow &r = read.abgeschlosseneFaecher[k], &o = original.abgeschlosseneFaecher[k],
                                  &b = blank.abgeschlosseneFaecher[k];
        if (!CompletedRowInUse(o)) {
            expectBlankRow(r, b, "completed row");
            continue;
        }
        expectText(r.Fachname, o.Fachname, b.Fachname, "Fachname");
        expectText(r.vonJahrgang, o.vonJahrgang, b.vonJahrgang, "vonJahrgang");
        expectText(r.bisJahrgang, o.bisJahrgang, b.bisJahrgang, "bisJahrgang");
        expectText(r.Abschlussnote, o.Abschlussnote, b.Abschlussnote, "Abschlussnote");
        expectText(r.Abschlussart, o.Abschlussart, b.Abschlussart, "Abschlussart");
    }
    // Subject rows run from 1 to kSubjectRows. A row used in either phase keeps its name.
    // Semesterzahl comes only from the introductory phase, and the remaining fields come only when
    // QualificationRowInUse holds.
    for (int n = 1; n <= kSubjectRows; ++n) {
        SCOPED_TRACE("subject row " + std::to_string(n));
        const SubjectSlot &r = read.row(n), &o = original.row(n), &b = blank.row(n);
        const bool introductory = IntroductoryRowInUse(o);
        const bool qualification = QualificationRowInUse(o);
        if (introductory || qualification)
            expectText(r.Fachname, o.Fachname, b.Fachname, "Fachname");
        else
            expectBlankRow(r, b, "subject row");
        EXPECT_EQ(r.Semesterzahl, introductory ? o.Semesterzahl : b.Semesterzahl);
        if (!qualification)
            continue;
        EXPECT_EQ(r.Hauptfach, o.Hauptfach);
        expectText(r.Kursname, o.Kursname, b.Kursname, "Kursname");
        for (int m = 0; m < kSemesterEntries; ++m) {
            // An entry not in use is not written, so the expected value falls back to the blank
            // template's entry.
            const SemesterEntry& entry =
                SemesterEntryInUse(o.Semesterdaten[m]) ? o.Semesterdaten[m] : b.Semesterdaten[m];
            EXPECT_EQ(r.Semesterdaten[m].Bewertung.get(), entry.Bewertung.get()) << "entry " << m + 1;
            EXPECT_EQ(r.Semesterdaten[m].Anrechnung, entry.Anrechnung) << "entry " << m + 1;
            EXPECT_EQ(r.Semesterdaten[m].Zusatzinfo, entry.Zusatzinfo) << "entry " << m + 1;
        }
        EXPECT_EQ(r.Pruefung_schr, o.Pruefung_schr);
        EXPECT_EQ(r.Pruefung_mdl, o.Pruefung_mdl);
        expectText(r.Bewertung_schr, o.Bewertung_schr, b.Bewertung_schr, "Bewertung_schr");
        expectText(r.Bewertung_mdl, o.Bewertung_mdl, b.Bewertung_mdl, "Bewertung_mdl");
        expectText(r.Bewertung_prkt, o.Bewertung_prkt, b.Bewertung_prkt, "Bewertung_prkt");
        // doppeltWerten and BLLFach are not carried in the file, so they keep the blank values.
        EXPECT_EQ(r.doppeltWerten, b.doppeltWerten);
        EXPECT_EQ(r.BLLFach, b.BLLFach);
    }
}

class XmlImportTest : public ::testing::Test {
protected:
    // Resets record to the blank template before each import. Fields a file does not name then
    // keep the template's values, and nothing leaks from one import into the next.
    XmlImportResult import(const QByteArray& bytes)
    {
        record = BlankTemplate(defaults.get());
        return XmlSchuelerImportBytes(bytes, record, defaults.get());
    }

    BuiltInDefaults defaults;
    StudentRecord record{};
};

}  // namespace

TEST_F(XmlImportTest, ReadsBackWhatTheWriterWrote)
{
    const StudentRecord rich = RichRecord(defaults.get());
    const StudentRecord blank = BlankTemplate(defaults.get());
    // Both layouts must give the same record. After the loop, record holds what was read from the
    // Short layout, which the spot checks below use.
    for (XmlLayout layout : {XmlLayout::Full, XmlLayout::Short}) {
        SCOPED_TRACE(layout == XmlLayout::Full ? "full layout" : "short layout");
        const XmlImportResult result = import(XmlSchuelerExportBytes(rich, layout, "VorlageDS.XML"));
        EXPECT_TRUE(result.accepted);
        EXPECT_TRUE(result.messages.empty());
        expectCarriedFields(record, rich, blank);
    }
    // The spot checks behind the general rule.
    EXPECT_EQ(record.Name.get(), W("Müller & Söhne"));
    EXPECT_EQ(record.Vorname.get(), W("Zoë <Jo>"));
    EXPECT_EQ(record.NutzerSchluessel.get(), W("eigener Schlüssel"));
    EXPECT_EQ(record.Fremdsprachen[0].Abschlussart.get(), "- - -");
    EXPECT_EQ(record.row(12).Fachname.get(), "???");
    EXPECT_EQ(record.row(9).Semesterdaten[2].Zusatzinfo, 1);
    EXPECT_EQ(record.row(16).Semesterdaten[5].Bewertung.get(), "06");
    EXPECT_EQ(record.Geschlecht, 3);
}

TEST_F(XmlImportTest, NamesResolveByTheirPlaceInTheFile)
{
    const XmlImportResult result =
        import(xmlFile("<Schueler><Schuelerdaten>"
                       "<Jahrgangsdaten><Klasse>10a</Klasse></Jahrgangsdaten>"
                       "<Fremdsprachen><Nr>2</Nr><Fremdsprache>Latein</Fremdsprache></Fremdsprachen>"
                       "<Abiturdaten><Einfuehrungsphase>"
                       "<FaecherEinfuehrung><Nr>4</Nr><Fachname>Physik</Fachname><Semesterzahl>2</"
                       "Semesterzahl></FaecherEinfuehrung>"
                       "<abgeschlosseneFaecher><Nr>1</Nr><Fachname>Werken</Fachname></abgeschlosseneFaecher>"
                       "</Einfuehrungsphase>"
                       "<Qualifikationsphase><Klasse>13z</Klasse><Tutor>Herr Q</Tutor>"
                       "<FaecherQualifikation><Nr>5</Nr><Fachname>Chemie</Fachname>"
                       "<Semesterdaten><Nr>3</Nr><Bewertung>09</Bewertung></Semesterdaten>"
                       // Out of order: after a group has ended the name means the introductory slot's.
                       "<Fachname>Biologie</Fachname><Bewertung_schr>08</Bewertung_schr>"
                       "</FaecherQualifikation></Qualifikationsphase>"
                       "</Abiturdaten></Schuelerdaten></Schueler>"));
    ASSERT_TRUE(result.accepted);
    // This Klasse sits under Jahrgangsdaten and fills the record's Klasse.
    EXPECT_EQ(record.Klasse.get(), "10a");
    // Tutor is not read from files, so "Herr Q" is ignored and the template's empty Tutor stays.
    EXPECT_EQ(record.Tutor.get(), "");
    EXPECT_EQ(record.Fremdsprachen[1].Fremdsprache.get(), "Latein");
    EXPECT_EQ(record.abgeschlosseneFaecher[0].Fachname.get(), "Werken");
    // Nr 5 selects subject row 5 for the qualification group. Bewertung_schr still lands there
    // even after the Semesterdaten group has closed.
    EXPECT_EQ(record.row(5).Fachname.get(), "Chemie");
    EXPECT_EQ(record.row(5).Semesterdaten[2].Bewertung.get(), "09");
    EXPECT_EQ(record.row(5).Bewertung_schr.get(), "08");
    // The Fachname that follows a closed group goes to row 4, the number of the last introductory
    // group, whose Semesterzahl 2 is kept.
    EXPECT_EQ(record.row(4).Fachname.get(), "Biologie");
    EXPECT_EQ(record.row(4).Semesterzahl, 2);
}

TEST_F(XmlImportTest, RowNumbersOutsideTheirRangeDropTheGroup)
{
    const StudentRecord blank = BlankTemplate(defaults.get());
    const XmlImportResult result = import(
        xmlFile("<Schueler><Schuelerdaten>"
                "<Fremdsprachen><Nr>0</Nr><Fremdsprache>Spanisch</Fremdsprache></Fremdsprachen>"
                "<Fremdsprachen><Nr>6</Nr><Fremdsprache>Polnisch</Fremdsprache></Fremdsprachen>"
                "<Abiturdaten><Qualifikationsphase>"
                "<FaecherQualifikation><Nr>18</Nr><Fachname>Chemie</Fachname>"
                "<Semesterdaten><Nr>1</Nr><Bewertung>09</Bewertung></Semesterdaten></FaecherQualifikation>"
                "<FaecherQualifikation><Nr>17</Nr><Fachname>Chemie</Fachname>"
                "<Semesterdaten><Nr>7</Nr><Bewertung>09</Bewertung></Semesterdaten></FaecherQualifikation>"
                "</Qualifikationsphase></Abiturdaten></Schuelerdaten></Schueler>"));
    ASSERT_TRUE(result.accepted);
    // Nr 0 and Nr 6 name no language row, so both groups are dropped and every row keeps
    // kEmptyRow.
    for (int k = 0; k < kLanguageRows; ++k)
        EXPECT_EQ(record.Fremdsprachen[k].Fremdsprache.get(), std::string(kEmptyRow));
    // Row 18 is out of range and dropped whole, leaving rows 1 to 16 as in the template.
    for (int n = 1; n <= 16; ++n)
        EXPECT_EQ(record.row(n).Fachname.get(), blank.row(n).Fachname.get());
    // Row 17 takes its name, but semester Nr 7 is out of range, so every grade of row 17 stays
    // "--".
    EXPECT_EQ(record.row(17).Fachname.get(), "Chemie");
    for (const SemesterEntry& entry : record.row(17).Semesterdaten)
        EXPECT_EQ(entry.Bewertung.get(), "--");
}

TEST_F(XmlImportTest, ValuesAreCutTrimmedAndConverted)
{
    const XmlImportResult result = import(
        xmlFile("<Schueler>"
                "<aktiv>5</aktiv>"
                "<Unbekannt>Test</Unbekannt>"
                "<Schuelerdaten><Grunddaten>"
                "<Name>  Mayer-Ludenscheidt-Oberhausen   von Xanten  </Name>"  // 42 characters after packing
                "<Vorname/><Geburtsort>   </Geburtsort>"
                "<Geburtsdatum>&#252;&#x20AC;&#x4E2D;</Geburtsdatum>"
                "<Geschlecht>2</Geschlecht>"
                "</Grunddaten></Schuelerdaten>"
                "<Bemerkungen>Erste Zeile\r\n   zweite Zeile</Bemerkungen>"
                "<interneNotizen>notiert</interneNotizen>"
                "<Schuelerdaten><Abiturdaten><Qualifikationsphase><Attest>ja</Attest><Unbedenklichkeit>1</"
                "Unbedenklichkeit>"
                "</Qualifikationsphase></Abiturdaten></Schuelerdaten>"
                "</Schueler>"));
    ASSERT_TRUE(result.accepted);
    // A character no record text can hold is reported as the editor reports it.
    ASSERT_EQ(result.messages.size(), 1u);
    EXPECT_EQ(result.messages[0].text,
              QStringLiteral("Einige Zeichen der Vorlage können in der Datei nicht "
                             "gespeichert werden\rund wurden durch ähnliche Buchstaben "
                             "ersetzt:\r\r中 → ?"));
    // An aktiv of 5 is stored as 0. The unknown element <Unbekannt> is skipped without a message.
    EXPECT_EQ(record.aktiv, 0);
    // The text is cut after packing, and the cut is not trimmed again: the first 30 characters end
    // in a blank.
    EXPECT_EQ(record.Name.get(), "Mayer-Ludenscheidt-Oberhausen ");
    EXPECT_EQ(record.Vorname.get(), "");
    EXPECT_EQ(record.Geburtsort.get(), "");
    // Character references are resolved. The first two become one byte each. The third has no
    // single-byte form, so it becomes '?' and is the only message.
    EXPECT_EQ(record.Geburtsdatum.get(), "\xFC\x80?");
    EXPECT_EQ(record.Geschlecht, 2);
    // Bemerkungen is packed like any text, so the line break and the indent of the second line
    // become one blank. A second Schuelerdaten block adds to the same record.
    EXPECT_EQ(ArrayToText(record.Bemerkungen, 1000), "Erste Zeile zweite Zeile");
    EXPECT_EQ(ArrayToText(record.interneNotizen, 2000), "notiert");
    // "ja" is not a number and is stored as 0. For interneNummer, by contrast, letters refuse the
    // whole file.
    EXPECT_EQ(record.Attest, 0);
    EXPECT_EQ(record.Unbedenklichkeit, 1);
}

TEST_F(XmlImportTest, BytesAreWindows1252WhateverTheDeclarationSays)
{
    const std::string body = "<Schueler><Schuelerdaten><Grunddaten><Name>" + W("Jörg Weiß – €") +
                             "</Name></Grunddaten></Schuelerdaten></Schueler>";
    // The declared encoding is ignored: with ISO-8859-1, with UTF-8, with no encoding and with no
    // declaration, the same single-byte body gives the same name.
    for (const char* declaration :
         {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>", "<?xml version='1.0' encoding='UTF-8'?>",
          "<?xml version=\"1.0\"?>", ""}) {
        SCOPED_TRACE(declaration);
        ASSERT_TRUE(import(QByteArray(declaration) + QByteArray::fromStdString(body)).accepted);
        EXPECT_EQ(record.Name.get(), W("Jörg Weiß – €"));
    }
    // A file saved as UTF-8 by an editor says so with its byte order mark.
    ASSERT_TRUE(import("\xEF\xBB\xBF<Schueler><Schuelerdaten><Grunddaten><Name>J\xC3\xB6rg</Name>"
                       "</Grunddaten></Schuelerdaten></Schueler>")
                    .accepted);
    // With the byte-order mark, the bytes are decoded as UTF-8 and stored in the record's
    // single-byte form.
    EXPECT_EQ(record.Name.get(), "J\xF6rg");
    // Without a byte-order mark, bytes that are valid UTF-8 are read as UTF-8, and the reader says
    // so; attributes, in either quotes and with '>' in them, change nothing.
    const XmlImportResult utf8 =
        import("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><Schueler Quelle='SVP > 7' Stand=\"1\">"
               "<Schuelerdaten><Grunddaten><Name>M\xC3\xBCller</Name><Vorname>\xC5\x81ukasz</Vorname>"
               "</Grunddaten></Schuelerdaten></Schueler>");
    ASSERT_TRUE(utf8.accepted);
    EXPECT_EQ(record.Name.get(), "M\xFCller");
    EXPECT_EQ(record.Vorname.get(), "Lukasz");
    // The first message announces reading as UTF-8; the second lists the character that was
    // replaced by its Latin letter.
    ASSERT_EQ(utf8.messages.size(), 2u);
    EXPECT_EQ(utf8.messages[0].text, QStringLiteral("Die Datei wurde als UTF-8 gelesen."));
    EXPECT_TRUE(utf8.messages[1].text.endsWith(QStringLiteral("Ł → L")));
    // A control character XML does not allow reads as a blank.
    StudentRecord odd = BlankTemplate(defaults.get());
    // After export and import, the tab and the control character each come back as one blank.
    odd.Name.set("Tab\tund\x01Steuerzeichen");
    ASSERT_TRUE(import(XmlSchuelerExportBytes(odd, XmlLayout::Short, "x")).accepted);
    EXPECT_EQ(record.Name.get(), "Tab und Steuerzeichen");
}

TEST_F(XmlImportTest, SeveralStudentsLeaveTheLast)
{
    // The second Schueler is nested inside the first and starts from a fresh blank record, so the
    // outer record's Vorname is lost.
    const XmlImportResult result =
        import(xmlFile("<Schueler><Schuelernummer>A</Schuelernummer><Schuelerdaten><Grunddaten><Vorname>Anna"
                       "</Vorname></Grunddaten></Schuelerdaten>"
                       "<Schueler><Schuelernummer>B</Schuelernummer></Schueler></Schueler>"));
    ASSERT_TRUE(result.accepted);
    EXPECT_EQ(record.Schuelernummer.get(), "B");
    EXPECT_EQ(record.Vorname.get(), "");  // the second one started from a blank record
    // Reading more than one student is reported as information, not as an error, and the file is
    // still accepted.
    ASSERT_EQ(result.messages.size(), 1u);
    EXPECT_EQ(result.messages[0].kind, XmlImportMessageKind::Information);
    EXPECT_EQ(
        result.messages[0].text,
        QStringLiteral(
            "insgesamt:= 2 Datensätze (Schüler) eingelesen\rnur der letzte wird als Vorlage verwendet!"));
}

TEST_F(XmlImportTest, RecordsOneAfterAnotherLeaveTheLast)
{
    const StudentRecord rich = RichRecord(defaults.get());
    const QByteArray first = XmlSchuelerExportBytes(rich, XmlLayout::Short, "VorlageDS.XML");
    const XmlImportResult result =
        import(first + "<!-- zweiter -->\r\n<Schueler><Schuelernummer>B</Schuelernummer></Schueler>\r\n");
    ASSERT_TRUE(result.accepted);
    EXPECT_EQ(record.Schuelernummer.get(), "B");
    // 4711 is the interneNummer RichRecord gets (see the test after next), so the first record's
    // values did not carry over.
    EXPECT_NE(record.interneNummer, 4711);
    ASSERT_EQ(result.messages.size(), 1u);
    EXPECT_EQ(
        result.messages[0].text,
        QStringLiteral(
            "insgesamt:= 2 Datensätze (Schüler) eingelesen\rnur der letzte wird als Vorlage verwendet!"));
}

// Refused files leave the caller's record exactly as it was.
TEST_F(XmlImportTest, RefusedFilesChangeNothing)
{
    const StudentRecord rich = RichRecord(defaults.get());
    const QByteArray good = XmlSchuelerExportBytes(rich, XmlLayout::Short, "VorlageDS.XML");
    const struct {
        const char* what;
        QByteArray bytes;
        XmlImportMessageKind kind;
        QString message;
    } cases[] = {
        {"database form", XmlGesamtExportBytes({rich}, XmlLayout::Full, "Abi.XML"),
         XmlImportMessageKind::Information, kNoStudentData + "SchulAbiturDaten"},
        {"other empty root", xmlFile("<Lehrer/>"), XmlImportMessageKind::Information,
         kNoStudentData + "Lehrer"},
        {"empty file", QByteArray(), XmlImportMessageKind::Error, parserFault("1")},
        {"no XML at all", QByteArray("Name;Vorname\r\nMeier;Jo\r\n"), XmlImportMessageKind::Error,
         parserFault("1, Spalte 1")},
        {"cut short", good.left(good.size() / 2), XmlImportMessageKind::Error, parserFault("123")},
        {"tags out of step", xmlFile("<Schueler><Name>x</Vorname></Schueler>"), XmlImportMessageKind::Error,
         parserFault("5, Spalte 27")},
        {"undeclared entity", xmlFile("<Schueler><Name>&auml;</Name></Schueler>"),
         XmlImportMessageKind::Error, parserFault("5, Spalte 22")},
        {"key with letters", xmlFile("<Schueler><interneNummer>12a</interneNummer></Schueler>"),
         XmlImportMessageKind::Error,
         QStringLiteral("XML-Import abgebrochen, da der Wert \"12a\"\rim Element <interneNummer> keine "
                        "gültige Zahl ist!")},
        {"key beyond a word", xmlFile("<Schueler><interneNummer>65536</interneNummer></Schueler>"),
         XmlImportMessageKind::Error,
         QStringLiteral("XML-Import abgebrochen, da der Wert \"65536\"\rim Element <interneNummer> keine "
                        "gültige Zahl ist!")},
        {"negative row number",
         xmlFile("<Schueler><Schuelerdaten><Fremdsprachen><Nr>-1</Nr></Fremdsprachen></Schuelerdaten></"
                 "Schueler>"),
         XmlImportMessageKind::Error,
         QStringLiteral(
             "XML-Import abgebrochen, da der Wert \"-1\"\rim Element <Nr> keine gültige Zahl ist!")},
        // Attributes are not used, but a tag whose attributes are not well-formed is a fault.
        {"attribute twice", xmlFile("<Schueler a=\"1\" a=\"2\"><Name>x</Name></Schueler>"),
         XmlImportMessageKind::Error, parserFault("5")},
        {"attribute without value", xmlFile("<Schueler a><Name>x</Name></Schueler>"),
         XmlImportMessageKind::Error, parserFault("5")},
        {"attribute value unquoted", xmlFile("<Schueler a=1><Name>x</Name></Schueler>"),
         XmlImportMessageKind::Error, parserFault("5")},
        {"'<' in a value", xmlFile("<Schueler a=\"<\"><Name>x</Name></Schueler>"),
         XmlImportMessageKind::Error, parserFault("5")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a copy of rich, so an unchanged byte image shows that the refused
        // file changed nothing.
        StudentRecord target = rich;
        const XmlImportResult result = XmlSchuelerImportBytes(c.bytes, target, defaults.get());
        EXPECT_FALSE(result.accepted);
        ASSERT_EQ(result.messages.size(), 1u);
        EXPECT_EQ(result.messages[0].kind, c.kind);
        EXPECT_EQ(result.messages[0].text, c.message);
        EXPECT_EQ(std::memcmp(&target, &rich, sizeof target), 0);
    }
}

TEST_F(XmlImportTest, FaultAfterTheRecordIsCompleteKeepsTheRecord)
{
    const StudentRecord rich = RichRecord(defaults.get());
    const XmlImportResult result =
        import(XmlSchuelerExportBytes(rich, XmlLayout::Short, "VorlageDS.XML") + "<Schueler>");
    EXPECT_TRUE(result.accepted);
    ASSERT_EQ(result.messages.size(), 1u);
    EXPECT_EQ(result.messages[0].text, parserFault("241"));
    EXPECT_EQ(record.interneNummer, 4711);
    EXPECT_EQ(record.row(16).Fachname.get(), "Astronomie");
}

TEST_F(XmlImportTest, EmptyRootElementLeavesTheBlankRecord)
{
    const StudentRecord before = BlankTemplate(defaults.get());
    // "<Schueler/>" has no children, so record stays the blank template byte for byte.
    const XmlImportResult result = import(xmlFile("<Schueler/>"));
    EXPECT_TRUE(result.accepted);
    EXPECT_EQ(std::memcmp(&record, &before, sizeof record), 0);
}

TEST(XmlImportFileTest, UnreadableFileIsRefused)
{
    QTemporaryDir dir;
    BuiltInDefaults defaults;
    StudentRecord record = BlankTemplate(defaults.get());
    const QString path = dir.filePath("VorlageDS.XML");
    // A missing file is refused, with a message that begins with "Die XML-Datei".
    const XmlImportResult missing = XmlSchuelerImport(path, record, defaults.get());
    EXPECT_FALSE(missing.accepted);
    ASSERT_EQ(missing.messages.size(), 1u);
    EXPECT_TRUE(missing.messages[0].text.startsWith("Die XML-Datei\r"));

    // Once the same path holds a valid file, the same call reads it.
    ASSERT_TRUE(
        WriteFileAtomically(path, xmlFile("<Schueler><Schuelernummer>X1</Schuelernummer></Schueler>")));
    EXPECT_TRUE(XmlSchuelerImport(path, record, defaults.get()).accepted);
    EXPECT_EQ(record.Schuelernummer.get(), "X1");
}

// Files built to exhaust the machine are refused before they are read whole or expanded:
// a sparse file of 1 GB (it costs no disk), 100 000 references to a 4 KB entity, entities
// nested a billion times deep, and a folder in the place of the file.
TEST(XmlImportFileTest, HostileFilesAreRefusedUnread)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const BuiltInDefaults defaults;
    // The reader's errors name the file.
    const QString entitiesRefused = QStringLiteral(
        "Die XML-Datei\r%1:\r\rXML-Import abgebrochen, da die Datei\reigene Entity-Deklarationen enthält!\r\r"
        "Solche Dateien werden aus Sicherheitsgründen nicht gelesen.");
    // One 4096-byte entity used 100 000 times would expand to about 410 MB of text.
    const QByteArray manyReferences = "<!DOCTYPE Schueler [<!ENTITY e \"" + QByteArray(4096, 'x') +
                                      "\">]><Schueler><Name>" + QByteArray("&e;").repeated(100000) +
                                      "</Name></Schueler>";
    // Ten levels, l0 to l9, where each entity is ten references to the one below, so &l9; would
    // expand to 10^9 copies of "lol".
    QByteArray nested = "<!DOCTYPE Schueler [<!ENTITY l0 \"lol\">";
    for (int level = 1; level <= 9; ++level)
        nested += QStringLiteral("<!ENTITY l%1 \"%2\">")
                      .arg(level)
                      .arg(QStringLiteral("&l%1;").arg(level - 1).repeated(10))
                      .toLatin1();
    nested += "]><Schueler><Name>&l9;</Name></Schueler>";

    // make creates the file at the given path and reports whether that worked. A message holding
    // %1 gets the file's path filled in.
    const struct {
        const char* what;
        QString file;
        std::function<bool(const QString&)> make;
        QString message;
    } cases[] = {
        {"1 GB of zeros", "Riesig.XML",
         [](const QString& path) {
             QFile file(path);
             return file.open(QIODevice::WriteOnly) && file.resize(qint64(1) << 30);
         },
         "Die XML-Datei\r%1\rist zu groß für eine Schüler-Vorlage (mehr als 1024 KB)!"},
        {"100 000 references to a 4 KB entity", "Verweise.XML",
         [&](const QString& path) { return WriteFileAtomically(path, manyReferences); }, entitiesRefused},
        {"nested entities", "Verschachtelt.XML",
         [&](const QString& path) { return WriteFileAtomically(path, nested); }, entitiesRefused},
        {"folder", "Ordner.XML", [](const QString& path) { return QDir().mkdir(path); },
         "Die XML-Datei\r%1\rist ein Ordner und keine Datei!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = dir.filePath(c.file);
        ASSERT_TRUE(c.make(path));
        // The target starts as RichRecord, so any partial write would show up in the byte
        // comparison.
        const StudentRecord before = RichRecord(defaults.get());
        StudentRecord record = before;
        const XmlImportResult result = XmlSchuelerImport(path, record, defaults.get());
        EXPECT_FALSE(result.accepted);
        ASSERT_EQ(result.messages.size(), 1u);
        EXPECT_EQ(result.messages[0].kind, XmlImportMessageKind::Error);
        EXPECT_EQ(result.messages[0].text,
                  c.message.contains("%1") ? c.message.arg(QDir::toNativeSeparators(path)) : c.message);
        EXPECT_EQ(std::memcmp(&record, &before, sizeof record), 0);
    }

    // A document type that declares nothing is read as before.
    StudentRecord record = BlankTemplate(defaults.get());
    // A DOCTYPE with no internal subset declares no entities, so it is not refused.
    EXPECT_TRUE(XmlSchuelerImportBytes("<!DOCTYPE Schueler><Schueler><Name>Alt</Name></Schueler>", record,
                                       defaults.get())
                    .accepted);
    EXPECT_EQ(record.Name.get(), "Alt");
}
