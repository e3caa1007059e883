#pragma once

// Where the editor shows the record fields that the record tables (data/RecordFields.h) mark
// as edited: one binding per field, pairing the field with its control in the editor's plain data
// and the rule by which a typed value is stored. LoadEditor, StoreEditor and the
// transliteration of typed texts walk these bindings; EditorBindings.cpp checks at compile time that
// they and the record tables name the same fields.
//
// The grades and credits of the semester entries are arrays in a subject row's controls and
// are loaded and stored by EditorFields.cpp itself.

#include <QString>
#include <variant>

#include "commands/editor/EditorFields.h"
#include "data/RecordFields.h"

namespace velmora {

enum class StoreRule {
    Text,          // the typed text, cut to the field's length
    Points,        // PointsRule
    OneCharacter,  // OneCharacterRule
    Memo,          // CR LF line breaks, cut to `limit` characters
    Check,         // 1 or 0
    Index,         // an item of `limit` items; no selection leaves the field alone
    Status,        // an item of the status list, stored by its own rule (StoreEditor)
};

template <typename Row, typename Controls> struct EditorBinding {
    FieldMember<Row> field;
    std::variant<QString Controls::*, bool Controls::*, int Controls::*> control;
    StoreRule rule;
    int limit = 0;
};

// clang-format off
// In the order in which the editor's texts are transliterated and its fields stored.
inline constexpr EditorBinding<StudentRecord, EditorFields> kRecordBindings[] = {
    {&StudentRecord::aktiv,            &EditorFields::status,             StoreRule::Status, kStatusItems},
    {&StudentRecord::Name,             &EditorFields::name,               StoreRule::Text},
    {&StudentRecord::Vorname,          &EditorFields::vorname,            StoreRule::Text},
    {&StudentRecord::Geburtsdatum,     &EditorFields::geburtsdatum,       StoreRule::Text},
    {&StudentRecord::Geburtsort,       &EditorFields::geburtsort,         StoreRule::Text},
    {&StudentRecord::Geschlecht,       &EditorFields::geschlecht,         StoreRule::Index, kGeschlechtItems},
    {&StudentRecord::NutzerSchluessel, &EditorFields::eigeneKennung,      StoreRule::Text},
    {&StudentRecord::Klasse,           &EditorFields::klasse,             StoreRule::Text},
    {&StudentRecord::Tutor,            &EditorFields::tutor,              StoreRule::Text},
    {&StudentRecord::Unbedenklichkeit, &EditorFields::unbedenklichkeit,   StoreRule::Check},
    {&StudentRecord::Attest,           &EditorFields::attest,             StoreRule::Check},
    {&StudentRecord::Vollanschrift,    &EditorFields::vollanschrift,      StoreRule::Text},
    {&StudentRecord::Bemerkungen,      &EditorFields::bemerkungen,        StoreRule::Memo, kRemarkMaxLength},
    {&StudentRecord::einbringen,       &EditorFields::bllEinbringen,      StoreRule::Check},
    {&StudentRecord::Thema,            &EditorFields::thema,              StoreRule::Text},
    {&StudentRecord::Mentor,           &EditorFields::mentor,             StoreRule::Text},
    {&StudentRecord::Bewertung_Doku,   &EditorFields::bewertungDoku,      StoreRule::Points},
    {&StudentRecord::Bewertung_Kollo,  &EditorFields::bewertungKollo,     StoreRule::Points},
    {&StudentRecord::Gesamtbewertung,  &EditorFields::gesamtbewertung,    StoreRule::Points},
    {&StudentRecord::VerordnungsVersion, &EditorFields::verordnungsVersion, StoreRule::Index, kVerordnungItems},
    {&StudentRecord::GymnOberstufeVon, &EditorFields::oberstufeVon,       StoreRule::Text},
    {&StudentRecord::GymnOberstufeBis, &EditorFields::oberstufeBis,       StoreRule::Text},
    {&StudentRecord::AbgangJahrgang,   &EditorFields::abgangJahrgang,     StoreRule::Text},
    {&StudentRecord::AbgangHalbjahr,   &EditorFields::abgangHalbjahr,     StoreRule::Text},
    {&StudentRecord::interneNotizen,   &EditorFields::interneNotizen,     StoreRule::Memo, kNotesMaxLength},
    {&StudentRecord::Zeugnisart,       &EditorFields::zeugnisart,         StoreRule::Index, kReceiptItems},
    {&StudentRecord::Ueberlassungsart, &EditorFields::ueberlassungsart,   StoreRule::Index, kReceiptItems},
};

inline constexpr EditorBinding<SubjectSlot, SubjectRowFields> kSubjectRowBindings[] = {
    {&SubjectSlot::Fachname,       &SubjectRowFields::fachname,      StoreRule::Text},
    {&SubjectSlot::Hauptfach,      &SubjectRowFields::hauptfach,     StoreRule::Check},
    {&SubjectSlot::Semesterzahl,   &SubjectRowFields::semesterzahl,  StoreRule::Check},
    {&SubjectSlot::Kursname,       &SubjectRowFields::kursname,      StoreRule::Text},
    {&SubjectSlot::Pruefung_schr,  &SubjectRowFields::pruefungSchr,  StoreRule::Check},
    {&SubjectSlot::Pruefung_mdl,   &SubjectRowFields::pruefungMdl,   StoreRule::Check},
    {&SubjectSlot::Bewertung_schr, &SubjectRowFields::bewertungSchr, StoreRule::Points},
    {&SubjectSlot::Bewertung_mdl,  &SubjectRowFields::bewertungMdl,  StoreRule::Points},
    {&SubjectSlot::Bewertung_prkt, &SubjectRowFields::bewertungPrkt, StoreRule::Points},
    {&SubjectSlot::doppeltWerten,  &SubjectRowFields::doppeltWerten, StoreRule::Check},
    {&SubjectSlot::BLLFach,        &SubjectRowFields::bllFach,       StoreRule::Check},
};

inline constexpr EditorBinding<ForeignLanguageRow, LanguageRowFields> kLanguageRowBindings[] = {
    {&ForeignLanguageRow::Fremdsprache,   &LanguageRowFields::fremdsprache,   StoreRule::Text},
    {&ForeignLanguageRow::vonJahrgang,    &LanguageRowFields::vonJahrgang,    StoreRule::Text},
    {&ForeignLanguageRow::bisJahrgang,    &LanguageRowFields::bisJahrgang,    StoreRule::Text},
    {&ForeignLanguageRow::spaetbeginnend, &LanguageRowFields::spaetbeginnend, StoreRule::Check},
    {&ForeignLanguageRow::Abschlussart,   &LanguageRowFields::abschlussart,   StoreRule::Text},
    {&ForeignLanguageRow::Abschlussnote,  &LanguageRowFields::abschlussnote,  StoreRule::OneCharacter},
};

inline constexpr EditorBinding<CompletedSubjectRow, CompletedRowFields> kCompletedRowBindings[] = {
    {&CompletedSubjectRow::Fachname,      &CompletedRowFields::fachname,      StoreRule::Text},
    {&CompletedSubjectRow::vonJahrgang,   &CompletedRowFields::vonJahrgang,   StoreRule::Text},
    {&CompletedSubjectRow::bisJahrgang,   &CompletedRowFields::bisJahrgang,   StoreRule::Text},
    {&CompletedSubjectRow::Abschlussnote, &CompletedRowFields::abschlussnote, StoreRule::OneCharacter},
};
// clang-format on

// Calls `visit(QString&)` for the control of every binding that holds typed text.
template <typename Row, typename Controls, std::size_t N, typename Visit>
void ForEachBoundText(const EditorBinding<Row, Controls> (&bindings)[N], Controls& controls, Visit& visit)
{
    for (const EditorBinding<Row, Controls>& binding : bindings) {
        if (const auto* text = std::get_if<QString Controls::*>(&binding.control))
            visit(controls.**text);
    }
}

}  // namespace velmora
