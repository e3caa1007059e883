/*
 * Splits one Windows-1252 line into fields and folds columns 1..20 into a student record as the
 * column table says. ParseImportLine cuts one field at a time off a shrinking view with NextField
 * and strips its quotes with FieldValue. It then hands the value to combine, or to GeschlechtOf
 * for the form of address. Only a field's position decides its column.
 */
#include "exchange/ImportLine.h"

#include <algorithm>

namespace velmora {

namespace {

constexpr char kQuote = '"';
// CR ends a field just like TAB and ';'. With ParseImportLine stopping at a leading CR, a CR at
// the end of a line adds no column.
constexpr std::string_view kSeparators = "\t\r;";
constexpr std::string_view kJoinDirectly = "++";
constexpr std::string_view kAddressJoin = ", ";

// The combining rule: the value replaces the field, or follows what it holds, joined by the
// parameter ("++" joins directly); the result is cut to the field's width.
template <std::size_t N> void combine(Text<N>& field, std::string_view join, std::string_view value)
{
    // Example with Name holding "Berg" and value "Ott": parameter "-" gives "Berg-Ott", "++" gives
    // "BergOtt", and an empty parameter gives "Ott".
    if (join.empty()) {
        field.set(value);
        return;
    }
    std::string joined = field.get();
    if (join != kJoinDirectly)
        joined += join;
    joined += value;
    field.set(joined);
}

}  // namespace

std::string_view NextField(std::string_view& rest)
{
    // For "Anna;Berg" the loop stops at ';' with length 4, returns "Anna" and leaves "Berg". For
    // "\"Ott\";x" the closing quote ends the field at length 5, and the ';' behind it is skipped,
    // leaving "x".
    std::size_t length = 0;
    while (length < rest.size()) {
        const char c = rest[length];
        if (kSeparators.find(c) != std::string_view::npos)
            break;
        ++length;
        if (c == kQuote && length > 1)
            break;
    }
    const std::string_view field = rest.substr(0, length);
    // At the end of the view, length equals its size; the min keeps substr from starting past the
    // end and leaves rest empty.
    rest = rest.substr(std::min(length + 1, rest.size()));
    return field;
}

std::string FieldValue(std::string_view field)
{
    std::string value(field);
    std::erase(value, kQuote);
    return value;
}

Word GeschlechtOf(std::string_view value)
{
    if (value.empty())
        return 0;
    if (std::string_view("1FJWfjw").find(value.front()) != std::string_view::npos)
        return 1;
    if (std::string_view("0HMNhmn").find(value.front()) != std::string_view::npos)
        return 3;
    return 0;
}

void ParseImportLine(std::string_view line, const ImportConfig& config, StudentRecord& record)
{
    std::string_view rest = line;
    for (int column = 1; column <= kImportColumns; ++column) {
        // Two separators in a row give an empty field that still counts as a column. Only an empty
        // rest, or one starting with CR, ends the line early.
        if (rest.empty() || rest.front() == '\r')
            return;
        const std::string value = FieldValue(NextField(rest));
        const ImportColumn& entry = config.columns[column];
        const std::string_view join = entry.parameter.view();
        switch (entry.field()) {
        case ImportFieldCode::Skip:
            break;
        case ImportFieldCode::Name:
            combine(record.Name, join, value);
            break;
        case ImportFieldCode::Vorname:
            combine(record.Vorname, join, value);
            break;
        case ImportFieldCode::Geburtsdatum:
            record.Geburtsdatum.set(value);  // cut to its 10 characters
            break;
        case ImportFieldCode::Geburtsort:
            combine(record.Geburtsort, join, value);
            break;
        case ImportFieldCode::Geschlecht:
            record.Geschlecht = GeschlechtOf(value);
            break;
        case ImportFieldCode::Vollanschrift:
            combine(record.Vollanschrift, join, value);
            break;
        case ImportFieldCode::VollanschriftContinued:
            // A continuation with no parameter of its own is joined by ", ", so "Hauptstr. 1" and
            // "Bonn" become "Hauptstr. 1, Bonn".
            combine(record.Vollanschrift, join.empty() ? kAddressJoin : join, value);
            break;
        case ImportFieldCode::Klasse:
            combine(record.Klasse, join, value);
            break;
        }
    }
}

}  // namespace velmora
