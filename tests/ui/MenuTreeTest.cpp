// The whole menu bar and tool bar of a fresh window, line by line, against the listing kept in
// tests/golden/menu-tree.txt: every caption, accelerator, shortcut, hint, enabling, separator
// and submenu stays exactly as it is. A changed listing is written next to the test program for
// comparison.

#include <QFile>
#include <QMenuBar>
#include <QToolBar>

#include "GuiTestSupport.h"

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

}  // namespace
