#include "ui/windows/WindowPlacement.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QLayout>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QTableView>
#include <QWidget>
#include <algorithm>

namespace velmora {

namespace {

// The settings of the windows: ~/.config/velmora/velmora.conf.
const QString kSettingsOwner = QStringLiteral("velmora");

QString settingsKey(const QWidget& window, const char* what)
{
    return QStringLiteral("Fenster/") + window.objectName() + QLatin1Char('/') + QLatin1String(what);
}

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
    WindowMemory(QWidget& window, QSize opened) : QObject(&window), window_(window), opened_(opened)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &window_ && event->type() == QEvent::Hide && window_.isWindow()) {
            QSettings settings(kSettingsOwner, kSettingsOwner);
            settings.setValue(settingsKey(window_, "Position"), window_.pos());
            if (window_.size() != opened_)
                settings.setValue(settingsKey(window_, "Groesse"), window_.size());
        }
        return false;
    }

private:
    QWidget& window_;
    QSize opened_;
};

}  // namespace

QSize AvailableScreenSize(const QWidget& window)
{
    return availableGeometry(window).size();
}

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
    const bool stretched = columns->stretchLastSection();
    columns->setStretchLastSection(false);
    table.resizeColumnsToContents();
    columns->setStretchLastSection(stretched);
}

QSize SizeShowing(QWidget& window, QAbstractScrollArea& scrolled, QSize content)
{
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
    if (QLayout* layout = window.layout())
        window.setMinimumSize(window.minimumSize().expandedTo(layout->minimumSize()).boundedTo(room));

    const QSettings settings(kSettingsOwner, kSettingsOwner);
    const QSize given = settings.value(settingsKey(window, "Groesse")).toSize();
    const QSize size = (given.isValid() ? given : wanted).expandedTo(window.minimumSize()).boundedTo(room);
    window.resize(size);
    const QPoint position = settings.value(settingsKey(window, "Position"), QPoint(-1, -1)).toPoint();
    if (screen.contains(QRect(position, size)))
        window.move(position);
    new WindowMemory(window, size);
}

}  // namespace velmora
