/*
 * Checks how an import line is cut into fields by NextField and how ParseImportLine fills a
 * record's personal fields from them under an ImportConfig. This covers separators and quotes,
 * truncation to field lengths, joining with a parameter, composing the address from street and
 * town, and the form of address taken from a first letter. Helpers turn a record's fields into
 * UTF-8 for comparison and build configurations whose columns start at 1.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>

#include "exchange/ImportLine.h"
#include "support/XmlRecords.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

// The personal fields an import line can fill, as UTF-8.
struct Personal {
    // Same order as personalOf fills them and the expectations list them.
    std::string name;
    std::string vorname;
    std::string geburtsdatum;
    std::string geburtsort;
    Word geschlecht = 0;
    std::string vollanschrift;
    std::string klasse;

    // The defaulted comparison checks every field, Geschlecht included.
    bool operator==(const Personal&) const = default;
};

// Lets gtest print a mismatching Personal in full instead of as raw bytes.
void PrintTo(const Personal& p, std::ostream* os)
{
    *os << "{Name '" << p.name << "', Vorname '" << p.vorname << "', Geburtsdatum '" << p.geburtsdatum
        << "', Geburtsort '" << p.geburtsort << "', Geschlecht " << p.geschlecht << ", Vollanschrift '"
        << p.vollanschrift << "', Klasse '" << p.klasse << "'}";
}

Personal personalOf(const StudentRecord& r)
{
    // The record keeps its texts in Windows-1252, so each is converted before comparing with UTF-8
    // literals.
    const auto utf8 = [](std::string_view text) { return cp1252::toUtf8(text); };
    return {utf8(r.Name.view()),       utf8(r.Vorname.view()), utf8(r.Geburtsdatum.view()),
            utf8(r.Geburtsort.view()), r.Geschlecht,           utf8(r.Vollanschrift.view()),
            utf8(r.Klasse.view())};
}

// A new record as the import makes it.
const Personal kFresh{" ???", "", "", "", 0, "", ""};

struct Column {
    Word code;
    const char* parameter = "";
};

// Columns 1, 2, ... as listed; the others are skipped.
ImportConfig columns(std::initializer_list<Column> list)
{
    ImportConfig config;
    int k = 1;
    for (const Column& column : list) {
        config.columns[k].code = column.code;
        config.columns[k].parameter.set(column.parameter);
        ++k;
    }
    return config;
}

// Returns a copy of p with the one field named by the member pointer replaced.
Personal with(Personal p, std::string Personal::*field, std::string value)
{
    p.*field = std::move(value);
    return p;
}

}  // namespace

TEST(ImportLineTest, NextFieldCutsAtSeparatorsAndClosingQuotes)
{
    const struct {
        const char* line;
        const char* field;
        const char* rest;
    } cases[] = {
        {"abc;def", "abc", "def"},
        {"abc", "abc", ""},
        {"", "", ""},
        {";x", "", "x"},
        {"a\tb;c", "a", "b;c"},
        {"a\rb", "a", "b"},
        {"\"a b\";c", "\"a b\"", "c"},  // the separator behind the closing quote is dropped
        {"\"ab\"x;y", "\"ab\"", ";y"},  // so is any other character there
        {"ab\"cd", "ab\"", "d"},        // a quote inside a field ends it
        {"\"a;b\";c", "\"a", "b\";c"},  // quotes do not protect separators
        {"b\";c", "b\"", "c"},
        {"\";x", "\"", "x"},  // a quote at the start is collected
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // NextField returns the field and advances rest past it and its separator.
        std::string_view rest = c.line;
        EXPECT_EQ(NextField(rest), c.field);
        EXPECT_EQ(rest, c.rest);
    }
}

TEST(ImportLineTest, ParseImportLineFillsTheConfiguredFields)
{
    const ImportConfig standard = DefaultImportConfig();
    // w gives Geschlecht 1, and street and town are joined with ", ".
    const Personal full{"Müller", "Anna", "03.02.88", "Görlitz", 1, "Hauptstr. 5, 01234 Neustadt", "12b"};
    const struct {
        const char* what;
        ImportConfig config;
        const char* line;  // UTF-8
        Personal expected;
    } cases[] = {
        {"eight fields in the default layout", standard,
         "Müller;Anna;03.02.88;Görlitz;w;Hauptstr. 5;01234 Neustadt;12b", full},
        {"tabs separate as well", standard,
         "Müller\tAnna\t03.02.88\tGörlitz\tw\tHauptstr. 5\t01234 Neustadt\t12b", full},
        {"a header line is a student",
         standard,
         "Name;Vorname;Geburtsdatum;Geburtsort;Anrede;Straße;Ort;Klasse",
         {"Name", "Vorname", "Geburtsdat", "Geburtsort", 0, "Straße, Ort", "Klass"}},
        {"an empty line keeps the new record", standard, "", kFresh},
        {"fewer columns keep the rest", standard, "Müller;Anna", {"Müller", "Anna", "", "", 0, "", ""}},
        {"quotes are removed",
         standard,
         "\"Müller\";\"Anna\";\"03.02.88\"",
         {"Müller", "Anna", "03.02.88", "", 0, "", ""}},
        {"a quoted ';' ends the field",
         standard,
         "\"Meier; Schulze\";Anna",
         {"Meier", " Schulze", "Anna", "", 0, "", ""}},
        {"seven-character class; empty columns empty their fields",
         standard,
         ";;;;;;;12LK-Bi",
         {"", "", "", "", 0, ", ", "12LK-"}},
        {"long date", standard, ";;01.02.1988 (Mo)", {"", "", "01.02.1988", "", 0, "", ""}},
        {"long name", standard, "Abcdefghij-Klmnopqrst-Uvwxyzäöü-zu lang",
         with(kFresh, &Personal::name, "Abcdefghij-Klmnopqrst-Uvwxyzäö")},
        {"address continuation without street", columns({{6}, {7}}), ";01234 Neustadt",
         with(kFresh, &Personal::vollanschrift, ", 01234 Neustadt")},
        {"a CR at the start of the rest ends the line", standard, "Müller;\rAnna",
         with(kFresh, &Personal::name, "Müller")},
        {"replace, join directly, join with a parameter",
         columns({{1}, {1, "++"}, {1, " - "}, {7, "++"}}),
         "Meier;Lüdenscheid;Schulze;Nord",
         {"MeierLüdenscheid - Schulze", "", "", "", 0, "Nord", ""}},
        {"street and town from two columns", columns({{6}, {7}}), "Hauptstr. 5;01234 Neustadt",
         with(kFresh, &Personal::vollanschrift, "Hauptstr. 5, 01234 Neustadt")},
        {"codes 0 and above 8 skip their column", columns({{0}, {9}, {65535}, {2}}), "a;b;c;Anna",
         with(kFresh, &Personal::vorname, "Anna")},
        {"columns after the 20th are ignored",
         [] {
             ImportConfig config;
             config.columns[20].code = 1;
             return config;
         }(),
         "1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16;17;18;19;20;21", with(kFresh, &Personal::name, "20")},
    };
    // Field lengths follow from the cases: a date keeps 10 characters, a class 5 and a name 30. An
    // empty column empties its field, and street and town are still joined as ", ". A code without
    // parameter replaces the field, "++" appends directly and any other parameter is inserted
    // between. Codes 0 and above 8 skip their column, and column 20 is the last one read.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh blank template so no field carries over from the previous
        // case.
        StudentRecord record = BlankTemplate(BuiltInDefaults().get());
        ParseImportLine(W(c.line), c.config, record);
        EXPECT_EQ(personalOf(record), c.expected);
    }
}

TEST(ImportLineTest, ParseImportLineFormOfAddressByTheFirstLetter)
{
    const struct {
        const char* value;
        Word geschlecht;
    } cases[] = {{"w", 1}, {"Frau", 1}, {"1", 1}, {"j", 1}, {"m", 3}, {"Herr", 3},
                 {"0", 3}, {"n", 3},    {"x", 0}, {"", 0},  {"d", 0}};
    // The first letter decides: w, F, 1 and j give 1; m, H, 0 and n give 3; anything else, or an
    // empty value, gives 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        StudentRecord record = BlankTemplate(BuiltInDefaults().get());
        // Starting from 2 shows that an unknown letter writes 0 instead of keeping the old value.
        record.Geschlecht = 2;
        // The value sits in the fifth column, where the default layout reads the form of address,
        // and is followed by another field.
        ParseImportLine(std::string(";;;;") + c.value + ";x", DefaultImportConfig(), record);
        EXPECT_EQ(record.Geschlecht, c.geschlecht);
    }
}
