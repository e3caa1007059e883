#pragma once

// Names in German alphabetical order: "Özdemir" between "Nowak" and "Petersen", "Schäfer"
// before "Schulze", whatever the desktop's language. Every list, window and sort of the
// program that orders names does it with these.

#include <QCollatorSortKey>
#include <QString>
#include <QtGlobal>

namespace velmora {

// A text made ready for comparing it often: the collator's key, made once. On Windows the text
// itself, compared by the collator each time: there Qt (6.4) keeps the system's key bytes in a
// QString and compares them as 16-bit units in the wrong byte order, which puts "Bernd" before
// "Anna".
class GermanSortKey {
public:
    explicit GermanSortKey(const QString& text);
    // -1, 0 or 1 as this text comes before, with or after the other.
    int compare(const GermanSortKey& other) const;

private:
#ifdef Q_OS_WIN
    QString text_;
#else
    QCollatorSortKey key_;
#endif
};

// -1, 0 or 1 as `a` comes before, with or after `b`.
int CompareGerman(const QString& a, const QString& b);

}  // namespace velmora
