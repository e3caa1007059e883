/*
 * Tests the window placement functions on a dialog built by TableWindow. SizeShowing turns the
 * table's content size into a window size, PlaceWindow applies it, and a window's size is
 * remembered under its object name. The tests check that columns, labels and the screen bound the
 * size, that a size the person set is kept, and that an untouched window grows with its content.
 * WindowSettingsProblem is checked separately: it rejects settings files that are not ordinary
 * files or are too large.
 */
#include "ui/windows/WindowPlacement.h"

#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "support/PlatformFiles.h"
#include "support/TemporaryFolder.h"

using namespace velmora;

namespace {

// A result window: a long caption above a table of `columns` columns and `rows` rows.
struct TableWindow {
    // The numbered headings are long, so each column needs more width than its empty cells.
    TableWindow(const QString& name, int columns, int rows)
    {
        dialog.setObjectName(name);
        model.setColumnCount(columns);
        model.setRowCount(rows);
        for (int column = 0; column < columns; ++column)
            model.setHeaderData(column, Qt::Horizontal, QStringLiteral("Anzahl Besteher %1").arg(column));
        // The table and the caption are children of the dialog, which deletes them.
        table = new QTableView(&dialog);
        table->setModel(&model);
        // Columns are sized to their headings before placing.
        table->resizeColumnsToContents();
        caption = new QLabel(QStringLiteral("stat. Kennzahlen (nur Besteher): Durchschnittsnote"), &dialog);
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(caption);
        layout->addWidget(table, 1);
    }

    void place()
    {
        // Sizes the dialog to show the table's content for all rows, then places it.
        PlaceWindow(dialog, SizeShowing(dialog, *table, TableContentSize(*table, model.rowCount())));
        // Activating the layout sets the children's geometry now, so the tests can read the table
        // and caption sizes without showing the dialog.
        dialog.layout()->activate();
    }

    QDialog dialog;
    QStandardItemModel model;
    QTableView* table = nullptr;
    QLabel* caption = nullptr;
};

TEST(WindowPlacementTest, AWindowOpensShowingAllItsColumnsAndLabelsWithinTheScreen)
{
    TableWindow small(QStringLiteral("KleinesFenster"), 3, 4);
    // Placing raises this minimum to what the caption needs.
    small.dialog.setMinimumSize(100, 100);  // smaller than the caption needs
    small.place();
    EXPECT_GE(small.table->width(), TableContentSize(*small.table, 4).width());
    EXPECT_GE(small.table->height(), TableContentSize(*small.table, 4).height());
    EXPECT_GE(small.dialog.minimumWidth(), small.caption->sizeHint().width());  // no label is cut
    EXPECT_GE(small.caption->width(), small.caption->sizeHint().width());

    // More than the screen holds: the window stays on the screen.
    TableWindow large(QStringLiteral("GrossesFenster"), 40, 200);
    // 40 columns by 200 rows need more than the screen, so the size is held to the available area.
    large.place();
    const QSize screen = QApplication::primaryScreen()->availableSize();
    EXPECT_LE(large.dialog.width(), screen.width());
    EXPECT_LE(large.dialog.height(), screen.height());
}

TEST(WindowPlacementTest, ASizeAndPositionThePersonGaveAreKeptForTheNextTime)
{
    QSize opened;
    {
        // Scoped so the first window is destroyed before a new one with the same name is placed.
        TableWindow first(QStringLiteral("GemerktesFenster"), 3, 4);
        first.place();
        opened = first.dialog.size();
        first.dialog.show();
        // A resize while the window is shown is what counts as a size the person gave.
        first.dialog.resize(opened + QSize(60, 40));
        first.dialog.hide();
    }
    TableWindow again(QStringLiteral("GemerktesFenster"), 3, 4);
    again.place();
    // The object name is the same, so the remembered size, 60 by 40 larger, is used.
    EXPECT_EQ(again.dialog.size(), opened + QSize(60, 40));

    // A window whose size was left alone grows with its content the next time.
    {
        TableWindow first(QStringLiteral("Unveraendert"), 2, 2);
        first.place();
        first.dialog.show();
        first.dialog.hide();
    }
    // The earlier window was shown and hidden without a resize, so the four-column content, not a
    // kept size, decides the width.
    TableWindow wider(QStringLiteral("Unveraendert"), 4, 2);
    const QSize wanted = SizeShowing(wider.dialog, *wider.table, TableContentSize(*wider.table, 2));
    wider.place();
    EXPECT_EQ(wider.dialog.width(), wanted.width());
}

}  // namespace

// A settings file that would hang the program (a FIFO), name a device or flood its memory (a huge
// file) is never handed to the settings reader; the reason names the file.
TEST(WindowPlacementTest, ASettingsFileThatCannotBeReadSafelyIsLeftAlone)
{
    velmora::testing::TemporaryFolder folder;
    const QString huge = folder.file(QStringLiteral("huge.conf"));
    QFile hugeFile(huge);
    // resize makes a 1 GiB file without writing its bytes.
    ASSERT_TRUE(hugeFile.open(QIODevice::WriteOnly) && hugeFile.resize(qint64{1} << 30));
    hugeFile.close();
    const QString good = folder.file(QStringLiteral("good.conf"));
    QFile goodFile(good);
    ASSERT_TRUE(goodFile.open(QIODevice::WriteOnly));
    goodFile.write("[Fenster]\n");
    goodFile.close();

    // An ordinary small file and a missing one both give an empty string, meaning there is no
    // problem.
    EXPECT_EQ(WindowSettingsProblem(good), QString());
    EXPECT_EQ(WindowSettingsProblem(folder.file(QStringLiteral("fehlt.conf"))), QString());
    for (const velmora::testing::SpecialFile& special : velmora::testing::MakeSpecialFiles(folder)) {
        // Each special file gets the same text, naming its path with native separators.
        EXPECT_EQ(WindowSettingsProblem(special.path),
                  QStringLiteral("Die Fenstereinstellungen %1 werden nicht verwendet: sie ist keine "
                                 "gewöhnliche Datei. Die Fenster öffnen in ihrer üblichen Größe, und ihre "
                                 "Größe wird nicht gespeichert.")
                      .arg(QDir::toNativeSeparators(special.path)))
            << special.what;
    }
    EXPECT_TRUE(WindowSettingsProblem(huge).contains(QStringLiteral("sie ist größer als 256 KB")));
}
