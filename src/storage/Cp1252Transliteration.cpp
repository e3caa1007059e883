/*
 * Turns typed text into text whose every character has a Windows-1252 byte, one character at a
 * time. A character that has a byte stays as it is. Any other character is looked up in a small
 * table first, then stripped to the Latin letters of its compatibility decomposition, and becomes
 * '?' when neither gives anything. Each character that was not kept is recorded once. The notice
 * function later lists these characters with their substitutes, and AddReplaced merges such lists.
 */
#include "storage/Cp1252Transliteration.h"

#include <QList>
#include <QStringList>

#include "data/Cp1252.h"

namespace velmora::cp1252 {

namespace {

struct Replacement {
    char32_t from;
    const char* to;
};

// Characters that Unicode decomposition does not bring to Latin letters.
constexpr Replacement kReplacements[] = {
    {U'ı', "i"}, {U'ł', "l"}, {U'Ł', "L"}, {U'đ', "d"},  {U'Đ', "D"}, {U'ħ', "h"}, {U'Ħ', "H"},
    {U'ŧ', "t"}, {U'Ŧ', "T"}, {U'ĸ', "k"}, {U'ŋ', "n"},  {U'Ŋ', "N"}, {U'ə', "e"}, {U'Ə', "E"},
    {U'ɨ', "i"}, {U'ƀ', "b"}, {U'ƶ', "z"}, {U'Ƶ', "Z"},  {U'ɫ', "l"}, {U'‐', "-"}, {U'‑', "-"},
    {U'‒', "-"}, {U'−', "-"}, {U'′', "'"}, {U'″', "\""},
};

// A linear search over the 25 entries; null means the code point is not in the table, so
// Transliterate falls back to decomposition.
const char* tableReplacement(char32_t codePoint)
{
    for (const Replacement& replacement : kReplacements) {
        if (replacement.from == codePoint)
            return replacement.to;
    }
    return nullptr;
}

// The Latin letters of the character's compatibility decomposition, without the accents.
QString decomposed(char32_t codePoint)
{
    // NFKD splits 'ć' into 'c' and a combining acute accent; the loop below keeps the 'c' and
    // drops the accent.
    const QString decomposition = QString::fromUcs4(&codePoint, 1).normalized(QString::NormalizationForm_KD);
    QString letters;
    for (const char32_t part : decomposition.toUcs4()) {
        // Parts without a byte are dropped as well, so the result may be empty; the caller then
        // writes '?'.
        if (QChar::isMark(part) || !hasByte(part))
            continue;
        letters += QString::fromUcs4(&part, 1);
    }
    return letters;
}

}  // namespace

Transliteration Transliterate(const QString& text)
{
    Transliteration result;
    // Only a first guess: a replacement can be longer than the character it replaces.
    result.text.reserve(text.size());
    for (const char32_t codePoint : text.toUcs4()) {
        if (hasByte(codePoint)) {
            result.text += QString::fromUcs4(&codePoint, 1);
            continue;
        }
        QString latin;
        if (const char* replacement = tableReplacement(codePoint))
            latin = QString::fromLatin1(replacement);
        else
            latin = decomposed(codePoint);
        // An empty Latin form means nothing usable was found, so one '?' takes the character's
        // place.
        result.text += latin.isEmpty() ? QStringLiteral("?") : latin;
        const QString character = QString::fromUcs4(&codePoint, 1);
        // A character that became '?' is still listed as replaced, and a character seen again is
        // not added twice.
        if (!result.replaced.contains(character))
            result.replaced += character;
    }
    return result;
}

QString ReplacedCharactersNotice(const QString& what, const QString& replaced)
{
    QStringList pairs;
    for (const char32_t codePoint : replaced.toUcs4()) {
        const QString character = QString::fromUcs4(&codePoint, 1);
        // Each character is transliterated again on its own, so the notice shows exactly what
        // Transliterate makes of it, '?' included.
        pairs.append(character + QStringLiteral(" → ") + Transliterate(character).text);
    }
    // The notice's lines are separated by '\r' alone.
    return what +
           QStringLiteral(" können in der Datei nicht gespeichert werden\r"
                          "und wurden durch ähnliche Buchstaben ersetzt:\r\r") +
           pairs.join(QStringLiteral(", "));
}

void AddReplaced(QString& replaced, const QString& more)
{
    // Order of first appearance is kept, so merged lists still name the characters in the order
    // they were met.
    for (const char32_t codePoint : more.toUcs4()) {
        const QString character = QString::fromUcs4(&codePoint, 1);
        if (!replaced.contains(character))
            replaced += character;
    }
}

}  // namespace velmora::cp1252
