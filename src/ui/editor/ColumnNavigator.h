#pragma once

// Typing a column of a grid without the mouse: Enter and Down go to the same column of the next
// row, Up to the previous one; cells that are hidden or disabled are passed over. Tab keeps
// going along the row.

#include <QHash>
#include <QObject>
#include <vector>

class QWidget;

namespace velmora {

class ColumnNavigator : public QObject {
public:
    explicit ColumnNavigator(QObject* parent) : QObject(parent) {}

    // The cells of one column, top to bottom.
    void addColumn(const std::vector<QWidget*>& cells);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Place {
        int column = 0;
        int row = 0;
    };
    bool moveFrom(const Place& place, int step);

    std::vector<std::vector<QWidget*>> columns_;
    QHash<QObject*, Place> places_;
};

}  // namespace velmora
