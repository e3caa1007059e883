// The whole menu bar and tool bar of a fresh window, line by line, against the listing kept in
// tests/golden/menu-tree.txt: every caption, accelerator, shortcut, hint, enabling, separator
// and submenu stays exactly as it is. A differing listing is written to "menu-tree.actual.txt" in
// the working folder for comparison.

#include <QFile>
#include <QHash>
#include <QMenuBar>
#include <QToolBar>

#include "GuiTestSupport.h"
#include "ui/Accelerators.h"
#include "ui/MenuTable.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

// One action as a line: caption, then the shortcut, the hint and "aus" when it is disabled.
QString describe(const QAction& action)
{
    if (action.isSeparator())
        return QStringLiteral("-----");
    QString line = action.text();
    if (!action.shortcut().isEmpty())
        line +=
            QStringLiteral("  [") + action.shortcut().toString(QKeySequence::PortableText) + QLatin1Char(']');
    if (!action.statusTip().isEmpty())
        line += QStringLiteral("  {") + action.statusTip() + QLatin1Char('}');
    if (!action.isEnabled())
        line += QStringLiteral("  (aus)");
    return line;
}

void list(const QList<QAction*>& actions, int depth, QStringList& lines)
{
    for (const QAction* action : actions) {
        lines.append(QString(depth * 2, QLatin1Char(' ')) + describe(*action));
        if (const QMenu* menu = action->menu())
            list(menu->actions(), depth + 1, lines);
    }
}

QString listing(MainWindow& window)
{
    QStringList lines = {QStringLiteral("Menüleiste")};
    list(window.menuBar()->actions(), 1, lines);
    lines.append(QStringLiteral("Schnellauswahl"));
    for (const QToolBar* bar : window.findChildren<QToolBar*>())
        list(bar->actions(), 1, lines);
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void collectWithoutAction(const std::vector<MenuEntry>& entries, QStringList& captions)
{
    for (const MenuEntry& entry : entries) {
        if (!entry.entries.empty())
            collectWithoutAction(entry.entries, captions);
        else if (!entry.separator && !entry.action)
            captions.append(entry.caption);
    }
}

QString fileText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

using MenuTreeTest = GuiTest;

TEST_F(MenuTreeTest, MenuBarAndToolBarMatchTheListing)
{
    window->resize(1240, 800);  // the menu titles keep their blanks
    const QString actual = listing(*window);
    const QString expected = fileText(QStringLiteral(VELMORA_SOURCE_DIR "/tests/golden/menu-tree.txt"));
    if (actual != expected) {
        QFile written(QStringLiteral("menu-tree.actual.txt"));
        if (written.open(QIODevice::WriteOnly))
            written.write(actual.toUtf8());
    }
    EXPECT_EQ(actual.toStdString(), expected.toStdString());
}

// Every item is reached by its own letter: each has an accelerator, and within one menu no two
// share it, apart from the long-standing captions whose letters people know ("&Fächerauswahl"
// and "&Fachhochschulreife" under "&Testen", ...).
void collectAcceleratorFaults(const QMenu& menu, const QString& place, QStringList& faults)
{
    static const QStringList kSharedOfOld = {
        QStringLiteral("&Fächerauswahl"),
        QStringLiteral("&Fachhochschulreife"),
        QStringLiteral("&Vorschlag Optimierung Kurswahl"),
        QStringLiteral("Druck&vorschau"),
        QStringLiteral("&Zulassung zur Prüfung"),
        QStringLiteral("Abitur-&Zeugnis"),
    };
    QHash<QChar, QString> used;
    for (const QAction* item : menu.actions()) {
        if (item->isSeparator())
            continue;
        const QString caption = item->text();
        const QChar letter = AcceleratorOf(caption);
        if (letter.isNull())
            faults << place + QStringLiteral(": ohne Taste: ") + caption;
        else if (used.contains(letter) &&
                 !(kSharedOfOld.contains(caption) && kSharedOfOld.contains(used[letter])))
            faults << place + QStringLiteral(": ") + used[letter] + QStringLiteral(" und ") + caption;
        used.insert(letter, caption);
        if (const QMenu* submenu = item->menu())
            collectAcceleratorFaults(*submenu, place + QStringLiteral(" → ") + caption, faults);
    }
}

TEST_F(MenuTreeTest, EveryItemHasItsOwnAccelerator)
{
    QStringList faults;
    for (const QAction* top : window->menuBar()->actions())
        collectAcceleratorFaults(*top->menu(), top->text().trimmed(), faults);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// Every entry runs something, apart from the one behaviour of a later stage; every tool button
// has its action and its picture.
TEST(MenuTableTest, EveryEntryButTheSbsImportHasItsAction)
{
    QStringList withoutAction;
    collectWithoutAction(MainMenuTable(), withoutAction);
    EXPECT_EQ(withoutAction, QStringList{QStringLiteral("von SBS-Daten (Schüler)")});
    for (const ToolEntry& entry : ToolBarTable()) {
        EXPECT_TRUE(entry.action) << entry.hint.toStdString();
        EXPECT_TRUE(entry.icon) << entry.hint.toStdString();
    }
}

}  // namespace
