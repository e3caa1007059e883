#pragma once

// Texts typed by the person may hold characters that a Windows-1252 record text cannot: they
// become their closest Latin letters (ş -> s, Ł -> L, ć -> c) instead of a silent '?'.

#include <QString>

namespace velmora::cp1252 {

struct Transliteration {
    QString text;      // every character has a Windows-1252 byte
    QString replaced;  // each replaced character once, in order of appearance
};

// Letters without a decomposition (ł, ı, đ, ...) come from a small table, the others lose
// their accents by Unicode decomposition; what has no Latin form becomes '?'.
Transliteration Transliterate(const QString& text);

// The notice of replaced characters: `what` (e.g. "Einige eingegebene Zeichen"), then each
// character with what became of it ("ş → s, Ł → L").
QString ReplacedCharactersNotice(const QString& what, const QString& replaced);

// Adds the characters of `more` that `replaced` lacks, in order.
void AddReplaced(QString& replaced, const QString& more);

}  // namespace velmora::cp1252
