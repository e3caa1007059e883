/*
 * Sizes and places top-level windows and remembers what the person does with them, through
 * QSettings under the key "Fenster/<objectName>/...". PlaceWindow keeps a wanted size between the
 * layout's minimum and the available screen less room for the frame, then prefers a stored size
 * and a stored position. It then attaches a WindowMemory, which writes the position, and the size
 * when it changed, whenever the window hides. SizeShowing, TableContentSize and
 * FitColumnsToContents let a caller work out the wanted size before PlaceWindow is called. When
 * WindowSettingsProblem reports the file as unusable, no QSettings is built, so nothing is read or
 * remembered.
 */
#include "ui/windows/WindowPlacement.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QHeaderView>
#include <QLayout>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTableView>
#include <QWidget>
#include <algorithm>

#include "storage/FileIo.h"

namespace velmora {

namespace {

// The settings of the windows: ~/.config/velmora/velmora.conf.
const QString kSettingsOwner = QStringLiteral("velmora");

// Far more than the positions of every window of the program take.
constexpr qint64 kLargestWindowSettings = qint64{256} * 1024;

QString settingsKey(const QWidget& window, const char* what)
{
    return QStringLiteral("Fenster/") + window.objectName() + QLatin1Char('/') + QLatin1String(what);
}

// A window with a parent is measured against the screen of its parent's top-level window, so a
// dialog opens against the screen its parent is on. With no screen known, a fixed 1024x768 area at
// the origin is returned.
QRect availableGeometry(const QWidget& window)
{
    const QWidget* anchor = window.parentWidget() ? window.parentWidget()->window() : &window;
    if (const QScreen* screen = anchor->screen())
        return screen->availableGeometry();
    if (const QScreen* primary = QGuiApplication::primaryScreen())
        return primary->availableGeometry();
    return {0, 0, 1024, 768};
}

// Keeps the size and position the person gives the window when it closes: the size only when
// it differs from the one it opened at, so a window keeps growing with its content otherwise.
class WindowMemory final : public QObject {
public:
    // Parented to the window, so Qt deletes the filter together with the window. `opened` is the
    // size PlaceWindow applied.
    WindowMemory(QWidget& window, QSize opened) : QObject(&window), window_(window), opened_(opened)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only a hide of the watched widget while it is still a top-level window writes anything.
        // QSettings is opened anew for each write.
        if (watched == &window_ && event->type() == QEvent::Hide && window_.isWindow()) {
            QSettings settings(kSettingsOwner, kSettingsOwner);
            settings.setValue(settingsKey(window_, "Position"), window_.pos());
            if (window_.size() != opened_)
                settings.setValue(settingsKey(window_, "Groesse"), window_.size());
        }
        // Returning false lets the hide event reach the window as usual.
        return false;
    }

private:
    QWidget& window_;
    QSize opened_;
};

}  // namespace

QString WindowSettingsFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') +
           kSettingsOwner + QLatin1Char('/') + kSettingsOwner + QStringLiteral(".conf");
}

QString WindowSettingsProblem(const QString& path)
{
    QString reason;
    // A missing file is no problem, so both Read and Missing give an empty string. Every other
    // status gives a German reason built into the message below.
    switch (ReadRegularFile(path, kLargestWindowSettings).status) {
    case FileReadStatus::Read:
    case FileReadStatus::Missing:
        return {};
    case FileReadStatus::NotARegularFile:
        reason = QStringLiteral("sie ist keine gewöhnliche Datei");
        break;
    case FileReadStatus::TooLarge:
        // 262144 / 1024 gives "256 KB" in the message.
        reason = QStringLiteral("sie ist größer als %1 KB").arg(kLargestWindowSettings / 1024);
        break;
    case FileReadStatus::Unreadable:
        reason = QStringLiteral("sie kann nicht gelesen werden");
        break;
    }
    return QStringLiteral("Die Fenstereinstellungen %1 werden nicht verwendet: %2. Die Fenster öffnen in "
                          "ihrer üblichen Größe, und ihre Größe wird nicht gespeichert.")
        .arg(QDir::toNativeSeparators(path), reason);
}

QSize AvailableScreenSize(const QWidget& window)
{
    return availableGeometry(window).size();
}

// The width adds the horizontal header's full length, both frame edges, a vertical scroll bar's
// hinted width and the row header when it is shown. The height counts the frame, the column header
// when it is shown, and at most `rows` rows, never more than the model has. A row of height 0 adds
// the default section size instead: rows of 24, 0 and 24 with a default of 30 add 78.
QSize TableContentSize(const QTableView& table, int rows)
{
    const QHeaderView* columns = table.horizontalHeader();
    const QHeaderView* lines = table.verticalHeader();
    int width = columns->length() + 2 * table.frameWidth() + table.verticalScrollBar()->sizeHint().width();
    if (!lines->isHidden())
        width += lines->sizeHint().width();
    int height = 2 * table.frameWidth() + (columns->isHidden() ? 0 : columns->sizeHint().height());
    for (int row = 0; row < rows && row < table.model()->rowCount(); ++row)
        height += table.rowHeight(row) > 0 ? table.rowHeight(row) : lines->defaultSectionSize();
    return {width, height};
}

void FitColumnsToContents(QTableView& table)
{
    QHeaderView* columns = table.horizontalHeader();
    // Stretching is switched off for the sizing and restored afterwards, so the last column starts
    // stretching again from its fitted width.
    const bool stretched = columns->stretchLastSection();
    columns->setStretchLastSection(false);
    table.resizeColumnsToContents();
    columns->setStretchLastSection(stretched);
}

QSize SizeShowing(QWidget& window, QAbstractScrollArea& scrolled, QSize content)
{
    // The scroll area's minimum is raised to the content size only long enough for the layout to
    // compute the window's size hint. It is then restored and the layout activated again, so the
    // window can still shrink below that size later.
    const QSize minimum = scrolled.minimumSize();
    scrolled.setMinimumSize(content);
    if (QLayout* layout = window.layout())
        layout->activate();
    const QSize wanted = window.sizeHint();
    scrolled.setMinimumSize(minimum);
    if (QLayout* layout = window.layout())
        layout->activate();
    return wanted;
}

void PlaceWindow(QWidget& window, QSize wanted)
{
    const QRect screen = availableGeometry(window);
    // The title bar and the frame of the window manager need room too.
    const QSize room = screen.size() - QSize(16, 48);
    // The minimum grows to the layout's minimum but never beyond that room, so a window with a
    // large layout still fits on the screen.
    if (QLayout* layout = window.layout())
        window.setMinimumSize(window.minimumSize().expandedTo(layout->minimumSize()).boundedTo(room));

    // A settings file that cannot be read safely is never opened (told once at the start).
    if (!WindowSettingsProblem().isEmpty()) {
        // Without usable settings, the wanted size is applied, kept between the minimum and the
        // room. No WindowMemory is attached, so nothing is written later.
        window.resize(wanted.expandedTo(window.minimumSize()).boundedTo(room));
        return;
    }
    const QSettings settings(kSettingsOwner, kSettingsOwner);
    const QSize given = settings.value(settingsKey(window, "Groesse")).toSize();
    // A stored size wins over the wanted one but is bounded the same way. A missing value converts
    // to an invalid QSize and falls back to `wanted`.
    const QSize size = (given.isValid() ? given : wanted).expandedTo(window.minimumSize()).boundedTo(room);
    window.resize(size);
    const QPoint position = settings.value(settingsKey(window, "Position"), QPoint(-1, -1)).toPoint();
    // The stored position is used only when the whole window at that position lies inside the
    // available area. The default (-1,-1) falls outside an area starting at 0,0, so the window
    // keeps its default position.
    if (screen.contains(QRect(position, size)))
        window.move(position);
    // WindowMemory receives the size just applied, so a size is stored on close only if the person
    // resized the window.
    new WindowMemory(window, size);
}

}  // namespace velmora
