/*
 * Makes a right-aligned, read-only line edit of fixed width: the width of `characters` zeros plus
 * 16 pixels, e.g. eight zeros by default.
 */
#include "ui/windows/ResultField.h"

namespace velmora {

QLineEdit* MakeResultField(const QString& objectName, const QString& text, QWidget* parent, int characters)
{
    auto* field = new QLineEdit(text, parent);
    field->setObjectName(objectName);
    field->setReadOnly(true);
    field->setAlignment(Qt::AlignRight);
    const int width = field->fontMetrics().horizontalAdvance(QString(characters, QLatin1Char('0')));
    field->setMinimumWidth(width + 16);
    field->setMaximumWidth(width + 16);
    return field;
}

}  // namespace velmora
