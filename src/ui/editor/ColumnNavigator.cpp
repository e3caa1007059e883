/*
 * Keeps each registered cell's column and row and filters its key presses. Enter, Down and Up move
 * focus to the nearest usable cell in the same column.
 */
#include "ui/editor/ColumnNavigator.h"

#include <QKeyEvent>
#include <QWidget>

namespace velmora {

void ColumnNavigator::addColumn(const std::vector<QWidget*>& cells)
{
    const int column = static_cast<int>(columns_.size());
    columns_.push_back(cells);
    for (int row = 0; row < static_cast<int>(cells.size()); ++row) {
        // QHash::insert replaces an existing key, so a widget added to a second column keeps only
        // its last place.
        places_.insert(cells[row], {column, row});
        cells[row]->installEventFilter(this);
    }
}

bool ColumnNavigator::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    // Any modifier other than the keypad flag lets the key pass, so Shift+Down or Ctrl+Enter reach
    // the widget unchanged.
    if (key->modifiers() & ~Qt::KeypadModifier)
        return false;
    const auto place = places_.constFind(watched);
    if (place == places_.constEnd())
        return false;
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Down:
        return moveFrom(*place, 1);
    case Qt::Key_Up:
        return moveFrom(*place, -1);
    default:
        return false;
    }
}

bool ColumnNavigator::moveFrom(const Place& place, int step)
{
    const std::vector<QWidget*>& cells = columns_[place.column];
    // Steps from the neighbouring row in the direction of step until it finds a visible, enabled
    // cell. From row 2 with step -1 it tries row 1, then row 0.
    for (int row = place.row + step; row >= 0 && row < static_cast<int>(cells.size()); row += step) {
        QWidget* cell = cells[row];
        if (cell->isVisible() && cell->isEnabled()) {
            cell->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    // Returning true still consumes the key, so the widget itself never sees Enter or the arrow.
    return true;  // at the end of the column the key does nothing
}

}  // namespace velmora
