/*
 * Runs the Windows-1252 transliteration over every editable editor text, rewrites only the texts
 * in which something was replaced, and gathers the replaced characters for one notice per store.
 */
#include "commands/editor/EditorTexts.h"

#include "storage/Cp1252Transliteration.h"

namespace velmora {

QString TransliterateEditorTexts(EditorFields& fields)
{
    QString replaced;
    ForEachEditableText(fields, [&replaced](QString& text) {
        const cp1252::Transliteration result = cp1252::Transliterate(text);
        if (result.replaced.isEmpty())
            return;
        text = result.text;
        cp1252::AddReplaced(replaced, result.replaced);
    });
    return replaced;
}

QString ReplacedCharactersMessage(const QString& replaced)
{
    return cp1252::ReplacedCharactersNotice(QStringLiteral("Einige eingegebene Zeichen"), replaced);
}

}  // namespace velmora
