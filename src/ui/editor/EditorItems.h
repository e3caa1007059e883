#pragma once

// The fixed item lists of the editor's selection boxes.

#include <QStringList>

namespace velmora {

// "--", then the year groups `first`..12 as two digits.
inline QStringList YearGroupItems(int first)
{
    QStringList items{QStringLiteral("--")};
    for (int year = first; year <= 12; ++year)
        items.append(QStringLiteral("%1").arg(year, 2, 10, QLatin1Char('0')));
    return items;
}

inline QStringList LanguageCertificateItems()
{
    return {QStringLiteral("   - - -"), QStringLiteral("Großes Latinum"), QStringLiteral("Latinum"),
            QStringLiteral("Graecum"), QStringLiteral("Hebraicum")};
}

inline QStringList AbgangYearItems()
{
    return {QStringLiteral("--"), QStringLiteral("11"), QStringLiteral("12")};
}

inline QStringList AbgangHalfYearItems()
{
    return {QStringLiteral("--"), QStringLiteral("1."), QStringLiteral("2.")};
}

inline QStringList VerordnungItems()
{
    return {QStringLiteral("AbiPrüfVO MV (4. Juli 2005)")};
}

}  // namespace velmora
