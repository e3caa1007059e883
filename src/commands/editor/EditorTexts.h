#pragma once

// The texts of the editor as one list, for the passes that look at all of them before they
// are stored: the transliteration of characters a record cannot hold.

#include <QString>

#include "commands/editor/EditorBindings.h"
#include "commands/editor/EditorFields.h"

namespace velmora {

// Calls `visit(QString&)` for every text the person can type into the editor.
template <typename Visit> void ForEachEditableText(EditorFields& fields, Visit visit)
{
    ForEachBoundText(kRecordBindings, fields, visit);
    for (SubjectRowFields& row : fields.subjects) {
        ForEachBoundText(kSubjectRowBindings, row, visit);
        for (QString& points : row.bewertung)
            visit(points);
        for (QString& points : row.savedBewertung)
            visit(points);
    }
    for (LanguageRowFields& row : fields.languages)
        ForEachBoundText(kLanguageRowBindings, row, visit);
    for (CompletedRowFields& row : fields.completed)
        ForEachBoundText(kCompletedRowBindings, row, visit);
}

// Replaces, in every editable text, the characters Windows-1252 cannot hold by their closest
// Latin letters; returns the replaced characters, each once.
QString TransliterateEditorTexts(EditorFields& fields);

// The information shown once per store when characters were replaced.
QString ReplacedCharactersMessage(const QString& replaced);

}  // namespace velmora
