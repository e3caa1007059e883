/*
 * A bold, centred, read-only line edit of fixed size that never takes focus, used as a status
 * marker. Its width fits " WW " plus 10 pixels and its height is that of a normal line edit. A
 * double click first goes to the base class and is then reported through doubleClicked.
 */
#include "ui/IndicatorField.h"

namespace velmora {

IndicatorField::IndicatorField(const QString& objectName, QWidget* parent) : QLineEdit(parent)
{
    setObjectName(objectName);
    setReadOnly(true);
    setFocusPolicy(Qt::NoFocus);
    setAlignment(Qt::AlignCenter);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
}

void IndicatorField::setColours(const QColor& background, const QColor& text)
{
    QPalette colours = palette();
    // The Base role colours the field's background and the Text role colours its characters.
    colours.setColor(QPalette::Base, background);
    colours.setColor(QPalette::Text, text);
    setPalette(colours);
}

QSize IndicatorField::sizeHint() const
{
    return {fontMetrics().horizontalAdvance(QStringLiteral(" WW ")) + 10, QLineEdit::sizeHint().height()};
}

void IndicatorField::mouseDoubleClickEvent(QMouseEvent* event)
{
    QLineEdit::mouseDoubleClickEvent(event);
    emit doubleClicked();
}

}  // namespace velmora
