// Writes the seed corpus of the fuzz harnesses into the folder given on the command line, one
// subfolder per harness: well-formed files of every reader as the program writes them, the
// older database versions, the table of damaged database files and a few hand-made edge cases.
// scripts/make-fuzz-corpus.sh runs it; the corpus is checked in.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "data/Defaults.h"
#include "data/PrintOptions.h"
#include "exchange/ImportConfig.h"
#include "exchange/XmlExport.h"
#include "storage/SchoolIdentityFile.h"
#include "storage/SchoolListFiles.h"
#include "support/BuiltInDefaults.h"
#include "support/DatabaseImages.h"
#include "support/RecordBuilder.h"
#include "support/XmlRecords.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

// Set once in main from the command line before any writer runs; put builds every harness folder
// directly under it.
QString corpusRoot;
// Counts only files that were opened and written in full, since put exits before counting a
// failure; main prints it at the end.
int written = 0;

// Creates the harness folder on demand and writes one seed file. Every run of characters other
// than letters, digits, '.' and '-' in the name becomes one '-', so "damaged-" plus a label "bad
// header" gives "damaged-bad-header". Truncate lets a rerun over an existing corpus replace each
// file whole. Any open or short-write failure ends the program with status 1, so the closing count
// is only printed after a complete run.
void put(const char* harness, const QString& name, const QByteArray& bytes)
{
    const QString folder = corpusRoot + QLatin1Char('/') + QLatin1String(harness);
    QDir().mkpath(folder);
    // Static, so the pattern is compiled once for all calls.
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9.-]+"));
    QFile file(folder + QLatin1Char('/') + QString(name).replace(unsafe, QStringLiteral("-")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
        std::exit(1);
    }
    ++written;
}

// The seed is the object's own memory, exactly sizeof(Image) bytes with any padding included, so
// it matches the in-memory layout of that struct.
template <class Image> QByteArray imageBytes(const Image& image)
{
    return QByteArray(reinterpret_cast<const char*>(&image), sizeof image);
}

// Seeds for the database reader: two records encoded as a save writes them, hand-built images of
// versions 3, 2 and 1, and the damaged images that pass the size bound below.
void databaseFiles(const BuiltInDefaults& defaults)
{
    const StudentRecord anna = RecordBuilder(RecordBuilder::typicalStudent()).name("Anna", "Alt");
    const StudentRecord rich = RichRecord(defaults.get());
    const StudentRecord scrambled = ScrambledRecord(7, 3);
    // The same call the DatabaseFile harness makes after a successful read, here with a count of 2
    // for the two records.
    put("DatabaseFile", "version-3-two-records", EncodeDatabase({anna, rich}, 2));
    put("DatabaseFile", "version-3-scrambled", DatabaseImage(3, 1, 1, Version3Body({scrambled})));
    put("DatabaseFile", "version-2", DatabaseImage(2, 2, 1, Version2Bytes(rich) + Version2Bytes(anna)));
    put("DatabaseFile", "version-1", DatabaseImage(1, 1, 1, Version1Bytes(anna)));
    for (const DamagedImage& damaged : DamagedImages()) {
        // The bound works out to 3 * 6784 + 20 = 20372 bytes; larger damaged images stay out of
        // the corpus.
        if (damaged.bytes.size() <= 3 * 6784 + 20)
            put("DatabaseFile", QStringLiteral("damaged-") + QLatin1String(damaged.label), damaged.bytes);
    }
}

// Seeds for the XML reader: one export in each layout, a whole-database export, then hand-written
// texts covering a byte-order mark, two root elements, a wrong root, a non-numeric number, a
// cut-off file, DOCTYPE and entities, CDATA with comment and processing instruction, repeated and
// unquoted attributes, and nested numbered rows.
void xmlTemplates(const BuiltInDefaults& defaults)
{
    const StudentRecord rich = RichRecord(defaults.get());
    const StudentRecord anna = RecordBuilder(RecordBuilder::typicalStudent()).name("Anna", "Alt");
    put("XmlTemplate", "full", XmlSchuelerExportBytes(rich, XmlLayout::Full, "Vorlage.XML"));
    put("XmlTemplate", "short", XmlSchuelerExportBytes(anna, XmlLayout::Short, "Vorlage.XML"));
    put("XmlTemplate", "database-form", XmlGesamtExportBytes({anna, rich}, XmlLayout::Short, "Abi.XML"));
    const struct {
        const char* name;
        const char* text;
    } handMade[] = {
        {"utf8-mark",
         "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?><Schueler><Schuelerdaten><Grunddaten>"
         "<Name>M\xC3\xBCller</Name></Grunddaten></Schuelerdaten></Schueler>"},
        {"two-records", "<Schueler><aktiv>1</aktiv></Schueler><Schueler><aktiv>2</aktiv></Schueler>"},
        {"wrong-root", "<?xml version=\"1.0\"?><Kurs><Name>x</Name></Kurs>"},
        {"bad-number", "<Schueler><interneNummer>12a</interneNummer></Schueler>"},
        {"cut-off", "<Schueler><Schuelerdaten><Grunddaten><Name>Alt"},
        {"doctype", "<!DOCTYPE Schueler><Schueler><Name>&amp;&lt;&#228;</Name></Schueler>"},
        {"entities", "<!DOCTYPE Schueler [<!ENTITY a \"aaaa\">]><Schueler><Name>&a;&a;</Name></Schueler>"},
        {"cdata-comment", "<Schueler><!-- x --><Name><![CDATA[<b>]]></Name><?pi x?></Schueler>"},
        {"utf8-unmarked", "<Schueler Quelle='SVP > 7' Stand=\"1\"><Schuelerdaten><Grunddaten>"
                          "<Name>M\xC3\xBCller</Name><Vorname>\xC5\x81ukasz</Vorname></Grunddaten>"
                          "</Schuelerdaten></Schueler>"},
        {"attributes-twice", "<Schueler a=\"1\" b='2' a=\"3\"><Name>x</Name></Schueler>"},
        {"attributes-unquoted", "<Schueler a=1 b><Name x=\"<\">x</Name></Schueler>"},
        {"rows", "<Schueler><Fremdsprachen><Nr>3</Nr><Fremdsprache>E</Fremdsprache></Fremdsprachen>"
                 "<FaecherQualifikation><Nr>40</Nr><Semesterdaten><Nr>9</Nr><Bewertung>15</Bewertung>"
                 "</Semesterdaten></FaecherQualifikation></Schueler>"},
    };
    // QByteArray built from a plain char pointer stops at the first zero byte, so these texts must
    // not contain one; the UTF-16 import seed passes an explicit length for that reason.
    for (const auto& made : handMade)
        put("XmlTemplate", made.name, QByteArray(made.text));
}

// Raw images of the built-in settings, definitions and catalogue plus default school settings and
// print options; the last seed is the settings image with one byte dropped, so a reader gets a
// file too short for its struct.
void supportFiles(const BuiltInDefaults& defaults)
{
    SchoolSettings school{};
    SetDefaultSchoolSettings(school);
    DruckOptionen options{};
    SetDefaultPrintOptions(options);
    put("SupportFiles", "Orvak4.DAT", imageBytes(defaults.settings));
    put("SupportFiles", "Schule.DAT", imageBytes(school));
    put("SupportFiles", "Abi4Def.DAT", imageBytes(defaults.definitions));
    put("SupportFiles", "FachDef4.DAT", imageBytes(defaults.catalogue));
    put("SupportFiles", "DruckOptionen.DAT", imageBytes(options));
    put("SupportFiles", "settings-one-byte-short", imageBytes(defaults.settings).chopped(1));
}

// A list as ListFileBytes writes it, one mixing LF, CR and CRLF with a blank line and no final
// line end, a list with an empty entry, and an empty file.
void schoolLists()
{
    put("SchoolListFiles", "AbsFaecher.AFL", ListFileBytes(DefaultCompletedSubjects()));
    put("SchoolListFiles", "mixed-line-ends", QByteArray("7a\n7b\r8a\r\n\r\n9c"));
    put("SchoolListFiles", "Tutoren.STL", ListFileBytes({W("Frau Größ"), "Herr Stein", ""}));
    put("SchoolListFiles", "empty", QByteArray());
}

// A file as SchoolIdentityBytes writes it, then text with a leading blank line, an unknown key and
// an 80-character value, and text with a line lacking '='.
void schoolNames()
{
    put("SchoolIdentityFile", "Schulname.DAT",
        SchoolIdentityBytes({W("Gymnasium am Dom zu Göttingen"), "Domschule", "GaD"}));
    put("SchoolIdentityFile", "unknown-key-and-blank-lines",
        QByteArray("\r\nKurzname=GaD\nLogo=dom.png\r\n\r\nZeugnisname=") + QByteArray(80, 'x'));
    put("SchoolIdentityFile", "line-without-separator", QByteArray("Zeugnisname=Dom\r\nKurzname\r\n"));
}

// The DigitalesZeugnisIni harness aborts if DigitalesZeugnisProblem reports anything after a read,
// so these seeds exercise that: a valid file with a quoted comma value and a UTF-8 key,
// out-of-range and non-numeric values, and stray '=', '[' and backslash without sections.
void digitalCertificateSettings()
{
    put("DigitalesZeugnisIni", "DigitalesZeugnis.INI",
        "[Schule]\nSchulnummer=75123\nBundesland=13\nStrasse=\"Am Markt, Hof\"\nPostleitzahl=18055\n"
        "Traeger=kommune\n\n[Fachcodes]\nAstronomie=860\nFranz\xC3\xB6sisch=360\n");
    put("DigitalesZeugnisIni", "damaged-values", "[Schule]\nBundesland=99\n[Fachcodes]\nLatein=abc\n");
    put("DigitalesZeugnisIni", "no-sections", "Schulnummer\n=\n[\n\\\n");
}

// Each seed begins with exactly sizeof config.columns bytes of column settings, because
// ImportTextFuzz splits its input at that size.
void textImports()
{
    const ImportConfig config = DefaultImportConfig();
    const QByteArray configBytes(reinterpret_cast<const char*>(config.columns.data()), sizeof config.columns);
    // Semicolon and tab separators, quoted fields, a line of many empty fields, a blank line, and
    // a last line without a line end.
    const QByteArray lines = QByteArray("Alt;Anna;01.02.2008;Berlin;w;Hauptstr. 1;10115 Berlin;12a\r\n") +
                             QByteArray::fromStdString(W("\"Müller\"\t\"Jörg\"\t\t\tm\r\n")) +
                             QByteArray(";;;;;;;;;;;;;;;;;;;;;;;x\r\n\r\nBerg;Ben");
    put("ImportText", "default-columns", configBytes + lines);
    put("ImportText", "utf8-mark", configBytes + QByteArray("\xEF\xBB\xBF") + "Gr\xC3\xBC\xC3\x9F;Eva\n");
    // The explicit length of 10 (2 mark bytes plus 8 text bytes) keeps the zero bytes of the
    // UTF-16 text.
    put("ImportText", "utf16-mark",
        configBytes + QByteArray("\xFF\xFE"
                                 "A\0;\0B\0\n\0",
                                 10));
    // Only 40 bytes, so the harness writes a short settings file and an empty text file.
    put("ImportText", "short-columns", configBytes.left(40));
    put("ImportText", "utf8-unmarked",
        configBytes + QByteArray("M\xC3\xBCller;J\xC3\xB6rg;;;;;;12a\r\n\xC5\x81ukasz;\xC5\x9E"
                                 "ahin;;;;;;12A\r\n"));
    // 200 lines, each with its own class value K0 to K199 in the eighth field.
    QByteArray manyClasses;
    for (int i = 0; i < 200; ++i)
        manyClasses += "N;V;;;;;;K" + QByteArray::number(i) + "\r\n";
    put("ImportText", "many-classes", configBytes + manyClasses);
    // A copy where column 2 continues the full address with ", " as its parameter and column 9
    // gets the raw code 99.
    ImportConfig joined = config;
    joined.columns[2].code = static_cast<Word>(ImportFieldCode::VollanschriftContinued);
    joined.columns[2].parameter.set(", ");
    joined.columns[9].code = 99;
    put("ImportText", "joined-columns",
        QByteArray(reinterpret_cast<const char*>(joined.columns.data()), sizeof joined.columns) + lines);
}

}  // namespace

// Takes exactly one argument, otherwise status 2; the writers then run in a fixed order.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "Aufruf: velmora_fuzz_corpus KORPUS-ORDNER\n");
        return 2;
    }
    corpusRoot = QString::fromLocal8Bit(argv[1]);
    // One set of built-in defaults shared by the three writers that need it.
    const BuiltInDefaults defaults;
    databaseFiles(defaults);
    xmlTemplates(defaults);
    supportFiles(defaults);
    schoolLists();
    schoolNames();
    digitalCertificateSettings();
    textImports();
    std::printf("%d files written to %s\n", written, argv[1]);
    return 0;
}
