#pragma once

// The menu bar and the tool bar as tables: caption, hint, shortcut and the action of every entry.

#include <QIcon>
#include <QKeySequence>
#include <QString>
#include <functional>
#include <vector>

#include "ui/MenuContext.h"

class QStyle;

namespace velmora {

// What an entry does when it is chosen.
using MenuAction = std::function<void(MenuContext&)>;

// Entries whose caption and enabling follow the undo stack ("&Rückgängig: <Befehl>").
enum class MenuRole { Plain, Undo, Redo };

struct MenuEntry {
    QString caption;    // with the accelerator mark
    MenuAction action;  // empty: a behaviour of a later stage ("... NICHT realisiert!")
    QString hint;
    std::vector<MenuEntry> entries;  // a submenu when not empty
    bool separator = false;
    QKeySequence shortcut;
    MenuRole role = MenuRole::Plain;
    // Afterwards the window's dirty marker and status bar follow the data. Leaving the window
    // and moving to another student need no such refresh.
    bool refreshesShell = true;
};

struct ToolEntry {
    QString hint;
    MenuAction action;
    bool separatorBefore = false;
    std::function<QIcon(const QStyle&)> icon;  // the button's picture
    bool refreshesShell = true;                // as for MenuEntry
};

// The menus of the menu bar in order; each top entry is a menu.
const std::vector<MenuEntry>& MainMenuTable();
// The tool bar "Schnellauswahl häufig gebrauchter Programm-Funktionen".
const std::vector<ToolEntry>& ToolBarTable();

// The ten sort orders: menu caption and tool button hint.
struct SortEntry {
    QString caption;
    QString hint;
};
const std::vector<SortEntry>& SortTable();

}  // namespace velmora
