#pragma once

// The builders the menu tables are written with: one call per line of a menu.

#include "ui/MenuTable.h"

namespace velmora::menus {

inline QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

inline MenuEntry item(const QString& caption, MenuAction action = {}, const QString& hint = {})
{
    MenuEntry entry;
    entry.caption = caption;
    entry.action = std::move(action);
    entry.hint = hint;
    return entry;
}

inline MenuEntry menu(const QString& caption, std::vector<MenuEntry> entries, const QString& hint = {})
{
    MenuEntry entry;
    entry.caption = caption;
    entry.hint = hint;
    entry.entries = std::move(entries);
    return entry;
}

inline MenuEntry separator()
{
    MenuEntry entry;
    entry.separator = true;
    return entry;
}

inline MenuEntry withShortcut(MenuEntry entry, const QKeySequence& shortcut)
{
    entry.shortcut = shortcut;
    return entry;
}

}  // namespace velmora::menus
