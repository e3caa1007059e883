// The manual (share/handbuch/Bedienungsanleitung.html) speaks of the program as it is: every
// menu path it names ("Datei → Öffnen...") exists in the menu listing
// (tests/golden/menu-tree.txt, checked against the program by MenuTreeTest), every picture it
// shows exists, and it calls the editor's pages by the names on their tabs.

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTabWidget>

#include "GuiTestSupport.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

QString sourceText(const QString& path)
{
    QFile file(QStringLiteral(VELMORA_SOURCE_DIR "/") + path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString manualText()
{
    return sourceText(QStringLiteral("share/handbuch/Bedienungsanleitung.html"));
}

// A caption as the manual writes it: without accelerator and the blanks around it.
QString plainCaption(QString caption)
{
    caption.remove(QLatin1Char('&'));
    return caption.trimmed();
}

struct MenuNode {
    QString caption;
    int depth;
};

// The menu listing as captions with their depth, shortcuts, hints and states left out.
std::vector<MenuNode> menuNodes()
{
    std::vector<MenuNode> nodes;
    static const QRegularExpression details(QStringLiteral("  [\\[{(].*$"));
    for (const QString& line :
         sourceText(QStringLiteral("tests/golden/menu-tree.txt")).split(QLatin1Char('\n'))) {
        if (line.trimmed().isEmpty())
            continue;
        qsizetype indent = 0;
        while (indent < line.size() && line[indent] == QLatin1Char(' '))
            ++indent;
        nodes.push_back({plainCaption(QString(line).remove(details)), static_cast<int>(indent / 2)});
    }
    return nodes;
}

// Whether `path` leads down the listing from a caption at any depth ("für GRUPPE ..." alone,
// or "Drucken → Druckvorschau → Info-Seite zu Druck(er)").
bool hasPath(const std::vector<MenuNode>& nodes, const QStringList& path)
{
    for (std::size_t start = 0; start < nodes.size(); ++start) {
        if (nodes[start].caption != path.front())
            continue;
        std::size_t at = start;
        bool found = true;
        for (qsizetype step = 1; step < path.size() && found; ++step) {
            found = false;
            for (std::size_t child = at + 1; child < nodes.size() && nodes[child].depth > nodes[at].depth;
                 ++child) {
                if (nodes[child].depth == nodes[at].depth + 1 && nodes[child].caption == path[step]) {
                    at = child;
                    found = true;
                    break;
                }
            }
        }
        if (found)
            return true;
    }
    return false;
}

TEST(ManualTest, EveryMenuPathAndPictureExists)
{
    const QString text = manualText();
    ASSERT_FALSE(text.isEmpty());
    const std::vector<MenuNode> nodes = menuNodes();
    ASSERT_FALSE(nodes.empty());

    static const QRegularExpression menu(QStringLiteral("<span class=\"menu\">([^<]*)</span>"));
    int paths = 0;
    for (const QRegularExpressionMatch& match : menu.globalMatch(text)) {
        ++paths;
        const QString shown = match.captured(1).replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
        QStringList path;
        for (const QString& step : shown.split(QStringLiteral("→")))
            path << step.trimmed();
        EXPECT_TRUE(hasPath(nodes, path)) << shown.toStdString();
    }
    EXPECT_GT(paths, 0);

    static const QRegularExpression picture(QStringLiteral("<img src=\"([^\"]+)\""));
    for (const QRegularExpressionMatch& match : picture.globalMatch(text)) {
        const QString file = QStringLiteral(VELMORA_SOURCE_DIR "/share/handbuch/") + match.captured(1);
        EXPECT_TRUE(QFileInfo(file).isFile()) << match.captured(1).toStdString();
    }
}

using ManualPagesTest = GuiTest;

TEST_F(ManualPagesTest, PagesAreCalledAsTheirTabs)
{
    const QString text = manualText();
    QTabWidget* tabs = window->editor()->tabs();
    for (int page = 0; page < tabs->count(); ++page) {
        const QString tab = plainCaption(tabs->tabText(page));
        EXPECT_TRUE(text.contains(QStringLiteral("„") + tab + QStringLiteral("“"))) << tab.toStdString();
    }
}

}  // namespace
