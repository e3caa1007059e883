/*
 * Replaces characters that cp1252 cannot store in the editable texts and builds the message naming
 * each replacement.
 */
#include "commands/EditorTexts.h"

#include <QList>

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
        // Each replaced character is kept once, in first-seen order across all fields; whole code
        // points count as one character.
        for (const char32_t codePoint : result.replaced.toUcs4()) {
            const QString character = QString::fromUcs4(&codePoint, 1);
            if (!replaced.contains(character))
                replaced += character;
        }
    });
    return replaced;
}

QString ReplacedCharactersMessage(const QString& replaced)
{
    QStringList pairs;
    for (const char32_t codePoint : replaced.toUcs4()) {
        const QString character = QString::fromUcs4(&codePoint, 1);
        // Each character is transliterated alone again to show its replacement.
        pairs.append(character + QStringLiteral(" → ") + cp1252::Transliterate(character).text);
    }
    return QStringLiteral("Einige eingegebene Zeichen können in der Datei nicht gespeichert werden\r"
                          "und wurden durch ähnliche Buchstaben ersetzt:\r\r") +
           pairs.join(QStringLiteral(", "));
}

}  // namespace velmora
