#pragma once

// Names in German alphabetical order: "Özdemir" between "Nowak" and "Petersen", "Schäfer"
// before "Schulze", whatever the desktop's language. Every list, window and sort of the
// program that orders names does it with these.

#include <QCollatorSortKey>
#include <QString>

namespace velmora {

// The key to sort by when many texts are compared often.
QCollatorSortKey GermanSortKey(const QString& text);

// -1, 0 or 1 as `a` comes before, with or after `b`.
int CompareGerman(const QString& a, const QString& b);

}  // namespace velmora
