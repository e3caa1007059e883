// The editor in the smallest window: no page scrolls sideways (only the grid of the courses
// page, beside its subjects), and Tab walks the controls in reading order.

#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>

#include "GuiTestSupport.h"
#include "ui/editor/SidewaysScroller.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

using EditorLayoutTest = GuiTest;

// One rich record fills the pages. At its minimum size, each page must be a QScrollArea whose
// horizontal bar has no range and whose content is no wider than its viewport.
TEST_F(EditorLayoutTest, SmallestWindowScrollsPagesOnlyUpAndDown)
{
    useRecords({RichTestRecord(defaults)});
    window->resize(window->minimumSize());
    window->show();
    QTabWidget* tabs = window->editor()->tabs();
    for (int page = 0; page < tabs->count(); ++page) {
        // The page's tool tip is added to every failure message, so a failure names the page.
        SCOPED_TRACE(tabs->tabToolTip(page).toStdString());
        tabs->setCurrentIndex(page);
        // Events are processed twice, so that layout requests posted while the first round runs
        // are handled before the scroll bars are read.
        QApplication::processEvents();
        QApplication::processEvents();
        auto* scroll = qobject_cast<QScrollArea*>(tabs->currentWidget());
        ASSERT_NE(scroll, nullptr);
        EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0);
        EXPECT_LE(scroll->widget()->width(), scroll->viewport()->width());
    }
    // Every page keeps its tab in view, with a shortened caption.
    EXPECT_LE(tabs->tabBar()->tabRect(tabs->count() - 1).right(), tabs->tabBar()->width());
}

TEST_F(EditorLayoutTest, TabWalksAlongTheRows)
{
    window->show();
    // For each pair of neighbouring names, this walks the focus chain from the first widget, skips
    // widgets without Tab focus, and expects the next stop to be the second widget.
    const auto order = [this](const QStringList& names) {
        for (qsizetype i = 0; i + 1 < names.size(); ++i) {
            QWidget* from = find<QWidget>(names[i]);
            if (auto* box = qobject_cast<QComboBox*>(from); box && box->lineEdit())
                from = box;
            QWidget* next = from->nextInFocusChain();
            while (next && !(next->focusPolicy() & Qt::TabFocus))
                next = next->nextInFocusChain();
            QWidget* expected = find<QWidget>(names[i + 1]);
            // A stop whose parent is the expected widget also counts, such as the line edit inside
            // an editable combo box.
            EXPECT_TRUE(next == expected || (next && next->parentWidget() == expected))
                << names[i].toStdString() << " -> " << (next ? next->objectName().toStdString() : "none");
        }
    };
    order({QStringLiteral("Name"), QStringLiteral("Vorname"), QStringLiteral("Geburtsdatum"),
           QStringLiteral("Geburtsort")});
    order({QStringLiteral("Hauptfach1"), QStringLiteral("Semesterzahl1"), QStringLiteral("Kursname1")});
    order({QStringLiteral("Anrechnung1_4"), QStringLiteral("Pruefung_schr1"), QStringLiteral("Pruefung_mdl1"),
           QStringLiteral("Bewertung_schr1")});
    order({QStringLiteral("BLLFach1"), QStringLiteral("Fachname2")});
}

}  // namespace

namespace {

// On a 1024 x 768 screen every column of the courses grid is in view: nothing scrolls sideways.
TEST_F(EditorLayoutTest, CoursesGridFitsA1024PixelScreen)
{
    // The courses page holds a grid in a sideways scroller beside its subjects. Neither that
    // scroller nor the page's own scroll area may scroll sideways at this size.
    useRecords({RichTestRecord(defaults)});
    window->resize(1024, 728);
    window->show();
    window->editor()->tabs()->setCurrentIndex(EditorWidget::kCoursesPage);
    QApplication::processEvents();
    QApplication::processEvents();
    // The first SidewaysScroller found under the window is the one checked.
    auto* grid = window->findChild<SidewaysScroller*>();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->horizontalScrollBar()->maximum(), 0);
    auto* page = qobject_cast<QScrollArea*>(window->editor()->tabs()->currentWidget());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->horizontalScrollBar()->maximum(), 0);
}

}  // namespace
