#pragma once

// Small icons drawn in code, so the tool bar looks the same with every icon theme.

#include <QIcon>
#include <QString>

namespace velmora::icons {

enum class Arrow { First, BigUp, Up, Down, BigDown, Last };

QIcon NavigationIcon(Arrow arrow);
QIcon CutIcon();
QIcon CopyIcon();
QIcon PasteIcon();
QIcon PrinterIcon();
// A sort button: the key's letters and an arrow, down for ascending.
QIcon SortIcon(const QString& key, bool ascending);
// A round badge with one or two characters ("?", "i", "A", ...).
QIcon BadgeIcon(const QString& text, const QColor& colour);

}  // namespace velmora::icons
