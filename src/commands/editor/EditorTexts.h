#pragma once

// The texts of the editor as one list, for the passes that look at all of them before they
// are stored: the transliteration of characters a record cannot hold.

#include <QString>

#include "commands/editor/EditorFields.h"

namespace velmora {

// Calls `visit(QString&)` for every text the person can type into the editor.
template <typename Visit> void ForEachEditableText(EditorFields& fields, Visit visit)
{
    for (QString* text :
         {&fields.name, &fields.vorname, &fields.geburtsdatum, &fields.geburtsort, &fields.eigeneKennung,
          &fields.klasse, &fields.tutor, &fields.vollanschrift, &fields.bemerkungen, &fields.thema,
          &fields.mentor, &fields.bewertungDoku, &fields.bewertungKollo, &fields.gesamtbewertung,
          &fields.oberstufeVon, &fields.oberstufeBis, &fields.abgangJahrgang, &fields.abgangHalbjahr,
          &fields.interneNotizen})
        visit(*text);
    for (SubjectRowFields& row : fields.subjects) {
        for (QString* text :
             {&row.fachname, &row.kursname, &row.bewertungSchr, &row.bewertungMdl, &row.bewertungPrkt})
            visit(*text);
        for (QString& points : row.bewertung)
            visit(points);
        for (QString& points : row.savedBewertung)
            visit(points);
    }
    for (LanguageRowFields& row : fields.languages) {
        for (QString* text :
             {&row.fremdsprache, &row.vonJahrgang, &row.bisJahrgang, &row.abschlussart, &row.abschlussnote})
            visit(*text);
    }
    for (CompletedRowFields& row : fields.completed) {
        for (QString* text : {&row.fachname, &row.vonJahrgang, &row.bisJahrgang, &row.abschlussnote})
            visit(*text);
    }
}

// Replaces, in every editable text, the characters Windows-1252 cannot hold by their closest
// Latin letters; returns the replaced characters, each once.
QString TransliterateEditorTexts(EditorFields& fields);

// The information shown once per store when characters were replaced.
QString ReplacedCharactersMessage(const QString& replaced);

}  // namespace velmora
