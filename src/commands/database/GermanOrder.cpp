/*
 * Orders texts with one German-locale collator built on first use and shared. CompareGerman asks
 * it directly; GermanSortKey keeps either its sort key or, on Windows, the text itself.
 */
#include "commands/database/GermanOrder.h"

#include <QCollator>
#include <QLocale>

namespace velmora {

namespace {

const QCollator& germanCollator()
{
    static const QCollator collator(QLocale(QLocale::German, QLocale::Germany));
    return collator;
}

}  // namespace

int CompareGerman(const QString& a, const QString& b)
{
    const int order = germanCollator().compare(a, b);
    // The collator may return any negative or positive number; this folds it to -1, 0 or 1.
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

#ifdef Q_OS_WIN

GermanSortKey::GermanSortKey(const QString& text) : text_(text) {}

int GermanSortKey::compare(const GermanSortKey& other) const
{
    return CompareGerman(text_, other.text_);
}

#else

GermanSortKey::GermanSortKey(const QString& text) : key_(germanCollator().sortKey(text)) {}

int GermanSortKey::compare(const GermanSortKey& other) const
{
    const int order = key_.compare(other.key_);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

#endif

}  // namespace velmora
