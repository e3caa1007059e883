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

QCollatorSortKey GermanSortKey(const QString& text)
{
    return germanCollator().sortKey(text);
}

int CompareGerman(const QString& a, const QString& b)
{
    const int order = germanCollator().compare(a, b);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

}  // namespace velmora
