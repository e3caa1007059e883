#pragma once

// Where the editor shows the record fields that the record tables (data/RecordFields.h) mark
// as edited: one binding per field, pairing the field with its control in the editor's plain data
// and the rule by which a typed value is stored. LoadEditor, StoreEditor and the
// transliteration of typed texts walk these bindings; EditorBindings.cpp checks at compile time
// that they and the record tables name the same fields and that each control fits its field.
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

namespace editor_bindings {

using R = StoreRule;

// clang-format off
// In the order in which the editor's texts are transliterated and its fields stored.
inline constexpr EditorBinding<StudentRecord, EditorFields> kRecordBindings[] = {
    {&StudentRecord::aktiv,              &EditorFields::status,             R::Status, kStatusItems},
    {&StudentRecord::Name,               &EditorFields::name,               R::Text},
    {&StudentRecord::Vorname,            &EditorFields::vorname,            R::Text},
    {&StudentRecord::Geburtsdatum,       &EditorFields::geburtsdatum,       R::Text},
    {&StudentRecord::Geburtsort,         &EditorFields::geburtsort,         R::Text},
    {&StudentRecord::Geschlecht,         &EditorFields::geschlecht,         R::Index,  kGeschlechtItems},
    {&StudentRecord::NutzerSchluessel,   &EditorFields::eigeneKennung,      R::Text},
    {&StudentRecord::Klasse,             &EditorFields::klasse,             R::Text},
    {&StudentRecord::Tutor,              &EditorFields::tutor,              R::Text},
    {&StudentRecord::Unbedenklichkeit,   &EditorFields::unbedenklichkeit,   R::Check},
    {&StudentRecord::Attest,             &EditorFields::attest,             R::Check},
    {&StudentRecord::Vollanschrift,      &EditorFields::vollanschrift,      R::Text},
    {&StudentRecord::Bemerkungen,        &EditorFields::bemerkungen,        R::Memo,   kRemarkMaxLength},
    {&StudentRecord::einbringen,         &EditorFields::bllEinbringen,      R::Check},
    {&StudentRecord::Thema,              &EditorFields::thema,              R::Text},
    {&StudentRecord::Mentor,             &EditorFields::mentor,             R::Text},
    {&StudentRecord::Bewertung_Doku,     &EditorFields::bewertungDoku,      R::Points},
    {&StudentRecord::Bewertung_Kollo,    &EditorFields::bewertungKollo,     R::Points},
    {&StudentRecord::Gesamtbewertung,    &EditorFields::gesamtbewertung,    R::Points},
    {&StudentRecord::VerordnungsVersion, &EditorFields::verordnungsVersion, R::Index,  kVerordnungItems},
    {&StudentRecord::GymnOberstufeVon,   &EditorFields::oberstufeVon,       R::Text},
    {&StudentRecord::GymnOberstufeBis,   &EditorFields::oberstufeBis,       R::Text},
    {&StudentRecord::AbgangJahrgang,     &EditorFields::abgangJahrgang,     R::Text},
    {&StudentRecord::AbgangHalbjahr,     &EditorFields::abgangHalbjahr,     R::Text},
    {&StudentRecord::interneNotizen,     &EditorFields::interneNotizen,     R::Memo,   kNotesMaxLength},
    {&StudentRecord::Zeugnisart,         &EditorFields::zeugnisart,         R::Index,  kReceiptItems},
    {&StudentRecord::Ueberlassungsart,   &EditorFields::ueberlassungsart,   R::Index,  kReceiptItems},
};

inline constexpr EditorBinding<SubjectSlot, SubjectRowFields> kSubjectRowBindings[] = {
    {&SubjectSlot::Fachname,       &SubjectRowFields::fachname,      R::Text},
    {&SubjectSlot::Hauptfach,      &SubjectRowFields::hauptfach,     R::Check},
    {&SubjectSlot::Semesterzahl,   &SubjectRowFields::semesterzahl,  R::Check},
    {&SubjectSlot::Kursname,       &SubjectRowFields::kursname,      R::Text},
    {&SubjectSlot::Pruefung_schr,  &SubjectRowFields::pruefungSchr,  R::Check},
    {&SubjectSlot::Pruefung_mdl,   &SubjectRowFields::pruefungMdl,   R::Check},
    {&SubjectSlot::Bewertung_schr, &SubjectRowFields::bewertungSchr, R::Points},
    {&SubjectSlot::Bewertung_mdl,  &SubjectRowFields::bewertungMdl,  R::Points},
    {&SubjectSlot::Bewertung_prkt, &SubjectRowFields::bewertungPrkt, R::Points},
    {&SubjectSlot::doppeltWerten,  &SubjectRowFields::doppeltWerten, R::Check},
    {&SubjectSlot::BLLFach,        &SubjectRowFields::bllFach,       R::Check},
};

inline constexpr EditorBinding<ForeignLanguageRow, LanguageRowFields> kLanguageRowBindings[] = {
    {&ForeignLanguageRow::Fremdsprache,   &LanguageRowFields::fremdsprache,   R::Text},
    {&ForeignLanguageRow::vonJahrgang,    &LanguageRowFields::vonJahrgang,    R::Text},
    {&ForeignLanguageRow::bisJahrgang,    &LanguageRowFields::bisJahrgang,    R::Text},
    {&ForeignLanguageRow::spaetbeginnend, &LanguageRowFields::spaetbeginnend, R::Check},
    {&ForeignLanguageRow::Abschlussart,   &LanguageRowFields::abschlussart,   R::Text},
    {&ForeignLanguageRow::Abschlussnote,  &LanguageRowFields::abschlussnote,  R::OneCharacter},
};

inline constexpr EditorBinding<CompletedSubjectRow, CompletedRowFields> kCompletedRowBindings[] = {
    {&CompletedSubjectRow::Fachname,      &CompletedRowFields::fachname,      R::Text},
    {&CompletedSubjectRow::vonJahrgang,   &CompletedRowFields::vonJahrgang,   R::Text},
    {&CompletedSubjectRow::bisJahrgang,   &CompletedRowFields::bisJahrgang,   R::Text},
    {&CompletedSubjectRow::Abschlussnote, &CompletedRowFields::abschlussnote, R::OneCharacter},
};
// clang-format on

}  // namespace editor_bindings

using editor_bindings::kCompletedRowBindings;
using editor_bindings::kLanguageRowBindings;
using editor_bindings::kRecordBindings;
using editor_bindings::kSubjectRowBindings;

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
