#pragma once

// The colours of the result windows' texts as Qt colours.

#include <QColor>

#include "rules/TestResultContent.h"

namespace velmora {

inline QColor ToQColor(DisplayColour colour)
{
    switch (colour) {
    case DisplayColour::Black:
        return Qt::black;
    case DisplayColour::Blue:
        return QColor(0, 0, 255);
    case DisplayColour::Green:
        return QColor(0, 128, 0);
    case DisplayColour::Purple:
        return QColor(128, 0, 128);
    case DisplayColour::Fuchsia:
        return QColor(255, 0, 255);
    case DisplayColour::Red:
        return QColor(255, 0, 0);
    }
    return Qt::black;
}

// `colour` mixed towards white on a dark background, towards black on a light one, until it stands
// out from `background` by a contrast of at least 3 : 1: the result colours stay readable in a
// dark or high-contrast colour scheme. Colours that stand out already come back unchanged.
QColor ReadableOn(const QColor& colour, const QColor& background);

}  // namespace velmora
