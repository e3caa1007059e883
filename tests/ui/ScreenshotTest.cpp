// Pictures of the main window and every editor page for looking at the layout. Not run by
// default: --gtest_also_run_disabled_tests --gtest_filter='*Screenshot*'; the files go to
// $VELMORA_SCREENSHOTS (default /tmp/velmora-screenshots).

#include <QDir>
#include <QTabWidget>

#include "GuiTestSupport.h"
#include "ui/InfoDialog.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

using ScreenshotTest = GuiTest;

TEST_F(ScreenshotTest, DISABLED_EditorPages)
{
    QString folder = qEnvironmentVariable("VELMORA_SCREENSHOTS");
    if (folder.isEmpty())
        folder = QStringLiteral("/tmp/velmora-screenshots");
    ASSERT_TRUE(QDir().mkpath(folder));

    StudentRecord rich = RichTestRecord(defaults, 3);
    SetText(rich.row(7).Fachname, "Kunst und Gestaltung");
    SetText(rich.row(8).Fachname, "evangelische Religion");
    SetText(rich.row(11).Fachname, "Informatik");
    rich.row(11).Pruefung_mdl = 1;
    rich.row(11).Bewertung_mdl.set("09");
    std::vector<StudentRecord> records = {rich, BlankTestRecord(defaults, 1)};
    for (const char* name : {"Adler", "Brandt", "Czerny", "Dittmann", "Ebert"}) {
        StudentRecord record = BlankTestRecord(defaults, static_cast<Word>(records.size() + 1));
        SetText(record.Name, name);
        SetText(record.Vorname, "Kim");
        records.push_back(record);
    }
    useRecords(records);
    session.database.dirty = true;
    window->refreshDirtyMarker();

    const QSize sizes[] = {QSize(1240, 800), QSize(798, 517)};
    for (const QSize& size : sizes) {
        window->resize(size);
        window->show();
        QTabWidget* tabs = window->editor()->tabs();
        for (int page = 0; page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            QApplication::processEvents();
            const QString file = QStringLiteral("%1/page%2-%3x%4.png")
                                     .arg(folder)
                                     .arg(page + 1)
                                     .arg(size.width())
                                     .arg(size.height());
            EXPECT_TRUE(window->grab().save(file)) << file.toStdString();
        }
    }
    InfoDialog info(window.get());
    info.show();
    QApplication::processEvents();
    EXPECT_TRUE(info.grab().save(folder + QStringLiteral("/info.png")));
}

} // namespace
