#pragma once

// The record's fields, listed once. Each level of the record (the record, a subject slot, a
// semester entry, a language row, a completed row) has one table, and each line of it says for
// one member: the element that holds it in the XML file and the group that element sits in,
// what kind of value it is, whether the editor shows it, and which "als / in Vorlage verwenden"
// buttons copy it. The XML writer and reader, the template copy and the editor walk these
// tables; a member that is in no table (the reserves) is copied with the record's bytes only.
//
// The tables know element names, not the file: the order and nesting of the groups, the row
// numbers and which rows are written are the XML writer's (exchange/XmlExport.cpp).

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string_view>
#include <type_traits>
#include <variant>

#include "data/StudentRecord.h"

namespace velmora {

// A member of `Row` that a table lists: a word, a fixed-length text or a character array. A
// text of a length not named here is added here.
template <typename Row>
using FieldMember = std::variant<Word Row::*, Text<1> Row::*, Text<2> Row::*, Text<5> Row::*, Text<10> Row::*,
                                 Text<20> Row::*, Text<30> Row::*, Text<40> Row::*, Text<80> Row::*,
                                 Text<100> Row::*, char (Row::*)[1001], char (Row::*)[2100]>;

// What a value is: how the XML reader takes it (the writer writes texts as they are and words
// in decimal digits).
enum class FieldKind : std::uint8_t {
    Text,    // the characters, cut to the field's length
    Number,  // decimal digits; anything else ends the reading with a message
    Flag,    // "1" is 1, anything else 0
    Choice,  // "1" .. limit give their value, anything else 0
    Memo,    // multi-line text of at most `limit` characters in a character array
};

struct ValueKind {
    FieldKind kind;
    int limit = 0;
};

inline constexpr ValueKind kText{FieldKind::Text};
inline constexpr ValueKind kNumber{FieldKind::Number};
inline constexpr ValueKind kFlag{FieldKind::Flag};
constexpr ValueKind Choice(int highest)
{
    return {FieldKind::Choice, highest};
}
constexpr ValueKind Memo(int characters)
{
    return {FieldKind::Memo, characters};
}

// The XML element a field's element sits in.
enum class XmlGroup : std::uint8_t {
    Schueler,  // directly in the student's element
    Grunddaten,
    Anschrift,  // inside Grunddaten
    Jahrgangsdaten,
    Qualifikationsphase,
    BesondereLernleistung,
    FaecherEinfuehrung,    // a subject slot's row in the introductory phase
    FaecherQualifikation,  // a subject slot's row in the qualification phase
    Pruefungsdaten,        // inside FaecherQualifikation
    Semesterdaten,
    Fremdsprachen,
    abgeschlosseneFaecher,
    Anywhere,  // not written; read wherever it stands
};

using XmlGroups = std::uint32_t;

constexpr XmlGroups In(std::initializer_list<XmlGroup> groups)
{
    XmlGroups set = 0;
    for (XmlGroup group : groups)
        set |= XmlGroups(1) << static_cast<unsigned>(group);
    return set;
}

constexpr bool Contains(XmlGroups set, XmlGroup group)
{
    return (set & In({group})) != 0;
}

struct XmlPlace {
    std::string_view tag;       // the element's name; empty: the XML does not hold the field
    XmlGroups groups = 0;       // where it is written and read back
    XmlGroups writtenOnly = 0;  // where it is written but not read back
};

constexpr XmlPlace Xml(std::string_view tag, std::initializer_list<XmlGroup> groups,
                       std::initializer_list<XmlGroup> writtenOnly = {})
{
    return {tag, In(groups), In(writtenOnly)};
}

inline constexpr XmlPlace kNotInXml{};

// What one "als / in Vorlage verwenden" button copies into the template.
enum class TemplateField {
    // "Personen-Daten"
    Geschlecht,
    Geburtsort,
    Klasse,
    Tutor,
    Unbedenklichkeit,
    // "Kurse / Bewert. / Prüf.", rows 1..17
    SubjectCanon,         // "(gesamten Fächerkanon)"
    CourseAssignment,     // "(Kurs-/Klassen-Zuordnung)"
    IntroductoryPattern,  // "(Belegungsmuster Einführungsphase)"
    // "zusätzl. Abiturangaben", of one language row
    LanguageName,  // "(nur Fach)"
    LanguageRow,   // "(Fach, Zeitraum und Merkmal)"
    AllLanguages,  // what LanguageRow copies, of all rows
    // "Abgangs-Daten"
    VerordnungsVersion,
    CompletedName,  // "(nur Fach)" of one completed row
    CompletedRow,   // "(Fach und Zeitraum)"
    AllCompleted,   // what CompletedRow copies, of all rows
    GymnOberstufeVon,
    GymnOberstufeBis,
    AttendancePeriod,  // "gesamten Besuchszeitraum"
};

using TemplateFields = std::uint32_t;

constexpr TemplateFields Copied(std::initializer_list<TemplateField> fields)
{
    TemplateFields set = 0;
    for (TemplateField field : fields)
        set |= TemplateFields(1) << static_cast<unsigned>(field);
    return set;
}

constexpr bool Contains(TemplateFields set, TemplateField field)
{
    return (set & Copied({field})) != 0;
}

// What the editor does with a field: nothing, show it, or show it and store what was typed.
enum class InEditor : std::uint8_t { No, Shown, Edited };

template <typename Row> struct RecordField {
    using RowType = Row;

    FieldMember<Row> member;
    XmlPlace xml;
    ValueKind kind;
    InEditor editor;
    TemplateFields templates = 0;
};

namespace record_tables {

using G = XmlGroup;
using T = TemplateField;
using E = InEditor;

// clang-format off
inline constexpr RecordField<StudentRecord> kRecordFields[] = {
    // member                            XML element and groups                      kind        editor
    {&StudentRecord::Schuelernummer,     Xml("Schuelernummer", {G::Schueler}),       kText,      E::Shown},
    {&StudentRecord::interneNummer,      Xml("interneNummer", {G::Schueler}),        kNumber,    E::Shown},
    {&StudentRecord::NutzerSchluessel,   Xml("NutzerSchluessel", {G::Schueler}),     kText,      E::Edited},
    {&StudentRecord::aktiv,              Xml("aktiv", {G::Schueler}),                Choice(2),  E::Edited},
    {&StudentRecord::Name,               Xml("Name", {G::Grunddaten}),               kText,      E::Edited},
    {&StudentRecord::Vorname,            Xml("Vorname", {G::Grunddaten}),            kText,      E::Edited},
    // "3" (Herr) is a value the record knows and the writer writes.
    {&StudentRecord::Geschlecht,         Xml("Geschlecht", {G::Grunddaten}),         Choice(3),  E::Edited,
        Copied({T::Geschlecht})},
    {&StudentRecord::Geburtsdatum,       Xml("Geburtsdatum", {G::Grunddaten}),       kText,      E::Edited},
    {&StudentRecord::Geburtsort,         Xml("Geburtsort", {G::Grunddaten}),         kText,      E::Edited,
        Copied({T::Geburtsort})},
    {&StudentRecord::Vollanschrift,      Xml("Vollanschrift", {G::Anschrift}),       kText,      E::Edited},
    {&StudentRecord::GymnOberstufeVon,   Xml("GymnOberstufeVon", {G::Grunddaten}),   kText,      E::Edited,
        Copied({T::GymnOberstufeVon, T::AttendancePeriod})},
    {&StudentRecord::GymnOberstufeBis,   Xml("GymnOberstufeBis", {G::Grunddaten}),   kText,      E::Edited,
        Copied({T::GymnOberstufeBis, T::AttendancePeriod})},
    // Qualifikationsphase repeats the class; it is read from Jahrgangsdaten.
    {&StudentRecord::Klasse,             Xml("Klasse", {G::Jahrgangsdaten}, {G::Qualifikationsphase}),
                                                                                     kText,      E::Edited,
        Copied({T::Klasse})},
    {&StudentRecord::AbgangJahrgang,     Xml("AbgangJahrgang", {G::Jahrgangsdaten}), kText,      E::Edited},
    {&StudentRecord::AbgangHalbjahr,     Xml("AbgangHalbjahr", {G::Jahrgangsdaten}), kText,      E::Edited},
    {&StudentRecord::Tutor,              Xml("Tutor", {}, {G::Qualifikationsphase}), kText,      E::Edited,
        Copied({T::Tutor})},
    {&StudentRecord::VerordnungsVersion, Xml("VerordnungsVersion", {G::Qualifikationsphase}),
                                                                                     kNumber,    E::Edited,
        Copied({T::VerordnungsVersion})},
    {&StudentRecord::Attest,             Xml("Attest", {G::Qualifikationsphase}),    kFlag,      E::Edited},
    {&StudentRecord::Unbedenklichkeit,   Xml("Unbedenklichkeit", {G::Qualifikationsphase}),
                                                                                     kFlag,      E::Edited,
        Copied({T::Unbedenklichkeit})},
    {&StudentRecord::zurueck,            Xml("zurueck", {G::Qualifikationsphase}),   kNumber,    E::Shown},
    {&StudentRecord::einbringen,         Xml("einbringen", {G::BesondereLernleistung}),
                                                                                     kFlag,      E::Edited},
    {&StudentRecord::Thema,              Xml("Thema", {G::BesondereLernleistung}),   kText,      E::Edited},
    {&StudentRecord::Mentor,             Xml("Mentor", {G::BesondereLernleistung}),  kText,      E::Edited},
    {&StudentRecord::Bewertung_Doku,     Xml("Bewertung_Doku", {G::BesondereLernleistung}),
                                                                                     kText,      E::Edited},
    {&StudentRecord::Bewertung_Kollo,    Xml("Bewertung_Kollo", {G::BesondereLernleistung}),
                                                                                     kText,      E::Edited},
    {&StudentRecord::Gesamtbewertung,    Xml("Gesamtbewertung", {G::BesondereLernleistung}),
                                                                                     kText,      E::Edited},
    {&StudentRecord::Bemerkungen,        Xml("Bemerkungen", {G::Anywhere}),          Memo(1000), E::Edited},
    {&StudentRecord::interneNotizen,     Xml("interneNotizen", {G::Anywhere}),       Memo(2000), E::Edited},
    {&StudentRecord::Zeugnisart,         kNotInXml,                                  kNumber,    E::Edited},
    {&StudentRecord::Ueberlassungsart,   kNotInXml,                                  kNumber,    E::Edited},
};

// Rows 1..17; the editor shows rows 1..15.
inline constexpr RecordField<SubjectSlot> kSubjectSlotFields[] = {
    {&SubjectSlot::Fachname,       Xml("Fachname", {G::FaecherEinfuehrung, G::FaecherQualifikation}),
                                                                                 kText,     E::Edited,
        Copied({T::SubjectCanon})},
    {&SubjectSlot::Semesterzahl,   Xml("Semesterzahl", {G::FaecherEinfuehrung}), Choice(2), E::Edited,
        Copied({T::IntroductoryPattern})},
    {&SubjectSlot::Hauptfach,      Xml("Hauptfach", {G::FaecherQualifikation}),  kFlag,     E::Edited,
        Copied({T::SubjectCanon})},
    {&SubjectSlot::Kursname,       Xml("Kursname", {G::FaecherQualifikation}),   kText,     E::Edited,
        Copied({T::CourseAssignment})},
    {&SubjectSlot::Pruefung_schr,  Xml("Pruefung_schr", {G::Pruefungsdaten}),    kFlag,     E::Edited},
    {&SubjectSlot::Pruefung_mdl,   Xml("Pruefung_mdl", {G::Pruefungsdaten}),     kFlag,     E::Edited},
    {&SubjectSlot::Bewertung_schr, Xml("Bewertung_schr", {G::Pruefungsdaten}),   kText,     E::Edited},
    {&SubjectSlot::Bewertung_mdl,  Xml("Bewertung_mdl", {G::Pruefungsdaten}),    kText,     E::Edited},
    {&SubjectSlot::Bewertung_prkt, Xml("Bewertung_prkt", {G::Pruefungsdaten}),   kText,     E::Edited},
    {&SubjectSlot::doppeltWerten,  kNotInXml,                                    kFlag,     E::Edited},
    {&SubjectSlot::BLLFach,        kNotInXml,                                    kFlag,     E::Edited},
};

// Entries 1..6 of a subject slot; the editor shows the grades of all six and the crediting of 1..4.
inline constexpr RecordField<SemesterEntry> kSemesterEntryFields[] = {
    {&SemesterEntry::Bewertung,  Xml("Bewertung", {G::Semesterdaten}),  kText, E::Edited},
    {&SemesterEntry::Anrechnung, Xml("Anrechnung", {G::Semesterdaten}), kFlag, E::Edited},
    {&SemesterEntry::Zusatzinfo, Xml("Zusatzinfo", {G::Semesterdaten}), kFlag, E::No},
};

inline constexpr RecordField<ForeignLanguageRow> kLanguageRowFields[] = {
    {&ForeignLanguageRow::Fremdsprache,   Xml("Fremdsprache", {G::Fremdsprachen}),   kText, E::Edited,
        Copied({T::LanguageName, T::LanguageRow})},
    {&ForeignLanguageRow::vonJahrgang,    Xml("vonJahrgang", {G::Fremdsprachen}),    kText, E::Edited,
        Copied({T::LanguageRow})},
    {&ForeignLanguageRow::bisJahrgang,    Xml("bisJahrgang", {G::Fremdsprachen}),    kText, E::Edited,
        Copied({T::LanguageRow})},
    {&ForeignLanguageRow::spaetbeginnend, Xml("spaetbeginnend", {G::Fremdsprachen}), kFlag, E::Edited,
        Copied({T::LanguageRow})},
    {&ForeignLanguageRow::Abschlussart,   Xml("Abschlussart", {G::Fremdsprachen}),   kText, E::Edited},
    {&ForeignLanguageRow::Abschlussnote,  Xml("Abschlussnote", {G::Fremdsprachen}),  kText, E::Edited},
};

inline constexpr RecordField<CompletedSubjectRow> kCompletedRowFields[] = {
    {&CompletedSubjectRow::Fachname,      Xml("Fachname", {G::abgeschlosseneFaecher}),      kText, E::Edited,
        Copied({T::CompletedName, T::CompletedRow})},
    {&CompletedSubjectRow::vonJahrgang,   Xml("vonJahrgang", {G::abgeschlosseneFaecher}),   kText, E::Edited,
        Copied({T::CompletedRow})},
    {&CompletedSubjectRow::bisJahrgang,   Xml("bisJahrgang", {G::abgeschlosseneFaecher}),   kText, E::Edited,
        Copied({T::CompletedRow})},
    {&CompletedSubjectRow::Abschlussnote, Xml("Abschlussnote", {G::abgeschlosseneFaecher}), kText, E::Edited},
    {&CompletedSubjectRow::Abschlussart,  Xml("Abschlussart", {G::abgeschlosseneFaecher}),  kText, E::No},
};
// clang-format on

}  // namespace record_tables

using record_tables::kCompletedRowFields;
using record_tables::kLanguageRowFields;
using record_tables::kRecordFields;
using record_tables::kSemesterEntryFields;
using record_tables::kSubjectSlotFields;

// The value of `field` in `row`, handed to `visit` as the member's own type (Word&, Text<N>&
// or char(&)[N]).
template <typename Row, typename Visit>
decltype(auto) VisitField(const RecordField<Row>& field, Row& row, Visit&& visit)
{
    return std::visit([&](auto member) -> decltype(auto) { return visit(row.*member); }, field.member);
}

template <typename Row, typename Visit>
decltype(auto) VisitField(const RecordField<Row>& field, const Row& row, Visit&& visit)
{
    return std::visit([&](auto member) -> decltype(auto) { return visit(row.*member); }, field.member);
}

// The field of `to` takes the value of the same field of `from`. Texts are copied by value, so a
// length byte beyond the field's size is cut.
template <typename Row> void CopyField(const RecordField<Row>& field, Row& to, const Row& from)
{
    std::visit(
        [&](auto member) {
            auto& target = to.*member;
            const auto& source = from.*member;
            using Value = std::remove_cvref_t<decltype(target)>;
            if constexpr (std::is_same_v<Value, Word>)
                target = source;
            else if constexpr (std::is_array_v<Value>)
                std::memcpy(target, source, sizeof target);
            else
                target.set(source.view());
        },
        field.member);
}

}  // namespace velmora
