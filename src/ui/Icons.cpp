/*
 * Draws the tool bar icons in code. Each public function hands drawn() a lambda, which paints into
 * a transparent 32-pixel pixmap with antialiasing. The lambda receives the palette's window-text
 * colour as it is at the moment of the call, so an icon made before a palette change keeps the old
 * colour. triangle fills with whatever brush the painter holds, so callers set the brush before
 * they call it. Every coordinate below is in this 32-by-32 space and is scaled down by the
 * buttons.
 */
#include "ui/Icons.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPixmap>

namespace velmora::icons {

namespace {

constexpr int kSize = 32;  // drawn large, scaled down by the buttons

template <typename Draw> QIcon drawn(Draw draw)
{
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The colour comes from the application palette when the icon is built, not when it is painted
    // on screen.
    draw(painter, QApplication::palette().color(QPalette::WindowText));
    painter.end();
    return QIcon(pixmap);
}

// The tip sits at (centerX, tipY) and the base lies `height` below it when up, or above it when
// down. The base reaches `height` to each side, so the triangle is twice as wide as it is high.
// For example, Up with tip 9 and height 10 has its base at y 19, running from x 6 to x 26.
void triangle(QPainter& painter, qreal centerX, qreal tipY, qreal height, bool up)
{
    QPainterPath path;
    const qreal baseY = up ? tipY + height : tipY - height;
    path.moveTo(centerX, tipY);
    path.lineTo(centerX - height, baseY);
    path.lineTo(centerX + height, baseY);
    path.closeSubpath();
    // The path is filled with the current brush and given no outline, so the pen plays no part.
    painter.fillPath(path, painter.brush());
}

}  // namespace

QIcon NavigationIcon(Arrow arrow)
{
    return drawn([arrow](QPainter& painter, const QColor& colour) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        const qreal c = kSize / 2.0;
        switch (arrow) {
        case Arrow::First:
            // The bar at y 6 to 9 sits just above the tip at 11, so the arrow points up against a
            // stop.
            painter.drawRect(QRectF(6, 6, 20, 3));
            triangle(painter, c, 11, 10, true);
            break;
        case Arrow::BigUp:
            // Two arrows stacked on each other, spanning y 4 to 13 and y 15 to 24.
            triangle(painter, c, 4, 9, true);
            triangle(painter, c, 15, 9, true);
            break;
        case Arrow::Up:
            triangle(painter, c, 9, 10, true);
            break;
        case Arrow::Down:
            triangle(painter, c, 23, 10, false);
            break;
        case Arrow::BigDown:
            // The tips are at 17 and 28, so the two bases lie at 8 and 19.
            triangle(painter, c, 17, 9, false);
            triangle(painter, c, 28, 9, false);
            break;
        case Arrow::Last:
            // The bar at y 23 to 26 sits just below the downward tip at 21, whose base lies at 11.
            painter.drawRect(QRectF(6, 23, 20, 3));
            triangle(painter, c, 21, 10, false);
            break;
        }
    });
}

QIcon CutIcon()
{
    return drawn([](QPainter& painter, const QColor& colour) {
        painter.setPen(QPen(colour, 2.5, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(9, 4), QPointF(21, 20));
        painter.drawLine(QPointF(23, 4), QPointF(11, 20));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QPointF(9, 24), 4.5, 4.5);
        painter.drawEllipse(QPointF(23, 24), 4.5, 4.5);
    });
}

QIcon CopyIcon()
{
    return drawn([](QPainter& painter, const QColor& colour) {
        painter.setPen(QPen(colour, 2));
        painter.setBrush(QApplication::palette().color(QPalette::Base));
        painter.drawRect(QRectF(5, 4, 14, 18));
        // The second sheet is drawn after the first and filled with the base colour, so it covers
        // the first where they overlap and reads as lying in front.
        painter.drawRect(QRectF(13, 10, 14, 18));
    });
}

QIcon PasteIcon()
{
    return drawn([](QPainter& painter, const QColor& colour) {
        painter.setPen(QPen(colour, 2));
        painter.setBrush(QColor(205, 170, 110));
        painter.drawRoundedRect(QRectF(5, 5, 20, 24), 2, 2);
        painter.setBrush(colour);
        // The dark clip across the top edge of the board.
        painter.drawRect(QRectF(11, 3, 8, 5));
        painter.setBrush(QApplication::palette().color(QPalette::Base));
        // The base-coloured sheet is drawn last, so it lies over the board.
        painter.drawRect(QRectF(13, 13, 15, 16));
    });
}

QIcon PrinterIcon()
{
    return drawn([](QPainter& painter, const QColor& colour) {
        painter.setPen(QPen(colour, 2));
        painter.setBrush(QApplication::palette().color(QPalette::Base));
        painter.drawRect(QRectF(9, 3, 14, 10));
        painter.setBrush(QColor(160, 160, 160));
        painter.drawRoundedRect(QRectF(3, 12, 26, 12), 2, 2);
        painter.setBrush(QApplication::palette().color(QPalette::Base));
        painter.drawRect(QRectF(9, 20, 14, 9));
    });
}

QIcon SortIcon(const QString& key, bool ascending)
{
    return drawn([key, ascending](QPainter& painter, const QColor& colour) {
        QFont font = QApplication::font();
        // Keys of two or more characters get the smaller size, so they fit the 20-pixel column at
        // the left.
        font.setPixelSize(key.size() > 1 ? 13 : 17);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(colour);
        painter.drawText(QRectF(0, 0, 20, kSize), Qt::AlignCenter, key);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 90, 170));
        // When ascending, the bar runs from y 5 to 19 and the head points down, with its base at
        // 22 and its tip at 28. When descending, everything is mirrored: the head points up from
        // tip 4 to base 10 and the bar runs from y 13 to 27.
        painter.drawRect(QRectF(23.5, ascending ? 5 : 13, 3, 14));
        if (ascending)
            triangle(painter, 25, 28, 6, false);
        else
            triangle(painter, 25, 4, 6, true);
    });
}

QIcon BadgeIcon(const QString& text, const QColor& colour)
{
    // The palette colour is ignored: the badge uses the given colour, with white text on top.
    return drawn([text, colour](QPainter& painter, const QColor&) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        // A circle 28 pixels across, inset by 2 on every side.
        painter.drawEllipse(QRectF(2, 2, kSize - 4, kSize - 4));
        QFont font = QApplication::font();
        font.setPixelSize(text.size() > 1 ? 12 : 18);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(QRectF(0, 0, kSize, kSize), Qt::AlignCenter, text);
    });
}

}  // namespace velmora::icons
