// The whole menu bar and tool bar of a fresh window, line by line, against the listing kept in
// tests/golden/menu-tree.txt: every caption, accelerator, shortcut, hint, enabling, separator
// and submenu stays exactly as it is. A differing listing is written to "menu-tree.actual.txt" in
// the working folder for comparison.

#include <QFile>
#include <QMenuBar>
#include <QToolBar>

#include "GuiTestSupport.h"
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
