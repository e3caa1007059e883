#include "ui/editor/SidewaysScroller.h"

#include <QScrollBar>

namespace velmora {

SidewaysScroller::SidewaysScroller(QWidget* content, QWidget* parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setWidget(content);
}

int SidewaysScroller::neededHeight() const
{
    // The room of the scroll bar is kept whether it is shown or not, so the height never
    // depends on the width; the content keeps its extra height below its last line.
    return widget()->minimumSizeHint().height() + horizontalScrollBar()->sizeHint().height();
}

QSize SidewaysScroller::sizeHint() const
{
    return {widget()->sizeHint().width(), neededHeight()};
}

QSize SidewaysScroller::minimumSizeHint() const
{
    // Narrow enough to leave the fixed part of the page its room.
    return {fontMetrics().horizontalAdvance(QStringLiteral("Sem.1 Sem.2")), neededHeight()};
}

}  // namespace velmora
